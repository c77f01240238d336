// Test passes through the start and test windows: opens, picks and confirms, and what the
// boxes, labels and buttons show after them.
#include "driver.h"

#include <QLocale>
#include <QTest>

using namespace rezu_test;

namespace {

// Expands one check over a run of numbered controls: all("Text%1", 1, 9, "=0") gives "Text1=0" to
// "Text9=0". The ending is added after the number is filled in, so a percent sign in it would stay
// as written.
QStringList all(const char *format, int from, int to, const QString &what)
{
    QStringList checks;
    for (int k = from; k <= to; ++k)
        checks << QString::fromUtf8(format).arg(k) + what;
    return checks;
}

// Builds a run of script words, so steps("Z", 5, 9) gives "Z5 Z6 Z7 Z8 Z9". There is no space at
// either end; callers add their own when they join it to other words.
QString steps(const char *kind, int from, int to)
{
    QStringList s;
    for (int k = from; k <= to; ++k)
        s << QString::fromUtf8(kind) + QString::number(k);
    return s.join(QLatin1Char(' '));
}

const QString nineRight = steps("R", 1, 9);

} // namespace

class TestPassTest : public QObject
{
    Q_OBJECT

private slots:
    void scenario_data();
    void scenario();
    void sameTestWindowEveryPass();
};

// As the rows use them, R is a task answered right at once, H one answered right at the second
// attempt, Z one answered wrong twice, and F one answered wrong once and left open. Each row must
// stream its locale, script and expected checks in the order of the columns.
void TestPassTest::scenario_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("expected");

    const QString ru = QStringLiteral("ru");
    // These boxes are expected to be blank, not "0", until a pass writes to them. The rows below
    // show Text11 counting right first answers, Text12 right second answers, Text13 tasks failed
    // twice and Text14 tasks confirmed at least once.
    const QStringList emptyPanel = {"Text11=", "Text12=", "Text13=", "Text14="};

    QTest::newRow("start window at start")
        << ru << QString()
        << QStringList{"Form1 visible", "Form1.Command1 focused", "Form1.Text1="};
    // Text10 starts at 0 while Text15 starts blank. The answer pictures start with unequal widths,
    // and opening a task sets them.
    QTest::newRow("test window before the first task")
        << ru << "start"
        << QStringList{"Form2 visible", "Form1 hidden", "Command1 focused", "Label1=", "Label2 hidden",
                       "Command10 hidden", "Command11 hidden", "Label3 hidden", "Image6 hidden",
                       "Command12 hidden", "Text10=0", "Text15=", "Label13=", "Label14=",
                       "Image2 width 1575", "Image3 width 5295", "Option1 unchecked"}
               + all("Option%1", 1, 4, " hidden") + all("Text%1", 1, 9, "=0") + emptyPanel
               + all("Command%1", 1, 9, " enabled");
    QTest::newRow("nine right first answers")
        << ru << "type:Иван_Петров start " + nineRight
        << QStringList{"Text10=9", "Text11=9", "Text12=", "Text13=", "Text14=9", "Text15=100",
                       "Label13=Ну что, Иван Петров, ", "Label14=умница,  редкий случай!",
                       "Command12 visible", "Form1.Text1=", "Form2 visible", "Label1=",
                       "Label2 hidden", "Command10 hidden", "Image1 hidden"}
               + all("Text%1", 1, 9, "=1") + all("Command%1", 1, 9, " hidden");
    QTest::newRow("nine wrong at both attempts, empty name")
        << ru << "start " + steps("Z", 1, 9)
        << QStringList{"Text10=0", "Text11=", "Text12=", "Text13=9", "Text14=9", "Text15=0",
                       "Label13=Ну что, , ", "Label14=ничего не знаете, стыдно!",
                       "Command12 visible", "Label3 hidden", "Image6 hidden", "Command11 hidden"}
               + all("Text%1", 1, 9, "=0");
    // This row and the next both total 40 of 90 tenths, 44,44 percent, with the same counts. Only
    // the attempt that ended the last task differs, so together they show that the message depends
    // on it.
    QTest::newRow("four points, the last task ended at its first attempt")
        << ru << "start " + steps("Z", 1, 5) + " " + steps("R", 6, 9)
        << QStringList{"Text10=4", "Text11=4", "Text13=5", "Text14=9", "Text15=44,44",
                       "Label14=мобилизуйте свои резервы!", "Command12 visible"};
    QTest::newRow("four points, the last task ended at its second attempt")
        << ru << "start " + steps("R", 1, 4) + " " + steps("Z", 5, 9)
        << QStringList{"Text10=4", "Text11=4", "Text13=5", "Text14=9", "Text15=44,44",
                       "Label14=почему же плохо учите?", "Command12 visible"};
    QTest::newRow("eight and a half points at a first attempt")
        << ru << "start H1 " + steps("R", 2, 9)
        << QStringList{"Text1=0,5", "Text10=8,5", "Text15=94,44", "Label14=уважаю!"};
    // Half a point is 5 of 90 tenths, 5,55 percent. Finishing a second attempt also writes Text13,
    // here as 0, while Text11 stays blank because no first answer was right.
    QTest::newRow("a right second answer is half a point")
        << ru << "start H3"
        << QStringList{"Text3=0,5", "Text10=0,5", "Text11=", "Text12=1", "Text13=0", "Text14=1",
                       "Text15=5,55", "Label3 hidden", "Image6 hidden", "Command11 hidden",
                       "Label1=", "Label13=", "Label14=", "Command12 hidden"};
    QTest::newRow("half a point under a dot locale")
        << "C" << "start H3"
        << QStringList{"Text3=0.5", "Text10=0.5", "Text15=5.55"};
    // 15 of 90 tenths is 16.666… percent, which rounding would turn into 16,67.
    QTest::newRow("one and a half points: truncated, not rounded")
        << ru << "start H1 H2 H3"
        << QStringList{"Text10=1,5", "Text12=3", "Text15=16,66"};
    QTest::newRow("two and a half points: truncated, not rounded")
        << ru << "start R1 R2 H3"
        << QStringList{"Text10=2,5", "Text11=2", "Text12=1", "Text15=27,77", "Text13=0"};
    QTest::newRow("a wrong first answer draws no chart and keeps the task open")
        << ru << "start F2"
        << QStringList{"Label1=Задание № 2", "Label2 visible", "Image1 visible", "Option1 visible",
                       "Command10 hidden", "Command11 visible", "Label3 visible", "Image6 visible",
                       "Image6 shows 6/2", "Text2=0", "Text10=0", "Text14=1", "Text13=", "Text15="};
    // Text14 already reads 9 after the first confirmation, so that count alone must not bring up
    // the verdict: the ninth task still has its second attempt.
    QTest::newRow("a wrong first answer on the ninth confirmation shows no verdict yet")
        << ru << "type:Оля start " + steps("R", 1, 8) + " F9"
        << QStringList{"Text14=9", "Command12 hidden", "Label13=", "Label14=", "Form1.Text1=Оля",
                       "Command11 visible", "Image6 shows 6/9"};
    // Option 1 is the right one for task 9, so the second attempt adds half a point to eight. 85
    // of 90 tenths is 94,44 percent, and the message is the one for a second attempt.
    QTest::newRow("the second attempt on the ninth then shows it")
        << ru << "type:Оля start " + steps("R", 1, 8) + " F9 pick1 again"
        << QStringList{"Text9=0,5", "Text10=8,5", "Text12=1", "Text13=0", "Text15=94,44",
                       "Label13=Ну что, Оля, ", "Label14=молодец, так держать!",
                       "Command12 visible", "Form1.Text1="};
    // After a reset Text15 reads 0, unlike the blank it shows before the very first task, while
    // the four count boxes are blank again.
    QTest::newRow("continue resets the test window and shows the start window")
        << ru << "type:Иван start " + nineRight + " continue"
        << QStringList{"Form1 visible", "Form2 hidden", "Form1.Text1=", "Text10=0", "Text15=0",
                       "Label13=", "Label14=", "Command12 hidden", "Form1.Command1 focused"}
               + all("Text%1", 1, 9, "=0") + emptyPanel + all("Command%1", 1, 9, " visible")
               + all("Command%1", 1, 9, " enabled");
    QTest::newRow("a second pass starts clean")
        << ru << "start " + nineRight + " continue type:Петя start R2"
        << QStringList{"Form2 visible", "Form1 hidden", "Text1=0", "Text2=1",
                       "Text10=1", "Text11=1", "Text14=1", "Text12=", "Text13=", "Text15=11,11",
                       "Command2 hidden", "Label14=", "Form1.Text1=Петя"};
    QTest::newRow("the test window shown again has the first task button in focus")
        << ru << "start " + nineRight + " continue start"
        << QStringList{"Form2 visible", "Command1 focused", "Text15=0"};
    QTest::newRow("a second pass of wrong answers scores nothing")
        << ru << "start " + nineRight + " continue start " + steps("Z", 1, 9)
        << QStringList{"Text10=0", "Text13=9", "Text14=9", "Text15=0",
                       "Label14=ничего не знаете, стыдно!"};
    QTest::newRow("opening a task shows it and locks the other task buttons")
        << ru << "start open3"
        << QStringList{"Label1=Задание № 3", "Label2 visible", "Command10 visible", "Command3 hidden",
                       "Image1 shows 1/3", "Image2 shows 2/3", "Image3 shows 3/3",
                       "Image4 shows 4/3", "Image5 shows 5/3", "Image2 width 5295"}
               + all("Option%1", 1, 4, " visible") + all("Command%1", 1, 2, " disabled")
               + all("Command%1", 4, 9, " disabled");
    QTest::newRow("a locked task button does nothing")
        << ru << "start open3 open5"
        << QStringList{"Label1=Задание № 3", "Image1 shows 1/3", "Command5 visible", "Command5 disabled"};
    // The script tries task 5 while task 3 waits for its second attempt. Had that opened, the
    // final "again" would not have left Label1 blank and Text13 at 1.
    QTest::newRow("the task stays locked in after a wrong first answer")
        << ru << "start F3 open5 again"
        << QStringList{"Label1=", "Text3=0", "Text5=0", "Text13=1", "Command5 visible",
                       "Command5 enabled", "Command11 hidden", "Label3 hidden"};
    QTest::newRow("a right first answer unlocks the task buttons")
        << ru << "start R3"
        << QStringList{"Label1=", "Label2 hidden", "Image1 hidden", "Command10 hidden"}
               + all("Command%1", 1, 2, " enabled") + all("Command%1", 4, 9, " enabled");
    // Command1 is disabled here because task 5 is now open, which itself proves that the buttons
    // were unlocked after task 3.
    QTest::newRow("the second attempt unlocks the task buttons")
        << ru << "start Z3 open5"
        << QStringList{"Label1=Задание № 5", "Text3=0", "Text13=1", "Command1 disabled"};
    // No choice counts as option 0, which matches no task's right option, so the confirmation uses
    // up the first attempt.
    QTest::newRow("confirming before any option was clicked is a wrong answer")
        << ru << "start open1 confirm"
        << QStringList{"Label3 visible", "Text14=1", "Text11="} + all("Option%1", 1, 4, " unchecked");
    // R1 leaves option 3 chosen, which is also the right one for task 4, so confirming without a
    // click scores a point.
    QTest::newRow("the chosen option carries into the next task")
        << ru << "start R1 open4 confirm"
        << QStringList{"Text4=1", "Text11=2", "Option3 checked"};
    // The first pass ends on task 9 with option 1 chosen, and option 1 is right for task 2 as
    // well. A choice cleared between passes would leave Text2 at 0.
    QTest::newRow("the chosen option carries into the next pass")
        << ru << "start " + nineRight + " continue start open2 confirm"
        << QStringList{"Text2=1", "Text11=1", "Option1 checked", "Label3 hidden"};
    QTest::newRow("task 7 has narrow answer pictures")
        << ru << "start open7"
        << QStringList{"Image2 width 1575", "Image3 width 1575", "Image4 width 1575",
                       "Image5 width 1575", "Image5 shows 5/7"};
    // Opening a task must set the widths each time, or the narrow ones of task 7 would stay.
    QTest::newRow("the task after task 7 has wide ones again")
        << ru << "start R7 open1"
        << QStringList{"Image2 width 5295", "Image3 width 5295", "Image4 width 5295",
                       "Image5 width 5295"};
}

void TestPassTest::scenario()
{
    QFETCH(QString, locale);
    QFETCH(QString, script);
    QFETCH(QStringList, expected);
    // The locale is set before the program starts, so its windows are built and filled under it.
    // Any name other than "ru" selects the C locale.
    QLocale::setDefault(locale == QLatin1String("ru") ? QLocale(QLocale::Russian) : QLocale::c());
    auto program = formula_test::start();
    run(script);
    // A failed check inside a helper returns only from that helper, so the failure is looked up
    // here and after each check to stop at the first one.
    if (QTest::currentTestFailed())
        return;
    for (const QString &c : expected) {
        check(c);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestPassTest::sameTestWindowEveryPass()
{
    // The start button shows the one test window again, as the continue button left it.
    QLocale::setDefault(QLocale(QLocale::Russian));
    auto program = formula_test::start();
    run(QStringLiteral("start R1"));
    QWidget *first = window(QStringLiteral("Form2"));
    // The pass has to be finished first, because the continue button stays hidden until the
    // verdict.
    run(QStringLiteral("R2 R3 R4 R5 R6 R7 R8 R9 continue start"));
    QCOMPARE(window(QStringLiteral("Form2")), first);
    // topLevelWidgets() lists hidden windows too, so a second Form2 kept out of sight would also
    // be counted.
    int testWindows = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        testWindows += w->objectName() == QLatin1String("Form2");
    QCOMPARE(testWindows, 1);
}

QTEST_MAIN(TestPassTest)
#include "test_pass_test.moc"
