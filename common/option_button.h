#pragma once
// An option button. The option buttons of one container are one group and one Tab stop:
// Tab enters the group at its chosen option, or else at the one that last had the focus, or
// else at the group's first in the tab order; the arrow keys move the choice and the focus
// within the group.
#include <QRadioButton>

namespace common {

class OptionButton : public QRadioButton
{
public:
    OptionButton(const QString &text, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *e) override;
};

// Makes the button its group's one Tab stop. Qt moves the stop only when an option takes the
// focus, so a choice made without the focus (by the program, or before the window opens) and
// the stop a window starts with are set here.
void takeTabStop(QAbstractButton *option);

} // namespace common
