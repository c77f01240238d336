#include "option_button.h"

namespace common {

OptionButton::OptionButton(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            takeTabStop(this);
    });
}

void takeTabStop(QAbstractButton *option)
{
    QWidget *container = option->parentWidget();
    if (!container || option->focusPolicy() == Qt::NoFocus)
        return;
    // The group as Qt keeps it exclusive: the container's own auto-exclusive buttons.
    for (auto *b : container->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
        if (!b->autoExclusive() || !b->isCheckable() || b->focusPolicy() == Qt::NoFocus)
            continue;
        b->setFocusPolicy(b == option ? Qt::FocusPolicy(b->focusPolicy() | Qt::TabFocus)
                                      : Qt::FocusPolicy(b->focusPolicy() & ~Qt::TabFocus));
    }
}

} // namespace common
