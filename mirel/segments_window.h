#pragma once
#include "common/window_set.h"

class QLabel;
class QLineEdit;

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

    common::WindowSet &windows_;
    common::Controls controls_;
    // The controls the handlers use, looked up once in the table.
    struct Ui {
        common::Surface *Picture1;
        QLabel *Label5, *Label7;                              // the captions Y and X
        QLineEdit *Text1, *Text2, *Text3, *Text4, *Text5;     // X1, Y1, X2, Y2, the axis limit
        QLineEdit *Text14;                                    // the example's scale
        QLineEdit *Text6, *Text7, *Text8, *Text9;             // the range messages of the
        QLineEdit *Text10, *Text11, *Text12, *Text13;         // first end, of the second
    } ui;
};

} // namespace mirel
