#pragma once
#include "common/window_set.h"

namespace constructions {

// Form4: a perpendicular dropped from a point O off a line; its steps run in order and draw nothing yet.
common::Window *perpendicularOffLineWindow(common::WindowSet &windows);

} // namespace constructions
