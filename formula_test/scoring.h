#pragma once
// The test's arithmetic: judging an answer, points in tenths as text, the percentage, its
// truncated text and the grade message.
#include <QString>
#include <QtGlobal>

#include <array>

namespace formula_test {

// The answer key the test window loads: the right option of tasks 1..9 (index 0 unused).
constexpr std::array<qint16, 10> rightOptions = {0, 3, 1, 1, 3, 2, 3, 2, 4, 1};

enum class Attempt { First, Second };

// A chosen option of 0 (nothing clicked yet) matches no key.
bool isRight(qint16 key, qint16 chosen);

// Tenths of a point as points: "1", "0,5", "7,5" (the user's separator).
QString pointsText(qint16 tenths);

// Total points / 90 * 100 in 64 bits, stored in 32.
float percentage(qint16 totalTenths);

// The percentage cut to two decimals: "5,55", "16,66", "100".
QString percentageText(float percentage);

// The verdict's second line, by the tests made in order, a later one that holds
// overwriting an earlier one.
QString gradeMessage(qint16 taskPoints, float percentage, Attempt attempt);

} // namespace formula_test
