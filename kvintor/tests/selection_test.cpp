// Kvintor's selection window and the way to the calculators and back.
#include "kvintor/program.h"
#include "windows.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// False for a window that is hidden and also for one that does not exist, so a test that must tell
// the two apart asks window() itself, as confirmShowsTheChosenCalculator does.
bool visible(const char *name)
{
    QWidget *w = window(name);
    return w && w->isVisible();
}

// Looks for a descendant by type and object name together. The result is null when the window is
// missing, and also when a child has the name but another type.
template <class T>
T *control(const char *form, const char *name)
{
    QWidget *w = window(form);
    return w ? w->findChild<T *>(QString::fromUtf8(name)) : nullptr;
}

// Works for radio buttons and push buttons alike, since both derive from QAbstractButton. A failed
// QVERIFY2 returns from this helper only: the test is marked as failed, but the calling function
// goes on with its next line.
void click(const char *form, const char *name)
{
    auto *b = control<QAbstractButton>(form, name);
    QVERIFY2(b, name);
    b->click();
}

} // namespace

// Each test, and each row of a test with data, gets a program of its own from init and loses it in
// cleanup. Choices, typed values and open windows therefore never carry over from one test to the
// next.
class SelectionTest : public QObject
{
    Q_OBJECT

private slots:
    // The locale is set before the start because a default QLocale takes the default in force when
    // it is constructed.
    void init() { QLocale::setDefault(QLocale(QLocale::Russian)); run_ = kvintor::start(); }
    // Without this reset, the next init would run start() while the old program still lived: the
    // assignment destroys the old object only after the new one is made.
    void cleanup() { run_.reset(); }

    void startsWithTheSelectionWindow()
    {
        QVERIFY(visible("Form1"));
        QCOMPARE(control<QLabel>("Form1", "Label2")->text(), QStringLiteral("Kvintor"));
        QCOMPARE(control<QLabel>("Form1", "Label4")->text(), QStringLiteral("ВЫБЕРИТЕ  ПРОГРАММУ"));
        QCOMPARE(control<QRadioButton>("Form1", "Option1")->text(), QStringLiteral("АЛГЕБРАИЧЕСКИЕ  ФУНКЦИИ"));
        QCOMPARE(control<QRadioButton>("Form1", "Option2")->text(), QStringLiteral("ТРИГОНОМЕТРИЧЕСКИЕ  ФУНКЦИИ"));
        QCOMPARE(control<QRadioButton>("Form1", "Option3")->text(),
                 QStringLiteral("ОБРАТНЫЕ ТРИГОНОМЕТРИЧЕСКИЕ (КРУГОВЫЕ)  ФУНКЦИИ"));
        QCOMPARE(control<QPushButton>("Form1", "Command1")->text(), QStringLiteral("ПОДТВЕРДИТЕ  ВЫБОР"));
        // Nothing is chosen beforehand, which is the state confirmWithoutChoiceDoesNothing starts
        // from.
        for (const char *option : {"Option1", "Option2", "Option3"})
            QVERIFY(!control<QRadioButton>("Form1", option)->isChecked());
        QWidget *bar = control<QWidget>("Form1", "StatusBar1");
        QVERIFY(bar);
        QCOMPARE(bar->findChild<QLabel *>("Panel2")->text(), QStringLiteral("Non sholae, sed vitae discimus !"));
        QCOMPARE(bar->findChild<QLabel *>("Panel3")->text(), QStringLiteral("Мы учимся не для школы, а для жизни !"));
        QCOMPARE(bar->findChild<QLabel *>("Panel4")->text(), QString());
        // The expected date is formatted here with the locale from init, not written out as text.
        QCOMPARE(bar->findChild<QLabel *>("Panel1")->text(),
                 QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
        // Panel4 has to exist and be empty, whereas Panel5 must not exist at all.
        QVERIFY(!bar->findChild<QLabel *>("Panel5"));
    }

    void confirmWithoutChoiceDoesNothing()
    {
        click("Form1", "Command1");
        // Passes whether the calculators have not been created yet or are merely hidden.
        for (const char *form : {"Form2", "Form3", "Form4"})
            QVERIFY2(!visible(form), form);
        QVERIFY(visible("Form1"));
    }

    // Pairs each option button with the window it opens. The rows also serve
    // returnHidesEveryCalculator.
    void confirmShowsTheChosenCalculator_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("shown");
        QTest::newRow("algebraic") << "Option1" << "Form2";
        QTest::newRow("trigonometric") << "Option2" << "Form3";
        QTest::newRow("inverse") << "Option3" << "Form4";
    }

    void confirmShowsTheChosenCalculator()
    {
        QFETCH(QString, option);
        QFETCH(QString, shown);
        // The byte array made by toUtf8() lives until the end of the full statement, so its
        // pointer is good for this call. Kept in a variable for later lines, the pointer would
        // dangle.
        click("Form1", option.toUtf8().constData());
        click("Form1", "Command1");
        for (const char *form : {"Form2", "Form3", "Form4"}) {
            // The first confirm creates all three; only the chosen one is in view.
            QVERIFY2(window(form), form);
            // Checks both directions at once: for Option2, shown is Form3, so Form2 and Form4 must
            // be out of view and Form3 in view.
            QCOMPARE(visible(form), shown == QLatin1String(form));
        }
        QVERIFY(visible("Form1"));
        QVERIFY(window(shown.toUtf8().constData())->isMaximized());
        QCOMPARE(control<QPushButton>(shown.toUtf8().constData(), "Command2")->text(),
                 QStringLiteral("ПЕРЕХОД  НА  ГЛАВНУЮ  СТРАНИЦУ"));
    }

    // Qt Test finds a test's rows by its name with _data added, so this forwarding function is
    // what gives the return test the same three rows.
    void returnHidesEveryCalculator_data() { confirmShowsTheChosenCalculator_data(); }

    void returnHidesEveryCalculator()
    {
        QFETCH(QString, option);
        QFETCH(QString, shown);
        click("Form1", option.toUtf8().constData());
        click("Form1", "Command1");
        click(shown.toUtf8().constData(), "Command2");
        for (const char *form : {"Form2", "Form3", "Form4"})
            QVERIFY2(!visible(form), form);
        QVERIFY(visible("Form1"));
        // The choice survives the return: the next confirm reopens the same window.
        QVERIFY(control<QRadioButton>("Form1", option.toUtf8().constData())->isChecked());
        // No option is clicked again here, so the window opens from the remembered choice alone.
        click("Form1", "Command1");
        QVERIFY(visible(shown.toUtf8().constData()));
    }

    // Uses two calculators in one run: the second confirm must show the newly chosen window
    // without bringing back the one opened before.
    void inverseThenAlgebraic()
    {
        click("Form1", "Option3");
        click("Form1", "Command1");
        click("Form4", "Command2");
        click("Form1", "Option1");
        click("Form1", "Command1");
        QVERIFY(visible("Form2"));
        QVERIFY(!visible("Form4"));
        QVERIFY(!visible("Form3"));
    }

    void closeBoxOfACalculatorReturns()
    {
        click("Form1", "Option2");
        click("Form1", "Command1");
        // close() returns false when the window refuses the close event. The window is
        // nevertheless out of view afterwards, as the next line checks.
        QVERIFY(!window("Form3")->close());   // the close is answered by the return button
        QVERIFY(!visible("Form3"));
        QVERIFY(visible("Form1"));
    }

    // The sum 2 + 3 = 5 is worked out before the return and not again afterwards, so the last
    // checks read what the window kept.
    void calculatorKeepsWhatWasTyped()
    {
        click("Form1", "Option1");
        click("Form1", "Command1");
        click("Form2", "Option1");
        control<QLineEdit>("Form2", "Text1")->setText(QStringLiteral("2"));
        control<QLineEdit>("Form2", "Text2")->setText(QStringLiteral("3"));
        click("Form2", "Command1");
        click("Form2", "Command2");
        click("Form1", "Command1");
        QCOMPARE(control<QLineEdit>("Form2", "Text1")->text(), QStringLiteral("2"));
        QCOMPARE(control<QLineEdit>("Form2", "Text3")->text(), QStringLiteral("5"));
        QVERIFY(control<QRadioButton>("Form2", "Option1")->isChecked());
    }

    // The return empties nothing: notes, boxes and the operation mode are as left.
    void calculatorKeepsNotesAndMode()
    {
        click("Form1", "Option1");
        click("Form1", "Command1");
        click("Form2", "Option14");
        control<QLineEdit>("Form2", "Text1")->setText(QStringLiteral("8"));
        control<QLineEdit>("Form2", "Text2")->setText(QStringLiteral("2"));
        click("Form2", "Command2");
        click("Form1", "Command1");
        QCOMPARE(control<QLabel>("Form2", "Label4")->text(), QStringLiteral("а - положительное число"));
        QVERIFY(control<QLabel>("Form2", "Label4")->isVisible());
        QCOMPARE(control<QLabel>("Form2", "Label5")->text(), QStringLiteral("b - положительное число"));
        QVERIFY(control<QLabel>("Form2", "Label5")->isVisible());
        QCOMPARE(control<QLineEdit>("Form2", "Text2")->text(), QStringLiteral("2"));
        // This is the first calculation in the test, made only after the return, so its result
        // depends on the mode and both numbers having been kept.
        click("Form2", "Command1");
        QCOMPARE(control<QLineEdit>("Form2", "Text3")->text(), QStringLiteral("3"));   // log to base 2 of 8
    }

    // Leaves a picture of the selection window in the temporary directory for a person to look at.
    // Only the saving is checked, not the appearance, and each run writes to the same file name.
    void look()
    {
        const QString path = QDir::temp().filePath(QStringLiteral("kvintor_Form1.png"));
        QVERIFY(window("Form1")->grab().save(path));
        qInfo("grab saved to %s", qPrintable(path));
    }

private:
    // Owns the running program between init and cleanup.
    std::unique_ptr<QObject> run_;
};

// The moc output is included after this because the class with Q_OBJECT is defined in this source
// file, and the generated code needs its full definition.
QTEST_MAIN(SelectionTest)
#include "selection_test.moc"
