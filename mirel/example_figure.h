#pragma once
// The example figure of the segments window, drawn one segment at a time, and the drawing
// pause between two segments.
#include <QtGlobal>

#include <vector>

namespace mirel {

struct FigurePoint {
    qint16 x, y;
};
struct FigureSegment {
    FigurePoint from, to;
};

// The 131 segments in drawing order: nine polylines, each drawn point after point.
const std::vector<FigureSegment> &exampleFigure();

// One drawing pause: an empty float-stepped loop from 1 to 1000000 by 0.2 on a 32-bit
// counter. Its length is its number of passes (5231731), not a time; returns them.
long long drawingPause();

} // namespace mirel
