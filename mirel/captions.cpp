#include "captions.h"
#include "navigation.h"

#include <QLabel>
#include <QPushButton>

namespace mirel {

void showCaptions(const common::Controls &ui)
{
    ui.get<QLabel>("Label7")->show();
    ui.get<QLabel>("Label8")->show();
}

void hideCaptions(const common::Controls &ui)
{
    ui.get<QLabel>("Label7")->hide();
    ui.get<QLabel>("Label8")->hide();
}

void connectLeaveButtons(QObject *window, const common::Controls &ui,
                         common::WindowSet &windows, int page)
{
    QObject::connect(ui.get<QPushButton>("Command2"), &QPushButton::clicked, window, [&ui, &windows] {
        hideCaptions(ui);
        returnToSelection(windows, 7);
    });
    QObject::connect(ui.get<QPushButton>("Command3"), &QPushButton::clicked, window, [&ui, &windows, page] {
        hideCaptions(ui);
        showOnly(windows, page);
    });
}

} // namespace mirel
