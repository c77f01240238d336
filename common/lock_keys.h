#pragma once
// The Caps Lock and Num Lock states that the status bars show, one source for the whole
// process. On an X display it reads the keyboard's real lock indicators through the X
// keyboard extension, at start and whenever they change, whichever program has the focus.
// Elsewhere (the offscreen platform, a display without the extension) it follows the lock
// keys that the program itself sees, starting with both locks off.
#include <QObject>

#include <memory>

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

class XkbIndicators;

class LockKeys : public QObject
{
    Q_OBJECT

public:
    // The process's source, made on first use and deleted with the application.
    static LockKeys &instance();

    Locks locks() const { return locks_; }
    // True when the locks come from the X server rather than from the keys seen.
    bool fromServer() const { return bool(server_); }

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
    std::unique_ptr<XkbIndicators> server_;
    std::unique_ptr<QSocketNotifier> notifier_;   // declared after server_: gone before it closes
};

} // namespace common
