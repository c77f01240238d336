#include "inverse_trigonometry_window.h"
#include "selection_window.h"

#include <QPushButton>

namespace kvintor {

using namespace common;
using K = common::Kind;

InverseTrigonometryWindow::InverseTrigonometryWindow(WindowSet &windows)
    : Window("Form4", 0x00C0FFC0), windows_(windows),
      ui_(this, {
          // name, kind, caption, left, top, width, height, background, text, font, tooltip, tab
          {"Command2", K::Button, "ПЕРЕХОД  НА  ГЛАВНУЮ  СТРАНИЦУ", 6120, 120, 6855, 375, 0x00FFC0FF, colour::none, {"Times New Roman", 15.75}, nullptr, 0},
      })
{
    setFirstFocus([this] { return ui_.firstInTabOrder(); });
    connect(ui_.get<QPushButton>("Command2"), &QPushButton::clicked, this,
            [this] { returnToSelection(windows_); });
}

} // namespace kvintor
