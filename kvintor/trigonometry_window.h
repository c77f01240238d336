#pragma once
#include "common/window_set.h"

namespace kvintor {

// Form3: the trigonometric calculator. For now its background and its return button.
class TrigonometryWindow : public common::Window
{
public:
    explicit TrigonometryWindow(common::WindowSet &windows);

private:
    common::WindowSet &windows_;
    common::Controls ui_;
};

} // namespace kvintor
