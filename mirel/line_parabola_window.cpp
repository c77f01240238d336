/*
 * Reads a, b and an axis limit, plots the line and the parabola point by point over the plane,
 * then says in words how they meet and marks and lists the common points. The button leads to
 * analyse(), which takes the numbers from the boxes, the case from the discriminant in lines.h,
 * and hands over to touch() or cross() when there is something to mark. The surface keeps its pen
 * and fill from one call to the next, so the order of the set calls and the drawing calls decides
 * the colours.
 */
#include "line_parabola_window.h"
#include "captions.h"
#include "lines.h"
#include "navigation.h"

#include "common/formula.h"
#include "common/axis_limit.h"
#include "common/input.h"
#include "common/numbers.h"
#include "common/picture_box.h"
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
constexpr quint32 lilac = 0x00FFC0FF;
constexpr quint32 violet = 0x00C000C0;
const FontSpec sans12b = {"MS Sans Serif", 12, true};
const FontSpec sans18b = {"MS Sans Serif", 18, true};
const FontSpec sans1350 = {"MS Sans Serif", 13.5};
const FontSpec sans1350b = {"MS Sans Serif", 13.5, true};
const char *const points = "Координаты точек пересечения";
} // namespace

// The table creates the controls, and ui then looks them up by name, so controls_ has to stay
// declared before ui in the class: members are initialised in the order of declaration. A control
// renamed in the table must be renamed in the lookups and in the connections below.
LineParabolaWindow::LineParabolaWindow(WindowSet &windows)
    : Window("Form5", background, "Mirel — взаимное расположение прямой и параболы"), windows_(windows),
      controls_(this, {
          // name, kind, caption, left, top, width, height, background, text, font, tooltip, tab, inside, look
          {"Picture1", K::Surface, nullptr, 240, 240, 11415, 10215, colour::white, colour::none, {"MS Sans Serif", 8.25, true}, nullptr, 4, nullptr, Bordered},
          {"Label7", K::Label, "Y", 6000, 120, 255, 375, colour::white, colour::none, sans18b, nullptr, 5, "Picture1", Hidden},
          {"Label8", K::Label, "X", 10920, 5280, 375, 375, colour::white, colour::none, sans18b, nullptr, 6, "Picture1", Hidden},
          {"Label3", K::Label, "       ВЗАИМНОЕ           РАСПОЛОЖЕНИЕ         ПАРАБОЛЫ                И  ПРЯМОЙ", 11880, 360, 3975, 1935, background, colour::red, {"Times New Roman", 21.75}},
          {"Command3", K::Button, "    МАТЕМАТИЧЕСКОЕ ОПИСАНИЕ", 11760, 2640, 4215, 1215, 0x00C0FFC0, colour::none, {"Times New Roman", 12, true}, nullptr, 23, nullptr, Wrapped},
          {"Equation3", K::Picture, nullptr, 12600, 4080, 1995, 540, colour::none, colour::none, {}, "Уравнение параболы"},
          {"Equation1", K::Picture, nullptr, 12600, 4560, 2955, 495, colour::none, colour::none, {}, "Уравнение прямой"},
          {"Label2", K::Label, "a=", 12000, 5280, 375, 375, background, colour::none, sans12b},
          {"Text1", K::Text, "", 12360, 5160, 1215, 555, lilac, 0x00000001, sans18b, "Введите число!", 11},
          {"Label1", K::Label, "b=", 12000, 5880, 375, 375, background, colour::none, sans12b},
          {"Text2", K::Text, "", 12360, 5760, 1215, 555, lilac, colour::none, sans18b, "Введите число!", 10},
          {"Text5", K::Text, "15", 14400, 5160, 1455, 555, 0x00C0FFC0, colour::none, sans18b, "Введите число!", 8},
          {"Label6", K::Label, "Максимальные (минимальные)  значения осей", 14400, 5760, 1455, 735, background, colour::none, {"Times New Roman", 9.75, true}},
          {"Command1", K::Button, "ПОСТРОЕНИЕ", 11880, 6405, 3975, 390, 0x008080FF, colour::none, {"Times New Roman", 15.75}, "Поехали!", 9},
          {"Label15", K::Label, "РЕШЕНИЕ", 12960, 7080, 1695, 375, background, colour::none, {"Times New Roman", 15.75, false, true}},
          {"Text8", K::Text, "", 11880, 7560, 3975, 375, 0x00FFFFC0, colour::none, {"MS Sans Serif", 8.25}, "Как себя ведут парабола и прямая?", 7},
          {"Label5", K::Label, "X1=", 12840, 8040, 615, 375, background, colour::red, sans1350b},
          {"Text3", K::Text, "", 13560, 8040, 1455, 420, colour::none, violet, sans1350, points, 3},
          {"Label9", K::Label, "Y1=", 12840, 8520, 615, 375, background, colour::red, sans1350b},
          {"Text4", K::Text, "", 13560, 8520, 1455, 420, colour::none, violet, sans1350, points, 2},
          {"Label10", K::Label, "X2=", 12840, 9000, 615, 375, background, colour::red, sans1350b},
          {"Text6", K::Text, "", 13560, 9000, 1455, 420, colour::none, violet, sans1350, points, 1},
          {"Label11", K::Label, "Y2=", 12840, 9480, 615, 375, background, colour::red, sans1350b},
          {"Text7", K::Text, "", 13560, 9480, 1455, 420, colour::none, violet, sans1350, points, 0},
          {"Command2", K::Button, "ВОЗВРАТ  В  ОКНО  ВЫБОРА", 11760, 10080, 4215, 375, 0x00FF80FF, colour::none, {"Times New Roman", 12, true}, "Продолжим!", 22},
      }),
      ui{.Picture1 = controls_.get<Surface>("Picture1"),
         .Label7 = controls_.get<QLabel>("Label7"),
         .Label8 = controls_.get<QLabel>("Label8"),
         .Text1 = controls_.get<QLineEdit>("Text1"),
         .Text2 = controls_.get<QLineEdit>("Text2"),
         .Text5 = controls_.get<QLineEdit>("Text5"),
         .Text8 = controls_.get<QLineEdit>("Text8"),
         .Text3 = controls_.get<QLineEdit>("Text3"),
         .Text4 = controls_.get<QLineEdit>("Text4"),
         .Text6 = controls_.get<QLineEdit>("Text6"),
         .Text7 = controls_.get<QLineEdit>("Text7")}
{
    addDecorations(this,
                   {{Shape::Rectangle, 11760, 240, 4215, 2175, colour::red, 2},
                    {Shape::Rectangle, 11760, 4080, 4215, 2775, colour::blue, 2},
                    {Shape::Rectangle, 11760, 6960, 4215, 3015, 0x0000C000, 3}});
    // The two formula objects: the parabola's and the line's equation.
    const formula::Style style{QStringLiteral("Times New Roman"), 18};
    controls_.get<PictureBox>("Equation3")->setPicture(formula::image(QStringLiteral("y = x^2"), style),
                                                 QStringLiteral("y = x²"));
    controls_.get<PictureBox>("Equation1")->setPicture(formula::image(QStringLiteral("y = a\\cdot x + b"), style),
                                                 QStringLiteral("y = a⋅x + b"));
    surface()->setFillColour(colour::white);
    setFirstFocus([this] { return controls_.firstInTabOrder(); });
    // With this as the context object, Qt drops the connection when the window is destroyed, so
    // the lambda cannot run on a dead window.
    connect(controls_.get<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { analyse(); });
    connectLeaveButtons(this, controls_, windows_, 7);
}

Surface *LineParabolaWindow::surface() const
{
    return ui.Picture1;
}

// The three inputs are read before anything changes. A refused one ends the method with the former
// drawing, verdict and coordinates still in place.
void LineParabolaWindow::analyse()
{
    const auto a = readFloat(ui.Text1);
    if (!a)
        return;   // the box is marked; nothing is drawn
    const auto b = readFloat(ui.Text2);
    if (!b)
        return;
    const auto n = readAxisLimit(ui.Text5, axisLimitBound);
    if (!n)
        return;
    // The result boxes have to be emptied here because not every case fills them: a miss writes
    // only the verdict, and a touch leaves Text6 and Text7 alone. Without this they would show the
    // second point of an earlier crossing.
    for (QLineEdit *box : {ui.Text3, ui.Text4, ui.Text6, ui.Text7, ui.Text8})
        box->clear();

    // The captions have no part in the drawing: showing them before the plane looks the
    // same as showing them right after its user scale.
    showCaptions(ui.Label7, ui.Label8);
    Surface &s = *surface();
    drawPlane(s, curvePlane(*n));

    s.setPenWidth(2);
    // At the limit 15 the loop runs from -15 to 15 in steps of 0.0005, about 60000 passes with up
    // to two points each. The work grows in proportion to the limit, which is why the limit is
    // read with axisLimitBound.
    const float end = float(int(*n));
    // A line ordinate beyond the float range has no place on the plane: its point is left out.
    steppedLoop<float>(-end, end, lineParabolaStep, [&](float x) {
        if (const float y = lineOrdinate(x, *a, *b); finite(y))
            s.point(x, y, colour::magenta);
        // No range test is needed here: x stays within the axis limit, so at the highest limit of
        // 3000 the square is about 9000000, far inside the float range.
        s.point(x, parabolaOrdinate(x), colour::red);
    });

    // The same rounded D chooses the case and later gives the root in cross(), so the two cannot
    // disagree about its sign. For a = 2 and b = 3, D = 1 + 3 = 4: the line crosses at x = 1 + 2 =
    // 3 and x = 1 - 2 = -1, with y = 9 and y = 1.
    const float d = discriminant(*a, *b);
    QLineEdit *verdict = ui.Text8;
    switch (meeting(d)) {
    case Meeting::None:
        verdict->setText(QStringLiteral("ПРЯМАЯ И ПАРАБОЛА НЕ ПЕРЕСЕКАЮТСЯ"));
        return;
    case Meeting::Touch:
        verdict->setText(QStringLiteral("ПРЯМАЯ КАСАЕТСЯ ПАРАБОЛЫ"));
        touch(*a);
        return;
    case Meeting::Cross:
        verdict->setText(QStringLiteral("ПРЯМАЯ ПЕРЕСЕКАЕТСЯ С ПАРАБОЛОЙ"));
        cross(*a, d);
        return;
    }
}

// The blue mark with its centre dot in the pen colour in force.
void LineParabolaWindow::mark(const Point &p)
{
    if (!finite(p))
        return;   // beyond the float range: nothing to mark
    Surface &s = *surface();
    pointMark(s, p.x, p.y, colour::blue);
    centreDot(s, p.x, p.y);
}

// A coordinate cut to two decimals; one beyond the float range is not written.
void LineParabolaWindow::write(QLineEdit *box, float v)
{
    // Each coordinate is tested by itself, so half a point can be listed. With a = 3e19 and b = 0,
    // x1 is about 3e19 and is written, while y1 would be about 9e38, beyond the float limit of
    // about 3.4e38, and its box stays empty. Cutting is not rounding: 1.618 is written as 1.61.
    if (finite(v))
        box->setText(numberText(truncated32(v, 2)));
}

// Called only for D = 0, where the single common point depends on a alone. It goes to the first
// pair of boxes; the second pair stays empty.
void LineParabolaWindow::touch(float a)
{
    const Point p = touchingPoint(a);
    Surface &s = *surface();
    s.setFillStyle(Surface::Fill::Solid);
    s.setFillColour(colour::blue);
    mark(p);   // its dot still black
    // The pen turns blue only after the mark; set earlier, it would colour the centre dot as well.
    s.setPenColour(colour::blue);
    // mark() leaves out a point beyond the float range by itself, but pointLabel is called
    // directly and needs its own test.
    if (finite(p))
        pointLabel(s, p.x, p.y);
    write(ui.Text3, p.x);
    write(ui.Text4, p.y);
}

// Needs D > 0. The first point takes the positive root, so X1 is the right-hand point and X2 the
// left-hand one. For a very large a, such as 1e30, D itself is infinite: neither point is finite,
// so nothing is marked and the four boxes stay empty.
void LineParabolaWindow::cross(float a, float d)
{
    const Crossing c = crossingPoints(a, d);
    Surface &s = *surface();
    s.setFillStyle(Surface::Fill::Solid);
    s.setFillColour(colour::blue);
    mark(c.first);   // its dot still black
    s.setPenColour(colour::blue);
    if (finite(c.first))
        pointLabel(s, c.first.x, c.first.y);
    mark(c.second);  // its dot blue
    if (finite(c.second))
        pointLabel(s, c.second.x, c.second.y);
    write(ui.Text3, c.first.x);
    write(ui.Text4, c.first.y);
    write(ui.Text6, c.second.x);
    write(ui.Text7, c.second.y);
}

} // namespace mirel
