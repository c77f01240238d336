/*
 * Form5 builds its own controls and plots two parabolas over one plane, using the free functions
 * it shares with the other plot windows but not their base class. The options write firstSign_ and
 * secondSign_; the plot button runs plot(), which reads those signs together with the text boxes.
 * Input is read in full before drawing starts, then come the plane, both curves and the dots of
 * each chosen side. No common region is computed: the solution is where the two dot patterns
 * overlap.
 */
#include "system_window.h"
#include "inequality_window.h"
#include "program_bar.h"

#include "common/choices.h"
#include "common/input.h"
#include "common/option_look.h"
#include "common/surface.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace inequalities {

using namespace common;
using K = common::Kind;

namespace {
constexpr quint32 background = 0x00C0FFC0;
const FontSpec sans1350bi = {"MS Sans Serif", 13.5, true, true};
// For the six coefficient boxes, which stand three to a row and are 735 wide; the larger bold face
// is kept for the axis limit and the axis captions.
const FontSpec sans12 = {"MS Sans Serif", 12};
const FontSpec sans18b = {"MS Sans Serif", 18, true};

// Text5 is the axis limit; Text4, Text6 and Text7 are a, b and c. A coefficient box added to the
// table needs its name here too, or it would keep its text after a return.
const QStringList emptiedOnReturn = {"Text1", "Text2", "Text3", "Text5", "Text4", "Text6", "Text7"};
} // namespace

// The options of each pair lie inside a frame and are placed relative to it: Option1 at (120, 240)
// in Frame1 at (12360, 2040) appears at (12480, 2280) of the window. Each frame's row comes before
// the rows of the options that name it as container.
SystemWindow::SystemWindow(WindowSet &windows)
    : Window("Form5", background, "Ziruzevuror — система неравенств"), windows_(windows),
      ui_(this, {
          // name, kind, caption, left, top, width, height, background, text, font, tooltip, tab, inside, look
          {"Picture1", K::Surface, nullptr, 240, 240, 11415, 10215, colour::white, colour::none, {"MS Sans Serif", 8.25, true}, nullptr, 6, nullptr, Bordered},
          {"Label8", K::Label, "X", 10920, 5280, 375, 375, colour::white, colour::none, sans18b, nullptr, -1, "Picture1", Hidden},
          {"Label7", K::Label, "Y", 6000, 120, 255, 375, colour::white, colour::none, sans18b, nullptr, -1, "Picture1", Hidden},
          {"Label3", K::Label, "СИСТЕМА НЕРАВЕНСТВ       ПЕРВОЙ И  ВТОРОЙ                      СТЕПЕНИ", 11880, 240, 3975, 1215, background, 0x00008000, {"Times New Roman", 15.75, true}, "Заблудиться можно"},
          {"Label9", K::Label, "      ВЫБЕРИ  НЕРАВЕНСТВО № 1", 11880, 1800, 3855, 255, background, 0x00008000, {"MS Sans Serif", 9.75, true, true}},
          {"Frame1", K::Frame, "", 12360, 2040, 495, 975, background, colour::none, {}, nullptr, 28},
          {"Option1", K::Option, "Option1", 120, 240, 255, 255, background, colour::none, {}, nullptr, 29, "Frame1"},
          {"Option2", K::Option, "Option2", 120, 600, 255, 255, background, colour::none, {}, nullptr, 30, "Frame1"},
          {"Equation1", K::Picture, nullptr, 12960, 2040, 2625, 555, colour::none, colour::none, {}, "Одно из двух", 9},
          {"Equation2", K::Picture, nullptr, 12960, 2520, 2625, 540, colour::none, colour::none, {}, "Одно из двух", 10},
          {"Label2", K::Label, "k=", 12000, 3120, 495, 375, background, colour::none, sans1350bi},
          {"Text1", K::Text, "", 12480, 3120, 735, 375, colour::white, 0x00000001, sans12, "Введите число!", 2},
          {"Label1", K::Label, "m=", 13320, 3120, 615, 375, background, colour::none, sans1350bi},
          {"Text2", K::Text, "", 13920, 3120, 735, 375, colour::white, colour::none, sans12, "Введите число!", 3},
          {"Label4", K::Label, "l=", 14760, 3120, 375, 375, background, colour::none, sans1350bi},
          {"Text3", K::Text, "", 15120, 3120, 735, 375, colour::white, colour::none, sans12, "Введите число!", 0},
          {"Label10", K::Label, "   ВЫБЕРИ  НЕРАВЕНСТВО № 2", 12000, 3720, 3735, 255, background, colour::red, {"MS Sans Serif", 9.75, true, true}},
          {"Frame2", K::Frame, "", 12480, 3960, 495, 975, background, colour::none, {}, nullptr, 31},
          {"Option3", K::Option, "Option3", 120, 240, 255, 255, background, colour::none, {}, nullptr, 32, "Frame2"},
          {"Option4", K::Option, "Option4", 120, 600, 255, 255, background, colour::none, {}, nullptr, 33, "Frame2"},
          {"Equation3", K::Picture, nullptr, 13080, 3960, 2445, 555, colour::none, colour::none, {}, "Одно из двух", 21},
          {"Equation4", K::Picture, nullptr, 13080, 4440, 2445, 555, colour::none, colour::none, {}, "Одно из двух", 20},
          {"Label11", K::Label, "a=", 12000, 5040, 495, 375, background, colour::none, sans1350bi},
          {"Text4", K::Text, "", 12480, 5040, 735, 375, colour::none, colour::none, sans12, "Введите число!", 25},
          {"Label12", K::Label, "b=", 13320, 5040, 495, 375, background, colour::none, sans1350bi},
          {"Text6", K::Text, "", 13800, 5040, 735, 375, colour::none, colour::none, sans12, "Введите число!", 26},
          {"Label13", K::Label, "c=", 14640, 5040, 495, 375, background, colour::none, sans1350bi},
          {"Text7", K::Text, "", 15120, 5040, 735, 375, colour::none, colour::none, sans12, "Введите число!", 27},
          {"Text5", K::Text, "15", 11880, 5640, 975, 495, 0x00C0FFFF, colour::none, sans18b, "Введите число!", 5},
          {"Label6", K::Label, "Максимальные (минимальные)                 значения осей", 12960, 5640, 2895, 495, background, 0x00C00000, {"Times New Roman", 9.75, true}},
          {"Command1", K::Button, "ПОСТРОЕНИЕ", 11880, 6285, 3975, 390, 0x008080FF, colour::none, {"Times New Roman", 15.75}, "Осторожно!", 4},
          {"Label15", K::Label, "РЕШЕНИЕ", 12960, 6960, 1695, 375, background, 0x00400040, {"Times New Roman", 15.75, false, true}},
          {"Label5", K::Label, "Точки дважды затененной области координатной плоскости удовлетворяют условиям ziruzevuror.", 12000, 7440, 3735, 1575, background, 0x00404080, {"MS Sans Serif", 13.5}, "Вот такой результат"},
          {"Command2", K::Button, "ВОЗВРАТ  В  ОКНО  ВЫБОРА", 11760, 9960, 4215, 495, 0x00FF80FF, colour::none, {"Times New Roman", 12, true}, "Продолжим!", 1},
      })
{
    // The two lines cut the blue frame, 1680 to 6255, into three bands: the first inequality down
    // to 3600, the second down to 5520, and the axis limit below. Moving a row of boxes means
    // checking these heights as well.
    addDecorations(this,
                   {{Shape::RoundedRectangle, 11760, 120, 4215, 1455, colour::red, 3},
                    {Shape::Rectangle, 11760, 1680, 4215, 4575, colour::blue, 2},
                    {Shape::Rectangle, 11760, 6840, 4215, 3015, 0x0000C000, 3}},
                   {{11760, 3600, 15960, 3600, colour::blue, 2},
                    {11760, 5520, 15960, 5520, colour::blue, 2}});
    addStatusBar(this, "Вникайте!");
    setSignFormula(ui_, "Equation1", "y > kx^2 + mx + l", "y > kx² + mx + l");
    setSignFormula(ui_, "Equation2", "y < kx^2 + mx + l", "y < kx² + mx + l");
    // The second pair is written with a, b and c to match the captions beside Text4, Text6 and
    // Text7.
    setSignFormula(ui_, "Equation3", "y > ax^2 + bx + c", "y > ax² + bx + c");
    setSignFormula(ui_, "Equation4", "y < ax^2 + bx + c", "y < ax² + bx + c");

    surface()->setFillColour(colour::white);
    // The options carry the window's green background; their circles are to stay white, which the
    // navigation test checks on this window too.
    standardIndicators(this);
    setFirstFocus([this] { return ui_.firstInTabOrder(); });
    // The two frames keep the two groups apart.
    bindChoice(ui_, {{"Option1", 1}, {"Option2", 2}}, firstSign_);
    // The second pair counts on with 3 and 4, so a number names one option across both groups.
    // plot() compares with these same numbers.
    bindChoice(ui_, {{"Option3", 3}, {"Option4", 4}}, secondSign_);
    connect(ui_.get<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { plot(); });
    // Closing the window also ends up here, since start() ties the close box of Form5 to Command2.
    // objectName() tells the helper which window to hide.
    connect(ui_.get<QPushButton>("Command2"), &QPushButton::clicked, this, [this] {
        returnToSelection(windows_, ui_, emptiedOnReturn, objectName());
    });
}

// Looked up by name at each call, so the table must keep a Surface row called Picture1.
Surface *SystemWindow::surface() const
{
    return ui_.get<Surface>("Picture1");
}

// Both early returns come before the first drawing call, so a box that can't be read leaves the
// previous plot on the surface.
void SystemWindow::plot()
{
    // The order of the names fixes which coefficient each box becomes below: Text4 comes fourth
    // and so is a. Text5 is left out because it is the limit and is read separately.
    const auto coefficients = readFloats(ui_, {"Text1", "Text2", "Text3", "Text4", "Text6", "Text7"});
    if (!coefficients)
        return;   // the box is marked; nothing is drawn
    const auto limit = readPlotLimit(ui_);
    if (!limit)
        return;
    const auto [k, m, l, a, b, c] = *coefficients;
    // Both boundaries are of the second degree. With k = 0 the curve is the straight line y = mx +
    // l, so a linear inequality can be entered here as well.
    const Boundary f1{.k = k, .m = m, .l = l, .square = true};
    // a, b and c take the places of k, m and l, so one Boundary type serves both inequalities.
    const Boundary f2{.k = a, .m = b, .l = c, .square = true};

    Surface &s = *surface();
    // Must come first: it clears the surface and would wipe out curves or dots drawn earlier.
    drawInequalityPlane(s, ui_.get<QLabel>("Label7"), ui_.get<QLabel>("Label8"), *limit);
    // Drawing the plane changes the pen width between axes and grid, so it is set again for the
    // curves.
    s.setPenWidth(2);
    // At each x the green point is drawn before the red one, so red lies on top where the curves
    // meet.
    drawBoundaries(s, *limit, {{f1, colour::green}, {f2, colour::red}});
    // A sign still at 0 matches none of the four tests: the curve is drawn but its side gets no
    // dots. With signs 1 and 4 the plot shows green dots above f1 and red dots below f2.
    if (firstSign_ == 1)
        shade(s, *limit, f1, Side::Above, latticeStep, colour::green);
    if (firstSign_ == 2)
        shade(s, *limit, f1, Side::Below, latticeStep, colour::green);
    // The second lattice has a step of its own. With equal steps both would fall on the same
    // points, and red would cover green just where both inequalities hold.
    if (secondSign_ == 3)
        shade(s, *limit, f2, Side::Above, coarseLatticeStep, colour::red);
    if (secondSign_ == 4)
        shade(s, *limit, f2, Side::Below, coarseLatticeStep, colour::red);
}

} // namespace inequalities
