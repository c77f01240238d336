#pragma once
#include "common/window_set.h"

namespace common {
class Surface;
}

namespace mirel {

struct Point;

// Form5: how the line y = ax + b and the parabola y = x² lie to each other, with their
// common points.
class LineParabolaWindow : public common::Window
{
public:
    explicit LineParabolaWindow(common::WindowSet &windows);
    common::Surface *surface() const;

private:
    void analyse();
    void touch(float a);
    void cross(float a, float d);
    void mark(const Point &p);
    void write(const char *box, float v);

    common::WindowSet &windows_;
    common::Controls ui_;
};

} // namespace mirel
