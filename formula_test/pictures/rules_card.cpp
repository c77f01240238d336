// The rules card of the start window: a page of 1535 x 1806 units at 300 per inch,
// text only, on a transparent background so that the letters stand on the window.
#include "pictures.h"

namespace formula_test {

using common::formula::Line;
using common::formula::Picture;
using common::formula::Style;

common::formula::Picture rulesCardPicture()
{
    const Style title{"Times New Roman", 16, true, false, 0x008FBFFA};   // light orange
    const Style count{"Calibri", 16, false, false, 0x00E2B38D};          // light blue
    const Style item{"Calibri", 14, false, false, 0x00BFBFBF};           // light grey
    const Style total{"Calibri", 16, false, false, 0x00B7B8E5};          // light pink
    // The number of an item stands at 75, its text at 150, continuation lines at 150.
    auto numbered = [&](double baseline, const char *number, const char *text) {
        return Line(baseline, 75, QString::fromUtf8(number) + " \\at{75}" + QString::fromUtf8(text), item);
    };
    auto continued = [&](double baseline, const char *text) {
        return Line(baseline, 150, QString::fromUtf8(text), item);
    };
    Picture p = Picture::inUnits(1535, 1806, 300);
    p.formulaMode = false;
    p.lines = {
        {61, 0, "ПРАВИЛА  ВЫПОЛНЕНИЯ  ТЕСТА:", title},
        {193, 0, "Всего вопросов   9", count},
        {328, 0, "Вариантов ответов по каждому вопросу  4", count},
        numbered(454, "1)", "Вам необходимо ввести фамилию и имя в"),
        continued(536, "специальное поле в верхней части этой страницы."),
        numbered(618, "2)", "После Вашего подтверждения на экране появляются"),
        continued(700, "номера заданий, выбирайте любое."),
        numbered(782, "3)", "После выбора появляется задание и варианты ответов."),
        numbered(864, "4)", "За правильный ответ начисляется 1 балл, после чего"),
        continued(946, "необходимо выбрать следующее задание."),
        numbered(1028, "5)", "При неправильном ответе программа предлагает"),
        continued(1109, "подсказку."),
        numbered(1191, "6)", "За правильный ответ после подсказки начисляется 0,5"),
        continued(1273, "балла затем необходимо выбрать следующее задание."),
        numbered(1355, "7)", "При неправильном ответе после подсказки баллы за"),
        continued(1437, "задание не начисляются и программа предлагает"),
        continued(1519, "выбрать следующее задание."),
        numbered(1601, "8)", "Ход Вашей работы комментируется программой."),
        {1733, 0, "Максимальная сумма баллов  9, оценивается в 100%.", total},
    };
    return p;
}

QImage rulesCard()
{
    static const QImage card = common::formula::render(rulesCardPicture());
    return card;
}

} // namespace formula_test
