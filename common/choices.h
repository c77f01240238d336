#pragma once
// A group of option buttons that sets one window-level choice: the n-th button of the
// list sets it to first + n.
#include "controls.h"

#include <initializer_list>

namespace common {

void connectChoices(QObject *context, const Controls &ui,
                    std::initializer_list<const char *> options, qint16 first, qint16 &choice);

} // namespace common
