// The points window driven as a user would: type, click, read the boxes and the plane.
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

// Qt Test calls init() before and cleanup() after every test function and every data row, so each
// case drives a freshly started program with an empty plane. Private slots are the tests; a slot
// named with _data supplies the rows that its partner reads through QFETCH.
class PointsWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QObject> run;

    // The program's controls are reached by window name and control name, so renaming either one
    // breaks these tests at run time, not at compile time.
    QLineEdit *box(const char *name) { return control<QLineEdit>("Form2", name); }
    Surface *plane() { return control<Surface>("Form2", "Picture1"); }
    // The order is above Xmax, below Xmin, above Ymax, below Ymin. The expected lists in
    // rangeChecks_data() follow the same order.
    QStringList messages()
    {
        return {box("Text3")->text(), box("Text4")->text(), box("Text6")->text(), box("Text7")->text()};
    }
    void open()
    {
        control<QRadioButton>("Form1", "Option1")->click();
        control<QPushButton>("Form1", "Command1")->click();
    }
    // Takes text and not numbers, so that rows can pass a decimal comma, an empty string or
    // letters exactly as a user would type them. The third value is the limit: the plane runs from
    // -n to n on both axes.
    void plot(const QString &x, const QString &y, const QString &n)
    {
        box("Text1")->setText(x);
        box("Text2")->setText(y);
        box("Text5")->setText(n);
        control<QPushButton>("Form2", "Command1")->click();
    }
    QStringList operations(const QString &prefix)
    {
        return common::testing::operationsOf(plane()->operations(), prefix);
    }

private slots:
    // The Russian locale gives the labels their decimal comma. Recording starts after the window
    // is open, so the record holds only what a test itself causes.
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Russian));
        run = mirel::start();
        open();
        plane()->setProperty("recording", true);
    }
    void cleanup() { run.reset(); }

    // Two ticks stand at every whole number from -n to n: 31 numbers at 15 give 62, and 3 numbers
    // at 1 give 6. A printed number carries a trailing space, and a leading space where a negative
    // one has its minus sign.
    void unitGrid_data()
    {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QStringList>("someNumbers");
        QTest::newRow("15") << "15" << 62 << QStringList{"-15 ", " 0 ", " 15 ", " 7 "};
        QTest::newRow("1") << "1" << 6 << QStringList{"-1 ", " 0 ", " 1 "};
        QTest::newRow("-5 mirrored, no grid") << "-5" << 0 << QStringList{};
    }
    // Plots the origin so that the point itself passes at any positive limit, then checks the
    // record from its first entry on. Entries are compared by position, so one more or one fewer
    // drawing call ahead of them shifts the rest.
    void unitGrid()
    {
        QFETCH(QString, limit);
        QFETCH(int, ticks);
        QFETCH(QStringList, someNumbers);
        if (limit == "-5") {
            // A negative limit breaks a bound for every point: nothing is drawn at all.
            plot("0", "0", limit);
            QCOMPARE(plane()->operations(), QStringList());
            return;
        }
        plot("0", "0", limit);
        const QStringList record = plane()->operations();
        const int n = limit.toInt();
        // The scale is written as left, top, right, bottom: at 15 it reads -15 15 15 -15, so y
        // grows upwards.
        QCOMPARE(record.first(), QString("scale %1 %2 %3 %4").arg(-n).arg(n).arg(n).arg(-n));
        QCOMPARE(record.at(1), QStringLiteral("width 3"));
        QCOMPARE(record.at(2), QString("line %1 0 %2 0 0 3").arg(-n).arg(n));   // x axis first
        QCOMPARE(record.at(3), QString("line 0 %1 0 %2 0 3").arg(-n).arg(n));
        QCOMPARE(record.at(4), QStringLiteral("width 1"));
        // Ticks: two per pass, plus the centre dot of the point.
        QCOMPARE(operations("point").size(), ticks + 1);
        const QStringList texts = operations("text");
        for (const QString &number : someNumbers)
            QVERIFY2(texts.contains("text " + number + " 0"), qPrintable(number));
        // The count takes whole entries, so the blue label of the point at the origin does not add
        // to it.
        QCOMPARE(texts.count("text  0  0"), 2);   // 0 printed twice at the origin
        // Horizontal grid line before the vertical one in each pass.
        const int first = record.indexOf(QString("line %1 %2 %3 %4 0 1").arg(-n).arg(-n).arg(n).arg(-n));
        // The first pass is at -n, so both lines start in the lower left corner. Had the
        // horizontal line not been found, the index would be -1 and this would compare the scale
        // entry, which fails.
        QCOMPARE(record.at(first + 1), QString("line %1 %2 %3 %4 0 1").arg(-n).arg(-n).arg(-n).arg(n));
        // At limit 1 the grid lines at -1 and 1 run along the edges, inside the surface.
        const QRect inner = plane()->contentsRect();
        // The outermost coordinates fall on the first and last pixel of the drawing area, not one
        // pixel beyond it, where the edge lines would be lost.
        QCOMPARE(plane()->toPixel(-n, n), inner.topLeft());
        QCOMPARE(plane()->toPixel(n, -n), inner.bottomRight());
    }

    // Coordinates are cut to two decimals toward zero, not rounded. The binary value nearest to
    // 2.57 lies slightly below it, so the cut gives 2,56, while 1.1 is held slightly above and
    // stays 1,1. In the last row -0.001 is cut to 0 and loses its minus sign.
    void pointLabels_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("label");
        QTest::newRow("2.5;-1") << "2,5" << "-1" << " ( 2,5 ;-1 )";
        QTest::newRow("origin") << "0" << "0" << " ( 0 ; 0 )";
        QTest::newRow("2.57 held below") << "2,57" << "1,1" << " ( 2,56 ; 1,1 )";
        QTest::newRow("toward zero") << "-3,14159" << "15" << " (-3,14 ; 15 )";
        QTest::newRow("corner") << "15" << "-15" << " ( 15 ;-15 )";
        QTest::newRow("dot typed") << "2.5" << "-0.001" << " ( 2,5 ; 0 )";
    }
    // Looks for the circle and checks the entries around it, so the test does not depend on how
    // many entries the grid takes.
    void pointLabels()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, label);
        plot(x, y, "15");
        QCOMPARE(messages(), QStringList({"", "", "", ""}));
        const QStringList record = plane()->operations();
        // The mark, the centre dot in blue, the label in blue, black again.
        int mark = -1;
        for (int i = 0; i < record.size(); ++i)
            if (record.at(i).startsWith("circle "))
                mark = i;
        QVERIFY(mark > 0);
        QCOMPARE(record.at(mark - 2), QStringLiteral("fill solid 0"));
        QCOMPARE(record.at(mark - 1), QStringLiteral("fill solid 255"));
        QVERIFY(record.at(mark).endsWith(" 0.1 0 1"));
        // Colours are recorded as one number with red in the lowest byte and blue in the third:
        // 255 is red and 255 * 65536 = 16711680 is blue.
        QCOMPARE(record.at(mark + 1), QStringLiteral("pen 16711680"));
        QVERIFY(record.at(mark + 2).startsWith("point "));
        QVERIFY(record.at(mark + 2).endsWith(" 16711680 1"));
        QCOMPARE(record.at(mark + 3), "text " + label + " 16711680");
        QCOMPARE(record.at(mark + 4), QStringLiteral("pen 0"));
        // The circle and the four entries after it end the record, so nothing is drawn after the
        // pen is set back to black.
        QCOMPARE(record.size(), mark + 5);
    }

    // The limit is rounded to a whole number before the comparison, with halves going to the even
    // one: 2,5 becomes 2, so 2,4 is too large. At -5 the upper bound is -5 and the lower one is 5,
    // and 0 breaks both.
    void rangeChecks_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("16, -20 at 15") << "16" << "-20" << "15"
                                       << QStringList{"X>Xmax - измените!", "", "", "Y<Ymin - измените!"};
        QTest::newRow("the bound itself passes") << "-15" << "15" << "15" << QStringList{"", "", "", ""};
        QTest::newRow("negative limit breaks both") << "0" << "0" << "-5"
            << QStringList{"X>Xmax - измените!", "X<Xmin - измените!", "Y>Ymax - измените!", "Y<Ymin - измените!"};
        QTest::newRow("above in y only") << "1" << "15,5" << "15" << QStringList{"", "", "Y>Ymax - измените!", ""};
        QTest::newRow("limit rounded to even") << "2,4" << "0" << "2,5" << QStringList{"X>Xmax - измените!", "", "", ""};
    }
    void rangeChecks()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, limit);
        QFETCH(QStringList, expected);
        plot(x, y, limit);
        QCOMPARE(messages(), expected);
        const bool failed = expected != QStringList({"", "", "", ""});
        // One broken bound is enough to keep the whole plane from being drawn, not just the point.
        QCOMPARE(plane()->operations().isEmpty(), failed);
        // The captions show whether or not the checks pass.
        QVERIFY(control<QLabel>("Form2", "Label7")->isVisible());
        QVERIFY(control<QLabel>("Form2", "Label8")->isVisible());
    }

    // The first plot leaves two messages; the second must empty them, or old complaints would
    // stand beside a valid point.
    void plotAfterAFailedOne()
    {
        plot("16", "-20", "15");
        QCOMPARE(messages().count(""), 2);
        plot("1", "1", "15");
        QCOMPARE(messages(), QStringList({"", "", "", ""}));
        QVERIFY(!plane()->operations().isEmpty());
    }

    void pointsAccumulateOverPlanes()
    {
        plot("2", "4", "15");
        plot("1", "-1", "5");
        const QStringList record = plane()->operations();
        QVERIFY(!record.contains("clear"));
        QCOMPARE(record.filter(QRegularExpression("^scale ")),
                 QStringList({"scale -15 15 15 -15", "scale -5 5 5 -5"}));
        QCOMPARE(record.filter(QRegularExpression("^circle ")).size(), 2);
        // The first point is still there, drawn where the first plane put it.
        plane()->setScale(-15, 15, 15, -15);
        // Coordinates are read through the current scale. The second plot left it at 5, where (2,
        // 4) is another pixel, so the first scale has to be set again before looking.
        QCOMPARE(QColor(plane()->pixelAt(2, 4)), QColor(Qt::blue));
    }

    // Each plot draws the plane and the point again over what is there: the same input
    // draws no pixel other than the first time, printed numbers and label included.
    void samePlotAgainChangesNothing()
    {
        plot("3", "2", "15");
        const QImage first = plane()->image();
        for (int again = 0; again < 4; ++again)
            plot("3", "2", "15");
        // One plot prints 62 grid numbers and one label, 63 texts, and there are five plots. This
        // shows that the repeats really drew, so equal images mean something.
        QCOMPARE(common::testing::operationsOf(plane()->operations(), "text").size(), 5 * 63);
        const QByteArray difference = common::testing::firstDifference(plane()->image(), first);
        QVERIFY2(difference.isEmpty(), difference.constData());
    }

    // Sample points are chosen off other lines: x = 7.5 lies halfway between two vertical grid
    // lines. The mark has radius 0.1, so 2.55 is inside it and clear of its outline.
    void pixels()
    {
        plot("2,5", "-1", "15");
        Surface *s = plane();
        QCOMPARE(QColor(s->pixelAt(2.5, -1)), QColor(Qt::blue));        // centre dot
        QCOMPARE(QColor(s->pixelAt(2.55, -1)), QColor(Qt::red));        // the fill
        QCOMPARE(QColor(s->pixelAt(2.5, -0.95)), QColor(Qt::red));
        // The axes at pen width 3: three black rows across the x axis, away from the grid.
        for (double dy : {-1.0, 0.0, 1.0}) {
            // toPixel() counts from the widget's corner and the image from the corner of the
            // drawing area, so the offset of that area is taken off.
            const QPoint p = s->toPixel(7.5, 0) + QPoint(0, int(dy)) - s->contentsRect().topLeft();
            QCOMPARE(QColor(s->image().pixel(p)), QColor(Qt::black));
        }
        const QPoint below = s->toPixel(7.5, 0) + QPoint(0, 3) - s->contentsRect().topLeft();
        QCOMPARE(QColor(s->image().pixel(below)), QColor(Qt::white));
        // A grid line at pen width 1.
        const QPoint grid = s->toPixel(7.5, 4) - s->contentsRect().topLeft();
        QCOMPARE(QColor(s->image().pixel(grid)), QColor(Qt::black));
        QCOMPARE(QColor(s->image().pixel(grid + QPoint(0, 2))), QColor(Qt::white));
    }

    // 1e39 is beyond single precision, so as a coordinate it counts as no number, while as the
    // limit it is reported as out of the 16-bit range. Infinity and nan are no number in any of
    // the three boxes.
    void badInput_data()
    {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString number = QStringLiteral("Введите число!");
        const QString range = QStringLiteral("Введите число от -32768 до 32767!");
        for (const char *name : {"Text1", "Text2", "Text5"})
            for (const char *text : {"", "abc", "1e39", "inf", "nan"})
                QTest::newRow(qPrintable(QString("%1 '%2'").arg(name, text)))
                    << name << text << (QString(text) == "1e39" && QString(name) == "Text5" ? range : number);
        QTest::newRow("limit 40000") << "Text5" << "40000" << range;
        QTest::newRow("limit 0") << "Text5" << "0" << "Введите число, отличное от нуля!";
    }
    // Starts from a finished plot, then makes exactly one box bad. The refused click must leave
    // the picture, the record and the message boxes as they were.
    void badInput()
    {
        QFETCH(QString, boxName);
        QFETCH(QString, text);
        QFETCH(QString, message);
        plot("1", "1", "15");   // something to keep
        // With the valid x of 2 a completed click would empty this box, so the word survives only
        // if the handler stops before the range checks.
        box("Text3")->setText("kept");
        const QImage before = plane()->image();
        const QString good[] = {"2", "3", "15"};
        box("Text1")->setText(good[0]);
        box("Text2")->setText(good[1]);
        box("Text5")->setText(good[2]);
        box(qPrintable(boxName))->setText(text);
        // Setting the property again starts an empty record, which drops the entries of the first
        // plot.
        plane()->setProperty("recording", true);
        control<QPushButton>("Form2", "Command1")->click();
        QCOMPARE(plane()->operations(), QStringList());   // nothing drawn
        QCOMPARE(plane()->image(), before);               // nothing lost
        QCOMPARE(box("Text3")->text(), QStringLiteral("kept"));   // the click stopped at the read
        QLineEdit *marked = box(qPrintable(boxName));
        // The refusal shows in three places: a property on the box, its text selected for
        // retyping, and the tooltip.
        QCOMPARE(marked->property("inputError").toString(), message);
        QCOMPARE(marked->selectedText(), text);
        QCOMPARE(QToolTip::text(), message);
    }

    // Clearing wipes the picture and hides the captions, but keeps the typed values and the pen
    // and fill settings. It must also work on a plane that was never drawn.
    void clearButton()
    {
        control<QPushButton>("Form2", "Command2")->click();   // before any plot
        QVERIFY(!control<QLabel>("Form2", "Label7")->isVisible());
        plot("1", "2", "15");
        control<QPushButton>("Form2", "Command2")->click();
        QCOMPARE(plane()->operations().last(), QStringLiteral("clear"));
        QVERIFY(!control<QLabel>("Form2", "Label7")->isVisible());
        QVERIFY(!control<QLabel>("Form2", "Label8")->isVisible());
        QCOMPARE(QColor(plane()->pixelAt(1, 2)), QColor(Qt::white));
        QCOMPARE(box("Text1")->text(), QStringLiteral("1"));
        // The drawing state stays as the plot left it.
        QCOMPARE(plane()->fillStyle(), Surface::Fill::Solid);
        QCOMPARE(plane()->fillColour(), quint32(255));
        QCOMPARE(plane()->penColour(), quint32(0));
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(PointsWindowTest)
#include "points_window_test.moc"
