#pragma once
// The two pages of mathematical description, drawn by the formula painter from their
// tables: pages in units of 1/300 inch on a transparent background.
#include "common/formula.h"

#include <QImage>
#include <QString>

namespace mirel {

// The common point of y = ax + b and y = cx + d and the four positions of two lines.
common::formula::Picture twoLinesPagePicture();
// The common points of y = x² and y = ax + b and the three cases.
common::formula::Picture lineParabolaPagePicture();

// The pages drawn once and kept, and the keys their image boxes name them by.
QImage twoLinesPage();
QImage lineParabolaPage();
inline QString twoLinesPageKey() { return QStringLiteral("TwoLinesPage"); }
inline QString lineParabolaPageKey() { return QStringLiteral("LineParabolaPage"); }

} // namespace mirel
