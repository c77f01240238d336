// The pixels of whole planes as the windows draw them, from the usual axis limit to the
// largest: a digest of each image, taken from a drawing made with QPainter for every line
// and every printed number, must stay the same whatever way the surface writes its pixels.
#include "common/plane.h"
#include "common/style.h"

#include <QCryptographicHash>
#include <QtTest>

using common::PlaneParams;
using common::Surface;

namespace {

// The inner areas, fonts and backgrounds of the windows' picture boxes.
struct Look {
    QSize size;
    common::FontSpec font;
    quint32 background;
};
const Look pointsLook{{765, 757}, {"MS Sans Serif", 9.75}, common::colour::windowBackground};
const Look segmentsLook{{845, 749}, {"MS Sans Serif", 8.25, true}, common::colour::light};
const Look twoLinesLook{{757, 765}, {"MS Sans Serif", 8.25, true}, common::colour::windowBackground};
const Look curveLook{{757, 677}, {"MS Sans Serif", 8.25, true}, common::colour::white};

PlaneParams pointsPlane()
{
    PlaneParams p;
    p.axisWidth = 3;
    return p;
}

PlaneParams segmentsPlane()
{
    PlaneParams p;
    p.axisWidth = 2;
    p.axisOrder = PlaneParams::AxisOrder::YFirst;
    p.gridWidth = PlaneParams::GridWidth::EachPass;
    p.gridOrder = PlaneParams::GridOrder::VerticalFirst;
    return p;
}

PlaneParams examplePlane()
{
    PlaneParams p;
    p.clearFirst = true;
    p.axisOrder = PlaneParams::AxisOrder::YFirst;
    p.gridOrder = PlaneParams::GridOrder::VerticalFirst;
    return p;
}

QByteArray digest(const QImage &image)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (int y = 0; y < image.height(); ++y)
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)),
                                    image.width() * 4));
    return hash.result().toHex().left(16);
}

} // namespace

Q_DECLARE_METATYPE(Look)
Q_DECLARE_METATYPE(PlaneParams)

class PlanePixelsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Russian));
        common::setupApplication();
    }

    void sameAsEver_data()
    {
        QTest::addColumn<Look>("look");
        QTest::addColumn<PlaneParams>("params");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QByteArray>("expected");
        const struct {
            const char *name;
            Look look;
            PlaneParams params;
        } windows[] = {
            {"points", pointsLook, pointsPlane()},
            {"segments", segmentsLook, segmentsPlane()},
            {"example", segmentsLook, examplePlane()},
            {"two lines", twoLinesLook, common::curvePlane(0)},
            {"curves", curveLook, common::curvePlane(0)},
        };
        const struct {
            const char *window;
            int limit;
            const char *expected;
        } cases[] = {
            {"points", 15, "64b1ac84bc141df5"},
            {"points", 100, "bb2fdd68608a5033"},
            {"points", 32767, "99ebc65adbc3fe25"},
            {"points", -5, "7d7ee219f03cd186"},
            {"segments", 15, "02aa3d0d07be206e"},
            {"segments", 100, "9bea5c6dd01ffb7b"},
            {"segments", 32767, "a1dc77eec7c2a7c2"},
            {"example", 18, "8ab89fb4edcb0735"},
            {"example", 32767, "a1dc77eec7c2a7c2"},
            {"two lines", 15, "df359d16294a642d"},
            {"two lines", 3000, "5111b5f85c6c9e6d"},
            {"two lines", 32767, "5111b5f85c6c9e6d"},
            {"curves", 15, "4d0272ccc740a31e"},
            {"curves", 500, "c359b9ee85b53972"},
            {"curves", 3000, "6fcd58cab052405f"},
            {"curves", -7, "1165d109f1f97f87"},
        };
        for (const auto &c : cases)
            for (const auto &w : windows)
                if (QByteArray(w.name) == c.window)
                    QTest::addRow("%s at %d", c.window, c.limit)
                        << w.look << w.params << c.limit << QByteArray(c.expected);
    }
    void sameAsEver()
    {
        QFETCH(Look, look);
        QFETCH(PlaneParams, params);
        QFETCH(int, limit);
        QFETCH(QByteArray, expected);
        Surface s;
        s.setBackground(look.background);
        s.setFont(common::toQFont(look.font));
        s.resize(look.size);
        params.limit = qint16(limit);
        common::drawPlane(s, params);
        // A label in another colour over it, as every window prints one.
        s.setPenColour(common::colour::blue);
        common::centreDot(s, 2.5f, -1.0f);
        common::pointLabel(s, 2.5f, -1.0f);
        QCOMPARE(digest(s.image()), expected);
    }
};

QTEST_MAIN(PlanePixelsTest)
#include "plane_pixels_test.moc"
