#pragma once
#include "common/window_set.h"

namespace common {
class Surface;
}

namespace mirel {

// Form4: how the lines y = ax + b and y = cx + d lie to each other, with their common point.
class TwoLinesWindow : public common::Window
{
public:
    explicit TwoLinesWindow(common::WindowSet &windows);
    common::Surface *surface() const;

private:
    void analyse();
    void showCommonPoint(float a, float b, float c, float d);

    common::WindowSet &windows_;
    common::Controls ui_;
};

} // namespace mirel
