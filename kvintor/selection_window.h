#pragma once
#include "common/window_set.h"

namespace kvintor {

// Form1: the three calculators and the confirm button.
class SelectionWindow : public common::Window
{
public:
    explicit SelectionWindow(common::WindowSet &windows);
    qint16 choice() const { return choice_; }

private:
    void confirm();

    common::WindowSet &windows_;
    common::Controls ui_;
    qint16 choice_ = 0;   // 0: nothing chosen; 2..4 the calculator windows
};

// The return button of every calculator window: Form1 in view, the calculators hidden.
void returnToSelection(common::WindowSet &windows);

// The status bar of the two trigonometric calculators: the program's name, the window's
// name and its functions, then the time, the date, Caps Lock and Num Lock.
void trigonometryStatusBar(QWidget *window, const char *title, const char *functions);

} // namespace kvintor
