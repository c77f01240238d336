#pragma once
#include "common/window_set.h"

namespace constructions {

// Form5: a given angle copied onto a new ray: equal arcs about both vertices, equal arcs about
// A through B and about the new A, and the second side through their crossing.
common::Window *copyAngleWindow(common::WindowSet &windows);

} // namespace constructions
