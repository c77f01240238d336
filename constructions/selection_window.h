#pragma once
#include "common/window_set.h"

namespace constructions {

// Form1: the six constructions and the confirm button. Creating it is the program's
// start-up: the construction windows come into being hidden, only their step 1 enabled.
class SelectionWindow : public common::Window
{
public:
    explicit SelectionWindow(common::WindowSet &windows);

private:
    void load();
    void confirm();

    common::WindowSet &windows_;
    common::Controls ui_;
    qint16 choice_ = 0;   // 0: nothing chosen; 2..7 the construction windows
};

} // namespace constructions
