#pragma once
// The arithmetic of the inequality windows, free of widgets: the boundary value, the test
// of a lattice point and the counters of the curve and the lattice.
#include <QtGlobal>

#include <optional>

namespace inequalities {

// y = k·x² + m·x + l (square) or y = k·x + m.
struct Boundary {
    float k = 0, m = 0, l = 0;
    bool square = false;
};

// The boundary at x, computed in 64 bits (x² too) and rounded to a 32-bit float; no value
// where the rounded value leaves the 32-bit float range.
std::optional<float> boundaryValue(const Boundary &f, float x);

// Which side of the boundary a shading dots: y > f(x) or y < f(x).
enum class Side { Above, Below };
// Strict: a lattice point on its rounded boundary value is dotted for neither side.
inline bool dotted(Side side, float h, float y)
{
    return side == Side::Above ? h < y : h > y;
}

constexpr float curveStep = 0.0005f;     // 0.0005000000237487257
constexpr float latticeStep = 0.23f;     // 0.23000000417232513
constexpr float coarseLatticeStep = 0.27f;   // 0.27000001072883606, the system's second lattice

// The highest axis limit: the slowest plot ends in about a second. A negative limit runs
// no loop and has no bound.
constexpr int axisLimitBound = 500;

// Passes of the float-stepped loop from -L to L with the given 32-bit step.
long long passes(qint16 limit, float step);

} // namespace inequalities
