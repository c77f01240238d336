#pragma once
// Reading numbers from boxes. A box whose text is not a number gets the focus with its
// text selected and a balloon beside it; the caller stops at that read.
#include <QLineEdit>
#include <QString>

#include <optional>

namespace common {

extern const char *const enterNumber;   // "Введите число!"

std::optional<float> readFloat(QLineEdit *box);
std::optional<qint16> readInt16(QLineEdit *box);
// A 16-bit integer within a stated range; outside it the balloon names the bounds.
std::optional<qint16> readInt16(QLineEdit *box, int lowest, int highest);

void markBadInput(QLineEdit *box, const QString &message);
// "Введите число от A до B!"
QString rangeMessage(int lowest, int highest);

} // namespace common
