#pragma once
#include "common/window_set.h"

class QLabel;
class QLineEdit;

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
    void write(QLineEdit *box, float v);

    common::WindowSet &windows_;
    common::Controls controls_;
    // The controls the handlers use, looked up once in the table.
    struct Ui {
        common::Surface *Picture1;
        QLabel *Label7, *Label8;                  // the captions Y and X
        QLineEdit *Text1, *Text2, *Text5;         // a, b, the axis limit
        QLineEdit *Text8;                         // the verdict
        QLineEdit *Text3, *Text4, *Text6, *Text7; // the common points
    } ui;
};

} // namespace mirel
