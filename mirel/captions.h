#pragma once
// The axis captions of the two-lines and line-and-parabola windows.
#include "common/controls.h"
#include "common/window_set.h"

namespace mirel {

// The axis captions "Y" (Label7) and "X" (Label8), in that order.
void showCaptions(const common::Controls &ui);
void hideCaptions(const common::Controls &ui);

// The return button Command2 and the description button Command3 of these windows: both
// hide the captions first, then go back to the selection window or open the page.
void connectLeaveButtons(QObject *window, const common::Controls &ui,
                         common::WindowSet &windows, int page);

} // namespace mirel
