#pragma once
#include "common/window_set.h"

namespace mirel {

// Form5: how the line y = ax + b and the parabola y = x² lie to each other (its plane
// comes later; for now the window stands with its background, its return button and its
// description button).
class LineParabolaWindow : public common::Window
{
public:
    explicit LineParabolaWindow(common::WindowSet &windows);

private:
    common::WindowSet &windows_;
    common::Controls ui_;
};

} // namespace mirel
