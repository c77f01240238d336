#pragma once
#include "common/window_set.h"

namespace constructions {

// Form5: a given angle copied onto a new ray; its steps run in order and draw nothing yet.
common::Window *copyAngleWindow(common::WindowSet &windows);

} // namespace constructions
