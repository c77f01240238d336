// The inverse trigonometric calculator driven as a user drives it: a function option, the
// confirm button, the value typed into the input box, the angle in radians and in degrees,
// minutes and seconds, the unit circle picture through its operation record, the text
// pictures, bad and cancelled answers and the window's look.
#include "kvintor/inverse_trigonometry_pictures.h"
#include "kvintor/program.h"

#include "common/picture_box.h"
#include "common/surface.h"
#include "common/test_support.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

using common::Surface;
using common::testing::control;

namespace {

// The helpers look the control up anew at each call and keep no pointer, because init starts a new
// program for every test and cleanup destroys the old one's windows.
QLineEdit *box(int n) { return control<QLineEdit>("Form4", QStringLiteral("Text%1").arg(n)); }
Surface *picture() { return control<Surface>("Form4", "Picture1"); }
// QAbstractButton covers both the function options and the confirm buttons, so one helper clicks
// either kind.
void click(const QString &name) { control<QAbstractButton>("Form4", name)->click(); }

// Marks an answer that presses Escape instead of typing. It is compared as a whole string, so this
// exact text can't be used as a typed answer.
const QString cancel = QStringLiteral("<cancel>");

// What the window shows: the function's name, the value, radians, degrees, minutes, seconds.
QStringList outputs()
{
    // The order differs from the box numbers: Text5 holds the value, Text4 the radians, and Text1
    // to Text3 the degrees, minutes and seconds. The expected lists in the tests follow this
    // order.
    return {control<QLabel>("Form4", "Label4")->text(), box(5)->text(), box(4)->text(),
            box(1)->text(), box(2)->text(), box(3)->text()};
}

// Picks the record lines of one kind of operation, such as "line" or "arc", in the order they were
// drawn. Tests that count or index operations go through it, while those about the whole drawing
// read operations() directly.
QStringList ops(const QString &name)
{
    return common::testing::operationsOf(picture()->operations(), name);
}

// A copy of what an input box showed, taken while it was open, so it can still be checked after
// the box has closed.
struct Prompt {
    QString title, prompt, defaultText;
    QPoint place;
};

} // namespace

class InverseTrigonometryWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QObject> run;
    QList<Prompt> prompts;   // every input box answered, as it showed itself
    // Answers not yet given. It is the signal between the queued answers and calculate, which
    // waits until it reaches zero.
    int unanswered = 0;

    // Answers the next input boxes one after another: types each answer and presses
    // Return, or presses Escape for `cancel`.
    void answer(QStringList answers)
    {
        // Set at once and not in the timer, so calculate can't find a zero left from an earlier
        // call and stop waiting before the first answer.
        unanswered = answers.size();
        // The work is queued for the next turn of the event loop, so calculate can queue its
        // answers first and click the button afterwards. The lambda is mutable because it takes
        // answers off its own copy of the list.
        QTimer::singleShot(0, this, [this, answers]() mutable {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal) {   // not asked (yet): try again on the next turn
                // While no box appears the count stays above zero, so calculate runs into its time
                // limit and returns false.
                answer(answers);
                return;
            }
            const QList<QLineEdit *> lines = modal->findChildren<QLineEdit *>();
            // A failed comparison leaves just this lambda. The count then stays above zero, and
            // calculate reports the failure by returning false.
            QCOMPARE(lines.size(), 1);
            QLineEdit *line = lines.first();
            // Recorded before anything is typed, so the line's text is still the default the box
            // offered.
            prompts.append({modal->windowTitle(), modal->findChild<QLabel *>()->text(), line->text(), modal->pos()});
            const QString a = answers.takeFirst();
            if (a == cancel) {
                QTest::keyClick(line, Qt::Key_Escape);
            } else {
                // The default "0" has to go first, or it could become part of the answer. It also
                // makes the answer "" submit a truly empty line.
                line->clear();
                QTest::keyClicks(line, a);
                QTest::keyClick(line, Qt::Key_Return);
            }
            // Lowered after the key press, once the answer has been delivered. With the answers
            // "2" and "-1" the count goes 2, 1, 0.
            unanswered = answers.size();
            if (!answers.isEmpty())
                answer(answers);
        });
    }
    // Chooses a function, confirms it and feeds the answers to the boxes that follow. True means
    // that every answer was used and no box is left open. A sine given just "2" would return
    // false, since the prompt comes back with nothing left to answer it.
    bool calculate(const QString &option, const QStringList &answers)
    {
        click(option);
        prompts.clear();
        answer(answers);
        click("Command1");
        // Both conditions are needed: the count alone would miss a prompt that came back after the
        // last answer. qWaitFor keeps the event loop running, so the queued answers can be
        // delivered meanwhile.
        const bool done = QTest::qWaitFor([this] { return unanswered == 0 && !QApplication::activeModalWidget(); }, 5000);
        return done;
    }

private slots:
    // Runs before each test and each data row, so no row sees the choice, the numbers or the
    // drawing of another.
    void init()
    {
        // The Russian locale gives the decimal comma used in the typed values and the expected
        // texts. It is set before the program starts, so its windows are created under it.
        QLocale::setDefault(QLocale(QLocale::Russian));
        run = kvintor::start();
        // Form4 is reached as a user reaches it, by an option and the confirm button of Form1.
        control<QRadioButton>("Form1", "Option3")->click();
        control<QPushButton>("Form1", "Command1")->click();
        QVERIFY(common::testing::window("Form4")->isVisible());
        // Turned on before any calculation, because the picture tests read the drawing from this
        // record and not from pixels.
        picture()->setProperty("recording", true);
    }
    // Destroys the program before the next init. Without this the assignment in init would start a
    // new program while the old one still existed, and the lookups by form name could meet two of
    // each.
    void cleanup() { run.reset(); }

    void opensWithNothingChosen()
    {
        for (const char *o : {"Option1", "Option2", "Option3", "Option4"})
            QVERIFY(!control<QRadioButton>("Form4", o)->isChecked());
        // The name and the value start empty, but the four angle boxes start at "0".
        QCOMPARE(outputs(), (QStringList{"", "", "0", "0", "0", "0"}));
        QCOMPARE(control<QLabel>("Form4", "Label6")->text(), QStringLiteral("       ГЛАВНЫЕ  ЗНАЧЕНИЧЕНИЯ"));
    }

    void noFunctionNoPrompt()
    {
        // A bare click and not calculate, which would choose a function and then wait for a
        // prompt.
        click("Command1");
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(outputs(), (QStringList{"", "", "0", "0", "0", "0"}));
        QVERIFY(picture()->operations().isEmpty());
    }

    void thePrompt_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("name");
        QTest::newRow("sin") << "Option1" << "sin X";
        QTest::newRow("cos") << "Option2" << "cos X";
        QTest::newRow("tg") << "Option3" << "tg X";
        QTest::newRow("ctg") << "Option4" << "ctg X";
    }
    void thePrompt()
    {
        QFETCH(QString, option);
        QFETCH(QString, name);
        // Zero is within the range of all four functions, so exactly one prompt is expected.
        QVERIFY(calculate(option, {"0"}));
        QCOMPARE(prompts.size(), 1);
        QCOMPARE(prompts[0].title, QStringLiteral("ПРОГРАММА Kvintor"));
        QCOMPARE(prompts[0].prompt,
                 QStringLiteral("ВВЕДИТЕ ЗНАЧЕНИЕ ФУНКЦИИ   %1,  ДИАПАЗОН  ИЗМЕНЕНИЯ  УКАЗАН  В  ТАБЛИЦЕ, "
                                "ПО  УМОЛЧАНИЮ  ВЕЛИЧИНА  ФУНКЦИИ  РАВНА  НУЛЮ.").arg(name));
        QCOMPARE(prompts[0].defaultText, QStringLiteral("0"));
        // At 15 twips to the pixel, 3800 gives 253.3, which becomes 253, and 4650 gives exactly
        // 310.
        QCOMPARE(prompts[0].place, QPoint(253, 310));   // 3800 and 4650 twips
        QCOMPARE(control<QLabel>("Form4", "Label4")->text(), name);
    }

    void angles_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("shown");   // value, radians, degrees, minutes, seconds
        QTest::newRow("sin 0") << "Option1" << "0" << QStringList{"0", "0", "0", "0", "0"};
        // Radians are cut after six decimals and not rounded: 0.5235987... is shown as 0,523598,
        // where rounding would give 0,523599.
        QTest::newRow("sin 0,5") << "Option1" << "0,5" << QStringList{"0,5", "0,523598", "30", "0", "0"};
        QTest::newRow("sin -0,5") << "Option1" << "-0,5" << QStringList{"-0,5", "-0,523598", "-30", "0", "0"};
        QTest::newRow("sin 1") << "Option1" << "1" << QStringList{"1", "1,570796", "90", "0", "0"};
        QTest::newRow("sin -1") << "Option1" << "-1" << QStringList{"-1", "-1,570796", "-90", "0", "0"};
        QTest::newRow("cos 0") << "Option2" << "0" << QStringList{"0", "1,570796", "90", "0", "0"};
        QTest::newRow("cos 0,5") << "Option2" << "0,5" << QStringList{"0,5", "1,047197", "60", "0", "0"};
        QTest::newRow("cos 1") << "Option2" << "1" << QStringList{"1", "0", "0", "0", "0"};
        QTest::newRow("cos -1") << "Option2" << "-1" << QStringList{"-1", "3,141592", "180", "0", "0"};
        QTest::newRow("cos -0,5") << "Option2" << "-0,5" << QStringList{"-0,5", "2,094395", "120", "0", "0"};
        QTest::newRow("tg 0") << "Option3" << "0" << QStringList{"0", "0", "0", "0", "0"};
        QTest::newRow("tg 1") << "Option3" << "1" << QStringList{"1", "0,785398", "45", "0", "0"};
        // The parts are cut, not rounded: 63.43495 degrees leave 0.43495 * 60 = 26.097 minutes,
        // and 0.097 * 60 = 5.8 seconds are shown as 5.
        QTest::newRow("tg 2") << "Option3" << "2" << QStringList{"2", "1,107148", "63", "26", "5"};
        // A negative angle carries its sign in the degrees, the minutes and the seconds alike.
        QTest::newRow("tg -2") << "Option3" << "-2" << QStringList{"-2", "-1,107148", "-63", "-26", "-5"};
        // The value box shows the number in its own notation, "1E+30", and the angle reaches a
        // full 90 degrees.
        QTest::newRow("tg 1E30") << "Option3" << "1E30" << QStringList{"1E+30", "1,570796", "90", "0", "0"};
        QTest::newRow("ctg 0") << "Option4" << "0" << QStringList{"0", "1,570796", "90", "0", "0"};
        QTest::newRow("ctg 1") << "Option4" << "1" << QStringList{"1", "0,785398", "45", "0", "0"};
        // The inverse cotangent of a negative value lies between 90 and 180 degrees: 180 - 63.435
        // = 116.565, and not -63.435.
        QTest::newRow("ctg -0,5") << "Option4" << "-0,5" << QStringList{"-0,5", "2,034443", "116", "33", "54"};
        // The radians are 0.3217505..., cut to 0,321750 and shown without the trailing zero.
        QTest::newRow("ctg 3") << "Option4" << "3" << QStringList{"3", "0,32175", "18", "26", "5"};
        QTest::newRow("value as accepted") << "Option1" << "0,50" << QStringList{"0,5", "0,523598", "30", "0", "0"};
        // A dot is accepted as the decimal separator too, but the value is shown back with a
        // comma.
        QTest::newRow("dot separator") << "Option3" << "0.5" << QStringList{"0,5", "0,463647", "26", "33", "54"};
    }
    void angles()
    {
        QFETCH(QString, option);
        QFETCH(QString, value);
        QFETCH(QStringList, shown);
        QVERIFY(calculate(option, {value}));
        // The function's name is dropped here because the rows don't list it; thePrompt checks it.
        QCOMPARE(outputs().mid(1), shown);
    }

    // A sine or cosine beyond -1..1 brings the same prompt back, its default "0" again.
    void outsideTheRangeAsksAgain_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("radians");
        QTest::newRow("sin 2, then -1") << "Option1" << QStringList{"2", "-1"} << "-1,570796";
        QTest::newRow("cos 1,5, -3, then 0,5") << "Option2" << QStringList{"1,5", "-3", "0,5"} << "1,047197";
        // Just beyond the limit: in single precision this value is about -1.00000012, still below
        // -1, so the limit holds without any tolerance.
        QTest::newRow("sin -1,0000001, then 1") << "Option1" << QStringList{"-1,0000001", "1"} << "1,570796";
    }
    void outsideTheRangeAsksAgain()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, answers);
        QVERIFY(calculate(option, answers));
        // One prompt for each answer: every rejected value brings one more, and the last answer
        // ends the asking.
        QCOMPARE(prompts.size(), answers.size());
        for (const Prompt &p : prompts) {
            QCOMPARE(p.defaultText, QStringLiteral("0"));
            QCOMPARE(p.prompt, prompts.first().prompt);
        }
        QFETCH(QString, radians);
        QCOMPARE(box(4)->text(), radians);
    }

    void largeTangentIsAcceptedAtOnce()
    {
        // The tangent has no range limit, so a value far beyond -1..1 must not bring the prompt
        // back.
        QVERIFY(calculate("Option3", {"1000"}));
        QCOMPARE(prompts.size(), 1);
        QCOMPARE(box(3)->text().isEmpty(), false);
    }

    // Cancel or an answer that is no number leaves everything as it was.
    void badAnswersChangeNothing_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("cancel") << QStringList{cancel};
        QTest::newRow("empty") << QStringList{""};
        QTest::newRow("letters") << QStringList{"abc"};
        // Qt's own number parsing accepts "inf" and "nan", so these two rows check that they are
        // still refused as answers.
        QTest::newRow("inf") << QStringList{"inf"};
        QTest::newRow("nan") << QStringList{"nan"};
        // Too large for single precision, whose greatest value is about 3.4E38.
        QTest::newRow("overflow") << QStringList{"1E39"};
        // The sine rejects 2 and asks again. Cancelling that second prompt must leave as little
        // trace as cancelling the first.
        QTest::newRow("cancel after asking again") << QStringList{"2", cancel};
    }
    void badAnswersChangeNothing()
    {
        QFETCH(QStringList, answers);
        // A finished cosine calculation comes first, so the window holds something other than its
        // opening state that could be lost.
        QVERIFY(calculate("Option2", {"0,5"}));
        const QStringList before = outputs();
        const QStringList drawn = picture()->operations();
        // A different function is chosen on purpose: the name label must stay "cos X" as well, so
        // neither choosing an option nor a failed answer may change it.
        QVERIFY(calculate("Option1", answers));
        QCOMPARE(outputs(), before);
        QCOMPARE(picture()->operations(), drawn);
    }

    void unitCircleBase()
    {
        QVERIFY(calculate("Option1", {"0,5"}));
        const QStringList all = picture()->operations();
        QCOMPARE(all.first(), QStringLiteral("clear"));
        // The scale puts y = 2 at the top and -2 at the bottom, so y grows upwards as in
        // mathematics and the unit circle takes up half the width and height.
        QCOMPARE(all.at(1), QStringLiteral("scale -2 2 2 -2"));
        QCOMPARE(ops("text").size(), 2 * 5);
        // The two axes are the first lines drawn, in this order.
        QCOMPARE(ops("line").mid(0, 2), (QStringList{"line -2 0 2 0 0 2", "line 0 -2 0 2 0 2"}));
        // The lines x = 1 and y = 1 touch the unit circle and serve as the scales of tangent and
        // cotangent: the dotted ray for tg 3 ends on the first at (1, 3), the one for ctg 0,5 on
        // the second at (0.5, 1).
        QVERIFY(all.contains(QStringLiteral("line 1 -2 1 2 16711680 2")));
        QVERIFY(all.contains(QStringLiteral("line -2 1 2 1 16711680 2")));
        QCOMPARE(ops("circle"), QStringList{QStringLiteral("circle 0 0 1 255 2")});
        QVERIFY(!all.contains(QStringLiteral("fill solid 255")));
    }

    // What follows the base, by function and value: the cyan ray (its dots or its line), the
    // red arc and the green projection line.
    void anglePicture_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value");
        // The dots are 0.001 apart in x, so the count follows from where the ray ends: an end at x
        // = 0.866 gives 866 dots, one at x = 1 gives 1001.
        QTest::addColumn<int>("rayPoints");
        QTest::addColumn<QString>("rayEnd");      // near the last ray dot: "x y"
        // Rays that lie along an axis are drawn as one line and have no dots, since steps in x
        // could not trace a vertical ray.
        QTest::addColumn<QString>("rayLine");
        QTest::addColumn<QString>("arc");         // the start of the arc's record line
        QTest::addColumn<QString>("projection");  // the start of the green line's record line
        // The arc's record reads centre, radius, start and end angle. The green line runs level
        // from the point on the circle to the y axis, at the height of the sine.
        QTest::newRow("sin 0,5") << "Option1" << "0,5" << 866 << "0.866 0.5" << ""
                                 << "arc 0 0 0.5 0 0.52359879 255 2" << "line 0.866025388 0.5 0 0.5 65280 2";
        // The arc of a negative angle starts at 6.28 plus the angle: 6.28 - 0.5236 = 5.7564.
        QTest::newRow("sin -0,5") << "Option1" << "-0,5" << 866 << "0.866 -0.5" << ""
                                  << "arc 0 0 0.5 5.7564" << "line 0.866025388 -0.5 0 -0.5 65280 2";
        // The tiny x is the cosine of pi / 2 rounded to single precision, which is not exactly
        // zero.
        QTest::newRow("sin 1") << "Option1" << "1" << 0 << "" << "line 0 0 0 1 16776960 2"
                               << "arc 0 0 0.5 0 1.57079637 255 2" << "line -4.37113883e-08 1 0 1 65280 2";
        QTest::newRow("sin -1") << "Option1" << "-1" << 0 << "" << "line 0 0 0 -1 16776960 2"
                                << "arc 0 0 0.5 4.7092" << "line -4.37113883e-08 -1 0 -1 65280 2";
        // A zero angle has no arc, and the sine then has no green line either. The cosine of 1
        // below still records one, of zero length.
        QTest::newRow("sin 0") << "Option1" << "0" << 0 << "" << "line 0 0 1 0 16776960 2" << "" << "";
        QTest::newRow("cos 1") << "Option2" << "1" << 0 << "" << "line 0 0 1 0 16776960 2" << "" << "line 1 0 1 0 65280 2";
        QTest::newRow("cos 0") << "Option2" << "0" << 0 << "" << "line 0 0 0 1 16776960 2"
                               << "arc 0 0 0.5 0 1.57079637 255 2" << "line -4.37113883e-08 1 -4.37113883e-08 0 65280 2";
        // Just the start is compared, because the y that follows is a rounding remainder of the
        // sine of pi.
        QTest::newRow("cos -1") << "Option2" << "-1" << 0 << "" << "line 0 0 -1 0 16776960 2"
                                << "arc 0 0 0.5 0 3.14159274 255 2" << "line -1 ";
        QTest::newRow("cos -0,5") << "Option2" << "-0,5" << 501 << "-0.5 0.866" << ""
                                  << "arc 0 0 0.5 0 2.09439516 255 2" << "line -0.50000006 0.866025388 -0.50000006 0 65280 2";
        QTest::newRow("tg 0") << "Option3" << "0" << 0 << "" << "line 0 0 1 0 16776960 2" << "" << "";
        // The ray goes on to (1, 3) although the scale ends at 2, so it is not cut at the top
        // edge. Tangent and cotangent have no green line.
        QTest::newRow("tg 3") << "Option3" << "3" << 1001 << "1 3" << "" << "arc 0 0 0.5 0 1.24904" << "";
        QTest::newRow("tg -1") << "Option3" << "-1" << 1001 << "1 -1" << "" << "arc 0 0 0.5 5.4946" << "";
        QTest::newRow("ctg 0") << "Option4" << "0" << 0 << "" << "line 0 0 0 1 16776960 2"
                               << "arc 0 0 0.5 0 1.57079637 255 2" << "";
        QTest::newRow("ctg 0,5") << "Option4" << "0,5" << 500 << "0.5 1" << "" << "arc 0 0 0.5 0 1.10714" << "";
        // The ray would meet y = 1 at x = 3, outside the picture, so it stops at the edge x = 2,
        // where y = 2 / 3 = 0.667.
        QTest::newRow("ctg 3") << "Option4" << "3" << 2001 << "2 0.667" << "" << "arc 0 0 0.5 0 0.32175" << "";
        QTest::newRow("ctg -0,5") << "Option4" << "-0,5" << 500 << "-0.5 1" << "" << "arc 0 0 0.5 0 2.0344" << "";
    }
    void anglePicture()
    {
        QFETCH(QString, option);
        QFETCH(QString, value);
        QFETCH(int, rayPoints);
        QFETCH(QString, rayEnd);
        QFETCH(QString, rayLine);
        QFETCH(QString, arc);
        QFETCH(QString, projection);
        QVERIFY(calculate(option, {value}));
        const QStringList ray = ops("point").filter(QStringLiteral(" 16776960 2"));
        // One dot either way is allowed, because the count depends on how the rounded steps fall
        // at the end: cos -0,5 lists 501 dots and ctg -0,5 lists 500 for the same reach in x.
        QVERIFY2(qAbs(ray.size() - rayPoints) <= 1, qPrintable(QString::number(ray.size())));
        if (!rayEnd.isEmpty()) {
            // The record line splits into the name, x and y, so the coordinates are at 1 and 2.
            // The tolerance of 0.003 is three steps of the ray.
            const QStringList last = ray.last().split(' ');
            const QStringList near = rayEnd.split(' ');
            QVERIFY2(qAbs(last[1].toDouble() - near[0].toDouble()) < 0.003
                         && qAbs(last[2].toDouble() - near[1].toDouble()) < 0.003,
                     qPrintable(ray.last()));
        }
        const QStringList cyanLines = ops("line").filter(QStringLiteral(" 16776960 2"));
        // An empty rayLine is a check too: no cyan line may be drawn beside the dots.
        QCOMPARE(cyanLines, rayLine.isEmpty() ? QStringList() : QStringList{rayLine});
        const QStringList arcs = ops("arc");
        if (arc.isEmpty()) {
            QVERIFY(arcs.isEmpty());
        } else {
            QCOMPARE(arcs.size(), 1);
            // The rows give just the leading digits of some angles, so the start is compared here
            // and the colour and width at the end separately.
            QVERIFY2(arcs[0].startsWith(arc), qPrintable(arcs[0]));
            QVERIFY(arcs[0].endsWith(QStringLiteral(" 255 2")));
        }
        const QStringList green = ops("line").filter(QStringLiteral(" 65280 2"));
        if (projection.isEmpty()) {
            QVERIFY(green.isEmpty());
        } else {
            QCOMPARE(green.size(), 1);
            QVERIFY2(green[0].startsWith(projection), qPrintable(green[0]));
        }
    }

    // The arcs of negative angles end at 6.28, not at 2 pi.
    void negativeArcsEndAt628()
    {
        QVERIFY(calculate("Option3", {"-1"}));
        // This is 6.28 as single precision stores it. The start is taken from the same 6.28, so
        // the arc still spans exactly the angle.
        QVERIFY(ops("arc").first().endsWith(QStringLiteral(" 6.28000021 255 2")));
    }

    void everyCalculationStartsFromAClearedPicture()
    {
        // The sine draws a green line and the cotangent after it doesn't, so any green line found
        // afterwards would be left over from this first calculation.
        QVERIFY(calculate("Option1", {"0,5"}));
        QVERIFY(calculate("Option4", {"3"}));
        // One "clear" after two calculations shows that the record starts afresh with each one and
        // does not grow.
        QCOMPARE(picture()->operations().count(QStringLiteral("clear")), 1);
        QCOMPARE(ops("arc").size(), 1);
        QCOMPARE(ops("line").filter(QStringLiteral(" 65280 2")).size(), 0);
    }

    void textPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("parent");
        for (int n = 1; n <= 8; ++n) {
            // Places and sizes are in twips, as are those in the rows below. All of them divide
            // evenly by 15, so rounding plays no part when they are compared in pixels.
            const QPoint places[] = {{2160, 3480}, {4800, 2880}, {2160, 2280}, {2160, 2880},
                                     {4800, 1560}, {5040, 2280}, {5040, 3480}, {2160, 1560}};
            QTest::newRow(qPrintable(QStringLiteral("Image%1").arg(n)))
                << QStringLiteral("Image%1").arg(n) << places[n - 1] << QSize(9360, 765) << "Form4";
        }
        QTest::newRow("Image9") << "Image9" << QPoint(9600, 600) << QSize(8400, 2835) << "Form4";
        QTest::newRow("Image10") << "Image10" << QPoint(15480, 7320) << QSize(9360, 930) << "Form4";
        QTest::newRow("Image11") << "Image11" << QPoint(11760, 10800) << QSize(9360, 930) << "Form4";
        QTest::newRow("Image14") << "Image14" << QPoint(4800, 0) << QSize(9360, 705) << "Picture1";
        QTest::newRow("Image17") << "Image17" << QPoint(3480, 1200) << QSize(9360, 705) << "Picture1";
    }
    void textPictures()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(QSize, size);
        QFETCH(QString, parent);
        auto *p = control<common::PictureBox>("Form4", name);
        QVERIFY(p);
        QCOMPARE(p->pictureKey(), name);
        QCOMPARE(p->parentWidget()->objectName(), parent);
        // Inside the picture box the places count from its inner corner, inside the border.
        const QPoint corner = parent == "Picture1" ? picture()->contentsRect().topLeft() : QPoint();
        // Makes sure the picture box really has a border. With a corner of (0, 0) the comparison
        // below could not tell the inner corner from the outer one.
        QVERIFY(parent == "Form4" || !corner.isNull());
        QCOMPARE(p->geometry(), QRect(place / 15 + corner, size / 15));
        QVERIFY(p->isVisible());
        // Transparent around the text: the right part of every strip paints nothing.
        const QImage image = p->picture();
        // The strips overlap: Image8 starts at x = 144 and is 624 pixels wide, while Image5 in the
        // same row starts at x = 320. An opaque strip would hide its neighbour.
        QCOMPARE(qAlpha(image.pixel(image.width() - 2, image.height() / 2)), 0);
        // For the same reason the strips must let the mouse through to whatever lies beneath them.
        QVERIFY(p->testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    // The note on arcsc X and arccsc X: its lines as they read, and as they are drawn: one
    // band of ink about each line's baseline, as wide as the line's text in its style, the
    // two identities in the same look as each other.
    void inverseNote()
    {
        const QStringList texts = {
            "ПРИМЕЧАНИЕ:", "При вычислении arcsc X и arccsc X", "воспользуйтесь соотношениями",
            "cos X = 1/sc X      →      arcsc X = arccos (1/X)",
            "sin X = 1/csc X      →      arccsc X = arcsin (1/X)"};
        const double baselines[] = {54, 178, 301, 434, 569};
        const double points[] = {14, 14, 14, 16, 16};
        const common::formula::Picture note = kvintor::inverseNote();
        QVERIFY(!note.formulaMode);
        QCOMPARE(int(note.lines.size()), 5);
        for (int i = 0; i < 5; ++i) {
            const common::formula::Line &line = note.lines[i];
            QCOMPARE(line.markup, texts[i]);
            QCOMPARE(line.baseline, baselines[i]);
            QCOMPARE(line.indent, 0.0);
            QVERIFY(line.align == common::formula::Align::Left && line.mode == common::formula::Mode::Picture);
            QVERIFY(line.hasStyle);
            QCOMPARE(line.style.face, QStringLiteral("Calibri"));
            QCOMPARE(line.style.points, points[i]);
            QVERIFY(!line.style.bold && !line.style.italic && line.style.colour == 0);
        }

        const QImage image = control<common::PictureBox>("Form4", "Image9")->picture();
        // The picture is drawn at the note's own size, so the baselines and widths below can be
        // compared with its pixels without scaling.
        QCOMPARE(image.size(), note.size);
        // The threshold leaves out the faint edge pixels of smoothed letters, which would widen
        // the bands.
        const auto ink = [&](int x, int y) { return qAlpha(image.pixel(x, y)) > 100; };
        QList<QPair<int, int>> bands;
        // First and last row of each run of inked rows; an accent a row or two above its
        // letter (the breve of й) belongs to the letter's line.
        for (int y = 0; y < image.height(); ++y) {
            bool inked = false;
            for (int x = 0; x < image.width() && !inked; ++x)
                inked = ink(x, y);
            // A new band needs at least three empty rows before it: after a last inked row 10, row
            // 13 still joins the band and row 14 starts another.
            if (inked && (bands.isEmpty() || bands.last().second < y - 3))
                bands.append({y, y});
            else if (inked)
                bands.last().second = y;
        }
        // Checked before the loop below, which indexes five bands.
        QCOMPARE(bands.size(), 5);
        for (int i = 0; i < 5; ++i) {
            const auto [top, bottom] = bands[i];
            // Baselines are given at 300 to the inch and the image has 96: 54 becomes 17.28 and
            // 569 becomes 182.08, within the 189 rows.
            const double baseline = baselines[i] * 96 / 300;
            // The ink must begin above the baseline and may end up to two rows short of it, which
            // allows for lines whose letters don't reach below it.
            QVERIFY2(top < baseline && baseline < bottom + 2, qPrintable(texts[i]));
            int left = image.width(), right = -1;
            for (int y = top; y <= bottom; ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (ink(x, y)) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            const double width = common::formula::measure(texts[i], note.lines[i].style, false).width;
            QVERIFY2(left <= 2, qPrintable(texts[i]));
            // The last inked column counts from zero, so one is added to get a width. Three pixels
            // are allowed for the blank margins of the outer letters.
            QVERIFY2(std::abs(right + 1 - width) <= 3, qPrintable(QStringLiteral("%1: ink %2, text %3").arg(texts[i]).arg(right + 1).arg(width)));
        }
        // Equal band heights show that the two identities are drawn at the same size.
        const int height4 = bands[3].second - bands[3].first, height5 = bands[4].second - bands[4].first;
        QVERIFY(std::abs(height4 - height5) <= 1);
    }

    void axisNamesSurviveTheDrawing()
    {
        // The calculation comes first, so the strip is checked after the picture has been cleared
        // and redrawn around it.
        QVERIFY(calculate("Option3", {"1"}));
        auto *tg = control<common::PictureBox>("Form4", "Image14");
        QVERIFY(tg->isVisible());
        // The text of "tg" lies over the drawing, black on the picture's yellow.
        const QImage grabbed = picture()->grab().toImage();
        bool black = false;
        for (int x = tg->x(); x < tg->x() + 20; ++x)
            for (int y = tg->y(); y < tg->y() + tg->height(); ++y)
                black |= QColor(grabbed.pixel(x, y)).lightness() < 60;
        QVERIFY(black);
    }

    void look()
    {
        QVERIFY(calculate("Option2", {"-0,5"}));
        QWidget *form = common::testing::window("Form4");
        // The file name is fixed, so each run replaces the last picture instead of adding another.
        const QString file = QDir::temp().filePath(QStringLiteral("kvintor_Form4.png"));
        QVERIFY(form->grab().toImage().save(file));
        qInfo("grab saved to %s", qPrintable(file));
        // The input box: its prompt wraps inside it, nothing is cut off.
        click("Command1");
        // The click returns while the box is still open, so it can be examined here directly,
        // without queued answers.
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        // For a wrapping label, heightForWidth is the height its text needs at the present width;
        // a smaller label would cut off lines.
        QVERIFY(box->findChild<QLabel *>()->height() >= box->findChild<QLabel *>()->heightForWidth(box->findChild<QLabel *>()->width()));
        QVERIFY(box->grab().toImage().save(QDir::temp().filePath(QStringLiteral("kvintor_InputBox.png"))));
        // The box is closed before the test ends, so cleanup doesn't destroy the program with a
        // prompt still open.
        QTest::keyClick(box->findChild<QLineEdit *>(), Qt::Key_Escape);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

// Provides main with a QApplication, which the widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(InverseTrigonometryWindowTest)
#include "inverse_trigonometry_window_test.moc"
