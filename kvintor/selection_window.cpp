/*
 * Builds the start window and switches between the forms by name. A click on an option sets
 * choice_, and nothing else happens until the confirm button runs confirm(), which shows the
 * chosen calculator and hides the other two. returnToSelection() is the way back, and
 * trigonometryStatusBar() builds a bar for windows other than this one. The forms meet only
 * through the names registered in the WindowSet, so a renamed form must be renamed here too.
 */
#include "selection_window.h"

#include "common/choices.h"
#include "common/option_look.h"
#include "common/status_bar.h"

#include <QPushButton>
#include <QRadioButton>

namespace kvintor {

using namespace common;
using K = common::Kind;

namespace {
constexpr quint32 background = 0x00C00000;
constexpr quint32 frameGreen = 0x0000C000;
const FontSpec serif1425 = {"Times New Roman", 14.25};
} // namespace

SelectionWindow::SelectionWindow(WindowSet &windows)
    : Window("Form1", background, "Kvintor"), windows_(windows),
      ui_(this, {
          // name, kind, caption, left, top, width, height, background, text, font, tooltip, tab
          {"Label2", K::Label, "Kvintor", 4320, 480, 8775, 615, background, 0x008080FF, {"Times New Roman", 24, true}},
          {"Label4", K::Label, "ВЫБЕРИТЕ  ПРОГРАММУ", 8160, 1920, 3975, 375, background, 0x00C0FFC0, {"MS Sans Serif", 13.5, true}},
          {"Option1", K::Option, "АЛГЕБРАИЧЕСКИЕ  ФУНКЦИИ", 7440, 2520, 5175, 495, background, colour::red, serif1425, nullptr, 1},
          {"Option2", K::Option, "ТРИГОНОМЕТРИЧЕСКИЕ  ФУНКЦИИ", 7440, 3240, 5295, 495, background, colour::red, serif1425, nullptr, 2},
          {"Option3", K::Option, "ОБРАТНЫЕ ТРИГОНОМЕТРИЧЕСКИЕ (КРУГОВЫЕ)  ФУНКЦИИ", 7440, 3960, 5415, 615, background, colour::red, serif1425, nullptr, 3},
          {"Command1", K::Button, "ПОДТВЕРДИТЕ  ВЫБОР", 7320, 5040, 5775, 495, 0x00C0FFFF, colour::none, {"Times New Roman", 15.75}, nullptr, 0},
      })
{
    // The two lines run in the gaps between the options and move with them: Option1 ends at 2520 +
    // 495 = 3015 and Option2 starts at 3240, so the first line sits between them at 3120.
    addDecorations(this,
                   {{Shape::RoundedRectangle, 7320, 2400, 5775, 2415, frameGreen, 4}},
                   {{7320, 3120, 13080, 3120, frameGreen, 2},
                    {7320, 3840, 13080, 3840, frameGreen, 2}});
    new StatusBar(this, "StatusBar1",
                  {{Panel::Date, nullptr, nullptr, 2540},
                   {Panel::Text, "Non sholae, sed vitae discimus !", nullptr, 6641},
                   {Panel::Text, "Мы учимся не для школы, а для жизни !", nullptr, 8916},
                   {Panel::Text, "", nullptr, 2540}},
                  {"Times New Roman CYR", 14.25});
    standardIndicators(this);
    wrapCaption(ui_.get<QRadioButton>("Option3"));
    setFirstFocus([this] { return ui_.firstInTabOrder(); });

    // The numbers match the form names, so 2 leads to Form2. They start at 2, which leaves 0 for
    // no choice; confirm() tests for these same values.
    bindChoice(ui_, {{"Option1", 2}, {"Option2", 3}, {"Option3", 4}}, choice_);
    connect(ui_.get<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { confirm(); });
}

// With choice_ still 0 none of the branches runs and the button does nothing. Form1 itself is
// neither shown nor hidden here.
void SelectionWindow::confirm()
{
    if (choice_ == 2) {
        windows_.show(QStringLiteral("Form2"));
        windows_.hide(QStringLiteral("Form3"));
        windows_.hide(QStringLiteral("Form4"));
    }
    if (choice_ == 3) {
        windows_.hide(QStringLiteral("Form2"));
        windows_.show(QStringLiteral("Form3"));
        windows_.hide(QStringLiteral("Form4"));
    }
    if (choice_ == 4) {
        windows_.hide(QStringLiteral("Form2"));
        windows_.hide(QStringLiteral("Form3"));
        windows_.show(QStringLiteral("Form4"));
    }
}

// Hides all three calculators without asking which one is open, so the caller need not say where
// it comes from. Form1 is shown first, before the calculator on screen goes.
void returnToSelection(WindowSet &windows)
{
    windows.show(QStringLiteral("Form1"));
    windows.hide(QStringLiteral("Form2"));
    windows.hide(QStringLiteral("Form3"));
    windows.hide(QStringLiteral("Form4"));
}

void trigonometryStatusBar(QWidget *window, const char *title, const char *functions)
{
    new StatusBar(window, "StatusBar1",
                  {{Panel::Text, "Kvintor", nullptr, 2540},
                   {Panel::Text, title, nullptr, 7620},
                   {Panel::Text, functions, nullptr, 5080},
                   {Panel::Time, nullptr, nullptr, 1799},
                   {Panel::Date, nullptr, nullptr, 1799},
                   {Panel::CapsLock, nullptr, nullptr, 1244},
                   {Panel::NumLock, nullptr, nullptr, 1244}},
                  {"Times New Roman CYR", 9.75, true, true});
}

} // namespace kvintor
