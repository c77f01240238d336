#pragma once
// The unit circle pictures of the two trigonometric calculators.
#include "common/surface.h"

namespace kvintor {

// The plane from -n to n with its unit grid, the tangent line x = 1, the cotangent line
// y = 1 and the unit circle; the pen width is 2 afterwards. Clears nothing.
void drawUnitCircleBase(common::Surface &surface, qint16 n);

// The trigonometric calculator's picture of the angle r on a cleared surface: the base with
// limit 4, the hyperbola y = 1/x, the angle ray and arc, then the six projection lines of r
// moved off its pole. Returns the angle as moved (nudgedAngle).
float drawAngleCircle(common::Surface &surface, float r);

// The inverse calculator's picture: clears the surface, the base with limit 2, then the ray,
// the arc and (sine and cosine) the projection line of the angle x found for the value v.
void drawInverseCircle(common::Surface &surface, qint16 function, float v, float x);

} // namespace kvintor
