#include "line_parabola_window.h"
#include "navigation.h"

#include <QPushButton>

namespace mirel {

using namespace common;

LineParabolaWindow::LineParabolaWindow(WindowSet &windows)
    : Window("Form5", 0x00C0FFFF, "Mirel — взаимное расположение прямой и параболы"), windows_(windows),
      ui_(this, {
          {"Command3", Kind::Button, "    МАТЕМАТИЧЕСКОЕ ОПИСАНИЕ", 11760, 2640, 4215, 1215, 0x00C0FFC0, colour::none, {"Times New Roman", 12, true}, nullptr, 23},
          {"Command2", Kind::Button, "ВОЗВРАТ  В  ОКНО  ВЫБОРА", 11760, 10080, 4215, 375, 0x00FF80FF, colour::none, {"Times New Roman", 12, true}, "Продолжим!", 22},
      })
{
    setFirstFocus([this] { return ui_.firstInTabOrder(); });
    connect(ui_.get<QPushButton>("Command2"), &QPushButton::clicked, this,
            [this] { mirel::returnToSelection(windows_, 7); });
    connect(ui_.get<QPushButton>("Command3"), &QPushButton::clicked, this, [this] {
        using S = Step;
        run(windows_, {{S::Hide, "Form1"}, {S::Hide, "Form2"}, {S::Hide, "Form3"}, {S::Hide, "Form4"},
                       {S::Hide, "Form5"}, {S::Hide, "Form6"}, {S::Show, "Form7"}});
    });
}

} // namespace mirel
