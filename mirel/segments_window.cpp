#include "segments_window.h"
#include "example_figure.h"
#include "navigation.h"

#include "common/axis_limit.h"
#include "common/fit_text.h"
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
constexpr quint32 green = 0x0000C000;
const FontSpec sans825 = {"MS Sans Serif", 8.25};
const FontSpec sans825b = {"MS Sans Serif", 8.25, true};
const FontSpec sans975b = {"MS Sans Serif", 9.75, true};
const FontSpec sans12b = {"MS Sans Serif", 12, true};
const FontSpec sans135 = {"MS Sans Serif", 13.5};
const FontSpec sans135b = {"MS Sans Serif", 13.5, true};
const FontSpec sans18 = {"MS Sans Serif", 18};
const FontSpec times12 = {"Times New Roman", 12};
constexpr const char *enter = "Введите число!";

// The eight range checks in their order: which coordinate (X1, Y1, X2, Y2), which bound,
// the box and its message.
struct RangeCheck {
    int coordinate;
    bool above;
    const char *box;
    const char *message;
};
constexpr RangeCheck rangeChecks[] = {
    {0, true, "Text6", "X1>Xmax - замените!"},
    {0, false, "Text7", "X1<Xmin - замените!"},
    {1, true, "Text8", "Y1>Ymax - замените!"},
    {1, false, "Text9", "Y1<Ymin - замените!"},
    {2, true, "Text10", "X2>Xmax - замените!"},
    {2, false, "Text11", "X2<Xmin - замените!"},
    {3, true, "Text12", "Y2>Ymax - замените!"},
    {3, false, "Text13", "Y2<Ymin - замените!"},
};
} // namespace

SegmentsWindow::SegmentsWindow(WindowSet &windows)
    : Window("Form3", background, "Mirel — построение отрезков"), windows_(windows),
      ui_(this, {
          // name, kind, caption, left, top, width, height, background, text, font, tooltip, tab, inside, look
          {"Picture1", K::Surface, nullptr, 240, 240, 12735, 11295, colour::light, colour::none, sans825b, nullptr, -1, nullptr, Bordered},
          {"Label5", K::Label, "Y", 6480, 120, 255, 375, colour::light, colour::none, sans135, nullptr, -1, "Picture1", Hidden},
          {"Label7", K::Label, "X", 12240, 5640, 255, 375, colour::light, colour::none, sans135, nullptr, -1, "Picture1", Hidden},
          {"Label9", K::Label, "ПОСТРОЕНИЕ  ОТРЕЗКОВ     НА  КООРДИНАТНОЙ               ПЛОСКОСТИ", 13200, 360, 2895, 855, background, colour::red, times12},
          {"Label10", K::Label, "ПРИМЕР  VAVIVEZODA", 13320, 1920, 2655, 255, background, colour::blue, times12},
          {"Command3", K::Button, "ОЧИСТИТЬ  ЭКРАН", 13320, 2400, 2655, 375, 0x00C0FFC0, colour::none, times12, nullptr, 9},
          {"Text14", K::Text, "18", 13320, 2880, 1095, 555, colour::windowBackground, colour::windowText, sans135b, "Значения осей для примера", 0},
          {"Label8", K::Label, "      МАСШТАБ         VAVIVEZODA", 14520, 3000, 1335, 375, background, colour::none, sans825},
          {"Command2", K::Button, "ПОСТРОЕНИЕ", 13320, 3480, 2655, 375, 0x00FFFFC0, colour::none, times12, nullptr, 1},
          {"Text6", K::MessageText, "", 13200, 4200, 2895, 315, background, colour::red, sans975b, nullptr, 11},
          {"Text7", K::MessageText, "", 13200, 4560, 2895, 315, background, colour::red, sans975b, nullptr, 12},
          {"Text8", K::MessageText, "", 13200, 4920, 2895, 315, background, colour::red, sans975b, nullptr, 13},
          {"Text9", K::MessageText, "", 13200, 5280, 2895, 315, background, colour::red, sans975b, nullptr, 14},
          {"Text10", K::MessageText, "", 13200, 5640, 2895, 315, background, colour::blue, sans975b, nullptr, 15},
          {"Text11", K::MessageText, "", 13200, 6000, 2895, 315, background, colour::blue, sans975b, nullptr, 16},
          {"Text12", K::MessageText, "", 13200, 6360, 2895, 315, background, colour::blue, sans975b, nullptr, 17},
          {"Text13", K::MessageText, "", 13200, 6720, 2895, 315, background, colour::blue, sans975b, nullptr, 18},
          {"Text5", K::Text, "15", 13200, 7200, 975, 615, 0x00C0E0FF, colour::none, sans18, enter, 2},
          {"Label6", K::Label, "Максимальные (минимальные) значения осей", 14280, 7080, 1695, 735, background, colour::none, sans975b},
          {"Label1", K::Label, "X1=", 13320, 8040, 495, 375, background, colour::none, sans12b},
          {"Text1", K::Text, "", 13800, 7920, 1215, 615, 0x00FFC0FF, colour::none, sans18, enter, 3},
          {"Label2", K::Label, "Y1=", 13440, 8760, 495, 375, background, colour::none, sans12b},
          {"Text2", K::Text, "", 13800, 8640, 1215, 615, 0x00FFC0FF, colour::none, sans18, enter, 4},
          {"Label3", K::Label, "X2=", 13800, 9480, 495, 375, background, colour::none, sans12b},
          {"Text3", K::Text, "", 14280, 9360, 1215, 555, 0x00FFFFC0, colour::none, sans18, enter, 5},
          {"Label4", K::Label, "Y2=", 13800, 10080, 495, 375, background, colour::none, sans12b},
          {"Text4", K::Text, "", 14280, 9960, 1215, 555, 0x00FFFFC0, colour::none, sans18, enter, 6},
          {"Command1", K::Button, "ПОСТРОЕНИЕ", 13200, 10560, 2895, 375, 0x008080FF, colour::none, {"Times New Roman", 15.75}, "Смелее", 7},
          {"Command4", K::Button, "ВОЗВРАТ В ОКНО ВЫБОРА", 13080, 11160, 3135, 375, 0x00FF80FF, colour::none, {"Times New Roman", 11.25}, "Поехали назад!", 8},
      })
{
    addDecorations(this,
                   {{Shape::Rectangle, 13080, 240, 3135, 1095, colour::red, 2},
                    {Shape::Rectangle, 13080, 1800, 3135, 2175, colour::blue, 2},
                    {Shape::Rectangle, 13080, 4080, 3135, 6975, green, 2}});
    fitWrapped(ui_.get<QLabel>("Label9"));
    setFirstFocus([this] { return ui_.firstInTabOrder(); });
    connect(ui_.get<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { plot(); });
    connect(ui_.get<QPushButton>("Command3"), &QPushButton::clicked, this, [this] { clearPlane(); });
    connect(ui_.get<QPushButton>("Command2"), &QPushButton::clicked, this, [this] { drawExample(); });
    connect(ui_.get<QPushButton>("Command4"), &QPushButton::clicked, this, [this] { returnToSelection(); });
}

Surface *SegmentsWindow::surface() const
{
    return ui_.get<Surface>("Picture1");
}

void SegmentsWindow::showCaptions()
{
    ui_.get<QLabel>("Label5")->show();
    ui_.get<QLabel>("Label7")->show();
}

void SegmentsWindow::hideCaptions()
{
    ui_.get<QLabel>("Label5")->hide();
    ui_.get<QLabel>("Label7")->hide();
}

void SegmentsWindow::plot()
{
    QLineEdit *limit = ui_.get<QLineEdit>("Text5");
    const auto n = readInt16(limit);   // 0 too: the range checks decide first
    if (!n)
        return;
    const auto ends = readFloats(ui_, {"Text1", "Text2", "Text3", "Text4"});
    if (!ends)
        return;
    const auto &v = *ends;   // X1, Y1, X2, Y2

    for (const RangeCheck &check : rangeChecks)
        ui_.get<QLineEdit>(check.box)->clear();
    const float high = float(*n), low = -float(int(*n));
    qint16 broken = 0;
    for (const RangeCheck &check : rangeChecks) {
        if (check.above ? v[check.coordinate] > high : v[check.coordinate] < low) {
            ui_.get<QLineEdit>(check.box)->setText(QString::fromUtf8(check.message));
            ++broken;
        }
    }
    if (broken > 0)
        return;
    if (*n == 0) {   // every coordinate is 0, and the plane would have no extent
        markZeroLimit(limit);
        return;
    }

    showCaptions();
    Surface &s = *surface();
    PlaneParams plane;
    plane.limit = *n;
    plane.axisWidth = 2;
    plane.axisOrder = PlaneParams::AxisOrder::YFirst;
    plane.gridWidth = PlaneParams::GridWidth::EachPass;
    plane.gridOrder = PlaneParams::GridOrder::VerticalFirst;
    drawPlane(s, plane);
    s.setFillStyle(Surface::Fill::Solid);
    s.setFillColour(colour::red);
    pointMark(s, v[0], v[1], colour::black);
    pointMark(s, v[2], v[3], colour::black);
    s.setPenWidth(3);
    s.line(v[0], v[1], v[2], v[3], colour::red);
    s.setPenColour(colour::blue);
    centreDot(s, v[0], v[1]);
    pointLabel(s, v[0], v[1]);
    s.setPenColour(colour::blue);
    centreDot(s, v[2], v[3]);
    pointLabel(s, v[2], v[3]);
    s.setPenColour(colour::black);
}

void SegmentsWindow::clearPlane()
{
    hideCaptions();
    surface()->clear();
}

void SegmentsWindow::drawExample()
{
    Surface &s = *surface();
    // The scale is read before the clear, so that a bad scale keeps the drawing.
    const auto scale = readAxisLimit(ui_.get<QLineEdit>("Text14"));
    if (!scale)
        return;
    PlaneParams plane;
    plane.limit = *scale;
    plane.clearFirst = true;
    plane.axisWidth = 1;
    plane.axisOrder = PlaneParams::AxisOrder::YFirst;
    plane.gridWidth = PlaneParams::GridWidth::Once;
    plane.gridOrder = PlaneParams::GridOrder::VerticalFirst;
    drawPlane(s, plane);
    s.setPenWidth(5);
    const std::vector<FigureSegment> &figure = exampleFigure();
    for (size_t i = 0; i < figure.size(); ++i) {
        const FigureSegment &segment = figure[i];
        s.line(segment.from.x, segment.from.y, segment.to.x, segment.to.y, colour::red);
        if (i + 1 < figure.size()) {
            s.present();   // the segment is on screen before the pause begins
            drawingPause();
        }
    }
    showCaptions();
}

void SegmentsWindow::returnToSelection()
{
    hideCaptions();
    mirel::returnToSelection(windows_, 5);
}

} // namespace mirel
