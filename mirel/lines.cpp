/*
 * Computes in 64 bits and rounds each result to 32, so that the windows compare, plot and print
 * the same float values. For the parabola the calls build on each other: discriminant() feeds
 * meeting(), whose answer tells whether touchingPoint() or crossingPoints() applies.
 */
#include "lines.h"

#include <cmath>

namespace mirel {

bool finite(float v)
{
    return std::isfinite(v);
}

bool finite(const Point &p)
{
    return finite(p.x) && finite(p.y);
}

float lineOrdinate(float x, float a, float b)
{
    return float(double(x) * a + b);
}

float parabolaOrdinate(float x)
{
    return float(double(x) * x);
}

Relation relation(float a, float b, float c, float d)
{
    if (a == c && b == d)
        return Relation::Coincide;
    if (a == c)
        return Relation::Parallel;
    // Rounding lets slopes that have no exact binary form count as perpendicular: 0.1f times -10
    // is about -1.000000015 in 64 bits and becomes -1 in 32.
    if (float(double(c) * a) == -1.0f)
        return Relation::Perpendicular;
    return Relation::Intersect;
}

Point commonPoint(float a, float b, float c, float d)
{
    // Two different floats differ in 64 bits too: no division by zero for a ≠ c.
    const float x0 = float((double(d) - b) / (double(a) - c));
    return {x0, lineOrdinate(x0, a, b)};
}

float discriminant(float a, float b)
{
    const double half = double(a) / 2;
    return float(half * half + b);
}

Meeting meeting(float d)
{
    if (d < 0)
        return Meeting::None;
    if (d == 0)
        return Meeting::Touch;
    return Meeting::Cross;
}

Point touchingPoint(float a)
{
    return {float(double(a) / 2), float(double(a) * a / 4)};
}

Crossing crossingPoints(float a, float d)
{
    const double s = std::sqrt(double(d));
    const float x1 = float(double(a) / 2 + s);
    const float x2 = float(double(a) / 2 - s);
    return {{x1, parabolaOrdinate(x1)}, {x2, parabolaOrdinate(x2)}};
}

} // namespace mirel
