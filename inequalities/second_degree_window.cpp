/*
 * Lays out Form4 and leaves its behaviour to InequalityWindow. The constructor passes the base a
 * table of controls, the flag for a second-degree boundary and the boxes to empty on return; the
 * base builds ui_ from the table. The body then adds what the table doesn't hold: frames, the
 * status bar and the two formulas. The formulas are looked up in ui_ by name, so the names in the
 * table and in the body must agree.
 */
#include "second_degree_window.h"
#include "program_bar.h"

namespace inequalities {

using namespace common;
using K = common::Kind;

namespace {
// Given to the window and to each label outside the plot, so that the labels show no box of their
// own; the axis captions inside Picture1 are white like the surface.
constexpr quint32 background = colour::tooltipBackground;
const FontSpec sans1350bi = {"MS Sans Serif", 13.5, true, true};
const FontSpec sans18b = {"MS Sans Serif", 18, true};
} // namespace

// Controls with a container name are placed relative to it: Label8 at 10920, 375 wide, ends at
// 11295 inside the 11415 of Picture1. Both axis captions start hidden and appear with the first
// plane drawn. The 15 in Text5 holds until the first return, because Text5 is among the emptied
// boxes.
SecondDegreeWindow::SecondDegreeWindow(WindowSet &windows)
    : InequalityWindow(windows, "Form4", "Ziruzevuror — неравенство второй степени", background, {
          // name, kind, caption, left, top, width, height, background, text, font, tooltip, tab, inside, look
          {"Picture1", K::Surface, nullptr, 240, 360, 11415, 10215, colour::white, colour::none, {"MS Sans Serif", 8.25, true}, nullptr, 2, nullptr, Bordered},
          {"Label7", K::Label, "Y", 6000, 120, 255, 375, colour::white, colour::none, sans18b, nullptr, -1, "Picture1", Hidden},
          {"Label8", K::Label, "X", 10920, 5280, 375, 375, colour::white, colour::none, sans18b, nullptr, -1, "Picture1", Hidden},
          {"Label3", K::Label, "   ZIRUZEVUROR             ВТОРОЙ                   СТЕПЕНИ", 11880, 600, 3975, 1575, background, 0x00008000, {"Times New Roman", 21.75, true}, "Это название такое"},
          {"Label9", K::Label, "      ВЫБЕРИ  НЕРАВЕНСТВО", 12000, 2760, 3615, 375, background, 0x00C00000, {"MS Sans Serif", 9.75, true, true}},
          {"Option1", K::Option, "", 12720, 3240, 255, 375, background, colour::red, sans1350bi, nullptr, 1},
          {"Equation1", K::Picture, nullptr, 12975, 3135, 2625, 555, colour::none, colour::none, {}, "Одно из двух", 20},
          {"Option2", K::Option, "", 12720, 3720, 255, 375, background, colour::red, sans1350bi, nullptr, 0},
          {"Equation2", K::Picture, nullptr, 12960, 3630, 2625, 540, colour::none, colour::none, {}, "Одно из двух", 19},
          {"Label2", K::Label, "k=", 12240, 4200, 495, 375, background, colour::none, sans1350bi},
          {"Text1", K::Text, "", 12840, 4200, 1215, 555, 0x00FFFFC0, 0x00000001, sans18b, "Введите число!", 8},
          {"Label1", K::Label, "m=", 12120, 4920, 615, 375, background, colour::none, sans1350bi},
          {"Text2", K::Text, "", 12840, 4800, 1215, 555, 0x00FFFFC0, colour::none, sans18b, "Введите число!", 7},
          {"Label4", K::Label, "l=", 12240, 5520, 375, 375, background, colour::none, sans1350bi},
          {"Text3", K::Text, "", 12840, 5400, 1215, 495, 0x00FFFFC0, colour::none, sans18b, "Введите число!", 17},
          {"Text5", K::Text, "15", 14520, 4680, 975, 555, 0x00C0FFC0, colour::none, sans18b, "Введите число!", 5},
          {"Label6", K::Label, "Максимальные (минимальные)  значения осей", 14280, 5280, 1455, 735, background, colour::highlight, {"Times New Roman", 9.75, true}},
          {"Command1", K::Button, "ПОСТРОЕНИЕ", 11880, 6405, 3975, 390, 0x008080FF, colour::none, {"Times New Roman", 15.75}, "Сильно не жмите!", 6},
          {"Label15", K::Label, "РЕШЕНИЕ", 12960, 7080, 1695, 375, background, 0x00400040, {"Times New Roman", 15.75, false, true}},
          {"Label5", K::Label, "Точки затененной области координатной плоскости удовлетворяют условиям ziruzevuror.", 12000, 7560, 3735, 1575, background, 0x00404080, {"MS Sans Serif", 13.5}, "Вот вам и результат"},
          {"Command2", K::Button, "ВОЗВРАТ  В  ОКНО  ВЫБОРА", 11760, 10080, 4215, 495, 0x00FF80FF, colour::none, {"Times New Roman", 12, true}, "Продолжим!", 9},
      }, true, {QStringLiteral("Text1"), QStringLiteral("Text2"), QStringLiteral("Text3"), QStringLiteral("Text5")})
{
    // Same units as the table. The blue frame runs from 2640 to 2640 + 3615 = 6255 and encloses
    // the options and boxes; the plot button at 6405 sits between it and the result frame at 6960.
    addDecorations(this,
                   {{Shape::RoundedRectangle, 11760, 240, 4215, 2175, colour::red, 3},
                    {Shape::Rectangle, 11760, 2640, 4215, 3615, colour::blue, 2},
                    {Shape::Rectangle, 11760, 6960, 4215, 3015, 0x0000C000, 3}});
    addStatusBar(this, "Вникайте!");
    // The two formula objects beside the sign options.
    setSignFormula(ui_, "Equation1", "y > kx^2 + mx + l", "y > kx² + mx + l");
    // Equation2 stands beside Option2, whose choice the base keeps as 2 for "<", so the sign in
    // the formula has to match that number.
    setSignFormula(ui_, "Equation2", "y < kx^2 + mx + l", "y < kx² + mx + l");
}

} // namespace inequalities
