#include "selection_window.h"
#include "program_bar.h"

#include "common/choices.h"
#include "common/option_look.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace inequalities {

using namespace common;
using K = common::Kind;

namespace {
constexpr quint32 background = 0x00004040;
constexpr quint32 optionText = 0x0080FF80;
constexpr quint32 frameGreen = 0x0000C000;
const FontSpec times1425 = {"Times New Roman", 14.25};
} // namespace

SelectionWindow::SelectionWindow(WindowSet &windows)
    : Window("Form2", background, "Ziruzevuror"), windows_(windows),
      ui_(this, {
          // name, kind, caption, left, top, width, height, background, text, font, tooltip, tab
          {"Label2", K::Label, "ГРАФИЧЕСКОЕ  РЕШЕНИЕ  НЕРАВЕНСТВ", 2880, 600, 11295, 615, background, 0x00C0FFFF, {"MS Reference Serif", 24, true, true}, "Это название такое", -1, nullptr, NoWrap},
          {"Label4", K::Label, "ВЫБЕРИТЕ  ПРОГРАММУ", 8760, 2160, 4815, 615, background, colour::red, {"Mistral", 26.25, true}, "Предлагаю", -1, nullptr, NoWrap},
          {"Option1", K::Option, "ZIRUZEVUROR  ПЕРВОЙ  СТЕПЕНИ", 7440, 3120, 7815, 495, background, optionText, times1425, "Вариант №1", 2},
          {"Option2", K::Option, "ZIRUZEVUROR  ВТОРОЙ  СТЕПЕНИ", 7440, 3840, 7815, 495, background, optionText, times1425, "Вариант №2", 3},
          {"Option3", K::Option, "СИСТЕМА  НЕРАВЕНСТВ ПЕРВОЙ И  ВТОРОЙ СТЕПЕНИ", 7440, 4560, 7815, 495, background, optionText, times1425, "Вариант №3", 4},
          {"Command1", K::Button, "ПОДТВЕРДИТЕ  ВЫБОР", 7320, 5400, 8055, 720, 0x00FFFF80, colour::none, {"Mistral", 21.75, true, true}, "Чего ждем?", 1},
      })
{
    addDecorations(this,
                   {{Shape::RoundedRectangle, 7200, 3000, 8295, 2175, frameGreen, 3}},
                   {{7200, 3720, 15480, 3720, frameGreen, 2},
                    {7200, 4440, 15480, 4440, frameGreen, 2}});
    addStatusBar(this, nullptr);
    // On the dark green the option circles would vanish: they keep the desktop's white.
    standardIndicators(this);
    // The free faces standing in for the titles' fonts run wider: a title keeps its one
    // line and grows to the right rather than losing its last word.
    for (const char *title : {"Label2", "Label4"}) {
        auto *label = ui_.get<QLabel>(title);
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    }
    setFirstFocus([this] { return ui_.firstInTabOrder(); });

    bindChoice(ui_, {{"Option1", 1}, {"Option2", 2}, {"Option3", 3}}, choice_);
    connect(ui_.get<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { confirm(); });
}

void SelectionWindow::confirm()
{
    if (choice_ < 1 || choice_ > 3)
        return;
    // Hide Form2, then Form3 to Form5 in turn: the chosen one shown, the others hidden.
    windows_.hide(QStringLiteral("Form2"));
    for (int i = 1; i <= 3; ++i) {
        const QString form = QStringLiteral("Form%1").arg(i + 2);
        if (i == choice_)
            windows_.show(form);
        else
            windows_.hide(form);
    }
}

} // namespace inequalities
