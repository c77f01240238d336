#pragma once
// The axis limit of a coordinate plane typed by the user: a 16-bit integer up to a stated
// bound, and never 0, whose plane would have no extent. A negative limit runs no loop, so
// no bound stands below it.
#include <QLineEdit>

#include <optional>

namespace common {

// Within -32768..highest and not 0; a bad limit is marked as bad input ("Введите число от
// -32768 до highest!" beyond the range, "Введите число, отличное от нуля!" for a limit that
// rounds to 0, "Введите число!" for what is no number).
std::optional<qint16> readAxisLimit(QLineEdit *box, int highest = 32767);

// Marks a box whose axis limit is 0 where a plane is about to be drawn: "Введите число,
// отличное от нуля!".
void markZeroLimit(QLineEdit *box);

} // namespace common
