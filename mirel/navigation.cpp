/*
 * Switches between windows by name, one show or hide call at a time, through the window set passed
 * in.
 */
#include "navigation.h"

namespace mirel {

void run(common::WindowSet &windows, std::initializer_list<Step> steps)
{
    for (const Step &step : steps) {
        const QString name = QString::fromUtf8(step.window);
        if (step.action == Step::Show)
            windows.show(name);
        else
            windows.hide(name);
    }
}

void returnToSelection(common::WindowSet &windows, int lastForm)
{
    // Form1 appears before the others go, so the switch never passes through a state with all of
    // them hidden.
    windows.show(QStringLiteral("Form1"));
    for (int i = 2; i <= lastForm; ++i)
        windows.hide(QStringLiteral("Form%1").arg(i));
}

void showOnly(common::WindowSet &windows, int form)
{
    for (int i = 1; i <= 7; ++i) {
        const QString name = QStringLiteral("Form%1").arg(i);
        if (i == form)
            windows.show(name);
        else
            windows.hide(name);
    }
}

} // namespace mirel
