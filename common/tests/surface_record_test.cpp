// The surface's operation record: written as the lines tests read, emptied by clear, and
// bounded however long a handler draws while it is on. Arcs of a whole turn.
#include "common/style.h"
#include "common/surface.h"

#include <QApplication>
#include <QtTest>

using common::Surface;

class SurfaceRecordTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian)); }

    void lines()
    {
        Surface s;
        s.resize(200, 100);
        s.setProperty("recording", true);
        s.setScale(0, 100, 110, 0);
        s.setPenWidth(2);
        s.setFillStyle(Surface::Fill::Solid);
        s.setFillColour(common::colour::red);
        s.line(1.5, 2, 3, 0.1f);
        s.box(0, 0, 10, 10, common::colour::blue);
        s.filledBox(0, 0, 10, 10, common::colour::green);
        s.circle(5, 5, 0.3f);
        s.arc(5, 5, 2, 5.18f, 6.28);
        s.point(1, 2);
        s.setCurrent(3, 4);
        s.print({"50 %1 %2 ", qint16(5), 2.5f});
        QCOMPARE(s.operations(),
                 QStringList({"scale 0 100 110 0", "width 2", "fill solid 0", "fill solid 255",
                              "line 1.5 2 3 0.100000001 0 2", "box 0 0 10 10 16711680 2",
                              "filledbox 0 0 10 10 65280", "circle 5 5 0.300000012 0 2",
                              "arc 5 5 2 5.17999983 6.28 0 2", "point 1 2 0 2", "at 3 4",
                              "text 50 %1 %2  5  2,5  0"}));
        s.clear();
        QCOMPARE(s.operations(), QStringList({"clear"}));
        s.setProperty("recording", false);
        s.line(0, 0, 1, 1);
        QCOMPARE(s.operations(), QStringList());
    }

    // Past the limit the operations are counted, not kept; a clear starts afresh.
    void bounded()
    {
        Surface s;
        s.resize(200, 100);
        s.setScale(0, 100, 110, 0);
        s.setProperty("recording", true);
        const int extra = 25;
        for (int i = 0; i < Surface::recordLimit + extra; ++i)
            s.point(i % 110, 50);
        QStringList ops = s.operations();
        QCOMPARE(ops.size(), Surface::recordLimit + 1);
        QCOMPARE(ops.at(Surface::recordLimit - 1), QStringLiteral("point %1 50 0 1").arg((Surface::recordLimit - 1) % 110));
        QCOMPARE(ops.last(), QStringLiteral("dropped %1").arg(extra));
        s.clear();
        s.point(1, 1);
        QCOMPARE(s.operations(), QStringList({"clear", "point 1 1 0 1"}));
    }

    // An arc of a whole turn or more is the whole circle, like the circle itself.
    void wholeTurn_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::newRow("0 to 2 pi") << 0.0 << 6.283185307179586;
        QTest::newRow("0 to the 32-bit 2 pi") << 0.0 << double(6.2831855f);
        QTest::newRow("1 to 1 + 2 pi") << 1.0 << 7.283185307179586;
        QTest::newRow("2 pi back to 0") << 6.283185307179586 << 0.0;
    }
    void wholeTurn()
    {
        QFETCH(double, start);
        QFETCH(double, end);
        auto inked = [](auto draw) {
            Surface s;
            s.resize(200, 200);
            s.setBackground(common::colour::white);
            s.setScale(0, 100, 100, 0);
            draw(s);
            const QImage image = s.image();
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += image.pixel(x, y) != qRgb(255, 255, 255);
            return n;
        };
        const int circle = inked([](Surface &s) { s.circle(50, 50, 40); });
        QVERIFY(circle > 450);   // about 2 pi times 80 pixels
        QVERIFY(qAbs(inked([&](Surface &s) { s.arc(50, 50, 40, start, end); }) - circle) < 10);
        // just short of a turn leaves a gap
        QVERIFY(inked([&](Surface &s) { s.arc(50, 50, 40, 0, 6.0); }) < circle - 10);
    }
};

QTEST_MAIN(SurfaceRecordTest)
#include "surface_record_test.moc"
