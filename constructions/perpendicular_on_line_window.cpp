#include "perpendicular_on_line_window.h"
#include "construction_window.h"
#include "drawing.h"

#include "common/surface.h"

namespace constructions {

using namespace common;

namespace {

const Frame frame = {
    .title = "Перпендикуляр через точку на прямой",
    .pictures = {.given = {120, 120},
                 .construction = {120, 3960},
                 .back = colour::windowBackground,
                 .givenLabel = {.width = 855, .colours = {.text = colour::blue, .back = colour::windowBackground}},
                 .constructionLabel = {.name = "Label4", .colours = {.text = colour::blue, .back = colour::windowBackground}}},
    .task = {.text = "                                   ЗАДАНИЕ                                      Построить перпендикуляр к прямой из точки О",
             .place = {8040, 120, 6495, 735},
             .colours = {.text = colour::blue, .back = colour::windowBackground},
             .bordered = false,
             .bold = true},
    .explanation = {.name = "Label2",
                    .text = "Через точку, лежащую на прямой, можно построить только один перпендикуляр к этой прямой.",
                    .place = {8040, 4800, 6495, 2415},
                    .colours = {.text = 0x00C00000, .back = 0x00C0FFC0},
                    .points = 12},
    .steps = {.left = 8040,
              .designColour = 0x00FFFF80,
              .buttons = {
                  // name, caption, top, height
                  {"Command1", "1)  Ввод  исходных  данных.", 1440, 495},
                  {"Command2", "2) Перенос  исходных  данных  в  окно  для  vavivezoda", 1920, 495},
                  {"Command3", "3)  Построение  дуги с центром в точке О", 2400, 495},
                  {"Command4", "4)  Построение  дуги  с  центром в точке  A", 2880, 495},
                  {"Command5", "5)  Построение  дуги  с центром в точке  B", 3360, 495},
                  {"Command6", "6)  Построение перпендикуляра  из точки  O", 3840, 495},
              }},
    .clearButton = {.name = "Command7", .place = {8040, 9120, 1575, 735}, .points = 8.25},
    .returnButton = {.name = "Command8", .place = {10080, 9120, 4575, 735}, .order = ReturnOrder::HideMidReset},
};

class PerpendicularOnLineWindow : public ConstructionWindow
{
public:
    explicit PerpendicularOnLineWindow(WindowSet &windows) : ConstructionWindow(windows, "Form3", frame) {}

protected:
    void drawStep(int step) override;
};

} // namespace

Window *perpendicularOnLineWindow(WindowSet &windows)
{
    return new PerpendicularOnLineWindow(windows);
}

void PerpendicularOnLineWindow::drawStep(int step)
{
    Surface &g = given();
    Surface &c = construction();
    switch (step) {
    case 1:   // the line with the point O on it
        setUpPicture(g, 50);
        straightLine(g, 15, 25, 95, 25);
        pointMark(g, 55, 25);
        figureLetter(g, "O", 54, 23);
        break;
    case 2:   // the line again, growing from the left, and O
        setUpPicture(c, 100);
        growingLineX(c, 15, 20, 15, 95);
        pointMark(c, 55, 20);
        figureLetter(c, "O", 54, 18);
        break;
    case 3:   // the arc about O from just below the line at B over the top to A
        c.setPenWidth(1);
        growingArc(c, 55, 20, 30, 6.17f, 6.18, 6.28);
        growingArc(c, 55, 20, 30, 0, 0.1, 3.25);
        figureLetter(c, "A", 23, 18);
        figureLetter(c, "B", 86, 18);
        break;
    case 4:   // the larger arc on A's side, at the width the picture has
        growingArc(c, 25, 25, 60, 0, 0.01, 1.35);
        break;
    case 5:   // the larger arc on B's side, crossing the first above O
        growingArc(c, 85, 25, 60, 1.76f, 1.77, 3.14);
        break;
    case 6:   // the perpendicular through O and the crossing
        c.setPenWidth(3);
        growingLineY(c, 55, 18, 18, 85);
        break;
    }
}

} // namespace constructions
