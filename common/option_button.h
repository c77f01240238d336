#pragma once
// An option button that keeps its own place in the tab order. Qt leaves one tab stop in a
// group of exclusive option buttons, the one that last had the focus; the control tables
// give every option button a place of its own, and Tab visits each of them in turn (the
// arrow keys still move within the group).
#include <QRadioButton>

namespace common {

class OptionButton : public QRadioButton
{
public:
    using QRadioButton::QRadioButton;

protected:
    void focusInEvent(QFocusEvent *e) override;
};

} // namespace common
