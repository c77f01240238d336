/*
 * Turns short texts into pictures and hands them to the window's picture boxes by name. The texts
 * go through strip, which gives each picture the same width and unit, and drawPicture renders the
 * result. drawInversePictures fills seventeen boxes, so all of them must exist in the controls it
 * is given.
 */
#include "inverse_trigonometry_pictures.h"

#include "common/picture_box.h"

#include <initializer_list>

namespace kvintor {

using namespace common;

namespace {

constexpr double unitsPerInch = 300;
constexpr double stripWidth = 165.01;   // mm, a page's text column

struct TextLine {
    double baseline;   // picture units from the top
    double points;
    const char *text;
};

// A strip of text lines in Calibri, as every picture of the window is.
formula::Picture strip(double heightMm, std::initializer_list<TextLine> lines)
{
    // A strip 13.43 mm high is 13.43 / 25.4 · 300, about 158.6 units, so a baseline of 79 lies
    // near its middle. Baselines are given in these units, heights in millimetres.
    const auto units = [](double mm) { return mm / 25.4 * unitsPerInch; };
    formula::Picture picture = formula::Picture::inUnits(units(stripWidth), units(heightMm), unitsPerInch);
    // The strings are ready text, with π and ≤ as characters and no formula markup.
    picture.formulaMode = false;
    for (const TextLine &line : lines)
        picture.lines.push_back({line.baseline, 0, QString::fromUtf8(line.text),
                                 formula::Style{QStringLiteral("Calibri"), line.points}});
    return picture;
}

void drawPicture(const Controls &ui, const char *name, const formula::Picture &picture)
{
    ui.get<PictureBox>(name)->setPicture(formula::render(picture), QString::fromUtf8(name));
}

// A picture of one line.
void drawLine(const Controls &ui, const char *name, double heightMm, double baseline,
              double points, const char *text)
{
    drawPicture(ui, name, strip(heightMm, {{baseline, points, text}}));
}

} // namespace

// The height of 54.29 mm is about 641 units, which leaves room below the last baseline, 569; a
// further line needs a greater height.
formula::Picture inverseNote()
{
    // arcsc X is the angle whose cosine is 1/X, arccsc X the one whose sine is 1/X.
    return strip(54.29, {{54, 14, "ПРИМЕЧАНИЕ:"},
                         {178, 14, "При вычислении arcsc X и arccsc X"},
                         {301, 14, "воспользуйтесь соотношениями"},
                         {434, 16, "cos X = 1/sc X      →      arcsc X = arccos (1/X)"},
                         {569, 16, "sin X = 1/csc X      →      arccsc X = arcsin (1/X)"}});
}

void drawInversePictures(const Controls &ui)
{
    const auto range = [&](const char *name, const char *text) { drawLine(ui, name, 13.43, 79, 20, text); };
    range("Image8", "-1 ≤ sin X ≤ +1");
    range("Image5", "-π/2 ≤ arcsin X ≤ +π/2");
    // Written falling to match its inverse: as arccos goes from 0 up to π, the cosine goes from +1
    // down to -1. The cotangent row below is written the same way.
    range("Image3", "+1 ≥ cos X ≥ -1");
    range("Image6", "0 ≤ arccos X ≤ +π");
    range("Image4", "-∞ < tg X < +∞");
    range("Image2", "-π/2 < arctg X < +π/2");
    range("Image1", "+∞ > ctg X > -∞");
    range("Image7", "0 < arcctg X < +π");

    drawPicture(ui, "Image9", inverseNote());

    const auto angle = [&](const char *name, const char *text) { drawLine(ui, name, 16.40, 102, 26, text); };
    angle("Image10", "0");
    angle("Image13", "π/2");
    angle("Image12", "π");
    angle("Image11", "-π/2");

    const auto axis = [&](const char *name, const char *text) { drawLine(ui, name, 12.44, 70, 18, text); };
    axis("Image17", "sin");
    axis("Image16", "cos");
    axis("Image14", "tg");
    axis("Image15", "ctg");
}

} // namespace kvintor
