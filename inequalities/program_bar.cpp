#include "program_bar.h"

#include "common/status_bar.h"

#include <QLabel>

namespace inequalities {

using common::Panel;

void addStatusBar(QWidget *window, const char *tooltip)
{
    auto *bar = new common::StatusBar(window, "StatusBar2",
                                      {{Panel::Time, nullptr, "Местное время", 2540},
                                       {Panel::Date, nullptr, "Текущая дата", 2540},
                                       {Panel::Text, "Doctrina citra usum minime valet. ", nullptr, 6244},
                                       {Panel::Text, "Знание без применения мало стоит.", nullptr, 7038},
                                       {Panel::Text, "", nullptr, 2540}},
                                      {"Times New Roman CYR", 12, true});
    // The Latin motto fills its panel to within a few pixels: set a hair closer, so that
    // its full stop is not cut off by the panel's edge.
    auto *motto = bar->findChild<QLabel *>(QStringLiteral("Panel3"));
    QFont font = motto->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.2);
    motto->setFont(font);
    if (tooltip)
        bar->setToolTip(QString::fromUtf8(tooltip));
}

} // namespace inequalities
