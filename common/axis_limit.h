#pragma once
// The axis limit of a coordinate plane typed by the user: a 16-bit integer within a stated
// bound, and never 0, whose plane would have no extent.
#include <QLineEdit>

#include <optional>

namespace common {

// Within -bound..bound and not 0; a bad limit is marked as bad input ("Введите число от
// -B до B!" outside the bound, "Введите число!" for 0 and for what is no number).
std::optional<qint16> readAxisLimit(QLineEdit *box, int bound);

} // namespace common
