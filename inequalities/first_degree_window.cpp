/*
 * Lays out the first-degree window as a table of controls and passes it to InequalityWindow, which
 * supplies the behaviour. The base finds controls by name: Text1 and Text2 hold k and m, Text5 the
 * axis limit, Option1 and Option2 the sign, Command1 plots and Command2 goes back. Renaming a row
 * therefore breaks the wiring, not just the look. The frames and the status bar are added once the
 * base has built the controls.
 */
#include "first_degree_window.h"
#include "program_bar.h"

namespace inequalities {

using namespace common;
using K = common::Kind;

namespace {
constexpr quint32 background = 0x00404080;
const FontSpec sans1350bi = {"MS Sans Serif", 13.5, true, true};
const FontSpec sans18b = {"MS Sans Serif", 18, true};
} // namespace

// Label7 and Label8 start hidden inside Picture1 and appear with the first plot. The false after
// the table selects the linear form, so no Text3 is needed. The names after it are the boxes
// emptied on return; they are cleared, not reset, so Text5 does not get its starting 15 back.
FirstDegreeWindow::FirstDegreeWindow(WindowSet &windows)
    : InequalityWindow(windows, "Form3", "Ziruzevuror — неравенство первой степени", background, {
          // name, kind, caption, left, top, width, height, background, text, font, tooltip, tab, inside, look
          {"Picture1", K::Surface, nullptr, 240, 240, 11415, 10215, colour::white, colour::none, {"MS Sans Serif", 8.25, true}, nullptr, 5, nullptr, Bordered},
          {"Label7", K::Label, "Y", 6000, 120, 255, 375, colour::white, colour::none, sans18b, nullptr, -1, "Picture1", Hidden},
          {"Label8", K::Label, "X", 10920, 5280, 375, 375, colour::white, colour::none, sans18b, nullptr, -1, "Picture1", Hidden},
          {"Label3", K::Label, "   ZIRUZEVUROR             ПЕРВОЙ                   СТЕПЕНИ", 11880, 360, 3975, 1455, background, 0x00C0C0FF, {"Times New Roman", 21.75, true}, "Это название такое"},
          {"Label9", K::Label, "      ВЫБЕРИ  НЕРАВЕНСТВО", 11880, 2400, 1815, 495, background, 0x00C0FFC0, {"MS Sans Serif", 9.75, true, true}, "Выбирай"},
          {"Option1", K::Option, "y > kx + m", 13800, 2280, 2055, 375, 0x00C0FFFF, colour::red, sans1350bi, "Одно из двух", 15},
          {"Option2", K::Option, "y < kx + m", 13800, 2640, 2055, 375, 0x00C0FFFF, colour::red, sans1350bi, "Одно из двух", 16},
          {"Label2", K::Label, "k=", 11880, 3240, 495, 375, background, colour::inactiveBorder, sans1350bi},
          {"Text1", K::Text, "", 12480, 3120, 1215, 555, 0x00FFC0FF, 0x00000001, sans18b, "Введите число!", 1},
          {"Text5", K::Text, "15", 14400, 3360, 735, 555, 0x00C0FFC0, colour::none, sans18b, "Введите число!", 4},
          {"Label6", K::Label, "Максимальные (минимальные)  значения осей", 14160, 3960, 1455, 735, background, colour::windowBackground, {"Times New Roman", 9.75, true}},
          {"Label1", K::Label, "m=", 11880, 4080, 615, 375, background, colour::inactiveBorder, sans1350bi},
          {"Text2", K::Text, "", 12480, 3960, 1215, 555, 0x00FFC0FF, colour::none, sans18b, "Введите число!", 2},
          {"Command1", K::Button, "ПОСТРОЕНИЕ", 11880, 5160, 3975, 390, 0x008080FF, colour::none, {"Times New Roman", 15.75}, "Удачи!", 3},
          {"Label15", K::Label, "РЕШЕНИЕ", 12960, 6960, 1695, 375, background, colour::highlightText, {"Times New Roman", 15.75, false, true}},
          {"Label5", K::Label, "Точки затененной области координатной плоскости удовлетворяют условиям ziruzevuror.", 12000, 7440, 3735, 1575, background, colour::tooltipBackground, {"MS Sans Serif", 13.5}, "Результат"},
          {"Command2", K::Button, "ВОЗВРАТ  В  ОКНО  ВЫБОРА", 11760, 9960, 4215, 495, 0x00FF80FF, colour::none, {"Times New Roman", 12, true}, "Продолжим!", 0},
      }, false, {QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text5")})
{
    // The frames are placed by hand around the rows above: the title, the inputs and the solution
    // text. The second spans 2160 to 4935 from top to bottom and so ends above Command1 at 5160;
    // moving a control may mean moving its frame.
    addDecorations(this,
                   {{Shape::RoundedRectangle, 11760, 240, 4215, 1695, colour::red, 3},
                    {Shape::Rectangle, 11760, 2160, 4215, 2775, colour::blue, 2},
                    {Shape::Rectangle, 11760, 6840, 4215, 3015, 0x0000C000, 3}});
    addStatusBar(this, "Вникайте!");
}

} // namespace inequalities
