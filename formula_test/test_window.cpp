/*
 * Runs a pass of nine tasks, each opened once and answered in at most two attempts. openTask shows
 * a task and locks the other task buttons. confirmFirst then either scores it or offers the hint,
 * and confirmSecond settles a task that was missed the first time. Both finish through endTask,
 * which unlocks the buttons, and both redraw the chart from the running total. When the ninth task
 * ends, showVerdict takes the name from the start window and grades the pass, and continueTesting
 * resets the scores for the next pupil.
 */
#include "test_window.h"
#include "start_window.h"
#include "pictures/pictures.h"

#include "common/choices.h"
#include "common/fit_text.h"
#include "common/numbers.h"
#include "common/picture_box.h"
#include "common/surface.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace formula_test {

using namespace common;
using K = common::Kind;

namespace {
constexpr quint32 peach = 0x00C0E0FF;
constexpr quint32 taskGreen = 0x00C0FFC0;
constexpr quint32 confirmYellow = 0x00C0FFFF;
constexpr quint32 panelBlue = 0x00FF8080;
const FontSpec sans825 = {"MS Sans Serif", 8.25};
const FontSpec sans12b = {"MS Sans Serif", 12, true};
const FontSpec sans135 = {"MS Sans Serif", 13.5};
const FontSpec times975 = {"Times New Roman", 9.75};
const FontSpec times12 = {"Times New Roman", 12};
const FontSpec times18b = {"Times New Roman", 18, true};

// The picture boxes stretch their contents, so the box has to roughly suit the picture's
// proportions. An answer picture of task 1 is 632 by 62, while one of task 7 is 297 by 137 and
// would be pulled far too wide in a 5295 by 615 box.
constexpr int answerWidth = 5295;
constexpr int narrowAnswerWidth = 1575;   // task 7's tall fractions

// Position k - 1 holds the button of task k, and pointsBoxes follows the same order, so one task
// number finds both.
const char *const taskButtons[] = {"Command1", "Command2", "Command3", "Command4", "Command5",
                                   "Command6", "Command7", "Command8", "Command9"};
const char *const pointsBoxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5",
                                   "Text6", "Text7", "Text8", "Text9"};
const char *const options[] = {"Option1", "Option2", "Option3", "Option4"};
// Runs parallel to options: the picture at position j belongs to the option button at position j.
const char *const answerPictures[] = {"Image2", "Image3", "Image4", "Image5"};
// What a task shows while it is open.
const char *const taskArea[] = {"Label2", "Image1", "Image2", "Image3", "Image4", "Image5",
                                "Option1", "Option2", "Option3", "Option4", "Command10"};

} // namespace

// Creates every control up front, with those for answering mostly hidden until a task opens. The
// body then connects the buttons and finally calls load() to set the counters and the answer key.
// Control names are the only link between this table and the code below, so renaming one here
// means changing its lookups too.
TestWindow::TestWindow(WindowSet &windows)
    : Window("Form2", peach), windows_(windows),
      ui_(this, {
          // name, kind, caption, left, top, width, height, background, text, font, tooltip, tab, inside, look
          {"Label4", K::Label, "ВЫБИРАЙТЕ  ЗАДАНИЕ", 4200, 1080, 4095, 375, peach, 0x00C000C0, {"Times New Roman", 18}},
          {"Label10", K::Label, "НОМЕР  ЗАДАНИЯ", 600, 1680, 1695, 255, peach, colour::none, times975},
          {"Command1", K::Button, "1", 2400, 1560, 855, 495, taskGreen, colour::none, sans135, nullptr, 0},
          {"Command2", K::Button, "2", 3240, 1560, 855, 495, taskGreen, colour::none, sans135, nullptr, 1},
          {"Command3", K::Button, "3", 4080, 1560, 855, 495, taskGreen, colour::none, sans135, nullptr, 2},
          {"Command4", K::Button, "4", 4920, 1560, 855, 495, taskGreen, colour::none, sans135, nullptr, 3},
          {"Command5", K::Button, "5", 5760, 1560, 855, 495, taskGreen, colour::none, sans135, nullptr, 4},
          {"Command6", K::Button, "6", 6600, 1560, 855, 495, taskGreen, colour::none, sans135, nullptr, 5},
          {"Command7", K::Button, "7", 7440, 1560, 855, 495, taskGreen, colour::none, sans135, nullptr, 6},
          {"Command8", K::Button, "8", 8280, 1560, 855, 495, taskGreen, colour::none, sans135, nullptr, 7},
          {"Command9", K::Button, "9", 9120, 1560, 855, 495, taskGreen, colour::none, sans135, nullptr, 8},
          {"Label11", K::Label, "БАЛЛЫ", 1440, 2160, 735, 255, peach, colour::none, times975},
          {"Text1", K::Text, "0", 2400, 2040, 855, 375, colour::windowBackground, colour::none, sans135, nullptr, 9},
          {"Text2", K::Text, "0", 3240, 2040, 855, 375, colour::windowBackground, colour::none, sans135, nullptr, 10},
          {"Text3", K::Text, "0", 4080, 2040, 855, 375, colour::windowBackground, colour::none, sans135, nullptr, 11},
          {"Text4", K::Text, "0", 4920, 2040, 855, 375, colour::windowBackground, colour::none, sans135, nullptr, 12},
          {"Text5", K::Text, "0", 5760, 2040, 855, 375, colour::windowBackground, colour::none, sans135, nullptr, 13},
          {"Text6", K::Text, "0", 6600, 2040, 855, 375, colour::windowBackground, colour::none, sans135, nullptr, 14},
          {"Text7", K::Text, "0", 7440, 2040, 855, 375, colour::windowBackground, colour::none, sans135, nullptr, 15},
          {"Text8", K::Text, "0", 8280, 2040, 855, 375, colour::windowBackground, colour::none, sans135, nullptr, 16},
          {"Text9", K::Text, "0", 9120, 2040, 855, 375, colour::windowBackground, colour::none, sans135, nullptr, 17},
          {"Label1", K::Label, "", 600, 2640, 3975, 495, peach, colour::blue, {"Times New Roman", 21.75, true}},
          {"Image1", K::Picture, nullptr, 480, 3240, 6135, 1215, colour::none, colour::none, {}, nullptr, -1, nullptr, Stretched},
          {"Label2", K::Label, "ВАРИАНТЫ  ОТВЕТОВ", 1920, 4680, 4215, 375, peach, 0x00008000, times18b, nullptr, -1, nullptr, Hidden},
          {"Option1", K::Option, "", 960, 5400, 255, 375, peach, colour::none, sans825, nullptr, 18, nullptr, Hidden},
          {"Option2", K::Option, "", 960, 6240, 255, 375, peach, colour::none, sans825, nullptr, 19, nullptr, Hidden},
          {"Option3", K::Option, "", 960, 7080, 255, 375, peach, colour::none, sans825, nullptr, 20, nullptr, Hidden},
          {"Option4", K::Option, "", 960, 7920, 255, 375, peach, colour::none, sans825, nullptr, 21, nullptr, Hidden},
          {"Image2", K::Picture, nullptr, 1320, 5280, narrowAnswerWidth, 615, colour::none, colour::none, {}, nullptr, -1, nullptr, Stretched},
          {"Image3", K::Picture, nullptr, 1320, 6120, answerWidth, 615, colour::none, colour::none, {}, nullptr, -1, nullptr, Stretched},
          {"Image4", K::Picture, nullptr, 1320, 6960, answerWidth, 615, colour::none, colour::none, {}, nullptr, -1, nullptr, Stretched},
          {"Image5", K::Picture, nullptr, 1320, 7800, answerWidth, 615, colour::none, colour::none, {}, nullptr, -1, nullptr, Stretched},
          {"Command10", K::Button, "ПОДТВЕРДИТЕ  ОТВЕТ", 1200, 8760, 5535, 495, confirmYellow, colour::none, times12, nullptr, 22, nullptr, Hidden},
          {"Label3", K::Label, "    ОТВЕТ  НЕВЕРНЫЙ,  ВОСПОЛЬЗУЙТЕСЬ  ПОДСКАЗКОЙ  И  ПОПЫТАЙТЕСЬ ЕЩЕ РАЗ", 7080, 7080, 3975, 495, peach, colour::red, times975, nullptr, -1, nullptr, Hidden},
          {"Image6", K::Picture, nullptr, 6960, 7800, 4215, 615, colour::none, colour::none, {}, nullptr, -1, nullptr, Hidden | Bordered | Stretched},
          {"Command11", K::Button, "ПОДТВЕРДИТЕ  ОТВЕТ", 6960, 8760, 4215, 495, confirmYellow, colour::none, times12, nullptr, 23, nullptr, Hidden},
          {"Label5", K::Label, "ПРАВИЛЬНЫХ  ОТВЕТОВ  С  ПЕРВОГО  РАЗА", 7080, 3240, 3615, 255, peach, colour::none, sans825},
          {"Text11", K::Text, "", 10800, 3120, 375, 375, colour::windowBackground, colour::red, sans12b, nullptr, 25},
          {"Label6", K::Label, "ПРАВИЛЬНЫХ ОТВЕТОВ СО  ВТОРОГО  РАЗА", 7080, 3840, 3615, 255, peach, colour::none, sans825},
          {"Text12", K::Text, "", 10800, 3720, 375, 375, colour::windowBackground, colour::blue, sans12b, nullptr, 26},
          {"Label7", K::Label, "НЕОТВЕЧЕННЫХ  ЗАДАНИЙ", 7080, 4440, 3615, 255, peach, colour::none, sans825},
          {"Text13", K::Text, "", 10800, 4320, 375, 375, colour::windowBackground, colour::none, sans12b, nullptr, 27},
          {"Label8", K::Label, "ВСЕГО  ЗАДАНИЙ  ОТРАБОТАНО", 7080, 5040, 3615, 255, peach, colour::none, sans825},
          {"Text14", K::Text, "", 10800, 4920, 375, 375, colour::windowBackground, 0x0000C000, sans12b, nullptr, 28},
          {"Label9", K::Label, "НАЧИСЛЕНО  БАЛЛОВ", 7440, 5640, 3135, 375, peach, colour::none, sans12b},
          {"Text10", K::Text, "0", 10680, 5520, 495, 495, colour::windowBackground, colour::red, sans135, nullptr, 29},
          {"Picture1", K::Surface, nullptr, 11640, 3120, 2055, 6135, colour::tooltipBackground, colour::none, sans825},
          {"Label12", K::Label, "%", 1320, 360, 255, 375, colour::tooltipBackground, colour::red, sans135, nullptr, -1, "Picture1"},
          {"Text15", K::Text, "", 12120, 3480, 855, 375, colour::windowBackground, colour::red, sans135, nullptr, 30},
          {"Label13", K::Label, "", 8160, 9600, 7575, 375, peach, colour::red, times18b},
          {"Label14", K::Label, "", 8160, 10080, 7575, 375, peach, colour::red, times18b},
          {"Command12", K::Button, "ПРОДОЛЖИТЬ  ТЕСТИРОВАНИЕ ?", 1200, 9360, 5535, 495, 0x00FF80FF, colour::none, {"Times New Roman", 15.75, true}, nullptr, 24, nullptr, Hidden},
      })
{
    setWindowTitle(QStringLiteral("REZU: тестирование"));
    setFont(toQFont(sans825));
    addDecorations(this,
                   {{Shape::RoundedRectangle, 6840, 2880, 4575, 3375, panelBlue, 3, colour::none, "Shape1"}},
                   {{6840, 3600, 11400, 3600, panelBlue, 2, "Line1"},
                    {6840, 4200, 11400, 4200, panelBlue, 2, "Line2"},
                    {6840, 4800, 11400, 4800, panelBlue, 2, "Line3"},
                    {6840, 5400, 11400, 5400, panelBlue, 2, "Line4"}});
    for (const char *name : {"Label10", "Label11", "Label5", "Label6", "Label7", "Label8", "Label9"})
        fitOnOneLine(ui_.get<QLabel>(name));
    setFirstFocus([this] { return ui_.firstInTabOrder(); });

    // k is captured by value, so each button keeps its own task number after the loop has moved
    // on.
    for (int k = 1; k <= 9; ++k)
        connect(taskButton(k), &QPushButton::clicked, this, [this, k] { openTask(qint16(k)); });
    // The values 1..4 must match the numbering used in rightOptions, because isRight compares the
    // two directly.
    bindChoice(ui_, {{"Option1", 1}, {"Option2", 2}, {"Option3", 3}, {"Option4", 4}}, chosenOption_);
    connect(ui_.get<QPushButton>("Command10"), &QPushButton::clicked, this, [this] { confirmFirst(); });
    connect(ui_.get<QPushButton>("Command11"), &QPushButton::clicked, this, [this] { confirmSecond(); });
    connect(ui_.get<QPushButton>("Command12"), &QPushButton::clicked, this, [this] { continueTesting(); });
    load();
}

// Works on a control inside the window, not on the window itself. Inside this class the name hides
// the inherited show() without arguments, and hide below does the same.
void TestWindow::show(const char *name) const
{
    ui_.widget(name)->show();
}

void TestWindow::hide(const char *name) const
{
    ui_.widget(name)->hide();
}

// Lets callers treat text boxes and labels alike: the control is tried as a QLineEdit first and
// otherwise taken as a QLabel. Names of other kinds of control do not belong here.
void TestWindow::setText(const char *name, const QString &text) const
{
    if (auto *box = qobject_cast<QLineEdit *>(ui_.widget(name)))
        box->setText(text);
    else
        ui_.get<QLabel>(name)->setText(text);
}

// k runs from 1 to 9 and is not checked; pointsBox has the same precondition.
QPushButton *TestWindow::taskButton(int k) const
{
    return ui_.get<QPushButton>(taskButtons[k - 1]);
}

QLineEdit *TestWindow::pointsBox(int k) const
{
    return ui_.get<QLineEdit>(pointsBoxes[k - 1]);
}

// Enabling is separate from showing: buttons of finished tasks are enabled here as well but stay
// hidden, so they cannot be used again in this pass.
void TestWindow::setTaskButtonsEnabled(bool enabled) const
{
    for (int k = 1; k <= 9; ++k)
        taskButton(k)->setEnabled(enabled);
}

// Picks the picture by currentTask_, which therefore has to be set before the call.
void TestWindow::showListPicture(const char *box, int list) const
{
    imageList(list).show(*ui_.get<PictureBox>(box), currentTask_);
}

// Called once, from the constructor. continueTesting resets the counters itself and leaves
// answerKey_ alone, so the key loaded here serves every later pass.
void TestWindow::load()
{
    confirmed_ = 0;
    rightFirst_ = 0;
    rightSecond_ = 0;
    totalPoints_ = 0;
    percentage_ = 0;
    answerKey_ = rightOptions;
}

// Opens task k, 1..9. Its button is hidden for the rest of the pass, which keeps a task from being
// scored twice and lets confirmed_ reach 9 only when all tasks have been answered.
void TestWindow::openTask(qint16 k)
{
    show("Label2");
    for (const char *name : {"Image1", "Image2", "Image3", "Image4", "Image5"})
        show(name);
    for (const char *name : options)
        show(name);
    show("Command10");
    // The width is set on every opening, not just for task 7, because the boxes keep their last
    // size: task 3 opened after task 7 needs the wide boxes back.
    for (const char *name : answerPictures) {
        QWidget *box = ui_.widget(name);
        box->resize(twipsToPixels(k == 7 ? narrowAnswerWidth : answerWidth), box->height());
    }
    // Must come before the showListPicture calls below, or they would show the previous task's
    // pictures.
    currentTask_ = k;
    taskNumberText_ = numberText(k);
    showListPicture("Image1", 1);
    // List 1 is the statement, so the answers start at list 2: j = 0 puts list 2 into Image2
    // beside Option1, and j = 3 puts list 5 into Image5 beside Option4.
    for (int j = 0; j < 4; ++j)
        showListPicture(answerPictures[j], j + 2);
    setText("Label1", QStringLiteral("Задание № ") + taskNumberText_);
    taskButton(k)->hide();
    // No other task opens before this one has ended, so every opened task can be finished.
    setTaskButtonsEnabled(false);
}

// A right answer earns a full point and ends the task. A wrong one leaves the task open with its
// options still clickable, shows the hint and swaps Command10 for Command11, so the next
// confirmation goes to confirmSecond. Points and chart stay untouched until then.
void TestWindow::confirmFirst()
{
    // Counted before judging and only here, so a task adds one however many attempts it takes.
    ++confirmed_;
    setText("Text14", numberText(confirmed_));
    if (!isRight(answerKey_[currentTask_], chosenOption_)) {
        show("Label3");
        show("Image6");
        show("Command11");
        hide("Command10");
        showListPicture("Image6", 6);
        return;
    }
    ++rightFirst_;
    setText("Text11", numberText(rightFirst_));
    taskPoints_ = 10;
    totalPoints_ += 10;
    pointsBox(currentTask_)->setText(pointsText(taskPoints_));
    setText("Text10", pointsText(totalPoints_));
    endTask();
    // The verdict comes before drawChart on this path, which is why showVerdict works out the
    // percentage itself instead of relying on the chart's value.
    if (confirmed_ == 9)
        showVerdict(Attempt::First);
    drawChart();
}

// Ends the task whether the answer is right or not. A right answer earns 5 tenths. A wrong one
// leaves the task's points box at its "0" and does not touch taskPoints_, so that field is still 0
// at the verdict only if no task has scored.
void TestWindow::confirmSecond()
{
    if (isRight(answerKey_[currentTask_], chosenOption_)) {
        ++rightSecond_;
        taskPoints_ = 5;
        totalPoints_ += 5;
        setText("Text12", numberText(rightSecond_));
        pointsBox(currentTask_)->setText(pointsText(taskPoints_));
        setText("Text10", pointsText(totalPoints_));
    }
    drawChart();
    hide("Label3");
    hide("Image6");
    hide("Command11");
    endTask();
    // Tasks missed on both attempts: with 5 confirmed, 3 right at first and 1 on the second try,
    // this shows 1. A right first answer raises confirmed_ and rightFirst_ together, so
    // confirmFirst has no need to refresh the figure.
    setText("Text13", numberText(qint16(confirmed_ - rightFirst_ - rightSecond_)));
    if (confirmed_ == 9)
        showVerdict(Attempt::Second);
}

// Common end of both attempts. The hint, its label and the second button are not part of taskArea,
// so confirmSecond hides those itself.
void TestWindow::endTask()
{
    setText("Label1", QString());
    for (const char *name : taskArea)
        hide(name);
    setTaskButtonsEnabled(true);
}

// Expects taskPoints_ and totalPoints_ to be final for the pass, so it is called after the last
// task has been scored.
void TestWindow::showVerdict(Attempt attempt)
{
    show("Command12");
    QLineEdit *nameBox = windows_.get<StartWindow>(QStringLiteral("Form1")).nameBox();
    // The name is copied before the box is emptied; the box is then blank when the next pupil
    // reaches the start window.
    pupilName_ = nameBox->text();
    nameBox->setText(QString());
    percentage_ = percentage(totalPoints_);
    setText("Label13", QStringLiteral("Ну что, ") + pupilName_ + QStringLiteral(", "));
    fitOnOneLine(ui_.get<QLabel>("Label13"));   // a long full name stays whole
    setText("Label14", gradeMessage(taskPoints_, percentage_, attempt));
}

// Draws over the previous chart without erasing it. That works because the total never falls
// within a pass, so a new bar covers the old one, and the frame, ticks and labels land on the same
// places.
void TestWindow::drawChart()
{
    Surface &s = *ui_.get<Surface>("Picture1");
    // Sets the corners to (0, 150) at top left and (100, 0) at bottom right, so y grows upwards.
    // The 0 % line lies at y = 10 and 100 % at y = 110, hence the 10 added to the percentage: a
    // total of 45 tenths is 50 % and the bar's top is at 60.
    s.setScale(0, 150, 100, 0);
    percentage_ = percentage(totalPoints_);
    s.filledBox(30, percentage_ + 10.0f, 60, 10, colour::green);
    // The thick pen is for the frame alone; the width goes back to 1 before the ticks are drawn.
    s.setPenWidth(3);
    s.box(30, 110, 60, 10, colour::red);
    setText("Text15", percentageText(percentage_));
    s.setPenWidth(1);
    for (tick_ = 0; tick_ <= 10; ++tick_) {
        // For tick_ = 4 the mark is at y = 50, level with 40 % on the bar, and its label "40 %"
        // starts from y = 52, just right of the mark.
        const qint16 at = qint16(10 * tick_ + 10);
        s.line(60, at, 65, at, colour::red);
        s.setCurrent(67, 10 * tick_ + 12);
        s.print({qint16(tick_ * 10), " %"});
    }
}

// Prepares the next pass and returns to the start window. The task buttons only need showing,
// since endTask has already enabled them.
void TestWindow::continueTesting()
{
    hide("Command12");
    for (int k = 1; k <= 9; ++k)
        taskButton(k)->show();
    const QString zero = numberText(qint16(0));
    for (int k = 1; k <= 9; ++k)
        pointsBox(k)->setText(zero);
    setText("Text10", zero);
    for (const char *name : {"Text11", "Text12", "Text13", "Text14"})
        setText(name, QString());
    setText("Text15", zero);
    // Has to return to 0 along with the total, because gradeMessage uses it to recognise a pass
    // without any points.
    taskPoints_ = 0;
    percentage_ = 0;
    totalPoints_ = 0;
    confirmed_ = 0;
    rightFirst_ = 0;
    rightSecond_ = 0;
    setText("Label13", QString());
    setText("Label14", QString());
    windows_.show(QStringLiteral("Form1"));
    windows_.hide(QStringLiteral("Form2"));
    // The next pupil's bar starts on a blank chart.
    ui_.get<Surface>("Picture1")->clear();
}

} // namespace formula_test
