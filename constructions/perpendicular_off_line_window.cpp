#include "perpendicular_off_line_window.h"
#include "construction_window.h"
#include "drawing.h"

#include "common/surface.h"

namespace constructions {

using namespace common;

namespace {

const Frame frame = {
    "Перпендикуляр через точку вне прямой",
    // pictures: given left, top; construction left, top; background; "Дано:"; "Построение:"
    120, 120, 120, 3960, colour::windowBackground, 855, {colour::blue, colour::windowBackground},
    "Label4", {colour::blue, colour::windowBackground},
    // task label
    "                                            ЗАДАНИЕ                                                     Построить перпендикуляр к прямой из точки О",
    {8040, 120, 6495, 1095}, {colour::blue, colour::windowBackground}, false, false,
    // explanation label
    "Label2", "Через точку, не  лежащую на прямой, можно построить только один перпендикуляр к этой прямой.",
    {8040, 4680, 6495, 2415}, {0x00C00000, 0x00C0FFC0}, 12,
    // step buttons: left, design colour; name, caption, top, height
    8040, 0x00FFFF80,
    {{"Command1", "1)  Ввод  исходных  данных.", 1320, 495},
     {"Command2", "2) Перенос  исходных  данных  в  окно  для  vavivezoda", 1800, 495},
     {"Command3", "3)  Построение  дуги с центром в точке О", 2280, 495},
     {"Command4", "4)  Построение  дуги  с  центром в точке  A", 2760, 495},
     {"Command5", "5)  Построение  дуги  с центром в точке  B", 3240, 495},
     {"Command6", "6)  Построение перпендикуляра  из точки  O", 3720, 495}},
    // clear and return buttons
    "Command7", {8040, 9000, 1575, 735}, 8.25,
    "Command8", {9960, 9000, 4575, 735}, ReturnOrder::A,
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
