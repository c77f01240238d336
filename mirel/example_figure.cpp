/*
 * Turns a fixed table of polylines into the flat list of segments that the segments window draws
 * one by one, and supplies the busy wait between two of them. The list is built on the first
 * request and then shared as a const reference, so the drawing order is the order of the table.
 * The pause is counted in loop passes, so how long it lasts depends on the machine.
 */
#include "example_figure.h"

#include "common/numbers.h"

#include <initializer_list>

namespace mirel {

namespace {

using Polyline = std::initializer_list<FigurePoint>;

const Polyline polylines[] = {
    {{2, 6}, {2, 8}, {4, 8}, {6, 6}, {3, 7}, {2, 6}},
    {{-2, -3}, {0, -4}, {-2, 0}, {-3, 2}, {-3, 4}, {-2, 5}, {0, 4}, {1, 2}, {2, 0}, {2, -3},
     {0, -4}, {-1, 0}, {0, 1}, {1, 0}, {2, -3}, {5, -3}, {7, -3}, {6, -5}, {4, -4}, {6, -2},
     {4, 2}, {3, 5}, {4, 6}, {6, 5}, {7, 3}, {8, -1}, {7, 1}, {6, 2}, {5, 1}, {6, -1},
     {6, 0}, {7, 0}, {7, -1}, {6, -1}, {6, -2}, {8, -1}, {9, -2}, {9, -4}, {7, -7}, {6, -7},
     {5, -6}, {4, -7}, {1, -7}, {0, -6}, {-3, -6}, {-5, -7}},
    {{0, -1}, {1, -1}, {1, -2}, {0, -2}, {0, -1}},
    {{6, -8}, {5, -9}, {4, -9}, {3, -8}},
    {{0, -11}, {-1, -10}, {-3, -8}, {-5, -7}, {-8, -6}, {-10, -6}, {-9, -5}, {-7, -3}, {-9, -4}, {-7, -2},
     {-10, 1}, {-8, 0}, {-10, 3}, {-9, 2}, {-9, 4}, {-10, 5}, {-11, 6}, {-15, 8}, {-10, 8}, {-8, 7},
     {-7, 6}, {-5, 9}, {-2, 12}, {-4, 9}, {-2, 10}, {0, 11}, {1, 11}, {-1, 10}, {-2, 9}, {1, 10},
     {3, 10}, {5, 10}, {6, 9}, {7, 8}, {8, 6}, {9, 4}, {10, 2}, {10, 0}, {10, -1}, {11, -2},
     {12, -1}, {11, -3}, {13, -2}, {14, -3}, {12, -4}, {10, -5}, {8, -7}, {6, -9}, {4, -11}},
    {{-15, 8}, {-14, 6}, {-13, 4}, {-12, 2}, {-12, 0}, {-12, -1}, {-11, -3}, {-9, -5}},
    {{5, 10}, {5, 12}, {6, 14}, {8, 16}, {9, 17}, {9, 15}, {10, 13}, {10, 11}, {10, 9}, {10, 7},
     {9, 4}},
    {{9, 17}, {8, 15}, {8, 6}},
    {{-4, 4}, {-5, 7}, {-4, 8}, {-2, 8}, {-2, 6}, {-3, 7}, {-4, 6}, {-4, 4}},
};

// A polyline of k points gives k - 1 segments: the fourth, with 4 points, gives 3. Each needs at
// least one point, since in an empty one p + 1 would start beyond the end and never meet it.
std::vector<FigureSegment> segmentsOf(const Polyline *first, const Polyline *last)
{
    std::vector<FigureSegment> segments;
    for (const Polyline *line = first; line != last; ++line)
        for (auto p = line->begin(); p + 1 != line->end(); ++p)
            segments.push_back({p[0], p[1]});
    return segments;
}

// Where the pause's pass count goes, so that no optimiser drops the empty loop.
volatile long long lastPause = 0;

} // namespace

const std::vector<FigureSegment> &exampleFigure()
{
    static const std::vector<FigureSegment> figure =
        segmentsOf(std::begin(polylines), std::end(polylines));
    return figure;
}

long long drawingPause()
{
    // Exact arithmetic would give 4999996 passes; the rounding of the 32-bit counter at large
    // values brings the number to 5231731.
    const long long passes = common::steppedLoop<float>(1.0f, 1000000.0f, 0.2f, [](float) {});
    lastPause = passes;
    return passes;
}

} // namespace mirel
