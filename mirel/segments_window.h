#pragma once
#include "common/window_set.h"

namespace mirel {

// Form3: segments by their end points (its plane and example come later; for now the
// window stands with its background and its return button).
class SegmentsWindow : public common::Window
{
public:
    explicit SegmentsWindow(common::WindowSet &windows);

private:
    common::WindowSet &windows_;
    common::Controls ui_;
};

} // namespace mirel
