#include "choices.h"

#include <QAbstractButton>

namespace common {

void bindChoice(const Controls &ui, std::initializer_list<std::pair<const char *, qint16>> options,
                qint16 &choice)
{
    for (const auto &[name, value] : options) {
        const qint16 v = value;
        QObject::connect(ui.get<QAbstractButton>(name), &QAbstractButton::clicked,
                         [&choice, v] { choice = v; });
    }
}

} // namespace common
