#pragma once
#include "common/window_set.h"

namespace inequalities {

// Form2: the three program windows to choose from and the confirm button.
class SelectionWindow : public common::Window
{
public:
    explicit SelectionWindow(common::WindowSet &windows);
    qint16 choice() const { return choice_; }

private:
    void confirm();

    common::WindowSet &windows_;
    common::Controls ui_;
    qint16 choice_ = 0;   // 0: nothing chosen; 1, 2, 3: Form3, Form4, Form5
};

} // namespace inequalities
