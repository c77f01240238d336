#include "text_box.h"

#include <QScopedValueRollback>

namespace common {

TextBox::TextBox(const QString &text, QWidget *parent) : QLineEdit(text, parent)
{
    // setText leaves the cursor at the end, and the box scrolls to keep the cursor in view.
    connect(this, &QLineEdit::textChanged, this, &TextBox::showStart);
    connect(this, &QLineEdit::cursorPositionChanged, this, &TextBox::showStart);
    setCursorPosition(0);
}

bool TextBox::event(QEvent *e)
{
    const QScopedValueRollback<bool> input(handlingInput_, true);
    return QLineEdit::event(e);
}

void TextBox::showStart()
{
    // A change that does not come from the pupil's own handling of the box came from the
    // program; a selection (a box marked as bad input) stays as it was made.
    if (!handlingInput_ && !hasSelectedText())
        setCursorPosition(0);
}

} // namespace common
