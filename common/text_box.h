#pragma once
// A text box that shows the start of what the program writes into it: the sign and the
// leading digits of a long number stay in view. What the pupil types, pastes or selects
// edits as in any line edit.
#include <QLineEdit>

namespace common {

class TextBox : public QLineEdit
{
public:
    explicit TextBox(const QString &text, QWidget *parent = nullptr);

protected:
    bool event(QEvent *e) override;

private:
    void showStart();

    bool handlingInput_ = false;   // inside the box's own key, mouse, focus or drop handling
};

} // namespace common
