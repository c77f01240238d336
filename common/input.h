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
// A 16-bit integer within lowest..highest (a range inside -32768..32767). A number outside
// it, also one beyond the 16-bit range, gets a balloon that names the accepted range.
std::optional<qint16> readInt16(QLineEdit *box, int lowest = -32768, int highest = 32767);

void markBadInput(QLineEdit *box, const QString &message);
// "Введите число от A до B!"
QString rangeMessage(int lowest, int highest);

} // namespace common
