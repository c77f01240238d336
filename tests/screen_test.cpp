// What the screen shows after every click: a short click after a long one (a clear after a
// plot, a plot that draws little after one that drew much) reaches the screen like any
// other, in every program. The screen is read as the platform has it, never from the
// surface's own image; the same table runs under the offscreen platform and under X11.
#include "constructions/program.h"
#include "formula_test/program.h"
#include "formula_test/tests/driver.h"
#include "inequalities/program.h"
#include "mirel/program.h"

#include "common/test_support.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QtTest>

#include <functional>

using common::testing::control;
using common::testing::settleOnScreen;
using common::testing::window;

namespace {

// A failed check returns from this helper only, not from the test: the caller runs on, and the
// loop over the clicks finds the failure through currentTestFailed().
void type(const char *form, const char *box, const char *text)
{
    auto *edit = control<QLineEdit>(form, box);
    QVERIFY2(edit, box);
    // Replaces whatever the box held, so a case can plot at "15" and then at "-5" through the same
    // box.
    edit->setText(QString::fromUtf8(text));
}

void press(const char *form, const char *button)
{
    // Looked up by the common base class, as both option and command buttons are pressed through
    // here.
    auto *b = control<QAbstractButton>(form, button);
    QVERIFY2(b, button);
    // The clicked() signal is emitted before this returns; on a disabled button nothing happens
    // and no failure is recorded here.
    b->click();
}

// One click of a case (with what it types first), named for the failure message.
struct Click {
    QString name;
    // Nothing is typed or pressed while the table is built, only when the test calls this.
    std::function<void()> act;
};

// The table fills these fields by position, so a change of their order must be made in every case
// too.
struct Case {
    std::function<std::unique_ptr<QObject>()> start;
    std::function<void()> open;   // from the program's first window to the one tested
    const char *form;
    // Each of these is checked after each click, also when that click was meant for another one.
    QStringList surfaces;          // the window's surfaces whose screen is checked
    // All clicks act on one run of the program, so each starts from the screen the one before it
    // left.
    QList<Click> clicks;           // a long click first, the short ones after it
};

// The plot button Command1 of a plane window with the axis limit in Text5.
Click plotAt(const char *form, const char *limit)
{
    // The lambda copies the pointers, not the characters; the callers pass string literals, which
    // live as long as the table does.
    return {QStringLiteral("plot at ") + limit, [=] {
                type(form, "Text5", limit);
                press(form, "Command1");
            }};
}

// Mirel's points window: a point and its axis limit.
Click plotPoint(const char *x, const char *y, const char *limit)
{
    return {QStringLiteral("plot (%1; %2) at %3").arg(x, y, limit), [=] {
                type("Form2", "Text1", x);
                type("Form2", "Text2", y);
                type("Form2", "Text5", limit);
                press("Form2", "Command1");
            }};
}

// A program window chosen on the selection window by its option and the confirm button.
std::function<void()> choose(const char *selection, const char *option)
{
    // Gives back an action and presses nothing itself. It serves directly as a case's open step,
    // while inside another lambda it needs a second pair of brackets to run.
    return [=] {
        press(selection, option);
        press(selection, "Command1");
    };
}

// The key is both the test row's name and the way back to its case. A map holds a key once, so two
// cases under one name would leave only one of them.
const QMap<QString, Case> &cases()
{
    static const QMap<QString, Case> all = {
        {"Mirel points: clear after a plot",
         {mirel::start, choose("Form1", "Option1"), "Form2", {"Picture1"},
          {plotPoint("2,5", "-1", "15"),
           {"clear", [] { press("Form2", "Command2"); }}}}},
        {"Mirel points: clear after a plot, the window shown again",
         {mirel::start, choose("Form1", "Option1"), "Form2", {"Picture1"},
          {plotPoint("2,5", "-1", "15"),
           {"return and open again", [] {
                // Leaves Form2 and comes back to it through Form1. The surface is compared after
                // this click as well, before the next plot draws on it.
                press("Form2", "Command3");
                choose("Form1", "Option1")();
            }},
           plotPoint("1", "1", "3"),
           {"clear", [] { press("Form2", "Command2"); }}}}},
        {"Mirel two lines: -5 and -7 after 15",
         {mirel::start,
          [] {
              // The window is opened first, since the boxes filled next are looked up in it.
              choose("Form1", "Option3")();
              type("Form4", "Text1", "1");
              type("Form4", "Text2", "0");
              type("Form4", "Text3", "-1");
              type("Form4", "Text4", "1");
          },
          "Form4", {"Picture1"}, {plotAt("Form4", "15"), plotAt("Form4", "-5"), plotAt("Form4", "-7")}}},
        {"Mirel line and parabola: -5 and -7 after 15",
         {mirel::start,
          [] {
              choose("Form1", "Option4")();
              type("Form5", "Text1", "1");
              type("Form5", "Text2", "0");
          },
          "Form5", {"Picture1"}, {plotAt("Form5", "15"), plotAt("Form5", "-5"), plotAt("Form5", "-7")}}},
        {"Ziruzevuror first degree: -5 after 15, twice",
         {inequalities::start,
          [] {
              choose("Form2", "Option1")();
              type("Form3", "Text1", "1");
              type("Form3", "Text2", "0");
              // Pressed once here and not by plotAt(), so the choice has to hold through all four
              // plots.
              press("Form3", "Option1");
          },
          "Form3", {"Picture1"},
          {plotAt("Form3", "15"), plotAt("Form3", "-5"), plotAt("Form3", "15"), plotAt("Form3", "-5")}}},
        {"Ziruzevuror system: -5 after 15, twice",
         {inequalities::start,
          [] {
              choose("Form2", "Option3")();
              // Text5 is left out because plotAt() fills it with the limit before each plot. Boxes
              // and values pair by index: Text7 gets "-2".
              const char *boxes[] = {"Text1", "Text2", "Text3", "Text4", "Text6", "Text7"};
              const char *values[] = {"1", "0", "0", "1", "0", "-2"};
              for (int i = 0; i < 6; ++i)
                  type("Form5", boxes[i], values[i]);
              press("Form5", "Option1");
              press("Form5", "Option3");
          },
          "Form5", {"Picture1"},
          {plotAt("Form5", "15"), plotAt("Form5", "-5"), plotAt("Form5", "15"), plotAt("Form5", "-5")}}},
        {"Vavivezoda: clear after the steps",
         {constructions::start, choose("Form1", "Option1"), "Form2", {"Picture1", "Picture2"},
          {{"step 1", [] { press("Form2", "Command1"); }},
           {"step 2", [] { press("Form2", "Command2"); }},
           {"clear", [] { press("Form2", "Command6"); }}}}},
        {"Vavivezoda: clear after a step, the window shown again",
         {constructions::start, choose("Form1", "Option1"), "Form2", {"Picture1", "Picture2"},
          {{"step 1", [] { press("Form2", "Command1"); }},
           {"return and open again", [] {
                press("Form2", "Command7");
                choose("Form1", "Option1")();
            }},
           {"step 1 again", [] { press("Form2", "Command1"); }},
           {"clear", [] { press("Form2", "Command6"); }}}}},
        {"REZU: chart after a second attempt",
         {formula_test::start, [] { rezu_test::run(QStringLiteral("start")); }, "Form2", {"Picture1"},
          {{"task 1 right", [] { rezu_test::run(QStringLiteral("R1")); }},
           {"task 2 right at the second attempt", [] { rezu_test::run(QStringLiteral("H2")); }},
           {"task 3 wrong twice", [] { rezu_test::run(QStringLiteral("Z3")); }},
           {"task 4 right at the second attempt", [] { rezu_test::run(QStringLiteral("H4")); }}}}},
        {"REZU: the next pupil's first chart",
         {formula_test::start, [] { rezu_test::run(QStringLiteral("start")); }, "Form2", {"Picture1"},
          {{"nine tasks right", [] { rezu_test::run(QStringLiteral("R1 R2 R3 R4 R5 R6 R7 R8 R9")); }},
           {"continue and start again", [] { rezu_test::run(QStringLiteral("continue start")); }},
           {"task 1 right", [] { rezu_test::run(QStringLiteral("R1")); }}}}},
    };
    return all;
}

} // namespace

class ScreenTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each row, hence before the program starts. Under this locale "2,5" reads as two
    // and a half.
    void init() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }

    void shortClickAfterLongOne_data()
    {
        QTest::addColumn<QString>("name");
        // The keys come sorted, so the rows run in the order of their names, not of the table.
        for (const QString &name : cases().keys())
            QTest::newRow(qPrintable(name)) << name;
    }
    void shortClickAfterLongOne()
    {
        QFETCH(QString, name);
        // On a const map operator[] returns a copy, which this reference keeps alive to the end of
        // the function.
        const Case &c = cases()[name];
        // Owns the program until the function returns, early returns included, so no row inherits
        // the windows of another.
        auto run = c.start();
        c.open();
        QVERIFY(window(c.form) && window(c.form)->isVisible());
        for (const Click &click : c.clicks) {
            click.act();
            // Without this stop the screen would be compared after a click that did not fully
            // happen.
            if (QTest::currentTestFailed())
                return;
            for (const QString &surface : c.surfaces) {
                // Looked up anew after each click, since a click may have closed the window and
                // opened it again.
                QWidget *s = control<QWidget>(c.form, surface);
                QVERIFY(s);
                const int differ = settleOnScreen(s);
                // The variable's value is the folder for the pictures, which must exist: "shots"
                // gives shots/Picture1-screen.png and shots/Picture1-own.png.
                if (differ != 0 && qEnvironmentVariableIsSet("SCREEN_TEST_SHOTS")) {
                    // Both pictures, for a look at what the screen kept.
                    const QString stem = qEnvironmentVariable("SCREEN_TEST_SHOTS") + QLatin1Char('/') + surface;
                    // Both pictures are cut from the whole window, so the surface's inner area is
                    // needed in the window's coordinates.
                    const QRect area = common::testing::inWindow(s, s->contentsRect());
                    common::testing::shownWindow(s->window()).copy(area).save(stem + "-screen.png");
                    // grab() makes the window paint itself afresh, so this one shows what the
                    // screen ought to have.
                    s->window()->grab(area).save(stem + "-own.png");
                }
                // Comes after the saving, because a failed check leaves the function at once.
                QVERIFY2(differ == 0, qPrintable(QStringLiteral("%1 on screen: %2 pixels differ from its drawing "
                                                                "(-1: not on screen) after \"%3\"")
                                                     .arg(surface).arg(differ).arg(click.name)));
            }
        }
    }
};

QTEST_MAIN(ScreenTest)
#include "screen_test.moc"
