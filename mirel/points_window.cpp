/*
 * Plots one point, given by its coordinates, on a freshly drawn plane. plot() runs as a chain of
 * checks, first that each box holds a usable number, then that the point lies within the axes, and
 * it touches the surface only once all have passed. The captions X and Y are labels lying on the
 * surface, not part of the drawing, so they are shown and hidden by separate calls.
 */
#include "points_window.h"
#include "captions.h"
#include "navigation.h"
#include "range_check.h"

#include "common/axis_limit.h"
#include "common/input.h"
#include "common/plane.h"
#include "common/surface.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace mirel {

using namespace common;
using K = common::Kind;

namespace {
constexpr quint32 background = 0x00C0FFFF;
const FontSpec sans975 = {"MS Sans Serif", 9.75};
const FontSpec sans975b = {"MS Sans Serif", 9.75, true};
const FontSpec sans18 = {"MS Sans Serif", 18};
const FontSpec sans12b = {"MS Sans Serif", 12, true};
const FontSpec sans18b = {"MS Sans Serif", 18, true};
} // namespace

// Building ui reads from controls_, so controls_ must stay declared before it in the class. The
// lookups use the names in the first column, and so does the close-box setup in program.cpp, which
// clicks Command3 of this window.
PointsWindow::PointsWindow(WindowSet &windows)
    : Window("Form2", background, "Mirel — построение точек"), windows_(windows),
      controls_(this, {
          // name, kind, caption, left, top, width, height, background, text, font, tooltip, tab, inside, look
          {"Picture1", K::Surface, nullptr, 240, 240, 11535, 11415, colour::windowBackground, colour::none, sans975, nullptr, 13, nullptr, Bordered},
          {"Label8", K::Label, "X", 11040, 6000, 375, 375, colour::windowBackground, colour::none, sans18b, nullptr, 15, "Picture1", Hidden},
          {"Label7", K::Label, "Y", 6120, 120, 255, 375, colour::windowBackground, colour::none, sans18b, nullptr, 14, "Picture1", Hidden},
          {"Label3", K::Label, "   ПОСТРОЕНИЕ          ТОЧЕК  НА  КООРДИНАТНОЙ     ПЛОСКОСТИ", 12120, 360, 3495, 1935, background, colour::red, {"Times New Roman", 21.75}, nullptr, 16},
          {"Text3", K::MessageText, "", 12000, 4680, 3615, 315, background, colour::red, sans975b, nullptr, 4},
          {"Text4", K::MessageText, "", 12000, 5040, 3615, 315, background, colour::red, sans975b, nullptr, 3},
          {"Text6", K::MessageText, "", 12000, 5400, 3615, 315, background, colour::red, sans975b, nullptr, 2},
          {"Text7", K::MessageText, "", 12000, 5760, 3615, 315, background, colour::red, sans975b, nullptr, 1},
          {"Label6", K::Label, "Максимальные (минимальные) значения осей", 13680, 6120, 1815, 735, background, colour::none, sans975b, nullptr, 9},
          {"Text5", K::Text, "15", 12240, 6240, 1215, 615, colour::light, colour::none, sans18, "Введите число!", 5},
          {"Label1", K::Label, "X =", 12600, 7080, 495, 495, background, colour::none, sans12b, nullptr, 11},
          {"Text1", K::Text, "", 13080, 6960, 1215, 615, colour::light, colour::none, sans18, "Введите число!", 8},
          {"Label2", K::Label, "Y =", 12600, 7800, 495, 495, background, colour::none, sans12b, nullptr, 10},
          {"Text2", K::Text, "", 13080, 7680, 1215, 615, colour::light, colour::none, sans18, "Введите число!", 7},
          {"Command1", K::Button, "ПОСТРОЕНИЕ", 12000, 8400, 3615, 495, colour::red, colour::none, {"Times New Roman", 15.75}, "Пуск", 6},
          {"Command2", K::Button, "ОЧИСТИТЬ ЭКРАН", 12000, 9480, 3615, 495, 0x00FFFFC0, colour::none, {"MS Sans Serif", 12, true, true}, "Стереть все!", 0},
          {"Command3", K::Button, "ВЕРНУТЬСЯ  В  ОКНО  ВЫБОРА", 12000, 10200, 3615, 495, 0x00FF80FF, colour::none, sans975b, "Вернемся к истокам!", 12},
      }),
      ui{.Picture1 = controls_.get<Surface>("Picture1"),
         .Label7 = controls_.get<QLabel>("Label7"),
         .Label8 = controls_.get<QLabel>("Label8"),
         .Text1 = controls_.get<QLineEdit>("Text1"),
         .Text2 = controls_.get<QLineEdit>("Text2"),
         .Text5 = controls_.get<QLineEdit>("Text5"),
         .Text3 = controls_.get<QLineEdit>("Text3"),
         .Text4 = controls_.get<QLineEdit>("Text4"),
         .Text6 = controls_.get<QLineEdit>("Text6"),
         .Text7 = controls_.get<QLineEdit>("Text7")}
{
    addDecorations(this,
                   {{Shape::Rectangle, 12000, 240, 3735, 2175, colour::red, 3},
                    {Shape::Rectangle, 11880, 4560, 3855, 4455, 0x0000C000, 2}},
                   {{15840, 360, 15840, 2520, colour::highlight, 2},
                    {12120, 2520, 15840, 2520, colour::highlight, 2}});
    setFirstFocus([this] { return controls_.firstInTabOrder(); });
    connect(controls_.get<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { plot(); });
    connect(controls_.get<QPushButton>("Command2"), &QPushButton::clicked, this, [this] { clearPlane(); });
    connect(controls_.get<QPushButton>("Command3"), &QPushButton::clicked, this, [this] { returnToSelection(); });
}

Surface *PointsWindow::surface() const
{
    return ui.Picture1;
}

void PointsWindow::plot()
{
    // This comes before the inputs are read, so the captions are visible even when a check below
    // ends the plot.
    showCaptions(ui.Label7, ui.Label8);
    const auto x = readFloat(ui.Text1);
    if (!x)
        return;
    const auto y = readFloat(ui.Text2);
    if (!y)
        return;
    // No upper bound is passed here, unlike in the parabola window: no curve loop runs over the
    // axis, only a single point is drawn.
    const auto n = readAxisLimit(ui.Text5);
    if (!n)
        return;
    // The plane reaches from -n to n. The comparisons below are strict, so a point on the edge is
    // accepted: at the limit 15, x = 15 passes and x = 15.5 is refused. A negative limit turns the
    // bounds round, high = -5 and low = 5 for -5, and then every value breaks at least one of
    // them.
    const float high = float(*n), low = -float(int(*n));
    // The call also empties the four message boxes, so the messages of an earlier attempt vanish
    // even when the point is now accepted. X and Y are judged together, and both can be reported
    // at once.
    if (!inRange({{ui.Text3, *x > high, "X>Xmax - измените!"},
                  {ui.Text4, *x < low, "X<Xmin - измените!"},
                  {ui.Text6, *y > high, "Y>Ymax - измените!"},
                  {ui.Text7, *y < low, "Y<Ymin - измените!"}}))
        return;

    Surface &s = *surface();
    PlaneParams plane;
    plane.limit = *n;
    plane.axisWidth = 3;
    plane.axisOrder = PlaneParams::AxisOrder::XFirst;
    plane.gridWidth = PlaneParams::GridWidth::Once;
    plane.gridOrder = PlaneParams::GridOrder::HorizontalFirst;
    // The plane has to be drawn first, since the mark, the dot and the label are meant to lie over
    // its grid and axes.
    drawPlane(s, plane);
    s.setFillStyle(Surface::Fill::Solid);
    s.setFillColour(colour::red);
    pointMark(s, *x, *y, colour::black);
    // centreDot and pointLabel take no colour argument, so the pen is set for them beforehand. The
    // mark gets its black as an argument and its red from the fill set above.
    s.setPenColour(colour::blue);
    centreDot(s, *x, *y);
    pointLabel(s, *x, *y);
    // The pen colour outlives this method, so it is put back to black for whatever is drawn next.
    s.setPenColour(colour::black);
}

// Only the drawing and its captions go; the numbers typed in and the range messages stay in their
// boxes.
void PointsWindow::clearPlane()
{
    surface()->clear();
    hideCaptions(ui.Label7, ui.Label8);
}

void PointsWindow::returnToSelection()
{
    clearPlane();
    // The qualifier is needed: inside the class the plain name finds this member, which takes no
    // arguments, and hides the free function. The 7 makes it hide Form2 to Form7, this window
    // among them.
    mirel::returnToSelection(windows_, 7);
}

} // namespace mirel
