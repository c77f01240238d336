#pragma once
// The axis captions of Mirel's planes.
#include "common/controls.h"
#include "common/window_set.h"

class QLabel;

namespace mirel {

// The captions "Y" and "X" of a plane, in that order.
void showCaptions(QLabel *y, QLabel *x);
void hideCaptions(QLabel *y, QLabel *x);

// The return button Command2 and the description button Command3 of the two-lines and
// line-and-parabola windows: both hide the captions "Y" (Label7) and "X" (Label8) first,
// then go back to the selection window or open the page.
void connectLeaveButtons(QObject *window, const common::Controls &ui,
                         common::WindowSet &windows, int page);

} // namespace mirel
