#pragma once
#include "common/window_set.h"

class QLabel;
class QLineEdit;

namespace common {
class Surface;
}

namespace mirel {

// Form4: how the lines y = ax + b and y = cx + d lie to each other, with their common point.
class TwoLinesWindow : public common::Window
{
public:
    explicit TwoLinesWindow(common::WindowSet &windows);
    common::Surface *surface() const;

private:
    void analyse();
    void showCommonPoint(float a, float b, float c, float d);

    common::WindowSet &windows_;
    common::Controls controls_;
    // The controls the handlers use, looked up once in the table.
    struct Ui {
        common::Surface *Picture1;
        QLabel *Label7, *Label8;                          // the captions Y and X
        QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5; // a, b, c, d, the axis limit
        QLineEdit *Text8, *Text9;                         // the verdict
        QLineEdit *Text6, *Text7;                         // the common point
    } ui;
};

} // namespace mirel
