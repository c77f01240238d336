/*
 * Connects each option's click to store its number, counted from first, in choice; the handlers
 * hold choice by reference, so it must outlive them.
 */
#include "choices.h"

#include <QRadioButton>

namespace common {

void connectChoices(QObject *context, const Controls &ui,
                    std::initializer_list<const char *> options, qint16 first, qint16 &choice)
{
    qint16 value = first;
    for (const char *option : options) {
        QObject::connect(ui.get<QRadioButton>(option), &QRadioButton::clicked, context,
                         [&choice, value] { choice = value; });
        ++value;
    }
}

} // namespace common
