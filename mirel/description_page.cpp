/*
 * Builds one of two description pages from the form number, which picks the controls, the page
 * image and the program window to return to. Each of these choices tests for 6 and treats any
 * other value like 7, so they have to change together.
 */
#include "description_page.h"
#include "description_pictures.h"
#include "navigation.h"

#include "common/picture_box.h"

#include <QPushButton>

namespace mirel {

using namespace common;
using K = common::Kind;

namespace {
// name, kind, caption, left, top, width, height, background, text, font, tooltip, tab, inside, look
QList<Control> pageControls(int form)
{
    if (form == 6)
        return {
            {"Image1", K::Picture, nullptr, 1440, 360, 9810, 9570, colour::none, colour::none, {}, nullptr, -1, nullptr, Bordered},
            {"Command1", K::Button, "ВОЗВРАТ  В  ПРОГРАММУ", 3720, 10080, 5775, 495, 0x00C0C0FF, colour::none, {"Times New Roman", 14.25}, nullptr, 0},
        };
    return {
        {"Image1", K::Picture, nullptr, 600, 600, 10530, 10200, colour::none, colour::none, {}, nullptr, -1, nullptr, Bordered},
        {"Command1", K::Button, "ВОЗВРАТ  В  ПРОГРАММУ", 3600, 10920, 5415, 375, 0x008080FF, colour::none, {"Times New Roman", 14.25}, nullptr, 0},
    };
}
} // namespace

DescriptionPage::DescriptionPage(WindowSet &windows, int form)
    : Window(form == 6 ? "Form6" : "Form7", colour::white, "Mirel — математическое описание"), windows_(windows),
      ui_(this, pageControls(form))
{
    // Both control lists must keep the names Image1 and Command1, because the lookups here are the
    // same for either form.
    auto *page = ui_.get<PictureBox>("Image1");
    if (form == 6)
        page->setPicture(twoLinesPage(), twoLinesPageKey());
    else
        page->setPicture(lineParabolaPage(), lineParabolaPageKey());
    setFirstFocus([this] { return ui_.firstInTabOrder(); });
    // Back to the page's program window; the selection window stays hidden.
    const int program = form == 6 ? 4 : 5;
    // program is copied into the lambda, since the local variable is gone by the time the button
    // is clicked.
    connect(ui_.get<QPushButton>("Command1"), &QPushButton::clicked, this,
            [this, program] { showOnly(windows_, program); });
}

} // namespace mirel
