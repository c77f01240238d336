/*
 * Reads numbers out of line edits and marks the boxes that hold none. The readers parse the text
 * and pass the outcome to accepted(), which either marks the box and returns nothing or clears the
 * mark and hands the value on. The mark is the dynamic property inputError, which keeps the
 * message until a later read succeeds.
 */
#include "input.h"
#include "numbers.h"

#include <QToolTip>

namespace common {

const char *const enterNumber = "Введите число!";

void markBadInput(QLineEdit *box, const QString &message)
{
    box->setProperty("inputError", message);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QToolTip::showText(box->mapToGlobal(QPoint(box->width() / 2, box->height())), message, box);
}

QString rangeMessage(int lowest, int highest)
{
    return QStringLiteral("Введите число от %1 до %2!").arg(lowest).arg(highest);
}

namespace {
template <class T>
std::optional<T> accepted(QLineEdit *box, std::optional<T> value, const QString &message)
{
    if (!value) {
        markBadInput(box, message);
        return std::nullopt;
    }
    box->setProperty("inputError", QVariant());
    return value;
}
} // namespace

std::optional<float> readFloat(QLineEdit *box)
{
    return accepted(box, parseFloat(box->text()), QString::fromUtf8(enterNumber));
}

std::optional<qint16> readInt16(QLineEdit *box, int lowest, int highest)
{
    Q_ASSERT(-32768 <= lowest && lowest <= highest && highest <= 32767);
    const auto v = parseWhole(box->text());
    if (!v)
        return accepted<qint16>(box, std::nullopt, QString::fromUtf8(enterNumber));
    // The range is tested on the rounded double, before narrowing: with 1..10, "10.4" is accepted
    // as 10 and "10.6" becomes 11 and is refused. An overflow such as "1e999" arrives as infinity
    // and gets the range message too.
    if (*v < lowest || *v > highest)
        return accepted<qint16>(box, std::nullopt, rangeMessage(lowest, highest));
    return accepted(box, toInt16(*v), QString());
}

} // namespace common
