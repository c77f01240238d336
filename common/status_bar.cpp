/*
 * Lays out a row of labels along the bottom of a window and keeps them current from three sources:
 * a timer for time and date, the window's resize events for the position, and the shared LockKeys
 * object for the locks. The kind stored beside each label decides what updates its text.
 */
#include "status_bar.h"
#include "controls.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace common {

namespace {

bool isLock(Panel::Kind kind) { return kind == Panel::CapsLock || kind == Panel::NumLock; }

} // namespace

LockLook lockLook(Panel::Kind kind, Locks locks)
{
    if (kind == Panel::CapsLock)
        return {QStringLiteral("CAPS"), locks.caps};
    // Every kind but CapsLock ends here, so showLocks tests isLock before it calls.
    return {QStringLiteral("NUM"), locks.num};
}

StatusBar::StatusBar(QWidget *window, const char *name, std::initializer_list<Panel> panels,
                     FontSpec font, int heightTwips)
    : QWidget(window)
{
    setObjectName(QString::fromUtf8(name));
    setFont(toQFont(font));
    // Comes before the panels are made, since each label takes its height from the bar.
    setFixedHeight(twipsToPixels(heightTwips));
    // The desktop's own colours, whatever the window's background.
    setBackground(this, colour::buttonFace);
    setForeground(this, colour::windowText);
    // A lock panel is greyed while its lock is off: the desktop's own disabled text colour.
    QPalette greyed = palette();
    greyed.setColor(QPalette::Disabled, QPalette::WindowText,
                    QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
    // The labels made below inherit this palette, which is how a disabled one gets the grey.
    setPalette(greyed);
    int x = 0, index = 1;
    for (const Panel &panel : panels) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("Panel%1").arg(index++));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The default 2540 gives 96 pixels, so with the gap of 2 the next panel starts 98 further
        // right.
        label->setIndent(3);
        // Hundredths of a millimetre at 96 dpi.
        const int width = int(std::lround(panel.width * 96.0 / 2540.0));
        label->setGeometry(x, 0, width, height());
        x += width + 2;
        if (panel.tooltip)
            label->setToolTip(QString::fromUtf8(panel.tooltip));
        if (panel.kind == Panel::Text && panel.text)
            label->setText(QString::fromUtf8(panel.text));
        panels_.append({panel.kind, label});
    }
    window->installEventFilter(this);
    connect(&clock_, &QTimer::timeout, this, &StatusBar::tick);
    clock_.start(1000);
    // Fills in time and date now; the timer's first timeout comes a second later.
    tick();
    dock();
    if (std::any_of(panels.begin(), panels.end(), [](const Panel &panel) { return isLock(panel.kind); })) {
        connect(&LockKeys::instance(), &LockKeys::changed, this, &StatusBar::showLocks);
        // The signal tells only of later changes, so the present state is fetched once here.
        showLocks(LockKeys::instance().locks());
    }
}

void StatusBar::showLocks(Locks locks)
{
    for (const auto &[kind, label] : panels_)
        if (isLock(kind)) {
            const LockLook look = lockLook(kind, locks);
            label->setText(look.text);
            label->setEnabled(look.enabled);
        }
}

void StatusBar::dock()
{
    QWidget *window = parentWidget();
    // In a window 400 high, a bar of 25 sits at y 375.
    setGeometry(0, window->height() - height(), window->width(), height());
    raise();
}

void StatusBar::tick()
{
    const QLocale locale;
    const QDateTime now = QDateTime::currentDateTime();
    for (const auto &[kind, label] : panels_) {
        QString text = label->text();
        if (kind == Panel::Time)
            text = locale.toString(now.time(), QLocale::ShortFormat);
        else if (kind == Panel::Date)
            text = locale.toString(now.date(), QLocale::ShortFormat);
        // A text that has not changed is not set again, so most ticks leave a panel showing only
        // minutes alone.
        if (text != label->text())
            label->setText(text);
    }
}

bool StatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        dock();
    // The window still handles the resize itself. It already has its new size when the event
    // arrives, so dock() can read it.
    return false;
}

} // namespace common
