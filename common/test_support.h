#pragma once
// What the tests of every program use to drive windows as a user would.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace common::testing {

// The top-level window of this name, or null while it does not exist.
inline QWidget *window(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && !w->parentWidget())
            return w;
    return nullptr;
}

// A control of a window by its name; null when either is missing.
template <class T>
T *control(const QString &windowName, const QString &controlName)
{
    QWidget *w = window(windowName);
    return w ? w->findChild<T *>(controlName) : nullptr;
}

// The lines of a surface's operation record for one kind of operation ("line", "point", ...).
inline QStringList operationsOf(const QStringList &record, const QString &kind)
{
    QStringList found;
    const QString head = kind + QLatin1Char(' ');
    for (const QString &line : record)
        if (line.startsWith(head))
            found << line;
    return found;
}

// What the screen shows of a top-level window: the window as the platform has it (under the
// offscreen platform its backing store, which holds only what was repainted; under X11 what
// the X server holds), not what the window would paint if asked now.
inline QImage shownWindow(QWidget *window)
{
    QScreen *screen = window->windowHandle() ? window->windowHandle()->screen() : window->screen();
    if (!screen)
        return {};
    return screen->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// A rectangle of a widget (in the widget's coordinates) in its window's coordinates.
inline QRect inWindow(const QWidget *w, const QRect &rect)
{
    return QRect(w->mapTo(w->window(), rect.topLeft()), rect.size());
}

// How many pixels two images of one size show in other colours (alpha aside); -1 where
// their sizes differ.
inline int pixelsApart(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size())
        return -1;
    int apart = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            apart += (p[col] & 0xFFFFFF) != (q[col] & 0xFFFFFF);
    }
    return apart;
}

// How many pixels of a rectangle of a widget (in the widget's coordinates) the screen shows
// otherwise than its window paints them now, with whatever stands there (captions, boxes
// over a surface); -1 when the screen has no such rectangle.
inline int pixelsOffScreen(const QWidget *w, const QRect &rect)
{
    QWidget *top = w->window();
    const QRect area = inWindow(w, rect);
    const QImage screen = shownWindow(top).copy(area);
    if (screen.isNull())
        return -1;
    return pixelsApart(screen, top->grab(area).toImage());
}

// Runs the event loop for the given time: what is pending, and what the window system sends
// meanwhile.
inline void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop, also waiting for the window system, until the condition holds or the
// time is up; returns whether it holds.
template <class Condition>
bool runEventsUntil(Condition holds, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!holds()) {
        if (clock.elapsed() >= timeoutMs)
            return false;
        runEventsFor(10);
    }
    return true;
}

// Lets the event loop run until the screen shows the widget's inner area (a surface's
// drawing with what stands on it) as its window paints it, or the time is up; returns the
// pixels that still differ (0: the screen is right, -1: the widget is not on screen).
inline int settleOnScreen(QWidget *w, int timeoutMs = 3000)
{
    int differ = -1;
    runEventsUntil([&] {
        const QWindow *handle = w->window()->windowHandle();
        return handle && handle->isExposed() && (differ = pixelsOffScreen(w, w->contentsRect())) == 0;
    }, timeoutMs);
    return differ;
}

// What an exception of kind E thrown by the call says; empty when none was thrown.
template <class E, class Call>
QString thrownBy(Call call)
{
    try {
        call();
    } catch (const E &e) {
        return QString::fromStdString(e.what());
    }
    return {};
}

// The operations of a record that pass a coordinate that is not a finite number.
inline QStringList notFinite(const QStringList &record)
{
    static const QRegularExpression number(QStringLiteral("(^| )[+-]?(inf|nan)( |$)"));
    QStringList found;
    for (const QString &line : record)
        if (!line.startsWith(QLatin1String("text ")) && line.contains(number))
            found << line;
    return found;
}

// Where two images of one size differ: the first such pixel with both values, for a
// failure message, or empty where they are the same.
inline QByteArray firstDifference(const QImage &got, const QImage &expected)
{
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            if (got.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel %1,%2: %3 instead of %4")
                    .arg(x).arg(y).arg(got.pixel(x, y), 8, 16).arg(expected.pixel(x, y), 8, 16)
                    .toUtf8();
    return {};
}

} // namespace common::testing
