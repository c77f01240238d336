// The resident size of one program, used as a pupil would: every window opened and used
// once at its usual inputs, then back to the first window. Prints the resident size after
// each window and the peak (VmHWM) at the end, in MB. Run by hand:
//   peak_memory mirel|ziruzevuror|kvintor|vavivezoda|rezu|empty
//   peak_memory <program> <actions> [seed]
// offscreen on a 1280x1024 screen unless QT_QPA_PLATFORM names another platform ("empty" is Qt's floor: one
// maximised window with nothing in it). With a number of actions, the windows are used at
// random instead (any box typed into, any button clicked) and the resident size is printed
// every 5000 actions.
#include "constructions/program.h"
#include "formula_test/program.h"
#include "inequalities/program.h"
#include "kvintor/program.h"
#include "mirel/program.h"

#include "common/style.h"
#include "common/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cstdio>
#include <malloc.h>
#include <functional>
#include <map>
#include <memory>

namespace {

// A line of /proc/self/status ("VmRSS", "VmHWM") in MB.
double statusMb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QString text = QString::fromLatin1(status.readAll());
    const QRegularExpression line(QStringLiteral("%1:\\s*(\\d+) kB").arg(QLatin1String(field)));
    return line.match(text).captured(1).toDouble() / 1024;
}

// Lets the platform show, paint and hide what the last step asked for.
void settle()
{
    common::testing::runEventsFor(40);
}

using common::testing::window;

QStringList touched;   // the windows of the steps since the last report

void report(const QString &what)
{
    const struct mallinfo2 heap = mallinfo2();
    std::printf("%-24s VmRSS %5.1f (anon %5.1f, file %5.1f, shared %5.1f)  VmHWM %5.1f"
                "  heap in use %5.1f, free %5.1f\n",
                qPrintable(what), statusMb("VmRSS"), statusMb("RssAnon"), statusMb("RssFile"),
                statusMb("RssShmem"), statusMb("VmHWM"), double(heap.uordblks + heap.hblkhd) / (1 << 20),
                double(heap.fordblks) / (1 << 20));
    std::fflush(stdout);
}

// One step of a script: "Form2.Text1=3" types, "Form2.Command1" clicks (only a visible,
// enabled button, as a pupil can), "input=0,5" answers the open input box, "report" prints
// the resident size.
void step(const QString &s)
{
    if (s == QLatin1String("report")) {
        report(touched.join(QLatin1Char(' ')));
        touched.clear();
        return;
    }
    if (s.startsWith(QLatin1String("input="))) {
        QWidget *box = QApplication::activeModalWidget();
        auto *edit = box ? box->findChild<QLineEdit *>() : nullptr;
        if (!edit)
            qFatal("no input box for %s", qPrintable(s));
        edit->setText(s.mid(6));
        QMetaObject::invokeMethod(edit, "returnPressed");
        settle();
        return;
    }
    const int dot = s.indexOf(QLatin1Char('.')), eq = s.indexOf(QLatin1Char('='));
    QWidget *top = window(s.left(dot));
    if (!touched.contains(s.left(dot)))
        touched << s.left(dot);
    const QString name = s.mid(dot + 1, eq < 0 ? -1 : eq - dot - 1);
    QWidget *control = top ? top->findChild<QWidget *>(name) : nullptr;
    if (!control)
        qFatal("no control %s", qPrintable(s));
    if (eq >= 0)
        static_cast<QLineEdit *>(control)->setText(s.mid(eq + 1));
    else if (control->isVisible() && control->isEnabled())
        static_cast<QAbstractButton *>(control)->click();
    settle();
}

struct Program {
    std::function<std::unique_ptr<QObject>()> start;
    QStringList script;   // each window's use ends with "report"
};

QStringList words(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Vavivezoda's construction window `form` from its option: its steps in order, then back.
QStringList construction(int form, const char *steps, const char *back)
{
    QStringList s = {QStringLiteral("Form1.Option%1").arg(form - 1), QStringLiteral("Form1.Command1")};
    for (const QString &step : words(steps))
        s << QStringLiteral("Form%1.%2").arg(form).arg(step);
    return s << QStringLiteral("Form%1.%2").arg(form).arg(QLatin1String(back)) << QStringLiteral("report");
}

// REZU: the name, the start button, then every task answered with option 1 and, where that
// was wrong, option 2 at the second attempt.
QStringList test()
{
    QStringList s = words("Form1.Text1=Иван Form1.Command1 report");
    for (int k = 1; k <= 9; ++k)
        s << QStringLiteral("Form2.Command%1").arg(k)
          << words("Form2.Option1 Form2.Command10 Form2.Option2 Form2.Command11");
    return s << QStringLiteral("report");
}

const std::map<QString, Program> programs = {
    {QStringLiteral("mirel"),
     {mirel::start,
      words("Form1.Option1 Form1.Command1 Form2.Text1=3 Form2.Text2=-4 Form2.Command1 Form2.Command3 report "
            "Form1.Option2 Form1.Command1 Form3.Text1=1 Form3.Text2=2 Form3.Text3=-5 Form3.Text4=3 "
            "Form3.Command1 Form3.Command2 Form3.Command4 report "
            "Form1.Option3 Form1.Command1 Form4.Text1=1 Form4.Text2=0 Form4.Text3=-1 Form4.Text4=0,5 "
            "Form4.Command1 Form4.Command3 Form6.Command1 Form4.Command2 report "
            "Form1.Option4 Form1.Command1 Form5.Text1=1 Form5.Text2=1 Form5.Command1 Form5.Command3 "
            "Form7.Command1 Form5.Command2 report")}},
    {QStringLiteral("ziruzevuror"),
     {inequalities::start,
      words("Form2.Option1 Form2.Command1 Form3.Option1 Form3.Text1=1 Form3.Text2=-2 Form3.Command1 "
            "Form3.Command2 report "
            "Form2.Option2 Form2.Command1 Form4.Option1 Form4.Text1=0,5 Form4.Text2=1 Form4.Text3=-3 "
            "Form4.Command1 Form4.Command2 report "
            "Form2.Option3 Form2.Command1 Form5.Option1 Form5.Option3 Form5.Text1=0 Form5.Text2=0 "
            "Form5.Text3=-3 Form5.Text4=-1 Form5.Text6=0 Form5.Text7=5 Form5.Command1 Form5.Command2 report")}},
    {QStringLiteral("kvintor"),
     {kvintor::start,
      words("Form1.Option1 Form1.Command1 Form2.Option1 Form2.Text1=2 Form2.Text2=3 Form2.Command1 "
            "Form2.Command2 report "
            "Form1.Option2 Form1.Command1 Form3.Option1 Form3.Text1=30 Form3.Command1 Form3.Command2 report "
            "Form1.Option3 Form1.Command1 Form4.Option1 Form4.Command1 input=0,5 Form4.Command2 report")}},
    {QStringLiteral("vavivezoda"),
     {constructions::start,
      construction(2, "Command1 Command2 Command3 Command4 Command5", "Command7")
          + construction(3, "Command1 Command2 Command3 Command4 Command5 Command6", "Command8")
          + construction(4, "Command1 Command2 Command3 Command4 Command5 Command6", "Command8")
          + construction(5, "Command1 Command2 Command3 Command4 Command5 Command6 Command9", "Command8")
          + construction(6, "Command1 Command2 Command3 Command4 Command5 Command6", "Command8")
          + construction(7, "Command1 Command2 Command3 Command4 Command5 Command6", "Command8")}},
    {QStringLiteral("rezu"), {formula_test::start, test()}},
};

// A restless pupil: random texts (axis limits small, so that each click stays short) into any
// box a pupil can type into, any button clicked, the input box answered.
void useAtRandom(int actions, quint32 seed)
{
    const QStringList texts = words("0 1 -1 2 3,5 15 -5 7 0,0001 -3,14159 100 1e39 abc nan 12 0,5 -2,5 9");
    QRandomGenerator random(seed);
    const auto any = [&random](const auto &list) { return list.at(random.bounded(int(list.size()))); };
    for (int done = 1; done <= actions; ++done) {
        if (QWidget *box = QApplication::activeModalWidget()) {
            auto *edit = box->findChild<QLineEdit *>();
            edit->setText(any(texts));
            QMetaObject::invokeMethod(edit, "returnPressed");
        } else {
            QList<QWidget *> usable;
            for (QWidget *window : QApplication::topLevelWidgets())
                for (QWidget *w : window->findChildren<QWidget *>())
                    if (window->isVisible() && w->isVisible() && w->isEnabled()
                        && (qobject_cast<QAbstractButton *>(w)
                            || (qobject_cast<QLineEdit *>(w) && !static_cast<QLineEdit *>(w)->isReadOnly())))
                        usable << w;
            QWidget *w = any(usable);
            if (auto *edit = qobject_cast<QLineEdit *>(w))
                edit->setText(any(texts));
            else
                static_cast<QAbstractButton *>(w)->click();
        }
        common::testing::runEventsFor(0);
        if (done % 5000 == 0)
            report(QStringLiteral("%1 actions").arg(done));
    }
    QStringList created;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName().startsWith(QLatin1String("Form")))
            created << window->objectName();
    created.sort();
    std::printf("windows created: %s\n", qPrintable(created.join(QLatin1Char(' '))));
}

// Qt's floor: the suite's look and one maximised empty window.
std::unique_ptr<QObject> empty()
{
    common::setupApplication();
    auto w = std::make_unique<QWidget>();
    w->showMaximized();
    return w;
}

} // namespace

int main(int argc, char **argv)
{
    // The screen of the tests, 1280x1024: a window's backing store grows with it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" OFFSCREEN_CONFIG);
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Russian));
    const QString name = argc > 1 ? QString::fromUtf8(argv[1]) : QString();
    const auto found = programs.find(name);
    if (found == programs.end() && name != QLatin1String("empty")) {
        std::fprintf(stderr, "usage: peak_memory mirel|ziruzevuror|kvintor|vavivezoda|rezu|empty [actions [seed]]\n");
        return 2;
    }
    std::printf("%s on %s, in MB\n", qPrintable(name), qPrintable(QGuiApplication::platformName()));
    auto run = found == programs.end() ? empty() : found->second.start();
    settle();
    touched << QStringLiteral("start");
    step(QStringLiteral("report"));
    if (found != programs.end() && argc > 2)
        useAtRandom(QString::fromUtf8(argv[2]).toInt(), argc > 3 ? QString::fromUtf8(argv[3]).toUInt() : 1);
    else if (found != programs.end())
        for (const QString &s : found->second.script)
            step(s);
    std::printf("peak %.1f MB\n", statusMb("VmHWM"));
    return 0;
}
