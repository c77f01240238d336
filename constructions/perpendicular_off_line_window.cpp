#include "perpendicular_off_line_window.h"
#include "construction_window.h"
#include "drawing.h"

#include "common/surface.h"

namespace constructions {

using namespace common;

namespace {

const Frame frame = {
    .title = "Перпендикуляр через точку вне прямой",
    .pictures = {.given = {120, 120},
                 .construction = {120, 3960},
                 .back = colour::windowBackground,
                 .givenLabel = {.width = 855, .colours = {.text = colour::blue, .back = colour::windowBackground}},
                 .constructionLabel = {.name = "Label4", .colours = {.text = colour::blue, .back = colour::windowBackground}}},
    .task = {.text = "                                            ЗАДАНИЕ                                                     Построить перпендикуляр к прямой из точки О",
             .place = {8040, 120, 6495, 1095},
             .colours = {.text = colour::blue, .back = colour::windowBackground},
             .bordered = false,
             .bold = false},
    .explanation = {.name = "Label2",
                    .text = "Через точку, не  лежащую на прямой, можно построить только один перпендикуляр к этой прямой.",
                    .place = {8040, 4680, 6495, 2415},
                    .colours = {.text = 0x00C00000, .back = 0x00C0FFC0},
                    .points = 12},
    .steps = {.left = 8040,
              .designColour = 0x00FFFF80,
              .buttons = {
                  // name, caption, top, height
                  {"Command1", "1)  Ввод  исходных  данных.", 1320, 495},
                  {"Command2", "2) Перенос  исходных  данных  в  окно  для  vavivezoda", 1800, 495},
                  {"Command3", "3)  Построение  дуги с центром в точке О", 2280, 495},
                  {"Command4", "4)  Построение  дуги  с  центром в точке  A", 2760, 495},
                  {"Command5", "5)  Построение  дуги  с центром в точке  B", 3240, 495},
                  {"Command6", "6)  Построение перпендикуляра  из точки  O", 3720, 495},
              }},
    .clearButton = {.name = "Command7", .place = {8040, 9000, 1575, 735}, .points = 8.25},
    .returnButton = {.name = "Command8", .place = {9960, 9000, 4575, 735}, .order = ReturnOrder::HideMidReset},
};

class PerpendicularOffLineWindow : public ConstructionWindow
{
public:
    explicit PerpendicularOffLineWindow(WindowSet &windows) : ConstructionWindow(windows, "Form4", frame) {}

protected:
    void drawStep(int step) override;
};

} // namespace

Window *perpendicularOffLineWindow(WindowSet &windows)
{
    return new PerpendicularOffLineWindow(windows);
}

void PerpendicularOffLineWindow::drawStep(int step)
{
    Surface &g = given();
    Surface &c = construction();
    switch (step) {
    case 1:   // the line and the point O above it
        setUpPicture(g, 50);
        straightLine(g, 15, 10, 95, 10);
        pointMark(g, 55, 40);
        figureLetter(g, "O", 54, 45);
        break;
    case 2:   // the line again, growing from the left, and O
        setUpPicture(c, 100);
        growingLineX(c, 15, 50, 15, 95);
        pointMark(c, 55, 80);
        figureLetter(c, "O", 54, 85);
        break;
    case 3:   // the arc about O below it, cutting the line at A and B
        c.setPenWidth(1);
        growingArc(c, 55, 80, 40, 3.5f, 3.51, 6);
        figureLetter(c, "A", 25, 49);
        figureLetter(c, "B", 83, 49);
        break;
    case 4:   // the arc r about the left point and its radius, at the width the picture has
        growingArc(c, 28.5f, 50, 45, 5, 5.01, 6);
        straightLine(c, 27.5f, 50, 44, 5);
        figureLetter(c, "r", 33, 25);
        break;
    case 5:   // the arc r about the right point and its radius
        growingArc(c, 81.5f, 50, 45, 3.5f, 3.51, 4.5);
        straightLine(c, 82.5f, 50, 70, 4);
        figureLetter(c, "r", 78, 25);
        break;
    case 6:   // the perpendicular from below the crossing of the arcs r up to O
        c.setPenWidth(3);
        growingLineY(c, 55, 10, 10, 80);
        break;
    }
}

} // namespace constructions
