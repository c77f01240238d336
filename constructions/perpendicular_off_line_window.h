#pragma once
#include "common/window_set.h"

namespace constructions {

// Form4: a perpendicular dropped from a point O off a line: an arc about O cuts the line at A
// and B, two arcs r about them cross below it, and the line through that crossing and O.
common::Window *perpendicularOffLineWindow(common::WindowSet &windows);

} // namespace constructions
