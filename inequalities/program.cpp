/*
 * Builds the window set of a run, registers one factory for each of the four forms and shows
 * Form2; the caller must hold the returned object for as long as the run lasts.
 */
#include "program.h"
#include "first_degree_window.h"
#include "second_degree_window.h"
#include "selection_window.h"
#include "system_window.h"

#include "common/style.h"
#include "common/window_set.h"

namespace inequalities {

std::unique_ptr<QObject> start()
{
    common::setupApplication();
    auto windows = std::make_unique<common::WindowSet>();
    // The factories capture this raw pointer. It stays good after the return, since moving a
    // unique_ptr changes the owner and not the object's address.
    common::WindowSet *w = windows.get();
    w->define(QStringLiteral("Form2"), [w] { return new SelectionWindow(*w); });
    w->define(QStringLiteral("Form3"), [w] { return new FirstDegreeWindow(*w); });
    w->define(QStringLiteral("Form4"), [w] { return new SecondDegreeWindow(*w); });
    w->define(QStringLiteral("Form5"), [w] { return new SystemWindow(*w); });
    // The close box of a program window is its return button; closing Form2 ends the run.
    for (const char *form : {"Form3", "Form4", "Form5"})
        w->closeClicks(QString::fromUtf8(form), QStringLiteral("Command2"));
    w->show(QStringLiteral("Form2"));
    return windows;
}

} // namespace inequalities
