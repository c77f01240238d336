/*
 * Builds a construction window from a Frame and runs its steps. The constructor turns the frame
 * into one table of controls and ties each step button to runStep with its number. A click then
 * recolours the button, calls the subclass's drawStep and unlocks the next step or, after the last
 * one, shows the explanation. Clearing takes two halves, resetDrawing for what is seen and
 * disableLaterSteps for what can be clicked, and the return button's order decides where hiding
 * the window falls among them.
 */
#include "construction_window.h"

#include "common/surface.h"

#include <QLabel>
#include <QPushButton>

namespace constructions {

using namespace common;
using K = common::Kind;

namespace {

constexpr quint32 background = 0x00C0FFFF;
constexpr quint32 doneColour = colour::magenta;
constexpr quint32 resetColour = colour::cyan;
// In twips. The construction picture's top has to lie at least givenHeight below the given
// picture's top, or the two overlap: with tops at 240 and 4080 the first ends at 3975, 105 above
// the second.
constexpr int pictureWidth = 7695, givenHeight = 3735, constructionHeight = 6615;
constexpr int stepWidth = 6495;
const FontSpec labelFont = {"MS Sans Serif", 12, true};
const FontSpec buttonFont = {"MS Sans Serif", 9.75, true};
const FontSpec pictureFont = {"MS Sans Serif", 8.25};

QList<Control> frameControls(const Frame &f)
{
    const auto &p = f.pictures;
    const auto &t = f.task;
    const auto &e = f.explanation;
    const auto &c = f.clearButton;
    const auto &r = f.returnButton;
    // Tab positions count the steps first: with six steps their buttons take 0 to 5, the clear
    // button 6 and the return button 7, although those two rows stand earlier in the table.
    const int clearTab = int(f.steps.buttons.size());
    QList<Control> rows = {
        // name, kind, caption, left, top, width, height, background, text, font, tooltip, tab, inside, look
        {"Picture1", K::Surface, nullptr, p.given.left, p.given.top, pictureWidth, givenHeight, p.back, colour::none, pictureFont, nullptr, -1, nullptr, Bordered},
        {"Label3", K::Label, "Дано:", 120, 0, p.givenLabel.width, 375, p.givenLabel.colours.back, p.givenLabel.colours.text, labelFont, nullptr, -1, "Picture1"},
        {"Picture2", K::Surface, nullptr, p.construction.left, p.construction.top, pictureWidth, constructionHeight, p.back, colour::none, pictureFont, nullptr, -1, nullptr, Bordered},
        {p.constructionLabel.name, K::Label, "Построение:", 120, 0, 1695, 375, p.constructionLabel.colours.back, p.constructionLabel.colours.text, labelFont, nullptr, -1, "Picture2"},
        {"Label1", K::Label, t.text, t.place.left, t.place.top, t.place.width, t.place.height, t.colours.back, t.colours.text, {"MS Sans Serif", 12, t.bold}, nullptr, -1, nullptr, t.bordered ? Bordered : Plain},
        {e.name, K::Label, e.text, e.place.left, e.place.top, e.place.width, e.place.height, e.colours.back, e.colours.text, {"MS Sans Serif", e.points, true}, nullptr, -1, nullptr, Hidden | Bordered},
        {c.name, K::Button, "ОЧИСТКА ЭКРАНА", c.place.left, c.place.top, c.place.width, c.place.height, 0x0080C0FF, colour::none, {"MS Sans Serif", c.points, true}, nullptr, clearTab, nullptr, Wrapped},
        {r.name, K::Button, "ПЕРЕХОД  К  ОКНУ  ВЫБОРА", r.place.left, r.place.top, r.place.width, r.place.height, 0x00FFC0FF, colour::none, buttonFont, nullptr, clearTab + 1, nullptr, Wrapped},
    };
    int tab = 0;
    for (const StepButton &s : f.steps.buttons)
        rows.append({s.name, K::Button, s.caption, f.steps.left, s.top, stepWidth, s.height, f.steps.designColour, colour::none, buttonFont, nullptr, tab++, nullptr, Wrapped});
    return rows;
}

} // namespace

// The class declares ui_ before explanation_, so the controls exist when the label is looked up;
// swapping the two members would break that.
ConstructionWindow::ConstructionWindow(WindowSet &windows, const char *name, const Frame &frame)
    : Window(name, background), windows_(windows), ui_(this, frameControls(frame)),
      explanation_(ui_.get<QLabel>(frame.explanation.name)), returnOrder_(frame.returnButton.order)
{
    setWindowTitle(QString::fromUtf8(frame.title));
    setFirstFocus([this] { return ui_.firstInTabOrder(); });
    for (const StepButton &s : frame.steps.buttons) {
        auto *button = ui_.get<QPushButton>(s.name);
        // Taken before the append, so the first button gets 1, and copied into the lambda.
        const int step = int(steps_.size()) + 1;
        steps_.append(button);
        connect(button, &QPushButton::clicked, this, [this, step] { runStep(step); });
    }
    connect(ui_.get<QPushButton>(frame.clearButton.name), &QPushButton::clicked, this,
            [this] { clearConstruction(); });
    connect(ui_.get<QPushButton>(frame.returnButton.name), &QPushButton::clicked, this,
            [this] { returnToSelection(); });
}

Surface &ConstructionWindow::given() const
{
    return *ui_.get<Surface>("Picture1");
}

Surface &ConstructionWindow::construction() const
{
    return *ui_.get<Surface>("Picture2");
}

// The button still changes colour and unlocks its successor, so a window without an override can
// be clicked through to its explanation.
void ConstructionWindow::drawStep(int) {}

void ConstructionWindow::runStep(int step)
{
    beforeStep(step);
    setBackground(stepButton(step), doneColour);
    drawStep(step);
    // With six steps, step 5 enables button 6; step 6 has no successor, and stepButton(7) would
    // index past the end of steps_.
    if (step < stepCount())
        stepButton(step + 1)->setEnabled(true);
    else
        explanation_->show();
}

void ConstructionWindow::resetDrawing()
{
    given().clear();
    construction().clear();
    for (QPushButton *button : std::as_const(steps_))
        setBackground(button, resetColour);
    explanation_->hide();
}

void ConstructionWindow::disableLaterSteps()
{
    for (int step = 2; step <= stepCount(); ++step)
        stepButton(step)->setEnabled(false);
}

void ConstructionWindow::clearConstruction()
{
    resetDrawing();
    disableLaterSteps();
}

void ConstructionWindow::returnToSelection()
{
    // These are the two halves of clearConstruction with the hide between them, so anything added
    // to clearConstruction itself does not reach this branch.
    if (returnOrder_ == ReturnOrder::HideMidReset) {
        resetDrawing();
        windows_.hide(objectName());
        disableLaterSteps();
    } else {
        windows_.show(QStringLiteral("Form1"));
        windows_.hide(objectName());
        clearConstruction();
    }
}

} // namespace constructions
