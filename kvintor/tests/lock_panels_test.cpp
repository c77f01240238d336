// The Caps Lock and Num Lock panels of Kvintor's two calculator windows that carry them.
// Under an X server (in a build with Xlib) they show the keyboard's real locks, as the
// program found them at start and as another client changes them; where the platform tells
// nothing of the locks they follow the lock keys pressed in the program. Either way the
// panel reads CAPS or NUM, black while the lock is on, greyed while it is off.
#include "kvintor/program.h"

#include "common/lock_keys.h"
#include "common/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#ifdef HAVE_XKB_INDICATORS
// After every Qt header: Xlib defines macros such as KeyPress and None.
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#endif

using common::testing::control;

namespace {

QLabel *panel(const char *window, int n)
{
    return control<QLabel>(window, QStringLiteral("Panel%1").arg(n));
}

// Shown black (on) or greyed (off): the darkest pixel of the panel's text.
bool black(QLabel *label)
{
    const QImage image = label->grab().toImage();
    int darkest = 255;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x)
            darkest = std::min(darkest, QColor(image.pixel(x, y)).lightness());
    return darkest < 60;
}

// What both windows' lock panels show: CAPS and NUM, each on or off, as flags and as looks.
QString panels()
{
    QStringList shown;
    for (const char *window : {"Form3", "Form4"})
        for (int n : {6, 7}) {
            QLabel *label = panel(window, n);
            const bool on = label->isEnabled();
            shown << label->text() + (on ? "+" : "-") + (black(label) == on ? "" : "(looks otherwise)");
        }
    return shown.join(' ');
}

void open(const char *option)
{
    control<QRadioButton>("Form1", option)->click();
    control<QPushButton>("Form1", "Command1")->click();
}

} // namespace

class LockPanelsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QObject> run;

#ifdef HAVE_XKB_INDICATORS
    Display *other = nullptr;   // another client of the same X server
    unsigned numMask = 0;
    unsigned lockedBefore = 0;

    void lock(unsigned mask, bool on)
    {
        XkbLockModifiers(other, XkbUseCoreKbd, mask, on ? mask : 0);
        XSync(other, False);
    }

    static bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }
#endif

private slots:
#ifdef HAVE_XKB_INDICATORS
    // Under X, Caps Lock is on and Num Lock off before the program reads them.
    void initTestCase()
    {
        if (!onX11())
            return;
        other = XOpenDisplay(nullptr);
        QVERIFY(other);
        numMask = XkbKeysymToModifiers(other, XK_Num_Lock);
        QVERIFY(numMask != 0);
        XkbStateRec state;
        QCOMPARE(XkbGetState(other, XkbUseCoreKbd, &state), Success);
        lockedBefore = state.locked_mods;
        lock(LockMask, true);
        lock(numMask, false);
    }
    void cleanupTestCase()
    {
        if (!other)
            return;
        lock(LockMask, lockedBefore & LockMask);
        lock(numMask, lockedBefore & numMask);
        XCloseDisplay(other);
    }

    void startedWithCapsLockOn()
    {
        if (!onX11())
            QSKIP("needs an X server (QT_QPA_PLATFORM=xcb)");
        QCOMPARE(common::LockKeys::instance().source(), common::LockSource::XServer);
        QCOMPARE(panels(), QStringLiteral("CAPS+ NUM- CAPS+ NUM-"));
    }

    // Another client changes the locks: the panels follow, whichever window has the focus.
    void followTheServer()
    {
        if (!onX11())
            QSKIP("needs an X server (QT_QPA_PLATFORM=xcb)");
        lock(LockMask, false);
        lock(numMask, true);
        QTRY_COMPARE(panels(), QStringLiteral("CAPS- NUM+ CAPS- NUM+"));
        lock(numMask, false);
        QTRY_COMPARE(panels(), QStringLiteral("CAPS- NUM- CAPS- NUM-"));
        lock(LockMask, true);
        QTRY_COMPARE(panels(), QStringLiteral("CAPS+ NUM- CAPS+ NUM-"));
    }
#endif

    void init()
    {
        run = kvintor::start();
        open("Option2");
        control<QPushButton>("Form3", "Command2")->click();
        open("Option3");
        QVERIFY(common::testing::window("Form4")->isVisible());
    }
    void cleanup() { run.reset(); }

    // Where the platform tells nothing of the locks, the panels count the lock keys pressed
    // in the program, each press once, also where the box with the focus passes the key on to its window.
    void followTheKeysSeen()
    {
        if (common::LockKeys::instance().source() != common::LockSource::KeysSeen)
            QSKIP("the platform tells the locks here");
        QCOMPARE(panels(), QStringLiteral("CAPS- NUM- CAPS- NUM-"));
        QLineEdit *box = focusedBox();
        QVERIFY(box);
        QTest::keyClick(box, Qt::Key_CapsLock);
        QCOMPARE(panels(), QStringLiteral("CAPS+ NUM- CAPS+ NUM-"));
        QTest::keyClick(box, Qt::Key_NumLock);
        QCOMPARE(panels(), QStringLiteral("CAPS+ NUM+ CAPS+ NUM+"));
        QTest::keyClick(box, Qt::Key_A);
        QCOMPARE(panels(), QStringLiteral("CAPS+ NUM+ CAPS+ NUM+"));
        // With no control focused, the keys go to the window itself.
        box->clearFocus();
        QCOMPARE(QApplication::focusWidget(), nullptr);
        QWidget *form = common::testing::window("Form4");
        QTest::keyClick(form, Qt::Key_CapsLock);
        QCOMPARE(panels(), QStringLiteral("CAPS- NUM+ CAPS- NUM+"));
        QTest::keyClick(form, Qt::Key_NumLock);
        QCOMPARE(panels(), QStringLiteral("CAPS- NUM- CAPS- NUM-"));
    }

    // A lock key held down repeats, as the platform sends it: the lock changes once per hold.
    // Odd numbers of repeats, so that a hold whose repeats counted as presses would leave the
    // lock as it was.
    void aHeldLockKeyCountsOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("repeats");
        QTest::addColumn<QString>("held");
        QTest::newRow("Caps Lock, one repeat") << int(Qt::Key_CapsLock) << 1 << "CAPS+ NUM- CAPS+ NUM-";
        QTest::newRow("Caps Lock, many repeats") << int(Qt::Key_CapsLock) << 29 << "CAPS+ NUM- CAPS+ NUM-";
        QTest::newRow("Num Lock") << int(Qt::Key_NumLock) << 3 << "CAPS- NUM+ CAPS- NUM+";
    }
    void aHeldLockKeyCountsOnce()
    {
        if (common::LockKeys::instance().source() != common::LockSource::KeysSeen)
            QSKIP("the platform tells the locks here");
        QFETCH(int, key);
        QFETCH(int, repeats);
        QFETCH(QString, held);
        QCOMPARE(panels(), QStringLiteral("CAPS- NUM- CAPS- NUM-"));
        QLineEdit *box = focusedBox();
        QVERIFY(box);
        hold(box, key, repeats);
        QCOMPARE(panels(), held);
        hold(box, key, repeats);
        QCOMPARE(panels(), QStringLiteral("CAPS- NUM- CAPS- NUM-"));
    }

private:
    // A box of the multiplication window with the keyboard focus, its window active as the
    // user's: the keys go to the box first. Null where the platform gives no focus.
    static QLineEdit *focusedBox()
    {
        QWidget *form = common::testing::window("Form4");
        QLineEdit *box = control<QLineEdit>("Form4", "Text5");
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form))
            return nullptr;
        box->setFocus();
        return QApplication::focusWidget() == box ? box : nullptr;
    }

    // A key held down: its press, then the platform's repeats (a release and a press each,
    // both marked as repeated), then its release.
    static void hold(QWidget *widget, int key, int repeats)
    {
        QTest::simulateEvent(widget, true, key, Qt::NoModifier, QString(), false);
        for (int i = 0; i < repeats; ++i) {
            QTest::simulateEvent(widget, false, key, Qt::NoModifier, QString(), true);
            QTest::simulateEvent(widget, true, key, Qt::NoModifier, QString(), true);
        }
        QTest::simulateEvent(widget, false, key, Qt::NoModifier, QString(), false);
    }
};

QTEST_MAIN(LockPanelsTest)
#include "lock_panels_test.moc"
