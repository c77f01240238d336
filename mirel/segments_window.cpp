#include "segments_window.h"
#include "navigation.h"

#include <QPushButton>

namespace mirel {

using namespace common;

SegmentsWindow::SegmentsWindow(WindowSet &windows)
    : Window("Form3", 0x00C0FFFF, "Mirel — построение отрезков"), windows_(windows),
      ui_(this, {
          {"Command4", Kind::Button, "ВОЗВРАТ В ОКНО ВЫБОРА", 13080, 11160, 3135, 375, 0x00FF80FF, colour::none, {"Times New Roman", 11.25}, "Поехали назад!", 0},
      })
{
    setFirstFocus([this] { return ui_.firstInTabOrder(); });
    // The segments window's return touches Form1 to Form5 only.
    connect(ui_.get<QPushButton>("Command4"), &QPushButton::clicked, this,
            [this] { mirel::returnToSelection(windows_, 5); });
}

} // namespace mirel
