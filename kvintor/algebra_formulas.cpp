/*
 * Renders the formulas that stand beside the option buttons without a caption, as two pictures,
 * one for each column. drawOperationFormulas names the rows, and drawColumn takes each row's
 * height from the place of its button in the window, so the controls must already be laid out when
 * it runs.
 */
#include "algebra_formulas.h"

#include "common/formula.h"
#include "common/picture_box.h"

#include <QFontMetricsF>

#include <initializer_list>

namespace kvintor {

using namespace common;

namespace {

struct Row {
    const char *option;   // the option button this row stands beside
    const char *markup;
};

const formula::Style formulaStyle{QStringLiteral("Times New Roman"), 12};

void drawColumn(const Controls &ui, const char *name, std::initializer_list<Row> rows)
{
    auto *box = ui.get<PictureBox>(name);
    formula::Picture picture = formula::Picture::inPixels(box->width(), box->height());
    picture.formula = formulaStyle;
    // The maths axis (where the equals sign and the fraction bar stand) lies half an
    // x-height above the baseline.
    const double axis =
        QFontMetricsF(toQFont({"Times New Roman", formulaStyle.points})).xHeight() / 2;
    for (const Row &row : rows) {
        const QWidget *option = ui.widget(row.option);
        // Both y values count from the same parent, so the difference is a height inside the
        // picture. With a button at y 300, 17 high, and a box at y 200, the centre is 300 + 8.5 -
        // 200 = 108.5; dividing by 2.0 keeps the half pixel.
        const double centre = option->y() + option->height() / 2.0 - box->y();
        picture.lines.push_back({centre + axis, 4, QString::fromUtf8(row.markup)});
    }
    box->setPicture(formula::render(picture), QString::fromUtf8(name));
}

} // namespace

void drawOperationFormulas(const Controls &ui)
{
    drawColumn(ui, "Equation1",
               {{"Option1", "c = a + b"},
                {"Option2", "c = a - b"},
                {"Option3", "c = a\\cdot b"},
                {"Option4", "c = \\frac{a}{b}"},
                {"Option7", "c = \\frac{1}{a}"},
                {"Option6", "c = a!"},
                {"Option5", "c = a^b"},
                {"Option17", "c = \\sqrt[b]{a}"}});
    drawColumn(ui, "Equation2",
               {{"Option10", "c = e^a"},
                {"Option11", "c = ln(a)"},
                {"Option12", "c = 10^a"},
                {"Option13", "c = lg(a)"},
                {"Option14", "c = \\log_b(a)"}});
}

} // namespace kvintor
