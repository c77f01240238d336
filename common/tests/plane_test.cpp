// The coordinate plane routine with its parameters, straight on a surface.
#include "common/plane.h"
#include "common/test_support.h"

#include <QtTest>

using common::PlaneParams;
using common::Surface;
using common::testing::operationsOf;

// Draws coordinate planes on a fresh surface and checks them mostly through the text lines of its
// operation record. Recording has to be on before the plane is drawn, as the checks address record
// lines by their position from the start. The data-driven test covers the grid passes and a
// mirrored plane, the other the steps that come before the scale.
class PlaneTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Russian)); }

    void unitGrid_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("passes");
        // One pass for each whole number from -limit to limit, so 15 gives 2 * 15 + 1 = 31; from 5
        // up to -5 there is none.
        QTest::newRow("15") << 15 << 31;
        QTest::newRow("1") << 1 << 3;
        QTest::newRow("-5: no pass") << -5 << 0;
    }
    void unitGrid()
    {
        QFETCH(int, limit);
        QFETCH(int, passes);
        Surface s;
        s.setBackground(common::colour::white);
        s.resize(301, 301);
        s.setProperty("recording", true);
        PlaneParams p;
        p.limit = qint16(limit);
        p.axisWidth = 2;
        p.axisOrder = PlaneParams::AxisOrder::YFirst;
        p.gridWidth = PlaneParams::GridWidth::EachPass;
        p.gridOrder = PlaneParams::GridOrder::VerticalFirst;
        common::drawPlane(s, p);
        const QStringList record = s.operations();
        const QString n = QString::number(limit), m = QString::number(-limit);
        // For 15 this starts "scale -15 15 15 -15": left, top, right, bottom, so y grows upward.
        QCOMPARE(record.mid(0, 4), QStringList({"scale " + m + " " + n + " " + n + " " + m, "width 2",
                                                "line 0 " + m + " 0 " + n + " 0 2",
                                                "line " + m + " 0 " + n + " 0 0 2"}));
        QCOMPARE(operationsOf(record, "point").size(), 2 * passes);
        QCOMPARE(operationsOf(record, "text").size(), 2 * passes);
        // The 2 are the axes, drawn even with no pass.
        QCOMPARE(operationsOf(record, "line").size(), 2 + 2 * passes);
        // Without passes the record has no grid lines to index, hence the return.
        if (passes == 0) {
            // Mirrored: x grows to the left and y downward; the axes still stand.
            QVERIFY(s.toPixel(1, 1).x() < s.toPixel(0, 0).x());
            QVERIFY(s.toPixel(1, 1).y() > s.toPixel(0, 0).y());
            QCOMPARE(QColor(s.pixelAt(2, 0)), QColor(Qt::black));
            return;
        }
        // With the grid width set in each pass the two dots of the first pass are as wide
        // as the axes; every later one is one pixel.
        QCOMPARE(record.at(4), QString("point %1 0 0 2").arg(m));
        QCOMPARE(record.at(5), QString("text %1  0").arg(m));
        QCOMPARE(record.at(6), QString("point 0 %1 0 2").arg(m));
        QCOMPARE(record.at(8), QStringLiteral("width 1"));
        QCOMPARE(record.at(9), QString("line %1 %1 %1 %2 0 1").arg(m, n));   // vertical first
        QCOMPARE(operationsOf(record, "point").last(), QString("point 0 %1 0 1").arg(n));
        // Both axes label the origin, each with a blank for the sign and one after the digit.
        QCOMPARE(operationsOf(record, "text").count(QStringLiteral("text  0  0")), 2);
    }

    void clearAndBlackFirst()
    {
        Surface s;
        s.resize(101, 101);
        // Set before recording starts, so the red pen leaves no line ahead of "clear".
        s.setPenColour(common::colour::red);
        s.setProperty("recording", true);
        PlaneParams p;
        p.limit = 2;
        p.clearFirst = true;
        p.blackFirst = true;
        p.axisColour = PlaneParams::AxisColour::Black;
        common::drawPlane(s, p);
        QCOMPARE(s.operations().mid(0, 3), QStringList({"clear", "pen 0", "scale -2 2 2 -2"}));
    }
};

QTEST_MAIN(PlaneTest)
#include "plane_test.moc"
