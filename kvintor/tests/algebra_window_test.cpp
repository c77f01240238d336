// The algebraic calculator driven as a user drives it: option clicks, typing, the result
// button, bad input, and how the window looks.
#include "kvintor/program.h"
#include "windows.h"

#include "common/picture_box.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Looks up a control of Form2 by its name. A name that isn't found is logged before null is
// returned, so the log tells which control a caller was about to use.
template <class T = QWidget>
T *control(const char *name)
{
    T *c = common::testing::control<T>(QStringLiteral("Form2"), QString::fromUtf8(name));
    if (!c)
        qWarning("no control %s", name);
    return c;
}

// Text1 holds a, Text2 holds b and Text3 shows the result. The byte array made from the name lives
// until control() has returned.
QLineEdit *box(int n) { return control<QLineEdit>(QStringLiteral("Text%1").arg(n).toUtf8().constData()); }

// Goes through the common base of radio and push buttons, so one helper serves both. click() runs
// the connected slots before it returns, and the tests can read the result on the next line.
void click(const char *name) { control<QAbstractButton>(name)->click(); }

// No box or label of the window shows inf or nan.
bool showsNoInfinity()
{
    // Matches inside a longer text and in either case, so "-INF" is caught too. The input boxes
    // are searched as well, which matters to tests that type such words themselves.
    const QRegularExpression bad(QStringLiteral("inf|nan"), QRegularExpression::CaseInsensitiveOption);
    for (QLineEdit *e : window("Form2")->findChildren<QLineEdit *>())
        if (e->text().contains(bad))
            return false;
    for (QLabel *l : window("Form2")->findChildren<QLabel *>())
        if (l->text().contains(bad))
            return false;
    return true;
}

// Index i holds the name of option i + 1. badInput() stores the index in its rows, so the order
// must stay as it is.
const char *const options[] = {"Option1", "Option2", "Option3", "Option4", "Option5",
                               "Option6", "Option7", "Option8", "Option9", "Option10",
                               "Option11", "Option12", "Option13", "Option14", "Option15",
                               "Option16", "Option17"};

} // namespace

// Gives every test function and every data row a program run of its own: init() starts it and
// opens Form2 by way of Form1, and cleanup() destroys it. The tests then act on the real controls
// and read back what they show.
class AlgebraWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Set before the start, so the windows are built and used with the decimal comma that the
        // tables below are written in.
        QLocale::setDefault(QLocale(QLocale::Russian));
        run_ = kvintor::start();
        // The first option of Form1 stands for Form2. Going through the confirm button instead of
        // showing the form directly tests that path on each run as well.
        window("Form1")->findChild<QRadioButton *>("Option1")->click();
        window("Form1")->findChild<QPushButton *>("Command1")->click();
        QVERIFY(window("Form2")->isVisible());
    }
    void cleanup() { run_.reset(); }

    // Before the first choice nothing is hidden yet: b and both notes are in view, although some
    // options hide them later.
    void opensWithNothingChosen()
    {
        for (const char *option : options) {
            QVERIFY2(!control<QRadioButton>(option)->isChecked(), option);
            QVERIFY(control<QRadioButton>(option)->isVisible());
        }
        QVERIFY(control<QLabel>("Label4")->isVisible());
        QCOMPARE(control<QLabel>("Label4")->text(), QString());
        QVERIFY(control<QLabel>("Label5")->isVisible());
        QVERIFY(box(2)->isVisible());
        QCOMPARE(control<QLabel>("Label7")->text(), QStringLiteral("АЛГЕБРАИЧЕСКИЙ  КАЛЬКУЛЯТОР"));
        QCOMPARE(control<QLabel>("Label6")->text(), QStringLiteral(" ДЕЛАЙТЕ  СВОЙ  ВЫБОР!"));
        // The Cyrillic and the Latin letter look the same on screen, so the two captions are
        // compared by character code.
        QCOMPARE(control<QRadioButton>("Option9")->text().at(0), QChar(0x0441));   // Cyrillic с
        QCOMPARE(control<QRadioButton>("Option8")->text().at(0), QLatin1Char('c'));
        QCOMPARE(control<QPushButton>("Command1")->text(), QStringLiteral("ВЫВОД РЕЗУЛЬТАТА"));
        // The first control that takes the focus is Option17; focus does not select it.
        QCOMPARE(window("Form2")->focusWidget(), control<QWidget>("Option17"));
    }

    // Without a mode the button must leave everything alone. The 7 put in the result box shows
    // that it is neither overwritten nor emptied, although a and b are readable.
    void resultButtonBeforeAnyOption()
    {
        box(1)->setText(QStringLiteral("2"));
        box(2)->setText(QStringLiteral("3"));
        box(3)->setText(QStringLiteral("7"));
        click("Command1");
        QCOMPARE(box(1)->text(), QStringLiteral("2"));
        QCOMPARE(box(3)->text(), QStringLiteral("7"));
        QVERIFY(!box(1)->property("inputError").isValid());
    }

    void optionOneGroup()
    {
        click("Option8");
        click("Option13");
        // Counts over all 17 options, so a button that fell out of the shared group and stayed
        // checked would raise the sum above 1.
        int checked = 0;
        for (const char *option : options)
            checked += control<QRadioButton>(option)->isChecked();
        QCOMPARE(checked, 1);
        QVERIFY(control<QRadioButton>("Option13")->isChecked());
    }

    void optionClicks_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("noteA");   // "-": hidden
        QTest::addColumn<QString>("noteB");
        QTest::addColumn<bool>("showsB");
        QTest::addColumn<QStringList>("emptied");   // in the order they are emptied
        QTest::addColumn<QString>("a");            // an a that tells the mode by its c
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        // Option10 to Option13 hide b but leave its text in place, while Option6 and Option7 hide
        // it and empty it too. Hence two lists.
        const QStringList all = {"Text1", "Text2", "Text3"};
        const QStringList noB = {"Text1", "Text3"};
        const QString onA = QStringLiteral("а - целое число"), onB = QStringLiteral("b - целое число");
        const QString positiveA = QStringLiteral("а - положительное число");
        // The numbers are picked to tell the operations apart: 7 and 2 give 9, 5, 14, 3,5, 49, 1
        // and 3 for the seven modes that use them, so an option wired to the wrong mode shows the
        // wrong c.
        QTest::newRow("Option1 sum") << "Option1" << "-" << "-" << true << all << "7" << "2" << "9";
        QTest::newRow("Option2 difference") << "Option2" << "-" << "-" << true << all << "7" << "2" << "5";
        QTest::newRow("Option3 product") << "Option3" << "-" << "-" << true << all << "7" << "2" << "14";
        QTest::newRow("Option4 quotient") << "Option4" << "-" << "-" << true << all << "7" << "2" << "3,5";
        QTest::newRow("Option5 power") << "Option5" << "-" << "-" << true << all << "7" << "2" << "49";
        QTest::newRow("Option7 reciprocal") << "Option7" << "а - не равно нулю" << "-" << false << all << "4" << "" << "0,25";
        QTest::newRow("Option6 factorial") << "Option6" << "а - натуральное число" << "-" << false << all << "4" << "" << "24";
        QTest::newRow("Option8 remainder") << "Option8" << onA << onB << true << all << "7" << "2" << "1";
        QTest::newRow("Option9 quotient") << "Option9" << onA << onB << true << all << "7" << "2" << "3";
        QTest::newRow("Option10 exp") << "Option10" << "-" << "-" << false << noB << "0" << "" << "1";
        QTest::newRow("Option11 ln") << "Option11" << positiveA << "-" << false << noB << "1" << "" << "0";
        QTest::newRow("Option12 ten to") << "Option12" << "-" << "-" << false << noB << "2" << "" << "100";
        QTest::newRow("Option13 lg") << "Option13" << positiveA << "-" << false << noB << "1000" << "" << "3";
        QTest::newRow("Option14 log") << "Option14" << positiveA << "b - положительное число" << true << all << "8" << "2" << "3";
        QTest::newRow("Option15 gcd") << "Option15" << onA << onB << true << all << "12" << "18" << "6";
        QTest::newRow("Option16 lcm") << "Option16" << onA << onB << true << all << "4" << "6" << "12";
        QTest::newRow("Option17 root") << "Option17" << "а - неотрицательное число" << "b - неотрицательное число" << true << all << "27" << "3" << "3";
    }

    void optionClicks()
    {
        QFETCH(QString, option);
        QFETCH(QString, noteA);
        QFETCH(QString, noteB);
        QFETCH(bool, showsB);
        QFETCH(QStringList, emptied);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);

        // Both notes shown with a text first, so that hiding is seen.
        click("Option14");
        // textChanged is emitted only when the text really changes. The boxes must therefore hold
        // something before the click, or emptying them would leave no trace in the order.
        for (int i = 1; i <= 3; ++i)
            box(i)->setText(QStringLiteral("5"));
        QStringList order;
        for (int i = 1; i <= 3; ++i)
            connect(box(i), &QLineEdit::textChanged, this,
                    [&order, i] { order << QStringLiteral("Text%1").arg(i); });
        click(option.toUtf8().constData());
        // The lambdas hold a reference to the local list, and the setText() calls further down
        // would add to it.
        for (int i = 1; i <= 3; ++i)
            disconnect(box(i), &QLineEdit::textChanged, this, nullptr);

        // Compares the whole list, so the sequence counts, and so does a box that changes twice.
        QCOMPARE(order, emptied);
        // A box that isn't in the list must still hold the 5 from above.
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(box(i)->text().isEmpty(), emptied.contains(QStringLiteral("Text%1").arg(i)));
        // A hidden note is not checked for its text, since it may keep an older one. A failing
        // QCOMPARE leaves just the lambda; the test is marked as failed but goes on.
        const auto checkNote = [](QLabel *label, const QString &note) {
            QCOMPARE(label->isVisible(), note != QLatin1String("-"));
            if (note != QLatin1String("-"))
                QCOMPARE(label->text(), note);
        };
        checkNote(control<QLabel>("Label4"), noteA);
        checkNote(control<QLabel>("Label5"), noteB);
        QCOMPARE(box(2)->isVisible(), showsB);
        QCOMPARE(control<QLabel>("Label2")->isVisible(), showsB);

        // The mode this option set, told by its result; a hidden b is not read.
        box(1)->setText(a);
        // Where b is hidden it gets a text that is no number. A mode that read it all the same
        // would stop at the input error, and c would not appear.
        if (showsB)
            box(2)->setText(b);
        else
            box(2)->setText(QStringLiteral("не число"));
        click("Command1");
        QCOMPARE(box(3)->text(), c);
    }

    // Hiding b and emptying it are separate effects. The 4 survives Option10 and Option12, and
    // goes when Option1 brings the box back, because that option empties all three boxes.
    void hiddenBKeepsItsText()
    {
        click("Option1");
        box(2)->setText(QStringLiteral("4"));
        click("Option10");
        QVERIFY(!box(2)->isVisible());
        QVERIFY(!control<QLabel>("Label2")->isVisible());
        QCOMPARE(box(2)->text(), QStringLiteral("4"));
        click("Option12");
        QCOMPARE(box(2)->text(), QStringLiteral("4"));
        click("Option1");
        QVERIFY(box(2)->isVisible());
        QVERIFY(control<QLabel>("Label2")->isVisible());
        QCOMPARE(box(2)->text(), QString());
    }

    // The text is left over from Option11. A note that becomes visible again must therefore get
    // its text anew.
    void hiddenNoteKeepsItsText()
    {
        click("Option11");
        click("Option1");
        QVERIFY(!control<QLabel>("Label4")->isVisible());
        QCOMPARE(control<QLabel>("Label4")->text(), QStringLiteral("а - положительное число"));
    }

    // The divisor and multiple searches after a calculation that showed a number: where
    // the search finds nothing (a below 1 for the divisor; no multiple up to the bound a·b
    // for the multiple) the result box stays empty, whatever c was; where it finds one, that
    // number shows.
    void searches_data()
    {
        QTest::addColumn<QString>("before");    // the mode of the first calculation
        QTest::addColumn<QStringList>("first"); // its a and b and the number it shows
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");         // empty: no number
        // Each list is a, b and the number they give. That number stands in the result box when
        // the search under test begins, so a search that finds nothing has something to clear
        // away.
        const QStringList gcd = {"12", "18", "6"}, lcm = {"4", "6", "12"};
        QTest::newRow("gcd 0 and 5") << "Option15" << gcd << "Option15" << "0" << "5" << "";
        QTest::newRow("gcd -6 and 13") << "Option15" << gcd << "Option15" << "-6" << "13" << "";
        QTest::newRow("gcd 0,4 rounds to 0") << "Option15" << gcd << "Option15" << "0,4" << "7" << "";
        QTest::newRow("gcd 0,5 rounds to 0") << "Option15" << gcd << "Option15" << "0,5" << "3" << "";
        QTest::newRow("gcd 0 and 0") << "Option15" << gcd << "Option15" << "0" << "0" << "";
        QTest::newRow("gcd -32768 and 2") << "Option15" << gcd << "Option15" << "-32768" << "2" << "";
        QTest::newRow("gcd -1E9 and 2") << "Option15" << gcd << "Option15" << "-1E9" << "2" << "";
        QTest::newRow("gcd after lcm") << "Option16" << lcm << "Option15" << "-4" << "6" << "";
        // The bound is 3 * -6 = -18, below the start at 3, so the count has no pass.
        QTest::newRow("lcm 3 and -6") << "Option16" << lcm << "Option16" << "3" << "-6" << "";
        QTest::newRow("lcm 3 and -6 after gcd") << "Option15" << gcd << "Option16" << "3" << "-6" << "";
        QTest::newRow("lcm 5 and 0") << "Option16" << lcm << "Option16" << "5" << "0" << "";
        QTest::newRow("lcm 1 and 0") << "Option16" << lcm << "Option16" << "1" << "0" << "";
        QTest::newRow("lcm -4 and 6") << "Option16" << lcm << "Option16" << "-4" << "6" << "";
        // b rounds to 0, yet no division by it takes place: the bound is 7 * 0,4 = 2,8, rounded to
        // 3, which is already below 7.
        QTest::newRow("lcm 7 and 0,4") << "Option16" << lcm << "Option16" << "7" << "0,4" << "";
        // The bound is 3,4 * 1,6 = 5,44, rounded to 5, while the rounded numbers 3 and 2 first
        // meet at 6. In the next row 2,4 * 0,6 = 1,44 gives 1, below the start at 2.
        QTest::newRow("lcm no multiple up to the bound") << "Option16" << lcm << "Option16" << "3,4" << "1,6" << "";
        QTest::newRow("lcm bound below a") << "Option16" << lcm << "Option16" << "2,4" << "0,6" << "";
        // The Part's own examples and others the search finds.
        QTest::newRow("gcd 12 and 18") << "Option16" << lcm << "Option15" << "12" << "18" << "6";
        QTest::newRow("gcd 5 and 0") << "Option15" << gcd << "Option15" << "5" << "0" << "5";
        QTest::newRow("gcd 7 and 13") << "Option15" << gcd << "Option15" << "7" << "13" << "1";
        QTest::newRow("gcd 12 and -18") << "Option15" << gcd << "Option15" << "12" << "-18" << "6";
        QTest::newRow("lcm 4 and 6") << "Option15" << gcd << "Option16" << "4" << "6" << "12";
        QTest::newRow("lcm 1 and 1") << "Option16" << lcm << "Option16" << "1" << "1" << "1";
        QTest::newRow("lcm 3 and 5") << "Option16" << lcm << "Option16" << "3" << "5" << "15";
        // The count climbs from -4 and reaches 0, which both numbers divide, before any positive
        // multiple.
        QTest::newRow("lcm -4 and -6") << "Option16" << lcm << "Option16" << "-4" << "-6" << "0";
        QTest::newRow("lcm 200 and 300") << "Option16" << lcm << "Option16" << "200" << "300" << "600";
    }
    void searches()
    {
        QFETCH(QString, before);
        QFETCH(QStringList, first);
        click(before.toUtf8().constData());
        box(1)->setText(first[0]);
        box(2)->setText(first[1]);
        click("Command1");
        QCOMPARE(box(3)->text(), first[2]);
        QFETCH(QString, option);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        // An option click empties the result box. When the option stays the same it is skipped, so
        // the first number is still there and the result button itself has to remove it.
        if (option != before)
            click(option.toUtf8().constData());
        box(1)->setText(a);
        box(2)->setText(b);
        click("Command1");
        QCOMPARE(box(3)->text(), c);
        // Finding nothing is an outcome of the calculation and not a typing mistake, so neither
        // box may be marked.
        QVERIFY(!box(1)->property("inputError").isValid());
        QVERIFY(!box(2)->property("inputError").isValid());
        // Also at once after the window opened, with nothing calculated before.
        run_.reset();
        // The old run is released first, because assigning the new one directly would build the
        // new windows while the old ones still exist.
        init();
        click(option.toUtf8().constData());
        box(1)->setText(a);
        box(2)->setText(b);
        click("Command1");
        QCOMPARE(box(3)->text(), c);
    }

    // A calculation error leaves no number, and the next good one writes again.
    void calculationErrorEmptiesResult_data()
    {
        // These inputs are readable, so the failure lies in the calculation. Some depend on
        // rounding or range: 0,4 as a divisor rounds to 0, and 35! is about 1,03E+40, more than a
        // float holds.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::newRow("1/0") << "Option7" << "0" << "";
        QTest::newRow("a/0") << "Option4" << "1" << "0";
        QTest::newRow("ln 0") << "Option11" << "0" << "";
        QTest::newRow("lg negative") << "Option13" << "-1" << "";
        QTest::newRow("log base 1") << "Option14" << "5" << "1";
        QTest::newRow("0-th root") << "Option17" << "8" << "0";
        QTest::newRow("35!") << "Option6" << "35" << "";
        QTest::newRow("power overflows") << "Option5" << "10" << "39";
        QTest::newRow("e to 100") << "Option10" << "100" << "";
        QTest::newRow("remainder by 0,4") << "Option8" << "5" << "0,4";
        QTest::newRow("quotient by 0") << "Option9" << "5" << "0";
        QTest::newRow("lcm with 0") << "Option16" << "0" << "7";
        QTest::newRow("quotient overflows") << "Option9" << "-2147483648" << "-1";
    }

    void calculationErrorEmptiesResult()
    {
        QFETCH(QString, option);
        QFETCH(QString, a);
        QFETCH(QString, b);
        click(option.toUtf8().constData());
        // Comes after the option click, which empties this box. The old number has to be there
        // when the button is pressed, or an empty result would prove nothing.
        box(3)->setText(QStringLiteral("8"));
        box(1)->setText(a);
        box(2)->setText(b);
        click("Command1");
        QCOMPARE(box(3)->text(), QString());
        QVERIFY(showsNoInfinity());
        QVERIFY(!box(1)->property("inputError").isValid());
    }

    // Makes 17 * 6 = 102 rows. Besides plain nonsense they hold a number too large for a float, a
    // second decimal comma, and the words inf and nan, which must count as unreadable and not as
    // numbers.
    void badInput_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("bad");
        for (int i = 0; i < 17; ++i)
            for (const char *text : {"", "abc", "1e39", "2,5,1", "inf", "nan"})
                QTest::newRow(QStringLiteral("%1 '%2'").arg(options[i]).arg(text).toUtf8().constData())
                    << i << QString::fromUtf8(text);
    }

    // Unreadable a or b: the box is marked, nothing after the read happens.
    void badInput()
    {
        QFETCH(int, mode);
        QFETCH(QString, bad);
        const char *option = options[mode];
        click(option);
        // Whether b is in view tells whether this mode reads it, so the test needs no list of
        // modes of its own.
        const bool readsB = box(2)->isVisible();
        for (int which : {1, 2}) {
            // The other box gets a readable number, so that only the one under test can be the
            // cause of a mark.
            box(1)->setText(which == 1 ? bad : QStringLiteral("3"));
            box(2)->setText(which == 2 ? bad : QStringLiteral("2"));
            box(3)->setText(QStringLiteral("old"));
            // Setting an invalid QVariant removes a dynamic property. Without this, a mark left by
            // the first pass would still be there in the second.
            box(1)->setProperty("inputError", QVariant());
            box(2)->setProperty("inputError", QVariant());
            click("Command1");
            // In the rows for inf and nan the word stands in the input box itself, so
            // showsNoInfinity() is bound to find it there.
            QVERIFY(showsNoInfinity() || bad.contains(QLatin1String("inf"))
                    || bad.contains(QLatin1String("nan")));
            if (which == 2 && !readsB) {
                // b is not read in this mode: c is computed from a alone.
                QVERIFY(box(3)->text() != QLatin1String("old"));
                QVERIFY(!box(2)->property("inputError").isValid());
                // The checks below expect an untouched result and a marked box, and neither holds
                // when b is ignored.
                continue;
            }
            QLineEdit *marked = box(which);
            // The old result stays when the input can't be read, whereas a failed calculation
            // empties the box.
            QCOMPARE(box(3)->text(), QStringLiteral("old"));
            QCOMPARE(marked->property("inputError").toString(), QStringLiteral("Введите число!"));
            QCOMPARE(window("Form2")->focusWidget(), marked);
            // The whole text is selected, so the next key typed replaces it. For the empty input
            // both sides are empty.
            QCOMPARE(marked->selectedText(), marked->text());
            QCOMPARE(marked->text(), bad);   // what was typed stays
        }
    }

    // The result box never shows inf or nan, whatever readable a and b meet.
    void noInfinityAnywhere()
    {
        // Crosses 17 options with 13 * 13 pairs. The values lie at the edges: both zeros, 35 for
        // the factorial, 89 for the exponential, nearly the largest float with either sign, and a
        // tiny number whose reciprocal leaves the range.
        const char *values[] = {"0", "-0", "1", "-1", "0,5", "2", "35", "89", "-89", "3,4e38", "-3,4e38", "1e-45", "46341"};
        for (const char *option : options) {
            click(option);
            for (const char *a : values) {
                for (const char *b : values) {
                    box(1)->setText(QString::fromUtf8(a));
                    // Where b is hidden its box is left alone, and the inner loop then repeats the
                    // same calculation.
                    if (box(2)->isVisible())
                        box(2)->setText(QString::fromUtf8(b));
                    click("Command1");
                    // Checked after each press, since the next one overwrites the result. The
                    // message names the option and both numbers.
                    if (!showsNoInfinity())
                        QFAIL(qPrintable(QStringLiteral("%1 a=%2 b=%3: %4").arg(option, a, b, box(3)->text())));
                }
            }
        }
    }

    // Written forms a pupil types, as the window reads them in the comma locale.
    void typedForms_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        // 3,5 lies halfway and goes to the even 4, so the result is 4! = 24. The next two rows
        // expect the same from a dot and from blanks around the number.
        QTest::newRow("3,5! rounds to 4") << "Option6" << "3,5" << "" << "24";
        QTest::newRow("3.5! the other separator") << "Option6" << "3.5" << "" << "24";
        QTest::newRow("blanks around") << "Option6" << " 3,5 " << "" << "24";
        QTest::newRow("exponent") << "Option1" << "2,5e3" << "1E-1" << "2500,1";
        QTest::newRow("-0 plus -0 is 0") << "Option1" << "-0" << "-0" << "0";
        QTest::newRow("1/-0 has no number") << "Option7" << "-0" << "" << "";
        // The reciprocal of so small a number is above 1E+44, while a float ends near 3,4E+38, so
        // there is no number to show.
        QTest::newRow("tiny reciprocal leaves the range") << "Option7" << "1e-45" << "" << "";
        QTest::newRow("largest float doubled") << "Option3" << "3,4028235e38" << "2" << "";
        // The product 1E-40 lies below the smallest normal float, about 1,18E-38. It is stored
        // with fewer digits, which is why the text isn't exactly 1E-40.
        QTest::newRow("subnormal product") << "Option3" << "1e-20" << "1e-20" << "9,999946E-41";
        QTest::newRow("7,5 mod 2") << "Option8" << "7,5" << "2" << "0";
        QTest::newRow("6.5 mod 4") << "Option8" << "6.5" << "4" << "2";
    }

    void typedForms()
    {
        QFETCH(QString, option);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        click(option.toUtf8().constData());
        // Sends single key presses, unlike setText() elsewhere, so a character that the box
        // refuses during typing would make the row fail.
        QTest::keyClicks(box(1), a);
        if (box(2)->isVisible())
            QTest::keyClicks(box(2), b);
        // Some rows expect an empty result. The old text shows that the button emptied the box and
        // didn't simply leave it as the option click had.
        box(3)->setText(QStringLiteral("old"));
        click("Command1");
        QCOMPARE(box(3)->text(), c);
        QVERIFY(!box(1)->property("inputError").isValid());
        QVERIFY(!box(2)->property("inputError").isValid());
    }

    void dotLocale()
    {
        // Changed while the window is already open, so the separator must be taken from the
        // default locale at the time of the calculation. init() sets the comma again for the next
        // test.
        QLocale::setDefault(QLocale(QLocale::English));
        click("Option4");
        box(1)->setText(QStringLiteral("2"));
        box(2)->setText(QStringLiteral("3"));
        click("Command1");
        QCOMPARE(box(3)->text(), QStringLiteral("0.6666667"));
    }

    // Each formula row stands beside its option: the ink of the n-th row of a column
    // spans the height of the centre of the n-th option beside it, and only that one.
    void formulaRowsBesideOptions_data()
    {
        // The lists follow the rows of the pictures from top to bottom, not the option numbers:
        // the left column goes from Option4 to Option7, Option6, Option5 and then Option17.
        // Option8, Option9, Option15 and Option16 have no row in either column.
        QTest::addColumn<QString>("equation");
        QTest::addColumn<QStringList>("besides");
        QTest::newRow("left column") << "Equation1"
            << QStringList{"Option1", "Option2", "Option3", "Option4", "Option7", "Option6", "Option5", "Option17"};
        QTest::newRow("right column") << "Equation2"
            << QStringList{"Option10", "Option11", "Option12", "Option13", "Option14"};
    }

    void formulaRowsBesideOptions()
    {
        QFETCH(QString, equation);
        QFETCH(QStringList, besides);
        QWidget *box = control(equation.toUtf8().constData());
        // Must pass before the cast below, which isn't checked at run time.
        QCOMPARE(box->property("pictureKey").toString(), equation);
        const QImage picture = static_cast<common::PictureBox *>(box)->picture();
        // Rows of the picture are compared with widget positions further down, which works only if
        // one picture pixel is one widget pixel.
        QCOMPARE(picture.size(), box->size());
        // Bands of rows that hold ink (dark pixels), top to bottom.
        QList<QPair<int, int>> bands;
        // A pixel counts as ink when its alpha is above 100 of 255, so the empty ground and the
        // faintest edges of the letters are left out. One such pixel is enough for the whole row.
        for (int y = 0; y < picture.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < picture.width() && !ink; ++x)
                ink = picture.pixelColor(x, y).alpha() > 100;
            if (!ink)
                continue;
            // A row joins the last band when it directly follows it, and a single blank row starts
            // a new one. Ink on rows 10 to 24 and 30 to 44 gives two bands.
            if (!bands.isEmpty() && bands.last().second >= y - 1)
                bands.last().second = y;
            else
                bands.append({y, y});
        }
        // Has to come before the loop, which takes bands by the index of the option.
        QCOMPARE(bands.size(), besides.size());
        for (int i = 0; i < besides.size(); ++i) {
            QWidget *option = control(besides[i].toUtf8().constData());
            // Turns the middle of the option into a row of the picture. An option at y 168 and 33
            // high, beside a box at y 160, gives 168 + 16 - 160 = 24.
            const int centre = option->y() + option->height() / 2 - box->y();
            // The bands don't overlap, so a centre inside this one lies in no other.
            QVERIFY2(bands[i].first <= centre && centre <= bands[i].second,
                     qPrintable(QStringLiteral("%1: ink %2..%3, option centre %4")
                                    .arg(besides[i]).arg(bands[i].first).arg(bands[i].second).arg(centre)));
            // The row's ink also stands to the right of its option.
            QVERIFY(box->x() > option->x() + option->width() - 2);
        }
    }

    // The formula objects have no background of their own: the window's colour and the
    // lines between the rows show through them.
    void separatorsShowThroughFormulas()
    {
        QWidget *form = window("Form2");
        // Draws the form with all its children into one image, so the pixels show what is really
        // seen where a formula object lies over a line.
        const QImage image = form->grab().toImage();
        QVERIFY(image.save(QDir::temp().filePath(QStringLiteral("kvintor_Form2.png"))));
        // The enlarged cut-out is for looking at by eye; the checks below read the unscaled image.
        const int zoom = 3;
        const QRect formulas(80, 130, 320, 460);
        QVERIFY(image.copy(formulas).scaled(formulas.size() * zoom)
                    .save(QDir::temp().filePath(QStringLiteral("kvintor_Form2_formulas.png"))));
        qInfo("grabs saved to %s", qPrintable(QDir::temp().filePath(QStringLiteral("kvintor_Form2*.png"))));

        // Heights are in the units of the form's layout, 15 to a pixel, and each line is tied to
        // the formula object it passes behind.
        const struct { const char *equation; int y; QColor colour; } lines[] = {
            {"Equation1", 2760, Qt::red}, {"Equation1", 5280, Qt::red}, {"Equation1", 7800, Qt::red},
            {"Equation2", 5400, Qt::blue}, {"Equation2", 6960, Qt::blue}, {"Equation2", 7800, Qt::blue},
        };
        for (const auto &line : lines) {
            QWidget *box = control(line.equation);
            // Adding 7 before the division rounds to the nearest pixel: 2760 gives 2767 / 15 =
            // 184.
            const int y = (line.y + 7) / 15;
            // Makes sure the line really runs behind the object; otherwise the count below would
            // say nothing about transparency.
            QVERIFY(y > box->y() && y < box->y() + box->height());
            int coloured = 0;
            for (int x = box->x(); x < box->x() + box->width(); ++x)
                coloured += image.pixelColor(x, y) == line.colour;
            // Formula ink may cover part of the line, so three quarters of the width is enough. An
            // object with a ground of its own would hide the line and leave almost no pixel of its
            // colour.
            QVERIFY2(coloured > box->width() * 3 / 4, line.equation);
        }
        // A blank spot inside a formula object is the window's background.
        QWidget *box = control("Equation1");
        const QColor background = form->palette().color(QPalette::Window);
        // The spot is 3 pixels in from the right edge and 30 down, which must stay clear of
        // formula ink and lines if the layout changes.
        QCOMPARE(image.pixelColor(box->x() + box->width() - 3, box->y() + 30), background);
    }

private:
    // Owns all windows of the current run, so pointers got from control() or box() are no longer
    // valid once it is reset.
    std::unique_ptr<QObject> run_;
};

QTEST_MAIN(AlgebraWindowTest)
#include "algebra_window_test.moc"
