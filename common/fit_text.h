#pragma once
// The free fonts run a little wider than the faces the windows were laid out in. A caption
// that would overflow its box is narrowed (never below 80 %, or 50 % for one line) until it
// fits, so that no word is cut off; its place, size and text stay.
#include <QLabel>

namespace common {

// One line, no wrapping.
void fitOnOneLine(QLabel *label);
// Wrapped lines that all fit the box's height.
void fitWrapped(QLabel *label);

} // namespace common
