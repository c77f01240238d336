#include "two_lines_window.h"
#include "navigation.h"

#include <QPushButton>

namespace mirel {

using namespace common;

TwoLinesWindow::TwoLinesWindow(WindowSet &windows)
    : Window("Form4", 0x00C0FFFF, "Mirel — взаимное расположение двух прямых"), windows_(windows),
      ui_(this, {
          {"Command3", Kind::Button, "МАТЕМАТИЧЕСКОЕ   ОПИСАНИЕ", 11880, 1800, 3135, 975, 0x00FFFFC0, colour::none, {"Times New Roman", 12}, nullptr, 25},
          {"Command2", Kind::Button, "ВОЗВРАТ  В  ОКНО  ВЫБОРА", 11880, 11040, 3135, 735, 0x00FF80FF, colour::none, {"MS Sans Serif", 12, true}, nullptr, 24},
      })
{
    setFirstFocus([this] { return ui_.firstInTabOrder(); });
    connect(ui_.get<QPushButton>("Command2"), &QPushButton::clicked, this,
            [this] { mirel::returnToSelection(windows_, 7); });
    connect(ui_.get<QPushButton>("Command3"), &QPushButton::clicked, this, [this] {
        using S = Step;
        run(windows_, {{S::Hide, "Form1"}, {S::Hide, "Form2"}, {S::Hide, "Form3"}, {S::Hide, "Form4"},
                       {S::Hide, "Form5"}, {S::Show, "Form6"}, {S::Hide, "Form7"}});
    });
}

} // namespace mirel
