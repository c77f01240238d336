#pragma once
#include "common/window_set.h"

namespace common {
class Surface;
}

namespace mirel {

// Form2: a point plotted by its coordinates on a plane of a chosen axis limit.
class PointsWindow : public common::Window
{
public:
    explicit PointsWindow(common::WindowSet &windows);
    common::Surface *surface() const;

private:
    void plot();
    void clearPlane();
    void returnToSelection();

    common::WindowSet &windows_;
    common::Controls ui_;
};

} // namespace mirel
