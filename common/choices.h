#pragma once
// Option choices: a group of option buttons that sets a window-level 16-bit integer.
#include "controls.h"

#include <initializer_list>
#include <utility>

namespace common {

// A click on each named option button stores its value in choice; choice lives as long as
// the window that holds the buttons.
void bindChoice(const Controls &ui, std::initializer_list<std::pair<const char *, qint16>> options,
                qint16 &choice);

} // namespace common
