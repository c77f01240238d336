#include "program.h"
#include "start_window.h"
#include "test_window.h"

#include "common/style.h"
#include "common/window_set.h"

namespace formula_test {

std::unique_ptr<QObject> start()
{
    common::setupApplication();
    auto windows = std::make_unique<common::WindowSet>();
    common::WindowSet *w = windows.get();
    w->define(QStringLiteral("Form1"), [w] { return new StartWindow(*w); });
    w->define(QStringLiteral("Form2"), [w] { return new TestWindow(*w); });
    // Closing either window ends the program: the test window has no way back of its own.
    w->show(QStringLiteral("Form1"));
    return windows;
}

} // namespace formula_test
