// The surface's operation record: written as the lines tests read, emptied by clear, and
// bounded however long a handler draws while it is on.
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
};

QTEST_MAIN(SurfaceRecordTest)
#include "surface_record_test.moc"
