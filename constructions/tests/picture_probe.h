#pragma once
// Reading a construction picture's pixels in user units: ink near a point, a point of a
// circle as the surface draws it, a letter below and right of its corner.
#include "common/surface.h"

#include <QImage>
#include <QPointF>

#include <cmath>

namespace constructions::testing {

// Ink of the pen colour (black) within `reach` pixels of a device point.
inline bool inkNear(const common::Surface &s, QPointF device, int reach = 1)
{
    const QImage image = s.image();
    const QPoint p = (device - QPointF(s.contentsRect().topLeft())).toPoint();
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (image.rect().contains(q) && qRgb(0, 0, 0) == (image.pixel(q) | 0xff000000))
                return true;
        }
    return false;
}

inline bool inkAt(const common::Surface &s, double x, double y, int reach = 1)
{
    return inkNear(s, s.toDevice(x, y), reach);
}

// The device point at the angle a of the circle of radius r about (x, y): the radius in
// x units, the angle counter-clockwise on the screen.
inline QPointF onCircle(const common::Surface &s, double x, double y, double r, double a)
{
    const double unit = s.toDevice(1, 0).x() - s.toDevice(0, 0).x();
    return s.toDevice(x, y) + QPointF(std::cos(a), -std::sin(a)) * r * unit;
}

// Ink in the small box right of and below a letter's corner (x, y), where a 12-point
// letter stands.
inline bool letterAt(const common::Surface &s, double x, double y)
{
    const QPointF corner = s.toDevice(x, y);
    for (int dy = 3; dy <= 13; ++dy)
        for (int dx = 1; dx <= 9; ++dx)
            if (inkNear(s, corner + QPointF(dx, dy), 0))
                return true;
    return false;
}

} // namespace constructions::testing
