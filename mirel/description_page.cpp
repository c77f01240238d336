#include "description_page.h"
#include "navigation.h"

#include <QPushButton>

namespace mirel {

using namespace common;

namespace {
Control backButton(int form)
{
    if (form == 6)
        return {"Command1", Kind::Button, "ВОЗВРАТ  В  ПРОГРАММУ", 3720, 10080, 5775, 495, 0x00C0C0FF, colour::none, {"Times New Roman", 14.25}, nullptr, 0};
    return {"Command1", Kind::Button, "ВОЗВРАТ  В  ПРОГРАММУ", 3600, 10920, 5415, 375, 0x008080FF, colour::none, {"Times New Roman", 14.25}, nullptr, 0};
}
} // namespace

DescriptionPage::DescriptionPage(WindowSet &windows, int form)
    : Window(form == 6 ? "Form6" : "Form7", colour::white, "Mirel — математическое описание"), windows_(windows),
      ui_(this, {backButton(form)})
{
    setFirstFocus([this] { return ui_.firstInTabOrder(); });
    // Back to the program window of the page; the selection window stays hidden.
    const int program = form == 6 ? 4 : 5;
    connect(ui_.get<QPushButton>("Command1"), &QPushButton::clicked, this, [this, program] {
        for (int i = 1; i <= 7; ++i) {
            const QString name = QStringLiteral("Form%1").arg(i);
            if (i == program)
                windows_.show(name);
            else
                windows_.hide(name);
        }
    });
}

} // namespace mirel
