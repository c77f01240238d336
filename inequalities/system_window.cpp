#include "system_window.h"

#include <QPushButton>

namespace inequalities {

using namespace common;

SystemWindow::SystemWindow(WindowSet &windows)
    : Window("Form5", 0x00C0FFC0), windows_(windows),
      ui_(this, {
          {"Command2", Kind::Button, "ВОЗВРАТ  В  ОКНО  ВЫБОРА", 11760, 9960, 4215, 495, 0x00FF80FF, colour::none, {"Times New Roman", 12, true}, "Продолжим!", 1},
      })
{
    setFirstFocus([this] { return ui_.firstInTabOrder(); });
    connect(ui_.get<QPushButton>("Command2"), &QPushButton::clicked, this, [this] {
        windows_.show(QStringLiteral("Form2"));
        windows_.hide(QStringLiteral("Form5"));
    });
}

} // namespace inequalities
