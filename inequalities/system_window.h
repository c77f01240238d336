#pragma once
#include "common/window_set.h"

namespace inequalities {

// Form5: the system of two inequalities; for now its background and return button.
class SystemWindow : public common::Window
{
public:
    explicit SystemWindow(common::WindowSet &windows);

private:
    common::WindowSet &windows_;
    common::Controls ui_;
};

} // namespace inequalities
