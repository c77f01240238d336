#pragma once
#include "common/window_set.h"

namespace constructions {

// Form6: the bisector of a given angle, from an arc about its vertex O that meets the
// sides at A and B and two arcs of one radius about A and B.
common::Window *angleBisectorWindow(common::WindowSet &windows);

} // namespace constructions
