// The drawing idioms of the construction pictures, on a surface of the construction
// picture's size: pass counts and last values of the growing loops, the final stroke, and
// the arcs as the surface draws them (counter-clockwise on the screen, round).
#include "constructions/drawing.h"

#include "common/style.h"
#include "common/surface.h"
#include "common/test_support.h"

#include <QApplication>
#include <QtTest>

#include <cmath>

using common::Surface;

class DrawingTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Surface> surface()
    {
        auto s = std::make_unique<Surface>();
        s->setSunkenBorder(true);
        s->setBackground(common::colour::white);
        s->resize(513, 441);   // the construction picture, 7695 x 6615 twips
        constructions::setUpPicture(*s, 100);
        s->setProperty("recording", true);
        return s;
    }
    // Ink (anything but white) within `reach` pixels of a device point of the surface.
    static bool inkNear(const Surface &s, QPointF device, int reach = 1)
    {
        const QImage image = s.image();
        const QPoint p = (device - QPointF(s.contentsRect().topLeft())).toPoint();
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (image.rect().contains(q) && image.pixel(q) != qRgb(255, 255, 255))
                    return true;
            }
        return false;
    }
    // The device point at the angle a of the circle of radius r about (x, y), with the
    // radius in x units and the angle counter-clockwise on the screen.
    static QPointF onCircle(const Surface &s, double x, double y, double r, double a)
    {
        const double unit = s.toDevice(1, 0).x() - s.toDevice(0, 0).x();
        return s.toDevice(x, y) + QPointF(std::cos(a), -std::sin(a)) * r * unit;
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Russian));
        common::setupApplication();
    }

    void growingLines_data()
    {
        QTest::addColumn<bool>("alongX");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<int>("passes");
        QTest::addColumn<QString>("last");
        QTest::newRow("AB of the bisection, 25 to 85") << true << 25.0 << 85.0 << 60000 << "line 25 50 84.9990005 50 0 3";
        QTest::newRow("the bisector, 5 to 95") << false << 5.0 << 95.0 << 90000 << "line 55 5 55 94.9990005 0 3";
        QTest::newRow("a line from 15 to 95") << true << 15.0 << 95.0 << 80000 << "line 25 50 94.9990005 50 0 3";
        QTest::newRow("start beyond the end") << true << 85.0 << 25.0 << 0 << QString();
    }
    void growingLines()
    {
        QFETCH(bool, alongX);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(int, passes);
        QFETCH(QString, last);
        auto s = surface();
        const long long made = alongX ? constructions::growingLineX(*s, 25, 50, from, to)
                                      : constructions::growingLineY(*s, 55, 5, from, to);
        QCOMPARE(made, passes);
        const QStringList lines = common::testing::operationsOf(s->operations(), "line");
        QCOMPARE(lines.size(), passes);
        if (passes > 0) {
            QCOMPARE(lines.last(), last);
            // the first pass starts at the counter's start, not one step on
            QVERIFY(lines.first().contains(QStringLiteral(" %1 ").arg(from)));
        }
    }

    void growingArcs_data()
    {
        QTest::addColumn<float>("start");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<int>("passes");
        QTest::addColumn<QString>("lastEnd");
        QTest::newRow("about A below AB, 5.19 to 6.28") << 5.18f << 5.19 << 6.28 << 21801 << "6.28000021";
        QTest::newRow("about A above AB, 0.01 to 1.1") << 0.0f << 0.01 << 1.1 << 21800 << "1.09994996";
        QTest::newRow("about B, 2.05 to 4.24") << 2.04f << 2.05 << 4.24 << 43801 << "4.23999977";
        QTest::newRow("over the top, 0.1 to 3.25") << 0.0f << 0.1 << 3.25 << 63001 << "3.25";
        QTest::newRow("a short one, 6.18 to 6.28") << 6.17f << 6.18 << 6.28 << 2001 << "6.28000021";
        QTest::newRow("0.01 to 1.35") << 0.0f << 0.01 << 1.35 << 26800 << "1.34994996";
        QTest::newRow("1.77 to 3.14") << 1.76f << 1.77 << 3.14 << 27401 << "3.1400001";
        QTest::newRow("3.51 to 6") << 3.5f << 3.51 << 6.0 << 49801 << "6";
        QTest::newRow("6.19 to 6.2799") << 6.18f << 6.19 << 6.2799 << 1799 << "6.27990007";
        QTest::newRow("1.11 to 1.7") << 1.1f << 1.11 << 1.7 << 11800 << "1.69994998";
        QTest::newRow("1.41 to 2.2") << 1.4f << 1.41 << 2.2 << 15800 << "2.19994998";
    }
    void growingArcs()
    {
        QFETCH(float, start);
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(int, passes);
        QFETCH(QString, lastEnd);
        auto s = surface();
        s->setPenWidth(1);
        QCOMPARE(constructions::growingArc(*s, 25, 50, 50, start, from, to), passes);
        const QStringList arcs = common::testing::operationsOf(s->operations(), "arc");
        QCOMPARE(arcs.size(), passes);
        // every pass redraws the arc from the same start angle
        const QString from32 = QString::number(double(float(from)), 'g', 9);
        QCOMPARE(arcs.first(), QStringLiteral("arc 25 50 50 %1 %2 0 1")
                                   .arg(QString::number(double(start), 'g', 9), from32));
        QCOMPARE(arcs.last().section(' ', 5, 5), lastEnd);
    }

    void finalStroke()
    {
        auto s = surface();
        QCOMPARE(constructions::finalStroke(*s, 29, 71, 95, 30, 30000), 30001);
        const QStringList lines = common::testing::operationsOf(s->operations(), "line");
        QCOMPARE(lines.size(), 30001);
        QCOMPARE(lines.first(), QStringLiteral("line 29 71 29 71 0 3"));   // zero length
        QCOMPARE(lines.last(), QStringLiteral("line 29 71 95 30 0 3"));    // exactly at the end
        QCOMPARE(lines.at(15000), QStringLiteral("line 29 71 62 50.5 0 3"));
    }

    void lettersAndMarks()
    {
        auto s = surface();
        constructions::figureLetter(*s, "A", 24, 56);
        constructions::pointMark(*s, 55, 20);
        QCOMPARE(s->operations(), QStringList({"at 24 56", "text A 0", "circle 55 20 0.300000012 0 3"}));
        // the letter lies right of and below its corner
        const QPointF corner = s->toDevice(24, 56);
        bool ink = false;
        for (int dy = 2; dy < 16 && !ink; ++dy)
            for (int dx = 0; dx < 12 && !ink; ++dx)
                ink = inkNear(*s, corner + QPointF(dx, dy), 0);
        QVERIFY(ink);
        QVERIFY(!inkNear(*s, corner + QPointF(-4, -4), 2));
    }

    // Arcs go counter-clockwise on the screen from the start angle and stay round although
    // an x unit and a y unit of the picture differ on the screen.
    void arcOnScreen_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<QList<double>>("inked");
        QTest::addColumn<QList<double>>("blank");
        QTest::newRow("first quarter") << 0.0 << 1.5707963 << QList<double>{0.05, 0.785, 1.5} << QList<double>{-0.785, 2.3, 3.14};
        QTest::newRow("across the positive x axis") << 5.5 << 0.7 << QList<double>{5.6, 6.2, 0.1, 0.6} << QList<double>{1.5, 3.14, 4.7};
        QTest::newRow("a thin sliver, not whole degrees") << 1.0 << 1.004 << QList<double>{1.002} << QList<double>{1.03, 0.97};
    }
    void arcOnScreen()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(QList<double>, inked);
        QFETCH(QList<double>, blank);
        auto s = surface();
        s->setPenWidth(1);
        s->arc(55, 50, 40, start, end);
        for (double a : inked)
            QVERIFY2(inkNear(*s, onCircle(*s, 55, 50, 40, a)), qPrintable(QString::number(a)));
        for (double a : blank)
            QVERIFY2(!inkNear(*s, onCircle(*s, 55, 50, 40, a), 2), qPrintable(QString::number(a)));
        // round: nothing where a circle with a radius in y units would be
        if (start == 0.0)
            QVERIFY(!inkNear(*s, s->toDevice(55, 90), 1));
    }
};

QTEST_MAIN(DrawingTest)
#include "drawing_test.moc"
