#pragma once
#include "common/window_set.h"

namespace mirel {

// Form6 and Form7: the mathematical description of the two-lines and the line-and-parabola
// windows, one page picture each, with a button back to the program window.
class DescriptionPage : public common::Window
{
public:
    DescriptionPage(common::WindowSet &windows, int form);

private:
    common::WindowSet &windows_;
    common::Controls ui_;
};

} // namespace mirel
