/*
 * Registers a factory for each of the four forms under its name, makes the calculators' close
 * boxes click their return button, and shows Form1. The caller must keep the returned object,
 * because the factories use the window set through a raw pointer.
 */
#include "program.h"
#include "algebra_window.h"
#include "inverse_trigonometry_window.h"
#include "selection_window.h"
#include "trigonometry_window.h"

#include "common/style.h"
#include "common/window_set.h"

namespace kvintor {

std::unique_ptr<QObject> start()
{
    common::setupApplication();
    auto windows = std::make_unique<common::WindowSet>();
    // Still valid after the return: moving the unique_ptr hands over ownership but leaves the
    // WindowSet at its address.
    common::WindowSet *w = windows.get();
    w->define(QStringLiteral("Form1"), [w] { return new SelectionWindow(*w); });
    w->define(QStringLiteral("Form2"), [w] { return new AlgebraWindow(*w); });
    w->define(QStringLiteral("Form3"), [w] { return new TrigonometryWindow(*w); });
    w->define(QStringLiteral("Form4"), [w] { return new InverseTrigonometryWindow(*w); });
    // The close box of a calculator window is its return button.
    for (const char *form : {"Form2", "Form3", "Form4"})
        w->closeClicks(QString::fromUtf8(form), QStringLiteral("Command2"));
    w->show(QStringLiteral("Form1"));
    return windows;
}

} // namespace kvintor
