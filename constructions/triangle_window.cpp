#include "triangle_window.h"
#include "construction_window.h"
#include "drawing.h"

#include "common/surface.h"

namespace constructions {

using namespace common;

namespace {

const Frame frame = {
    .title = "Треугольник по трем сторонам",
    .pictures = {.given = {240, 240},
                 .construction = {240, 4080},
                 .back = colour::windowBackground,
                 .givenLabel = {.width = 855, .colours = {.text = colour::blue, .back = colour::windowBackground}},
                 .constructionLabel = {.name = "Label4", .colours = {.text = colour::blue, .back = colour::windowBackground}}},
    .task = {.text = "                                   ЗАДАНИЕ                                         Построить треугольник по трем сторонам",
             .place = {8160, 240, 6495, 1215},
             .colours = {.text = colour::blue, .back = colour::light},
             .bordered = true,
             .bold = true},
    .explanation = {.name = "Label2",
                    .text = "                 ТРЕУГОЛЬНИК  ПОСТРОЕН",
                    .place = {8160, 6120, 6495, 855},
                    .colours = {.text = 0x00C00000, .back = 0x00C0FFC0},
                    .points = 12},
    .steps = {.left = 8160,
              .designColour = 0x00FFFF80,
              .buttons = {
                  // name, caption, top, height
                  {"Command1", "1)  Ввод  исходных  данных.", 1680, 495},
                  {"Command2", "2)  Построение   луча с началом в точке  С", 2160, 495},
                  {"Command3", "3)  Построение   дуги    с  центром  в  точке  С,    радиусом,  равным  a  (точка В)", 2640, 615},
                  {"Command4", "4)  Построение  дуги  с  центром в точке  B,  радиусом,  равным  c", 3240, 615},
                  {"Command5", "5)  Построение  дуги  с центром в точке  C,  радиусом,  равным  b", 3840, 615},
                  {"Command6", "6)  ПОСТРОЕНИЕ  ТРЕУГОЛЬНИКА", 4440, 495},
              }},
    .clearButton = {.name = "Command7", .place = {8160, 8880, 1575, 735}, .points = 8.25},
    .returnButton = {.name = "Command8", .place = {10080, 8880, 4575, 735}, .order = ReturnOrder::ShowSelectionFirst},
};

// Arcs that cross the positive x axis stop this short of a full turn before going on from 0.
constexpr double justBelowFullTurn = 6.2799;

class TriangleWindow : public ConstructionWindow
{
public:
    explicit TriangleWindow(WindowSet &windows) : ConstructionWindow(windows, "Form7", frame) {}

protected:
    void beforeStep(int step) override
    {
        if (step == 6)   // the two sides are always 2 pixels wide
            construction().setPenWidth(2);
    }

    void drawStep(int step) override
    {
        Surface &g = given();
        Surface &c = construction();
        switch (step) {
        case 1:   // the given sides a, b and c
            setUpPicture(g, 50);
            straightLine(g, 20, 10, 95, 10);
            straightLine(g, 20, 20, 62, 20);
            straightLine(g, 20, 30, 98, 30);
            figureLetter(g, "a", 60, 15);
            figureLetter(g, "b", 40, 25);
            figureLetter(g, "c", 60, 35);
            break;
        case 2:   // the ray from C, growing
            setUpPicture(c, 100);
            growingLineX(c, 20, 30, 20, 100);
            figureLetter(c, "C", 16, 33);
            break;
        case 3:   // the arc of radius a about C across the ray, below it and then above: B
            c.setPenWidth(1);
            growingArc(c, 20, 30, 75, 6.18f, 6.19, justBelowFullTurn);
            growingArc(c, 20, 30, 75, 0, 0.01, 0.15);
            figureLetter(c, "B", 96, 35);
            break;
        case 4:   // the arc towards the third vertex, at the width the picture has
            growingArc(c, 105, 20, 90, 2.3f, 2.31, 2.7);
            break;
        case 5:   // the arc about C across the one of step 4: A
            growingArc(c, 20, 30, 40, 1.1f, 1.11, 1.7);
            figureLetter(c, "A", 25, 77);
            break;
        case 6:   // the sides CA and AB, then the letters of the three sides
            finalStroke(c, 20, 30, 29, 71, 30000);
            finalStroke(c, 29, 71, 95, 30, 30000);
            figureLetter(c, "a", 53, 28);
            figureLetter(c, "b", 20, 50);
            figureLetter(c, "c", 60, 58);
            break;
        }
    }
};

} // namespace

Window *triangleWindow(WindowSet &windows)
{
    return new TriangleWindow(windows);
}

} // namespace constructions
