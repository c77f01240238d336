#include "triangle_window.h"
#include "construction_window.h"

namespace constructions {

using namespace common;

namespace {

const Frame frame = {
    "Треугольник по трем сторонам",
    // pictures: given left, top; construction left, top; background; "Дано:"; "Построение:"
    240, 240, 240, 4080, colour::windowBackground, 855, {colour::blue, colour::windowBackground},
    "Label4", {colour::blue, colour::windowBackground},
    // task label
    "                                   ЗАДАНИЕ                                         Построить треугольник по трем сторонам",
    {8160, 240, 6495, 1215}, {colour::blue, colour::light}, true, true,
    // explanation label
    "Label2", "                 ТРЕУГОЛЬНИК  ПОСТРОЕН",
    {8160, 6120, 6495, 855}, {0x00C00000, 0x00C0FFC0}, 12,
    // step buttons: left, design colour; name, caption, top, height
    8160, 0x00FFFF80,
    {{"Command1", "1)  Ввод  исходных  данных.", 1680, 495},
     {"Command2", "2)  Построение   луча с началом в точке  С", 2160, 495},
     {"Command3", "3)  Построение   дуги    с  центром  в  точке  С,    радиусом,  равным  a  (точка В)", 2640, 615},
     {"Command4", "4)  Построение  дуги  с  центром в точке  B,  радиусом,  равным  c", 3240, 615},
     {"Command5", "5)  Построение  дуги  с центром в точке  C,  радиусом,  равным  b", 3840, 615},
     {"Command6", "6)  ПОСТРОЕНИЕ  ТРЕУГОЛЬНИКА", 4440, 495}},
    // clear and return buttons
    "Command7", {8160, 8880, 1575, 735}, 8.25,
    "Command8", {10080, 8880, 4575, 735}, ReturnOrder::B,
};

} // namespace

Window *triangleWindow(WindowSet &windows)
{
    return new ConstructionWindow(windows, "Form7", frame);
}

} // namespace constructions
