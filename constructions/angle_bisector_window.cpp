#include "angle_bisector_window.h"
#include "construction_window.h"

namespace constructions {

using namespace common;

namespace {

const Frame frame = {
    "Биссектриса угла",
    // pictures: given left, top; construction left, top; background; "Дано:"; "Построение:"
    240, 240, 240, 4080, colour::windowBackground, 855, {colour::blue, colour::windowBackground},
    "Label4", {colour::blue, colour::windowBackground},
    // task label
    "                                   ЗАДАНИЕ                                            Построить биссектрису  данного  угла",
    {8160, 240, 6495, 1215}, {colour::blue, colour::light}, true, true,
    // explanation label
    "Label2", "                 БИССЕКТРИСА  ПОСТРОЕНА",
    {8160, 6120, 6495, 855}, {0x00C00000, 0x00C0FFC0}, 12,
    // step buttons: left, design colour; name, caption, top, height
    8160, 0x00FFFF80,
    {{"Command1", "1)  Ввод  исходных  данных.", 1680, 495},
     {"Command2", "2) Перенос данных  в  окно  vavivezoda", 2160, 495},
     {"Command3", "3)  Построение   дуги  AB  с центром   в точке О", 2640, 495},
     {"Command4", "4)  Построение  дуги  с  центром в точке  A", 3120, 495},
     {"Command5", "5)  Построение  дуги  тем же радиусом   с центром в точке  B", 3600, 615},
     {"Command6", "6)  ПОСТРОЕНИЕ  БИССЕКТРИСЫ  УГЛА", 4200, 495}},
    // clear and return buttons
    "Command7", {8160, 8880, 1575, 735}, 8.25,
    "Command8", {10080, 8880, 4575, 735}, ReturnOrder::B,
};

} // namespace

Window *angleBisectorWindow(WindowSet &windows)
{
    return new ConstructionWindow(windows, "Form6", frame);
}

} // namespace constructions
