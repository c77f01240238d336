// The two-lines window driven as a user would: type the coefficients, plot, read the
// verdict, the common point and the plane's operation record.
#include "mirel/program.h"

#include "common/surface.h"
#include "common/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QtTest>

using common::Surface;
using common::testing::control;
using common::testing::window;

class TwoLinesWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QObject> run;

    QLineEdit *box(const char *name) { return control<QLineEdit>("Form4", name); }
    Surface *plane() { return control<Surface>("Form4", "Picture1"); }
    void type(const QStringList &abcd, const QString &limit = QStringLiteral("15"))
    {
        const char *boxes[] = {"Text1", "Text2", "Text3", "Text4"};
        for (int i = 0; i < 4; ++i)
            box(boxes[i])->setText(abcd.at(i));
        box("Text5")->setText(limit);
    }
    void plot() { control<QPushButton>("Form4", "Command1")->click(); }
    QStringList results()
    {
        return {box("Text8")->text(), box("Text9")->text(), box("Text6")->text(), box("Text7")->text()};
    }
    QStringList lines(const QString &prefix)
    {
        return common::testing::operationsOf(plane()->operations(), prefix);
    }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Russian));
        run = mirel::start();
        control<QRadioButton>("Form1", "Option3")->click();
        control<QPushButton>("Form1", "Command1")->click();
        plane()->setProperty("recording", true);
    }
    void cleanup() { run.reset(); }

    void opens()
    {
        QVERIFY(window("Form4")->isVisible());
        QVERIFY(!control<QLabel>("Form4", "Label7")->isVisible());
        QVERIFY(!control<QLabel>("Form4", "Label8")->isVisible());
        QCOMPARE(window("Form4")->focusWidget(), box("Text9"));
        QCOMPARE(plane()->fillColour(), 16777215u);   // white until the first mark
        QCOMPARE(box("Text5")->text(), QStringLiteral("15"));
        QCOMPARE(box("Text6")->toolTip(), QStringLiteral("Координата Х точки пересечения"));
        QCOMPARE(control<QLabel>("Form4", "Label14")->toolTip(), QStringLiteral("Первое уравнение"));
    }

    void verdicts_data()
    {
        QTest::addColumn<QStringList>("abcd");
        QTest::addColumn<QStringList>("expected");   // Text8, Text9, Text6, Text7
        QTest::addColumn<QString>("label");          // empty: no common point marked
        QTest::newRow("perpendicular") << QStringList{"1", "0", "-1", "1"}
            << QStringList{"ПРЯМЫЕ", "ПЕРПЕНДИКУЛЯРНЫ", "0,5", "0,5"} << " ( 0,5 ; 0,5 )";
        QTest::newRow("intersect, untruncated") << QStringList{"1", "0", "-2", "1"}
            << QStringList{"ПРЯМЫЕ", "ПЕРЕСЕКАЮТСЯ", "0,3333333", "0,3333333"} << " ( 0,33 ; 0,33 )";
        QTest::newRow("coincide") << QStringList{"2", "3", "2", "3"}
            << QStringList{"ПРЯМЫЕ", "СОВПАДАЮТ", "", ""} << "";
        QTest::newRow("parallel") << QStringList{"2", "3", "2", "-1"}
            << QStringList{"ПРЯМЫЕ", "ПАРАЛЛЕЛЬНЫ", "", ""} << "";
        QTest::newRow("product rounds to -1") << QStringList{"3", "0", "-0,33333333", "1"}
            << QStringList{"ПРЯМЫЕ", "ПЕРПЕНДИКУЛЯРНЫ", "0,3", "0,9"} << " ( 0,3 ; 0,9 )";
        QTest::newRow("product just off -1") << QStringList{"3", "0", "-0,3333333", "1"}
            << QStringList{"ПРЯМЫЕ", "ПЕРЕСЕКАЮТСЯ", "0,3", "0,9"} << " ( 0,3 ; 0,9 )";
        QTest::newRow("2 and -0.5 through (0, b)") << QStringList{"2", "-4", "-0,5", "-4"}
            << QStringList{"ПРЯМЫЕ", "ПЕРПЕНДИКУЛЯРНЫ", "0", "-4"} << " ( 0 ;-4 )";
        QTest::newRow("outside the plane") << QStringList{"1", "100", "2", "0"}
            << QStringList{"ПРЯМЫЕ", "ПЕРЕСЕКАЮТСЯ", "100", "200"} << " ( 100 ; 200 )";
        QTest::newRow("common point too large") << QStringList{"1e-30", "0", "0", "1e30"}
            << QStringList{"ПРЯМЫЕ", "ПЕРЕСЕКАЮТСЯ", "", ""} << "";
    }
    void verdicts()
    {
        QFETCH(QStringList, abcd);
        QFETCH(QStringList, expected);
        QFETCH(QString, label);
        type(abcd);
        plot();
        QCOMPARE(results(), expected);
        const QStringList record = plane()->operations();
        const int mark = record.indexOf(QRegularExpression("circle .*"));   // a whole line
        if (label.isEmpty()) {
            QCOMPARE(mark, -1);
            QCOMPARE(lines("text").size(), 62);   // the axis numbers only
            return;
        }
        // Fill blue, a green outline at width 2, a blue dot of width 2, the blue label.
        QCOMPARE(record.at(mark - 2), QStringLiteral("fill solid 16777215"));   // white at first
        QCOMPARE(record.at(mark - 1), QStringLiteral("fill solid 16711680"));
        QVERIFY2(record.at(mark).endsWith(" 0.1 65280 2"), qPrintable(record.at(mark)));
        QCOMPARE(record.at(mark + 1), QStringLiteral("pen 16711680"));
        QVERIFY(record.at(mark + 2).startsWith("point "));
        QVERIFY(record.at(mark + 2).endsWith(" 16711680 2"));
        QCOMPARE(record.at(mark + 3), "text " + label + " 16711680");
        QCOMPARE(record.size(), mark + 4);   // the pen stays blue
    }

    void plotRecord()
    {
        type({"1", "0", "-1", "0,5"});
        plot();
        const QStringList record = plane()->operations();
        QCOMPARE(record.mid(0, 6), (QStringList{"clear", "pen 0", "scale -15 15 15 -15", "width 2",
                                                "line -15 0 15 0 0 2", "line 0 -15 0 15 0 2"}));
        // The first grid pass: the ticks at the axis width, then width 1 and the horizontal
        // grid line before the vertical one.
        QCOMPARE(record.mid(6, 7), (QStringList{"point -15 0 0 2", "text -15  0", "point 0 -15 0 2",
                                                "text -15  0", "width 1", "line -15 -15 15 -15 0 1",
                                                "line -15 -15 -15 15 0 1"}));
        // The two curves, point by point: magenta then red in each pass, at width 2.
        const QStringList magenta = lines("point").filter(QRegularExpression(" 16711935 2$"));
        const QStringList red = lines("point").filter(QRegularExpression(" 255 2$"));
        QCOMPARE(magenta.size(), 99946);
        QCOMPARE(red.size(), 99946);
        const int first = record.indexOf(QRegularExpression("^point .* 16711935 2$"));
        QCOMPARE(record.at(first - 1), QStringLiteral("width 2"));
        QCOMPARE(record.at(first), QStringLiteral("point -15 -15 16711935 2"));
        QCOMPARE(record.at(first + 1), QStringLiteral("point -15 15.5 255 2"));
        QCOMPARE(record.at(first + 2), QStringLiteral("point -14.9996996 -14.9996996 16711935 2"));
        QVERIFY(control<QLabel>("Form4", "Label7")->isVisible());
        QVERIFY(control<QLabel>("Form4", "Label8")->isVisible());
    }

    void everyPlotStartsAfresh()
    {
        type({"1", "0", "-1", "1"});
        plot();
        QCOMPARE(plane()->penColour(), 16711680u);
        type({"2", "3", "2", "-1"});   // parallel: nothing marked, the pen black again
        plot();
        QCOMPARE(plane()->operations().first(), QStringLiteral("clear"));
        QCOMPARE(results(), (QStringList{"ПРЯМЫЕ", "ПАРАЛЛЕЛЬНЫ", "", ""}));
        QCOMPARE(plane()->penColour(), 0u);
        QCOMPARE(lines("circle").size(), 0);
    }

    void limits_data()
    {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<int>("curvePoints");
        QTest::addColumn<int>("gridPasses");
        QTest::newRow("1") << "1" << 2 * 6667 << 3;
        QTest::newRow("-5 mirrored, no passes") << "-5" << 0 << 0;
        QTest::newRow("2,5 rounds to 2") << "2,5" << 2 * 13333 << 5;
    }
    void limits()
    {
        QFETCH(QString, limit);
        QFETCH(int, curvePoints);
        QFETCH(int, gridPasses);
        type({"1", "0", "-1", "1"}, limit);
        plot();
        QCOMPARE(lines("point").filter(QRegularExpression(" (16711935|255) 2$")).size(), curvePoints);
        QCOMPARE(lines("text").size(), 2 * gridPasses + 1);   // and the common point's label
        QCOMPARE(box("Text9")->text(), QStringLiteral("ПЕРПЕНДИКУЛЯРНЫ"));
    }

    // A slope so steep that the ordinate leaves the float range: those points are left out,
    // the rest of the line is drawn, and no coordinate that is not finite is passed on.
    void ordinatesBeyondTheFloatRange()
    {
        type({"3,4E38", "0", "-3,4E38", "1"}, "2");
        plot();
        QCOMPARE(common::testing::notFinite(plane()->operations()), QStringList());
        const QStringList points = lines("point");
        QVERIFY(!points.filter(QRegularExpression(" 16711935 2$")).isEmpty());
        QVERIFY(!points.filter(QRegularExpression(" 255 2$")).isEmpty());
        QVERIFY(points.filter(QRegularExpression(" (16711935|255) 2$")).size() < 2 * 13333);
    }

    void badInput_data()
    {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString number = QStringLiteral("Введите число!");
        const QString range = QStringLiteral("Введите число от -32768 до 3000!");
        for (const char *name : {"Text1", "Text2", "Text3", "Text4", "Text5"})
            for (const char *text : {"", "abc", "1e39", "1,2,3"})
                QTest::newRow(qPrintable(QString("%1 '%2'").arg(name, text)))
                    << name << text << (QString(text) == "1e39" && QString(name) == "Text5" ? range : number);
        QTest::newRow("limit 0") << "Text5" << "0" << "Введите число, отличное от нуля!";
        QTest::newRow("limit above the bound") << "Text5" << "3001" << range;
        QTest::newRow("limit beyond 16 bits") << "Text5" << "40000" << range;
    }
    void badInput()
    {
        QFETCH(QString, boxName);
        QFETCH(QString, text);
        QFETCH(QString, message);
        type({"1", "0", "-1", "1"});
        plot();   // something to keep
        const QImage before = plane()->image();
        const QStringList kept = results();
        type({"1", "0", "-2", "1"});
        box(qPrintable(boxName))->setText(text);
        plane()->setProperty("recording", true);
        plot();
        QCOMPARE(plane()->operations(), QStringList());   // nothing drawn
        QCOMPARE(plane()->image(), before);
        QCOMPARE(results(), kept);                         // the click stopped at the read
        QLineEdit *marked = box(qPrintable(boxName));
        QCOMPARE(marked->property("inputError").toString(), message);
        QCOMPARE(window("Form4")->focusWidget(), marked);
        QCOMPARE(marked->selectedText(), text);
        QCOMPARE(QToolTip::text(), message);
    }

    void theBoundItselfIsAccepted()
    {
        type({"0", "0", "1", "0"}, "-3000");   // a mirrored plane: the curves make no pass
        plot();
        QCOMPARE(box("Text9")->text(), QStringLiteral("ПЕРЕСЕКАЮТСЯ"));
        QCOMPARE(results().mid(2), (QStringList{"0", "0"}));
        QCOMPARE(box("Text5")->property("inputError"), QVariant());
    }
};

QTEST_MAIN(TwoLinesWindowTest)
#include "two_lines_window_test.moc"
