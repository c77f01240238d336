// Every program used at random, as a restless pupil would: texts typed into any box, any
// button clicked, a window's title-bar close box pressed, the input box answered or
// cancelled, in any order; and every bad text of the suite's rules typed into every box
// and read by a button of its window. Nothing may crash, hang or take more than a few
// seconds a click; a program never lingers with no window on screen, and after it has ended
// it is started anew. No box, label, balloon or printed text may show "inf", "nan", a
// negative zero, a lower-case exponent or a group separator in a number the program wrote,
// and no drawing may pass a coordinate that is not finite.
//
// By default 400 actions a seed on one to three seeds a program (150 on one seed under the
// sanitizers).
// RANDOM_USE_ACTIONS (actions a seed) and RANDOM_USE_SEEDS (seeds a program) make a longer
// run, e.g. RANDOM_USE_ACTIONS=1500 RANDOM_USE_SEEDS=12.
#include "constructions/program.h"
#include "formula_test/program.h"
#include "inequalities/program.h"
#include "kvintor/program.h"
#include "mirel/program.h"

#include "common/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Texts a pupil might type that the boxes accept (axis limits stay small so a run stays
// short), and the bad texts of the rules: empty, not a number, beyond the float or the
// 16-bit range, inf, nan, hexadecimal, group separators.
const QStringList goodTexts = {"-0", "0", "1", "-1", "2", "3,5", "2.5", "15", "-5", "7", "0,0001",
                               "-0,0001", "-0,5", "1e-45", "-1e-45", "-3,14159", "100", "1,5e3",
                               " 4 ", "+6", "0,5", "-2,5", "9", "12", "34", "1E5", "-0,0",
                               "3,4028235e38", "-3,4028235e38", "1e-39", "0,9999999", "6",
                               "1234,5", "-98765", "65536", "1E-5"};
const QStringList badTexts = {"", "   ", "abc", "1,2,3", "1 000", "1\u00A0000", "1.000.000", "0x10",
                              "inf", "nan", "1e39", "-1e39", "32768", "2147483648", "--1"};
const QStringList texts = goodTexts + badTexts;

// Under the sanitizers (an unoptimised build, every access checked) a click takes about five
// times as long, and a run does fewer actions on one seed a program to stay short.
#if defined(__SANITIZE_ADDRESS__)
constexpr int slowdown = 5;
#else
constexpr int slowdown = 1;
#endif
constexpr qint64 slowAction = 5000 * slowdown;   // ms
constexpr int defaultActions = slowdown == 1 ? 400 : 150;

int setting(const char *name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

// A longer run takes more than the test framework's five minutes for one function (its
// seeds together); it is set before the framework reads it.
const bool longRunTime = !qEnvironmentVariableIsSet("RANDOM_USE_ACTIONS")
                         || qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")
                         || qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");

// What is wrong with a text the program wrote, or nothing. A box under the comma locale
// has no dot in a number either (a decimal point or a group separator).
QString numberFault(const QString &text, bool box)
{
    static const QRegularExpression infinity(QStringLiteral("(^|[^A-Za-zА-Яа-я])(inf|nan)($|[^A-Za-zА-Яа-я])"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression negativeZero(QStringLiteral(
        "(?<![0-9A-Za-zА-Яа-я.,])-0+(?:[.,]0+)?(?:[Ee][+-]?[0-9]+)?(?![0-9]|[.,][0-9])"));
    static const QRegularExpression lowerExponent(QStringLiteral("[0-9]e[+-]?[0-9]"));
    static const QRegularExpression blankGroup(QStringLiteral("[0-9][ \\x{00A0}\\x{202F}][0-9]{3}(?![0-9])"));
    static const QRegularExpression dot(QStringLiteral("[0-9]\\.[0-9]"));
    if (infinity.match(text).hasMatch())
        return QStringLiteral("inf or nan");
    if (negativeZero.match(text).hasMatch())
        return QStringLiteral("negative zero");
    if (lowerExponent.match(text).hasMatch())
        return QStringLiteral("lower-case exponent");
    if (blankGroup.match(text).hasMatch())
        return QStringLiteral("group separator");
    if (box && dot.match(text).hasMatch())
        return QStringLiteral("dot in a number");
    return {};
}

// What the test itself typed into each box: a box may show the pupil's own "nan".
QHash<QLineEdit *, QString> typed;

// The text of a label with what the pupil typed taken out: a label may repeat it (the
// verdict names the pupil).
QString ownText(QString text)
{
    for (const QString &own : std::as_const(typed))
        if (own.trimmed().size() >= 3)   // not a short number the program may write too
            text.replace(own, QStringLiteral(" "));
    return text;
}

bool isSurface(QWidget *w) { return w->property("recording").isValid(); }

// Boxes, labels and balloons the program wrote; the drawings since the last look, whose
// records then start again.
QString shownFault()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);   // a balloon is a label of its own
        for (QWidget *w : std::as_const(widgets)) {
            QString fault;
            QString text;
            if (auto *edit = qobject_cast<QLineEdit *>(w)) {
                text = edit->text();
                if (typed.value(edit) != text)
                    fault = numberFault(text, true);
            } else if (auto *label = qobject_cast<QLabel *>(w)) {
                text = label->text();
                fault = numberFault(ownText(text), false);
            } else if (isSurface(w)) {
                if (!w->property("recording").toBool()) {
                    w->setProperty("recording", true);
                    continue;
                }
                QStringList record;
                QMetaObject::invokeMethod(w, "operations", Q_RETURN_ARG(QStringList, record));
                w->setProperty("recording", true);   // empties the record
                const QStringList notFinite = common::testing::notFinite(record);
                if (!notFinite.isEmpty()) {
                    text = notFinite.first();
                    fault = QStringLiteral("coordinate not finite");
                }
                for (const QString &line : common::testing::operationsOf(record, QStringLiteral("text"))) {
                    const QString printed = line.mid(5, line.lastIndexOf(QLatin1Char(' ')) - 5);
                    if (fault.isEmpty() && !(fault = numberFault(ownText(printed), false)).isEmpty())
                        text = line;
                }
            }
            if (!fault.isEmpty())
                return QStringLiteral("%1/%2 %3: \"%4\"").arg(w->window()->objectName(), w->objectName(), fault, text);
        }
    }
    return {};
}

// The program's windows on screen, the input box among them, by name (the application
// keeps them in no fixed order); balloons are not windows.
QList<QWidget *> windowsOnScreen()
{
    QList<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::ToolTip && !w->parentWidget())
            shown << w;
    std::sort(shown.begin(), shown.end(),
              [](QWidget *a, QWidget *b) { return a->objectName() < b->objectName(); });
    return shown;
}

// Runs the action from the application's event loop, as the window system would deliver
// it; true when the program asked the application to end meanwhile.
bool fromEventLoop(const std::function<void()> &action)
{
    struct QuitWatch : QObject {
        bool asked = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() != QEvent::Quit)
                return false;
            asked = true;
            return true;   // the test goes on with a new run
        }
    } watch;
    qApp->installEventFilter(&watch);
    QTimer::singleShot(0, qApp, [&action] {
        action();
        QCoreApplication::exit(0);
    });
    QCoreApplication::exec();
    qApp->removeEventFilter(&watch);
    return watch.asked;
}

} // namespace

class RandomUseTest : public QObject
{
    Q_OBJECT

    QRandomGenerator random;
    QString pick(const QStringList &from) { return from.at(random.bounded(int(from.size()))); }

    // Every bad text typed into every box, one at a time, each read by a command button of
    // the box's window; buttons that lead away from the window are left out after their
    // first click.
    QHash<QString, int> swept;       // "window/box": how many bad texts it has had
    QSet<QString> leadAway;          // "window/button"
    QHash<QString, QString> reader;  // "window/box": a button that reads it
    int refused = 0;                 // bad texts of the sweep that a button refused
    QPointer<QLineEdit> lastTyped;

    static QString key(QWidget *w) { return w->window()->objectName() + QLatin1Char('/') + w->objectName(); }

    // The boxes and buttons a pupil can reach: those of the input box while it is open.
    static QList<QWidget *> usable()
    {
        QList<QWidget *> found;
        QWidget *modal = QApplication::activeModalWidget();
        for (QWidget *window : windowsOnScreen()) {
            if (modal && window != modal)
                continue;
            for (QWidget *w : window->findChildren<QWidget *>()) {
                if (!w->isVisible() || !w->isEnabled())
                    continue;
                auto *edit = qobject_cast<QLineEdit *>(w);
                if ((edit && !edit->isReadOnly()) || qobject_cast<QAbstractButton *>(w))
                    found << w;
            }
        }
        return found;
    }

    void type(QLineEdit *box, const QString &text)
    {
        box->setText(text);
        typed.insert(box, text);
    }

    // A command button of the window, at random; none left: none.
    QPushButton *commandButton(const QList<QWidget *> &widgets, QWidget *window)
    {
        QList<QPushButton *> buttons;
        for (QWidget *w : widgets)
            if (auto *b = qobject_cast<QPushButton *>(w); b && b->window() == window && !leadAway.contains(key(b)))
                buttons << b;
        return buttons.isEmpty() ? nullptr : buttons.at(random.bounded(int(buttons.size())));
    }

    // One step of the sweep: the next bad text into the box on screen that has had fewest,
    // then a command button of its window. False when every box on screen has had them all.
    bool sweepStep(const QList<QWidget *> &widgets)
    {
        QLineEdit *box = nullptr;
        for (QWidget *w : widgets)
            if (auto *edit = qobject_cast<QLineEdit *>(w);
                edit && swept.value(key(edit)) < badTexts.size()
                && (!box || swept.value(key(edit)) < swept.value(key(box))))
                box = edit;
        if (!box)
            return false;
        QWidget *window = box->window();
        type(box, badTexts.at(swept[key(box)]++));
        QPushButton *button = reader.contains(key(box))
                                  ? window->findChild<QPushButton *>(reader.value(key(box)))
                                  : nullptr;
        if (!button || !button->isVisible())
            button = commandButton(widgets, window);
        if (!button)
            return true;
        const QString name = key(button);
        box->setProperty("inputError", QVariant());
        button->click();
        if (!window->isVisible())
            leadAway.insert(name);
        else if (box->property("inputError").isValid()) {
            reader.insert(key(box), button->objectName());   // it reads this box
            ++refused;
        }
        return true;
    }

    // One action of a pupil.
    void act()
    {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            if (random.bounded(8) == 0) {
                modal->close();   // its title-bar close box
                return;
            }
            if (auto *edit = modal->findChild<QLineEdit *>()) {
                type(edit, pick(texts));
                QTest::keyClick(edit, random.bounded(5) ? Qt::Key_Return : Qt::Key_Escape);
            }
            return;
        }
        if (random.bounded(40) == 0) {
            const QList<QWidget *> shown = windowsOnScreen();
            if (!shown.isEmpty())
                shown.at(random.bounded(int(shown.size())))->close();   // sends the close event
            return;
        }
        const QList<QWidget *> widgets = usable();
        if (random.bounded(3) && sweepStep(widgets))
            return;
        if (widgets.isEmpty())
            return;
        QWidget *w = widgets.at(random.bounded(int(widgets.size())));
        // What was typed is mostly read next, by a command button of its window.
        if (lastTyped && lastTyped->isVisible() && random.bounded(2) == 0)
            if (QPushButton *button = commandButton(widgets, lastTyped->window()))
                w = button;
        lastTyped = nullptr;
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            type(edit, pick(random.bounded(4) ? goodTexts : badTexts));
            lastTyped = edit;
        } else {
            static_cast<QAbstractButton *>(w)->click();
        }
    }

    void use(const std::function<std::unique_ptr<QObject>()> &start, quint32 seed)
    {
        QLocale::setDefault(QLocale(QLocale::Russian));
        typed.clear();
        random.seed(seed);
        auto run = start();
        const int actions = setting("RANDOM_USE_ACTIONS", defaultActions);
        int restarts = 0;
        qint64 slowest = 0;
        QElapsedTimer total;
        total.start();
        for (int action = 0; action < actions; ++action) {
            const QString where = QStringLiteral("seed %1, action %2").arg(seed).arg(action);
            QElapsedTimer clock;
            clock.start();
            const bool ended = fromEventLoop([this] { act(); });
            QApplication::processEvents();
            const qint64 took = clock.elapsed();
            slowest = std::max(slowest, took);
            QVERIFY2(took <= slowAction, qPrintable(QStringLiteral("%1 took %2 ms").arg(where).arg(took)));
            const QString fault = shownFault();
            QVERIFY2(fault.isEmpty(), qPrintable(where + ": " + fault));
            if (ended) {
                QVERIFY2(windowsOnScreen().isEmpty(), qPrintable(where + ": a window lingers after the end"));
                run.reset();
                typed.clear();
                run = start();
                ++restarts;
            }
            QVERIFY2(!windowsOnScreen().isEmpty(), qPrintable(where + ": no window on screen"));
        }
        int full = 0;
        for (const int n : std::as_const(swept))
            full += n == badTexts.size();
        qInfo("seed %u: %d actions in %lld ms, %d new starts, slowest %lld ms; so far %d of %d boxes "
              "had every bad text, %d refused by a button",
              seed, actions, total.elapsed(), restarts, slowest, full, int(swept.size()), refused);
    }

    // One row a seed.
    static void seedRows(quint32 first, int seeds)
    {
        QTest::addColumn<quint32>("seed");
        for (int i = 0; i < setting("RANDOM_USE_SEEDS", slowdown == 1 ? seeds : 1); ++i) {
            const quint32 seed = first + 100 * quint32(i);
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
        }
    }

    // The sweep goes on from seed to seed of one program.
    void useSeed(const std::function<std::unique_ptr<QObject>()> &start)
    {
        if (sweepOf != QLatin1String(QTest::currentTestFunction())) {
            sweepOf = QLatin1String(QTest::currentTestFunction());
            swept.clear();
            leadAway.clear();
            reader.clear();
            refused = 0;
        }
        QFETCH(quint32, seed);
        use(start, seed);
    }
    QString sweepOf;

private slots:
    void initTestCase()
    {
        // The offscreen platform cannot stack windows and says so each time one comes forward.
        static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (message != QLatin1String("This plugin does not support raise()"))
                previous(type, context, message);
        });
    }

    void mirel_data() { seedRows(1, 2); }
    void mirel() { useSeed(mirel::start); }
    void ziruzevuror_data() { seedRows(3, 2); }
    void ziruzevuror() { useSeed(inequalities::start); }
    void kvintor_data() { seedRows(5, 3); }
    void kvintor() { useSeed(kvintor::start); }
    void vavivezoda_data() { seedRows(8, 1); }
    void vavivezoda() { useSeed(constructions::start); }
    void rezu_data() { seedRows(9, 2); }
    void rezu() { useSeed(formula_test::start); }
};

QTEST_MAIN(RandomUseTest)
#include "random_use_test.moc"
