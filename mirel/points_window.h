#pragma once
#include "common/window_set.h"

class QLabel;
class QLineEdit;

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
    common::Controls controls_;
    // The controls the handlers use, looked up once in the table.
    struct Ui {
        common::Surface *Picture1;
        QLabel *Label7, *Label8;                     // the captions Y and X
        QLineEdit *Text1, *Text2, *Text5;            // X, Y, the axis limit
        QLineEdit *Text3, *Text4, *Text6, *Text7;    // the range messages
    } ui;
};

} // namespace mirel
