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
constexpr int pictureWidth = 7695, givenHeight = 3735, constructionHeight = 6615;
constexpr int stepWidth = 6495;
const FontSpec labelFont = {"MS Sans Serif", 12, true};
const FontSpec buttonFont = {"MS Sans Serif", 9.75, true};
const FontSpec pictureFont = {"MS Sans Serif", 8.25};

QList<Control> frameControls(const Frame &f)
{
    const Place &t = f.taskPlace, &e = f.explanationPlace, &c = f.clearPlace, &r = f.returnPlace;
    QList<Control> rows = {
        // name, kind, caption, left, top, width, height, background, text, font, tooltip, tab, inside, look
        {"Picture1", K::Surface, nullptr, f.givenLeft, f.givenTop, pictureWidth, givenHeight, f.pictureBack, colour::none, pictureFont, nullptr, -1, nullptr, Bordered},
        {"Label3", K::Label, "Дано:", 120, 0, f.givenLabelWidth, 375, f.givenLabel.back, f.givenLabel.text, labelFont, nullptr, -1, "Picture1"},
        {"Picture2", K::Surface, nullptr, f.constructionLeft, f.constructionTop, pictureWidth, constructionHeight, f.pictureBack, colour::none, pictureFont, nullptr, -1, nullptr, Bordered},
        {f.constructionLabel, K::Label, "Построение:", 120, 0, 1695, 375, f.constructionLabelColours.back, f.constructionLabelColours.text, labelFont, nullptr, -1, "Picture2"},
        {"Label1", K::Label, f.task, t.left, t.top, t.width, t.height, f.taskColours.back, f.taskColours.text, {"MS Sans Serif", 12, f.taskBold}, nullptr, -1, nullptr, f.taskBordered ? Bordered : Plain},
        {f.explanationName, K::Label, f.explanation, e.left, e.top, e.width, e.height, f.explanationColours.back, f.explanationColours.text, {"MS Sans Serif", f.explanationPoints, true}, nullptr, -1, nullptr, Hidden | Bordered},
        {f.clearName, K::Button, "ОЧИСТКА ЭКРАНА", c.left, c.top, c.width, c.height, 0x0080C0FF, colour::none, {"MS Sans Serif", f.clearPoints, true}, nullptr, int(f.steps.size()), nullptr, Wrapped},
        {f.returnName, K::Button, "ПЕРЕХОД  К  ОКНУ  ВЫБОРА", r.left, r.top, r.width, r.height, 0x00FFC0FF, colour::none, buttonFont, nullptr, int(f.steps.size()) + 1, nullptr, Wrapped},
    };
    int tab = 0;
    for (const StepButton &s : f.steps)
        rows.append({s.name, K::Button, s.caption, f.stepLeft, s.top, stepWidth, s.height, f.designColour, colour::none, buttonFont, nullptr, tab++, nullptr, Wrapped});
    return rows;
}

} // namespace

ConstructionWindow::ConstructionWindow(WindowSet &windows, const char *name, const Frame &frame)
    : Window(name, background), windows_(windows), ui_(this, frameControls(frame)),
      explanation_(ui_.get<QLabel>(frame.explanationName)), returnOrder_(frame.returnOrder)
{
    setWindowTitle(QString::fromUtf8(frame.title));
    setFirstFocus([this] { return ui_.firstInTabOrder(); });
    for (const StepButton &s : frame.steps) {
        auto *button = ui_.get<QPushButton>(s.name);
        const int step = int(steps_.size()) + 1;
        steps_.append(button);
        connect(button, &QPushButton::clicked, this, [this, step] { runStep(step); });
    }
    connect(ui_.get<QPushButton>(frame.clearName), &QPushButton::clicked, this,
            [this] { clearConstruction(); });
    connect(ui_.get<QPushButton>(frame.returnName), &QPushButton::clicked, this,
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

void ConstructionWindow::drawStep(int) {}

void ConstructionWindow::runStep(int step)
{
    beforeStep(step);
    setBackground(stepButton(step), doneColour);
    drawStep(step);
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
    if (returnOrder_ == ReturnOrder::A) {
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
