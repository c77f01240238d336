#pragma once
#include "common/window_set.h"

namespace common {
class Surface;
}

namespace inequalities {

// Form5: a system of two second-degree inequalities, y ≷ kx² + mx + l and y ≷ ax² + bx + c,
// each with its own sign options, curve colour, lattice and dot colour.
class SystemWindow : public common::Window
{
public:
    explicit SystemWindow(common::WindowSet &windows);

    common::Surface *surface() const;
    qint16 firstSign() const { return firstSign_; }
    qint16 secondSign() const { return secondSign_; }

private:
    void plot();

    common::WindowSet &windows_;
    common::Controls ui_;
    qint16 firstSign_ = 0;    // 0 nothing chosen, 1 ">", 2 "<"
    qint16 secondSign_ = 0;   // 0 nothing chosen, 3 ">", 4 "<"
};

} // namespace inequalities
