#pragma once
#include "inequality_window.h"

namespace inequalities {

// Form4: y > kx² + mx + l or y < kx² + mx + l solved on the plane.
class SecondDegreeWindow : public InequalityWindow
{
public:
    explicit SecondDegreeWindow(common::WindowSet &windows);
};

} // namespace inequalities
