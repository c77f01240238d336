#pragma once
#include "common/window_set.h"

namespace constructions {

// Form7: a triangle from its three sides, its vertices B and A marked by compass arcs
// about C and about a point near B.
common::Window *triangleWindow(common::WindowSet &windows);

} // namespace constructions
