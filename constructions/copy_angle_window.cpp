#include "copy_angle_window.h"
#include "construction_window.h"
#include "drawing.h"

#include "common/surface.h"

namespace constructions {

using namespace common;

namespace {

const Frame frame = {
    .title = "Угол, равный данному",
    .pictures = {.given = {240, 240},
                 .construction = {240, 4080},
                 .back = colour::windowBackground,
                 .givenLabel = {.width = 855, .colours = {.text = colour::blue, .back = colour::windowBackground}},
                 .constructionLabel = {.name = "Label4", .colours = {.text = colour::blue, .back = colour::windowBackground}}},
    .task = {.text = "                                   ЗАДАНИЕ                                                  Построить угол, равный данному",
             .place = {8160, 240, 6495, 1215},
             .colours = {.text = colour::blue, .back = colour::light},
             .bordered = true,
             .bold = true},
    .explanation = {.name = "Label2",
                    .text = "Построен угол,  равный  данному",
                    .place = {8160, 6120, 6495, 2415},
                    .colours = {.text = 0x00C00000, .back = 0x00C0FFC0},
                    .points = 12},
    .steps = {.left = 8160,
              .designColour = 0x00FFFF80,
              .buttons = {
                  // name, caption, top, height
                  {"Command1", "1)  Ввод  исходных  данных.", 1680, 495},
                  {"Command2", "2) Построение луча с началом в точке О", 2160, 495},
                  {"Command3", "3)  Построение  на заданном угле дуги с центром   в точке О", 2640, 615},
                  {"Command4", "4)  Построение  дуги  такого же радиуса  на  луче  с  центром в точке  О", 3240, 615},
                  {"Command5", "5)  Построение  на заданном угле  дуги  с центром в точке  А,  проходящей через точку B", 3840, 615},
                  {"Command6", "6)  Построение  на  луче  дуги такого же радиуса  с  центром  в  точке  A", 4440, 615},
                  {"Command9", "7)  ПОСТРОЕНИЕ  УГЛА,  РАВНОГО  ДАННОМУ", 5040, 495},
              }},
    .clearButton = {.name = "Command7", .place = {8160, 8880, 1575, 735}, .points = 8.25},
    .returnButton = {.name = "Command8", .place = {10080, 8880, 4575, 735}, .order = ReturnOrder::ShowSelectionFirst},
};

class CopyAngleWindow : public ConstructionWindow
{
public:
    explicit CopyAngleWindow(WindowSet &windows) : ConstructionWindow(windows, "Form5", frame) {}

protected:
    void drawStep(int step) override;
};

} // namespace

Window *copyAngleWindow(WindowSet &windows)
{
    return new CopyAngleWindow(windows);
}

// Steps 3 and 5 draw on the given angle again; the others on the construction picture.
void CopyAngleWindow::drawStep(int step)
{
    Surface &g = given();
    Surface &c = construction();
    switch (step) {
    case 1:   // the given angle with its vertex O
        setUpPicture(g, 50);
        straightLine(g, 20, 10, 90, 10);
        straightLine(g, 20, 10, 90, 45);
        figureLetter(g, "O", 17, 13);
        break;
    case 2:   // the new ray from its vertex O
        setUpPicture(c, 100);
        growingLineX(c, 20, 30, 20, 90);
        figureLetter(c, "O", 17, 33);
        break;
    case 3:   // on the given angle: the arc about O across both sides, A and B
        g.setPenWidth(1);
        growingArc(g, 20, 10, 50, 0, 0.01, 0.48);
        figureLetter(g, "A", 70, 9);
        figureLetter(g, "B", 63, 37);
        break;
    case 4:   // the arc of the same radius about the new vertex, across the ray
        c.setPenWidth(1);
        growingArc(c, 20, 30, 50, 0, 0.01, 0.8);
        figureLetter(c, "A", 70, 29);
        break;
    case 5:   // on the given angle: the arc about A through B, at the width it has
        growingArc(g, 70, 10, 24, 1.4f, 1.41, 2.2);
        break;
    case 6:   // the arc of that radius about the new A, across the arc of step 4
        growingArc(c, 70, 30, 24, 1.4f, 1.41, 2.2);
        break;
    case 7:   // the second side through the crossing of the two arcs
        c.setPenWidth(2);
        finalStroke(c, 20, 30, 90, 69, 10000);
        break;
    }
}

} // namespace constructions
