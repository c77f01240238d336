// Mirel's window switch: the selection window, the confirm button, the return, description
// and back buttons, the close boxes.
#include "mirel/program.h"

#include "common/surface.h"
#include "common/test_support.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using common::Surface;
using common::testing::control;
using common::testing::window;

// Clicks through the program's windows, named by form number, and checks which are on screen and
// which have been created. Every test begins with a fresh program that shows Form1 with no option
// chosen; choose picks an option and confirms it, while confirm alone repeats the earlier choice.
// Telling a hidden window from one not yet created matters throughout, because forms are created
// on demand and keep their contents when hidden. The order of the clicks matters too: part of a
// form's reset happens on return and part on the next confirm.
class NavigationTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QObject> run;

    void choose(const char *option)
    {
        control<QRadioButton>("Form1", option)->click();
        confirm();
    }
    void confirm() { control<QPushButton>("Form1", "Command1")->click(); }
    void click(const char *form, const char *button) { control<QPushButton>(form, button)->click(); }
    // Which of Form1 ... Form7 are on screen, as a string like "1 2".
    QString visible()
    {
        QStringList shown;
        for (int i = 1; i <= 7; ++i) {
            // The pointer is null until the form has been created, so it is tested before
            // isVisible; a form not yet created counts as not shown.
            QWidget *w = window(QString("Form%1").arg(i));
            if (w && w->isVisible())
                shown << QString::number(i);
        }
        return shown.join(' ');
    }
    bool exists(int form) { return window(QString("Form%1").arg(form)) != nullptr; }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Russian));
        run = mirel::start();
    }
    // Ends the program after each test, so that the next one can expect Form2 to Form7 not to
    // exist.
    void cleanup() { run.reset(); }

    void startsWithTheSelectionWindow()
    {
        QWidget *form1 = window("Form1");
        QVERIFY(form1);
        QVERIFY(form1->isVisible());
        QVERIFY(form1->windowState() & Qt::WindowMaximized);
        // The test needs a display, real or virtual, of exactly this size.
        QCOMPARE(form1->screen()->size(), QSize(1280, 1024));
        for (int i = 2; i <= 7; ++i)
            QVERIFY(!exists(i));   // created on first touch only
        for (const char *o : {"Option1", "Option2", "Option3", "Option4"})
            QVERIFY(!control<QRadioButton>("Form1", o)->isChecked());
        QCOMPARE(control<QLabel>("Form1", "Panel3")->text(), QStringLiteral("Amat victoria curam !"));
        QCOMPARE(control<QLabel>("Form1", "Panel4")->text(), QStringLiteral("Победа любит старание !"));
        QCOMPARE(control<QLabel>("Form1", "Panel1")->toolTip(), QStringLiteral("Местное время"));
        QCOMPARE(control<QLabel>("Form1", "Panel2")->toolTip(), QStringLiteral("Текущая дата"));
        QCOMPARE(control<QLabel>("Form1", "Panel2")->text(),
                 QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
        // The faces of the table, on the free fonts that stand in for them.
        QCOMPARE(QFontInfo(control<QLabel>("Form1", "Label2")->font()).family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(QFontInfo(control<QLabel>("Form1", "Label4")->font()).family(), QStringLiteral("Liberation Sans"));
        // A point is 1/72 inch, so the size is 13.5 × 96 / 72 = 18 pixels.
        QCOMPARE(control<QLabel>("Form1", "Label4")->font().pixelSize(), 18);   // 13.5 points at 96 dpi
        QCOMPARE(control<QPushButton>("Form1", "Command1")->geometry(), QRect(488, 408, 537, 33));
        QCOMPARE(form1->focusWidget(), control<QPushButton>("Form1", "Command1"));
    }

    void theClearButtonHasTheFocusFirst()
    {
        choose("Option1");
        QCOMPARE(window("Form2")->focusWidget(), control<QPushButton>("Form2", "Command2"));
        // The walk starts at the focused button. nextInFocusChain also returns widgets that take
        // no focus, so the eight names must follow directly, with nothing in between.
        QWidget *w = control<QPushButton>("Form2", "Command2");
        const char *order[] = {"Text7", "Text6", "Text4", "Text3", "Text5", "Command1", "Text2", "Text1"};
        for (const char *next : order) {
            w = w->nextInFocusChain();
            QCOMPARE(w->objectName(), QString(next));
        }
    }

    void confirmBeforeAnyChoiceDoesNothing()
    {
        // No option is checked at the start, so confirm has nothing to open and must not create
        // the other windows either.
        confirm();
        QCOMPARE(visible(), QStringLiteral("1"));
        for (int i = 2; i <= 7; ++i)
            QVERIFY(!exists(i));
    }

    void confirmOpensTheChosenWindow_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("shown");
        // Option n opens Form n + 1 beside Form1, which stays on screen.
        QTest::newRow("points") << "Option1" << "1 2";
        QTest::newRow("segments") << "Option2" << "1 3";
        QTest::newRow("two lines") << "Option3" << "1 4";
        QTest::newRow("line and parabola") << "Option4" << "1 5";
    }
    void confirmOpensTheChosenWindow()
    {
        QFETCH(QString, option);
        QFETCH(QString, shown);
        choose(qPrintable(option));
        QCOMPARE(visible(), shown);
        for (int i = 2; i <= 5; ++i)
            QVERIFY(exists(i));   // the first confirm creates all four
        QVERIFY(!exists(6) && !exists(7));
        // The last digit of the expected text names the opened form: "1 3" gives Form3.
        QWidget *w = window("Form" + shown.right(1));
        QVERIFY(w->windowState() & Qt::WindowMaximized);
    }

    void returnAndReopenThePointsWindow()
    {
        choose("Option1");
        control<QLineEdit>("Form2", "Text1")->setText("16");
        control<QLineEdit>("Form2", "Text2")->setText("1");
        click("Form2", "Command1");   // a range message
        control<QLineEdit>("Form2", "Text1")->setText("1");
        click("Form2", "Command1");   // and a point
        // This pointer is used again after the return, which relies on the window being hidden and
        // not destroyed.
        auto *plane = control<Surface>("Form2", "Picture1");
        QCOMPARE(QColor(plane->pixelAt(1, 1)), QColor(Qt::blue));
        // Puts a message text into the box by hand; it must survive both the return and the next
        // confirm.
        control<QLineEdit>("Form2", "Text3")->setText("X>Xmax - измените!");
        click("Form2", "Command3");
        QCOMPARE(visible(), QStringLiteral("1"));
        QVERIFY(exists(6) && exists(7));   // the return touches the pages too
        confirm();   // the choice is kept
        QCOMPARE(visible(), QStringLiteral("1 2"));
        // The reopened window has a white plane and hidden captions, while the text boxes keep
        // what was in them.
        QCOMPARE(QColor(plane->pixelAt(1, 1)), QColor(Qt::white));
        QVERIFY(!control<QLabel>("Form2", "Label7")->isVisible());
        QVERIFY(!control<QLabel>("Form2", "Label8")->isVisible());
        QCOMPARE(control<QLineEdit>("Form2", "Text1")->text(), QStringLiteral("1"));
        QCOMPARE(control<QLineEdit>("Form2", "Text3")->text(), QStringLiteral("X>Xmax - измените!"));
    }

    void confirmAgainWithoutReturnKeepsTheCaptions()
    {
        choose("Option1");
        control<QLineEdit>("Form2", "Text1")->setText("1");
        control<QLineEdit>("Form2", "Text2")->setText("1");
        click("Form2", "Command1");
        confirm();   // the selection window brought to the front by hand
        auto *plane = control<Surface>("Form2", "Picture1");
        QCOMPARE(QColor(plane->pixelAt(1, 1)), QColor(Qt::white));
        // No return came in between. Confirm clears the plane but leaves the captions, so hiding
        // them, as the test above expects, is the work of the return.
        QVERIFY(control<QLabel>("Form2", "Label7")->isVisible());
        QVERIFY(control<QLabel>("Form2", "Label8")->isVisible());
    }

    void returnButtons_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("pagesCreated");
        // The segments window returns by Command4, and its return leaves Form6 uncreated, unlike
        // that of the other two.
        QTest::newRow("segments") << "Option2" << "Form3" << "Command4" << false;
        QTest::newRow("two lines") << "Option3" << "Form4" << "Command2" << true;
        QTest::newRow("line and parabola") << "Option4" << "Form5" << "Command2" << true;
    }
    void returnButtons()
    {
        QFETCH(QString, option);
        QFETCH(QString, form);
        QFETCH(QString, button);
        QFETCH(bool, pagesCreated);
        choose(qPrintable(option));
        click(qPrintable(form), qPrintable(button));
        QCOMPARE(visible(), QStringLiteral("1"));
        QCOMPARE(exists(6), pagesCreated);
        // Form1 still holds the chosen option, so a bare confirm opens the same window again.
        confirm();
        QVERIFY(window(form)->isVisible());
    }

    void descriptionPagesAndBack_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("page");
        QTest::newRow("two lines") << "Option3" << "Form4" << "Form6";
        QTest::newRow("line and parabola") << "Option4" << "Form5" << "Form7";
    }
    void descriptionPagesAndBack()
    {
        QFETCH(QString, option);
        QFETCH(QString, form);
        QFETCH(QString, page);
        choose(qPrintable(option));
        click(qPrintable(form), "Command3");
        // Opening a page hides the form as well, so a single digit is expected. The back button
        // then brings back the form alone, and Form1 stays hidden until the form's own return.
        QCOMPARE(visible(), page.right(1));   // the selection window is hidden too
        click(qPrintable(page), "Command1");
        QCOMPARE(visible(), form.right(1));
        click(qPrintable(form), "Command2");
        QCOMPARE(visible(), QStringLiteral("1"));
    }

    void closeBoxes()
    {
        choose("Option1");
        QWidget *points = window("Form2");
        points->close();   // acts as the return button
        QCOMPARE(visible(), QStringLiteral("1"));
        // Hidden as the return button hides it, its platform window given back; the same
        // window, with its controls, for the next time.
        QVERIFY(!points->windowHandle());
        // Comparing pointers shows that the window was kept and not made again under the same
        // name.
        QCOMPARE(window("Form2"), points);
        choose("Option3");
        // This hides Form1 too, so closing Form4 below has to bring it back, or nothing would be
        // left on screen.
        control<QPushButton>("Form4", "Command3")->click();
        window("Form6")->close();   // acts as the back button
        QCOMPARE(visible(), QStringLiteral("4"));
        window("Form4")->close();
        QCOMPARE(visible(), QStringLiteral("1"));
        window("Form1")->close();   // ends the program: no window lingers
        QCOMPARE(visible(), QString());
    }
};

// The test class is declared in this source file and not in a header, so its moc output is
// included after it.
QTEST_MAIN(NavigationTest)
#include "navigation_test.moc"
