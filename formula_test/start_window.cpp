/*
 * Builds the opening window from a table of named controls and hands over to the test window
 * through the shared window set. The start button swaps the two windows but passes no data. The
 * name stays in its box here until the test window fetches it through nameBox() for the verdict,
 * so this window has to stay alive while hidden.
 */
#include "start_window.h"
#include "pictures/pictures.h"

#include "common/picture_box.h"
#include "common/status_bar.h"

#include <QLineEdit>
#include <QPushButton>

namespace formula_test {

using namespace common;
using K = common::Kind;

namespace {
// Colours are written blue first, 0x00BBGGRR, so the low byte is red.
constexpr quint32 purple = 0x00800080;
constexpr quint32 lightGreen = 0x00C0FFC0;
const FontSpec times1575 = {"Times New Roman", 15.75};
} // namespace

// ui_ is filled in the initialiser list, so the body can already look controls up by name.
// Positions and sizes in the table are in twips.
StartWindow::StartWindow(WindowSet &windows)
    : Window("Form1", purple), windows_(windows),
      ui_(this, {
          // name, kind, caption, left, top, width, height, background, text, font, tooltip, tab, inside, look
          {"Label1", K::Label, "ТЕСТ  \"ФОРМУЛЫ  СОКРАЩЕННОГО  УМНОЖЕНИЯ\"", 1920, 480, 12375, 615, purple, 0x00FF80FF, {"Times New Roman", 24}},
          {"Label7", K::Label, "ПРЕДСТАВЬТЕСЬ,  ПОЖАЛУЙСТА", 2640, 1320, 5055, 375, purple, 0x00FFFF80, times1575},
          {"Text1", K::Text, "", 7800, 1200, 6015, 495, colour::windowBackground, colour::none, times1575, nullptr, 1},
          {"Command1", K::Button, "Т Е С Т И Р О В А Н И Е", 1680, 8520, 4335, 495, 0x00FFFFC0, colour::none, {"MS Sans Serif", 13.5, true}, "Поехали!", 0},
          {"Image1", K::Picture, nullptr, 7200, 2280, 7215, 8295, colour::none, colour::none, {}, nullptr, -1, nullptr, Stretched},
      })
{
    setWindowTitle(QStringLiteral("REZU"));
    setFont(toQFont({"Times New Roman", 8.25}));
    addDecorations(this,
                   {{Shape::Rectangle, 6960, 2040, 7695, 8775, colour::green, 2, colour::none, "Shape3"},
                    {Shape::Rectangle, 14640, 2280, 255, 8775, lightGreen, 1, lightGreen, "Shape4"},
                    {Shape::Rectangle, 7200, 10800, 7455, 255, lightGreen, 1, lightGreen, "Shape5"}});
    // Panel widths: 1440 twips are 2540 hundredths of a millimetre.
    new StatusBar(this, "StatusBar1",
                  {{Panel::Time, nullptr, nullptr, 2540},
                   {Panel::Date, nullptr, nullptr, 2540},
                   {Panel::Text, "Repetitio est mater studiorum!", "Repetitio est mater studiorum!", 6800},
                   {Panel::Text, "Повторение - мать учения !", "Повторение - мать учения !", 6535},
                   {Panel::Text, "", nullptr, 2540}},
                  {"Times New Roman CYR", 14.25, true}, 495);
    ui_.get<PictureBox>("Image1")->setPicture(rulesCard(), rulesCardKey());
    setFirstFocus([this] { return ui_.firstInTabOrder(); });
    connect(ui_.get<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { startTest(); });
}

QLineEdit *StartWindow::nameBox() const
{
    return ui_.get<QLineEdit>("Text1");
}

// The test window is shown before this one is hidden, so the program is not left without a visible
// window in between. The name is not checked; an empty one is accepted.
void StartWindow::startTest()
{
    windows_.show(QStringLiteral("Form2"));
    windows_.hide(QStringLiteral("Form1"));
}

} // namespace formula_test
