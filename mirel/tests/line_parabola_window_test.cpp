// The line-and-parabola window driven as a user would: type a and b, plot, read the
// verdict, the cut coordinates and the plane's operation record.
#include "mirel/lines.h"
#include "mirel/program.h"

#include "common/numbers.h"
#include "common/picture_box.h"
#include "common/surface.h"
#include "common/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QtTest>

using common::PictureBox;
using common::Surface;
using common::testing::control;
using common::testing::window;

// Starts the program afresh for each test and data row, opens Form5 through the selection window
// and drives it by its controls. The helpers fill the three input boxes, click the plot button and
// read back the five result boxes. Most of the detail comes from the plane's record of operations,
// switched on in init, so the checks hang on the exact text and order of the drawing commands. The
// program lives from init to cleanup, and the helpers work between those two calls.
class LineParabolaWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QObject> run;

    QLineEdit *box(const char *name) { return control<QLineEdit>("Form5", name); }
    Surface *plane() { return control<Surface>("Form5", "Picture1"); }
    // Writes all three boxes, so a test that wants one bad value must set it after this call.
    void type(const QString &a, const QString &b, const QString &limit = QStringLiteral("15"))
    {
        box("Text1")->setText(a);
        box("Text2")->setText(b);
        box("Text5")->setText(limit);
    }
    void plot() { control<QPushButton>("Form5", "Command1")->click(); }
    // Verdict first, then x and y of the first point, then x and y of the second; the expected
    // lists and the mid(3) in resultsEmptiedFirst count on this order.
    QStringList results()
    {
        return {box("Text8")->text(), box("Text3")->text(), box("Text4")->text(),
                box("Text6")->text(), box("Text7")->text()};
    }
    QStringList lines(const QString &prefix)
    {
        return common::testing::operationsOf(plane()->operations(), prefix);
    }

private slots:
    void init()
    {
        // The decimal comma in the typed and expected texts, as in 0,25, belongs to this locale,
        // so it is set before the program starts.
        QLocale::setDefault(QLocale(QLocale::Russian));
        run = mirel::start();
        control<QRadioButton>("Form1", "Option4")->click();
        control<QPushButton>("Form1", "Command1")->click();
        // Form5 is opened by the confirm click, so its plane can be told to record only after it.
        plane()->setProperty("recording", true);
    }
    void cleanup() { run.reset(); }

    void opens()
    {
        QVERIFY(window("Form5")->isVisible());
        QVERIFY(!control<QLabel>("Form5", "Label7")->isVisible());
        QVERIFY(!control<QLabel>("Form5", "Label8")->isVisible());
        QCOMPARE(window("Form5")->focusWidget(), box("Text7"));
        QCOMPARE(control<QPushButton>("Form5", "Command1")->toolTip(), QStringLiteral("Поехали!"));
        QCOMPARE(box("Text8")->toolTip(), QStringLiteral("Как себя ведут парабола и прямая?"));
    }

    void formulaObjects_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QRect>("place");   // pixels, from the twips
        QTest::newRow("parabola") << "Equation3" << "y = x²" << "Уравнение параболы" << QRect(840, 272, 133, 36);
        QTest::newRow("line") << "Equation1" << "y = a⋅x + b" << "Уравнение прямой" << QRect(840, 304, 197, 33);
    }
    void formulaObjects()
    {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QString, tooltip);
        QFETCH(QRect, place);
        auto *equation = control<PictureBox>("Form5", name);
        QVERIFY(equation);
        QCOMPARE(equation->pictureKey(), key);
        QCOMPARE(equation->toolTip(), tooltip);
        QCOMPARE(equation->geometry(), place);
        // The formula fits its box, so nothing of it is cut off.
        QVERIFY(!equation->picture().isNull());
        // A null picture has zero size and would pass these two checks, so it is ruled out first.
        QVERIFY(equation->picture().width() <= place.width());
        QVERIFY(equation->picture().height() <= place.height());
    }

    // The expected values follow D = a²/4 + b, x = a/2 ± √D and y = x². A zero D means touching
    // and fills the first pair of boxes; a negative D leaves both pairs empty.
    void cases_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QStringList>("expected");   // Text8, Text3, Text4, Text6, Text7
        QTest::addColumn<QStringList>("labels");
        const QString cross = QStringLiteral("ПРЯМАЯ ПЕРЕСЕКАЕТСЯ С ПАРАБОЛОЙ");
        const QString touch = QStringLiteral("ПРЯМАЯ КАСАЕТСЯ ПАРАБОЛЫ");
        // D is 1, so x is 1 and -1. In the label a positive abscissa has a space where the minus
        // sign would stand.
        QTest::newRow("0, 1") << "0" << "1" << QStringList{cross, "1", "1", "-1", "1"}
                              << QStringList{" ( 1 ; 1 )", " (-1 ; 1 )"};
        QTest::newRow("0, -1") << "0" << "-1"
                               << QStringList{"ПРЯМАЯ И ПАРАБОЛА НЕ ПЕРЕСЕКАЮТСЯ", "", "", "", ""} << QStringList{};
        QTest::newRow("2, -1") << "2" << "-1" << QStringList{touch, "1", "1", "", ""} << QStringList{" ( 1 ; 1 )"};
        QTest::newRow("1, -0.25") << "1" << "-0,25" << QStringList{touch, "0,5", "0,25", "", ""}
                                  << QStringList{" ( 0,5 ; 0,25 )"};
        QTest::newRow("3, -2.25") << "3" << "-2,25" << QStringList{touch, "1,5", "2,25", "", ""}
                                  << QStringList{" ( 1,5 ; 2,25 )"};
        QTest::newRow("1, 1 cut") << "1" << "1" << QStringList{cross, "1,61", "2,61", "-0,61", "0,38"}
                                  << QStringList{" ( 1,61 ; 2,61 )", " (-0,61 ; 0,38 )"};
        QTest::newRow("0.2, -0.01") << "0,2" << "-0,01" << QStringList{cross, "0,1", "0,01", "0,09", "0"}
                                    << QStringList{" ( 0,1 ; 0,01 )", " ( 0,09 ; 0 )"};
        QTest::newRow("-3, 0") << "-3" << "0" << QStringList{cross, "0", "0", "-3", "9"}
                               << QStringList{" ( 0 ; 0 )", " (-3 ; 9 )"};
        // D is 400 and its root 20, so both points lie outside the plane of -15 to 15; they are
        // still written, labelled and marked in the record.
        QTest::newRow("points outside the plane") << "0" << "400" << QStringList{cross, "20", "400", "-20", "400"}
                                                  << QStringList{" ( 20 ; 400 )", " (-20 ; 400 )"};
        // Beyond the float range a coordinate is not written and its point not marked.
        // (the second point is not (0, 0): a/2 and the root of the rounded D differ)
        QTest::newRow("one square too large") << "3e19" << "0"
            << QStringList{cross, "3E+19", "", "1,687309E+11", "2,847013E+22"}
            << QStringList{" ( 1,687309E+11 ; 2,847013E+22 )"};
        // A quarter of 1e40 is past the float maximum of about 3.4e38, so D is infinite: the
        // verdict is still a crossing, but no coordinate can be shown.
        QTest::newRow("D too large") << "1e20" << "0" << QStringList{cross, "", "", "", ""} << QStringList{};
    }
    void cases()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, labels);
        type(a, b);
        plot();
        QCOMPARE(results(), expected);
        QStringList printed = lines("text").filter(QRegularExpression(" 16711680$"));
        for (QString &label : printed)
            label = label.mid(5, label.size() - 5 - 9);
        QCOMPARE(printed, labels);
        QCOMPARE(lines("circle").size(), labels.size());
        for (const QString &mark : lines("circle"))
            QVERIFY2(mark.endsWith(" 0.1 16711680 2"), qPrintable(mark));   // blue outline at width 2
    }

    void centreDots()
    {
        // The pen colour carries over between commands: the dot at (1, 1) is drawn before the pen
        // turns blue and the one at (-1, 1) after it, so a changed order of commands would show in
        // the record.
        type("0", "1");
        plot();
        const QStringList record = plane()->operations();
        const int first = record.indexOf(QRegularExpression("circle 1 1 .*"));
        QVERIFY(first > 0);
        QCOMPARE(record.mid(first - 2, 2), (QStringList{"fill solid 16777215", "fill solid 16711680"}));
        // The first dot still black, then the pen blue for its label and the second point.
        QCOMPARE(record.mid(first + 1),
                 (QStringList{"point 1 1 0 2", "pen 16711680", "text  ( 1 ; 1 ) 16711680",
                              "circle -1 1 0.1 16711680 2", "point -1 1 16711680 2",
                              "text  (-1 ; 1 ) 16711680"}));
        QCOMPARE(record.size(), first + 7);
        QCOMPARE(plane()->penColour(), 16711680u);
        type("0", "-1");   // no point: the pen black again
        plot();
        QCOMPARE(plane()->penColour(), 0u);
    }

    void plotRecord()
    {
        type("1", "0");
        plot();
        const QStringList record = plane()->operations();
        QCOMPARE(record.mid(0, 6), (QStringList{"clear", "pen 0", "scale -15 15 15 -15", "width 2",
                                                "line -15 0 15 0 0 2", "line 0 -15 0 15 0 2"}));
        QCOMPARE(record.at(10), QStringLiteral("width 1"));   // in the first pass of the grid
        // One line point and one parabola point for each pass of the loop from -15 to 15;
        // lines_test.cpp checks the same count without a window.
        QCOMPARE(lines("point").filter(QRegularExpression(" 16711935 2$")).size(), 60010);
        QCOMPARE(lines("point").filter(QRegularExpression(" 255 2$")).size(), 60010);
        const int first = record.indexOf(QRegularExpression("point .* 16711935 2"));
        // With a = 1 and b = 0 the first pass, at x = -15, gives -15 on the line and 225 on the
        // parabola. The second point is passed to the plane although it lies far above the top
        // edge.
        QCOMPARE(record.mid(first - 1, 3), (QStringList{"width 2", "point -15 -15 16711935 2", "point -15 225 255 2"}));
        QVERIFY(control<QLabel>("Form5", "Label7")->isVisible());
        QVERIFY(control<QLabel>("Form5", "Label8")->isVisible());
    }

    void resultsEmptiedFirst()
    {
        type("0", "1");
        plot();
        type("2", "-1");   // touching: the second point's boxes are emptied
        plot();
        QCOMPARE(results().mid(3), (QStringList{"", ""}));
        // One circle and not three: the record holds the second plot alone.
        QCOMPARE(lines("circle").size(), 1);
    }

    // A slope so steep that the line's ordinate leaves the float range: those points are left
    // out, the rest of the line and the whole parabola are drawn, and no coordinate that is
    // not finite is passed on.
    void ordinatesBeyondTheFloatRange()
    {
        // The product passes the float maximum, about 3.4028E38, once x is further than about
        // 1.0008 from 0, so with a limit of 2 roughly half of the line's points drop out.
        type("3,4E38", "0", "2");
        plot();
        QCOMPARE(common::testing::notFinite(plane()->operations()), QStringList());
        const QStringList points = lines("point");
        const long long passes = common::steppedLoop<float>(-2, 2, mirel::lineParabolaStep, [](float) {});
        const int line = int(points.filter(QRegularExpression(" 16711935 2$")).size());
        QVERIFY(line > 0 && line < passes);
        QCOMPARE(points.filter(QRegularExpression(" 255 2$")).size(), passes);
    }

    void badInput_data()
    {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString number = QStringLiteral("Введите число!");
        const QString range = QStringLiteral("Введите число от -32768 до 3000!");
        // Twelve rows, three boxes by four texts. The value -1e40 is beyond the float range: for a
        // and b it gets the same message as text that is no number, for the limit the range
        // message.
        for (const char *name : {"Text1", "Text2", "Text5"})
            for (const char *text : {"", "x", "-1e40", "inf"})
                QTest::newRow(qPrintable(QString("%1 '%2'").arg(name, text)))
                    << name << text << (QString(text) == "-1e40" && QString(name) == "Text5" ? range : number);
        QTest::newRow("limit 0") << "Text5" << "0" << "Введите число, отличное от нуля!";
        QTest::newRow("limit above the bound") << "Text5" << "16384" << range;
    }
    void badInput()
    {
        QFETCH(QString, boxName);
        QFETCH(QString, text);
        QFETCH(QString, message);
        type("0", "1");
        plot();
        const QImage before = plane()->image();
        const QStringList kept = results();
        // These values touch where the first ones cross, so a plot that went ahead in spite of the
        // bad box would change the results.
        type("2", "-1");
        box(qPrintable(boxName))->setText(text);
        // Setting the property again starts an empty record, so the operations of the good plot do
        // not count against the refused one.
        plane()->setProperty("recording", true);
        plot();
        QCOMPARE(plane()->operations(), QStringList());
        QCOMPARE(plane()->image(), before);
        QCOMPARE(results(), kept);
        QLineEdit *marked = box(qPrintable(boxName));
        QCOMPARE(marked->property("inputError").toString(), message);
        QCOMPARE(window("Form5")->focusWidget(), marked);
        QCOMPARE(QToolTip::text(), message);
    }
};

QTEST_MAIN(LineParabolaWindowTest)
#include "line_parabola_window_test.moc"
