// The segments window driven as a user would: type, click, read the boxes and the plane.
#include "mirel/example_figure.h"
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

namespace {
// The messages of a plot with nothing to complain about, one empty string for each name in
// messageBoxes.
const QStringList noMessages = {"", "", "", "", "", "", "", ""};
// The order is the order of the checks: for the first end X above, X below, Y above, Y below, then
// the same four for the second end. The expected lists and messageColours() rely on it.
const char *const messageBoxes[] = {"Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13"};
// The surface's colour numbers, with red in the lowest byte and blue in the third: 255 * 65536 =
// 16711680.
constexpr quint32 red = 255, blue = 16711680;

// Notes, at every paint of the surface, how many segments of the example stand on it and
// whether the axis captions are visible.
class PaintWatch : public QObject
{
public:
    // Waits for the window first and installs the filter after that, so the paints of the first
    // showing are not noted. Qt drops the filter when the watch is destroyed, so a watch on the
    // stack may go before the surface does.
    PaintWatch(Surface *plane, QLabel *caption) : plane_(plane), caption_(caption)
    {
        exposed = QTest::qWaitForWindowExposed(plane->window());   // paints reach only a window on screen
        plane->installEventFilter(this);
    }
    // Holds the result of the wait for the test to verify, since a failed check inside a
    // constructor could not end the test function.
    bool exposed = false;
    // Grows together with captions, one entry per paint, so the same index in both lists speaks of
    // the same paint.
    QList<int> segments;
    QList<bool> captions;

protected:
    // Runs before the surface handles the event, so the values are those that stand as the paint
    // begins.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // An entry ending in colour 255 and width 5 is a segment of the example. Its axes and
            // grid end in 0 1 and a plotted segment ends in 255 3, so neither is counted.
            segments.append(plane_->operations().filter(QRegularExpression(" 255 5$")).size());
            captions.append(caption_->isVisible());
        }
        // Returning true would swallow the event and the surface would never paint.
        return false;
    }

private:
    // Borrowed pointers: the program owns both widgets, and they must live as long as the filter
    // is in use.
    Surface *plane_;
    QLabel *caption_;
};
} // namespace

// Every case starts its own program through init() and goes through the start window to the
// segments window. Two actions draw there: plot() takes a limit and two ends and adds to the
// plane, while example() takes a scale of its own and clears the plane first.
class SegmentsWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QObject> run;

    QLineEdit *box(const char *name) { return control<QLineEdit>("Form3", name); }
    QLabel *label(const char *name) { return control<QLabel>("Form3", name); }
    Surface *plane() { return control<Surface>("Form3", "Picture1"); }
    void click(const char *name) { control<QPushButton>("Form3", name)->click(); }
    QStringList messages()
    {
        QStringList texts;
        for (const char *name : messageBoxes)
            texts << box(name)->text();
        return texts;
    }
    // Fills the boxes without clicking, so that a test can spoil one or two of them before the
    // click. The limit comes first here, although its box is Text5.
    void type(const QString &n, const QString &x1, const QString &y1, const QString &x2, const QString &y2)
    {
        box("Text5")->setText(n);
        box("Text1")->setText(x1);
        box("Text2")->setText(y1);
        box("Text3")->setText(x2);
        box("Text4")->setText(y2);
    }
    void plot(const QString &n, const QString &x1, const QString &y1, const QString &x2, const QString &y2)
    {
        type(n, x1, y1, x2, y2);
        click("Command1");
    }
    // The example reads its scale from Text14 and not from the limit box Text5, so the two can
    // differ.
    void example(const QString &scale)
    {
        box("Text14")->setText(scale);
        click("Command2");
    }
    QStringList operations(const QString &prefix)
    {
        return common::testing::operationsOf(plane()->operations(), prefix);
    }
    bool captionsShown() { return label("Label5")->isVisible() && label("Label7")->isVisible(); }
    // Not the opposite of captionsShown(): with just one caption visible both return false. A test
    // that expects a clear state therefore asks for the one it means.
    bool captionsHidden() { return !label("Label5")->isVisible() && !label("Label7")->isVisible(); }

private slots:
    // The radio button has to be chosen before the click, as it decides which window opens.
    // Recording starts last, so the record begins empty.
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Russian));
        run = mirel::start();
        control<QRadioButton>("Form1", "Option2")->click();
        control<QPushButton>("Form1", "Command1")->click();
        plane()->setProperty("recording", true);
    }
    void cleanup() { run.reset(); }

    void opensWithTheExampleScaleInFocus()
    {
        QVERIFY(window("Form3")->isVisible());
        // The window remembers its focus widget even while it is not the active window, so this
        // does not depend on the desktop giving it focus.
        QCOMPARE(window("Form3")->focusWidget(), box("Text14"));
        QCOMPARE(box("Text14")->text(), QStringLiteral("18"));
        QCOMPARE(box("Text5")->text(), QStringLiteral("15"));
        QVERIFY(captionsHidden());
        QCOMPARE(box("Text14")->toolTip(), QStringLiteral("Значения осей для примера"));
        QCOMPARE(control<QPushButton>("Form3", "Command1")->toolTip(), QStringLiteral("Смелее"));
        QCOMPARE(control<QPushButton>("Form3", "Command4")->toolTip(), QStringLiteral("Поехали назад!"));
        QVERIFY(control<QPushButton>("Form3", "Command2")->toolTip().isEmpty());
    }

    void titleFitsItsBox()
    {
        QLabel *title = label("Label9");
        QCOMPARE(title->text(), QStringLiteral("ПОСТРОЕНИЕ  ОТРЕЗКОВ     НА  КООРДИНАТНОЙ               ПЛОСКОСТИ"));
        const QRect room = title->contentsRect();
        // Lays the text out with word wrap in the width of the label. The result may be taller
        // than the rectangle passed in, and that is what the next check looks for.
        const QRect needed = title->fontMetrics().boundingRect(room, Qt::TextWordWrap, title->text());
        QVERIFY(needed.height() <= room.height());   // no line of the title cut off
    }

    // Follows the whole record of one plot at 15: four entries for scale and axes, 31 passes of
    // seven entries, then 13 for the segment. Any change in the order of drawing shows up here.
    void planeParameters()
    {
        plot("15", "1", "2", "3", "4");
        const QStringList r = plane()->operations();
        QCOMPARE(r.mid(0, 4), QStringList({"scale -15 15 15 -15", "width 2",
                                           "line 0 -15 0 15 0 2",     // the y axis first
                                           "line -15 0 15 0 0 2"}));
        // The first pass: its two dots at the axes' width, then width 1 and the vertical
        // grid line before the horizontal one.
        QCOMPARE(r.mid(4, 7), QStringList({"point -15 0 0 2", "text -15  0", "point 0 -15 0 2",
                                           "text -15  0", "width 1", "line -15 -15 -15 15 0 1",
                                           "line -15 -15 15 -15 0 1"}));
        // The second pass starts at entry 4 + 7 = 11. Its dots already have width 1, because the
        // first pass set the width after its own dots.
        QCOMPARE(r.at(11), QStringLiteral("point -14 0 0 1"));
        QCOMPARE(operations("width").size(), 1 + 31 + 1);   // the axes, every pass, the segment
        // Both axes print their own 0 at the origin.
        QCOMPARE(r.count("text  0  0"), 2);
        // After the grid: the marks, the red segment over them, the blue dots and labels.
        const int grid = 4 + 31 * 7;
        // The grid ends at entry 4 + 31 * 7 = 221. Both marks come before the line and both dots
        // after it, so the line runs over the marks and the dots stay visible at its ends.
        QCOMPARE(r.mid(grid), QStringList({"fill solid 0", "fill solid 255",
                                           "circle 1 2 0.1 0 1", "circle 3 4 0.1 0 1",
                                           "width 3", "line 1 2 3 4 255 3",
                                           "pen 16711680", "point 1 2 16711680 3", "text  ( 1 ; 2 ) 16711680",
                                           "pen 16711680", "point 3 4 16711680 3", "text  ( 3 ; 4 ) 16711680",
                                           "pen 0"}));
        QVERIFY(captionsShown());
        // Only the pen colour is set back after a plot; the width stays at that of the segment.
        QCOMPARE(plane()->penWidth(), 3);
    }

    // Takes the ends at the extreme corners, where a bound tested with the wrong sign or a plane
    // one pixel too large would show.
    void cornersDiagonal()
    {
        plot("15", "15", "-15", "-15", "15");
        QCOMPARE(messages(), noMessages);
        const QStringList circles = operations("circle");
        QCOMPARE(circles, QStringList({"circle 15 -15 0.1 0 1", "circle -15 15 0.1 0 1"}));
        QVERIFY(plane()->operations().contains("line 15 -15 -15 15 255 3"));
        Surface *s = plane();
        // At 7.5 the diagonal passes midway between grid lines, so red can come only from the
        // segment.
        QCOMPARE(QColor(s->pixelAt(7.5, -7.5)), QColor(Qt::red));   // the diagonal, off the grid
        QCOMPARE(QColor(s->pixelAt(-7.5, 7.5)), QColor(Qt::red));
        QCOMPARE(QColor(s->pixelAt(15, -15)), QColor(Qt::blue));    // the dots in the corners
        QCOMPARE(QColor(s->pixelAt(-15, 15)), QColor(Qt::blue));
        // The marks and dots sit in the corners of the drawing area itself.
        QCOMPARE(s->toPixel(-15, 15), s->contentsRect().topLeft());
        QCOMPARE(s->toPixel(15, -15), s->contentsRect().bottomRight());
    }

    // Each row gives five typed values and the eight messages they should cause. A coordinate
    // equal to a bound passes.
    void rangeChecks_data()
    {
        QTest::addColumn<QStringList>("inputs");   // N, X1, Y1, X2, Y2
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("16 -20 3 15.5 at 15") << QStringList{"15", "16", "-20", "3", "15,5"}
            << QStringList{"X1>Xmax - замените!", "", "", "Y1<Ymin - замените!", "", "", "Y2>Ymax - замените!", ""};
        QTest::newRow("the bounds pass") << QStringList{"15", "-15", "15", "15", "-15"} << noMessages;
        // Coordinates are held in single precision, where neighbouring values near 15 are about
        // 0.000001 apart. 15,0000001 is therefore stored as exactly 15 and does not exceed the
        // limit.
        QTest::newRow("float equal to N") << QStringList{"15", "15,0000001", "0", "0", "0"} << noMessages;
        QTest::newRow("second end in blue boxes") << QStringList{"5", "0", "0", "-6", "-5,5"}
            << QStringList{"", "", "", "", "", "X2<Xmin - замените!", "", "Y2<Ymin - замените!"};
        // With a negative limit the bounds change places: the upper one is -5 and the lower one 5,
        // so 0 is above the first and below the second.
        QTest::newRow("negative limit, all eight") << QStringList{"-5", "0", "0", "0", "0"}
            << QStringList{"X1>Xmax - замените!", "X1<Xmin - замените!", "Y1>Ymax - замените!", "Y1<Ymin - замените!",
                           "X2>Xmax - замените!", "X2<Xmin - замените!", "Y2>Ymax - замените!", "Y2<Ymin - замените!"};
        // The upper bound is -5 and the lower one 5. 10 is only above, -10 only below, 0 breaks
        // both, and -5 equals the upper bound, so it is only below: 1 + 1 + 2 + 1 = 5 messages.
        QTest::newRow("negative limit, five") << QStringList{"-5", "10", "-10", "0", "-5"}
            << QStringList{"X1>Xmax - замените!", "", "", "Y1<Ymin - замените!",
                           "X2>Xmax - замените!", "X2<Xmin - замените!", "", "Y2<Ymin - замените!"};
        // Halves go to the even number, so 2,5 becomes 2 and 2,4 is above it.
        QTest::newRow("limit rounded to even") << QStringList{"2,5", "2,4", "0", "0", "0"}
            << QStringList{"X1>Xmax - замените!", "", "", "", "", "", "", ""};
        // At the limit 0 only a coordinate of 0 passes: each one off 0 breaks its own bound.
        const char *const eight[] = {"X1>Xmax - замените!", "X1<Xmin - замените!", "Y1>Ymax - замените!",
                                     "Y1<Ymin - замените!", "X2>Xmax - замените!", "X2<Xmin - замените!",
                                     "Y2>Ymax - замените!", "Y2<Ymin - замените!"};
        // -0,5 also rounds to 0, so both limits must give the same eight results.
        for (const char *limit : {"0", "-0,5"})
            for (int i = 0; i < 8; ++i) {
                QStringList inputs{limit, "0", "0", "0", "0"};
                // Two checks share one coordinate, hence i / 2. For i = 5 the index is 3, the box
                // of X2, and the odd i picks -0,5, which breaks the lower bound: message 5.
                inputs[1 + i / 2] = i % 2 ? "-0,5" : "0,5";   // above N, then below -N
                QStringList expected = noMessages;
                expected[i] = QString::fromUtf8(eight[i]);
                // The limit and the message together keep the 16 row names distinct.
                QTest::newRow(qPrintable(QStringLiteral("limit %1: %2").arg(limit, expected[i]))) << inputs << expected;
            }
    }
    // Each case starts with hidden captions and an empty record, so both tell whether this one
    // click went on to draw.
    void rangeChecks()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, expected);
        plot(inputs[0], inputs[1], inputs[2], inputs[3], inputs[4]);
        QCOMPARE(messages(), expected);
        const bool failed = expected != noMessages;
        QCOMPARE(plane()->operations().isEmpty(), failed);
        // A failed check leaves the captions as they were: hidden here.
        QCOMPARE(captionsShown(), !failed);
        QCOMPARE(captionsHidden(), failed);
    }

    // Red marks the messages of the first end and blue those of the second, which is how a user
    // tells the two groups apart.
    void messageColours()
    {
        for (int i = 0; i < 8; ++i) {
            const QColor text = box(messageBoxes[i])->palette().color(QPalette::Text);
            QCOMPARE(text, i < 4 ? QColor(Qt::red) : QColor(Qt::blue));
        }
    }

    // The same segment plotted again over its plane leaves every pixel as it was.
    void samePlotAgainChangesNothing()
    {
        plot("15", "-3", "4", "5", "-2");
        const QImage first = plane()->image();
        for (int again = 0; again < 4; ++again)
            plot("15", "-3", "4", "5", "-2");
        // One plot prints 62 grid numbers and two labels, so five plots give 320 texts. Without
        // this count the images could match just because the repeats drew nothing.
        QCOMPARE(operations("text").size(), 5 * (62 + 2));
        const QByteArray difference = common::testing::firstDifference(plane()->image(), first);
        QVERIFY2(difference.isEmpty(), difference.constData());
    }

    void plotAfterAFailedOne()
    {
        plot("15", "16", "-20", "3", "15,5");
        // 16, -20 and 15,5 each break one bound, which leaves five of the eight boxes empty.
        QCOMPARE(messages().count(""), 5);
        plot("15", "1", "1", "2", "2");
        QCOMPARE(messages(), noMessages);
        QVERIFY(!plane()->operations().isEmpty());
    }

    void segmentsAccumulateOverPlanes()
    {
        plot("15", "2", "4", "-3", "1");
        plot("5", "1", "-1", "4", "4");
        const QStringList r = plane()->operations();
        QVERIFY(!r.contains("clear"));
        // Each plot sets its own scale and neither clears, so the two planes lie over each other.
        QCOMPARE(operations("scale"), QStringList({"scale -15 15 15 -15", "scale -5 5 5 -5"}));
        QCOMPARE(operations("circle").size(), 4);
        // Reading (2, 4) needs the scale it was drawn with; the later plot left the scale at 5.
        plane()->setScale(-15, 15, 15, -15);
        QCOMPARE(QColor(plane()->pixelAt(2, 4)), QColor(Qt::blue));   // the first segment's end
    }

    // A segment of no length is not refused or shortened to one point: both marks, the line and
    // both labels are drawn, on top of each other.
    void bothEndsEqual()
    {
        plot("15", "3", "3", "3", "3");
        QCOMPARE(operations("circle"), QStringList({"circle 3 3 0.1 0 1", "circle 3 3 0.1 0 1"}));
        // The bracket tells labels of points from grid numbers, which have none.
        QCOMPARE(operations("text").filter("(").size(), 2);
        QCOMPARE(operations("text").filter("(").first(), "text  ( 3 ; 3 ) 16711680");
        QCOMPARE(operations("text").filter("(").last(), "text  ( 3 ; 3 ) 16711680");
        QVERIFY(plane()->operations().contains("line 3 3 3 3 255 3"));
        QCOMPARE(QColor(plane()->pixelAt(3, 3)), QColor(Qt::blue));
    }

    // Decimals beyond the second are cut toward zero. 2,57 is held slightly below its written
    // value and so shows as 2,56, and -0,001 becomes 0 without a sign. A typed dot is read as well
    // as a comma.
    void labels_data()
    {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("label");
        QTest::newRow("2.567 truncated") << "2,567" << "-1" << " ( 2,56 ;-1 )";
        QTest::newRow("toward zero") << "-3,14159" << "0" << " (-3,14 ; 0 )";
        QTest::newRow("2.57 held below") << "2,57" << "1,1" << " ( 2,56 ; 1,1 )";
        QTest::newRow("dot typed") << "2.5" << "-0,001" << " ( 2,5 ; 0 )";
    }
    // The tested pair goes in as the second end. The first stays at the origin, so its label also
    // shows that the two are not mixed up.
    void labels()
    {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, label);
        plot("15", "0", "0", x, y);
        const QStringList texts = operations("text").filter("(");
        QCOMPARE(texts, QStringList({"text  ( 0 ; 0 ) 16711680", "text " + label + " 16711680"}));
    }

    // The locale is changed after the window has opened, so the labels must take it at the moment
    // of the plot. init() sets the Russian one again for the next test.
    void labelsInADotLocale()
    {
        QLocale::setDefault(QLocale::c());
        plot("15", "2.567", "-1", "0", "0");
        QCOMPARE(operations("text").filter("(").first(), QStringLiteral("text  ( 2.56 ;-1 ) 16711680"));
    }

    // The segment lies at y = 2.5, between grid lines, and is sampled at x = 0.5, between the
    // vertical ones, so the pixels around it are otherwise white.
    void pixels()
    {
        plot("15", "-5,5", "2,5", "5,5", "2,5");
        Surface *s = plane();
        QCOMPARE(QColor(s->pixelAt(0.5, 2.5)), QColor(Qt::red));   // the segment, 3 wide
        const QPoint on = s->toPixel(0.5, 2.5) - s->contentsRect().topLeft();
        // Looks at nine rows and counts, which catches a line that is too wide as well as one that
        // is too narrow.
        int reds = 0;
        for (int dy = -4; dy <= 4; ++dy)
            reds += QColor(s->image().pixel(on + QPoint(0, dy))) == QColor(Qt::red);
        QCOMPARE(reds, 3);
        QCOMPARE(QColor(s->pixelAt(-5.5, 2.5)), QColor(Qt::blue));   // the dot over the mark
        // The axes at width 2, grid lines at width 1.
        const QPoint axis = s->toPixel(7.5, 0) - s->contentsRect().topLeft();
        int black = 0;
        for (int dy = -2; dy <= 2; ++dy)
            black += QColor(s->image().pixel(axis + QPoint(0, dy))) == QColor(Qt::black);
        QCOMPARE(black, 2);
        const QPoint grid = s->toPixel(7.5, 4) - s->contentsRect().topLeft();
        QCOMPARE(QColor(s->image().pixel(grid)), QColor(Qt::black));
        QCOMPARE(QColor(s->image().pixel(grid + QPoint(0, 2))), QColor(Qt::white));
    }

    // There is no row with the limit 0, because its outcome depends on the coordinates: with any
    // of them off 0 the range messages appear, and with all at 0 the limit box is marked, as
    // limitZeroWithZeroCoordinates() checks.
    void badInput_data()
    {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString number = QStringLiteral("Введите число!");
        const QString range = QStringLiteral("Введите число от -32768 до 32767!");
        for (const char *name : {"Text5", "Text1", "Text2", "Text3", "Text4"})
            for (const char *text : {"", "abc", "1e39", "nan"})
                QTest::newRow(qPrintable(QString("%1 '%2'").arg(name, text)))
                    << name << text << (QString(text) == "1e39" && QString(name) == "Text5" ? range : number);
        QTest::newRow("limit 40000") << "Text5" << "40000" << range;
    }
    // After a good plot one box is spoiled. The click must stop while reading, before it empties
    // messages or touches the plane.
    void badInput()
    {
        QFETCH(QString, boxName);
        QFETCH(QString, text);
        QFETCH(QString, message);
        plot("15", "1", "1", "2", "2");   // something to keep
        box("Text6")->setText("kept");
        const QImage before = plane()->image();
        type("15", "3", "3", "4", "4");
        box(qPrintable(boxName))->setText(text);
        // Starts an empty record, so that entries of the first plot do not count as drawing by the
        // refused click.
        plane()->setProperty("recording", true);
        click("Command1");
        QCOMPARE(plane()->operations(), QStringList());   // nothing drawn
        QCOMPARE(plane()->image(), before);               // nothing lost
        QCOMPARE(box("Text6")->text(), QStringLiteral("kept"));   // stopped at the read
        QLineEdit *marked = box(qPrintable(boxName));
        QCOMPARE(marked->property("inputError").toString(), message);
        QCOMPARE(marked->selectedText(), text);
        QCOMPARE(QToolTip::text(), message);
    }

    // The ends are read in one group, in order: the click stops at the first box that is
    // not a number, which alone gets the focus and the balloon; the second is not read.
    void twoBadEnds_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("x1 and y1") << "Text1" << "Text2";
        QTest::newRow("x1 and y2") << "Text1" << "Text4";
        QTest::newRow("y1 and x2") << "Text2" << "Text3";
        QTest::newRow("x2 and y2") << "Text3" << "Text4";
    }
    void twoBadEnds()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QVERIFY(QTest::qWaitForWindowExposed(window("Form3")));   // the balloon shows beside a box on screen
        type("15", "3", "3", "4", "4");
        box(qPrintable(first))->setText("abc");
        box(qPrintable(second))->setText("");
        click("Command1");
        QLineEdit *marked = box(qPrintable(first));
        QCOMPARE(window("Form3")->focusWidget(), marked);
        QCOMPARE(marked->selectedText(), QStringLiteral("abc"));
        QCOMPARE(marked->property("inputError").toString(), QStringLiteral("Введите число!"));
        // A property that was never set is invalid, which shows that the second box was not marked
        // at all.
        QVERIFY(!box(qPrintable(second))->property("inputError").isValid());
        QCOMPARE(QToolTip::text(), QStringLiteral("Введите число!"));
        // Beside the first box, nearer to it than to the second.
        const auto bottom = [](QLineEdit *b) { return b->mapToGlobal(QPoint(0, b->height())).y(); };
        // Qt shows a tooltip in a private top-level widget, which can be found only by its class
        // name.
        QWidget *balloon = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                balloon = w;
        QVERIFY(balloon);
        const int toFirst = std::abs(balloon->y() - bottom(marked));
        const int toSecond = std::abs(balloon->y() - bottom(box(qPrintable(second))));
        // The distance is measured by height alone, so the two boxes of a row have to stand at
        // different heights. Being nearer to the first box rules out a balloon placed at the
        // second.
        QVERIFY2(toFirst < 30 && toFirst < toSecond,
                 qPrintable(QStringLiteral("balloon %1 px from the first box, %2 from the second").arg(toFirst).arg(toSecond)));
    }

    // All four texts round to the limit 0, the last two from either side.
    void limitZeroWithZeroCoordinates_data()
    {
        QTest::addColumn<QString>("limit");
        for (const char *limit : {"0", "-0", "-0,5", "0,4"})
            QTest::newRow(limit) << limit;
    }
    void limitZeroWithZeroCoordinates()
    {
        // All four coordinates 0 pass the checks; the plane would have no extent.
        QFETCH(QString, limit);
        plot("15", "16", "0", "0", "0");   // a message the next checks empty
        // 0 is neither above nor below the limit 0, so the checks pass and empty the old message.
        // The zero limit is refused only after that and before anything is drawn, as a scale from
        // 0 to 0 has no width to map onto.
        plot(limit, "0", "0", "0", "-0");
        QCOMPARE(messages(), noMessages);
        QCOMPARE(plane()->operations(), QStringList());
        const QString message = QStringLiteral("Введите число, отличное от нуля!");
        QCOMPARE(box("Text5")->property("inputError").toString(), message);
        QCOMPARE(window("Form3")->focusWidget(), box("Text5"));
        QCOMPARE(box("Text5")->selectedText(), limit);
        QCOMPARE(QToolTip::text(), message);
        QVERIFY(captionsHidden());
    }

    // Clearing is tried first on an untouched plane and then after a plot. It takes away picture
    // and captions, but not the typed values or the drawing state.
    void clearButton()
    {
        click("Command3");   // before any plot
        QVERIFY(captionsHidden());
        plot("15", "1", "2", "3", "4");
        click("Command3");
        QCOMPARE(plane()->operations().last(), QStringLiteral("clear"));
        QVERIFY(captionsHidden());
        QCOMPARE(QColor(plane()->pixelAt(1, 2)), QColor(Qt::white));
        QCOMPARE(box("Text1")->text(), QStringLiteral("1"));
        // The drawing state stays as the plot left it.
        QCOMPARE(plane()->penWidth(), 3);
        QCOMPARE(plane()->penColour(), quint32(0));
        QCOMPARE(plane()->fillStyle(), Surface::Fill::Solid);
        QCOMPARE(plane()->fillColour(), red);
    }

    void returnKeepsThePlane()
    {
        plot("15", "16", "0", "0", "0");   // a message to keep
        plot("15", "1", "2", "3", "4");
        // The successful plot has just emptied the messages, so the text is put back by hand to
        // see whether leaving the window keeps it.
        box("Text6")->setText("X1>Xmax - замените!");
        click("Command4");
        QVERIFY(!window("Form3")->isVisible());
        QVERIFY(window("Form1")->isVisible());
        // Going back hides the captions although it does not clear the plane. On return the
        // picture is there without them until the next drawing.
        QVERIFY(captionsHidden());
        QVERIFY(!plane()->operations().contains("clear"));
        control<QPushButton>("Form1", "Command1")->click();   // the choice is kept
        QVERIFY(window("Form3")->isVisible());
        QVERIFY(captionsHidden());
        QCOMPARE(QColor(plane()->pixelAt(1, 2)), QColor(Qt::blue));
        QCOMPARE(box("Text1")->text(), QStringLiteral("1"));
        QCOMPARE(box("Text6")->text(), QStringLiteral("X1>Xmax - замените!"));
    }

    void exampleDrawsTheFigureInOrder()
    {
        // Not a number on purpose: the example must finish without reading or changing the boxes
        // that belong to a plot.
        box("Text1")->setText("typed");
        box("Text6")->setText("message");
        PaintWatch watch(plane(), label("Label5"));
        QVERIFY(watch.exposed);
        // Taken before the click, so that only the presents caused by the example are counted.
        const int presents = plane()->presents();
        example("18");
        const QStringList r = plane()->operations();
        // Unlike a plot, the example clears first and draws its axes at width 1. The width is set
        // once before the grid and not in every pass, so a pass has six entries and not seven.
        QCOMPARE(r.mid(0, 6), QStringList({"clear", "scale -18 18 18 -18", "width 1",
                                           "line 0 -18 0 18 0 1", "line -18 0 18 0 0 1", "width 1"}));
        QCOMPARE(r.mid(6, 6), QStringList({"point -18 0 0 1", "text -18  0", "point 0 -18 0 1",
                                           "text -18  0", "line -18 -18 -18 18 0 1",
                                           "line -18 -18 18 -18 0 1"}));
        // At 18 the passes run from -18 to 18, which makes 37, and the figure starts after 6 + 37
        // * 6 = 228 entries.
        const int grid = 6 + 37 * 6;
        QCOMPARE(r.at(grid), QStringLiteral("width 5"));
        QStringList figure;
        // The expected lines come from the same figure that the program uses, so this proves order
        // and completeness, not the shape. The literal first and last segments below tie it to
        // known values.
        for (const auto &s : mirel::exampleFigure())
            figure << QString("line %1 %2 %3 %4 255 5").arg(s.from.x).arg(s.from.y).arg(s.to.x).arg(s.to.y);
        QCOMPARE(r.mid(grid + 1), figure);   // nothing after the last segment
        QCOMPARE(figure.first(), QStringLiteral("line 2 6 2 8 255 5"));
        QCOMPARE(figure.last(), QStringLiteral("line -4 6 -4 4 255 5"));
        // Each segment was on screen before the next one came, the captions still hidden.
        QVERIFY(plane()->presents() - presents >= 130);
        // A paint must have seen each count from 1 to 130. The full 131 is left out, since no next
        // segment follows that it would have to precede.
        for (int k = 1; k <= 130; ++k)
            QVERIFY2(watch.segments.contains(k), qPrintable(QString::number(k)));
        QVERIFY(!watch.captions.contains(true));
        // The final state.
        QVERIFY(captionsShown());
        QCOMPARE(plane()->penWidth(), 5);
        QCOMPARE(plane()->penColour(), quint32(0));
        // (2, 7) is the middle of the first segment, which runs from (2, 6) to (2, 8).
        QCOMPARE(QColor(plane()->pixelAt(2, 7)), QColor(Qt::red));
        QCOMPARE(QColor(plane()->pixelAt(9, 16)), QColor(Qt::red));   // inside the plane at 18
        QCOMPARE(box("Text1")->text(), QStringLiteral("typed"));
        QCOMPARE(box("Text6")->text(), QStringLiteral("message"));
        QCOMPARE(box("Text5")->text(), QStringLiteral("15"));
    }

    // A scale of n gives 2n + 1 passes: 37 for 18 and 41 for 20. At -18 the passes would run from
    // 18 up to -18, so there are none, yet the axes and the figure are still drawn.
    void exampleScales_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("scale");
        QTest::addColumn<int>("gridPasses");
        QTest::newRow("18,5 to even") << "18,5" << "scale -18 18 18 -18" << 37;
        QTest::newRow("19,5 to even") << "19,5" << "scale -20 20 20 -20" << 41;
        QTest::newRow("negative mirrored") << "-18" << "scale 18 -18 -18 18" << 0;
    }
    void exampleScales()
    {
        QFETCH(QString, typed);
        QFETCH(QString, scale);
        QFETCH(int, gridPasses);
        example(typed);
        QCOMPARE(operations("scale"), QStringList({scale}));
        QCOMPARE(operations("point").size(), 2 * gridPasses);
        QCOMPARE(operations("line").filter(QRegularExpression(" 255 5$")).size(), 131);
        // Two axes, two grid lines per pass and 131 segments: 2 + 74 + 131 = 207 lines at 18, and
        // 133 when mirrored.
        QCOMPARE(operations("line").size(), 2 + 2 * gridPasses + 131);
        QCOMPARE(QColor(plane()->pixelAt(2, 7)), QColor(Qt::red));
        if (gridPasses == 0) {   // turned by a half turn: (2, 7) stands left of and below the centre
            const QPoint centre = plane()->contentsRect().center();
            QVERIFY(plane()->toPixel(2, 7).x() < centre.x());
            QVERIFY(plane()->toPixel(2, 7).y() > centre.y());
        }
    }

    // The figure reaches above y = 15, so at this scale its top falls outside the surface. It is
    // cut off there; the segments are neither refused nor scaled down.
    void exampleAtFifteenCutsTheTop()
    {
        example("15");
        Surface *s = plane();
        QCOMPARE(QColor(s->pixelAt(2, 7)), QColor(Qt::red));
        QVERIFY(s->operations().contains("line 8 16 9 17 255 5"));   // recorded, off the surface
        // Pixel rows count downwards, so a row smaller than the top of the drawing area lies above
        // it.
        QVERIFY(s->toPixel(8, 16).y() < s->contentsRect().top());
    }

    void examplesRepeatedShowOneFigure()
    {
        plot("15", "1", "2", "3", "4");
        example("18");
        example("18");
        // A clear empties the record: what stands is one plane and one figure.
        const QStringList r = plane()->operations();
        QCOMPARE(r.first(), QStringLiteral("clear"));
        QCOMPARE(r.filter(QRegularExpression("^scale ")).size(), 1);
        QCOMPARE(r.filter(QRegularExpression(" 255 5$")).size(), 131);
        // The plot's dot is gone, the example's captions are shown, and a later plot draws over it.
        plane()->setScale(-15, 15, 15, -15);
        // Read at the plot's own scale, where the dot of (1, 2) had been. The test asks only that
        // it is not blue, as the example may have drawn something else there.
        QCOMPARE(QColor(plane()->pixelAt(1, 2)) == QColor(Qt::blue), false);
        plane()->setProperty("recording", true);
        plot("15", "1", "2", "3", "4");
        // Only the example clears before drawing; a plot adds to what stands, even to the figure.
        QVERIFY(!plane()->operations().contains("clear"));
        // The figure was drawn at 18, so the scale goes back to 18 before its pixel is looked up.
        plane()->setScale(-18, 18, 18, -18);
        QCOMPARE(QColor(plane()->pixelAt(2, 7)), QColor(Qt::red));   // the figure still there
        QVERIFY(captionsShown());
    }

    // The plot has already shown the captions. The example must not hide them while it draws, so
    // no paint may find them hidden.
    void exampleKeepsVisibleCaptions()
    {
        plot("15", "1", "2", "3", "4");
        PaintWatch watch(plane(), label("Label5"));
        QVERIFY(watch.exposed);
        example("18");
        // Without a single paint the next check would pass without having tested anything.
        QVERIFY(!watch.captions.isEmpty());
        QVERIFY(!watch.captions.contains(false));
    }

    // 40000 and -32769 lie outside the 16-bit range, and 2147483648 is one more than 32 bits can
    // hold: it must give the range message and not wrap round. 0,4 counts as zero because the test
    // for zero comes after the rounding.
    void exampleBadScale_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString number = QStringLiteral("Введите число!");
        const QString range = QStringLiteral("Введите число от -32768 до 32767!");
        const QString nonZero = QStringLiteral("Введите число, отличное от нуля!");
        QTest::newRow("empty") << "" << number;
        QTest::newRow("letters") << "abc" << number;
        QTest::newRow("beyond 16 bits") << "40000" << range;
        QTest::newRow("below 16 bits") << "-32769" << range;
        QTest::newRow("beyond 32 bits") << "2147483648" << range;
        QTest::newRow("zero") << "0" << nonZero;
        QTest::newRow("rounds to zero") << "0,4" << nonZero;
        QTest::newRow("nan") << "nan" << number;
    }
    // The example normally begins with a clear, so an unchanged image shows that the scale is
    // checked before the old picture is given up.
    void exampleBadScale()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        plot("15", "1", "2", "3", "4");
        const QImage before = plane()->image();
        plane()->setProperty("recording", true);
        example(text);
        QCOMPARE(plane()->operations(), QStringList());
        QCOMPARE(plane()->image(), before);
        QCOMPARE(box("Text14")->property("inputError").toString(), message);
        QCOMPARE(box("Text14")->selectedText(), text);
        // The plot left width 3 and the example would set 1 and then 5, so 3 shows that the
        // drawing state was not touched.
        QCOMPARE(plane()->penWidth(), 3);
    }
};

// Supplies main() and the QApplication. The moc output has to follow the class in this same source
// file, as PaintWatch and the test class are both local to it.
QTEST_MAIN(SegmentsWindowTest)
#include "segments_window_test.moc"
