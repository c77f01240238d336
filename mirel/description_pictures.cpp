/*
 * Describes two pages as lists of positioned lines in a formula markup and turns each into an
 * image on first use. Ordinary lines are text in which dollar signs enclose formulas, while the
 * equation systems and the displayed solutions are set to formula mode as a whole. The positions
 * are fixed numbers, so inserting a line means moving the ones below it by hand.
 */
#include "description_pictures.h"

#include "common/style.h"

namespace mirel {

using common::formula::Align;
using common::formula::Line;
using common::formula::Picture;
using common::formula::Style;

namespace {
constexpr quint32 red = common::colour::red;
} // namespace

Picture twoLinesPagePicture()
{
    Picture p = Picture::inUnits(2030, 1981, 300);
    p.formulaMode = false;
    p.text = {"Calibri", 12};
    p.formula = {"Calibri", 12, true, true, red};
    const Style title{"Calibri", 14, true, true};
    const Style display{"Cambria Math", 12, true, false, red};
    const double indent = 56;   // of a paragraph's first line
    // A Line takes its vertical position first and its horizontal one second.
    Line heading(46, 0, R"({\layers{8 8 999999, 0 0 000000, 4 4 C07000}РАСЧЕТ КООРДИНАТ ТОЧКИ ПЕРЕСЕЧЕНИЯ ДВУХ ПРЯМЫХ})", title);
    heading.align = Align::Centre;
    // The system: the brace black, the two equations red, their baselines 112 units apart.
    Line system(531, 674, R"({\colour{black}\cases[112]{\colour{red}y = a∙x + b \\ \colour{red}y = c∙x + d}})");
    system.mode = common::formula::Mode::Formula;
    // This follows from a∙x + b = c∙x + d by gathering x on one side: a = 3, b = 1, c = 1, d = 5
    // gives x = (5 − 1) / (3 − 1) = 2, and both lines have y = 7 there. The quotient needs a ≠ c,
    // the third case in the list below.
    Line fraction(1084, 907, R"(x = \dfrac{d − b}{a − c})", display);
    fraction.mode = common::formula::Mode::Formula;
    p.lines = {
        heading,
        {171, indent, "Пусть две прямые заданы уравнениями: $y = a∙x + b$ и $y = c∙x + d$."},
        {283, indent, "Для нахождения координат точки пересечения прямых необходимо решить систему из"},
        {353, 0, "двух приведенных уравнений:"},
        system,
        {689, indent, "При решении уравнений используем метод алгебраического сложения,  а именно: вычтем"},
        {759, 0, "из левой части первого уравнения левую часть второго и приравняем к разности правых"},
        {829, 0, "частей уравнений, в результате получим: $0 = a∙x + b – c∙x – d$."},
        {940, indent, "Решая последнее уравнение относительно $x$, получаем:"},
        fraction,
        {1218, indent, "Подставляя численные значения коэффициентов $a, b, c, d$ находим координату $x$ точки"},
        {1288, 0, "пересечения прямых. Для нахождения координаты $y$ нужно подставить найденное значение $x$"},
        {1357, 0, "в любое из двух исходных уравнений."},
        {1469, indent, "Возможны следующие случаи взаимного расположения двух прямых на плоскости."},
        {1581, 0, "1. Прямые совпадают, если $a = c$ и $b = d$."},
        {1693, 0, "2. Прямые параллельны, если $a = c$ (система решения не имеет)"},
        {1805, 0, "3. Прямые пересекаются, если $a ≠ c$."},
        {1916, indent, R"(Частный случай:  при $a∙c = \hyphen 1$ прямые перпендикулярны.)"},
    };
    return p;
}

Picture lineParabolaPagePicture()
{
    Picture p = Picture::inUnits(2180, 2112, 300);
    p.formulaMode = false;
    p.text = {"Arial", 12};
    p.formula = {"Arial", 12, true, true, red};
    const Style title{"Arial", 12, true, false, 0x00C07000};
    const Style display{"Cambria Math", 12, true, false, red};
    const double indent = 177;
    Line system(631, 349, R"({\colour{black}\cases[108]{\colour{red}y = x^2 \\ \colour{red}y = a∙x + b}})");
    system.mode = common::formula::Mode::Formula;
    // These are the roots of x² − a∙x − b = 0: for a = 1 and b = 2 they are 1/2 ± √(1/4 + 2), that
    // is 2 and −1.
    Line roots(1070, 907, R"(x = \dfrac{a}{2} ± \sqrt{\dfrac{a^2}{4} + b})", display);
    roots.mode = common::formula::Mode::Formula;
    // a²/4 small, "+ b" at full size in the math face, the comparison and 0 in Arial bold.
    auto condition = [](const char *sign) {
        // The dollar sign opened here is closed only after the 0, so the comparison sign passed in
        // is set as part of the formula. The expression is the one under the root: a = 2 and b =
        // −1 give 1 − 1 = 0, the case of the touching line.
        return QStringLiteral(R"({\bold :} ${\font{Cambria Math}\bold{\size{8.4}\frac{a^{\size{7}2}}{4}} + b} )")
            + QString::fromUtf8(sign) + QStringLiteral(" 0$ ");
    };
    p.lines = {
        {44, 512, R"({\layers{2 2 C0C0C0, 0 0 C07000}ВЗАИМНОЕ  РАСПОЛОЖЕНИЕ  ПАРАБОЛЫ  ПРЯМОЙ})", title},
        {154, indent, "Точки пересечения параболы и прямой – это те общие точки, при подстановке"},
        {220, 0, "координат которых $x$ и $y$ в уравнение и параболы и прямой, уравнения становятся"},
        {285, 0, "тождествами."},
        {394, indent, "Для нахождения координат точек пересечения необходимо решить систему"},
        {459, 0, "уравнений:"},
        system,
        {782, 0, "Приравняв правые части уравнений,  получаем: $x^2 = a∙x + b$ или $x^2 – a∙x – b = 0$."},
        {890, 0, "Для решения квадратного уравнения воспользуемся известной формулой и получим:"},
        roots,
        {1226, 314, "Возможны 3 случая взаимного расположения параболы и прямой:"},
        {1463, 0, "1. Прямая и парабола не пересекаются, если" + condition("<") + "(уравнение решений не имеет)."},
        {1608, 0, "2. Прямая касается параболы, если" + condition("=") + "(уравнение имеет одно решение)."},
        {1754, 0, "3. Прямая и парабола пересекаются в двух точках, если" + condition(">") + "(уравнение имеет два"},
        {1834, 0, "решения)."},
        {1942, 0, "Для нахождения координат $y$ точек пересечения необходимо найденные координаты"},
        {2050, 0, "$x$ точек пересечения подставить в уравнение либо параболы, либо прямой."},
    };
    return p;
}

QImage twoLinesPage()
{
    // Rendered on the first call and kept for the rest of the run; the returned QImage shares its
    // pixels with the kept one until either is modified.
    static const QImage page = common::formula::render(twoLinesPagePicture());
    return page;
}

QImage lineParabolaPage()
{
    // This page has its own static image, so opening one description does not render the other.
    static const QImage page = common::formula::render(lineParabolaPagePicture());
    return page;
}

} // namespace mirel
