/*
 * Clears and writes in two passes: in a single pass, two checks sharing a box could erase each
 * other's message.
 */
#include "range_check.h"

#include <QLineEdit>

namespace mirel {

bool inRange(std::initializer_list<RangeCheck> checks)
{
    for (const RangeCheck &check : checks)
        check.box->clear();
    bool inside = true;
    for (const RangeCheck &check : checks) {
        if (check.broken) {
            check.box->setText(QString::fromUtf8(check.message));
            inside = false;
        }
    }
    return inside;
}

} // namespace mirel
