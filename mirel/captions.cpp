#include "captions.h"

#include <QLabel>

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

} // namespace mirel
