#pragma once
#include "common/window_set.h"

namespace kvintor {

// Form3: the trigonometric calculator. An angle in degrees, minutes and seconds or in
// radians becomes its six function values, a unit circle picture and four graph strips.
class TrigonometryWindow : public common::Window
{
public:
    explicit TrigonometryWindow(common::WindowSet &windows);

private:
    void chooseUnit(qint16 unit);
    void compute();
    void drawRatioDefinitions();

    common::WindowSet &windows_;
    common::Controls ui_;
    qint16 unit_ = 0;   // 0 none chosen, 1 degrees, 2 radians
    float deg_ = 0;     // the angle in degrees after the reduction
    float r_ = 0;       // the angle in radians, as the picture's nudge left it
};

} // namespace kvintor
