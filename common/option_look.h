#pragma once
// Looks of option buttons that the control table alone does not give.
#include <QRadioButton>
#include <QWidget>

namespace common {

// The indicator circle of every option button of the window in the desktop's window
// colour, as the desktop draws it, whatever the button's own background.
void standardIndicators(QWidget *window);

// A caption longer than its box wraps onto further lines inside it; the indicator stays at
// the left, centred in height. text() stays the caption as given.
void wrapCaption(QRadioButton *option);

} // namespace common
