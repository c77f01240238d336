#pragma once
// Command and option buttons whose caption wraps at blanks onto as many lines as their
// box needs, the way long captions are set: centred on a command button, left-aligned
// beside the indicator of an option button.
#include "option_button.h"

#include <QPushButton>

namespace common {

class WrappedButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class WrappedOption : public OptionButton
{
public:
    using OptionButton::OptionButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace common
