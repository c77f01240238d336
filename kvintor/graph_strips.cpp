/*
 * Draws the four strips in layers: scale, axes and curves first, then the labels and the value
 * lines of r. unitStrip serves the sine and the cosine with a half height of 1.2, reciprocalStrip
 * the tangent and secant pairs with one of 10. Strip holds the steps they share; its scale has to
 * come first, because the rest is given in graph units, the angle along x and the function's value
 * along y.
 */
#include "graph_strips.h"
#include "trigonometry.h"

#include "common/numbers.h"

#include <cmath>

namespace kvintor {

using namespace common;

namespace {

constexpr float minusHalfPi32 = -halfPi32;
// These are the places where the labels start, not the points they name: about 0.5 left of pi and
// 0.9 left of 2pi.
constexpr float piText = 2.6415936f;
constexpr float twoPiText = 5.3831872f;

float f32(double v) { return static_cast<float>(v); }

// One strip's surface, with its half height h.
struct Strip {
    Surface &s;
    float h;

    // The exact comparison works because h is one of two constants, 1.2f or 10.0f. For the first
    // the corner takes the 64-bit 1.2, as 1.2f widened would be slightly larger.
    void scale() const
    {
        // The x corners are the 64-bit -pi/2 and 2pi; the y corners 1.2 or 10.
        const double top = h == 10.0f ? 10.0 : 1.2;
        s.setScale(-halfPi, top, twoPi, -top);
    }
    void axes() const
    {
        s.setPenWidth(1);
        s.line(0, -h, 0, h, colour::black);
        s.line(minusHalfPi32, 0, twoPi32, 0, colour::black);
    }
    void verticals() const
    {
        s.setPenWidth(1);
        for (const float x : {halfPi32, pi32, threeHalvesPi32})
            s.line(x, -h, x, h, colour::black);
    }
    // Calls the given functions one after another at each x, not one whole curve after the other.
    // From -pi/2 to 2pi in steps of 0.001 that makes about 7850 dots for each curve.
    template <class... F>
    void curves(F... f) const
    {
        steppedLoop<float>(minusHalfPi32, twoPi32, 0.001f, [&](float x) { (f(x), ...); });
    }
    void at(float x, float y, PrintItem item) const
    {
        s.point(x, y);
        s.print({item});
    }
    // A value without a finite 32-bit form draws nothing: at r = 0 the cotangent 1 / tan(0) is
    // infinite, so its line is left out.
    void valueLine(float r, double value, quint32 c) const
    {
        const float top = f32(value);
        if (finiteCoordinates({r, top}))
            s.line(r, 0, r, top, c);
    }
};

} // namespace

void drawGraphStrips(const GraphStrips &strips, float r)
{
    const double rr = r;
    // The sine strip draws its verticals before its numbers, and its 0 and 1 dots wider;
    // the cosine strip its verticals last.
    const auto unitStrip = [&](Surface &surface, double (*f)(double), quint32 curveColour,
                               bool verticalsFirst) {
        const Strip strip{surface, 1.2f};
        strip.scale();
        strip.axes();
        strip.curves([&](float x) { surface.point(x, f32(f(double(x))), curveColour); });
        if (verticalsFirst)
            strip.verticals();
        surface.setPenWidth(verticalsFirst ? 2 : 1);
        strip.at(0, 0, qint16(0));
        strip.at(0, 1, qint16(1));
        surface.setPenWidth(1);
        strip.at(0, -0.7f, qint16(-1));
        surface.setPenWidth(1);
        strip.valueLine(r, f(rr), colour::red);
        strip.at(piText, 0, "Pi");
        strip.at(twoPiText, 0.5f, "2Pi");
        if (!verticalsFirst)
            strip.verticals();
    };
    unitStrip(*strips.sine, [](double x) { return std::sin(x); }, colour::green, true);
    unitStrip(*strips.cosine, [](double x) { return std::cos(x); }, colour::magenta, false);
    // The tangent and secant strips share their steps; only the functions differ.
    const auto reciprocalStrip = [&](Surface &surface, double (*first)(double), quint32 firstColour,
                                     double (*second)(double), quint32 secondColour) {
        const Strip strip{surface, 10.0f};
        strip.scale();
        strip.axes();
        strip.curves([&](float x) { surface.point(x, f32(first(double(x))), firstColour); },
                     [&](float x) { surface.point(x, f32(second(double(x))), secondColour); });
        surface.setPenWidth(1);
        strip.at(0, 0, qint16(0));
        strip.at(0, 10, qint16(10));
        strip.at(0, 5, qint16(5));
        strip.at(0, -5, qint16(-5));
        surface.setPenWidth(1);
        strip.valueLine(r, first(rr), colour::red);
        strip.valueLine(r, second(rr), colour::blue);
        strip.at(pi32, -0.5f, "Pi");
        strip.at(twoPiText, 2, "2Pi");
        strip.verticals();
    };
    reciprocalStrip(*strips.tangents, [](double x) { return std::tan(x); }, colour::green,
                    [](double x) { return 1 / std::tan(x); }, colour::magenta);
    // Each reciprocal takes the colour of its source on the unit strips: 1 / cos is magenta like
    // the cosine, 1 / sin green like the sine.
    reciprocalStrip(*strips.secants, [](double x) { return 1 / std::cos(x); }, colour::magenta,
                    [](double x) { return 1 / std::sin(x); }, colour::green);
}

} // namespace kvintor
