/*
 * Judges answers and turns the counts of the test window into text. Points travel as whole tenths
 * and become fractions only for display or for the percentage, which gradeMessage then sorts into
 * bands.
 */
#include "scoring.h"

#include "common/numbers.h"

namespace formula_test {

bool isRight(qint16 key, qint16 chosen)
{
    return key == chosen;
}

QString pointsText(qint16 tenths)
{
    return common::numberText(double(tenths) / 10.0);
}

float percentage(qint16 totalTenths)
{
    return float(double(totalTenths) / 90.0 * 100.0);
}

QString percentageText(float percentage)
{
    return common::numberText(common::truncated32(percentage, 2));
}

QString gradeMessage(qint16 taskPoints, float p, Attempt attempt)
{
    const bool second = attempt == Attempt::Second;
    const char *message = "";
    if (taskPoints == 0)
        message = "ничего не знаете, стыдно!";
    // The open bounds rely on totals moving in steps of 5 out of 90: 15 gives 16.67 and 20 gives
    // 22.22, so none lands on 20.
    if (0 < p && p < 20)
        message = "лениться нужно меньше!";
    if (20 < p && p < 40)
        message = "заниматься требуется больше!";
    if (40 < p && p < 60)
        message = second ? "почему же плохо учите?" : "мобилизуйте свои резервы!";
    if (60 < p && p < 80)
        message = "можно еще поднажать!";
    if (80 < p && p < 100)
        message = second ? "молодец, так держать!" : "уважаю!";
    if (p == 100)
        message = "умница,  редкий случай!";
    return QString::fromUtf8(message);
}

} // namespace formula_test
