/*
 * Asks for a function value, computes the angle that has it and shows that angle in radians, in
 * degrees, minutes and seconds, and on a circle picture. Control runs from Command1 through
 * calculate and askValue to valueGiven, which receives the answer and may go back to askValue. An
 * accepted answer is stored in v_ and its angle in x_, and showAngle and drawInverseCircle work
 * from these. A function must be chosen first, or the button does nothing.
 */
#include "inverse_trigonometry_window.h"
#include "inverse_trigonometry_pictures.h"
#include "selection_window.h"
#include "trigonometry.h"
#include "unit_circle.h"

#include "common/choices.h"
#include "common/input_box.h"
#include "common/numbers.h"
#include "common/option_look.h"
#include "common/picture_box.h"
#include "common/surface.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kvintor {

using namespace common;
using K = common::Kind;

namespace {
constexpr quint32 background = 0x00C0FFC0;
constexpr quint32 optionBack = 0x00C0C0FF;
const FontSpec serif1425 = {"Times New Roman", 14.25};
const FontSpec sans825b = {"MS Sans Serif", 8.25, true};
const FontSpec sans12 = {"MS Sans Serif", 12};
const FontSpec sans12b = {"MS Sans Serif", 12, true};
const FontSpec sans18 = {"MS Sans Serif", 18};
const char *const unitTip = "ВЫБОР РАЗМЕРНОСТИ УГЛА";
// Each size keeps the proportions of the strip drawn for it: 930 / 9360 and 16.40 mm / 165.01 mm
// are both about 0.0994. If a strip's height changes in drawInversePictures, its value here has to
// change with it.
constexpr int rangeWidth = 9360, rangeHeight = 765;
constexpr int angleWidth = 9360, angleHeight = 930;
constexpr int axisWidth = 9360, axisHeight = 705;
} // namespace

// windows is held by reference and must outlive this form. The four axis names carry Picture1 as
// the control they lie inside, so their left and top count from its corner: Image17, at 3480,
// stands at about 9000 + 3480 = 12480 across the window, and it moves along when Picture1 is
// moved.
InverseTrigonometryWindow::InverseTrigonometryWindow(WindowSet &windows)
    : Window("Form4", background, "Kvintor — обратные тригонометрические функции"), windows_(windows),
      ui_(this, {
          // name, kind, caption, left, top, width, height, background, text, font, tooltip, tab, inside, look
          {"Label21", K::Label, "ВЫБЕРИТЕ ФУНКЦИЮ", 360, 840, 1575, 735, background, colour::none, serif1425},
          {"Label5", K::Label, " ДИАПАЗОН  ИЗМЕНЕНИЯ", 2400, 840, 2055, 615, background, colour::none, serif1425},
          {"Label6", K::Label, "       ГЛАВНЫЕ  ЗНАЧЕНИЧЕНИЯ", 5400, 840, 2415, 615, background, colour::none, serif1425},
          {"Option1", K::Option, "sin X", 480, 1680, 1335, 375, optionBack, colour::none, sans18, unitTip, 1},
          {"Option2", K::Option, "cos X", 480, 2280, 1335, 375, optionBack, colour::none, sans18, unitTip, 2},
          {"Option3", K::Option, "tg X", 480, 2880, 1335, 435, optionBack, colour::none, sans18, nullptr, 3},
          {"Option4", K::Option, "ctg X", 480, 3480, 1335, 435, optionBack, colour::none, sans18, nullptr, 4},
          {"Command1", K::Button, "ПОДТВЕРДИТЕ  ВЫБОР", 240, 4320, 3255, 735, 0x00FFC0C0, colour::none, {"Times New Roman", 14.25, true}, nullptr, 0, nullptr, Wrapped},
          {"Label4", K::Label, "", 360, 5400, 1095, 495, background, colour::none, {"Times New Roman", 18, true}},
          {"Text5", K::Text, "", 1560, 5400, 1815, 450, colour::none, colour::none, {"Times New Roman", 15.75}, nullptr, 5},
          {"Label12", K::Label, "Величина угла в РАДИАНАХ:", 600, 6360, 2655, 255, background, colour::red, sans825b},
          {"Text4", K::Text, "0", 1080, 6720, 1455, 375, colour::none, colour::none, sans12b, nullptr, 6},
          {"Label11", K::Label, "Величина угла в ГРАДУСАХ:", 600, 7560, 2655, 255, background, colour::red, sans825b},
          {"Label1", K::Label, "Градусы", 720, 7920, 1095, 255, background, colour::none, sans12},
          {"Text1", K::Text, "0", 2160, 7920, 855, 375, colour::none, colour::none, sans12b, nullptr, 7},
          {"Label2", K::Label, "Минуты", 720, 8280, 855, 255, background, colour::none, sans12},
          {"Text2", K::Text, "0", 2160, 8280, 855, 375, colour::none, colour::none, sans12b, nullptr, 8},
          {"Label3", K::Label, "Секунды", 720, 8640, 1095, 255, background, colour::none, sans12},
          {"Text3", K::Text, "0", 2160, 8640, 855, 375, colour::none, colour::none, sans12b, nullptr, 9},
          {"Picture1", K::Surface, nullptr, 9000, 4440, 6375, 6375, colour::tooltipBackground, colour::none, {"Times New Roman", 9.75, true}, nullptr, -1, nullptr, Bordered},
          {"Command2", K::Button, "ПЕРЕХОД  НА  ГЛАВНУЮ  СТРАНИЦУ", 6120, 120, 6855, 375, 0x00FFC0FF, colour::none, {"Times New Roman", 15.75}, nullptr, 10},
          // The range table's entries: the function's range, then its inverse's.
          {"Image8", K::Picture, nullptr, 2160, 1560, rangeWidth, rangeHeight},
          {"Image5", K::Picture, nullptr, 4800, 1560, rangeWidth, rangeHeight},
          {"Image3", K::Picture, nullptr, 2160, 2280, rangeWidth, rangeHeight},
          {"Image6", K::Picture, nullptr, 5040, 2280, rangeWidth, rangeHeight},
          {"Image4", K::Picture, nullptr, 2160, 2880, rangeWidth, rangeHeight},
          {"Image2", K::Picture, nullptr, 4800, 2880, rangeWidth, rangeHeight},
          {"Image1", K::Picture, nullptr, 2160, 3480, rangeWidth, rangeHeight},
          {"Image7", K::Picture, nullptr, 5040, 3480, rangeWidth, rangeHeight},
          {"Image9", K::Picture, nullptr, 9600, 600, 8400, 2835, colour::none, colour::none, {}, nullptr, -1, nullptr, Stretched},
          // The angles 0, pi/2, pi and -pi/2 around the unit circle; the axis names inside it.
          {"Image10", K::Picture, nullptr, 15480, 7320, angleWidth, angleHeight},
          {"Image13", K::Picture, nullptr, 11760, 3840, angleWidth, angleHeight},
          {"Image12", K::Picture, nullptr, 8520, 7200, angleWidth, angleHeight},
          {"Image11", K::Picture, nullptr, 11760, 10800, angleWidth, angleHeight},
          {"Image17", K::Picture, nullptr, 3480, 1200, axisWidth, axisHeight, colour::none, colour::none, {}, nullptr, -1, "Picture1"},
          {"Image16", K::Picture, nullptr, 4800, 2760, axisWidth, axisHeight, colour::none, colour::none, {}, nullptr, -1, "Picture1"},
          {"Image14", K::Picture, nullptr, 4800, 0, axisWidth, axisHeight, colour::none, colour::none, {}, nullptr, -1, "Picture1"},
          {"Image15", K::Picture, nullptr, 5760, 1560, axisWidth, axisHeight, colour::none, colour::none, {}, nullptr, -1, "Picture1"},
      })
{
    // The frame and the rules of the range table share their ends: 240 + 8175 = 8415 is the
    // frame's right side and the end of each horizontal rule. The rule at 2160 runs between
    // Option1, which ends at 1680 + 375 = 2055, and Option2, which starts at 2280.
    addDecorations(this,
                   {{Shape::Rectangle, 240, 720, 8175, 3375, colour::black, 2},
                    {Shape::RoundedRectangle, 240, 5280, 3255, 735, colour::blue, 2},
                    {Shape::RoundedRectangle, 240, 6240, 3255, 975, 0x00008000, 2},
                    {Shape::RoundedRectangle, 240, 7440, 3255, 1695, 0x000000C0, 2}},
                   {{240, 1560, 8415, 1560, colour::black, 2},
                    {240, 2160, 8415, 2160, colour::black, 2},
                    {240, 2760, 8415, 2760, colour::black, 2},
                    {240, 3360, 8415, 3360, colour::black, 2},
                    {2040, 720, 2040, 4080, colour::black, 2},
                    {4680, 720, 4680, 4080, colour::black, 2}});
    trigonometryStatusBar(this, "Обратные тригонометрические функции", "arcsin  arccos  arctg  arcctg");
    drawInversePictures(ui_);
    // The table's heads show its rules through them.
    for (const char *head : {"Label21", "Label5", "Label6"})
        ui_.widget(head)->setAutoFillBackground(false);
    // The text pictures only show: they never take the mouse from what lies under them.
    for (PictureBox *picture : findChildren<PictureBox *>())
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    standardIndicators(this);
    setFirstFocus([this] { return ui_.firstInTabOrder(); });

    // No slot of this class answers an option button: bindChoice links the four of them with
    // function_, and calculate looks at the choice only when Command1 is pressed. Until then the
    // boxes and the circle still show the previous calculation.
    bindChoice(ui_, {{"Option1", Sine}, {"Option2", Cosine}, {"Option3", Tangent}, {"Option4", Cotangent}},
               function_);
    connect(ui_.get<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { calculate(); });
    connect(ui_.get<QPushButton>("Command2"), &QPushButton::clicked, this,
            [this] { returnToSelection(windows_); });
}

// Only starts the calculation. The result comes later, in valueGiven, so code placed after
// askValue must not count on v_ or x_ being new.
void InverseTrigonometryWindow::calculate()
{
    if (function_ == NoFunction)
        return;
    askValue();
}

// The value prompt; the calculation goes on in valueGiven once the user has answered.
void InverseTrigonometryWindow::askValue()
{
    // The text names the function in place of %1, points to the range table and promises zero as
    // the default. The prompt therefore starts with "0" below, and the two have to change
    // together.
    const QString prompt =
        QStringLiteral("ВВЕДИТЕ ЗНАЧЕНИЕ ФУНКЦИИ   %1,  ДИАПАЗОН  ИЗМЕНЕНИЯ  УКАЗАН  В  ТАБЛИЦЕ, "
                       "ПО  УМОЛЧАНИЮ  ВЕЛИЧИНА  ФУНКЦИИ  РАВНА  НУЛЮ.")
            .arg(functionName(function_));
    // The callback captures only this, so valueGiven works with function_ as it stands when the
    // answer arrives. A repeated prompt starts from "0" again, not from the refused value.
    askInput(this, {prompt, QStringLiteral("ПРОГРАММА Kvintor"), QStringLiteral("0"), QPoint(3800, 4650)},
             [this](const std::optional<QString> &answer) { valueGiven(answer); });
}

// Tests the answer in three steps before any member changes, so a cancelled, unreadable or refused
// entry leaves v_, x_, the boxes and the circle as they were.
void InverseTrigonometryWindow::valueGiven(const std::optional<QString> &answer)
{
    if (!answer)
        return;   // cancelled: the window stays as it was
    const auto v = parseFloat(*answer);
    if (!v)
        return;   // not a number: nothing is calculated
    // For the sine, 1.5 ends here, as no real angle has that sine. The new prompt brings its own
    // call of valueGiven, hence the return.
    if (!acceptedValue(function_, *v)) {
        askValue();   // a sine or cosine beyond -1..1: the same prompt again
        return;
    }
    // v_ and x_ must be set before showAngle, which reads them as members. For the sine and 0.5,
    // x_ becomes about 0.5236, which is pi / 6 or 30 degrees.
    v_ = *v;
    x_ = inverseAngle(function_, v_);
    showAngle();
    drawInverseCircle(*ui_.get<Surface>("Picture1"), function_, v_, x_);
}

// Fills the boxes from function_, v_ and x_ and reads nothing back from them, so text typed into
// these boxes has no effect on the calculation and is replaced by the next result.
void InverseTrigonometryWindow::showAngle()
{
    ui_.get<QLabel>("Label4")->setText(functionName(function_));
    ui_.get<QLineEdit>("Text5")->setText(numberText(v_));
    deg_ = degreesFromRadians(x_);
    const DegreeParts parts = degreeParts(deg_);
    ui_.get<QLineEdit>("Text1")->setText(numberText(parts.degrees));
    ui_.get<QLineEdit>("Text2")->setText(numberText(parts.minutes));
    ui_.get<QLineEdit>("Text3")->setText(numberText(parts.seconds));
    // Taken from x_ itself and not from the degree parts, so the split into degrees, minutes and
    // seconds cannot alter the radians shown.
    ui_.get<QLineEdit>("Text4")->setText(cutText(x_, 6));
}

} // namespace kvintor
