/*
 * Assembles the program: registers a factory for each of the seven forms under its name, ties each
 * close box except that of Form1 to a button of the same window, and shows Form1. The window set
 * is returned as a plain QObject, and the caller has to hold it as long as the program runs.
 */
#include "program.h"
#include "description_page.h"
#include "line_parabola_window.h"
#include "points_window.h"
#include "segments_window.h"
#include "selection_window.h"
#include "two_lines_window.h"

#include "common/style.h"
#include "common/window_set.h"

namespace mirel {

std::unique_ptr<QObject> start()
{
    common::setupApplication();
    auto windows = std::make_unique<common::WindowSet>();
    // The factories capture this raw pointer, which stays valid after the return because only the
    // ownership moves, not the object.
    common::WindowSet *w = windows.get();
    w->define(QStringLiteral("Form1"), [w] { return new SelectionWindow(*w); });
    w->define(QStringLiteral("Form2"), [w] { return new PointsWindow(*w); });
    w->define(QStringLiteral("Form3"), [w] { return new SegmentsWindow(*w); });
    w->define(QStringLiteral("Form4"), [w] { return new TwoLinesWindow(*w); });
    w->define(QStringLiteral("Form5"), [w] { return new LineParabolaWindow(*w); });
    w->define(QStringLiteral("Form6"), [w] { return new DescriptionPage(*w, 6); });
    w->define(QStringLiteral("Form7"), [w] { return new DescriptionPage(*w, 7); });
    // The close box of a program window is its return button; of a page, its back button.
    w->closeClicks(QStringLiteral("Form2"), QStringLiteral("Command3"));
    // The button names must match the control table of each window, and they differ: here it is
    // Command4, not Command3.
    w->closeClicks(QStringLiteral("Form3"), QStringLiteral("Command4"));
    w->closeClicks(QStringLiteral("Form4"), QStringLiteral("Command2"));
    w->closeClicks(QStringLiteral("Form5"), QStringLiteral("Command2"));
    w->closeClicks(QStringLiteral("Form6"), QStringLiteral("Command1"));
    w->closeClicks(QStringLiteral("Form7"), QStringLiteral("Command1"));
    w->show(QStringLiteral("Form1"));
    return windows;
}

} // namespace mirel
