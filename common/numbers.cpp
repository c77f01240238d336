#include "numbers.h"

#include <QRegularExpression>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace common {
namespace {

// The C locale for strtof/strtod, whatever the process locale says.
locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return c;
}

// The text as a plain C number ("-2.5e3"), or empty when it is not a number the boxes
// accept. The locale's own separator and a dot are both taken; group separators never.
QByteArray normalised(const QString &text, const QLocale &locale)
{
    const QString decimal = locale.decimalPoint();
    QString t = text.trimmed();
    if (decimal != QLatin1String("."))
        t.replace(decimal, QLatin1String("."));
    static const QRegularExpression shape(
        QStringLiteral("^[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?$"));
    if (!shape.match(t).hasMatch())
        return {};
    return t.toLatin1();
}

// Plain and exponent forms by the rule of %G with the given number of significant digits:
// exponent form where the decimal exponent is below -4 or at least the digits; trailing
// zeros dropped; capital E, sign and at least two exponent digits.
QString formatG(double v, int digits, const QLocale &locale)
{
    if (v == 0)
        return QStringLiteral("0");   // also for -0
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*G", digits, v);
    QString s = QString::fromLatin1(buffer);
    QString mantissa = s, exponent;
    const int e = s.indexOf(QLatin1Char('E'));
    if (e >= 0) {
        mantissa = s.left(e);
        exponent = s.mid(e);
    }
    if (mantissa.contains(QLatin1Char('.'))) {
        while (mantissa.endsWith(QLatin1Char('0')))
            mantissa.chop(1);
        if (mantissa.endsWith(QLatin1Char('.')))
            mantissa.chop(1);
    }
    mantissa.replace(QLatin1Char('.'), locale.decimalPoint());
    return mantissa + exponent;
}

} // namespace

std::optional<float> parseFloat(const QString &text, const QLocale &locale)
{
    const QByteArray c = normalised(text, locale);
    if (c.isEmpty())
        return std::nullopt;
    errno = 0;
    const float v = strtof_l(c.constData(), nullptr, cLocale());
    if (!std::isfinite(v))
        return std::nullopt;   // beyond the float range
    return v;                  // an underflow keeps the nearest float (0 or subnormal)
}

std::optional<double> parseDouble(const QString &text, const QLocale &locale)
{
    const QByteArray c = normalised(text, locale);
    if (c.isEmpty())
        return std::nullopt;
    const double v = strtod_l(c.constData(), nullptr, cLocale());
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<double> parseWhole(const QString &text, const QLocale &locale)
{
    const QByteArray c = normalised(text, locale);
    if (c.isEmpty())
        return std::nullopt;
    // strtod gives an infinity only for an overflow: the shape has no "inf".
    return roundHalfEven(strtod_l(c.constData(), nullptr, cLocale()));
}

std::optional<qint16> parseInt16(const QString &text, const QLocale &locale)
{
    const auto v = parseWhole(text, locale);
    if (!v)
        return std::nullopt;
    return toInt16(*v);
}

double roundHalfEven(double v)
{
    // nearbyint follows the current rounding mode, which is round-to-nearest-even.
    return std::nearbyint(v);
}

std::optional<qint16> toInt16(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = roundHalfEven(v);
    if (r < -32768.0 || r > 32767.0)
        return std::nullopt;
    return static_cast<qint16>(r);
}

QString numberText(qint16 v, const QLocale &)
{
    return QString::number(v);
}

QString numberText(float v, const QLocale &locale)
{
    if (!std::isfinite(v))
        return {};
    return formatG(static_cast<double>(v), 7, locale);
}

QString numberText(double v, const QLocale &locale)
{
    if (!std::isfinite(v))
        return {};
    return formatG(v, 15, locale);
}

namespace {
QString printed(const QString &text, bool negative)
{
    return (negative ? QString() : QStringLiteral(" ")) + text + QLatin1Char(' ');
}
} // namespace

QString printedNumber(qint16 v, const QLocale &locale)
{
    return printed(numberText(v, locale), v < 0);
}

QString printedNumber(float v, const QLocale &locale)
{
    const QString text = numberText(v, locale);
    return printed(text, text.startsWith(QLatin1Char('-')));
}

float truncated32(double v, int decimals)
{
    return static_cast<float>(truncated64(v, decimals));
}

double truncated64(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::trunc(v * scale) / scale;
}

} // namespace common
