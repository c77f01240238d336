#include "option_button.h"

#include <QApplication>
#include <QKeyEvent>

namespace common {

namespace {

// One of the options of a container, as Qt keeps them exclusive: its own auto-exclusive
// buttons.
bool inGroup(const QAbstractButton *b, const QWidget *container)
{
    return b && b->parentWidget() == container && b->autoExclusive() && b->isCheckable();
}

} // namespace

OptionButton::OptionButton(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            takeTabStop(this);
    });
}

void OptionButton::keyPressEvent(QKeyEvent *e)
{
    QRadioButton::keyPressEvent(e);
    // Qt carries the choice along with the focus only from a chosen option; from a group with
    // nothing chosen yet an arrow key chooses too, as on every desktop.
    switch (e->key()) {
    case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Left: case Qt::Key_Right: break;
    default: return;
    }
    auto *next = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
    if (next != this && inGroup(next, parentWidget()) && !next->isChecked())
        next->click();
}

void takeTabStop(QAbstractButton *option)
{
    QWidget *container = option->parentWidget();
    if (!container || option->focusPolicy() == Qt::NoFocus)
        return;
    for (auto *b : container->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
        if (!inGroup(b, container) || b->focusPolicy() == Qt::NoFocus)
            continue;
        b->setFocusPolicy(b == option ? Qt::FocusPolicy(b->focusPolicy() | Qt::TabFocus)
                                      : Qt::FocusPolicy(b->focusPolicy() & ~Qt::TabFocus));
    }
}

} // namespace common
