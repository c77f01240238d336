#pragma once
// The arithmetic of the two-lines and line-and-parabola windows, free of widgets: the
// ordinates of the point-plotted curves, how two lines lie to each other and where they
// meet, and the cases of the line and the parabola y = x² with their common points.
#include <QtGlobal>

namespace mirel {

// Both curve loops run over a 32-bit counter from -N to N with these steps.
constexpr float twoLinesStep = 0.0003f;       // held as 0.0003000000142
constexpr float lineParabolaStep = 0.0005f;   // held as 0.0005000000237

// The highest axis limit: the slowest plot (two curves over -N..N at the step 0.0003)
// ends in about a second. A negative limit runs no loop and has no bound.
constexpr int axisLimitBound = 3000;

struct Point {
    float x = 0;
    float y = 0;
};
// A coordinate that left the 32-bit float range is not shown, and a point with one is not
// marked.
bool finite(float v);
bool finite(const Point &p);

// x·a + b in 64 bits, rounded to 32 (infinite where it leaves the float range).
float lineOrdinate(float x, float a, float b);
// x² in 64 bits, rounded to 32.
float parabolaOrdinate(float x);

// y = ax + b and y = cx + d.
enum class Relation { Coincide, Parallel, Perpendicular, Intersect };
// Exact comparisons of the 32-bit values; perpendicular when c·a, rounded to 32 bits, is -1.
Relation relation(float a, float b, float c, float d);
// For a ≠ c: x0 = (d - b) / (a - c) and y0 = x0·a + b from the rounded x0, each in 64 bits
// and rounded to 32.
Point commonPoint(float a, float b, float c, float d);

// y = x² and y = ax + b: the sign of D = (a/2)² + b (64 bits, rounded to 32) decides.
enum class Meeting { None, Touch, Cross };
float discriminant(float a, float b);
Meeting meeting(float d);
// D = 0: x0 = a/2, y0 = a²/4.
Point touchingPoint(float a);
// D > 0, with s the 64-bit root of D: x = a/2 ± s and y = x², each rounded to 32 bits;
// the first with +, the second with -.
struct Crossing {
    Point first, second;
};
Crossing crossingPoints(float a, float d);

} // namespace mirel
