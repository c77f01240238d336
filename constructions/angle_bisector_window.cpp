#include "angle_bisector_window.h"
#include "construction_window.h"
#include "drawing.h"

#include "common/surface.h"

namespace constructions {

using namespace common;

namespace {

const Frame frame = {
    .title = "Биссектриса угла",
    .pictures = {.given = {240, 240},
                 .construction = {240, 4080},
                 .back = colour::windowBackground,
                 .givenLabel = {.width = 855, .colours = {.text = colour::blue, .back = colour::windowBackground}},
                 .constructionLabel = {.name = "Label4", .colours = {.text = colour::blue, .back = colour::windowBackground}}},
    .task = {.text = "                                   ЗАДАНИЕ                                            Построить биссектрису  данного  угла",
             .place = {8160, 240, 6495, 1215},
             .colours = {.text = colour::blue, .back = colour::light},
             .bordered = true,
             .bold = true},
    .explanation = {.name = "Label2",
                    .text = "                 БИССЕКТРИСА  ПОСТРОЕНА",
                    .place = {8160, 6120, 6495, 855},
                    .colours = {.text = 0x00C00000, .back = 0x00C0FFC0},
                    .points = 12},
    .steps = {.left = 8160,
              .designColour = 0x00FFFF80,
              .buttons = {
                  // name, caption, top, height
                  {"Command1", "1)  Ввод  исходных  данных.", 1680, 495},
                  {"Command2", "2) Перенос данных  в  окно  vavivezoda", 2160, 495},
                  {"Command3", "3)  Построение   дуги  AB  с центром   в точке О", 2640, 495},
                  {"Command4", "4)  Построение  дуги  с  центром в точке  A", 3120, 495},
                  {"Command5", "5)  Построение  дуги  тем же радиусом   с центром в точке  B", 3600, 615},
                  {"Command6", "6)  ПОСТРОЕНИЕ  БИССЕКТРИСЫ  УГЛА", 4200, 495},
              }},
    .clearButton = {.name = "Command7", .place = {8160, 8880, 1575, 735}, .points = 8.25},
    .returnButton = {.name = "Command8", .place = {10080, 8880, 4575, 735}, .order = ReturnOrder::ShowSelectionFirst},
};

class AngleBisectorWindow : public ConstructionWindow
{
public:
    explicit AngleBisectorWindow(WindowSet &windows) : ConstructionWindow(windows, "Form6", frame) {}

protected:
    void drawStep(int step) override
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
        case 2:   // the angle again: the first side grows from O, the second comes at once
            setUpPicture(c, 100);
            growingLineX(c, 20, 30, 20, 90);
            straightLine(c, 20, 30, 90, 70);
            figureLetter(c, "O", 17, 33);
            break;
        case 3:   // the arc about O across both sides, meeting them at A and B
            c.setPenWidth(1);
            growingArc(c, 20, 30, 50, 0, 0.01, 0.5);
            figureLetter(c, "A", 70, 29);
            figureLetter(c, "B", 62, 60);
            break;
        case 4:   // the arc about A, at the width the picture has
            growingArc(c, 70, 30, 30, 0.3f, 0.31, 1);
            break;
        case 5:   // the arc of the same radius about B, across the one about A
            growingArc(c, 64, 55, 30, 5.7f, 5.71, 6.27);
            break;
        case 6:   // the bisector from O, at the width the picture has (1 after step 3)
            finalStroke(c, 20, 30, 100, 52, 30000);
            break;
        }
    }
};

} // namespace

Window *angleBisectorWindow(WindowSet &windows)
{
    return new AngleBisectorWindow(windows);
}

} // namespace constructions
