// The nine tasks' pictures: statements (a black heading in capitals over the expression
// in bold red), the four answer options and the hint (black formulas on white), each at
// the pixel size the test window's image lists hold.
#include "pictures.h"

#include "style.h"

#include <QSize>

#include <cmath>

namespace formula_test {

using common::formula::Line;
using common::formula::Picture;
using common::formula::Style;

namespace {

const Style heading{"Times New Roman", 28, false, false, common::colour::black};
const Style expression{"Times New Roman", 36, true, false, common::colour::red};
const Style answer{"Times New Roman", 32, false, false, common::colour::black};
// Task 7's fractions fill their tall pictures: the window squeezes them into narrow boxes.
const Style fractionAnswer{"Times New Roman", 48, false, false, common::colour::black};
// A task number counted from 1, as taskPicture receives it, not an index.
constexpr int fractionTask = 7;

// List 1 holds the statements, lists 2 to 5 the options 1 to 4, and the last list the hints;
// taskPicture relies on this order.
constexpr int lists = 6;
constexpr int taskCount = 9;

// Pixel sizes of the pictures: [task][list].
const QSize sizes[taskCount][lists] = {
    {{1040, 137}, {632, 62}, {652, 73}, {617, 69}, {598, 67}, {897, 66}},
    {{1046, 135}, {629, 72}, {644, 70}, {634, 68}, {643, 58}, {893, 64}},
    {{1047, 135}, {613, 69}, {628, 70}, {620, 70}, {611, 61}, {897, 67}},
    {{1044, 133}, {617, 68}, {629, 70}, {644, 69}, {643, 63}, {901, 66}},
    {{1046, 138}, {657, 68}, {667, 69}, {660, 71}, {679, 62}, {902, 66}},
    {{1048, 216}, {568, 56}, {566, 64}, {606, 64}, {577, 57}, {904, 64}},
    {{1049, 211}, {297, 137}, {337, 142}, {294, 143}, {304, 122}, {906, 65}},
    {{1043, 207}, {537, 59}, {497, 65}, {454, 66}, {511, 62}, {899, 66}},
    {{1044, 277}, {621, 63}, {619, 65}, {620, 64}, {633, 63}, {905, 66}},
};

const QString differenceOfSquares = "a^2 − b^2 = (a + b)(a − b)";
const QString differenceOfCubes = "a^3 − b^3 = (a − b)·(a^2 + ab + b^2)";
const QString squareOfDifference = "(a − b)^2 = a^2 − 2ab + b^2";
const QString factorise = "РАЗЛОЖИТЬ НА МНОЖИТЕЛИ:";

constexpr double margin = 20;        // left edge of the text in every picture
constexpr double headingStep = 42;   // from one heading baseline to the next

// A line whose ink sits in the middle of the band from `top` to `bottom`.
Line centredIn(double top, double bottom, double indent, const QString &markup, const Style &style)
{
    const auto e = common::formula::measure(markup, style);
    // Leaves equal space above the ascent and below the descent. With a band from 0 to 60, an
    // ascent of 30 and a descent of 10 the baseline is 40, so the ink runs from 10 to 50. Rounding
    // keeps the baseline on a whole number.
    const double baseline = std::round((top + bottom - e.ascent - e.descent) / 2 + e.ascent);
    return Line(baseline, indent, markup, style);
}

// Stacks the heading lines from the top and centres the expression in what is left, so a longer
// heading needs a taller picture in the size table.
Picture statement(const Task &task, QSize size)
{
    Picture p = Picture::inPixels(size.width(), size.height());
    p.background = common::colour::white;
    double baseline = 40;
    for (const QString &text : task.heading) {
        // The wrapper marks the heading as words, so that its letters are not set as a formula.
        p.lines.emplace_back(baseline, margin, "\\text{" + text + "}", heading);
        baseline += headingStep;
    }
    // The loop has already stepped past the last heading line, so one step is taken back before
    // the gap of 12 is added. One heading line gives 82 - 42 + 12 = 52, three lines give 136.
    const double top = baseline - headingStep + 12;
    p.lines.push_back(centredIn(top, size.height(), 2 * margin, task.expression, expression));
    return p;
}

Picture formulaPicture(const QString &markup, QSize size, const Style &style = answer)
{
    Picture p = Picture::inPixels(size.width(), size.height());
    p.background = common::colour::white;
    p.lines.push_back(centredIn(0, size.height(), margin, markup, style));
    return p;
}

} // namespace

// Task k stands at index k - 1, and the order of its options must agree with answerKey. The table
// is built on the first call from the strings above, so that call must not come from another
// file's static initialiser.
const std::array<Task, 9> &tasks()
{
    // The tests evaluate this markup too: they rely on the decimal commas of task 6, the two
    // spaces on each side of the "и" in task 9 and the single "=" in each hint.
    static const std::array<Task, 9> all = {{
        {{factorise}, "9c^2 − a^2b^2",
         {"(3c − ab)^2", "(9c − ab)(9c + ab)", "(3c − ab)(3c + ab)", "(9c − ab)^2"},
         differenceOfSquares},
        {{factorise}, "25x^2 + 10x + 1",
         {"(5x + 1)^2", "(5x + 1)(5x − 1)", "(5x − 1)^2", "\\text{не раскладывается}"},
         "(a + b)^2 = a^2 + 2ab + b^2"},
        {{factorise}, "16 − 24y + 9y^2",
         {"(4 − 3y)^2", "(8 − 3y)^2", "(4 − 9y)^2", "(4 − 3y)(4 + 3y)"},
         squareOfDifference},
        {{factorise}, "x^3 − 8",
         {"(x − 2)(x^2 + 4x + 4)", "(x + 2)(x^2 − 2x + 4)", "(x − 2)(x^2 + 2x + 4)",
          "(x − 2)(x^2 − 2x + 4)"},
         differenceOfCubes},
        {{factorise}, "8a^3 + 1",
         {"(8a + 1)(64a^2 − 8a + 1)", "(2a + 1)(4a^2 − 2a + 1)", "(2a + 1)(4a^2 − 4a + 1)",
          "(2a + 1)(4a^2 + 2a + 1)"},
         "a^3 + b^3 = (a + b)·(a^2 − ab + b^2)"},
        {{"ВЫЧИСЛИТЬ:"}, "\\frac{75^2 − 25^2}{62,5^2 − 37,5^2}",
         {"1", "−1", "2", "−2"},
         differenceOfSquares},
        {{"СОКРАТИТЬ ДРОБЬ:"}, "\\frac{5a^2 − 10a}{a^2 − 4}",
         {"\\frac{5}{a − 2}", "\\frac{5a}{a + 2}", "\\frac{a − 2}{a + 2}", "\\frac{a}{a − 2}"},
         differenceOfSquares},
        {{"ВЫБЕРИТЕ НАИМЕНЬШЕЕ ЧИСЛО,", "НА КОТОРОЕ ДЕЛИТСЯ:"}, "17^3 − 12^3",
         {"17", "10", "29", "5"},
         differenceOfCubes},
        {{"КАКОЕ ИЗ СЛЕДУЮЩИХ ВЫРАЖЕНИЙ", "НЕ ЯВЛЯЕТСЯ ТОЖДЕСТВЕННО РАВНЫМ",
          "НИ ОДНОМУ ИЗ ВЫРАЖЕНИЙ:"},
         "(a − b)^2  и  (a − 4)(b + 4)",
         {"a^2 − b^2", "ab + 4(a − b) − 16", "a^2 − 2ab + b^2", "(4 − a)(−b − 4)"},
         squareOfDifference},
    }};
    return all;
}

Picture taskPicture(int list, int task)
{
    // Checked before any indexing; a number out of range gives a default-constructed picture.
    if (list < 1 || list > lists || task < 1 || task > taskCount)
        return Picture();
    const Task &t = tasks()[size_t(task - 1)];
    const QSize size = sizes[task - 1][list - 1];
    if (list == 1)
        return statement(t, size);
    if (list == lists)
        return formulaPicture(t.hint, size);
    // List 2 shows option 1, which has index 0, hence the 2. List 3 of task 7 thus shows
    // options[1], the fraction 5a over a + 2, in the larger style.
    return formulaPicture(t.options[size_t(list - 2)], size,
                          task == fractionTask ? fractionAnswer : answer);
}

// The first call describes all 54 pictures; later calls return references into the same vector,
// which stays unchanged until the program ends.
const common::ImageList &imageList(int list)
{
    // Entry 0 is the empty list that any other number reads.
    static const std::vector<common::ImageList> all = [] {
        std::vector<common::ImageList> made;
        // Takes index 0, so that a list's number is also its index.
        made.emplace_back(QString(), std::vector<Picture>());
        for (int l = 1; l <= lists; ++l) {
            std::vector<Picture> pictures;
            // Must run in task order, since a picture's place in the list is its task number.
            for (int k = 1; k <= taskCount; ++k)
                pictures.push_back(taskPicture(l, k));
            made.emplace_back("ImageList" + QString::number(l), std::move(pictures));
        }
        return made;
    }();
    // The range is tested on the signed number before the cast, so a negative one also reads entry
    // 0.
    return all[list >= 1 && list <= lists ? size_t(list) : 0];
}

} // namespace formula_test
