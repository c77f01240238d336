#pragma once
// The pictures REZU carries: the rules card of the start window and the six image lists
// of the test window (statements, answer options 1 to 4, hints), nine pictures each,
// picture k of every list belonging to task k.
#include "formula.h"
#include "image_list.h"

#include <QImage>
#include <QString>

#include <array>

namespace formula_test {

// The right answer option of tasks 1 to 9 (index 0 is task 1), as the pictures are drawn.
constexpr std::array<int, 9> answerKey = {3, 1, 1, 3, 2, 3, 2, 4, 1};

// The rules card: light text on a transparent background, 491 x 578 pixels.
common::formula::Picture rulesCardPicture();
QImage rulesCard();                    // made once and kept
inline QString rulesCardKey() { return QStringLiteral("RulesCard"); }

// Image lists 1 to 6, named "ImageList1" ... "ImageList6"; the picture keys are
// "ImageList3:7" and so on. Any other number gives an empty list.
const common::ImageList &imageList(int list);
// The description of picture `task` (1..9) of image list `list` (1..6).
common::formula::Picture taskPicture(int list, int task);

// What the pictures show, in the painter's markup (formula mode): for tests and readers.
struct Task {
    QStringList heading;       // the statement's heading, one entry a line
    QString expression;        // the statement's expression
    std::array<QString, 4> options;
    QString hint;
};
const std::array<Task, 9> &tasks();

} // namespace formula_test
