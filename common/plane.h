#pragma once
// The coordinate plane as one routine, and the point mark, centre dot and point label.
#include "surface.h"

namespace common {

struct PlaneParams {
    enum class AxisOrder { XFirst, YFirst };
    enum class AxisColour { Pen, Black };
    enum class GridWidth { Once, EachPass };
    enum class GridOrder { HorizontalFirst, VerticalFirst };

    qint16 limit = 15;
    bool clearFirst = false;
    bool blackFirst = false;
    int axisWidth = 1;
    AxisOrder axisOrder = AxisOrder::XFirst;
    AxisColour axisColour = AxisColour::Pen;
    GridWidth gridWidth = GridWidth::Once;
    GridOrder gridOrder = GridOrder::HorizontalFirst;
};

// The fresh plane of the windows that plot curves: cleared first, black first, the axes at
// width 2 in the pen colour with the x axis first, width 1 set in every pass of the grid,
// the horizontal grid line first.
PlaneParams curvePlane(qint16 limit);

// User scale (-N, N)-(N, -N), the two axes and the unit grid, in the order the
// parameters give.
void drawPlane(Surface &surface, const PlaneParams &params);

// One pass of the unit grid for every integer from -N to N: the two ticks with their
// printed numbers, then the two grid lines.
void drawUnitGrid(Surface &surface, const PlaneParams &params);

// A circle of radius 0.1 about the point, outlined in the given colour, filled as the
// surface's fill says.
void pointMark(Surface &surface, float x, float y, quint32 outline);
// A plot point in the pen colour; the point becomes the current position.
void centreDot(Surface &surface, float x, float y);
// " (", x cut to two decimals, ";", y cut to two decimals, ")" at the current position.
void pointLabel(Surface &surface, float x, float y);

} // namespace common
