#pragma once
// The arithmetic of the trigonometric and inverse trigonometric calculators: angle
// conversions and reductions, the degree-minute-second split, the six function values with
// their infinity texts, the angle cases of the unit circle picture and the inverse angles.
// Angles and values are 32-bit floats as the windows keep them; the work is done in 64 bits.
#include <QString>
#include <QtGlobal>

#include <initializer_list>

namespace kvintor {

// pi in the width of the computation that uses it.
constexpr double pi = 3.141592653589793;
constexpr double twoPi = 6.283185307179586;
constexpr double halfPi = pi / 2;
// The 32-bit floats nearest pi/2, pi, 3pi/2 and 2pi, for comparisons with and drawings at a
// 32-bit angle.
constexpr float halfPi32 = 1.5707964f;
constexpr float pi32 = 3.1415927f;
constexpr float threeHalvesPi32 = 4.712389f;
constexpr float twoPi32 = 6.2831855f;

// Degrees, minutes and seconds, each cut toward zero: a negative angle has negative parts.
struct DegreeParts {
    float degrees = 0, minutes = 0, seconds = 0;
};

// M / 60 + D + S / 3600 in 64 bits, then above 360 brought back by whole turns (360
// itself and negative angles stay).
float degreesFromParts(float d, float m, float s);
float radiansFromDegrees(float deg);
// Above the 32-bit 2pi brought back by whole turns of the 64-bit 2pi; negative stays.
float reducedRadians(float r);
float degreesFromRadians(float r);
DegreeParts degreeParts(float deg);

// What a box shows for a result: the number text of the value cut to `decimals` decimals,
// or nothing when the value is not a finite number.
QString cutText(double value, int decimals);

// The six result boxes of the trigonometric calculator.
struct FunctionTexts {
    QString sine, cosine, tangent, cotangent, secant, cosecant;
};
extern const char *const plusInfinity;    // "+ бескон."
extern const char *const minusInfinity;   // "- бескон."
// Values of the angle r cut to five decimals; at deg 0, 90, 180, 270 and 360 exactly the
// poles get the infinity texts.
FunctionTexts functionTexts(float deg, float r);

// Where the angle ray of the unit circle picture goes, by exact comparisons of r with the
// 32-bit constants; a negative angle or one beyond 2pi gets none.
enum class RayCase {
    None,
    East,             // r = 0
    FirstQuadrant,
    North,            // r = pi/2
    SecondQuadrant,
    West,             // r = pi
    ThirdQuadrant,
    South,            // r = 3pi/2
    FourthQuadrant,
    FullTurn,         // r = 2pi
};
RayCase rayCase(float r);

// The special angles 0, pi/2, pi, 3pi/2 and 2pi moved a little off their poles, so that no
// reciprocal of the projection lines divides by zero; any other angle unchanged.
float nudgedAngle(float r);

// Whether every coordinate of a drawing is a finite float. A far end beyond the float range
// (a reciprocal next to a pole, an angle whose sum of parts overflowed) has no place on any
// surface, so the pictures leave out the line or mark that would reach it.
bool finiteCoordinates(std::initializer_list<float> coordinates);

// The inverse calculator's functions, numbered as its options.
enum InverseFunction : qint16 { NoFunction = 0, Sine = 1, Cosine = 2, Tangent = 3, Cotangent = 4 };
// A value the function can take: sine and cosine within -1..1, anything else for the others.
bool acceptedValue(qint16 function, float v);
// The principal angle in radians whose function has the value v (v accepted).
float inverseAngle(qint16 function, float v);
// "sin X" ... "ctg X".
QString functionName(qint16 function);

} // namespace kvintor
