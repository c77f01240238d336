#pragma once
// The drawing idioms of the construction pictures. Figure points are 32-bit constants;
// the growing loops step 64-bit counters and draw each counter as the nearest 32-bit float.
// No drawing names a colour: everything is in the picture's pen colour.
#include "common/surface.h"

namespace constructions {

// The first drawing of a step that begins a picture: user scale (0, top)-(110, 0),
// pen width 3, letters of 12 points.
void setUpPicture(common::Surface &s, double top);

void straightLine(common::Surface &s, float x1, float y1, float x2, float y2);
// A circle of radius 0.3: at pen width 3 a small dot.
void pointMark(common::Surface &s, float x, float y);
// The letter's top-left corner at (x, y).
void figureLetter(common::Surface &s, const char *letter, float x, float y);

// Every pass draws the whole line from the fixed point to the moving end, whose one
// coordinate runs from `from` while it is at most `to` in steps of 0.001. The end is
// (c, y) for a line along x and (x, c) for one along y. The number of passes is returned.
long long growingLineX(common::Surface &s, float x, float y, double from, double to);
long long growingLineY(common::Surface &s, float x, float y, double from, double to);

// Every pass draws the whole arc about (x, y) from the angle `start` to the counter,
// which runs from `from` while it is at most `to` in steps of 0.00005 rad.
long long growingArc(common::Surface &s, float x, float y, float r, float start, double from,
                     double to);

// Passes i = 0 ... n: the line from P0 to P0 + (P1 - P0) * i / n, in 64-bit arithmetic.
long long finalStroke(common::Surface &s, float x0, float y0, float x1, float y1, qint16 n);

} // namespace constructions
