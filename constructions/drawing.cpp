/*
 * Turns figure coordinates into calls on a Surface. The growing strokes redraw from a fixed start
 * to an end that moves a little on each pass, and return the number of passes; the pen width is
 * whatever the picture was last given.
 */
#include "drawing.h"

#include "common/numbers.h"

namespace constructions {

namespace {
constexpr double lineStep = 0.001;
constexpr double arcStep = 0.00005;
} // namespace

void setUpPicture(common::Surface &s, double top)
{
    s.setScale(0, top, 110, 0);
    s.setPenWidth(3);
    s.setFontPoints(12);
}

void straightLine(common::Surface &s, float x1, float y1, float x2, float y2)
{
    s.line(x1, y1, x2, y2);
}

void pointMark(common::Surface &s, float x, float y)
{
    s.circle(x, y, 0.3f);
}

void figureLetter(common::Surface &s, const char *letter, float x, float y)
{
    // print takes no position, so the current point has to be set first.
    s.setCurrent(x, y);
    s.print({letter});
}

long long growingLineX(common::Surface &s, float x, float y, double from, double to)
{
    return common::steppedLoop<double>(from, to, lineStep,
                                       [&](double c) { s.line(x, y, float(c), y); });
}

long long growingLineY(common::Surface &s, float x, float y, double from, double to)
{
    return common::steppedLoop<double>(from, to, lineStep,
                                       [&](double c) { s.line(x, y, x, float(c)); });
}

long long growingArc(common::Surface &s, float x, float y, float r, float start, double from,
                     double to)
{
    // From 0.01 to 0.5 this makes about 9800 passes.
    return common::steppedLoop<double>(from, to, arcStep,
                                       [&](double c) { s.arc(x, y, r, start, float(c)); });
}

long long finalStroke(common::Surface &s, float x0, float y0, float x1, float y1, qint16 n)
{
    // Widened before subtracting, so the difference is not rounded to 32 bits. From (20, 30) to
    // (100, 52) with n = 30000, pass 15000 ends at (60, 41).
    const double dx = double(x1) - x0, dy = double(y1) - y0;
    long long passes = 0;
    for (int i = 0; i <= n; ++i, ++passes)
        s.line(x0, y0, float(dx / n * i + x0), float(dy / n * i + y0));
    return passes;
}

} // namespace constructions
