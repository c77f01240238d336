#pragma once
// Numbers as the windows read, show and step them: input from a box, the text a box shows,
// the numbers print text writes on a surface, decimal truncation and the float-stepped loop.
#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace common {

// Text of a box to a 32-bit float: blanks around, a sign, digits with the locale's decimal
// separator or a dot, an exponent. Empty, anything else, inf, nan and values beyond the
// float range give no value. Rounded once, straight to 32 bits.
std::optional<float> parseFloat(const QString &text, const QLocale &locale = QLocale());

// The same text read as a 64-bit float.
std::optional<double> parseDouble(const QString &text, const QLocale &locale = QLocale());

// Text read as a number and rounded to the nearest integer, ties to even, however large
// (an infinity where it overflows a double); no value for text that is not a number.
std::optional<double> parseWhole(const QString &text, const QLocale &locale = QLocale());

// Text to a 16-bit integer: the whole number of parseWhole; outside -32768..32767 it is no
// value.
std::optional<qint16> parseInt16(const QString &text, const QLocale &locale = QLocale());

// Nearest integer, ties to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double v);
// A computed float to a 16-bit integer by the same rule; no value when it does not fit.
std::optional<qint16> toInt16(double v);

// Number text: what a box shows.
QString numberText(qint16 v, const QLocale &locale = QLocale());
QString numberText(int v, const QLocale &locale = QLocale()) = delete;
QString numberText(float v, const QLocale &locale = QLocale());   // 7 significant digits
QString numberText(double v, const QLocale &locale = QLocale());  // 15 significant digits

// Printed number: the number text with a blank before a number that is not negative and
// one blank after it (" 5 ", "-5 ").
QString printedNumber(qint16 v, const QLocale &locale = QLocale());
QString printedNumber(float v, const QLocale &locale = QLocale());

// Decimal truncation: v * 10^n in 64 bits, cut toward zero, divided by 10^n, then stored
// in the result width.
float truncated32(double v, int decimals);
double truncated64(double v, int decimals);

// The float-stepped loop: start, end and step fixed in the counter's width on entry, the
// step added in that width after each pass, passes while counter <= end (>= end for a
// negative step). Where adding the step leaves the counter unchanged the counter moves to
// the next representable value, so no loop stalls; loops that end by the rule make exactly
// the same passes. The body gets the counter; the loop returns the number of passes.
template <class T, class Body>
long long steppedLoop(T start, T end, T step, Body &&body)
{
    static_assert(std::is_floating_point_v<T>, "a float counter");
    long long passes = 0;
    const T direction = step < 0 ? -std::numeric_limits<T>::infinity()
                                 : std::numeric_limits<T>::infinity();
    for (T c = start; step < 0 ? c >= end : c <= end;) {
        body(c);
        ++passes;
        T next = c + step;   // rounded to the counter's width
        if (next == c)
            next = std::nextafter(c, direction);
        c = next;
    }
    return passes;
}

} // namespace common
