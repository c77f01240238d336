#include "option_button.h"

namespace common {

void OptionButton::focusInEvent(QFocusEvent *e)
{
    QRadioButton::focusInEvent(e);   // takes the tab stop from the other buttons of the group
    for (auto *b : parentWidget()->findChildren<OptionButton *>(Qt::FindDirectChildrenOnly))
        if (b->focusPolicy() != Qt::NoFocus)
            b->setFocusPolicy(Qt::FocusPolicy(b->focusPolicy() | Qt::TabFocus));
}

} // namespace common
