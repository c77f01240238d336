#pragma once
#include "common/window_set.h"

class QPushButton;
class QRadioButton;

namespace mirel {

// Form1: the four topics and the confirm button.
class SelectionWindow : public common::Window
{
public:
    explicit SelectionWindow(common::WindowSet &windows);
    qint16 choice() const { return choice_; }

private:
    void confirm();

    common::WindowSet &windows_;
    common::Controls ui_;
    qint16 choice_ = 0;   // 0: nothing chosen; 2..5 the program windows
};

} // namespace mirel
