#pragma once
// The range check of the points and segments windows: each coordinate against the bounds
// of the plane, one message box a bound.
#include <initializer_list>

class QLineEdit;

namespace mirel {

// One bound of one coordinate: whether the coordinate lies beyond it, and what its box
// says then.
struct RangeCheck {
    QLineEdit *box;
    bool broken;
    const char *message;
};

// Empties every box, then writes the message of each broken bound, in the order given;
// true when no bound is broken.
bool inRange(std::initializer_list<RangeCheck> checks);

} // namespace mirel
