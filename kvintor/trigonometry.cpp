#include "trigonometry.h"

#include "common/numbers.h"

#include <cmath>

namespace kvintor {

const char *const plusInfinity = "+ бескон.";
const char *const minusInfinity = "- бескон.";

float degreesFromParts(float d, float m, float s)
{
    float deg = static_cast<float>(double(m) / 60 + double(d) + double(s) / 3600);
    if (deg > 360.0f)
        deg = static_cast<float>(double(deg) - std::trunc(double(deg) / 360) * 360);
    return deg;
}

float radiansFromDegrees(float deg)
{
    return static_cast<float>(double(deg) * pi / 180);
}

float reducedRadians(float r)
{
    if (r > twoPi32)
        return static_cast<float>(double(r) - std::trunc(double(r) / twoPi) * twoPi);
    return r;
}

float degreesFromRadians(float r)
{
    return static_cast<float>(double(r) / pi * 180);
}

DegreeParts degreeParts(float deg)
{
    DegreeParts p;
    p.degrees = static_cast<float>(std::trunc(double(deg)));
    const double rest = double(deg) - p.degrees;
    p.minutes = static_cast<float>(std::trunc(rest * 60));
    p.seconds = static_cast<float>(std::trunc((rest - double(p.minutes) / 60) * 3600));
    return p;
}

QString cutText(double value, int decimals)
{
    const double cut = std::isfinite(value) ? common::truncated64(value, decimals) : value;
    return std::isfinite(cut) ? common::numberText(cut) : QString();
}

FunctionTexts functionTexts(float deg, float r)
{
    const double s = std::sin(double(r)), c = std::cos(double(r)), t = std::tan(double(r));
    const QString plus = QString::fromUtf8(plusInfinity), minus = QString::fromUtf8(minusInfinity);
    // The tangent and the secant have their poles at 90 and 270, the cotangent and the
    // cosecant at 0, 180 and 360.
    const auto atRightAngles = [&](double v) {
        return deg == 90.0f ? plus : deg == 270.0f ? minus : cutText(v, 5);
    };
    const auto atStraightAngles = [&](double v) {
        return deg == 0.0f || deg == 360.0f ? plus : deg == 180.0f ? minus : cutText(v, 5);
    };
    return {cutText(s, 5), cutText(c, 5), atRightAngles(t), atStraightAngles(1 / t),
            atRightAngles(1 / c), atStraightAngles(1 / s)};
}

RayCase rayCase(float r)
{
    if (r == 0.0f)
        return RayCase::East;
    if (r > 0.0f && r < halfPi32)
        return RayCase::FirstQuadrant;
    if (r == halfPi32)
        return RayCase::North;
    if (r > halfPi32 && r < pi32)
        return RayCase::SecondQuadrant;
    if (r == pi32)
        return RayCase::West;
    if (r > pi32 && r < threeHalvesPi32)
        return RayCase::ThirdQuadrant;
    if (r == threeHalvesPi32)
        return RayCase::South;
    if (r > threeHalvesPi32 && r < twoPi32)
        return RayCase::FourthQuadrant;
    if (r == twoPi32)
        return RayCase::FullTurn;
    return RayCase::None;
}

float nudgedAngle(float r)
{
    if (r == 0.0f)
        return 0.000001f;
    if (r == halfPi32)
        return static_cast<float>(double(r) + 0.00001);
    if (r == pi32 || r == threeHalvesPi32 || r == twoPi32)
        return static_cast<float>(double(r) + 0.000001);
    return r;
}

bool finiteCoordinates(std::initializer_list<float> coordinates)
{
    for (const float v : coordinates)
        if (!std::isfinite(v))
            return false;
    return true;
}

bool acceptedValue(qint16 function, float v)
{
    if (function == Sine || function == Cosine)
        return !(v < -1.0f || v > 1.0f) && !std::isnan(v);
    return std::isfinite(v);
}

float inverseAngle(qint16 function, float v)
{
    const double w = v;
    const double root = std::sqrt(1 - w * w);
    switch (function) {
    case Sine:
        if (v == -1.0f)
            return static_cast<float>(-halfPi);
        if (v == 1.0f)
            return static_cast<float>(halfPi);
        if (v == 0.0f)
            return 0;
        return static_cast<float>(std::atan(w / root));
    case Cosine:
        if (v == -1.0f)
            return pi32;
        if (v == 1.0f)
            return 0;
        if (v == 0.0f)
            return static_cast<float>(halfPi);
        return static_cast<float>(v > 0 ? std::atan(root / w) : std::atan(root / w) + pi);
    case Tangent:
        return static_cast<float>(std::atan(w));
    case Cotangent:
        if (v == 0.0f)
            return static_cast<float>(halfPi);
        return static_cast<float>(v > 0 ? std::atan(1 / w) : std::atan(1 / w) + pi);
    default:
        return 0;
    }
}

QString functionName(qint16 function)
{
    switch (function) {
    case Sine: return QStringLiteral("sin X");
    case Cosine: return QStringLiteral("cos X");
    case Tangent: return QStringLiteral("tg X");
    case Cotangent: return QStringLiteral("ctg X");
    default: return QString();
    }
}

} // namespace kvintor
