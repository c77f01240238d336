// The selection window, the program windows it opens and their return buttons.
#include "driving.h"
#include "inequality_window.h"

#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>

// Each test starts its own run and keeps it in a local variable. The variable looks idle but owns
// the window set; without it the set would be destroyed at once.
class NavigationTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test and each data row, so the locale doesn't depend on the
    // machine.
    void init() { QLocale::setDefault(QLocale(QLocale::Russian)); }
    void startsWithTheSelectionWindow();
    void confirmWithoutChoiceDoesNothing();
    void lastOptionClickedWins();
    void confirmShowsOneWindow_data();
    void confirmShowsOneWindow();
    void returnEmptiesBoxesAndKeepsSign_data();
    void returnEmptiesBoxesAndKeepsSign();
    void systemWindowReturns();
    void closeBoxOfProgramWindowReturns();
    void statusBars();
    void optionCirclesShowOnEveryWindow();
};

void NavigationTest::startsWithTheSelectionWindow()
{
    auto run = inequalities::start();
    QWidget *selection = window("Form2");
    QVERIFY(selection && selection->isVisible());
    // start() registers Form2 to Form5, so no window of this name can turn up.
    QVERIFY(!window("Form1"));
    QVERIFY(!window("Form3"));   // program windows come with the first confirm
    // The comparison is exact: the double spaces belong to the caption.
    QCOMPARE(control<QLabel>(selection, "Label2")->text(), QStringLiteral("ГРАФИЧЕСКОЕ  РЕШЕНИЕ  НЕРАВЕНСТВ"));
    QCOMPARE(control<QAbstractButton>(selection, "Option3")->text(),
             QStringLiteral("СИСТЕМА  НЕРАВЕНСТВ ПЕРВОЙ И  ВТОРОЙ СТЕПЕНИ"));
    QCOMPARE(control<QAbstractButton>(selection, "Command1")->toolTip(), QStringLiteral("Чего ждем?"));
}

// With choice_ still 0, confirm() returns before it hides Form2 or asks for another form, so the
// three program windows don't even exist afterwards.
void NavigationTest::confirmWithoutChoiceDoesNothing()
{
    auto run = inequalities::start();
    click(window("Form2"), "Command1");
    QVERIFY(window("Form2")->isVisible());
    QVERIFY(!window("Form3") && !window("Form4") && !window("Form5"));
}

// Each click overwrites choice_, here first with 2 and then with 1.
void NavigationTest::lastOptionClickedWins()
{
    auto run = inequalities::start();
    QWidget *selection = window("Form2");
    click(selection, "Option2");
    click(selection, "Option1");
    click(selection, "Command1");
    QVERIFY(window("Form3")->isVisible());
    // Form4 exists although it was not chosen, because confirm() goes through all three forms,
    // showing one and hiding the others. That is why the pointer can be used without a check.
    QVERIFY(!window("Form4")->isVisible());
}

void NavigationTest::confirmShowsOneWindow_data()
{
    QTest::addColumn<int>("choice");
    QTest::newRow("first degree") << 1;
    QTest::newRow("second degree") << 2;
    QTest::newRow("system") << 3;
}

void NavigationTest::confirmShowsOneWindow()
{
    QFETCH(int, choice);
    auto run = inequalities::start();
    open(choice);
    // The first confirm creates all three program windows; exactly one is on screen.
    for (int form = 2; form <= 5; ++form) {
        QWidget *w = window(QStringLiteral("Form%1").arg(form));
        QVERIFY(w);
        // Option n opens Form n + 2, so choice 2 must leave Form4 alone on screen. Starting at 2
        // also checks that Form2 itself has gone, since choice + 2 is at least 3.
        QCOMPARE(w->isVisible(), form == choice + 2);
    }
    // A program window opens with no sign chosen, also where an option is first in tab order.
    if (auto *w = dynamic_cast<inequalities::InequalityWindow *>(window(QStringLiteral("Form%1").arg(choice + 2)))) {
        // The cast gives null for Form5, which derives straight from common::Window, so this part
        // is skipped for the third row. The stored number and the buttons are checked separately
        // because one could change without the other.
        QCOMPARE(w->signChoice(), qint16(0));
        QVERIFY(!control<QRadioButton>(w, "Option1")->isChecked());
        QVERIFY(!control<QRadioButton>(w, "Option2")->isChecked());
    }
}

void NavigationTest::returnEmptiesBoxesAndKeepsSign_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("first degree") << 1 << QStringList{"Text1", "Text2", "Text5"};
    // The same boxes as in the window's own return list, with the axis limit included.
    QTest::newRow("second degree") << 2 << QStringList{"Text1", "Text2", "Text3", "Text5"};
}

// The rows cover the two windows with a single sign; Form5 keeps two signs and has its own test
// below.
void NavigationTest::returnEmptiesBoxesAndKeepsSign()
{
    QFETCH(int, choice);
    QFETCH(QStringList, boxes);
    auto run = inequalities::start();
    QWidget *w = open(choice);
    // The limit is 15 at the first opening. After the return the box is expected empty, not reset
    // to 15.
    QCOMPARE(control<QLineEdit>(w, "Text5")->text(), QStringLiteral("15"));
    // Text1 and its neighbours start out empty, so they are filled first; otherwise finding them
    // empty later would prove nothing.
    for (const QString &box : boxes)
        type(w, qPrintable(box), QStringLiteral("2"));
    click(w, "Option2");
    click(w, "Command2");
    QVERIFY(window("Form2")->isVisible());
    QVERIFY(!w->isVisible());

    click(window("Form2"), "Command1");   // the choice survives the return
    // The same pointer as before: the window was hidden, not destroyed, which is how the sign can
    // outlive the return.
    QVERIFY(w->isVisible());
    for (const QString &box : boxes)
        QCOMPARE(control<QLineEdit>(w, qPrintable(box))->text(), QString());
    QVERIFY(control<QRadioButton>(w, "Option2")->isChecked());
    QVERIFY(!control<QRadioButton>(w, "Option1")->isChecked());
    QCOMPARE(dynamic_cast<inequalities::InequalityWindow *>(w)->signChoice(), qint16(2));
}

void NavigationTest::systemWindowReturns()
{
    auto run = inequalities::start();
    QWidget *w = open(3);
    click(w, "Command2");
    QVERIFY(window("Form2")->isVisible());
    QVERIFY(!w->isVisible());
}

void NavigationTest::closeBoxOfProgramWindowReturns()
{
    auto run = inequalities::start();
    QWidget *w = open(2);
    type(w, "Text1", QStringLiteral("3"));
    // close() stands for the user's click on the close box, which start() ties to Command2.
    w->close();
    QVERIFY(!w->isVisible());
    QVERIFY(window("Form2")->isVisible());
    // The emptied box shows that the return button's handler ran; merely hiding the window would
    // have kept the 3.
    QCOMPARE(control<QLineEdit>(w, "Text1")->text(), QString());
}

void NavigationTest::statusBars()
{
    auto run = inequalities::start();
    // One confirm creates all three program windows, so the bars of the hidden ones can be
    // examined as well.
    open(1);
    // nullptr marks the time and date panels, whose text changes from run to run; for these it is
    // enough that they are not empty.
    const char *texts[] = {nullptr, nullptr, "Doctrina citra usum minime valet. ",
                           "Знание без применения мало стоит.", ""};
    const char *tips[] = {"Местное время", "Текущая дата", "", "", ""};
    for (const char *form : {"Form2", "Form3", "Form4", "Form5"}) {
        QWidget *bar = control(window(form), "StatusBar2");
        // Form2 passes nullptr to addStatusBar and so has no tooltip on the bar itself.
        QCOMPARE(bar->toolTip(), QLatin1String(form) == QLatin1String("Form2") ? QString()
                                                                              : QStringLiteral("Вникайте!"));
        for (int i = 0; i < 5; ++i) {
            auto *panel = control<QLabel>(bar, qPrintable(QStringLiteral("Panel%1").arg(i + 1)));
            if (texts[i])
                QCOMPARE(panel->text(), QString::fromUtf8(texts[i]));
            else
                QVERIFY(!panel->text().isEmpty());   // the time and the date
            QCOMPARE(panel->toolTip(), QString::fromUtf8(tips[i]));
            // Every text shows whole inside its panel's frame.
            const int used = QFontMetrics(panel->font()).horizontalAdvance(panel->text().trimmed());
            // The text begins after the indent, so both count towards the width. Trimming leaves
            // out the blank at the end of the motto, which may pass the edge unseen.
            QVERIFY2(panel->indent() + used <= panel->contentsRect().width(),
                     qPrintable(panel->objectName() + QStringLiteral(" of ") + QLatin1String(form)));
        }
    }
}

void NavigationTest::optionCirclesShowOnEveryWindow()
{
    // The desktop draws an option's circle white whatever the button's background; on
    // Form2's dark green a circle in the background colour could not be seen.
    auto run = inequalities::start();
    open(1);
    for (const char *form : {"Form2", "Form3", "Form4", "Form5"}) {
        for (QRadioButton *option : window(form)->findChildren<QRadioButton *>()) {
            // A checked option has its mark in the middle of the circle, where the pixel is taken.
            if (option->isChecked())
                continue;   // Form2's Option1, which opened Form3
            QStyleOptionButton look;
            // The style needs the button's size, state and palette to work out where the circle
            // lies.
            look.initFrom(option);
            const QRect circle = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator,
                                                                 &look, option);
            // grab() renders the button into an image even when its window is hidden, as three of
            // the four are here.
            const QImage drawn = option->grab().toImage();
            QCOMPARE(QColor(drawn.pixel(circle.center())), QColor(Qt::white));
        }
    }
}

QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
