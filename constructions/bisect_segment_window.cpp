#include "bisect_segment_window.h"
#include "drawing.h"

#include "common/surface.h"

namespace constructions {

using namespace common;

namespace {

const Frame frame = {
    .title = "Деление отрезка пополам",
    .pictures = {.given = {120, 120},
                 .construction = {120, 3960},
                 .back = colour::light,
                 .givenLabel = {.width = 975, .colours = {.text = 0x00C00000, .back = colour::light}},
                 .constructionLabel = {.name = "Label2", .colours = {.text = colour::blue, .back = colour::highlightText}}},
    .task = {.text = "                                       Задание:                                  "
                     "разделить  отрезок  AB  на  две  равные  части ",
             .place = {8040, 120, 6495, 1095},
             .colours = {.text = 0x00C00000, .back = colour::light},
             .bordered = true,
             .bold = true},
    .explanation = {.name = "Label6",
                    .text = " Данная  линия  делит  отрезок  АВ  на две равные  части  и  является  "
                            "перпендикуляром  к  данному  отрезку. Такой  перпендикуляр  часто  называют  "
                            "серединным  перпендикуляром.  Он  является  геометрическим  местом  точек, "
                            "равноудаленных  от  концов  отрезка.",
                    .place = {8040, 6000, 6495, 2655},
                    .colours = {.text = 0x00C00000, .back = 0x00C0E0FF},
                    .points = 13.5},
    .steps = {.left = 8040,
              .designColour = colour::cyan,
              .buttons = {
                  // name, caption, top, height
                  {"Command1", "1)  Ввод  исходных  данных.", 1320, 495},
                  {"Command2", "2) Перенос  исходных  данных  в  окно  для  vavivezoda", 1800, 615},
                  {"Command3", "3)  Взяв  точку  А  как  центр  окружности  проводим  дугу,  радиус  "
                               "которой    r   больше  половины  отрезка  АВ ( подбирается  визуально).", 2400, 1335},
                  {"Command4", "4)  Взяв  точку  В  как  центр  окружности  проводим   дугу  таким же  "
                               "радиусом   r.", 3720, 975},
                  {"Command5", " 5)  Соединяем  точки  пересечения  дуг  прямой  линией.", 4680, 975},
              }},
    .clearButton = {.name = "Command6", .place = {8160, 8880, 1215, 735}, .points = 9.75},
    .returnButton = {.name = "Command7", .place = {9600, 8880, 4095, 735}, .order = ReturnOrder::HideMidReset},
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
