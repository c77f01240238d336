#include "perpendicular_off_line_window.h"
#include "construction_window.h"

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

} // namespace

Window *perpendicularOffLineWindow(WindowSet &windows)
{
    return new ConstructionWindow(windows, "Form4", frame);
}

} // namespace constructions
