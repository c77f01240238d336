/*
 * Builds the window where a construction is chosen and switches between the construction windows.
 * Clicking an option stores a form number in choice_, and the confirm button reads it to show that
 * form and hide the other five. The constructor sets up the controls and their connections first
 * and ends with load(), which reaches into Form2 to Form7 so that they start with their later
 * steps disabled.
 */
#include "selection_window.h"
#include "construction_window.h"

#include "common/choices.h"
#include "common/fit_text.h"
#include "common/status_bar.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace constructions {

using namespace common;
using K = common::Kind;

namespace {
// Colour numbers carry blue in the highest of the three bytes, then green, then red: here red is
// FF, green E0 and blue C0, a pale orange.
constexpr quint32 background = 0x00C0E0FF;
constexpr quint32 frameGreen = 0x0000C000;
const FontSpec optionFont = {"Times New Roman", 14.25};
} // namespace

SelectionWindow::SelectionWindow(WindowSet &windows)
    : Window("Form1", background), windows_(windows),
      ui_(this, {
          // name, kind, caption, left, top, width, height, background, text, font, tooltip, tab
          {"Label2", K::Label, "Простейшие  геометрические  vavivezoda", 3240, 360, 9615, 735, background, colour::red, {"MS Sans Serif", 24, true}},
          {"Label4", K::Label, "ВЫБЕРИТЕ  ПОСТРОЕНИЕ", 8400, 2160, 3975, 375, background, 0x00008000, {"MS Sans Serif", 13.5, true}},
          {"Option1", K::Option, "Деление  отрезка  пополам", 7800, 3000, 5175, 375, background, colour::blue, optionFont, nullptr, 0, nullptr, Wrapped},
          {"Option2", K::Option, "Построение  перпендикуляра из  точки,  лежащей  на  прямой", 7800, 3480, 5175, 615, background, colour::blue, optionFont, nullptr, 1, nullptr, Wrapped},
          {"Option3", K::Option, " Построение  перпендикуляра  через   точку, не  лежащую  на  прямой", 7800, 4200, 5175, 615, background, colour::blue, optionFont, nullptr, 2, nullptr, Wrapped},
          {"Option4", K::Option, "Построение  угла,  равного  данному", 7800, 4920, 5175, 495, background, colour::blue, optionFont, nullptr, 3, nullptr, Wrapped},
          {"Option5", K::Option, "Построение  биссектрисы  угла", 7800, 5520, 5175, 495, background, colour::blue, optionFont, nullptr, 4, nullptr, Wrapped},
          {"Option6", K::Option, "Построение  треугольника  по  трем  сторонам", 7800, 6120, 5175, 615, background, colour::blue, optionFont, nullptr, 5, nullptr, Wrapped},
          {"Command1", K::Button, "Подтвердите выбор", 7680, 7200, 5415, 495, 0x00C0FFFF, colour::none, {"Times New Roman", 15.75}, nullptr, 6},
      })
{
    setWindowTitle(QStringLiteral("Vavivezoda"));
    // The title stands on one line in its box: the free face sets it a little wider than
    // the one it was laid out in, so it is narrowed until it fits.
    fitOnOneLine(ui_.get<QLabel>("Label2"));
    // The frame leaves a margin of 120 around the options: it spans 7680 to 13095 across and 2880
    // to 6855 down, the options 7800 to 12975 and 3000 to 6735.
    addDecorations(this, {{Shape::Rectangle, 7680, 2880, 5415, 3975, frameGreen, 2, frameGreen,
                           "Shape3", Qt::DiagCrossPattern}});
    // The widths count hundredths of a millimetre: 1440 twips are one inch, 25.4 mm, hence 2540.
    new StatusBar(this, "StatusBar1",
                  {{Panel::Time, nullptr, nullptr, 2540},   // 1440 twips
                   {Panel::Date, nullptr, nullptr, 2646},   // 1500 twips
                   {Panel::Text, "Scientia est potentia !", nullptr, 4921},
                   {Panel::Text, "Знание - сила !", nullptr, 3810},
                   {Panel::Text, "", nullptr, 2540}},
                  {"MS Sans Serif", 13.5});
    setFirstFocus([this] { return ui_.firstInTabOrder(); });

    // Each number is the form's, one above the option's own: Option3 stores 4 and so opens Form4.
    bindChoice(ui_, {{"Option1", 2}, {"Option2", 3}, {"Option3", 4}, {"Option4", 5}, {"Option5", 6},
                     {"Option6", 7}},
               choice_);
    connect(ui_.get<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { confirm(); });
    load();
}

void SelectionWindow::load()
{
    for (int form = 2; form <= 7; ++form)
        windows_.get<ConstructionWindow>(QStringLiteral("Form%1").arg(form)).disableLaterSteps();
}

void SelectionWindow::confirm()
{
    // With choice_ at 0 no k matches, so confirming without a choice neither shows nor hides a
    // window.
    for (qint16 k = 2; k <= 7; ++k) {
        if (choice_ != k)
            continue;
        // Hiding does not reset: a form left this way still has its finished steps when it is
        // shown again.
        for (int form = 2; form <= 7; ++form) {
            const QString name = QStringLiteral("Form%1").arg(form);
            if (form == k)
                windows_.show(name);
            else
                windows_.hide(name);
        }
    }
}

} // namespace constructions
