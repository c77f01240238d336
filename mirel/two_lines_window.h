#pragma once
#include "common/window_set.h"

namespace mirel {

// Form4: how two lines lie to each other (its plane comes later; for now the window stands
// with its background, its return button and its description button).
class TwoLinesWindow : public common::Window
{
public:
    explicit TwoLinesWindow(common::WindowSet &windows);

private:
    common::WindowSet &windows_;
    common::Controls ui_;
};

} // namespace mirel
