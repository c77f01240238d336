#pragma once
#include "scoring.h"

#include "common/window_set.h"

class QLineEdit;
class QPushButton;

namespace common {
class Surface;
}

namespace formula_test {

// Form2: the nine task buttons, the open task with its answer options, the two attempts,
// the score panel, the percentage chart and the verdict.
class TestWindow : public common::Window
{
public:
    explicit TestWindow(common::WindowSet &windows);

private:
    void load();
    void openTask(qint16 k);
    void confirmFirst();
    void confirmSecond();
    void endTask();
    void showVerdict(Attempt attempt);
    void drawChart();
    void continueTesting();

    void show(const char *name) const;
    void hide(const char *name) const;
    void setText(const char *name, const QString &text) const;
    QPushButton *taskButton(int k) const;
    QLineEdit *pointsBox(int k) const;
    void setTaskButtonsEnabled(bool enabled) const;
    void showListPicture(const char *box, int list) const;

    common::WindowSet &windows_;
    common::Controls ui_;

    QString taskNumberText_;
    qint16 chosenOption_ = 0;   // never reset: a confirmation judges the option clicked last
    qint16 confirmed_ = 0;
    qint16 rightFirst_ = 0;
    qint16 rightSecond_ = 0;
    QString pupilName_;
    qint16 taskPoints_ = 0;     // tenths of a point: 10 or 5
    float percentage_ = 0;
    qint16 totalPoints_ = 0;    // tenths of a point
    std::array<qint16, 10> answerKey_ = {};
    qint16 tick_ = 0;
    qint16 currentTask_ = 0;
};

} // namespace formula_test
