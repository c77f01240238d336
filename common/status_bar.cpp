#include "status_bar.h"
#include "controls.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QKeyEvent>
#include <QLocale>

#include <cmath>

namespace common {

StatusBar::StatusBar(QWidget *window, const char *name, std::initializer_list<Panel> panels,
                     FontSpec font, int heightTwips)
    : QWidget(window)
{
    setObjectName(QString::fromUtf8(name));
    setFont(toQFont(font));
    setFixedHeight(twipsToPixels(heightTwips));
    // The desktop's own colours, whatever the window's background.
    setBackground(this, colour::buttonFace);
    setForeground(this, colour::windowText);
    int x = 0, index = 1;
    for (const Panel &panel : panels) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("Panel%1").arg(index++));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setIndent(3);
        // Hundredths of a millimetre at 96 dpi.
        const int width = int(std::lround(panel.width * 96.0 / 2540.0));
        label->setGeometry(x, 0, width, height());
        x += width + 2;
        if (panel.tooltip)
            label->setToolTip(QString::fromUtf8(panel.tooltip));
        if (panel.kind == Panel::Text && panel.text)
            label->setText(QString::fromUtf8(panel.text));
        if (panel.kind == Panel::CapsLock)
            label->setText(QStringLiteral("CAPS"));
        if (panel.kind == Panel::NumLock)
            label->setText(QStringLiteral("NUM"));
        panels_.append({panel.kind, label});
    }
    window->installEventFilter(this);
    qApp->installEventFilter(this);
    connect(&clock_, &QTimer::timeout, this, &StatusBar::tick);
    clock_.start(1000);
    tick();
    dock();
}

void StatusBar::dock()
{
    QWidget *window = parentWidget();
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
        if (text != label->text())
            label->setText(text);
        // The lock panels are greyed while the lock is off.
        if (kind == Panel::CapsLock || kind == Panel::NumLock)
            label->setEnabled(kind == Panel::CapsLock ? caps_ : num_);
    }
}

bool StatusBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        dock();
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_CapsLock)
            caps_ = !caps_;
        if (key == Qt::Key_NumLock)
            num_ = !num_;
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock)
            tick();
    }
    return false;
}

} // namespace common
