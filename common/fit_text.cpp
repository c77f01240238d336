/*
 * Narrows a label's font one percent at a time, starting from full width, and keeps the first
 * stretch at which the measured text fits the label's contents rectangle.
 */
#include "fit_text.h"

#include <QFontMetrics>

namespace common {

void fitOnOneLine(QLabel *label)
{
    label->setWordWrap(false);
    QFont font = label->font();
    const int room = label->contentsRect().width();
    // If no stretch fits, the last one tried, 51, is the one set.
    for (int stretch = 100; stretch > 50; --stretch) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= room)
            break;
    }
    label->setFont(font);
}

void fitWrapped(QLabel *label)
{
    QFont font = label->font();
    const QRect room = label->contentsRect();
    for (int stretch = 100; stretch > 80; --stretch) {
        font.setStretch(stretch);
        const QRect needed = QFontMetrics(font).boundingRect(room, Qt::TextWordWrap, label->text());
        if (needed.height() <= room.height() && needed.width() <= room.width())
            break;
    }
    label->setFont(font);
}

} // namespace common
