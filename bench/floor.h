#pragma once
// Floors: what a window's drawing costs at least, the same pixels written straight into a
// QImage (rows and columns filled, dots as squares) and the numbers printed by one painter.
#include "common/numbers.h"
#include "common/surface.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace bench {

// An image of the surface's size with its user scale (-n, n)-(n, -n).
struct Floor {
    QImage image;
    QFont font;
    double n, sx, sy;

    Floor(const common::Surface &s, int limit)
        : image(s.image().size(), QImage::Format_RGB32), font(s.font()), n(limit),
          sx((image.width() - 1) / (2.0 * n)), sy((image.height() - 1) / (-2.0 * n))
    {
        image.fill(Qt::white);
        bits = image.bits();
        stride = image.bytesPerLine();
        width = image.width();
        height = image.height();
    }
    // The image is never shared: its buffer stays where it is.
    uchar *bits;
    qsizetype stride;
    int width, height;

    QRgb *scanLine(int row) { return reinterpret_cast<QRgb *>(bits + row * stride); }

    // The pixel square of side w about the user point.
    void put(double x, double y, int w, QRgb c)
    {
        const double dx = (x + n) * sx, dy = (y - n) * sy;
        if (!(dx >= -w - 1 && dy >= -w - 1 && dx < width + w + 1 && dy < height + w + 1))
            return;
        const int left = int(std::floor(dx + 0.5)) - (w - 1) / 2;
        const int top = int(std::floor(dy + 0.5)) - (w - 1) / 2;
        for (int row = std::max(top, 0); row < std::min(top + w, height); ++row) {
            QRgb *line = scanLine(row);
            std::fill(line + std::max(left, 0), line + std::min(left + w, width), c);
        }
    }
    void row(double y, int w, QRgb c)
    {
        const int top = int(std::floor((y - n) * sy + 0.5)) - (w - 1) / 2;
        for (int r = std::max(top, 0); r < std::min(top + w, height); ++r) {
            QRgb *line = scanLine(r);
            std::fill(line, line + width, c);
        }
    }
    void column(double x, int w, QRgb c)
    {
        const int left = int(std::floor((x + n) * sx + 0.5)) - (w - 1) / 2;
        for (int r = 0; r < height; ++r) {
            QRgb *line = scanLine(r);
            std::fill(line + std::max(left, 0), line + std::min(left + w, width), c);
        }
    }

    // The axes, and for every integer i from -n to n its two dots, its two printed numbers
    // and its two grid lines.
    void plane(int axisWidth)
    {
        row(0, axisWidth, 0xFF000000);
        column(0, axisWidth, 0xFF000000);
        QPainter p(&image);
        p.setFont(font);
        const QFontMetrics metrics(font);
        const int limit = int(n);
        for (int i = -limit; i <= limit; ++i) {
            const QString text = common::printedNumber(qint16(i));
            put(i, 0, 1, 0xFF000000);
            p.drawText(QPointF(std::floor((i + n) * sx + 0.5), std::floor(-n * sy + 0.5) + metrics.ascent()), text);
            put(0, i, 1, 0xFF000000);
            p.drawText(QPointF(std::floor(n * sx + 0.5), std::floor((i - n) * sy + 0.5) + metrics.ascent()), text);
            row(i, 1, 0xFF000000);
            column(i, 1, 0xFF000000);
        }
    }
};

} // namespace bench
