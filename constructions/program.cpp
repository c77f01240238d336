/*
 * Registers a creator for each of the seven windows in one window set, ties the close boxes of the
 * constructions to their return buttons and shows Form1. The order matters: creating Form1 asks
 * the set for the other six forms, so their names must all be defined before Form1 is shown.
 */
#include "program.h"
#include "angle_bisector_window.h"
#include "bisect_segment_window.h"
#include "copy_angle_window.h"
#include "perpendicular_off_line_window.h"
#include "perpendicular_on_line_window.h"
#include "selection_window.h"
#include "triangle_window.h"

#include "common/style.h"
#include "common/window_set.h"

namespace constructions {

std::unique_ptr<QObject> start()
{
    common::setupApplication();
    auto windows = std::make_unique<common::WindowSet>();
    // The creators keep this bare pointer; it stays valid after the return, since moving the
    // unique_ptr does not move the set.
    common::WindowSet *w = windows.get();
    w->define(QStringLiteral("Form1"), [w] { return new SelectionWindow(*w); });
    w->define(QStringLiteral("Form2"), [w] { return new BisectSegmentWindow(*w); });
    w->define(QStringLiteral("Form3"), [w] { return perpendicularOnLineWindow(*w); });
    w->define(QStringLiteral("Form4"), [w] { return perpendicularOffLineWindow(*w); });
    w->define(QStringLiteral("Form5"), [w] { return copyAngleWindow(*w); });
    w->define(QStringLiteral("Form6"), [w] { return angleBisectorWindow(*w); });
    w->define(QStringLiteral("Form7"), [w] { return triangleWindow(*w); });
    // The close box of a construction window is its return button; closing the
    // selection window ends the program.
    w->closeClicks(QStringLiteral("Form2"), QStringLiteral("Command7"));
    for (int form = 3; form <= 7; ++form)
        w->closeClicks(QStringLiteral("Form%1").arg(form), QStringLiteral("Command8"));
    w->show(QStringLiteral("Form1"));
    return windows;
}

} // namespace constructions
