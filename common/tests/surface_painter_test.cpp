// What the surface writes into its image by itself (lines along a row or a column, printed
// texts from their kept layouts) is pixel for pixel what QPainter draws for the same
// operation: the line with a round cap, aliased; the text with drawText.
#include "common/surface.h"
#include "common/style.h"
#include "common/test_support.h"

#include <QtTest>

#include <random>

using common::Surface;
using common::testing::firstDifference;

namespace {

constexpr int width = 41, height = 31;

// A surface whose user coordinates are the image's pixel coordinates.
std::unique_ptr<Surface> pixelSurface()
{
    auto s = std::make_unique<Surface>();
    s->setBackground(common::colour::white);
    s->resize(width, height);
    s->setScale(0, 0, width - 1, height - 1);
    return s;
}

QImage paintedLine(QImage image, QPointF a, QPointF b, int penWidth, QColor colour)
{
    QPainter p(&image);
    p.setPen(QPen(colour, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (a == b)
        p.drawPoint(a);
    else
        p.drawLine(a, b);
    return image;
}

} // namespace

class SurfacePainterTest : public QObject
{
    Q_OBJECT

    // Draws the line on a fresh surface and beside it with QPainter.
    static QByteArray compareLine(QPointF a, QPointF b, int penWidth)
    {
        auto s = pixelSurface();
        const QImage before = s->image();
        s->setPenWidth(penWidth);
        s->line(a.x(), a.y(), b.x(), b.y(), common::colour::blue);
        return firstDifference(s->image(), paintedLine(before, a, b, penWidth, Qt::blue));
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Russian));
        common::setupApplication();
    }

    void linesAlongRowsAndColumns_data()
    {
        QTest::addColumn<QPointF>("a");
        QTest::addColumn<QPointF>("b");
        QTest::addColumn<int>("penWidth");
        const double last = width - 1, bottom = height - 1;
        const struct {
            const char *name;
            QPointF a, b;
        } lines[] = {
            {"whole row", {0, 7}, {last, 7}},
            {"whole column", {9, 0}, {9, bottom}},
            {"fractional row", {3.25, 7.5}, {20.75, 7.5}},
            {"fractional column", {9.6, 2.4}, {9.6, 22.9}},
            {"right to left", {30.7, 12.2}, {4.1, 12.2}},
            {"bottom to top", {17.5, 28.3}, {17.5, 1.5}},
            {"ends just below whole pixels", {5 - 1e-9, 6 - 1e-12}, {25 - 1e-9, 6 - 1e-12}},
            {"ends just above whole pixels", {5 + 1e-9, 6 + 1e-12}, {25 + 1e-9, 6 + 1e-12}},
            {"row on a half pixel", {2.5, 10.5}, {12.5, 10.5}},
            {"one pixel long", {4.5, 3.0}, {5.5, 3.0}},
            {"shorter than a pixel", {4.2, 3.0}, {4.9, 3.0}},
            {"zero length", {6.3, 8.7}, {6.3, 8.7}},
            {"ends beyond the image", {-1.5, 4.2}, {last + 1.75, 4.2}},
            {"column beyond the ends", {12.0, -2.0}, {12.0, bottom + 2.0}},
            {"first row", {0, 0}, {last, 0}},
            {"last row", {0, bottom}, {last, bottom}},
            {"last column", {last, 0}, {last, bottom}},
            {"just above the image", {3, -0.01}, {30, -0.01}},
            {"just left of the image", {-0.4, 5}, {-0.4, 25}},
            {"half a pixel above", {3, -0.5}, {30, -0.5}},
            {"below the image", {3, bottom + 0.6}, {30, bottom + 0.6}},
            {"right of the image", {last + 0.9, 5}, {last + 0.9, 25}},
            {"wholly left", {-1.5, 5}, {-0.0039, 5}},
            {"slanted", {2.5, 3.5}, {30.25, 20.75}},
        };
        for (int w = 1; w <= 3; ++w)
            for (const auto &line : lines)
                QTest::addRow("%s, width %d", line.name, w) << line.a << line.b << w;
    }
    void linesAlongRowsAndColumns()
    {
        QFETCH(QPointF, a);
        QFETCH(QPointF, b);
        QFETCH(int, penWidth);
        const QByteArray difference = compareLine(a, b, penWidth);
        QVERIFY2(difference.isEmpty(), difference.constData());
    }

    // Many lines of width 1 at random places, ends on sixty-fourths of a pixel, on whole
    // pixels and next to them.
    void randomLinesAlongRowsAndColumns()
    {
        std::mt19937 random(12);
        std::uniform_real_distribution<double> place(-2.5, width + 1.5);
        const auto coordinate = [&]() {
            const double v = place(random);
            switch (random() % 3) {
            case 0: return std::round(v * 64) / 64;
            case 1: return std::round(v) + std::ldexp(random() % 2 ? 1.0 : -1.0, -int(random() % 45));
            default: return v;
            }
        };
        for (int i = 0; i < 3000; ++i) {
            const double across = coordinate(), from = coordinate(), to = coordinate();
            const bool row = i % 2 == 0;
            const QPointF a = row ? QPointF(from, across) : QPointF(across, from);
            const QPointF b = row ? QPointF(to, across) : QPointF(across, to);
            const QByteArray difference = compareLine(a, b, 1);
            if (!difference.isEmpty())
                QFAIL(qPrintable(QStringLiteral("line %1,%2 to %3,%4: %5")
                                     .arg(a.x(), 0, 'g', 17).arg(a.y(), 0, 'g', 17)
                                     .arg(b.x(), 0, 'g', 17).arg(b.y(), 0, 'g', 17)
                                     .arg(QString::fromUtf8(difference))));
        }
    }

    void printedTexts_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QPointF>("at");
        const struct {
            const char *face;
            double points;
            bool bold;
        } fonts[] = {{"MS Sans Serif", 8.25, true}, {"MS Sans Serif", 9.75, false},
                     {"Times New Roman", 9.75, true}, {"Arial", 12, false}};
        const struct {
            const char *name;
            const char *text;
            QPointF at;
        } prints[] = {
            {"number", " 15 ", {10.3, 8.6}},
            {"negative number", "-32768 ", {2, 3}},
            {"label", " ( 2,5 ;-1 )", {1.5, 12.5}},
            {"letters", "AVTo Привет", {0, 0}},
            {"line separator", "1\u20282", {3, 4}},
            {"over the left edge", " 123 ", {-9.4, 10}},
            {"over the top edge", " 123 ", {5, -6.2}},
            {"over the right edge", "-12345 ", {30.6, 10}},
            {"over the bottom edge", " 7 ", {5, 26.7}},
            {"beyond the right edge", " 1 ", {41, 10}},
            {"beyond the bottom edge", " 1 ", {10, 31}},
            {"above the image", " 1 ", {10, -40}},
            {"left of the image", " 1 ", {-60, 10}},
        };
        for (const auto &font : fonts)
            for (const auto &print : prints)
                QTest::addRow("%s, %s %g%s", print.name, font.face, font.points, font.bold ? " bold" : "")
                    << QString::fromUtf8(font.face) << font.points << font.bold
                    << QString::fromUtf8(print.text) << print.at;
    }
    // Each text is printed twice, the second time from its kept layout, over lines of
    // another colour, as a plane prints its numbers.
    void printedTexts()
    {
        QFETCH(QString, face);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(QString, text);
        QFETCH(QPointF, at);
        auto s = pixelSurface();
        s->setFont(common::toQFont({qPrintable(face), points, bold}));
        const QFont font = s->font();   // as the surface prints it
        for (int y = 0; y < height; y += 3)
            s->line(0, y, width - 1, y, common::colour::red);
        QImage expected = s->image();
        const QFontMetrics metrics(font);
        const QRectF extent(at, QSizeF(metrics.horizontalAdvance(text), metrics.height()));
        if (extent.intersects(QRectF(0, 0, width, height))) {
            QPainter p(&expected);
            p.setRenderHint(QPainter::TextAntialiasing, false);   // as the surface draws
            p.setFont(font);
            for (const QColor colour : {QColor(Qt::blue), QColor(Qt::black)}) {
                p.setPen(colour);
                p.drawText(QPointF(std::floor(at.x() + 0.5), std::floor(at.y() + 0.5) + metrics.ascent()), text);
            }
        }
        for (const quint32 colour : {common::colour::blue, common::colour::black}) {
            s->setPenColour(colour);
            s->setCurrent(at.x(), at.y());
            s->print({text});
        }
        const QByteArray difference = firstDifference(s->image(), expected);
        QVERIFY2(difference.isEmpty(), difference.constData());
        // The next line starts at the left edge, one line lower.
        QCOMPARE(s->currentY(), at.y() + metrics.height());
    }

    // A font set between two prints of the same text is the font the second one shows,
    // and its line height moves the current position.
    void printAfterAFontChange()
    {
        auto s = pixelSurface();
        QImage expected = s->image();
        QPainter p(&expected);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        for (const double points : {8.25, 18.0}) {
            s->setFontPoints(points);
            s->setCurrent(1, 4);
            s->print({" 15 "});
            const QFontMetrics metrics(s->font());
            QCOMPARE(s->currentY(), 4.0 + metrics.height());
            p.setFont(s->font());
            p.drawText(QPointF(1, 4 + metrics.ascent()), QStringLiteral(" 15 "));
        }
        p.end();
        const QByteArray difference = firstDifference(s->image(), expected);
        QVERIFY2(difference.isEmpty(), difference.constData());
    }

    // A text whose box ends at the left edge is culled, even where its glyphs reach
    // beyond their advance into the image.
    void textEndingAtTheLeftEdge()
    {
        auto s = pixelSurface();
        s->setFont(common::toQFont({"Times New Roman", 24, false, true}));
        const QString text = QStringLiteral("ff");
        const QFontMetrics metrics(s->font());
        const QPointF at(-metrics.horizontalAdvance(text), 2);
        const QImage before = s->image();
        QImage drawn = before;
        QPainter p(&drawn);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(s->font());
        p.drawText(at + QPointF(0, metrics.ascent()), text);
        p.end();
        if (drawn == before)
            QSKIP("the glyphs of this font stay inside their advance");
        s->setCurrent(at.x(), at.y());
        s->print({text});
        QCOMPARE(s->image(), before);
    }

    // An image taken from the surface keeps what it showed while the drawing goes on, by
    // the painter and by the surface's own writing alike.
    void aTakenImageStaysAsItWas()
    {
        auto s = pixelSurface();
        s->line(2.5, 3.5, 30.25, 20.75);
        const QImage taken = s->image();
        const QImage copy = taken.copy();
        s->point(20, 5);
        s->line(3.5, 20.5, 35.25, 2.75);
        QCOMPARE(taken, copy);
        QImage expected = copy;
        expected.setPixel(20, 5, qRgb(0, 0, 0));
        expected = paintedLine(expected, {3.5, 20.5}, {35.25, 2.75}, 1, Qt::black);
        const QByteArray difference = firstDifference(s->image(), expected);
        QVERIFY2(difference.isEmpty(), difference.constData());
    }
};

QTEST_MAIN(SurfacePainterTest)
#include "surface_painter_test.moc"
