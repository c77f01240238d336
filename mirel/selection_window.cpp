/*
 * Builds the start window with its four topics and brings up the program window that matches the
 * chosen one. The constructor lays the controls out from one table, and bindChoice ties each radio
 * button to a number kept in choice_. A press of Command1 leads to confirm(), which reads that
 * number and, through the shared WindowSet, shows one of Form2 to Form5 and hides the other three.
 * The selection window itself is not touched there, and while choice_ is still 0 nothing happens.
 */
#include "selection_window.h"
#include "navigation.h"
#include "points_window.h"

#include "common/choices.h"
#include "common/status_bar.h"
#include "common/surface.h"

#include <QPushButton>
#include <QRadioButton>

namespace mirel {

using namespace common;
using K = common::Kind;

namespace {
// Red sits in the lowest byte, so 0x000000FF is red; 0x00C0FFC0 has equal red and blue and reads
// as a pale green.
constexpr quint32 background = 0x00C0FFC0;
constexpr quint32 frameGreen = 0x0000C000;
} // namespace

SelectionWindow::SelectionWindow(WindowSet &windows)
    : Window("Form1", background, "Mirel"), windows_(windows),
      ui_(this, {
          // name, kind, caption, left, top, width, height, background, text, font, tooltip, tab
          {"Command1", K::Button, "ПОДТВЕРДИТЕ  ВЫБОР", 7320, 6120, 8055, 495, 0x00C0FFFF, colour::none, {"Times New Roman", 15.75}, nullptr, 0},
          {"Label2", K::Label, "Mirel", 4800, 600, 8055, 615, background, colour::red, {"Times New Roman", 24, true}},
          {"Label4", K::Label, "ВЫБЕРИТЕ  ПРОГРАММУ", 9240, 2400, 3975, 375, background, 0x00008000, {"MS Sans Serif", 13.5, true}},
          {"Option1", K::Option, "ПОСТРОЕНИЕ  ТОЧЕК  ПО  КООРДИНАТАМ", 7440, 3120, 7815, 495, background, colour::red, {"Times New Roman", 14.25}, nullptr, 1},
          {"Option2", K::Option, "ПОСТРОЕНИЕ  ОТРЕЗКОВ  ПО  КООРДИНАТАМ", 7440, 3840, 7815, 495, background, colour::red, {"Times New Roman", 14.25}, nullptr, 2},
          {"Option3", K::Option, "ВЗАИМНОЕ  РАСПОЛОЖЕНИЕ  ДВУХ  ПРЯМЫХ", 7440, 4560, 7815, 495, background, colour::red, {"Times New Roman", 14.25}, nullptr, 3},
          {"Option4", K::Option, "ВЗАИМНОЕ  РАСПОЛОЖЕНИЕ  ПРЯМОЙ  И  ПАРАБОЛЫ", 7440, 5280, 7815, 495, background, colour::red, {"Times New Roman", 14.25}, nullptr, 4},
      })
{
    // The lines share the table's coordinates and have to move with the options: the one at 3720
    // runs between Option1, which ends at 3120 + 495 = 3615, and Option2, which starts at 3840.
    addDecorations(this,
                   {{Shape::RoundedRectangle, 7320, 3000, 8055, 2895, frameGreen, 3}},
                   {{7320, 3720, 15360, 3720, frameGreen, 2},
                    {7320, 4440, 15360, 4440, frameGreen, 2},
                    {7320, 5160, 15360, 5160, frameGreen, 2}});
    new StatusBar(this, "StatusBar1",
                  {{Panel::Time, nullptr, "Местное время", 2540},
                   {Panel::Date, nullptr, "Текущая дата", 2858},
                   {Panel::Text, "Amat victoria curam !", nullptr, 5477},
                   {Panel::Text, "Победа любит старание !", nullptr, 6562},
                   {Panel::Text, "", nullptr, 2540}},
                  {"Times New Roman CYR", 15.75, true});
    setFirstFocus([this] { return ui_.firstInTabOrder(); });

    // These numbers are the ones confirm() tests for: Option2 stores 3, which opens Form3.
    bindChoice(ui_, {{"Option1", 2}, {"Option2", 3}, {"Option3", 4}, {"Option4", 5}}, choice_);
    connect(ui_.get<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { confirm(); });
}

void SelectionWindow::confirm()
{
    using S = Step;
    // The points window is the one whose surface is cleared here, so it starts blank after each
    // confirm.
    if (choice_ == 2) {
        windows_.show(QStringLiteral("Form2"));
        windows_.get<PointsWindow>(QStringLiteral("Form2")).surface()->clear();
        run(windows_, {{S::Hide, "Form3"}, {S::Hide, "Form4"}, {S::Hide, "Form5"}});
    }
    if (choice_ == 3)
        run(windows_, {{S::Hide, "Form2"}, {S::Show, "Form3"}, {S::Hide, "Form4"}, {S::Hide, "Form5"}});
    if (choice_ == 4)
        run(windows_, {{S::Hide, "Form2"}, {S::Hide, "Form3"}, {S::Show, "Form4"}, {S::Hide, "Form5"}});
    if (choice_ == 5)
        run(windows_, {{S::Hide, "Form2"}, {S::Hide, "Form3"}, {S::Hide, "Form4"}, {S::Show, "Form5"}});
}

} // namespace mirel
