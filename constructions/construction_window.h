#pragma once
// The frame every construction window shares: the given and the construction picture,
// the task label, a column of numbered step buttons that unlock one another, the
// explanation shown by the last step, the clear button and the return button.
#include "common/window_set.h"

#include <QList>

class QLabel;
class QPushButton;

namespace common {
class Surface;
}

namespace constructions {

struct Place {   // twips
    int left, top, width, height;
};
struct Colours {
    quint32 text, back;
};
struct StepButton {
    const char *name;
    const char *caption;
    int top, height;
};

// A: reset steps 1 to 3, hide the window, reset step 4.
// B: show the selection window, hide this one, then the whole reset.
enum class ReturnOrder { A, B };

// What differs from one construction window to the next.
struct Frame {
    const char *title;
    // the pictures: left, top of each; their background; "Дано:" (Label3) width and
    // colours; the name and colours of the "Построение:" label
    int givenLeft, givenTop, constructionLeft, constructionTop;
    quint32 pictureBack;
    int givenLabelWidth;
    Colours givenLabel;
    const char *constructionLabel;
    Colours constructionLabelColours;
    // the task label Label1: text, place, colours, border, bold
    const char *task;
    Place taskPlace;
    Colours taskColours;
    bool taskBordered, taskBold;
    // the explanation label: name, text, place, colours, font size
    const char *explanationName;
    const char *explanation;
    Place explanationPlace;
    Colours explanationColours;
    double explanationPoints;
    // the step column: left, design colour, the buttons in step order
    int stepLeft;
    quint32 designColour;
    QList<StepButton> steps;
    // the clear button: name, place, font size; the return button: name, place, order
    const char *clearName;
    Place clearPlace;
    double clearPoints;
    const char *returnName;
    Place returnPlace;
    ReturnOrder returnOrder;
};

class ConstructionWindow : public common::Window
{
public:
    ConstructionWindow(common::WindowSet &windows, const char *name, const Frame &frame);

    common::Surface &given() const;
    common::Surface &construction() const;
    int stepCount() const { return int(steps_.size()); }
    QPushButton *stepButton(int step) const { return steps_.at(step - 1); }   // from 1

    // Every step button but step 1 disabled, in step order.
    void disableLaterSteps();

protected:
    // The drawing of one step (from 1), between its button turning magenta and the next
    // step being unlocked. A construction whose drawing is not there yet draws nothing.
    virtual void drawStep(int step);
    // What a step does before its button turns magenta; most steps do nothing there.
    virtual void beforeStep(int) {}

private:
    void runStep(int step);
    void clearConstruction();
    void resetDrawing();
    void returnToSelection();

    common::WindowSet &windows_;
    common::Controls ui_;
    QList<QPushButton *> steps_;
    QLabel *explanation_;
    ReturnOrder returnOrder_;
};

} // namespace constructions
