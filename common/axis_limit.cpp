#include "axis_limit.h"
#include "input.h"

namespace common {

std::optional<qint16> readAxisLimit(QLineEdit *box, int bound)
{
    const auto n = readInt16(box, -bound, bound);
    if (n && *n == 0) {   // a plane without extent
        markBadInput(box, QString::fromUtf8(enterNumber));
        return std::nullopt;
    }
    return n;
}

} // namespace common
