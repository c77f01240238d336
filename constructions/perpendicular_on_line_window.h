#pragma once
#include "common/window_set.h"

namespace constructions {

// Form3: a perpendicular erected at a point O of a line; its steps run in order and draw nothing yet.
common::Window *perpendicularOnLineWindow(common::WindowSet &windows);

} // namespace constructions
