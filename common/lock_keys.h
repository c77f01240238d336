#pragma once
// The Caps Lock and Num Lock states that the status bars show, one source for the whole
// process. On an X display it reads the keyboard's real lock indicators through the X
// keyboard extension, at start and whenever they change, whichever program has the focus.
// Under Wayland every key event carries the keyboard's modifier state, the locks with it:
// the panels follow the last key event the program saw (both off until the first).
// Elsewhere (the offscreen platform, a display without the extension, a build without Xlib)
// it counts the lock keys that the program itself sees, starting with both locks off.
#include <QObject>
#include <QtGlobal>

#include <memory>

class QKeyEvent;
class QSocketNotifier;

namespace common {

struct Locks {
    bool caps = false;
    bool num = false;
    bool operator==(const Locks &other) const { return caps == other.caps && num == other.num; }
    bool operator!=(const Locks &other) const { return !(*this == other); }
};

// The locks lit in an XKB indicator state, whose bit n is indicator n; an index below 0
// names an indicator the keyboard does not have.
Locks locksFromIndicators(unsigned state, int capsIndex, int numIndex);

// The locks set in a key event's native modifiers under Qt's Wayland platform: the keymap's
// modifier mask as the compositor last sent it (depressed, latched and locked), in which the
// usual keymaps put Caps Lock on the modifier Lock (bit 1) and Num Lock on Mod2 (bit 4).
Locks locksFromModifiers(quint32 mask);

// The locks after a key event, from those known before it. Where the events carry the
// modifier state, the event's own, but for a lock key, whose own events carry the state from
// before it acted; otherwise each press of a lock key turns its lock over.
Locks locksAfterKey(Locks before, const QKeyEvent &key, bool keysCarryLocks);

// Where the process's locks come from.
enum class LockSource { XServer, KeyModifiers, KeysSeen };

class XkbIndicators;

class LockKeys : public QObject
{
    Q_OBJECT

public:
    // The process's source, made on first use and deleted with the application.
    static LockKeys &instance();

    Locks locks() const { return locks_; }
    LockSource source() const { return source_; }

signals:
    void changed(common::Locks locks);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit LockKeys(QObject *application);
    ~LockKeys() override;
    void set(Locks locks);
    void readServer();

    Locks locks_;
    LockSource source_ = LockSource::KeysSeen;
    std::unique_ptr<XkbIndicators> server_;
    std::unique_ptr<QSocketNotifier> notifier_;   // declared after server_: gone before it closes
};

} // namespace common
