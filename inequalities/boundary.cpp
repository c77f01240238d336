/*
 * Evaluates a boundary in doubles before narrowing it to a float, and counts loop passes by
 * running the shared stepped loop with an empty body.
 */
#include "boundary.h"

#include "common/numbers.h"

#include <cmath>

namespace inequalities {

std::optional<float> boundaryValue(const Boundary &f, float x)
{
    const double xd = x;
    const double v = f.square ? double(f.k) * (xd * xd) + double(f.m) * xd + double(f.l)
                              : double(f.k) * xd + double(f.m);
    // From 2^128 - 2^103 on, rounding to 32 bits gives infinity.
    constexpr double overflow = 340282356779733661637539395458142568448.0;
    // Written as a negation so that NaN, which fails every comparison, also gives no value.
    if (!(std::fabs(v) < overflow))
        return std::nullopt;
    return static_cast<float>(v);
}

long long passes(qint16 limit, float step)
{
    const float n = float(int(limit));
    return common::steppedLoop<float>(-n, n, step, [](float) {});
}

} // namespace inequalities
