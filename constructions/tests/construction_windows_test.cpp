// Vavivezoda driven as a user drives it: the start-up, the order of the steps and their
// colours, the clear and return buttons, the close boxes, the selection window's confirm,
// and the bisection of a segment drawn to its end.
#include "constructions/program.h"
#include "picture_probes.h"

#include "common/style.h"
#include "common/surface.h"
#include "common/test_support.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <cmath>

using common::Surface;
using common::testing::control;
using common::testing::window;
using namespace constructions::testing;

namespace {

// Blue stands in the high byte, then green, then red, so 0x00FFFF00 is cyan and not yellow.
constexpr quint32 magenta = 0x00FF00FF, cyan = 0x00FFFF00, paleCyan = 0x00FFFF80;

// What the tests need to know of one construction window. The names are those of its controls;
// design is the colour of steps not yet run before the first reset, while a reset paints them
// cyan.
struct Construction {
    const char *form;
    const char *option;   // of the selection window
    QStringList steps;    // in step order
    const char *clear, *back, *explanation;
    quint32 design;
};

// The option number is one below the form number. Form5 has seven steps, and the last is Command9
// because Command7 and Command8 are its clear and return buttons.
const QList<Construction> &constructionWindows()
{
    static const QList<Construction> all = {
        {"Form2", "Option1", {"Command1", "Command2", "Command3", "Command4", "Command5"}, "Command6", "Command7", "Label6", cyan},
        {"Form3", "Option2", {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"}, "Command7", "Command8", "Label2", paleCyan},
        {"Form4", "Option3", {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"}, "Command7", "Command8", "Label2", paleCyan},
        {"Form5", "Option4", {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command9"}, "Command7", "Command8", "Label2", paleCyan},
        {"Form6", "Option5", {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"}, "Command7", "Command8", "Label2", paleCyan},
        {"Form7", "Option6", {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"}, "Command7", "Command8", "Label2", paleCyan},
    };
    return all;
}

const Construction &construction(const QString &form)
{
    for (const Construction &c : constructionWindows())
        if (form == QLatin1String(c.form))
            return c;
    qFatal("no such window");
}

QPushButton *button(const QString &form, const char *name)
{
    return control<QPushButton>(form, name);
}

quint32 colourOf(QPushButton *b)
{
    return common::toColourNumber(b->palette().color(QPalette::Button));
}

Surface *picture(const QString &form, int n)
{
    return control<Surface>(form, n == 1 ? "Picture1" : "Picture2");
}

// Blank means that every pixel equals the top left one. The background colour itself is not
// checked, so a picture filled evenly with another colour also counts.
bool blank(const Surface *s)
{
    const QImage image = s->image();
    QImage reference(image.size(), image.format());
    reference.fill(image.pixel(0, 0));
    return image == reference;
}

// Goes through the user's two clicks. Choosing an option that is already checked leaves it
// checked, so this can be repeated for an open window.
void confirm(const char *option)
{
    control<QRadioButton>("Form1", option)->click();
    button("Form1", "Command1")->click();
}

// Steps 1 ... done have run: they are magenta; steps up to done + 1 can be clicked, the
// rest not; the explanation shows after the last.
void expectSteps(const Construction &c, int done, quint32 notRun)
{
    const QString form = QString::fromUtf8(c.form);
    for (int k = 1; k <= c.steps.size(); ++k) {
        QPushButton *b = button(form, c.steps[k - 1].toUtf8().constData());
        QVERIFY2(b, qPrintable(c.steps[k - 1]));
        // With two steps done, steps 1 to 3 are enabled and the rest are not; with all done, every
        // step is enabled and can be run again.
        QCOMPARE(b->isEnabled(), k <= done + 1);
        QCOMPARE(colourOf(b), k <= done ? magenta : notRun);
    }
    // A widget counts as visible only when its window is shown too, so done may equal the number
    // of steps only for a form that is open.
    QCOMPARE(control<QLabel>(form, c.explanation)->isVisible(), done == c.steps.size());
}

} // namespace

// Every test row gets a run of its own: init() starts the program afresh and cleanup() destroys
// it, so choices, colours and pictures do not carry over from one row to the next.
class ConstructionWindowsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QObject> run_;

    // Stands outside the private slots, so Qt Test does not take it for a test. The _data slots
    // call it to run their test once for each of the six forms.
    void eachWindow()
    {
        QTest::addColumn<QString>("form");
        for (const Construction &c : constructionWindows())
            QTest::newRow(c.form) << QString::fromUtf8(c.form);
    }

private slots:
    void init()
    {
        // Set before the start, so that the windows are created under the Russian locale whatever
        // the machine uses.
        QLocale::setDefault(QLocale(QLocale::Russian));
        run_ = constructions::start();
    }
    // Without this the old windows would still exist while the next init() builds new ones, as the
    // assignment to run_ deletes them only after start() has returned.
    void cleanup() { run_.reset(); }

    void startUp_data() { eachWindow(); }
    void startUp()
    {
        QFETCH(QString, form);
        const Construction &c = construction(form);
        QVERIFY(window("Form1")->isVisible());
        QVERIFY(window(form));
        QVERIFY(!window(form)->isVisible());
        expectSteps(c, 0, c.design);
        QVERIFY(button(form, c.clear)->isEnabled());
        QVERIFY(button(form, c.back)->isEnabled());
        QVERIFY(blank(picture(form, 1)));
        QVERIFY(blank(picture(form, 2)));
    }

    void stepsInOrder_data() { eachWindow(); }
    void stepsInOrder()
    {
        QFETCH(QString, form);
        const Construction &c = construction(form);
        confirm(c.option);
        QVERIFY(window(form)->isVisible());
        for (int k = 1; k <= c.steps.size(); ++k) {
            // click() does nothing on a disabled button, so the loop gets on only because each
            // step enables the next.
            button(form, c.steps[k - 1].toUtf8().constData())->click();
            expectSteps(c, k, c.design);
        }
        // a done step clicked again changes no button
        button(form, "Command1")->click();
        expectSteps(c, int(c.steps.size()), c.design);
    }

    void clearBeforeAnyStep_data() { eachWindow(); }
    void clearBeforeAnyStep()
    {
        QFETCH(QString, form);
        const Construction &c = construction(form);
        confirm(c.option);
        button(form, c.clear)->click();
        expectSteps(c, 0, cyan);
        QVERIFY(blank(picture(form, 1)));
        QVERIFY(blank(picture(form, 2)));
    }

    // The reset paints the steps cyan: Form2's own colour, not that of Form3 ... Form7,
    // whose steps then stay cyan until they run.
    void resetColours_data() { eachWindow(); }
    void resetColours()
    {
        QFETCH(QString, form);
        const Construction &c = construction(form);
        confirm(c.option);
        button(form, "Command1")->click();
        button(form, "Command2")->click();
        button(form, c.clear)->click();
        expectSteps(c, 0, cyan);
        // Checks the table rather than the window: only for Form2 is cyan also the design colour,
        // so the other five rows really see a change of colour.
        QCOMPARE(cyan == c.design, form == QLatin1String("Form2"));
        button(form, "Command1")->click();
        expectSteps(c, 1, cyan);
        QVERIFY(window(form)->isVisible());
    }

    void returnThenConfirmAgain_data() { eachWindow(); }
    void returnThenConfirmAgain()
    {
        QFETCH(QString, form);
        const Construction &c = construction(form);
        confirm(c.option);
        for (const QString &step : c.steps)
            button(form, step.toUtf8().constData())->click();
        // The return button both hides the form and resets it, so the pictures are empty when the
        // kept choice opens it again.
        button(form, c.back)->click();
        QVERIFY(!window(form)->isVisible());
        QVERIFY(window("Form1")->isVisible());
        button("Form1", "Command1")->click();   // the choice is kept
        QVERIFY(window(form)->isVisible());
        expectSteps(c, 0, cyan);
        QVERIFY(blank(picture(form, 1)));
        QVERIFY(blank(picture(form, 2)));
    }

    void closeBoxIsTheReturnButton_data() { eachWindow(); }
    void closeBoxIsTheReturnButton()
    {
        QFETCH(QString, form);
        const Construction &c = construction(form);
        confirm(c.option);
        button(form, "Command1")->click();
        // close() returns false when the close event is refused. The close box clicks the return
        // button instead, so the form is hidden and reset.
        QVERIFY(!window(form)->close());   // the window stays, hidden, as after return
        QVERIFY(!window(form)->isVisible());
        QVERIFY(window("Form1")->isVisible());
        expectSteps(c, 0, cyan);
        button("Form1", "Command1")->click();
        QVERIFY(window(form)->isVisible());
        QVERIFY(blank(picture(form, 1)));
    }

    void closingTheSelectionWindowEndsTheProgram()
    {
        confirm("Option4");
        QVERIFY(window("Form5")->isVisible());
        // Form1 has no button tied to its close box. The windows are only hidden here, so window()
        // still finds them for the check below.
        window("Form1")->close();
        for (int form = 1; form <= 7; ++form)
            QVERIFY(!window(QStringLiteral("Form%1").arg(form))->isVisible());
    }

    void confirmWithNothingChosen()
    {
        button("Form1", "Command1")->click();
        for (int form = 2; form <= 7; ++form)
            QVERIFY(!window(QStringLiteral("Form%1").arg(form))->isVisible());
    }

    // Another construction hides the first one without a reset.
    void confirmAnotherKeepsTheFirst()
    {
        const Construction &third = construction("Form3");
        confirm("Option2");
        button("Form3", "Command1")->click();
        button("Form3", "Command2")->click();
        confirm("Option1");
        QVERIFY(window("Form2")->isVisible());
        for (int form = 3; form <= 7; ++form)
            QVERIFY(!window(QStringLiteral("Form%1").arg(form))->isVisible());
        confirm("Option2");
        QVERIFY(window("Form3")->isVisible());
        QVERIFY(!window("Form2")->isVisible());
        // Hiding left steps 1 and 2 done and step 3 enabled. The colour is still paleCyan, since a
        // reset would have painted cyan.
        expectSteps(third, 2, paleCyan);
        confirm("Option2");   // already open: stays so
        QVERIFY(window("Form3")->isVisible());
        expectSteps(third, 2, paleCyan);
    }

    // A step that sets no pen width draws with the one the last step left: step 4 after
    // step 5 draws its arc and radius 3 pixels wide.
    // A step run again draws its lines, arcs and letters over themselves: the pictures stay
    // as they were, the letters included.
    void stepsAgainChangeNoPixel_data() { eachWindow(); }
    void stepsAgainChangeNoPixel()
    {
        QFETCH(QString, form);
        const Construction &c = construction(form);
        confirm(c.option);
        for (const QString &step : c.steps)
            button(form, step.toUtf8().constData())->click();
        // From here on the local name hides the function construction(), so the table row has to
        // be fetched above.
        const QImage given = picture(form, 1)->image(), construction = picture(form, 2)->image();
        picture(form, 2)->setProperty("recording", true);
        for (const QString &step : c.steps)
            button(form, step.toUtf8().constData())->click();
        // Makes sure that the letters were drawn again; equal pictures alone would also result
        // from steps that draw nothing.
        QVERIFY(!common::testing::operationsOf(picture(form, 2)->operations(), "text").isEmpty());
        for (const auto &[n, before] : {std::pair{1, given}, std::pair{2, construction}}) {
            const QByteArray difference = common::testing::firstDifference(picture(form, n)->image(), before);
            QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("picture %1: ").arg(n) + difference));
        }
    }

    void stepAgainKeepsTheWidth()
    {
        confirm("Option1");
        for (const char *step : {"Command1", "Command2", "Command3", "Command4", "Command5"})
            button("Form2", step)->click();
        Surface *c = picture("Form2", 2);
        c->setProperty("recording", true);
        button("Form2", "Command4")->click();
        const QStringList ops = c->operations();
        // The arc grows by 0.00005 a pass: from an end angle of 2.05 to 4.24 is 2.19, or 43800
        // steps, and the first pass makes 43801. A move, a letter and the radius line follow.
        QCOMPARE(ops.size(), 43801 + 3);
        // The record begins with an arc and not with a width: step 4 sets none and finds the 3
        // left by step 5.
        QCOMPARE(ops.first(), QStringLiteral("arc 85 50 50 2.03999996 2.04999995 0 3"));
        QCOMPARE(ops.at(43800), QStringLiteral("arc 85 50 50 2.03999996 4.23999977 0 3"));
        QCOMPARE(ops.mid(43801), QStringList({"at 72 25", "text r 0", "line 85 50 59 4 0 3"}));
        QCOMPARE(colourOf(button("Form2", "Command4")), magenta);
        QVERIFY(button("Form2", "Command5")->isEnabled());
    }

    // What each step of the bisection draws, in its order.
    void bisectionRecord()
    {
        confirm("Option1");
        Surface *g = picture("Form2", 1), *c = picture("Form2", 2);
        g->setProperty("recording", true);
        c->setProperty("recording", true);
        button("Form2", "Command1")->click();
        QCOMPARE(g->operations(),
                 QStringList({"scale 0 50 110 0", "width 3", "line 25 25 85 25 0 3",
                              "line 25 24 25 26 0 3", "line 85 24 85 26 0 3", "at 24 30",
                              "text A 0", "at 84 30", "text B 0"}));
        button("Form2", "Command2")->click();
        QStringList ops = c->operations();
        // Step 1 left nothing on this picture, so the record holds step 2 alone: scale and width,
        // then 60000 lines whose end moves by 0.001 from 25 to 84.999, then two ticks and two
        // letters with a move each.
        QCOMPARE(ops.size(), 2 + 60000 + 6);
        QCOMPARE(ops.mid(0, 3), QStringList({"scale 0 100 110 0", "width 3", "line 25 50 25 50 0 3"}));
        QCOMPARE(ops.at(60001), QStringLiteral("line 25 50 84.9990005 50 0 3"));
        QCOMPARE(ops.mid(60002), QStringList({"line 25 49 25 51 0 3", "line 85 49 85 51 0 3", "at 24 56",
                                              "text A 0", "at 84 56", "text B 0"}));
        // Setting the property again starts the record afresh, so the indexes below count from
        // this step alone.
        c->setProperty("recording", true);
        button("Form2", "Command3")->click();
        ops = c->operations();
        // The arc passes through angle 0, so it is drawn in two runs. The first ends at 6.28 after
        // 1.09 / 0.00005 = 21800 steps and one pass more; the second stops one step short of 1.1,
        // which makes one pass fewer.
        QCOMPARE(ops.size(), 1 + 21801 + 21800 + 3);
        QCOMPARE(ops.at(0), QStringLiteral("width 1"));
        QCOMPARE(ops.at(1), QStringLiteral("arc 25 50 50 5.17999983 5.19000006 0 1"));
        QCOMPARE(ops.at(21801), QStringLiteral("arc 25 50 50 5.17999983 6.28000021 0 1"));
        QCOMPARE(ops.at(21802), QStringLiteral("arc 25 50 50 0 0.00999999978 0 1"));
        QCOMPARE(ops.at(43601), QStringLiteral("arc 25 50 50 0 1.09994996 0 1"));
        QCOMPARE(ops.mid(43602), QStringList({"line 25 50 49 96 0 1", "at 33 75", "text r 0"}));
        c->setProperty("recording", true);
        button("Form2", "Command4")->click();
        QCOMPARE(c->operations().size(), 43801 + 3);
        QCOMPARE(c->operations().first(), QStringLiteral("arc 85 50 50 2.03999996 2.04999995 0 1"));
        c->setProperty("recording", true);
        button("Form2", "Command5")->click();
        ops = c->operations();
        QCOMPARE(ops.size(), 1 + 90000);
        QCOMPARE(ops.at(0), QStringLiteral("width 3"));
        QCOMPARE(ops.at(1), QStringLiteral("line 55 5 55 5 0 3"));
        QCOMPARE(ops.last(), QStringLiteral("line 55 5 55 94.9990005 0 3"));
        // the clear empties the record and starts it again
        button("Form2", "Command6")->click();
        QCOMPARE(c->operations(), QStringList({"clear"}));
        QCOMPARE(g->operations(), QStringList({"clear"}));
    }

    // The finished figure where its lines, arcs and letters lie.
    void bisectionPicture()
    {
        confirm("Option1");
        for (const char *step : {"Command1", "Command2", "Command3", "Command4", "Command5"})
            button("Form2", step)->click();
        const Surface *g = picture("Form2", 1), *c = picture("Form2", 2);
        // the given segment AB with its ticks, nothing far from it
        for (double x : {25.5, 40.0, 55.0, 84.5})
            QVERIFY2(inkNear(g, g->toDevice(x, 25), 0), qPrintable(QString::number(x)));
        QVERIFY(inkNear(g, g->toDevice(25, 26), 0));
        // An empty place is tested with a reach of 3 pixels, the drawn ones above with 0, so that
        // neither check passes by a near miss.
        QVERIFY(!inkNear(g, g->toDevice(55, 10), 3));
        QVERIFY(!inkNear(g, g->toDevice(90, 25), 3));
        // AB again, the bisector through its middle and both crossings
        for (double x : {26.0, 40.0, 70.0, 84.9})
            QVERIFY(inkNear(c, c->toDevice(x, 50), 0));
        QVERIFY(!inkNear(c, c->toDevice(87, 50), 2));
        for (double y : {6.0, 8.0, 30.0, 50.0, 70.0, 92.0, 94.9})
            QVERIFY2(inkNear(c, c->toDevice(55, y), 0), qPrintable(QString::number(y)));
        QVERIFY(!inkNear(c, c->toDevice(55, 97), 2));
        // the arcs, round on the screen with their radius in x units
        for (double a : {5.2, 5.8, 6.27, 0.02, 0.6, 1.09})
            QVERIFY2(inkNear(c, onCircle(c, 25, 50, 50, a)), qPrintable(QString::number(a)));
        // This arc mirrors the one about A: pi - 1.1 is about 2.04 and pi + 1.1 about 4.24. With
        // centres 60 apart and radius 50 they cross where the cosine is 30 / 50, at 0.93 from the
        // line AB, well inside both arcs.
        for (double a : {2.06, 2.6, 3.14159, 3.7, 4.23})
            QVERIFY2(inkNear(c, onCircle(c, 85, 50, 50, a)), qPrintable(QString::number(a)));
        QVERIFY(!inkNear(c, onCircle(c, 25, 50, 50, 1.3), 2));   // the arc about A ends at 1.1
        QVERIFY(!inkNear(c, onCircle(c, 85, 50, 50, 1.9), 2));   // the arc about B starts at 2.04
        // the two radius lines
        QVERIFY(inkNear(c, c->toDevice(37, 73)));
        // Both probes are middles of the radius lines: (37, 73) between (25, 50) and (49, 96),
        // (72, 27) between (85, 50) and (59, 4).
        QVERIFY(inkNear(c, c->toDevice(72, 27)));
        // the letters lie right of and below their corners
        for (QPointF corner : {QPointF(24, 56), QPointF(84, 56), QPointF(33, 75), QPointF(72, 25)}) {
            // The corner is where the drawing position was set before the letter. Offsets are in
            // pixels with y downwards, so a box of 8 by 11 pixels right of and below it is
            // searched for ink.
            const QPointF d = c->toDevice(corner.x(), corner.y());
            bool ink = false;
            for (int dy = 3; dy < 14 && !ink; ++dy)
                for (int dx = 1; dx < 9 && !ink; ++dx)
                    ink = inkNear(c, d + QPointF(dx, dy), 0);
            QVERIFY2(ink, qPrintable(QStringLiteral("%1 %2").arg(corner.x()).arg(corner.y())));
        }
        // and the explanation
        auto *label = control<QLabel>("Form2", "Label6");
        QVERIFY(label->isVisible());
        QVERIFY(label->text().startsWith(QStringLiteral(" Данная  линия  делит  отрезок  АВ")));
        QVERIFY(label->text().endsWith(QStringLiteral("равноудаленных  от  концов  отрезка.")));
    }
};

QTEST_MAIN(ConstructionWindowsTest)
#include "construction_windows_test.moc"
