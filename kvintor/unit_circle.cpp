/*
 * Draws both circle pictures over a common base of plane, tangent lines and unit circle. Slanted
 * rays are plotted as dots by rayLoop, with a test on y that limits them, while rays along an axis
 * are drawn as plain lines. drawAngleCircle uses the angle as given for the ray and the arc, then
 * moves it for the projections and returns it. drawInverseCircle picks its ray by the value and
 * takes its arc from the angle.
 */
#include "unit_circle.h"
#include "trigonometry.h"

#include "common/numbers.h"
#include "common/plane.h"

#include <cmath>

namespace kvintor {

using namespace common;

namespace {

constexpr float step = 0.001f;

// A float-stepped ray from the origin: y = slope * t, plotted in cyan where `keep` says.
template <class Keep>
void rayLoop(Surface &s, float end, float direction, double slope, Keep keep)
{
    // end and direction must have the same sign. Dots that fail the test are skipped while the
    // loop runs on: with slope 100 and a limit of 4 only t up to about 0.04 passes, which leaves
    // some 40 dots about 0.1 apart.
    steppedLoop<float>(0.0f, end, direction * step, [&](float t) {
        const float y = static_cast<float>(slope * double(t));
        if (keep(y))
            s.point(t, y, colour::cyan);
    });
}

float f32(double v) { return static_cast<float>(v); }

} // namespace

void drawUnitCircleBase(Surface &s, qint16 n)
{
    PlaneParams plane;
    plane.limit = n;
    plane.axisWidth = 2;
    plane.axisOrder = PlaneParams::AxisOrder::XFirst;
    plane.axisColour = PlaneParams::AxisColour::Black;
    plane.gridWidth = PlaneParams::GridWidth::Once;
    plane.gridOrder = PlaneParams::GridOrder::VerticalFirst;
    drawPlane(s, plane);
    s.setPenWidth(2);
    s.line(1, -n, 1, n, colour::blue);
    s.line(-n, 1, n, 1, colour::blue);
    s.circle(0, 0, 1, colour::red);
}

float drawAngleCircle(Surface &s, float r)
{
    const qint16 n = 4;
    drawUnitCircleBase(s, n);

    // The hyperbola y = 1/x; its counter never reaches 0.
    const auto hyperbola = [&](float from, float to, quint32 c) {
        steppedLoop<float>(from, to, step, [&](float x) { s.point(x, f32(1.0 / double(x)), c); });
    };
    // Green covers |x| from 1 up, magenta |x| up to 1. The corner (1/sin r, sin r) of the green
    // cosecant lines below falls on the green part, and the corner (cos r, 1/cos r) of the magenta
    // secant lines on the magenta part.
    hyperbola(-n, -0.99f, colour::green);
    hyperbola(1, n, colour::green);
    hyperbola(-1, -0.001f, colour::magenta);
    hyperbola(0.001f, 1, colour::magenta);

    const double slope = std::tan(double(r));
    const float top = n, bottom = -n;
    const auto below = [top](float y) { return y <= top; };
    const auto above = [bottom](float y) { return y >= bottom; };
    // On the left side t runs from 0 to -4, so a negative slope gives positive y: at 135 degrees
    // the slope is -1 and t = -1 gives y = 1. One bound per quadrant is enough, since y keeps its
    // sign along the ray.
    switch (rayCase(r)) {
    case RayCase::East:
    case RayCase::FullTurn: s.line(0, 0, n, 0, colour::cyan); break;
    case RayCase::FirstQuadrant: rayLoop(s, n, 1, slope, below); break;
    case RayCase::North: s.line(0, 0, 0, n, colour::cyan); break;
    case RayCase::SecondQuadrant: rayLoop(s, -n, -1, slope, below); break;
    case RayCase::West: s.line(-n, 0, 0, 0, colour::cyan); break;
    case RayCase::ThirdQuadrant: rayLoop(s, -n, -1, slope, above); break;
    case RayCase::South: s.line(0, 0, 0, -n, colour::cyan); break;
    case RayCase::FourthQuadrant: rayLoop(s, n, 1, slope, above); break;
    case RayCase::None: break;
    }

    s.setPenWidth(4);
    // An angle of 0 gets no arc, and a full turn is drawn as a circle instead; angles outside that
    // range get neither.
    if (r > 0.0f && r < twoPi32)
        s.arc(0, 0, 0.5, 0, r, colour::cyan);
    if (r == twoPi32)
        s.circle(0, 0, 0.5, colour::cyan);

    // The angle may move only now: rayCase and the comparison with twoPi32 need it unmoved, while
    // the divisions by tangent, cosine and sine below need it off the pole.
    r = nudgedAngle(r);

    s.setFillStyle(Surface::Fill::Solid);
    s.setFillColour(colour::red);
    s.setPenWidth(2);
    const double c = std::cos(double(r)), sn = std::sin(double(r)), t = std::tan(double(r));
    const float x = f32(c), y = f32(sn);
    const auto line = [&](float x1, float y1, float x2, float y2, quint32 colour) {
        if (finiteCoordinates({x1, y1, x2, y2}))
            s.line(x1, y1, x2, y2, colour);
    };
    const auto mark = [&](float cx, float cy, quint32 outline) {
        if (finiteCoordinates({cx, cy}))
            s.circle(cx, cy, 0.05, outline);
    };
    // At 30 degrees the point is (0.866, 0.5). The marks then fall at x = 0.866 and y = 0.5 on the
    // axes, at height 0.577 on the line x = 1, at 1.732 along the line y = 1, at 1.155 on the y
    // axis for the secant and at 2 on the x axis for the cosecant.
    line(x, y, x, 0, colour::black);
    mark(x, 0, colour::black);
    line(x, y, 0, y, colour::black);
    mark(0, y, colour::black);
    line(x, y, 1, f32(t - 0.001), colour::blue);
    mark(1, f32(t), colour::blue);
    line(x, y, f32(1 / t), 1, colour::blue);
    mark(f32(1 / t), 1, colour::blue);
    line(x, y, x, f32(1 / c), colour::magenta);
    line(x, f32(1 / c), 0, f32(1 / c), colour::magenta);
    mark(0, f32(1 / c), colour::magenta);
    line(x, y, f32(1 / sn), y, colour::green);
    line(f32(1 / sn), y, f32(1 / sn), 0, colour::green);
    mark(f32(1 / sn), 0, colour::green);
    // The solid red fill must not carry over to circles drawn later.
    s.setFillStyle(Surface::Fill::Transparent);
    return r;
}

void drawInverseCircle(Surface &s, qint16 function, float v, float x)
{
    s.clear();
    const qint16 n = 2;
    drawUnitCircleBase(s, n);

    const auto arc = [&](float from, float to) { s.arc(0, 0, 0.5, from, to, colour::red); };
    const float fullTurn = 6.28f;   // the arcs of negative angles end here
    const double slope = std::tan(double(x));
    const float sine = f32(std::sin(double(x))), cosine = f32(std::cos(double(x)));
    // Stopping at the sine ends the ray on the unit circle: for v = 0.5 the angle is 0.524, and y
    // reaches 0.5 where t is 0.866.
    const auto upToSine = [sine](float y) { return y <= sine; };
    switch (function) {
    case Sine: {
        if (v == 0.0f)
            s.line(0, 0, 1, 0, colour::cyan);
        if (v == 1.0f)
            s.line(0, 0, 0, 1, colour::cyan);
        else if (v > 0.0f)
            rayLoop(s, 1, 1, slope, upToSine);
        if (x > 0.0f) {
            arc(0, x);
            s.line(cosine, sine, 0, sine, colour::green);
        }
        x = std::abs(x);   // the lower half is drawn from the size of the angle
        const float depth = f32(-std::sin(double(x)));
        if (v == -1.0f)
            s.line(0, 0, 0, -1, colour::cyan);
        else if (v < 0.0f)
            rayLoop(s, 1, 1, -std::tan(double(x)), [depth](float y) { return y >= depth; });
        if (v < 0.0f) {
            // For v = -0.5 the size of the angle is 0.524, so the arc runs from 5.756 to 6.28, in
            // the fourth quadrant.
            arc(f32(6.28 - double(x)), fullTurn);
            const float c = f32(std::cos(double(x)));
            s.line(c, depth, 0, depth, colour::green);
        }
        break;
    }
    case Cosine:
        if (v == 1.0f)
            s.line(0, 0, 1, 0, colour::cyan);
        else if (v == 0.0f)
            s.line(0, 0, 0, 1, colour::cyan);
        else if (v == -1.0f)
            s.line(0, 0, -1, 0, colour::cyan);
        else if (v > 0.0f)
            rayLoop(s, 1, 1, slope, upToSine);
        else if (v < 0.0f)
            rayLoop(s, -1, -1, slope, upToSine);
        if (x > 0.0f)
            arc(0, x);
        s.line(cosine, sine, cosine, 0, colour::green);
        break;
    case Tangent: {
        // With no bound on y the ray runs on to the tangent line x = 1, where its height equals v.
        const auto always = [](float) { return true; };
        if (v == 0.0f)
            s.line(0, 0, 1, 0, colour::cyan);
        if (v > 0.0f) {
            rayLoop(s, 1, 1, slope, always);
            arc(0, x);
        }
        if (v < 0.0f) {
            rayLoop(s, 1, 1, slope, always);
            arc(f32(6.28 + double(x)), fullTurn);
        }
        break;
    }
    case Cotangent: {
        // The ray stops just below the cotangent line y = 1, which it would meet at t = v; for |v|
        // above 2 the plane's edge ends it earlier.
        const auto belowLine = [](float y) { return y < 1.0f; };
        if (v == 0.0f)
            s.line(0, 0, 0, 1, colour::cyan);
        if (v > 0.0f)
            rayLoop(s, 2, 1, slope, belowLine);
        if (v < 0.0f)
            rayLoop(s, -2, -1, -std::tan(pi - double(x)), belowLine);
        arc(0, x);
        break;
    }
    default:
        break;
    }
}

} // namespace kvintor
