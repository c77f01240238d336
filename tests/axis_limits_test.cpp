// Every box of the suite that holds an axis limit, driven as a user would: a negative limit
// is accepted down to -32768 and draws the mirrored plane with its axes and nothing else;
// a limit beyond the accepted range or one of 0 is refused with a balloon that says why.
#include "inequalities/program.h"
#include "mirel/program.h"

#include "common/test_support.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <QtTest>

using common::testing::control;
using common::testing::operationsOf;
using common::testing::window;

namespace {

// What a negative limit leads to: the mirrored plane, or the range checks, every bound
// broken, before anything is drawn.
enum class Negative { Drawn, Checked, NotTried };

struct Plotter {
    const char *name;
    std::unique_ptr<QObject> (*start)();
    const char *selection, *option;   // how the window is opened
    const char *form;
    QStringList typed;                // box, text, box, text, ...
    QStringList chosen;               // options clicked before the plot
    const char *limitBox, *button;
    int highest;                      // the highest limit accepted
    Negative negative;
    QStringList messageBoxes;         // filled by the checks at a negative limit
};

const QStringList zeros = {"Text1", "0", "Text2", "0", "Text3", "0", "Text4", "0"};

const Plotter plotters[] = {
    {"Mirel points", mirel::start, "Form1", "Option1", "Form2", {"Text1", "0", "Text2", "0"}, {},
     "Text5", "Command1", 32767, Negative::Checked, {"Text3", "Text4", "Text6", "Text7"}},
    {"Mirel segments", mirel::start, "Form1", "Option2", "Form3", zeros, {}, "Text5", "Command1",
     32767, Negative::Checked,
     {"Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text13"}},
    // Its figure grows with pauses; a negative scale is left to the segments window's tests.
    {"Mirel example scale", mirel::start, "Form1", "Option2", "Form3", {}, {}, "Text14", "Command2",
     32767, Negative::NotTried, {}},
    {"Mirel two lines", mirel::start, "Form1", "Option3", "Form4",
     {"Text1", "2", "Text2", "3", "Text3", "2", "Text4", "-1"}, {}, "Text5", "Command1", 3000,
     Negative::Drawn, {}},
    {"Mirel line and parabola", mirel::start, "Form1", "Option4", "Form5",
     {"Text1", "0", "Text2", "-1"}, {}, "Text5", "Command1", 3000, Negative::Drawn, {}},
    {"Ziruzevuror first degree", inequalities::start, "Form2", "Option1", "Form3",
     {"Text1", "1", "Text2", "0"}, {"Option1"}, "Text5", "Command1", 500, Negative::Drawn, {}},
    {"Ziruzevuror second degree", inequalities::start, "Form2", "Option2", "Form4",
     {"Text1", "1", "Text2", "0", "Text3", "0"}, {"Option2"}, "Text5", "Command1", 500,
     Negative::Drawn, {}},
    {"Ziruzevuror system", inequalities::start, "Form2", "Option3", "Form5",
     {"Text1", "1", "Text2", "0", "Text3", "0", "Text4", "-1", "Text6", "0", "Text7", "0"},
     {"Option1", "Option4"}, "Text5", "Command1", 500, Negative::Drawn, {}},
};

} // namespace

class AxisLimitsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QObject> run;
    const Plotter *p = nullptr;

    QLineEdit *box(const QString &name) { return control<QLineEdit>(p->form, name); }
    QObject *plane() { return control<QWidget>(p->form, "Picture1"); }
    QStringList record()
    {
        QStringList ops;
        QMetaObject::invokeMethod(plane(), "operations", Q_RETURN_ARG(QStringList, ops));
        return ops;
    }
    // Opens the window in a fresh run, types its inputs and the limit, and clicks with the
    // plane recording.
    void plot(int plotter, const QString &limit)
    {
        p = &plotters[plotter];
        run = p->start();
        control<QAbstractButton>(p->selection, p->option)->click();
        control<QAbstractButton>(p->selection, "Command1")->click();
        for (int i = 0; i + 1 < p->typed.size(); i += 2)
            box(p->typed[i])->setText(p->typed[i + 1]);
        for (const QString &option : p->chosen)
            control<QAbstractButton>(p->form, option)->click();
        box(p->limitBox)->setText(limit);
        plane()->setProperty("recording", true);
        control<QAbstractButton>(p->form, p->button)->click();
    }

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Russian)); }
    void cleanup() { run.reset(); }

    void negativeLimitsAccepted_data()
    {
        QTest::addColumn<int>("plotter");
        QTest::addColumn<QString>("limit");
        for (int i = 0; i < int(std::size(plotters)); ++i)
            if (plotters[i].negative != Negative::NotTried)
                for (const char *limit : {"-32768", "-3001", "-501", "-1"})
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(plotters[i].name, limit)))
                        << i << limit;
    }
    void negativeLimitsAccepted()
    {
        QFETCH(int, plotter);
        QFETCH(QString, limit);
        plot(plotter, limit);
        QVERIFY(!box(p->limitBox)->property("inputError").isValid());
        if (p->negative == Negative::Checked) {
            for (const QString &name : p->messageBoxes)
                QVERIFY2(!box(name)->text().isEmpty(), qPrintable(name));
            QCOMPARE(record(), QStringList());
            return;
        }
        // Both corners mirrored, the two axes, and no pass of the grid, a curve or a lattice.
        const QString m = limit.mid(1);
        const QStringList ops = record();
        QCOMPARE(operationsOf(ops, "scale"), QStringList{QStringLiteral("scale %1 -%1 -%1 %1").arg(m)});
        QCOMPARE(operationsOf(ops, "line"), (QStringList{QStringLiteral("line %1 0 -%1 0 0 2").arg(m),
                                                         QStringLiteral("line 0 %1 0 -%1 0 2").arg(m)}));
        for (const char *kind : {"point", "text", "circle"})
            QCOMPARE(operationsOf(ops, kind), QStringList());
        QVERIFY(control<QLabel>(p->form, "Label7")->isVisible());
        QVERIFY(control<QLabel>(p->form, "Label8")->isVisible());
    }

    void refusedLimits_data()
    {
        QTest::addColumn<int>("plotter");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("message");
        for (int i = 0; i < int(std::size(plotters)); ++i) {
            const Plotter &q = plotters[i];
            auto row = [&](const QString &limit, const QString &message) {
                QTest::newRow(qPrintable(QStringLiteral("%1 '%2'").arg(q.name, limit))) << i << limit << message;
            };
            const QString range = QStringLiteral("Введите число от -32768 до %1!").arg(q.highest);
            QStringList beyond{"32768", "40000", "2147483648", "-32769", "1e400", "-1e400"};
            if (q.highest < 32767)
                beyond.prepend(QString::number(q.highest + 1));   // the first value above the bound
            for (const QString &limit : beyond)
                row(limit, range);
            for (const char *limit : {"0", "0,4", "-0,4"})
                row(limit, QStringLiteral("Введите число, отличное от нуля!"));
            for (const char *limit : {"", "abc", "1 000"})
                row(limit, QStringLiteral("Введите число!"));
        }
    }
    void refusedLimits()
    {
        QFETCH(int, plotter);
        QFETCH(QString, limit);
        QFETCH(QString, message);
        plot(plotter, limit);
        QCOMPARE(record(), QStringList());   // nothing drawn
        QLineEdit *marked = box(p->limitBox);
        QCOMPARE(marked->property("inputError").toString(), message);
        QCOMPARE(window(p->form)->focusWidget(), marked);
        QCOMPARE(marked->selectedText(), limit);
        QCOMPARE(QToolTip::text(), message);
    }
};

QTEST_MAIN(AxisLimitsTest)
#include "axis_limits_test.moc"
