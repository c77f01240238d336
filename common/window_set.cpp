/*
 * Builds windows on demand from factories registered by name, and controls how they are shown,
 * hidden and closed. A name must be defined before window() is asked for it; get(), show() and
 * hide() all go through window(), so each of them can create the window. The set also filters the
 * events of its windows, which turns a close request into a button click or the end of the
 * program.
 */
#include "window_set.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <cxxabi.h>

namespace common {

Window::Window(const char *name, quint32 background, const char *title)
{
    setObjectName(QString::fromUtf8(name));
    if (title)
        setWindowTitle(QString::fromUtf8(title));
    setBackground(this, background);
}

void Window::focusFirst()
{
    if (!firstFocus_)
        return;
    if (QWidget *w = firstFocus_())
        w->setFocus(Qt::ActiveWindowFocusReason);
}

WindowSet::~WindowSet()
{
    // Newest first. A window whose factory touches another one is listed after it, and so is
    // deleted before it.
    for (auto it = created_.crbegin(); it != created_.crend(); ++it)
        delete windows_.value(*it);
}

void WindowSet::define(const QString &name, Factory factory)
{
    // Defining a name again replaces its factory, but a window already made stays.
    factories_.insert(name, std::move(factory));
}

QWidget *WindowSet::window(const QString &name)
{
    if (QWidget *w = windows_.value(name))
        return w;
    // An unknown name yields an empty function, which the next test catches.
    const Factory factory = factories_.value(name);
    if (!factory)
        throw WindowLookupError(QStringLiteral("no window %1").arg(name).toStdString());
    QWidget *w = factory();
    // eventFilter() finds the close button by this name, so it must equal the key whatever the
    // factory set.
    w->setObjectName(name);
    w->installEventFilter(this);
    windows_.insert(name, w);
    created_.append(name);
    return w;
}

void WindowSet::wrongKind(const QWidget *window, const std::type_info &kind)
{
    const auto readable = [](const char *mangled) {
        int status = 0;
        // __cxa_demangle returns a malloc'ed buffer, hence std::free; on failure the mangled name
        // is used.
        const std::unique_ptr<char, void (*)(void *)> name(
            abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
        return QString::fromUtf8(status == 0 ? name.get() : mangled);
    };
    throw WindowLookupError(QStringLiteral("window %1 is a %2, not a %3")
                                .arg(window->objectName(), readable(typeid(*window).name()),
                                     readable(kind.name()))
                                .toStdString());
}

void WindowSet::show(const QString &name)
{
    QWidget *w = window(name);
    // The whole screen also where no window manager maximises it.
    if (QScreen *screen = w->screen(); screen && !(w->windowState() & Qt::WindowMaximized))
        w->setGeometry(screen->availableGeometry());
    // This must come before windowHandle() is used, which is null until the platform window
    // exists.
    w->showMaximized();
    // A window given back on hide still counts as maximised, so the show that creates its
    // platform window anew does not pass the state on: pass it here.
    w->windowHandle()->setWindowStates(Qt::WindowMaximized);
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))   // it has no stacking
        w->raise();
    w->activateWindow();
    if (auto *window = dynamic_cast<Window *>(w))
        window->focusFirst();
}

void WindowSet::hide(const QString &name)
{
    // Hiding a name not touched before creates its window.
    QWidget *w = window(name);
    w->hide();
    auto *window = dynamic_cast<Window *>(w);
    if (!window || !window->windowHandle())
        return;   // never shown, or already given back
    window->release();
}

void WindowSet::closeClicks(const QString &window, const QString &button)
{
    closeButtons_.insert(window, button);
}

bool WindowSet::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Close || !watched->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(watched);
    const QString button = closeButtons_.value(w->objectName());
    // Ignored and, by the true returned below, kept from the widget: the window stays open unless
    // the button's handler hides it.
    event->ignore();
    if (!button.isEmpty()) {
        if (auto *b = w->findChild<QAbstractButton *>(button))
            b->click();
    } else {
        endProgram();
    }
    return true;
}

void WindowSet::endProgram()
{
    // No window lingers: hide them all, then leave the event loop.
    for (QWidget *w : std::as_const(windows_))
        w->hide();
    QCoreApplication::quit();
}

} // namespace common
