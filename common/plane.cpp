/*
 * Draws a coordinate plane on a Surface from a set of parameters, and the marks and labels that go
 * on it. Pen width and colour are state kept by the surface, so the order of the calls decides
 * which lines get them and which ink ends on top.
 */
#include "plane.h"
#include "numbers.h"

namespace common {

PlaneParams curvePlane(qint16 limit)
{
    PlaneParams plane;
    plane.limit = limit;
    plane.clearFirst = true;
    plane.blackFirst = true;
    plane.axisWidth = 2;
    plane.axisOrder = PlaneParams::AxisOrder::XFirst;
    plane.axisColour = PlaneParams::AxisColour::Pen;
    plane.gridWidth = PlaneParams::GridWidth::EachPass;
    plane.gridOrder = PlaneParams::GridOrder::HorizontalFirst;
    return plane;
}

void drawPlane(Surface &s, const PlaneParams &p)
{
    if (p.clearFirst)
        s.clear();
    if (p.blackFirst)
        s.setPenColour(colour::black);
    const double n = p.limit;
    // The top left corner is (-n, n), so y grows upward. A limit of 0 leaves no extent, and the
    // surface then draws nothing.
    s.setScale(-n, n, n, -n);
    s.setPenWidth(p.axisWidth);
    const quint32 axis = p.axisColour == PlaneParams::AxisColour::Black ? colour::black : colour::none;
    if (p.axisOrder == PlaneParams::AxisOrder::XFirst) {
        s.line(-n, 0, n, 0, axis);
        s.line(0, -n, 0, n, axis);
    } else {
        s.line(0, -n, 0, n, axis);
        s.line(-n, 0, n, 0, axis);
    }
    if (p.gridWidth == PlaneParams::GridWidth::Once)
        s.setPenWidth(1);
    drawUnitGrid(s, p);
}

void drawUnitGrid(Surface &s, const PlaneParams &p)
{
    const int n = p.limit;   // in int, so that the loop to 32767 ends
    for (int k = -n; k <= n; ++k) {
        const qint16 i = static_cast<qint16>(k);
        // Each number needs its own point: it sets where print starts, and print moves the
        // position on to the next line.
        s.point(i, 0);
        s.print({i});
        s.point(0, i);
        s.print({i});
        // Set after the ticks, so with curvePlane the two ticks at -n still have width 2 and later
        // ones width 1.
        if (p.gridWidth == PlaneParams::GridWidth::EachPass)
            s.setPenWidth(1);
        if (p.gridOrder == PlaneParams::GridOrder::HorizontalFirst) {
            s.line(-n, i, n, i);
            s.line(i, -n, i, n);
        } else {
            s.line(i, -n, i, n);
            s.line(-n, i, n, i);
        }
    }
}

void pointMark(Surface &s, float x, float y, quint32 outline)
{
    s.circle(x, y, 0.1, outline);
}

void centreDot(Surface &s, float x, float y)
{
    s.point(x, y);
}

void pointLabel(Surface &s, float x, float y)
{
    s.print({" (", truncated32(x, 2), ";", truncated32(y, 2), ")"});
}

} // namespace common
