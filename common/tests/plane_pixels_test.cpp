// The pixels of whole planes as the windows draw them, from the usual axis limit to the
// largest: the surface's image is, pixel for pixel, the image QPainter draws from the
// surface's own operation record (every line with a round cap, aliased; a plot point a
// square of pen width; each number with drawText in the surface's font), whatever way the
// surface writes its pixels; and it holds no colour but the background and the pens'.
#include "common/plane.h"
#include "common/style.h"
#include "common/test_support.h"

#include <QSet>
#include <QtTest>

using common::PlaneParams;
using common::Surface;
using common::testing::firstDifference;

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

// Fields of a record line after its kind.
QStringList fieldsOf(const QString &line)
{
    return line.split(QLatin1Char(' ')).mid(1);
}

// What the record says, drawn with QPainter alone on an image of the surface's size.
QImage replayed(const QStringList &record, QSize size, quint32 background, const QFont &font)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(common::toQColor(background));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(font);
    const QFontMetrics metrics(font);
    double x1 = 0, y1 = 0, sx = 1, sy = 1, currentX = 0, currentY = 0;
    const auto device = [&](double x, double y) { return QPointF((x - x1) * sx, (y - y1) * sy); };
    for (const QString &line : record) {
        const QStringList f = fieldsOf(line);
        const auto v = [&](int i) { return f.at(i).toDouble(); };
        const auto colourAt = [&](int i) { return common::toQColor(f.at(i).toUInt()); };
        if (line == QLatin1String("clear")) {
            image.fill(common::toQColor(background));
            currentX = currentY = 0;
        } else if (line.startsWith(QLatin1String("scale "))) {
            x1 = v(0);
            y1 = v(1);
            sx = (size.width() - 1) / (v(2) - v(0));
            sy = (size.height() - 1) / (v(3) - v(1));
        } else if (line.startsWith(QLatin1String("point "))) {
            currentX = v(0);
            currentY = v(1);
            const QPointF d = device(currentX, currentY);
            const int w = f.at(3).toInt();
            const int left = int(std::floor(d.x() + 0.5)) - (w - 1) / 2;
            const int top = int(std::floor(d.y() + 0.5)) - (w - 1) / 2;
            p.fillRect(QRect(left, top, w, w), colourAt(2));
        } else if (line.startsWith(QLatin1String("line "))) {
            p.setPen(QPen(colourAt(4), f.at(5).toInt(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(device(v(0), v(1)), device(v(2), v(3)));
        } else if (line.startsWith(QLatin1String("text "))) {
            // The characters lie between the kind and the colour, blanks and all.
            const QString text = line.mid(5, line.lastIndexOf(QLatin1Char(' ')) - 5);
            const QPointF at = device(currentX, currentY);
            p.setPen(common::toQColor(line.mid(line.lastIndexOf(QLatin1Char(' ')) + 1).toUInt()));
            p.drawText(QPointF(std::floor(at.x() + 0.5), std::floor(at.y() + 0.5) + metrics.ascent()), text);
            currentX = x1;
            currentY += metrics.height() / sy;
        } else if (!line.startsWith(QLatin1String("width ")) && !line.startsWith(QLatin1String("pen "))) {
            qFatal("the planes draw no %s", qPrintable(line));
        }
    }
    return image;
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

    void sameAsQPainter_data()
    {
        QTest::addColumn<Look>("look");
        QTest::addColumn<PlaneParams>("params");
        QTest::addColumn<int>("limit");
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
        } cases[] = {
            {"points", 15}, {"points", 100}, {"points", 32767}, {"points", -5},
            {"segments", 15}, {"segments", 100}, {"segments", 32767},
            {"example", 18}, {"example", 32767},
            {"two lines", 15}, {"two lines", 3000}, {"two lines", 32767},
            {"curves", 15}, {"curves", 500}, {"curves", 3000}, {"curves", -7},
        };
        for (const auto &c : cases)
            for (const auto &w : windows)
                if (QByteArray(w.name) == c.window)
                    QTest::addRow("%s at %d", c.window, c.limit) << w.look << w.params << c.limit;
    }
    void sameAsQPainter()
    {
        QFETCH(Look, look);
        QFETCH(PlaneParams, params);
        QFETCH(int, limit);
        Surface s;
        s.setBackground(look.background);
        s.setFont(common::toQFont(look.font));
        s.resize(look.size);
        s.setRecording(true);
        params.limit = qint16(limit);
        common::drawPlane(s, params);
        // A label in another colour over it, as every window prints one.
        s.setPenColour(common::colour::blue);
        common::centreDot(s, 2.5f, -1.0f);
        common::pointLabel(s, 2.5f, -1.0f);
        const QStringList record = s.operations();
        QVERIFY(!record.last().startsWith(QLatin1String("dropped")));
        const QImage image = s.image();
        const QByteArray difference = firstDifference(image, replayed(record, look.size, look.background, s.font()));
        QVERIFY2(difference.isEmpty(), difference.constData());
        const QSet<QRgb> allowed = {common::toQColor(look.background).rgb(), qRgb(0, 0, 0), qRgb(0, 0, 255)};
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (!allowed.contains(image.pixel(x, y)))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(image.pixel(x, y), 8, 16)));
    }
};

QTEST_MAIN(PlanePixelsTest)
#include "plane_pixels_test.moc"
