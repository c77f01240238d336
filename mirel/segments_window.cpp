/*
 * Draws on one surface either a segment between two typed points or the built-in example figure,
 * each on a plane with its own limit box: Text5 for the segment, Text14 for the example. plot()
 * validates in stages, numbers first, then ranges, then the zero limit, and draws only after the
 * last. drawExample() checks just its scale and then replays the figure segment by segment, with a
 * busy wait in between. Both leave pen and fill settings behind on the surface, so each sets what
 * it needs itself.
 */
#include "segments_window.h"
#include "captions.h"
#include "example_figure.h"
#include "navigation.h"
#include "range_check.h"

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
} // namespace

// The controls are created from the table and then looked up by name for ui, which works only
// while controls_ is declared before ui in the class. The eight message boxes come in two colours:
// red text for the first end of the segment, blue for the second.
SegmentsWindow::SegmentsWindow(WindowSet &windows)
    : Window("Form3", background, "Mirel — построение отрезков"), windows_(windows),
      controls_(this, {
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
      }),
      ui{.Picture1 = controls_.get<Surface>("Picture1"),
         .Label5 = controls_.get<QLabel>("Label5"),
         .Label7 = controls_.get<QLabel>("Label7"),
         .Text1 = controls_.get<QLineEdit>("Text1"),
         .Text2 = controls_.get<QLineEdit>("Text2"),
         .Text3 = controls_.get<QLineEdit>("Text3"),
         .Text4 = controls_.get<QLineEdit>("Text4"),
         .Text5 = controls_.get<QLineEdit>("Text5"),
         .Text14 = controls_.get<QLineEdit>("Text14"),
         .Text6 = controls_.get<QLineEdit>("Text6"),
         .Text7 = controls_.get<QLineEdit>("Text7"),
         .Text8 = controls_.get<QLineEdit>("Text8"),
         .Text9 = controls_.get<QLineEdit>("Text9"),
         .Text10 = controls_.get<QLineEdit>("Text10"),
         .Text11 = controls_.get<QLineEdit>("Text11"),
         .Text12 = controls_.get<QLineEdit>("Text12"),
         .Text13 = controls_.get<QLineEdit>("Text13")}
{
    addDecorations(this,
                   {{Shape::Rectangle, 13080, 240, 3135, 1095, colour::red, 2},
                    {Shape::Rectangle, 13080, 1800, 3135, 2175, colour::blue, 2},
                    {Shape::Rectangle, 13080, 4080, 3135, 6975, green, 2}});
    fitWrapped(controls_.get<QLabel>("Label9"));
    setFirstFocus([this] { return controls_.firstInTabOrder(); });
    connect(controls_.get<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { plot(); });
    connect(controls_.get<QPushButton>("Command3"), &QPushButton::clicked, this, [this] { clearPlane(); });
    connect(controls_.get<QPushButton>("Command2"), &QPushButton::clicked, this, [this] { drawExample(); });
    connect(controls_.get<QPushButton>("Command4"), &QPushButton::clicked, this, [this] { returnToSelection(); });
}

Surface *SegmentsWindow::surface() const
{
    return ui.Picture1;
}

// Up to the last check nothing on the surface changes, so a refused input keeps the picture that
// is there. The limit is read before the coordinates, so it is the first to be complained about.
void SegmentsWindow::plot()
{
    const auto n = readInt16(ui.Text5);   // 0 too: the range checks decide first
    if (!n)
        return;
    const auto ends = readFloats({ui.Text1, ui.Text2, ui.Text3, ui.Text4});
    if (!ends)
        return;
    // The names are bound by position, so their order must follow the order of the boxes in the
    // readFloats call.
    const auto [x1, y1, x2, y2] = *ends;
    // With the limit 0 both bounds are zero, and a coordinate such as x1 = 2 is reported as too
    // large. With a negative limit high lies below low, so no coordinate can satisfy both and the
    // plot always ends at the range check.
    const float high = float(*n), low = -float(int(*n));
    // All eight bounds are tested in one call, so both ends of the segment can be reported
    // together. A value equal to a bound is accepted: at the limit 15, -15 and 15 both pass.
    if (!inRange({{ui.Text6, x1 > high, "X1>Xmax - замените!"},
                  {ui.Text7, x1 < low, "X1<Xmin - замените!"},
                  {ui.Text8, y1 > high, "Y1>Ymax - замените!"},
                  {ui.Text9, y1 < low, "Y1<Ymin - замените!"},
                  {ui.Text10, x2 > high, "X2>Xmax - замените!"},
                  {ui.Text11, x2 < low, "X2<Xmin - замените!"},
                  {ui.Text12, y2 > high, "Y2>Ymax - замените!"},
                  {ui.Text13, y2 < low, "Y2<Ymin - замените!"}}))
        return;
    // Reached only when all four coordinates are 0, as any other value has already broken a bound.
    // The test has to come before drawPlane, which would otherwise get a plane of zero width and
    // height.
    if (*n == 0) {   // every coordinate is 0, and the plane would have no extent
        markZeroLimit(ui.Text5);
        return;
    }

    showCaptions(ui.Label5, ui.Label7);
    Surface &s = *surface();
    PlaneParams plane;
    plane.limit = *n;
    plane.axisWidth = 2;
    plane.axisOrder = PlaneParams::AxisOrder::YFirst;
    plane.gridWidth = PlaneParams::GridWidth::EachPass;
    plane.gridOrder = PlaneParams::GridOrder::VerticalFirst;
    // From here on the order is the stacking order: plane, end marks, the red segment over the
    // marks, and last the centre dots and labels, which the segment would otherwise cover.
    drawPlane(s, plane);
    s.setFillStyle(Surface::Fill::Solid);
    s.setFillColour(colour::red);
    pointMark(s, x1, y1, colour::black);
    pointMark(s, x2, y2, colour::black);
    // Set after the two marks, so that the greater width does not apply to them.
    s.setPenWidth(3);
    s.line(x1, y1, x2, y2, colour::red);
    s.setPenColour(colour::blue);
    centreDot(s, x1, y1);
    pointLabel(s, x1, y1);
    s.setPenColour(colour::blue);
    centreDot(s, x2, y2);
    pointLabel(s, x2, y2);
    // Puts the pen back to black, since the surface would otherwise keep the blue for later
    // drawing.
    s.setPenColour(colour::black);
}

// Leaves the typed numbers and the messages as they are; only the plane and its captions
// disappear.
void SegmentsWindow::clearPlane()
{
    hideCaptions(ui.Label5, ui.Label7);
    surface()->clear();
}

// No range check is made against the scale. The figure spans x from -15 to 14 and y from -11 to
// 17, so the preset scale of 18 holds all of it, while at 10 its outer parts lie beyond the axes.
void SegmentsWindow::drawExample()
{
    Surface &s = *surface();
    // The scale is read before the clear, so that a bad scale keeps the drawing.
    const auto scale = readAxisLimit(ui.Text14);
    if (!scale)
        return;
    PlaneParams plane;
    plane.limit = *scale;
    // Asks for an empty surface, so that the figure does not mix with a segment or an example
    // drawn before.
    plane.clearFirst = true;
    plane.axisWidth = 1;
    plane.axisOrder = PlaneParams::AxisOrder::YFirst;
    plane.gridWidth = PlaneParams::GridWidth::Once;
    plane.gridOrder = PlaneParams::GridOrder::VerticalFirst;
    drawPlane(s, plane);
    // Set after drawPlane, which works with the axis width of 1 given above; the figure's lines
    // are to be 5 wide.
    s.setPenWidth(5);
    const std::vector<FigureSegment> &figure = exampleFigure();
    for (size_t i = 0; i < figure.size(); ++i) {
        const FigureSegment &segment = figure[i];
        s.line(segment.from.x, segment.from.y, segment.to.x, segment.to.y, colour::red);
        // There is a pause between two segments but none after the last, which makes 130 pauses
        // for 131 segments. The whole replay runs inside the click handler, so a longer figure or
        // pause keeps the handler busy for longer.
        if (i + 1 < figure.size()) {
            // Without this call the segments could stay unseen until the handler ends, and the
            // figure would appear all at once instead of growing.
            s.present();   // the segment is on screen before the pause begins
            drawingPause();
        }
    }
    // The captions come after the figure. If an earlier plot has already shown them, they have
    // been visible during the replay too.
    showCaptions(ui.Label5, ui.Label7);
}

void SegmentsWindow::returnToSelection()
{
    hideCaptions(ui.Label5, ui.Label7);
    // With 5 as the last form, Form2 to Form5 are hidden, this window among them; the two
    // description pages are not touched. The qualifier picks the free function, which the member
    // of the same name would otherwise hide.
    mirel::returnToSelection(windows_, 5);
}

} // namespace mirel
