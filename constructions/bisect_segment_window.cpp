#include "bisect_segment_window.h"
#include "drawing.h"

#include "common/surface.h"

namespace constructions {

using namespace common;

namespace {

const Frame frame = {
    "Деление отрезка пополам",
    // pictures: given left, top; construction left, top; background; "Дано:"; "Построение:"
    120, 120, 120, 3960, colour::light, 975, {0x00C00000, colour::light},
    "Label2", {colour::blue, colour::highlightText},
    // task label
    "                                       Задание:                                  "
    "разделить  отрезок  AB  на  две  равные  части ",
    {8040, 120, 6495, 1095}, {0x00C00000, colour::light}, true, true,
    // explanation label
    "Label6",
    " Данная  линия  делит  отрезок  АВ  на две равные  части  и  является  "
    "перпендикуляром  к  данному  отрезку. Такой  перпендикуляр  часто  называют  "
    "серединным  перпендикуляром.  Он  является  геометрическим  местом  точек, "
    "равноудаленных  от  концов  отрезка.",
    {8040, 6000, 6495, 2655}, {0x00C00000, 0x00C0E0FF}, 13.5,
    // step buttons: left, design colour; name, caption, top, height
    8040, colour::cyan,
    {{"Command1", "1)  Ввод  исходных  данных.", 1320, 495},
     {"Command2", "2) Перенос  исходных  данных  в  окно  для  vavivezoda", 1800, 615},
     {"Command3", "3)  Взяв  точку  А  как  центр  окружности  проводим  дугу,  радиус  "
                  "которой    r   больше  половины  отрезка  АВ ( подбирается  визуально).", 2400, 1335},
     {"Command4", "4)  Взяв  точку  В  как  центр  окружности  проводим   дугу  таким же  "
                  "радиусом   r.", 3720, 975},
     {"Command5", " 5)  Соединяем  точки  пересечения  дуг  прямой  линией.", 4680, 975}},
    // clear and return buttons
    "Command6", {8160, 8880, 1215, 735}, 9.75,
    "Command7", {9600, 8880, 4095, 735}, ReturnOrder::A,
};

// The ticks at A (x = 25) and B (x = 85) across the segment at height y, then the letters
// A and B with their tops at letterY.
void endsOfSegment(Surface &s, float y, float letterY)
{
    straightLine(s, 25, y - 1, 25, y + 1);
    straightLine(s, 85, y - 1, 85, y + 1);
    figureLetter(s, "A", 24, letterY);
    figureLetter(s, "B", 84, letterY);
}

} // namespace

BisectSegmentWindow::BisectSegmentWindow(WindowSet &windows)
    : ConstructionWindow(windows, "Form2", frame)
{
}

void BisectSegmentWindow::drawStep(int step)
{
    Surface &g = given();
    Surface &c = construction();
    switch (step) {
    case 1:   // the segment AB with its end ticks and letters
        setUpPicture(g, 50);
        straightLine(g, 25, 25, 85, 25);
        endsOfSegment(g, 25, 30);
        break;
    case 2:   // the segment again, growing from A
        setUpPicture(c, 100);
        growingLineX(c, 25, 50, 25, 85);
        endsOfSegment(c, 50, 56);
        break;
    case 3:   // the arc about A, below AB and then above it, and its radius r
        c.setPenWidth(1);
        growingArc(c, 25, 50, 50, 5.18f, 5.19, 6.28);
        growingArc(c, 25, 50, 50, 0, 0.01, 1.1);
        straightLine(c, 25, 50, 49, 96);
        figureLetter(c, "r", 33, 75);
        break;
    case 4:   // the arc about B with the same radius, at the width the picture has
        growingArc(c, 85, 50, 50, 2.04f, 2.05, 4.24);
        figureLetter(c, "r", 72, 25);
        straightLine(c, 85, 50, 59, 4);
        break;
    case 5:   // the line through both crossings of the arcs
        c.setPenWidth(3);
        growingLineY(c, 55, 5, 5, 95);
        break;
    }
}

} // namespace constructions
