#include "perpendicular_on_line_window.h"
#include "construction_window.h"

namespace constructions {

using namespace common;

namespace {

const Frame frame = {
    "Перпендикуляр через точку на прямой",
    // pictures: given left, top; construction left, top; background; "Дано:"; "Построение:"
    120, 120, 120, 3960, colour::windowBackground, 855, {colour::blue, colour::windowBackground},
    "Label4", {colour::blue, colour::windowBackground},
    // task label
    "                                   ЗАДАНИЕ                                      Построить перпендикуляр к прямой из точки О",
    {8040, 120, 6495, 735}, {colour::blue, colour::windowBackground}, false, true,
    // explanation label
    "Label2", "Через точку, лежащую на прямой, можно построить только один перпендикуляр к этой прямой.",
    {8040, 4800, 6495, 2415}, {0x00C00000, 0x00C0FFC0}, 12,
    // step buttons: left, design colour; name, caption, top, height
    8040, 0x00FFFF80,
    {{"Command1", "1)  Ввод  исходных  данных.", 1440, 495},
     {"Command2", "2) Перенос  исходных  данных  в  окно  для  vavivezoda", 1920, 495},
     {"Command3", "3)  Построение  дуги с центром в точке О", 2400, 495},
     {"Command4", "4)  Построение  дуги  с  центром в точке  A", 2880, 495},
     {"Command5", "5)  Построение  дуги  с центром в точке  B", 3360, 495},
     {"Command6", "6)  Построение перпендикуляра  из точки  O", 3840, 495}},
    // clear and return buttons
    "Command7", {8040, 9120, 1575, 735}, 8.25,
    "Command8", {10080, 9120, 4575, 735}, ReturnOrder::A,
};

} // namespace

Window *perpendicularOnLineWindow(WindowSet &windows)
{
    return new ConstructionWindow(windows, "Form3", frame);
}

} // namespace constructions
