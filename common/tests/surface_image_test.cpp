// The surface's own image: the pixels it writes land in the image it shows, whatever
// happened to that image before (a new size, a copy handed out), and a blank surface gets
// an image only from what lands on the picture.
#include "common/surface.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

using common::Surface;

namespace {

constexpr quint32 green = common::colour::green;
const QRgb white = qRgb(255, 255, 255);

// A surface whose user coordinates are the image's pixel coordinates.
std::unique_ptr<Surface> pixelSurface(int width = 201, int height = 101)
{
    auto s = std::make_unique<Surface>();
    s->setBackground(common::colour::white);
    s->resize(width, height);
    s->setScale(0, 0, width - 1, height - 1);
    return s;
}

// Where a user point falls in the surface's image.
QPoint inImage(const Surface &s, double x, double y)
{
    return s.toPixel(x, y) - s.contentsRect().topLeft();
}

// The pixels of an image that are not white, in reading order.
QList<QPoint> drawn(const QImage &image)
{
    QList<QPoint> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != white)
                found << QPoint(x, y);
    return found;
}

using Drawing = std::function<void(Surface &)>;

} // namespace

Q_DECLARE_METATYPE(Drawing)

class SurfaceImageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian)); }

    // Drawn, given another size, drawn again: both drawings are in the image.
    void drawingAfterANewSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("sunken");
        QTest::newRow("larger") << QSize(321, 161) << false;
        QTest::newRow("smaller") << QSize(121, 81) << false;
        QTest::newRow("a border") << QSize(201, 101) << true;
    }
    void drawingAfterANewSize()
    {
        QFETCH(QSize, size);
        QFETCH(bool, sunken);
        auto s = pixelSurface();
        s->point(60, 30, green);
        const QPoint first = inImage(*s, 60, 30);
        s->resize(size);
        s->setSunkenBorder(sunken);
        const QSize area = s->contentsRect().size();
        s->setScale(0, 0, area.width() - 1, area.height() - 1);   // pixels again
        s->point(20, 70, green);
        s->line(10, 5, 10, 9, green);   // five pixels along a column: written by the surface too
        const QPoint second = inImage(*s, 20, 70);
        const QImage image = s->image();
        QCOMPARE(image.size(), s->contentsRect().size());
        const QList<QPoint> got = drawn(image);
        QVERIFY2(got.size() == 7 && got.contains(first) && got.contains(second),
                 qPrintable(QStringLiteral("%1 pixels drawn").arg(got.size())));
    }

    // An image taken from the surface keeps what it showed while the drawing goes on, also
    // where no painter was open when it was taken.
    void aTakenImageStaysAsItWas_data()
    {
        QTest::addColumn<Drawing>("before");
        QTest::newRow("after a point") << Drawing([](Surface &s) { s.point(30, 40, green); });
        QTest::newRow("after a line along a row") << Drawing([](Surface &s) { s.line(5, 40, 50, 40, green); });
    }
    void aTakenImageStaysAsItWas()
    {
        QFETCH(Drawing, before);
        auto s = pixelSurface();
        before(*s);
        const QImage taken = s->image();
        const QImage copy = taken.copy();
        s->point(100, 50, green);
        s->line(100, 60, 150, 60, green);
        QCOMPARE(taken, copy);
        QImage expected = copy;
        expected.setPixel(100, 50, qRgb(0, 255, 0));
        for (int x = 100; x <= 150; ++x)
            expected.setPixel(x, 60, qRgb(0, 255, 0));
        QCOMPARE(s->image(), expected);
    }

    // What falls wholly off the picture, or has a coordinate that is not finite, leaves a
    // blank surface blank: it gets an image only when a pixel of the picture changes.
    void onlyWhatLandsMakesTheImage_data()
    {
        QTest::addColumn<Drawing>("drawing");
        QTest::addColumn<bool>("lands");
        const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
        // The picture is 201 by 101 pixels, from -0.5 to 200.5 and 100.5 in user units.
        QTest::newRow("point far left") << Drawing([](Surface &s) { s.point(-1000, 50); }) << false;
        QTest::newRow("point beside the left edge") << Drawing([](Surface &s) { s.point(-1.6, 50); }) << false;
        QTest::newRow("point beside the bottom edge") << Drawing([](Surface &s) { s.point(50, 101); }) << false;
        QTest::newRow("wide point beside the right edge") << Drawing([](Surface &s) {
            s.setPenWidth(3);
            s.point(201.9, 50);
        }) << false;
        QTest::newRow("point not a number") << Drawing([nan](Surface &s) { s.point(nan, 50); }) << false;
        QTest::newRow("point infinite") << Drawing([inf](Surface &s) { s.point(50, inf); }) << false;
        QTest::newRow("point on the corner pixel") << Drawing([](Surface &s) { s.point(-0.5, -0.5); }) << true;
        QTest::newRow("line above") << Drawing([](Surface &s) { s.line(10, -50, 100, -20); }) << false;
        QTest::newRow("line not a number") << Drawing([nan](Surface &s) { s.line(10, 10, nan, 20); }) << false;
        QTest::newRow("filled box left") << Drawing([](Surface &s) { s.filledBox(-50, 10, -40, 90); }) << false;
        QTest::newRow("filled box of no width left") << Drawing([](Surface &s) { s.filledBox(-50, 10, -50, 90); })
                                                     << false;
        QTest::newRow("filled box of no width inside") << Drawing([](Surface &s) { s.filledBox(50, 10, 50, 90); })
                                                       << true;
        QTest::newRow("circle right") << Drawing([](Surface &s) { s.circle(400, 50, 20); }) << false;
        QTest::newRow("circle past a corner") << Drawing([](Surface &s) { s.circle(-100, -100, 100); }) << false;
        QTest::newRow("circle holding the picture") << Drawing([](Surface &s) { s.circle(100, 50, 1000); }) << false;
        QTest::newRow("filled circle holding the picture") << Drawing([](Surface &s) {
            s.setFillStyle(Surface::Fill::Solid);
            s.setFillColour(common::colour::red);
            s.circle(100, 50, 1000);
        }) << true;
        QTest::newRow("arc past a corner") << Drawing([](Surface &s) { s.arc(-100, -100, 100, 0, 6); }) << false;
        QTest::newRow("arc holding the picture") << Drawing([](Surface &s) { s.arc(100, 50, 1000, 0, 6); }) << false;
        QTest::newRow("text right") << Drawing([](Surface &s) {
            s.setCurrent(250, 50);
            s.print({"x"});
        }) << false;
    }
    void onlyWhatLandsMakesTheImage()
    {
        QFETCH(Drawing, drawing);
        QFETCH(bool, lands);
        auto s = pixelSurface();
        drawing(*s);
        QCOMPARE(drawn(s->image()).isEmpty(), !lands);
        QCOMPARE(s->holdsImage(), lands);
        // A clear gives the image back.
        s->clear();
        QVERIFY(!s->holdsImage());
    }

    // A point is the pixel its centre falls on, rounded half up: half a pixel or more
    // outside the left or top edge it is off the picture, as far as its pen width allows.
    void pointsAtTheLeftAndTopEdges_data()
    {
        QTest::addColumn<double>("at");   // the distance in from the edge, in pixels
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("covered");   // how many pixels in from the edge it covers
        QTest::newRow("half a pixel out") << -0.5 << 1 << 1;
        QTest::newRow("three quarters out") << -0.75 << 1 << 0;
        QTest::newRow("three quarters out, width 2") << -0.75 << 2 << 1;
        QTest::newRow("one and a quarter out, width 2") << -1.25 << 2 << 1;
        QTest::newRow("one and three quarters out, width 2") << -1.75 << 2 << 0;
        QTest::newRow("three quarters out, width 3") << -0.75 << 3 << 1;
        QTest::newRow("one and a half out, width 3") << -1.5 << 3 << 1;
        QTest::newRow("one and three quarters out, width 3") << -1.75 << 3 << 0;
        QTest::newRow("a quarter in") << 0.25 << 1 << 1;
    }
    void pointsAtTheLeftAndTopEdges()
    {
        QFETCH(double, at);
        QFETCH(int, width);
        QFETCH(int, covered);
        for (const bool left : {true, false}) {
            auto s = pixelSurface();
            s->setPenWidth(width);
            if (left)
                s->point(at, 50, green);
            else
                s->point(100, at, green);
            const QList<QPoint> got = drawn(s->image());
            int reach = 0;   // how far in from the edge the drawn pixels go
            for (const QPoint &p : got)
                reach = std::max(reach, (left ? p.x() : p.y()) + 1);
            const int expected = covered == 0 ? 0 : covered * width;
            QVERIFY2(got.size() == expected && reach == covered,
                     qPrintable(QStringLiteral("%1 edge: %2 pixels, %3 in")
                                    .arg(left ? "left" : "top").arg(got.size()).arg(reach)));
        }
    }
};

QTEST_MAIN(SurfaceImageTest)
#include "surface_image_test.moc"
