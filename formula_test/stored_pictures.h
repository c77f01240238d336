#pragma once
// The pictures the test carries: the rules card and the six image lists of nine pictures.
#include <QImage>
#include <QString>

namespace formula_test {

struct StoredPicture {
    QImage image;
    QString key;   // what the picture shows, for the image box's pictureKey
};

// Picture `index` (1..9, the task) of image list `list` (1 statement, 2..5 answer options
// 1..4, 6 hint).
StoredPicture listPicture(int list, int index);

// The rules card of the start window, text on a transparent background.
StoredPicture rulesCard();

} // namespace formula_test
