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
        locks_ = server_->locks();
        notifier_ = std::make_unique<QSocketNotifier>(server_->socket(), QSocketNotifier::Read);
        connect(notifier_.get(), &QSocketNotifier::activated, this, &LockKeys::readServer);
    } else {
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
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    // A key the focus widget ignores travels on to its parents: count it once, where it
    // arrives first.
    auto *widget = static_cast<QWidget *>(watched);
    QWidget *focus = QApplication::focusWidget();
    if (widget != focus && (focus || !widget->isWindow()))
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->isAutoRepeat())
        return false;
    Locks locks = locks_;
    if (key->key() == Qt::Key_CapsLock)
        locks.caps = !locks.caps;
    if (key->key() == Qt::Key_NumLock)
        locks.num = !locks.num;
    set(locks);
    return false;
}

} // namespace common
