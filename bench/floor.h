#pragma once
// Floors: what a window's drawing costs at least, the same pixels written straight into a
// QImage (rows and columns filled, dots as squares) and the numbers printed by one painter
// from layouts made before the clock starts.
#include "common/numbers.h"
#include "common/surface.h"

#include <QImage>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <cmath>
#include <vector>

namespace bench {

// A text laid out once in the font given, as the surface keeps its printed texts.
inline QStaticText laidOut(const QString &text, const QFont &font)
{
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.prepare(QTransform(), font);
    return laid;
}

// A painter on the image that prints as the surface's does: no smoothing asked for, the
// surface's own font (whose style strategy decides the glyphs).
inline void printLikeTheSurface(QPainter &p, const QFont &font)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(font);
}

// An image of the surface's size with its user scale (-n, n)-(n, -n), and the printed
// numbers -n ... n laid out in the surface's font.
struct Floor {
    QImage image;
    QFont font;
    double n, sx, sy;
    std::vector<QStaticText> numbers;   // numbers[i + n]

    Floor(const common::Surface &s, int limit)
        : image(s.image().size(), QImage::Format_RGB32), font(s.font()), n(limit),
          sx((image.width() - 1) / (2.0 * n)), sy((image.height() - 1) / (-2.0 * n))
    {
        image.fill(Qt::white);
        bits = image.bits();
        stride = image.bytesPerLine();
        width = image.width();
        height = image.height();
        numbers.reserve(2 * limit + 1);
        for (int i = -limit; i <= limit; ++i)
            numbers.push_back(laidOut(common::printedNumber(qint16(i)), font));
    }
    // The image is never shared: its buffer stays where it is.
    uchar *bits;
    qsizetype stride;
    int width, height;

    QRgb *scanLine(int row) { return reinterpret_cast<QRgb *>(bits + row * stride); }

    QPointF at(double x, double y) const { return QPointF((x + n) * sx, (y - n) * sy); }
    // Where the surface prints a text whose current position is the user point: its
    // top-left corner on the nearest pixel.
    QPointF textAt(double x, double y) const
    {
        const QPointF p = at(x, y);
        return QPointF(std::floor(p.x() + 0.5), std::floor(p.y() + 0.5));
    }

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
    // The first pixel row or column of a line w pixels wide, as the surface draws it: one
    // pixel wide, the pixel that holds the line; wider, centred on the nearest pixel.
    static int firstCovered(double at, int w)
    {
        return w == 1 ? int(std::floor(at)) : int(std::floor(at + 0.5)) - (w - 1) / 2;
    }
    void row(double y, int w, QRgb c)
    {
        const int top = firstCovered((y - n) * sy, w);
        for (int r = std::max(top, 0); r < std::min(top + w, height); ++r) {
            QRgb *line = scanLine(r);
            std::fill(line, line + width, c);
        }
    }
    void column(double x, int w, QRgb c)
    {
        const int left = firstCovered((x + n) * sx, w);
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
        printLikeTheSurface(p, font);
        const int limit = int(n);
        for (int i = -limit; i <= limit; ++i) {
            const QStaticText &text = numbers[std::size_t(i + limit)];
            put(i, 0, 1, 0xFF000000);
            p.drawStaticText(textAt(i, 0), text);
            put(0, i, 1, 0xFF000000);
            p.drawStaticText(textAt(0, i), text);
            row(i, 1, 0xFF000000);
            column(i, 1, 0xFF000000);
        }
    }
};

} // namespace bench
