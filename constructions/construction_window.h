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
struct Corner {   // twips
    int left, top;
};
struct Colours {
    quint32 text, back;
};
struct StepButton {
    const char *name;
    const char *caption;
    int top, height;
};

// How the return button takes the window back to the selection window, which is never
// hidden and so is in view again. Both hide the window and reset it as the clear button
// does, in a different order:
enum class ReturnOrder {
    // clear the pictures, paint the steps cyan and hide the explanation; hide the window;
    // then disable every step but step 1
    HideMidReset,
    // show the selection window, hide this one, then the whole reset
    ShowSelectionFirst,
};

// What differs from one construction window to the next.
struct Frame {
    const char *title;
    struct {
        Corner given, construction;
        quint32 back;   // of both pictures
        struct {
            int width;
            Colours colours;
        } givenLabel;   // "Дано:", Label3
        struct {
            const char *name;
            Colours colours;
        } constructionLabel;   // "Построение:"
    } pictures;
    struct {   // Label1
        const char *text;
        Place place;
        Colours colours;
        bool bordered, bold;
    } task;
    struct {   // shown by the last step
        const char *name;
        const char *text;
        Place place;
        Colours colours;
        double points;   // its font size
    } explanation;
    struct {
        int left;   // of the column
        quint32 designColour;
        QList<StepButton> buttons;   // in step order
    } steps;
    struct {
        const char *name;
        Place place;
        double points;   // its font size
    } clearButton;
    struct {
        const char *name;
        Place place;
        ReturnOrder order;
    } returnButton;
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
