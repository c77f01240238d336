#include "lock_keys.h"
#include "xkb_indicators.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

namespace common {

Locks locksFromIndicators(unsigned state, int capsIndex, int numIndex)
{
    const auto lit = [state](int index) { return index >= 0 && index < 32 && (state >> index & 1u); };
    return {lit(capsIndex), lit(numIndex)};
}

Locks locksFromModifiers(quint32 mask)
{
    constexpr quint32 lock = 1u << 1, mod2 = 1u << 4;
    return {bool(mask & lock), bool(mask & mod2)};
}

namespace {

// The locks with the lock of this key, if it is a lock key, turned over.
Locks turned(Locks locks, int key)
{
    if (key == Qt::Key_CapsLock)
        locks.caps = !locks.caps;
    if (key == Qt::Key_NumLock)
        locks.num = !locks.num;
    return locks;
}

} // namespace

Locks locksAfterKey(Locks before, const QKeyEvent &key, bool keysCarryLocks)
{
    // A held key repeats its press: only the first turns the lock over.
    const bool press = key.type() == QEvent::KeyPress && !key.isAutoRepeat();
    if (!keysCarryLocks)
        return press ? turned(before, key.key()) : before;
    // An event the program made itself has no scan code and carries no state. The compositor
    // sends a key's change of the modifiers after the key itself, so a lock key's press
    // carries the state from before it, which the press turns over, and its release the
    // state while it is held down, which tells nothing.
    const bool lockKey = key.key() == Qt::Key_CapsLock || key.key() == Qt::Key_NumLock;
    if (key.nativeScanCode() == 0 || (lockKey && !press))
        return before;
    return turned(locksFromModifiers(key.nativeModifiers()), key.key());
}

LockKeys &LockKeys::instance()
{
    static QPointer<LockKeys> source;
    if (!source)
        source = new LockKeys(qApp);
    return *source;
}

LockKeys::LockKeys(QObject *application) : QObject(application)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        server_ = XkbIndicators::open();
    if (server_) {
        source_ = LockSource::XServer;
        locks_ = server_->locks();
        notifier_ = std::make_unique<QSocketNotifier>(server_->socket(), QSocketNotifier::Read);
        connect(notifier_.get(), &QSocketNotifier::activated, this, &LockKeys::readServer);
    } else {
        if (QGuiApplication::platformName() == QLatin1String("wayland"))
            source_ = LockSource::KeyModifiers;
        qApp->installEventFilter(this);
    }
}

LockKeys::~LockKeys() = default;

void LockKeys::readServer()
{
    server_->read();
    set(server_->locks());
}

void LockKeys::set(Locks locks)
{
    if (locks == locks_)
        return;
    locks_ = locks;
    emit changed(locks_);
}

bool LockKeys::eventFilter(QObject *watched, QEvent *event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!key || !watched->isWidgetType())
        return false;
    // A key the focus widget ignores travels on to its parents: take it once, where it
    // arrives first.
    auto *widget = static_cast<QWidget *>(watched);
    QWidget *focus = QApplication::focusWidget();
    if (widget != focus && (focus || !widget->isWindow()))
        return false;
    set(locksAfterKey(locks_, *static_cast<QKeyEvent *>(event), source_ == LockSource::KeyModifiers));
    return false;
}

} // namespace common
