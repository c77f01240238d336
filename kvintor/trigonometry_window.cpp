#include "trigonometry_window.h"
#include "selection_window.h"

#include <QPushButton>

namespace kvintor {

using namespace common;
using K = common::Kind;

TrigonometryWindow::TrigonometryWindow(WindowSet &windows)
    : Window("Form3", 0x00C0E0FF), windows_(windows),
      ui_(this, {
          // name, kind, caption, left, top, width, height, background, text, font, tooltip, tab
          {"Command2", K::Button, "ПЕРЕХОД  НА  ГЛАВНУЮ  СТРАНИЦУ", 6120, 120, 6855, 375, 0x00C0FFC0, colour::none, {"Times New Roman", 18}, nullptr, 0},
      })
{
    setFirstFocus([this] { return ui_.firstInTabOrder(); });
    connect(ui_.get<QPushButton>("Command2"), &QPushButton::clicked, this,
            [this] { returnToSelection(windows_); });
}

} // namespace kvintor
