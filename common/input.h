#pragma once
// Reading numbers from boxes. A box whose text is not a number gets the focus with its
// text selected and a balloon beside it; the caller stops at that read.
#include "controls.h"

#include <QLineEdit>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>

namespace common {

extern const char *const enterNumber;   // "Введите число!"

std::optional<float> readFloat(QLineEdit *box);
// Several boxes read in order; nothing at the first box that is not a number (it is marked,
// and the boxes after it are not read).
template <std::size_t N>
std::optional<std::array<float, N>> readFloats(QLineEdit *const (&boxes)[N])
{
    std::array<float, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto v = readFloat(boxes[i]);
        if (!v)
            return std::nullopt;
        values[i] = *v;
    }
    return values;
}
// The same for boxes of a window named in its table.
template <std::size_t N>
std::optional<std::array<float, N>> readFloats(const Controls &ui, const char *const (&names)[N])
{
    QLineEdit *boxes[N];
    for (std::size_t i = 0; i < N; ++i)
        boxes[i] = ui.get<QLineEdit>(names[i]);
    return readFloats(boxes);
}
// A 16-bit integer within lowest..highest (a range inside -32768..32767). A number outside
// it, also one beyond the 16-bit range, gets a balloon that names the accepted range.
std::optional<qint16> readInt16(QLineEdit *box, int lowest = -32768, int highest = 32767);

void markBadInput(QLineEdit *box, const QString &message);
// "Введите число от A до B!"
QString rangeMessage(int lowest, int highest);

} // namespace common
