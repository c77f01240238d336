#pragma once
// The algebraic calculator's seventeen operations: c from the 32-bit a and b. Modes 1 to 6
// and the powers, roots and logarithms work in 64 bits and round once to 32 bits; the
// integer modes round a and b to the nearest integer, ties to the even one.
#include <QtGlobal>

#include <optional>

namespace kvintor {

// Operation modes as the option buttons set them (0: nothing chosen).
enum Operation : qint16 {
    NoOperation = 0,
    Sum = 1,
    Difference = 2,
    Product = 3,
    Quotient = 4,
    Power = 5,
    Reciprocal = 6,
    Factorial = 7,
    IntegerRemainder = 8,
    IntegerQuotient = 9,
    Exponential = 10,
    NaturalLog = 11,
    PowerOfTen = 12,
    DecimalLog = 13,
    LogToBase = 14,
    GreatestCommonDivisor = 15,
    LeastCommonMultiple = 16,
    Root = 17,
};

// Whether the mode reads b.
bool usesB(qint16 mode);

// c of one click. No value where the calculation gives no number: a division by zero, a
// logarithm or root outside its domain, a result beyond the 32-bit float range, or a
// divisor or multiple search that finds nothing (c then keeps its value).
std::optional<float> algebraResult(qint16 mode, float a, float b);

// The nearest 32-bit integer, ties to the even one; no value outside its range.
std::optional<qint32> toInt32(float v);

// The operations with rules of their own.
std::optional<float> factorial(float a);
std::optional<float> integerRemainder(float a, float b);
std::optional<float> integerQuotient(float a, float b);
std::optional<float> greatestCommonDivisor(float a, float b);
std::optional<float> leastCommonMultiple(float a, float b);

} // namespace kvintor
