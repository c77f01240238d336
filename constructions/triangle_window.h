#pragma once
#include "common/window_set.h"

namespace constructions {

// Form7: a triangle from its three sides; its steps run in order and draw nothing yet.
common::Window *triangleWindow(common::WindowSet &windows);

} // namespace constructions
