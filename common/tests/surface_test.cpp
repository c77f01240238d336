// The drawing surface: mapping, clipping, round circles, arcs, print text, clear, record.
#include "common/surface.h"

#include <QtTest>

using common::Surface;

// Draws on a Surface and checks the outcome by the pixels of its image, by its coordinate mapping
// and by the text entries of operations(). Qt Test calls init() and cleanup() around each test
// function and each data row, so a test starts on a new surface and sets its own scale before it
// draws.
class SurfaceTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Surface> surface;

    // The match includes alpha, so pass a value from qRgb(), which is opaque. The common::colour
    // constants keep red in the low byte and would not match.
    int countColour(QRgb rgb) const
    {
        const QImage image = surface->image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == rgb;
        return n;
    }
    // Pixels of a colour as offsets from a centre in image coordinates.
    QList<QPoint> pixelsOf(QRgb rgb, QPointF centre) const
    {
        // Offsets keep the image's direction: y grows downwards, so a point above the centre has a
        // negative y.
        QList<QPoint> found;
        const QImage image = surface->image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == rgb)
                    found << QPoint(x - int(std::lround(centre.x())), y - int(std::lround(centre.y())));
        return found;
    }
    QPointF inImage(double x, double y) const
    {
        // toDevice() counts from the widget's corner, image() from the corner of the contents
        // area; a border sets the two apart.
        return surface->toDevice(x, y) - surface->contentsRect().topLeft();
    }

private slots:
    void init()
    {
        // The comma in the expected "2,5" of printTextAndClear depends on this locale.
        QLocale::setDefault(QLocale(QLocale::Russian));
        surface = std::make_unique<Surface>();
        surface->setBackground(common::colour::white);
        // The size is one more than a round number because the scale's ends map to the centres of
        // the first and last pixels: 201 pixels span 200 steps.
        surface->setGeometry(0, 0, 201, 101);   // unequal x and y units below
        surface->setProperty("recording", true);
    }
    void cleanup() { surface.reset(); }

    void corners()
    {
        // 20 units over 200 steps give 10 px an x unit, and over 100 steps 5 px a y unit, so (0,
        // 0) lands on (100, 50).
        surface->setScale(-10, 10, 10, -10);
        QCOMPARE(surface->toPixel(-10, 10), QPoint(0, 0));
        QCOMPARE(surface->toPixel(10, -10), QPoint(200, 100));
        QCOMPARE(surface->toPixel(0, 0), QPoint(100, 50));
        surface->setSunkenBorder(true);   // the scale maps onto the inner area
        QCOMPARE(surface->toPixel(-10, 10), surface->contentsRect().topLeft());
        QCOMPARE(surface->toPixel(10, -10), surface->contentsRect().bottomRight());
    }

    void nothingBreaksTheSurface_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("huge") << 1e30 << -1e30;
        QTest::newRow("infinite") << inf << 0.0;
        // NaN compares false with everything, so a range check that looks for values outside the
        // limits lets it through.
        QTest::newRow("not a number") << std::nan("") << 1.0;
        // Finite itself, but multiplied by the 10 px of an x unit it overflows to infinity.
        QTest::newRow("largest double") << std::numeric_limits<double>::max() << 0.0;
    }
    void nothingBreaksTheSurface()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        surface->setScale(-10, 10, 10, -10);
        surface->line(a, b, b, a);
        surface->point(a, b);
        surface->circle(a, b, a);
        surface->circle(0, 0, a);
        surface->arc(0, 0, a, 0, 1);
        surface->arc(a, b, 1, 0, a);
        surface->box(a, b, 0, 0);
        surface->filledBox(a, b, 0, 0);
        surface->setCurrent(a, b);
        surface->print({"x"});
        // Eleven calls, from setScale to print, and as many entries: input that cannot be drawn
        // still leaves its record.
        QCOMPARE(surface->operations().size(), 11);   // recorded all the same
        // A line far outside that crosses the surface is still drawn, clipped.
        surface->line(-1e30, 0, 1e30, 0);
        QCOMPARE(QColor(surface->pixelAt(3, 0)), QColor(Qt::black));
        // So is a steep one whose ends lie far above and below.
        surface->line(2, -1e30, 2.0000001, 1e30);
        QCOMPARE(QColor(surface->pixelAt(2, 5)), QColor(Qt::black));
    }

    void degenerateScaleDrawsNothing()
    {
        // Both spans are zero, so units per pixel have no meaning and a division by the span has
        // no finite result. The drawing calls must leave all 20301 pixels white.
        surface->setScale(0, 0, 0, 0);
        surface->line(-1, -1, 1, 1);
        surface->point(0, 0);
        surface->circle(0, 0, 1);
        surface->print({"x"});
        QCOMPARE(countColour(qRgb(255, 255, 255)), 201 * 101);
    }

    void circlesAreRoundInXUnits()
    {
        surface->setScale(0, 10, 40, 0);   // 5 px an x unit, 10 px a y unit
        surface->circle(20, 5, 4);         // 20 px on the screen, both ways
        const QList<QPoint> ring = pixelsOf(qRgb(0, 0, 0), inImage(20, 5));
        // The extremes start at the centre, so an empty ring leaves them at 0 and fails the checks
        // below, which want 20 px within one pixel of rounding.
        int left = 0, right = 0, top = 0, bottom = 0;
        for (const QPoint &p : ring) {
            left = std::min(left, p.x());
            right = std::max(right, p.x());
            top = std::min(top, p.y());
            bottom = std::max(bottom, p.y());
        }
        QVERIFY(std::abs(right - 20) <= 1 && std::abs(left + 20) <= 1);
        QVERIFY(std::abs(bottom - 20) <= 1 && std::abs(top + 20) <= 1);
        // Solid fill paints the inside.
        surface->setFillStyle(Surface::Fill::Solid);
        surface->setFillColour(common::colour::red);
        surface->circle(20, 5, 2);
        QCOMPARE(QColor(surface->pixelAt(20, 5)), QColor(Qt::red));
    }

    void arcsRunCounterClockwiseOnTheScreen()
    {
        surface->setScale(-10, 10, 10, -10);
        // A clockwise sweep would fill the lower right quarter, with offsets down to y = 50; the
        // check allows one pixel of rounding below the axis.
        surface->arc(0, 0, 5, 0, 3.14159265 / 2);   // the upper right quarter
        const QList<QPoint> arc = pixelsOf(qRgb(0, 0, 0), inImage(0, 0));
        QVERIFY(!arc.isEmpty());
        for (const QPoint &p : arc)
            QVERIFY2(p.x() >= -1 && p.y() <= 1, qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
        // From a start past the end it runs on through 0.
        surface->clear();
        // The sweep is 0.3 + 6.283 - 6.0, about 0.58 radians, and crosses angle 0 at (5, 0). Going
        // backwards from 6.0 to 0.3 would instead pass (-5, 0), which must stay white.
        surface->arc(0, 0, 5, 6.0, 0.3);
        QCOMPARE(QColor(surface->pixelAt(5, 0)), QColor(Qt::black));
        QCOMPARE(QColor(surface->pixelAt(-5, 0)), QColor(Qt::white));
    }

    void printTextAndClear()
    {
        surface->setScale(0, 100, 200, 0);
        surface->setPenColour(common::colour::blue);
        surface->setCurrent(10, 90);
        surface->print({"Y", qint16(5), 2.5f});
        // A number prints with a space on both sides: "Y", " 5 " and " 2,5 " join up, then a space
        // and the pen colour follow. 16711680 is 0xFF0000, blue in the high byte.
        QCOMPARE(surface->operations().last(), QStringLiteral("text Y 5  2,5  16711680"));
        QCOMPARE(surface->currentX(), 0.0);   // the start of the next line
        // The scale puts y = 100 at the top, so moving down a line makes y smaller.
        QVERIFY(surface->currentY() < 90);
        QVERIFY(countColour(qRgb(0, 0, 255)) > 0);
        // Set before the clear, to a width other than the 1 px default, so that the check below
        // shows it survives.
        surface->setPenWidth(3);
        surface->clear();
        QCOMPARE(countColour(qRgb(255, 255, 255)), 201 * 101);
        // The clear drops the earlier entries and then records itself.
        QCOMPARE(surface->operations(), QStringList({"clear"}));
        QCOMPARE(surface->currentX(), 0.0);
        QCOMPARE(surface->currentY(), 0.0);
        QCOMPARE(surface->penWidth(), 3);   // the state stays
        QCOMPARE(surface->penColour(), quint32(common::colour::blue));
    }

    void pointsArePenWidthDots()
    {
        surface->setScale(0, 100, 200, 0);
        for (int width : {1, 2, 3}) {
            // Without the clear the dots of the earlier widths would stay in the count. It also
            // sets the current x back to 0, so the 100 checked below comes from point().
            surface->clear();
            surface->setPenWidth(width);
            surface->point(100, 50, common::colour::green);
            // Widths 1, 2 and 3 give squares of 1, 4 and 9 pixels.
            QCOMPARE(countColour(qRgb(0, 255, 0)), width * width);
            QCOMPARE(surface->currentX(), 100.0);
        }
        QCOMPARE(surface->operations().last(), QStringLiteral("point 100 50 65280 3"));
    }

    // A surface with nothing drawn on it (new, or cleared) shows the same pixels as one whose
    // image holds nothing but its background, inside and on its border.
    void blankShowsItsBackground_data()
    {
        QTest::addColumn<quint32>("background");
        QTest::newRow("white") << quint32(common::colour::white);
        QTest::newRow("window background") << quint32(common::colour::windowBackground);
        QTest::newRow("button face") << quint32(common::colour::buttonFace);
        // Red is the low byte: red 255, green 255, blue 128.
        QTest::newRow("yellow") << quint32(0x0080FFFF);
    }
    void blankShowsItsBackground()
    {
        QFETCH(quint32, background);
        surface->setBackground(background);
        surface->setSunkenBorder(true);
        surface->setScale(0, 100, 200, 0);
        // Must be grabbed before anything is drawn, as it is the reference for both later
        // pictures. grab() takes in the border, which image() leaves out.
        const QImage fresh = surface->grab().toImage();
        const QPoint dot = surface->toPixel(100, 50);
        surface->point(100, 50, common::colour::red);
        const QImage drawn = surface->grab().toImage();
        surface->clear();
        const QImage cleared = surface->grab().toImage();
        QCOMPARE(cleared, fresh);
        QCOMPARE(drawn.size(), fresh.size());
        int differ = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                differ += drawn.pixel(x, y) != fresh.pixel(x, y);
        // One pixel is the dot itself; a background or border painted differently once an image
        // exists would add to the count.
        QCOMPARE(differ, 1);
        QCOMPARE(drawn.pixel(dot), qRgb(255, 0, 0));
        // Taken from the grabbed picture, so that pixelAt() and image() are held to what the
        // widget shows.
        const QRgb inside = fresh.pixel(surface->contentsRect().topLeft());
        QCOMPARE(surface->pixelAt(100, 50), inside);
        const QSize area = surface->contentsRect().size();
        QCOMPARE(surface->image().size(), area);
        QCOMPARE(countColour(inside), area.width() * area.height());
    }

    void recordIsOffByDefault()
    {
        // A surface of its own, because init() has switched recording on for the shared one.
        Surface quiet;
        quiet.setScale(0, 1, 1, 0);
        quiet.line(0, 0, 1, 1);
        QCOMPARE(quiet.operations(), QStringList());
    }
};

QTEST_MAIN(SurfaceTest)
#include "surface_test.moc"
