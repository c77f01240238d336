/*
 * Shows and hides a plane's two axis captions as a pair, and wires two leave buttons that hide
 * them before the windows change.
 */
#include "captions.h"
#include "navigation.h"

#include <QLabel>
#include <QPushButton>

namespace mirel {

void showCaptions(QLabel *y, QLabel *x)
{
    y->show();
    x->show();
}

void hideCaptions(QLabel *y, QLabel *x)
{
    y->hide();
    x->hide();
}

void connectLeaveButtons(QObject *window, const common::Controls &ui,
                         common::WindowSet &windows, int page)
{
    QLabel *y = ui.get<QLabel>("Label7");
    QLabel *x = ui.get<QLabel>("Label8");
    // The label pointers are copied but windows is held by reference, so the WindowSet must
    // outlive these connections.
    QObject::connect(ui.get<QPushButton>("Command2"), &QPushButton::clicked, window, [y, x, &windows] {
        hideCaptions(y, x);
        returnToSelection(windows, 7);
    });
    QObject::connect(ui.get<QPushButton>("Command3"), &QPushButton::clicked, window, [y, x, &windows, page] {
        hideCaptions(y, x);
        showOnly(windows, page);
    });
}

} // namespace mirel
