#pragma once
#include "inequality_window.h"

namespace inequalities {

// Form3: y > kx + m or y < kx + m solved on the plane.
class FirstDegreeWindow : public InequalityWindow
{
public:
    explicit FirstDegreeWindow(common::WindowSet &windows);
};

} // namespace inequalities
