#pragma once
#include "common/window_set.h"

#include <QString>

#include <optional>

namespace kvintor {

// Form4: the inverse trigonometric calculator. A value of sine, cosine, tangent or
// cotangent, asked for in the input box, becomes its principal angle in radians and in
// degrees, minutes and seconds, drawn on a unit circle.
class InverseTrigonometryWindow : public common::Window
{
public:
    explicit InverseTrigonometryWindow(common::WindowSet &windows);

private:
    void calculate();
    void askValue();
    void valueGiven(const std::optional<QString> &answer);
    void showAngle();

    common::WindowSet &windows_;
    common::Controls ui_;
    qint16 function_ = 0;   // 0 nothing chosen; 1 sin X, 2 cos X, 3 tg X, 4 ctg X
    float v_ = 0;           // the accepted value
    float x_ = 0;           // the angle in radians
    float deg_ = 0;         // the angle in degrees
};

} // namespace kvintor
