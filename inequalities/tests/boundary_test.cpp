// The inequality windows' arithmetic without widgets.
#include "boundary.h"

#include "common/numbers.h"

#include <QTest>

#include <cfloat>

using namespace inequalities;

// Covers the loop count, the value of a boundary and the strict side test. Qt Test runs a slot
// once for each row of the _data slot of the same name.
class BoundaryTest : public QObject
{
    Q_OBJECT

private slots:
    void loopPasses_data();
    void loopPasses();
    void boundaryValues_data();
    void boundaryValues();
    void strictTest();
};

void BoundaryTest::loopPasses_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<float>("step");
    QTest::addColumn<qlonglong>("count");
    QTest::addColumn<double>("last");
    // 32-bit sums of the step fall behind: 60010 curve points, not 60001.
    QTest::newRow("curve at 15") << 15 << curveStep << 60010LL << 14.99964;
    // Without rounding the last point would be 14.9; the missing 0.00003 is what 130 additions in
    // 32 bits lose.
    QTest::newRow("lattice at 15") << 15 << latticeStep << 131LL << 14.89997;
    // Eight steps of 0.23 lead from -1 to 0.84; one more would give 1.07, past the limit.
    QTest::newRow("lattice at 1") << 1 << latticeStep << 9LL << 0.84;
    // The loop would start at 15 and end at -15, so it makes no pass and seen keeps its initial 0.
    QTest::newRow("negative limit") << -15 << latticeStep << 0LL << 0.0;
}

void BoundaryTest::loopPasses()
{
    QFETCH(int, limit);
    QFETCH(float, step);
    QFETCH(qlonglong, count);
    QFETCH(double, last);
    QCOMPARE(passes(qint16(limit), step), count);
    float seen = 0;
    const float n = float(limit);
    common::steppedLoop<float>(-n, n, step, [&](float v) { seen = v; });
    // The tolerance is finer than the drift of 0.00003 in the lattice row, so a loop without that
    // drift would fail.
    QVERIFY2(std::abs(seen - last) < 1e-5, qPrintable(QString::number(seen, 'g', 9)));
}

void BoundaryTest::boundaryValues_data()
{
    QTest::addColumn<float>("k");
    QTest::addColumn<float>("m");
    QTest::addColumn<float>("l");
    QTest::addColumn<bool>("square");
    QTest::addColumn<float>("x");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<float>("value");

    // 2 · 3 + 1 = 7.
    QTest::newRow("line") << 2.f << 1.f << 0.f << false << 3.f << true << 7.f;
    QTest::newRow("line ignores l") << 2.f << 1.f << 5.f << false << 3.f << true << 7.f;
    // 0.5 · 16 - 4 - 3 = 1.
    QTest::newRow("parabola") << 0.5f << 1.f << -3.f << true << -4.f << true << 1.f;
    // (x - 1)² near x = 1: exact in 64 bits, lost to cancellation in 32-bit arithmetic.
    const float x = 1.0001f;
    const double d = double(x) - 1;
    // The result is near 1e-8, while floats next to 1 are about 1.2e-7 apart.
    QTest::newRow("64-bit square") << 1.f << -2.f << 1.f << true << x << true << float(d * d);
    QTest::newRow("largest float") << FLT_MAX << 0.f << 0.f << true << 1.f << true << FLT_MAX;
    // Below half a spacing above the largest float the value still rounds to it.
    QTest::newRow("rounds down to the largest") << 1.f << 1e31f << 0.f << false << FLT_MAX << true << FLT_MAX;
    // Floats at the top of the range are about 2.03e31 apart, so 2e31 is beyond the half spacing
    // of 1.01e31 and 1e31 in the row above is not.
    QTest::newRow("rounds up past the largest") << 1.f << 2e31f << 0.f << false << FLT_MAX << false << 0.f;
    // 1e38 · 225 is far above the largest float, about 3.4e38. Rows that don't fit carry 0 as a
    // filler that is not compared.
    QTest::newRow("beyond the range") << 1e38f << 0.f << 0.f << true << 15.f << false << 0.f;
    QTest::newRow("beyond, negative") << -1e38f << 0.f << 0.f << true << -2.f << false << 0.f;
}

void BoundaryTest::boundaryValues()
{
    QFETCH(float, k);
    QFETCH(float, m);
    QFETCH(float, l);
    QFETCH(bool, square);
    QFETCH(float, x);
    QFETCH(bool, fits);
    QFETCH(float, value);
    const auto h = boundaryValue({k, m, l, square}, x);
    QCOMPARE(h.has_value(), fits);
    // QCOMPARE leaves the function on a mismatch, so the optional holds a value whenever it is
    // read here.
    if (fits)
        QCOMPARE(*h, value);
}

// The boundary value comes second and the point's y third. A point on the curve belongs to neither
// side, as both inequalities are strict.
void BoundaryTest::strictTest()
{
    QVERIFY(dotted(Side::Above, 1.f, 1.5f));
    QVERIFY(!dotted(Side::Above, 1.f, 1.f));
    QVERIFY(!dotted(Side::Above, 1.f, 0.5f));
    QVERIFY(dotted(Side::Below, 1.f, 0.5f));
    QVERIFY(!dotted(Side::Below, 1.f, 1.f));
    QVERIFY(!dotted(Side::Below, 1.f, 1.5f));
}

QTEST_MAIN(BoundaryTest)
#include "boundary_test.moc"
