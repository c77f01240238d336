#pragma once
// The four graph strips of the trigonometric calculator: the graphs from -pi/2 to 2pi with
// the value lines of the angle r.
#include "common/surface.h"

namespace kvintor {

struct GraphStrips {
    common::Surface *sine, *cosine, *tangents, *secants;
};

// Draws on cleared strips.
void drawGraphStrips(const GraphStrips &strips, float r);

} // namespace kvintor
