#include "algebra.h"

#include "common/numbers.h"

#include <cmath>
#include <cstdint>
#include <numeric>

namespace kvintor {
namespace {

// A 64-bit result stored in the 32-bit c: rounded once; beyond the float range (or no
// real value at all) it is no number.
std::optional<float> stored(double v)
{
    const float c = static_cast<float>(v);
    if (!std::isfinite(c))
        return std::nullopt;
    return c;
}

} // namespace

bool usesB(qint16 mode)
{
    return (mode >= Sum && mode <= Power) || mode == IntegerRemainder
           || mode == IntegerQuotient || mode >= LogToBase;
}

std::optional<qint32> toInt32(float v)
{
    const double r = common::roundHalfEven(static_cast<double>(v));
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        return std::nullopt;
    return static_cast<qint32>(r);
}

std::optional<float> factorial(float a)
{
    const double n = common::roundHalfEven(static_cast<double>(a));
    float c = 1;
    // Each product is rounded to 32 bits as it goes; from 35! on it leaves the range.
    for (int i = 1; i <= n; ++i) {
        c = static_cast<float>(i) * c;
        if (!std::isfinite(c))
            return std::nullopt;
    }
    return c;
}

namespace {
// A and B for the integer division; none where either does not fit, B is 0, or the
// quotient itself leaves the 32-bit range (-2147483648 by -1).
std::optional<std::pair<qint32, qint32>> dividable(float a, float b)
{
    const auto A = toInt32(a);
    const auto B = toInt32(b);
    if (!A || !B || *B == 0 || (*A == INT32_MIN && *B == -1))
        return std::nullopt;
    return std::make_pair(*A, *B);
}
} // namespace

std::optional<float> integerRemainder(float a, float b)
{
    const auto ab = dividable(a, b);
    if (!ab)
        return std::nullopt;
    return static_cast<float>(ab->first % ab->second);   // the sign of A
}

std::optional<float> integerQuotient(float a, float b)
{
    const auto ab = dividable(a, b);
    if (!ab)
        return std::nullopt;
    return static_cast<float>(ab->first / ab->second);   // truncated toward zero
}

// The search counts down from a to the first divisor of both a and b; that is the
// greatest common divisor of a and |b| (a itself for b = 0). Below 1 it makes no pass and
// finds nothing.
std::optional<float> greatestCommonDivisor(float a, float b)
{
    const auto A = toInt32(a);
    const auto B = toInt32(b);
    if (!A || !B || *A < 1)
        return std::nullopt;
    return static_cast<float>(std::gcd(std::int64_t(*A), std::int64_t(*B)));
}

// The search counts up from a to the bound a·b and stops at the first number that both a
// and b divide. Those numbers are the multiples of L = lcm(|a|, |b|), so the first one at
// or above a is found by one division however long the count would be. Where a lies above
// the bound (b = 0 among them) or the first multiple beyond it, the search finds nothing;
// where its first pass would divide by zero it gives no number either.
std::optional<float> leastCommonMultiple(float a, float b)
{
    const auto A = toInt32(a);
    const auto B = toInt32(b);
    const double bound = common::roundHalfEven(double(a) * double(b));   // exact product
    if (!A || !B || double(*A) > bound || *A == 0 || *B == 0)
        return std::nullopt;
    const std::int64_t l = std::lcm(std::int64_t(*A), std::int64_t(*B));   // at most 2^62
    std::int64_t q = *A / l;
    if (q * l < *A)
        ++q;
    const std::int64_t first = q * l;
    if (bound < 9.2e18 && first > static_cast<std::int64_t>(bound))
        return std::nullopt;
    return static_cast<float>(first);
}

std::optional<float> algebraResult(qint16 mode, float a, float b)
{
    const double x = a, y = b;
    switch (mode) {
    case Sum: return stored(x + y);
    case Difference: return stored(x - y);
    case Product: return stored(x * y);
    case Quotient: return stored(x / y);   // b = 0 gives inf or nan: no number
    case Power: return stored(std::pow(x, y));
    case Reciprocal: return stored(1.0 / x);
    case Factorial: return factorial(a);
    case IntegerRemainder: return integerRemainder(a, b);
    case IntegerQuotient: return integerQuotient(a, b);
    case Exponential: return stored(std::exp(x));
    case NaturalLog: return stored(std::log(x));          // a <= 0: -inf or nan
    case PowerOfTen: return stored(std::pow(10.0, x));
    case DecimalLog: return stored(std::log(x) / std::log(10.0));
    case LogToBase:
        // log(b) of 0 would make a finite -0 of any a; base 1 divides by zero.
        if (!(x > 0 && y > 0 && y != 1))
            return std::nullopt;
        return stored(std::log(x) / std::log(y));
    case GreatestCommonDivisor: return greatestCommonDivisor(a, b);
    case LeastCommonMultiple: return leastCommonMultiple(a, b);
    case Root:
        if (y == 0)
            return std::nullopt;   // the 0-th root: 1 / b is infinite
        return stored(std::pow(x, 1.0 / y));
    default: return std::nullopt;
    }
}

} // namespace kvintor
