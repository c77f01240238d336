#pragma once
// Looking at a construction picture as a pupil does: is there ink at a place, on a circle
// (round on the screen, its radius in x units), below and right of a letter's corner.
#include "common/surface.h"

#include <QImage>
#include <QPointF>

#include <cmath>
#include <optional>

namespace constructions::testing {

// Ink (not the picture's background) within `reach` pixels of a device point.
inline bool inkNear(const common::Surface *s, QPointF device, int reach = 1)
{
    const QImage image = s->image();
    const QRgb back = image.pixel(image.width() - 1, 0);
    const QPoint p = (device - QPointF(s->contentsRect().topLeft())).toPoint();
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (image.rect().contains(q) && image.pixel(q) != back)
                return true;
        }
    return false;
}

inline bool inkAt(const common::Surface *s, double x, double y, int reach = 1)
{
    return inkNear(s, s->toDevice(x, y), reach);
}

// Device pixels per x unit: the unit of every radius.
inline double xUnit(const common::Surface *s)
{
    return s->toDevice(1, 0).x() - s->toDevice(0, 0).x();
}

// The device point at the angle a (counter-clockwise on the screen) of the circle of
// radius r about (x, y).
inline QPointF onCircle(const common::Surface *s, double x, double y, double r, double angle)
{
    return s->toDevice(x, y) + QPointF(std::cos(angle), -std::sin(angle)) * r * xUnit(s);
}

// Some ink in the small box right of and below the letter's top-left corner (x, y).
inline bool letterAt(const common::Surface *s, double x, double y)
{
    const QPointF corner = s->toDevice(x, y);
    for (int dy = 3; dy < 14; ++dy)
        for (int dx = 1; dx < 9; ++dx)
            if (inkNear(s, corner + QPointF(dx, dy), 0))
                return true;
    return false;
}

// Where the circles about (x1, y1) and (x2, y2) with radii r1 and r2 cross on the screen:
// the crossing left of the way from the first centre to the second (upper = true when
// the second lies to the right), in device coordinates.
inline std::optional<QPointF> crossing(const common::Surface *s, double x1, double y1, double r1,
                                       double x2, double y2, double r2, bool upper)
{
    const QPointF c1 = s->toDevice(x1, y1), c2 = s->toDevice(x2, y2);
    const double u = xUnit(s), a = r1 * u, b = r2 * u;
    const QPointF d = c2 - c1;
    const double dist = std::hypot(d.x(), d.y());
    const double along = (a * a - b * b + dist * dist) / (2 * dist);
    const double h2 = a * a - along * along;
    if (h2 < 0)
        return std::nullopt;
    const QPointF unit = d / dist, normal(unit.y(), -unit.x());   // left of c1 -> c2 on screen
    return c1 + unit * along + normal * std::sqrt(h2) * (upper ? 1 : -1);
}

// Distance in pixels from a device point to the line through two device points.
inline double distanceToLine(QPointF p, QPointF a, QPointF b)
{
    const QPointF d = b - a, q = p - a;
    return std::abs(d.x() * q.y() - d.y() * q.x()) / std::hypot(d.x(), d.y());
}

} // namespace constructions::testing
