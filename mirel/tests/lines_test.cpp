// The arithmetic of the two-lines and line-and-parabola windows, without windows.
#include "mirel/lines.h"

#include "common/numbers.h"

#include <QtTest>

#include <limits>

using namespace mirel;

// Checks the formulas behind the two windows as plain functions of floats: how two lines relate
// and where they meet, and how a line meets the parabola. Many of the values sit where a result is
// rounded to 32 bits or leaves the float range, since the verdict and the shown coordinates turn
// on that. Relation and Meeting are declared as metatypes so that they can be columns of the data
// tables, which the test methods fetch row by row.
Q_DECLARE_METATYPE(mirel::Relation)
Q_DECLARE_METATYPE(mirel::Meeting)

class LinesTest : public QObject
{
    Q_OBJECT

private slots:
    void relations_data()
    {
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("b");
        QTest::addColumn<float>("c");
        QTest::addColumn<float>("d");
        QTest::addColumn<Relation>("expected");
        // The f suffixes are needed: Qt Test checks a value's type against its column, and a plain
        // 1.0 would be a double.
        QTest::newRow("perpendicular") << 1.0f << 0.0f << -1.0f << 1.0f << Relation::Perpendicular;
        QTest::newRow("intersect") << 1.0f << 0.0f << -2.0f << 1.0f << Relation::Intersect;
        QTest::newRow("coincide") << 2.0f << 3.0f << 2.0f << 3.0f << Relation::Coincide;
        QTest::newRow("parallel") << 2.0f << 3.0f << 2.0f << -1.0f << Relation::Parallel;
        // The float nearest to -0.33333333, times 3, is about -1.00000003 and rounds to -1 in 32
        // bits. The product in the next row is about -0.99999994, which is itself a float and so
        // stays short of -1.
        QTest::newRow("3 by -0.33333333 rounds to -1") << 3.0f << 0.0f << -0.33333333f << 1.0f << Relation::Perpendicular;
        QTest::newRow("3 by -0.3333333 does not") << 3.0f << 0.0f << -0.3333333f << 1.0f << Relation::Intersect;
        QTest::newRow("2 and -0.5") << 2.0f << 4.0f << -0.5f << 4.0f << Relation::Perpendicular;
        QTest::newRow("equal slopes win over the product") << 1.0f << 0.0f << 1.0f << 5.0f << Relation::Parallel;
        QTest::newRow("0 and -0 are one slope") << 0.0f << 1.0f << -0.0f << 1.0f << Relation::Coincide;
    }
    void relations()
    {
        QFETCH(float, a);
        QFETCH(float, b);
        QFETCH(float, c);
        QFETCH(float, d);
        QFETCH(Relation, expected);
        QCOMPARE(relation(a, b, c, d), expected);
    }

    void commonPoints()
    {
        Point p = commonPoint(1, 0, -1, 1);
        QCOMPARE(p.x, 0.5f);
        QCOMPARE(p.y, 0.5f);
        p = commonPoint(1, 0, -2, 1);
        QCOMPARE(common::numberText(p.x, QLocale::c()), QStringLiteral("0.3333333"));
        QCOMPARE(common::numberText(p.y, QLocale::c()), QStringLiteral("0.3333333"));
        QCOMPARE(p.y, float(double(p.x) * 1 + 0));   // y0 from the rounded x0
        p = commonPoint(2, 4, -0.5f, 4);
        QCOMPARE(p.x, 0.0f);
        QCOMPARE(p.y, 4.0f);
        QVERIFY(finite(p));
        // Slopes a hair apart: the quotient leaves the float range and is not shown.
        p = commonPoint(1e-30f, 0, 0, 1e30f);
        // The quotient would be 1e30 / 1e-30 = 1e60.
        QVERIFY(!finite(p.x));
        QVERIFY(!finite(p));
        // x0 fits, y0 does not.
        p = commonPoint(3e38f, 0, 2.9e38f, 1e38f);
        // x is 1e38 / 1e37, about 10, but y would be about 3e39.
        QVERIFY(finite(p.x));
        QVERIFY(!finite(p.y));
    }

    void ordinates()
    {
        // Computed in 64 bits and rounded once: in 32 bits 0.1 * 0.3 + 0.5 gives 0.529999971.
        // Compared as text, since QCOMPARE lets floats differ in the last digits.
        QCOMPARE(QString::number(lineOrdinate(0.1f, 0.3f, 0.5f), 'g', 9), QStringLiteral("0.530000031"));
        QCOMPARE(parabolaOrdinate(-3), 9.0f);
        QVERIFY(!finite(lineOrdinate(15, 3e38f, 0)));   // off any plane; the surface skips it
    }

    void meetings_data()
    {
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("b");
        QTest::addColumn<Meeting>("expected");
        QTest::addColumn<QStringList>("shown");   // the coordinates cut to two decimals
        QTest::newRow("0, 1") << 0.0f << 1.0f << Meeting::Cross << QStringList{"1", "1", "-1", "1"};
        QTest::newRow("0, -1") << 0.0f << -1.0f << Meeting::None << QStringList{};
        QTest::newRow("2, -1") << 2.0f << -1.0f << Meeting::Touch << QStringList{"1", "1"};
        QTest::newRow("1, -0.25") << 1.0f << -0.25f << Meeting::Touch << QStringList{"0.5", "0.25"};
        QTest::newRow("3, -2.25") << 3.0f << -2.25f << Meeting::Touch << QStringList{"1.5", "2.25"};
        QTest::newRow("1, 1 cut, not rounded") << 1.0f << 1.0f << Meeting::Cross << QStringList{"1.61", "2.61", "-0.61", "0.38"};
        // The root of D is about 2.3e-5, so x is about 0.100023 and 0.099977, cut to 0.1 and 0.09;
        // the second square, about 0.009995, is cut to 0.
        QTest::newRow("0.2, -0.01 not quite 0") << 0.2f << -0.01f << Meeting::Cross << QStringList{"0.1", "0.01", "0.09", "0"};
        QTest::newRow("-3, 0") << -3.0f << 0.0f << Meeting::Cross << QStringList{"0", "0", "-3", "9"};
    }
    void meetings()
    {
        QFETCH(float, a);
        QFETCH(float, b);
        QFETCH(Meeting, expected);
        QFETCH(QStringList, shown);
        // The same rounded D picks the case and gives the crossing points, so the two cannot
        // disagree.
        const float d = discriminant(a, b);
        QCOMPARE(meeting(d), expected);
        auto cut = [](float v) { return common::numberText(common::truncated32(v, 2), QLocale::c()); };
        QStringList texts;
        if (expected == Meeting::Touch) {
            const Point p = touchingPoint(a);
            texts = {cut(p.x), cut(p.y)};
        } else if (expected == Meeting::Cross) {
            const Crossing c = crossingPoints(a, d);
            texts = {cut(c.first.x), cut(c.first.y), cut(c.second.x), cut(c.second.y)};
        }
        QCOMPARE(texts, shown);
    }

    void discriminantWidths()
    {
        // 0.2 and -0.01 as floats: D is about 5.2e-10 rather than 0.
        const float d = discriminant(0.2f, -0.01f);
        QVERIFY(d > 5e-10f && d < 5.5e-10f);
        // Beyond the float range D is infinite, and so are both abscissas.
        const float huge = discriminant(1e20f, 0);
        // Infinity is greater than 0 and counts as a crossing, so the verdict alone does not
        // promise coordinates that can be shown.
        QCOMPARE(meeting(huge), Meeting::Cross);
        const Crossing c = crossingPoints(1e20f, huge);
        QVERIFY(!finite(c.first.x) && !finite(c.second.x));
        // D fits but one square does not.
        const Crossing one = crossingPoints(3e19f, discriminant(3e19f, 0));
        // D is 9e38 / 4 = 2.25e38 and its root 1.5e19. The first x is 1.5e19 + 1.5e19 = 3e19,
        // whose square, 9e38, overflows; in the second the two halves nearly cancel.
        QVERIFY(finite(one.first.x) && !finite(one.first.y));
        QVERIFY(finite(one.second));
    }

    void curvePasses()
    {
        // The counts are exact because a float counter gathers rounding error as it is stepped;
        // another step or counter type could change the number of points drawn.
        QCOMPARE(common::steppedLoop<float>(-15, 15, twoLinesStep, [](float) {}), 99946LL);
        QCOMPARE(common::steppedLoop<float>(-15, 15, lineParabolaStep, [](float) {}), 60010LL);
        // The step is positive, so a start above the end gives no pass at all.
        QCOMPARE(common::steppedLoop<float>(5, -5, twoLinesStep, [](float) {}), 0LL);
    }
};

QTEST_MAIN(LinesTest)
#include "lines_test.moc"
