#include "two_lines_window.h"
#include "captions.h"
#include "lines.h"
#include "navigation.h"

#include "common/axis_limit.h"
#include "common/input.h"
#include "common/numbers.h"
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
constexpr quint32 salmon = 0x008080FF;
const FontSpec sans12b = {"MS Sans Serif", 12, true};
const FontSpec sans18b = {"MS Sans Serif", 18, true};
const FontSpec sans975b = {"MS Sans Serif", 9.75, true};
const FontSpec times18b = {"Times New Roman", 18, true};
const FontSpec arial18b = {"Arial", 18, true};
const char *const enter = "Введите число";
} // namespace

TwoLinesWindow::TwoLinesWindow(WindowSet &windows)
    : Window("Form4", background, "Mirel — взаимное расположение двух прямых"), windows_(windows),
      controls_(this, {
          // name, kind, caption, left, top, width, height, background, text, font, tooltip, tab, inside, look
          {"Picture1", K::Surface, nullptr, 240, 240, 11415, 11535, colour::windowBackground, colour::none, {"MS Sans Serif", 8.25, true}, nullptr, 10, nullptr, Bordered},
          {"Label7", K::Label, "Y", 6000, 240, 255, 375, colour::windowBackground, colour::none, sans18b, nullptr, 12, "Picture1", Hidden},
          {"Label8", K::Label, "X", 10920, 5880, 375, 375, colour::windowBackground, colour::none, sans18b, nullptr, 11, "Picture1", Hidden},
          {"Label12", K::Label, "        ВЗАИМНОЕ          РАСПОЛОЖЕНИЕ     ДВУХ  ПРЯМЫХ", 12000, 360, 2895, 1095, background, colour::red, {"Times New Roman", 15.75}},
          {"Command3", K::Button, "МАТЕМАТИЧЕСКОЕ   ОПИСАНИЕ", 11880, 1800, 3135, 975, 0x00FFFFC0, colour::none, {"Times New Roman", 12}, nullptr, 25, nullptr, Wrapped},
          {"Label14", K::Label, " y = ax +  b", 12360, 3120, 2055, 375, background, 0x00800080, {"Arial", 18}, "Первое уравнение"},
          {"Label15", K::Label, " y = cx +  d", 12360, 3600, 2055, 375, background, colour::red, {"Arial", 18}, "Второе уравнение"},
          {"Text5", K::Text, "15", 12000, 4200, 975, 615, 0x00C0FFC0, colour::none, sans18b, enter, 6},
          {"Label6", K::Label, "Максимальные (минимальные) значения осей", 13080, 4080, 1815, 735, background, colour::none, {"Times New Roman", 11.25, true}},
          {"Label1", K::Label, "a=", 12000, 5040, 375, 375, background, colour::none, sans12b},
          {"Text1", K::Text, "", 12480, 4920, 1215, 555, lilac, 0x00000001, sans18b, enter, 9},
          {"Label2", K::Label, "b=", 12000, 5640, 375, 255, background, colour::none, sans12b},
          {"Text2", K::Text, "", 12480, 5520, 1215, 555, lilac, colour::none, sans18b, enter, 8},
          {"Label5", K::Label, "c=", 12840, 6240, 375, 375, background, colour::none, sans12b},
          {"Text3", K::Text, "", 13200, 6120, 1215, 555, salmon, colour::none, sans18b, enter, 5},
          {"Label9", K::Label, "d=", 12840, 6840, 375, 375, background, colour::none, sans12b},
          {"Text4", K::Text, "", 13200, 6720, 1215, 555, salmon, colour::none, sans18b, enter, 4},
          {"Command1", K::Button, "ПОСТРОЕНИЕ", 12000, 7380, 2895, 435, salmon, colour::none, {"Times New Roman", 18}, nullptr, 7},
          {"Label16", K::Label, " РЕШЕНИЕ", 12600, 8160, 1695, 375, background, colour::none, {"Times New Roman", 15.75}},
          {"Text8", K::MessageText, "", 12240, 8520, 2415, 495, background, colour::none, sans975b, "Взаимное положение прямых", 1},
          {"Text9", K::MessageText, "", 12240, 9000, 2415, 495, background, colour::none, sans975b, "Взаимное положение прямых", 0},
          {"Label3", K::Label, "X=", 12240, 9600, 375, 375, background, colour::none, arial18b},
          {"Text6", K::Text, "", 12720, 9600, 1935, 495, colour::none, colour::none, times18b, "Координата Х точки пересечения", 2},
          {"Label4", K::Label, "Y=", 12240, 10200, 375, 375, background, colour::none, arial18b},
          {"Text7", K::Text, "", 12720, 10200, 1935, 495, colour::none, colour::none, times18b, "Координата Y точки пересечения", 3},
          {"Command2", K::Button, "ВОЗВРАТ  В  ОКНО  ВЫБОРА", 11880, 11040, 3135, 735, 0x00FF80FF, colour::none, sans12b, nullptr, 24, nullptr, Wrapped},
      }),
      ui{.Picture1 = controls_.get<Surface>("Picture1"),
         .Label7 = controls_.get<QLabel>("Label7"),
         .Label8 = controls_.get<QLabel>("Label8"),
         .Text1 = controls_.get<QLineEdit>("Text1"),
         .Text2 = controls_.get<QLineEdit>("Text2"),
         .Text3 = controls_.get<QLineEdit>("Text3"),
         .Text4 = controls_.get<QLineEdit>("Text4"),
         .Text5 = controls_.get<QLineEdit>("Text5"),
         .Text8 = controls_.get<QLineEdit>("Text8"),
         .Text9 = controls_.get<QLineEdit>("Text9"),
         .Text6 = controls_.get<QLineEdit>("Text6"),
         .Text7 = controls_.get<QLineEdit>("Text7")}
{
    addDecorations(this,
                   {{Shape::Rectangle, 11880, 240, 3135, 1335, colour::red, 2},
                    {Shape::Rectangle, 11880, 3000, 3135, 4935, 0x0000C000, 2},
                    {Shape::Rectangle, 11880, 8040, 3135, 2775, colour::blue, 2}});
    surface()->setFillColour(colour::white);
    setFirstFocus([this] { return controls_.firstInTabOrder(); });
    connect(controls_.get<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { analyse(); });
    connectLeaveButtons(this, controls_, windows_, 6);
}

Surface *TwoLinesWindow::surface() const
{
    return ui.Picture1;
}

void TwoLinesWindow::analyse()
{
    const auto coefficients = readFloats({ui.Text1, ui.Text2, ui.Text3, ui.Text4});
    if (!coefficients)
        return;   // the box is marked; nothing is drawn
    const auto [a, b, c, d] = *coefficients;
    const auto n = readAxisLimit(ui.Text5, axisLimitBound);
    if (!n)
        return;
    for (QLineEdit *box : {ui.Text8, ui.Text9, ui.Text6, ui.Text7})
        box->clear();

    Surface &s = *surface();
    drawPlane(s, curvePlane(*n));
    showCaptions(ui.Label7, ui.Label8);
    s.setPenWidth(2);
    const float limit = float(int(*n));
    // An ordinate beyond the float range has no place on the plane: its point is left out.
    steppedLoop<float>(-limit, limit, twoLinesStep, [&](float x) {
        if (const float y = lineOrdinate(x, a, b); finite(y))
            s.point(x, y, colour::magenta);
        if (const float y = lineOrdinate(x, c, d); finite(y))
            s.point(x, y, colour::red);
    });

    auto verdict = [this](const char *second) {
        ui.Text8->setText(QStringLiteral("ПРЯМЫЕ"));
        ui.Text9->setText(QString::fromUtf8(second));
    };
    verdict("ПЕРЕСЕКАЮТСЯ");
    switch (relation(a, b, c, d)) {
    case Relation::Coincide:
        verdict("СОВПАДАЮТ");
        return;
    case Relation::Parallel:
        verdict("ПАРАЛЛЕЛЬНЫ");
        return;
    case Relation::Perpendicular:
        verdict("ПЕРПЕНДИКУЛЯРНЫ");
        break;
    case Relation::Intersect:
        break;
    }
    showCommonPoint(a, b, c, d);
}

void TwoLinesWindow::showCommonPoint(float a, float b, float c, float d)
{
    const Point p = commonPoint(a, b, c, d);
    Surface &s = *surface();
    s.setFillStyle(Surface::Fill::Solid);
    s.setFillColour(colour::blue);
    // A coordinate beyond the float range is neither marked nor written.
    if (finite(p))
        pointMark(s, p.x, p.y, colour::green);
    s.setPenColour(colour::blue);
    if (finite(p)) {
        centreDot(s, p.x, p.y);
        pointLabel(s, p.x, p.y);
    }
    if (finite(p.x))
        ui.Text6->setText(numberText(p.x));
    if (finite(p.y))
        ui.Text7->setText(numberText(p.y));
}

} // namespace mirel
