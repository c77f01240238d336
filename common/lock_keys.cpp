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

Locks locksAfterKey(Locks before, const QKeyEvent &key, bool keysCarryLocks)
{
    const bool press = key.type() == QEvent::KeyPress;
    const bool lockKey = key.key() == Qt::Key_CapsLock || key.key() == Qt::Key_NumLock;
    if (keysCarryLocks) {
        // An event the program made itself has no scan code and carries no state. A lock
        // key's press carries the state from before its own turn; its release the new one.
        if (key.nativeScanCode() == 0 || (press && lockKey))
            return before;
        return locksFromModifiers(key.nativeModifiers());
    }
    // A held key repeats its press: the lock turns over once.
    if (!press || key.isAutoRepeat())
        return before;
    Locks after = before;
    if (key.key() == Qt::Key_CapsLock)
        after.caps = !after.caps;
    if (key.key() == Qt::Key_NumLock)
        after.num = !after.num;
    return after;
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
