#pragma once
// Mirel's window switch steps shared by its program windows.
#include "common/window_set.h"

#include <initializer_list>

namespace mirel {

// Each step shows or hides one window, in the order given.
struct Step {
    enum Action { Show, Hide } action;
    const char *window;
};
void run(common::WindowSet &windows, std::initializer_list<Step> steps);

// The return buttons: show Form1, then hide Form2 up to the last window named.
void returnToSelection(common::WindowSet &windows, int lastForm);

// One step per window from Form1 to Form7: show the one named by its number, hide the
// others (the description buttons and the pages' back buttons).
void showOnly(common::WindowSet &windows, int form);

} // namespace mirel
