#pragma once
// Reading numbers from boxes. A box whose text is not a number gets the focus with its
// text selected and a balloon beside it; the caller stops at that read.
#include "controls.h"

#include <QLineEdit>
#include <QStringList>
#include <QString>

#include <optional>

namespace common {

extern const char *const enterNumber;   // "Введите число!"

std::optional<float> readFloat(QLineEdit *box);
// The named boxes of a window read in order into values; false at the first box that is
// not a number (it is marked, and the boxes after it are not read).
bool readFloats(const Controls &ui, const QStringList &boxes, float *values);
std::optional<qint16> readInt16(QLineEdit *box);
// A 16-bit integer within a stated range; outside it the balloon names the bounds.
std::optional<qint16> readInt16(QLineEdit *box, int lowest, int highest);

void markBadInput(QLineEdit *box, const QString &message);
// "Введите число от A до B!"
QString rangeMessage(int lowest, int highest);

} // namespace common
