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

void showCaptions(const common::Controls &ui)
{
    showCaptions(ui.get<QLabel>("Label7"), ui.get<QLabel>("Label8"));
}

void hideCaptions(const common::Controls &ui)
{
    hideCaptions(ui.get<QLabel>("Label7"), ui.get<QLabel>("Label8"));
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
