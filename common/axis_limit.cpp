/*
 * Reads a limit through readInt16 and turns a 0 into nullopt after marking the box; other results
 * pass through unchanged.
 */
#include "axis_limit.h"
#include "input.h"

namespace common {

std::optional<qint16> readAxisLimit(QLineEdit *box, int highest)
{
    const auto n = readInt16(box, -32768, highest);
    if (n && *n == 0) {
        markZeroLimit(box);
        return std::nullopt;
    }
    return n;
}

void markZeroLimit(QLineEdit *box)
{
    markBadInput(box, QStringLiteral("Введите число, отличное от нуля!"));
}

} // namespace common
