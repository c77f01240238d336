#pragma once
#include "common/window_set.h"

namespace constructions {

// Form6: the bisector of a given angle; its steps run in order and draw nothing yet.
common::Window *angleBisectorWindow(common::WindowSet &windows);

} // namespace constructions
