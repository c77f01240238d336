#pragma once
#include "common/window_set.h"

namespace kvintor {

// Form4: the inverse trigonometric calculator. For now its background and its return
// button.
class InverseTrigonometryWindow : public common::Window
{
public:
    explicit InverseTrigonometryWindow(common::WindowSet &windows);

private:
    common::WindowSet &windows_;
    common::Controls ui_;
};

} // namespace kvintor
