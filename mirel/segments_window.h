#pragma once
#include "common/window_set.h"

namespace common {
class Surface;
}

namespace mirel {

// Form3: segments plotted by their end points on a plane of a chosen axis limit, and the
// example figure drawn segment by segment at a scale of its own.
class SegmentsWindow : public common::Window
{
public:
    explicit SegmentsWindow(common::WindowSet &windows);
    common::Surface *surface() const;

private:
    void plot();
    void clearPlane();
    void drawExample();
    void returnToSelection();
    void showCaptions();
    void hideCaptions();

    common::WindowSet &windows_;
    common::Controls ui_;
};

} // namespace mirel
