#pragma once
// StatusBar2, the status bar all four windows of Ziruzevuror carry.
class QWidget;

namespace inequalities {

// tooltip: the bar's own tooltip, or nullptr for none.
void addStatusBar(QWidget *window, const char *tooltip);

} // namespace inequalities
