#pragma once
#include "common/window_set.h"

class QLineEdit;

namespace formula_test {

// Form1: the rules card, the pupil's name and the start button.
class StartWindow : public common::Window
{
public:
    explicit StartWindow(common::WindowSet &windows);
    // The pupil's name, read and emptied by the test window when a pass ends.
    QLineEdit *nameBox() const;

private:
    void startTest();

    common::WindowSet &windows_;
    common::Controls ui_;
};

} // namespace formula_test
