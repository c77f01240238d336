/*
 * Builds the calculator window from one table of controls, then answers clicks: an option button
 * picks the unit through chooseUnit, and the calculate button runs compute, which reads the fields
 * of that unit, fills in those of the other and redraws the pictures. The angle is kept in deg_
 * and r_, and unit_ decides which of the two is derived from the other. The function texts are
 * made before the circle is drawn, because drawing it returns an angle that may have been moved;
 * that angle replaces r_ and feeds the graph strips.
 */
#include "trigonometry_window.h"
#include "graph_strips.h"
#include "selection_window.h"
#include "trigonometry.h"
#include "unit_circle.h"

#include "common/formula.h"
#include "common/input.h"
#include "common/numbers.h"
#include "common/option_look.h"
#include "common/picture_box.h"
#include "common/surface.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kvintor {

using namespace common;
using K = common::Kind;

namespace {
// Colours hold red in the lowest byte, then green, then blue, so 0x0000FFFF below is full red plus
// full green, which makes yellow.
constexpr quint32 background = 0x00C0E0FF;
constexpr quint32 face = colour::buttonFace;   // the pictures and their labels
constexpr quint32 green = 0x0000C000;
constexpr quint32 yellow = 0x0000FFFF;
const FontSpec defaultFont = {};
const FontSpec sans825b = {"MS Sans Serif", 8.25, true};
const FontSpec sans975 = {"MS Sans Serif", 9.75};
const FontSpec sans975b = {"MS Sans Serif", 9.75, true};
const FontSpec sans12 = {"MS Sans Serif", 12};
const FontSpec sans12b = {"MS Sans Serif", 12, true};
const FontSpec sans135b = {"MS Sans Serif", 13.5, true};
const FontSpec sans24b = {"MS Sans Serif", 24, true};
const char *const unitTip = "ВЫБОР РАЗМЕРНОСТИ УГЛА";
} // namespace

// Positions and sizes in the table are twips, 15 to a pixel. A control that names a picture in the
// inside column is placed from that picture's corner: Label23 at left 4800 lies in Picture1, which
// itself starts at 6120. The tab column leads through the input fields (0 to 3), the calculate
// button (4), the results (5 to 10), the unit options (11 and 12) and the return button (13).
// Label11 and Label12 start hidden until chooseUnit shows one of them. The names are the keys by
// which the code below finds its controls.
TrigonometryWindow::TrigonometryWindow(WindowSet &windows)
    : Window("Form3", background, "Kvintor — тригонометрические функции"), windows_(windows),
      ui_(this, {
          // name, kind, caption, left, top, width, height, background, text, font, tooltip, tab, inside, look
          {"Label13", K::Label, "ВЫБЕРИТЕ  РАЗМЕРНОСТЬ", 480, 3480, 3015, 255, background, colour::blue, sans975, unitTip},
          {"Label14", K::Label, "УГЛА  ДЛЯ  РАСЧЕТА", 840, 3720, 2175, 255, background, colour::blue, sans975},
          {"Option1", K::Option, "Градусы", 600, 4080, 1335, 375, background, colour::none, sans975, unitTip, 11},
          {"Option2", K::Option, "Радианы", 2040, 4080, 1335, 375, background, colour::none, sans975, unitTip, 12},
          {"Label11", K::Label, "ВВЕДИТЕ ВЕЛИЧИНУ УГЛА:", 720, 4680, 2655, 255, background, colour::red, sans825b, nullptr, -1, nullptr, Hidden},
          {"Label1", K::Label, "Градусы", 1200, 5040, 1095, 255, background, colour::none, sans12},
          {"Text1", K::Text, "0", 2400, 5040, 855, 375, colour::none, colour::none, sans12b, nullptr, 0},
          {"Label2", K::Label, "Минуты", 1320, 5520, 855, 255, background, colour::none, sans12},
          {"Text2", K::Text, "0", 2400, 5520, 855, 375, colour::none, colour::none, sans12b, nullptr, 1},
          {"Label3", K::Label, "Секунды", 1200, 6000, 1095, 255, background, colour::none, sans12},
          {"Text3", K::Text, "0", 2400, 6000, 855, 375, colour::none, colour::none, sans12b, nullptr, 2},
          {"Label12", K::Label, "ВВЕДИТЕ ВЕЛИЧИНУ УГЛА:", 720, 6720, 2655, 255, background, colour::red, sans825b, nullptr, -1, nullptr, Hidden},
          {"Label4", K::Label, "Радианы", 720, 7080, 1095, 255, background, colour::none, sans12},
          {"Text4", K::Text, "0", 1920, 7080, 1455, 375, colour::none, colour::none, sans12b, nullptr, 3},
          {"Command1", K::Button, "РАСЧЕТ ТРИГОНОМЕТРИЧЕСКИХ ФУНКЦИЙ", 480, 7800, 3015, 495, 0x0080FFFF, colour::none, defaultFont, nullptr, 4, nullptr, Wrapped},
          {"Label5", K::Label, "СИНУС", 840, 8400, 735, 255, background, colour::none, defaultFont},
          {"Text5", K::Text, "", 600, 8640, 1215, 375, colour::none, colour::none, sans975b, nullptr, 5},
          {"Label6", K::Label, "КОСИНУС", 2400, 8400, 855, 255, background, colour::none, defaultFont},
          {"Text6", K::Text, "", 2160, 8640, 1215, 375, colour::none, colour::none, sans975b, nullptr, 6},
          {"Label7", K::Label, "ТАНГЕНС", 840, 9120, 855, 255, background, colour::none, defaultFont},
          {"Text7", K::Text, "", 600, 9360, 1215, 375, colour::none, colour::none, sans975b, nullptr, 7},
          {"Label8", K::Label, "КОТАНГЕНС", 2280, 9120, 1095, 255, background, colour::none, defaultFont},
          {"Text8", K::Text, "", 2160, 9360, 1215, 375, colour::none, colour::none, sans975b, nullptr, 8},
          {"Label9", K::Label, "СЕКАНС", 840, 9840, 855, 255, background, colour::none, defaultFont},
          {"Text9", K::Text, "", 600, 10080, 1215, 375, colour::none, colour::none, sans975b, nullptr, 9},
          {"Label10", K::Label, "КОСЕКАНС", 2280, 9840, 975, 255, background, colour::none, defaultFont},
          {"Text10", K::Text, "", 2160, 10080, 1215, 375, colour::none, colour::none, sans975b, nullptr, 10},
          {"Command2", K::Button, "ПЕРЕХОД  НА  ГЛАВНУЮ  СТРАНИЦУ", 6120, 120, 6855, 375, 0x00C0FFC0, colour::none, {"Times New Roman", 18}, nullptr, 13},
          {"Picture1", K::Surface, nullptr, 6120, 600, 10800, 10800, face, colour::none, defaultFont, nullptr, -1, nullptr, Bordered},
          {"Picture2", K::Surface, nullptr, 3720, 4680, 2295, 855, face, colour::none, defaultFont, nullptr, -1, nullptr, Bordered},
          {"Picture3", K::Surface, nullptr, 3720, 5760, 2295, 855, face, colour::none, defaultFont, nullptr, -1, nullptr, Bordered},
          {"Picture4", K::Surface, nullptr, 3720, 6840, 2295, 2175, face, colour::none, defaultFont, nullptr, -1, nullptr, Bordered},
          {"Picture5", K::Surface, nullptr, 3720, 9240, 2295, 2175, face, colour::none, defaultFont, nullptr, -1, nullptr, Bordered},
          {"Equation1", K::Picture, nullptr, 3720, 360, 2190, 4065},
          // The pictures' overlay labels: names of the lines and curves, signs of the quadrants.
          {"Label21", K::Label, "Cos", 10200, 5400, 495, 255, face, colour::none, sans12b, nullptr, -1, "Picture1"},
          {"Label22", K::Label, "Csc", 10200, 5040, 495, 255, face, green, sans12b, nullptr, -1, "Picture1"},
          {"Label23", K::Label, "Sin", 4800, 120, 375, 255, face, colour::none, sans12b, nullptr, -1, "Picture1"},
          {"Label24", K::Label, "Sc", 4800, 360, 375, 255, face, colour::magenta, sans12b, nullptr, -1, "Picture1"},
          {"Label25", K::Label, "Ctg", 10200, 3600, 495, 375, face, colour::blue, sans12b, nullptr, -1, "Picture1"},
          {"Label26", K::Label, "Tg", 6240, 120, 375, 375, face, colour::blue, sans12b, nullptr, -1, "Picture1"},
          {"Label33", K::Label, "Sin + Cos - Tg  - Ctg - Sc  - Csc+", 120, 120, 615, 1455, face, colour::none, sans975b, nullptr, -1, "Picture1"},
          {"Label34", K::Label, "Sin + Cos + Tg  + Ctg + Sc  + Csc+", 9960, 120, 615, 1575, face, colour::none, sans975b, nullptr, -1, "Picture1"},
          {"Label35", K::Label, "Sin - Cos + Tg  - Ctg - Sc  + Csc-", 9960, 9120, 735, 1455, face, colour::none, sans975b, nullptr, -1, "Picture1"},
          {"Label36", K::Label, "Sin - Cos - Tg  + Ctg + Sc  - Csc-", 120, 9120, 735, 1455, face, colour::none, sans975b, nullptr, -1, "Picture1"},
          {"Label37", K::Label, "II", 240, 1680, 375, 495, face, colour::none, sans24b, nullptr, -1, "Picture1"},
          {"Label38", K::Label, "III", 120, 8520, 615, 495, face, colour::none, sans24b, nullptr, -1, "Picture1"},
          {"Label39", K::Label, "IV", 9840, 8400, 735, 615, face, colour::none, sans24b, nullptr, -1, "Picture1"},
          {"Label40", K::Label, "I", 10080, 1680, 255, 615, face, colour::none, sans24b, nullptr, -1, "Picture1"},
          {"Label27", K::Label, "Sin", 1920, 0, 255, 255, face, green, defaultFont, nullptr, -1, "Picture2"},
          {"Label28", K::Label, "Cos", 1440, 0, 375, 255, face, colour::magenta, defaultFont, nullptr, -1, "Picture3"},
          {"Label29", K::Label, "Tg", 1920, 0, 375, 255, face, green, defaultFont, nullptr, -1, "Picture4"},
          {"Label30", K::Label, "Ctg", 1920, 360, 375, 255, face, colour::magenta, defaultFont, nullptr, -1, "Picture4"},
          {"Label31", K::Label, "Sc", 1920, 0, 375, 255, face, colour::magenta, defaultFont, nullptr, -1, "Picture5"},
          {"Label32", K::Label, "Csc", 1920, 240, 495, 255, face, green, defaultFont, nullptr, -1, "Picture5"},
          // The right triangle's letters.
          {"Label16", K::Label, "A", 240, 2520, 375, 375, background, colour::none, sans135b},
          {"Label17", K::Label, "B", 3360, 480, 375, 375, background, colour::none, sans135b},
          {"Label15", K::Label, "С", 3360, 2520, 375, 375, background, colour::none, sans135b},   // Cyrillic С
          {"Label18", K::Label, "c", 1440, 1320, 375, 375, background, colour::none, sans135b},
          {"Label19", K::Label, "a", 3480, 1560, 375, 375, background, colour::none, sans135b},
          {"Label20", K::Label, "b", 1920, 2880, 375, 375, background, colour::none, sans135b},
      })
{
    // Shapes are given as left, top, width and height, lines as two end points, in the same twips
    // as the controls. The triangle has A at (480, 2640), the right angle at (3240, 2640) and B at
    // (3240, 600); Line12 and Line13 close a square of 360 twips in the right angle, and Line4 to
    // Line6 mark the angle at A. The yellow lines at 1080, 1680, 2400, 3120 and 3720 are the row
    // borders that drawRatioDefinitions repeats in its own table, so both must change together.
    addDecorations(this,
                   {{Shape::Rectangle, 3720, 360, 2175, 4095, yellow, 3, colour::none, "Shape4"},
                    {Shape::RoundedRectangle, 360, 4560, 3255, 1935, 0x000000C0, 2, colour::none, "Shape1"},
                    {Shape::RoundedRectangle, 360, 6600, 3255, 975, 0x00008000, 2, colour::none, "Shape2"},
                    {Shape::RoundedRectangle, 360, 7680, 3255, 2895, colour::magenta, 4, colour::none, "Shape3"}},
                   {{480, 2640, 3240, 2640, colour::black, 3, "Line1"},
                    {3240, 2640, 3240, 600, colour::black, 3, "Line2"},
                    {480, 2640, 3240, 600, colour::black, 3, "Line3"},
                    {2880, 2280, 3240, 2280, colour::black, 3, "Line13"},
                    {2880, 2280, 2880, 2640, colour::black, 3, "Line12"},
                    {1080, 2160, 1200, 2400, colour::black, 2, "Line4"},
                    {1200, 2400, 1200, 2520, colour::black, 2, "Line5"},
                    {1200, 2520, 1200, 2640, colour::black, 2, "Line6"},
                    {3720, 1080, 5880, 1080, yellow, 2, "Line7"},
                    {3720, 1680, 5880, 1680, yellow, 2, "Line8"},
                    {3720, 2400, 5880, 2400, yellow, 2, "Line9"},
                    {3720, 3120, 5880, 3120, yellow, 2, "Line10"},
                    {3720, 3720, 5880, 3720, yellow, 2, "Line11"}});
    trigonometryStatusBar(this, "Тригонометрический калькулятор", "sin  cos  tg  ctg  sc  csc");
    // The formulas are sized from the Equation1 box, so this call needs the controls to exist
    // already.
    drawRatioDefinitions();
    // The triangle's letters show the window through them: the hypotenuse runs past "c".
    for (const char *letter : {"Label15", "Label16", "Label17", "Label18", "Label19", "Label20"})
        ui_.widget(letter)->setAutoFillBackground(false);
    standardIndicators(this);
    setFirstFocus([this] { return ui_.firstInTabOrder(); });

    // clicked comes from a press and not from setChecked, and it also fires when the option is
    // already selected; pressing the same unit again therefore sets the input fields back to 0.
    connect(ui_.get<QRadioButton>("Option1"), &QRadioButton::clicked, this, [this] { chooseUnit(1); });
    connect(ui_.get<QRadioButton>("Option2"), &QRadioButton::clicked, this, [this] { chooseUnit(2); });
    connect(ui_.get<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { compute(); });
    connect(ui_.get<QPushButton>("Command2"), &QPushButton::clicked, this,
            [this] { returnToSelection(windows_); });
}

// Equation1: the ratios of the angle A in the triangle beside it, one row between each
// pair of yellow lines.
void TrigonometryWindow::drawRatioDefinitions()
{
    auto *box = ui_.get<PictureBox>("Equation1");
    // One unit of this picture is one pixel of the box, so the row positions below have to be
    // converted from window twips.
    formula::Picture picture = formula::Picture::inPixels(box->width(), box->height());
    picture.formula = {QStringLiteral("Times New Roman"), 11};
    // Half the x-height is roughly how far a fraction bar sits above the baseline. Adding it to a
    // row's centre lowers the text so that the bar, not the baseline, falls on the centre. The
    // point size is read from picture.formula, so that style has to be set first.
    const double axis = QFontMetricsF(toQFont({"Times New Roman", picture.formula.points})).xHeight() / 2;
    const struct {
        // Neighbouring rows share a border, and the outer limits are those of the yellow frame:
        // 360 is its top and 360 + 4095 = 4455 its bottom.
        int top, bottom;   // the row's band in window twips
        const char *markup;
    } rows[] = {
        {360, 1080, "sin A = \\frac{a}{c}"},
        {1080, 1680, "cos A = \\frac{b}{c}"},
        {1680, 2400, "tg A = \\frac{a}{b} = \\frac{sin A}{cos A}"},
        {2400, 3120, "ctg A = \\frac{b}{a} = \\frac{cos A}{sin A}"},
        {3120, 3720, "sc A = \\frac{c}{b} = \\frac{1}{cos A}"},
        {3720, 4455, "csc A = \\frac{c}{a} = \\frac{1}{sin A}"},
    };
    for (const auto &row : rows) {
        // The row's middle less the box's top of 360, at 15 twips to the pixel: the first row
        // gives (720 - 360) / 15 = 24 and the last (4087.5 - 360) / 15 = 248.5. Dividing by 2.0
        // keeps the half twip that integer division would drop.
        const double centre = ((row.top + row.bottom) / 2.0 - 360) / 15;
        picture.lines.push_back({centre + axis, 4, QString::fromUtf8(row.markup)});
    }
    box->setPicture(formula::render(picture), QStringLiteral("Equation1"));
}

// Sets the input of both units back to 0 and shows the red prompt above the fields of the chosen
// one. The results, the pictures, deg_ and r_ stay as they were until the next compute.
void TrigonometryWindow::chooseUnit(qint16 unit)
{
    for (const char *name : {"Text1", "Text2", "Text3", "Text4"})
        ui_.get<QLineEdit>(name)->setText(numberText(qint16(0)));
    ui_.get<QLabel>("Label11")->setVisible(unit == 1);
    ui_.get<QLabel>("Label12")->setVisible(unit == 2);
    // compute branches on this value; before the first choice it is 0 and neither input branch
    // runs there.
    unit_ = unit;
}

// Input is checked before the angle is stored, so a field that yields no number ends the method
// with the angle, the results and the pictures of the previous calculation in place. With no unit
// chosen both branches are passed over, and the rest works on the values deg_ and r_ already hold,
// at first 0.
void TrigonometryWindow::compute()
{
    auto *radians = ui_.get<QLineEdit>("Text4");
    if (unit_ == 1) {
        // The three fields are read in order and the first failure stops the method, so the later
        // ones are not looked at.
        const auto d = readFloat(ui_.get<QLineEdit>("Text1"));
        if (!d)
            return;
        const auto m = readFloat(ui_.get<QLineEdit>("Text2"));
        if (!m)
            return;
        const auto s = readFloat(ui_.get<QLineEdit>("Text3"));
        if (!s)
            return;
        // Degrees lead in this branch: the parts become one number and the radians are derived
        // from it, which keeps both members on the same angle.
        deg_ = degreesFromParts(*d, *m, *s);
        r_ = radiansFromDegrees(deg_);
        // Only the field gets the shortened text; the functions and pictures below work with r_
        // itself.
        radians->setText(cutText(r_, 6));
    }
    if (unit_ == 2) {
        const auto r = readFloat(radians);
        if (!r)
            return;
        // Radians lead in this branch. The reduction comes before the conversion so that deg_ and
        // its parts describe the reduced angle, while Text4 keeps what was typed.
        r_ = reducedRadians(*r);
        deg_ = degreesFromRadians(r_);
        const DegreeParts parts = degreeParts(deg_);
        // An angle beyond the float range in degrees has no parts to show.
        const auto partText = [](float v) { return std::isfinite(v) ? numberText(v) : QString(); };
        ui_.get<QLineEdit>("Text1")->setText(partText(parts.degrees));
        ui_.get<QLineEdit>("Text2")->setText(partText(parts.minutes));
        ui_.get<QLineEdit>("Text3")->setText(partText(parts.seconds));
    }
    // This has to come before the circle is drawn: at a pole such as 90 degrees the texts must be
    // made from the angle itself, not from the one the drawing moved.
    const FunctionTexts values = functionTexts(deg_, r_);
    ui_.get<QLineEdit>("Text5")->setText(values.sine);
    ui_.get<QLineEdit>("Text6")->setText(values.cosine);
    ui_.get<QLineEdit>("Text7")->setText(values.tangent);
    ui_.get<QLineEdit>("Text8")->setText(values.cotangent);
    ui_.get<QLineEdit>("Text9")->setText(values.secant);
    ui_.get<QLineEdit>("Text10")->setText(values.cosecant);

    // The order of the initialisers counts: sine, cosine, tangents, secants, in step with the
    // curve names placed inside Picture2 to Picture5. The last two pictures carry two names each.
    const GraphStrips strips{ui_.get<Surface>("Picture2"), ui_.get<Surface>("Picture3"),
                             ui_.get<Surface>("Picture4"), ui_.get<Surface>("Picture5")};
    // drawAngleCircle does not clear its surface, so without this the previous angle would remain
    // visible under the new one.
    ui_.get<Surface>("Picture1")->clear();
    for (Surface *strip : {strips.sine, strips.cosine, strips.tangents, strips.secants})
        strip->clear();
    // The circle goes first because its return value is the angle moved off its pole, and the
    // strips are drawn for that same angle. deg_ is not moved with it.
    r_ = drawAngleCircle(*ui_.get<Surface>("Picture1"), r_);
    drawGraphStrips(strips, r_);
}

} // namespace kvintor
