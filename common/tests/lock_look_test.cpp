// The lock panels' look from the keyboard's indicator state: which indicators are lit,
// where the keyboard keeps Caps Lock and Num Lock among them, and what the panels show. And
// the locks that key events tell: the modifiers a Wayland key event carries, or the lock
// keys pressed.
#include "common/status_bar.h"

#include <QKeyEvent>
#include <QtTest>

using common::Locks;
using common::Panel;

namespace {

// Locks written as two letters: C or - for Caps Lock, N or - for Num Lock.
Locks locks(const QString &shown)
{
    // Only the first and last characters are looked at, in the order of the fields: "C-" gives
    // caps on and num off. It is the inverse of shown().
    return {shown.startsWith('C'), shown.endsWith('N')};
}

// Comparing in this form makes a failure print as "C-" against "-N", with no need to teach Qt Test
// how to print Locks.
QString shown(Locks locks)
{
    // The first part is wrapped in a QString because two string literals cannot be joined with +.
    return QString(locks.caps ? "C" : "-") + (locks.num ? "N" : "-");
}

// Bits of the keymap's modifier mask as the usual keymaps order them.
constexpr uint Shift = 1u << 0, Lock = 1u << 1, Control = 1u << 2, Mod1 = 1u << 3, Mod2 = 1u << 4,
               Mod4 = 1u << 6;

} // namespace

// Each test is a pair: the _data slot fills a table and Qt Test runs the slot of the same name
// once for each row. The three pairs cover the indicator bits, the modifier mask alone, and a key
// event applied to an earlier state.
class LockLookTest : public QObject
{
    Q_OBJECT

private slots:
    void panelsFromIndicators_data()
    {
        // Values streamed into a row must match the column types exactly, hence the u on the
        // masks: a plain 0 is an int and is rejected at run time for a uint column.
        QTest::addColumn<uint>("state");
        QTest::addColumn<int>("capsIndex");
        QTest::addColumn<int>("numIndex");
        QTest::addColumn<bool>("caps");
        QTest::addColumn<bool>("num");
        QTest::newRow("nothing lit") << 0x0u << 0 << 1 << false << false;
        QTest::newRow("Caps Lock") << 0x1u << 0 << 1 << true << false;
        QTest::newRow("Num Lock") << 0x2u << 0 << 1 << false << true;
        QTest::newRow("both") << 0x3u << 0 << 1 << true << true;
        QTest::newRow("only Scroll Lock") << 0x4u << 0 << 1 << false << false;
        QTest::newRow("every other indicator") << ~0x3u << 0 << 1 << false << false;
        // 0x28 is 8 + 32, bits 3 and 5, the two places named in this row.
        QTest::newRow("other places") << 0x28u << 3 << 5 << true << true;
        // 0x21 lights bits 0 and 5. Caps Lock is at 3 here, so code that still read bit 0 would
        // show it as on.
        QTest::newRow("other places, one lit") << 0x21u << 3 << 5 << false << true;
        QTest::newRow("last indicator") << 0x80000000u << 31 << 30 << true << false;
        // An index of -1 means the keyboard has no such indicator; the lock stays off even with
        // all bits lit.
        QTest::newRow("no such indicators") << ~0u << -1 << -1 << false << false;
        QTest::newRow("no Num Lock indicator") << ~0u << 0 << -1 << true << false;
        // Shifting a 32-bit value by 32 or more is undefined in C++, and on common processors 32
        // wraps to 0, which would read the lit first bit. Such indexes must count as absent.
        QTest::newRow("index past the mask") << ~0u << 32 << 40 << false << false;
    }
    void panelsFromIndicators()
    {
        QFETCH(uint, state);
        QFETCH(int, capsIndex);
        QFETCH(int, numIndex);
        QFETCH(bool, caps);
        QFETCH(bool, num);
        const Locks locks = common::locksFromIndicators(state, capsIndex, numIndex);
        // The panel's text is the same whether the lock is on or off; only enabled follows the
        // state.
        const common::LockLook capsLook = common::lockLook(Panel::CapsLock, locks);
        const common::LockLook numLook = common::lockLook(Panel::NumLock, locks);
        QCOMPARE(capsLook.text, QStringLiteral("CAPS"));
        QCOMPARE(capsLook.enabled, caps);
        QCOMPARE(numLook.text, QStringLiteral("NUM"));
        QCOMPARE(numLook.enabled, num);
    }

    void locksFromModifiers_data()
    {
        QTest::addColumn<uint>("mask");
        QTest::addColumn<QString>("locks");
        QTest::newRow("none") << 0u << "--";
        QTest::newRow("Lock") << Lock << "C-";
        QTest::newRow("Mod2") << Mod2 << "-N";
        QTest::newRow("both") << (Lock | Mod2) << "CN";
        QTest::newRow("Shift, Control, Alt, Super") << (Shift | Control | Mod1 | Mod4) << "--";
        QTest::newRow("Shift held with Caps Lock on") << (Shift | Lock) << "C-";
        // With all bits but the two lock bits set, nothing may show, so a test for "any bit" would
        // fail here.
        QTest::newRow("every other bit") << ~(Lock | Mod2) << "--";
        QTest::newRow("every bit") << ~0u << "CN";
    }
    void locksFromModifiers()
    {
        QFETCH(uint, mask);
        QFETCH(QString, locks);
        QCOMPARE(shown(common::locksFromModifiers(mask)), locks);
    }

    // One key event under either rule: the locks it carries, or the lock keys counted. The
    // event is a press, a release or a repeated press from the platform (with a scan code), or
    // a press that the program made itself (without one).
    void locksAfterKey_data()
    {
        QTest::addColumn<bool>("carried");
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("key");
        QTest::addColumn<uint>("modifiers");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const int caps = Qt::Key_CapsLock, num = Qt::Key_NumLock, a = Qt::Key_A;
        // The return type is spelled out because a plain auto would return QTestData by value, and
        // it cannot be copied.
        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        row("counted: Caps Lock turns on") << false << "press" << caps << 0u << "--" << "C-";
        row("counted: Caps Lock turns off") << false << "press" << caps << 0u << "CN" << "-N";
        row("counted: Num Lock") << false << "press" << num << 0u << "C-" << "CN";
        row("counted: a release") << false << "release" << caps << 0u << "--" << "--";
        // A held key sends repeats; if they counted as presses, the lock would flip for as long as
        // the key is down.
        row("counted: a repeat") << false << "repeat" << caps << 0u << "C-" << "C-";
        row("counted: another key") << false << "press" << a << 0u << "-N" << "-N";
        // Under the counted rule the event's mask has no say, even when both lock bits are set in
        // it.
        row("counted: modifiers not read") << false << "press" << a << (Lock | Mod2) << "--" << "--";
        row("counted: made by the program") << false << "made" << caps << 0u << "--" << "C-";
        // Under the carried rule the mask replaces the earlier state, so a change made while
        // another window had the keys is picked up by the next event.
        row("carried: both turned on elsewhere") << true << "press" << a << (Lock | Mod2) << "--" << "CN";
        row("carried: both turned off elsewhere") << true << "press" << a << 0u << "CN" << "--";
        row("carried: Shift held") << true << "press" << a << (Shift | Mod2) << "--" << "-N";
        row("carried: a release") << true << "release" << a << Lock << "--" << "C-";
        row("carried: a repeat") << true << "repeat" << a << Mod2 << "--" << "-N";
        // The press of a lock key carries the mask from before it took effect. Here the mask has
        // Num Lock only, and flipping Caps Lock on top of it gives "CN".
        row("carried: Caps Lock turns on") << true << "press" << caps << Mod2 << "--" << "CN";
        row("carried: Caps Lock turns off") << true << "press" << caps << (Lock | Mod2) << "CN" << "-N";
        // The other lock comes from the mask, not from the earlier state: "-N" with an empty mask
        // loses the N.
        row("carried: Caps Lock, the other lock as carried") << true << "press" << caps << 0u << "-N" << "C-";
        // This release and the next both carry the Lock bit, yet one ends with Caps Lock on and
        // the other with it off. The bit of the released key therefore cannot be used, and that
        // lock keeps its earlier state.
        row("carried: Caps Lock up, on") << true << "release" << caps << Lock << "C-" << "C-";
        row("carried: Caps Lock up, off") << true << "release" << caps << (Lock | Mod2) << "-N" << "-N";
        row("carried: Caps Lock's repeat") << true << "repeat" << caps << Lock << "C-" << "C-";
        row("carried: Num Lock turns off") << true << "press" << num << Mod2 << "-N" << "--";
        row("carried: Num Lock up, off") << true << "release" << num << Mod2 << "--" << "--";
        // An event without a scan code carries no real mask, so the 0 must not switch both locks
        // off.
        row("carried: made by the program") << true << "made" << a << 0u << "CN" << "CN";
    }
    void locksAfterKey()
    {
        QFETCH(bool, carried);
        QFETCH(QString, event);
        QFETCH(int, key);
        QFETCH(uint, modifiers);
        QFETCH(QString, before);
        QFETCH(QString, after);
        const quint32 scanCode = event == "made" ? 0 : 66;
        // "repeat" and "made" are presses as well; they differ from "press" in the repeat flag and
        // the scan code.
        const auto type = event == "release" ? QEvent::KeyRelease : QEvent::KeyPress;
        const bool repeat = event == "repeat";
        // The mask goes in as the native modifiers. Qt's own modifiers stay at NoModifier, since
        // they have no value for Caps Lock or Num Lock.
        const QKeyEvent keyEvent(type, key, Qt::NoModifier, scanCode, 0, modifiers, QString(), repeat);
        QCOMPARE(shown(common::locksAfterKey(locks(before), keyEvent, carried)), after);
    }
};

QTEST_MAIN(LockLookTest)
#include "lock_look_test.moc"
