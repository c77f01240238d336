#pragma once
// The axis captions of the two-lines and line-and-parabola windows.
#include "common/controls.h"

namespace mirel {

// The axis captions "Y" (Label7) and "X" (Label8), in that order.
void showCaptions(const common::Controls &ui);
void hideCaptions(const common::Controls &ui);

} // namespace mirel
