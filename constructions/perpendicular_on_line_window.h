#pragma once
#include "common/window_set.h"

namespace constructions {

// Form3: a perpendicular erected at a point O of a line: an arc about O marks A and B on the
// line, two larger arcs cross above it, and the line through O and their crossing.
common::Window *perpendicularOnLineWindow(common::WindowSet &windows);

} // namespace constructions
