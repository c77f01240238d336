/*
 * Builds the calculator form and runs it from two events: an option click picks the operation, a
 * press of Command1 computes. A click passes the button's row to chooseOperation, which sets the
 * notes and the view of b, clears old entries and stores the mode. computeResult then reads the
 * boxes that this mode needs, hands the values to algebraResult and writes Text3. mode_ carries
 * the choice from one to the other, and until it is set Command1 does nothing.
 */
#include "algebra_window.h"
#include "algebra_formulas.h"
#include "selection_window.h"

#include "common/input.h"
#include "common/numbers.h"
#include "common/option_look.h"
#include "common/status_bar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace kvintor {

using namespace common;
using K = common::Kind;

namespace {
constexpr quint32 background = colour::tooltipBackground;
constexpr quint32 frameGreen = 0x0000C000;
constexpr quint32 boxLetters = 0x00800000;
constexpr quint32 violet = 0x00C000C0;
const FontSpec sans12 = {"MS Sans Serif", 12};
const FontSpec sans12b = {"MS Sans Serif", 12, true};
const FontSpec sans135 = {"MS Sans Serif", 13.5};
const FontSpec sans18 = {"MS Sans Serif", 18};
} // namespace

// One option button: the notes it shows (none: hidden), whether b is in view and whether
// its box is emptied.
struct OperationRow {
    const char *option;
    Operation mode;
    const char *noteA;
    const char *noteB;
    // Has to agree with usesB for the row's mode: where usesB is true, computeResult reads Text2,
    // so the user must be able to see it. LogToBase, for one, passes usesB through mode >=
    // LogToBase, and its row shows b.
    bool showsB;
    // Concerns the text of the box, not b_. The four rows with false here (modes 10 to 13) also
    // hide the box, and each row that shows b empties it, so old text never comes back into view.
    bool emptiesB;
};

namespace {
using Row = OperationRow;
} // namespace

// windows is kept by reference for the way back to the selection window, so the set must outlive
// this form. The table creates the controls before the body runs, and the body finds them again by
// name; a renamed control has to be renamed in the rows and slots below and in the formula columns
// too.
AlgebraWindow::AlgebraWindow(WindowSet &windows)
    : Window("Form2", background, "Kvintor — алгебраический калькулятор"), windows_(windows),
      ui_(this, {
          // name, kind, caption, left, top, width, height, background, text, font, tooltip, tab
          {"Label7", K::Label, "АЛГЕБРАИЧЕСКИЙ  КАЛЬКУЛЯТОР", 1920, 480, 7095, 615, background, colour::red, {"Times New Roman", 20.25}},
          {"Label6", K::Label, " ДЕЛАЙТЕ  СВОЙ  ВЫБОР!", 2760, 1560, 4335, 375, background, violet, {"Times New Roman", 15.75, true}},
          {"Equation1", K::Picture, nullptr, 1920, 2280, 1440, 6165, colour::none, colour::none, {}, nullptr, 25},
          {"Equation2", K::Picture, nullptr, 4200, 4920, 1440, 3480, colour::none, colour::none, {}, nullptr, 24},
          {"Option1", K::Option, nullptr, 1560, 2280, 255, 255, background, colour::none, sans12b, nullptr, 20},
          {"Option2", K::Option, nullptr, 1560, 3000, 255, 255, background, colour::none, sans12b, nullptr, 19},
          {"Option3", K::Option, nullptr, 1560, 3840, 255, 225, background, colour::none, sans12b, nullptr, 18},
          {"Option4", K::Option, nullptr, 1560, 4680, 255, 225, background, colour::none, sans12, nullptr, 17},
          {"Option7", K::Option, nullptr, 1560, 5760, 255, 225, background, colour::none, sans12, nullptr, 14},
          {"Option6", K::Option, nullptr, 1560, 6600, 255, 225, background, colour::none, sans12, nullptr, 15},
          {"Option5", K::Option, nullptr, 1560, 7440, 255, 225, background, colour::none, sans12, nullptr, 16},
          {"Option17", K::Option, nullptr, 1560, 8160, 255, 225, background, colour::none, sans12, nullptr, 1},
          {"Option8", K::Option, "c = (целочисленный остаток от деления a/b)", 3720, 2280, 5415, 300, background, colour::none, sans12, nullptr, 13},
          {"Option9", K::Option, "с = (целочисленное частное от деления a/b)", 3720, 2760, 5415, 300, background, colour::none, sans12, nullptr, 12},
          {"Option15", K::Option, "c = (наибольший общий делитель a и b)", 3720, 3240, 5415, 300, background, colour::none, sans12, nullptr, 6},
          {"Option16", K::Option, "c = (наименьшее общее кратное a и b)", 3720, 3720, 5415, 375, background, colour::none, sans12, nullptr, 5},
          {"Option10", K::Option, nullptr, 3840, 5040, 255, 225, background, colour::none, sans12, nullptr, 11},
          {"Option11", K::Option, nullptr, 3840, 5760, 255, 255, background, colour::none, sans12, nullptr, 10},
          {"Option12", K::Option, nullptr, 3840, 6600, 255, 300, background, colour::none, sans12, nullptr, 9},
          {"Option13", K::Option, nullptr, 3840, 7320, 255, 225, background, colour::none, sans12, nullptr, 8},
          {"Option14", K::Option, nullptr, 3840, 8040, 255, 300, background, colour::none, sans12, nullptr, 7},
          {"Label4", K::Label, "", 6840, 4920, 6735, 375, background, colour::red, sans12},
          {"Label1", K::Label, "a =", 6240, 5520, 495, 375, background, boxLetters, sans18, nullptr, -1, nullptr, NoWrap},
          {"Text1", K::Text, "", 6840, 5520, 2655, 495, colour::none, colour::none, sans135, nullptr, 4},
          {"Label5", K::Label, "", 6840, 6240, 6855, 375, background, colour::red, sans12},
          {"Label2", K::Label, "b =", 6240, 6960, 615, 375, background, boxLetters, sans18, nullptr, -1, nullptr, NoWrap},
          {"Text2", K::Text, "", 6840, 6960, 2655, 495, colour::none, colour::none, sans135, nullptr, 3},
          {"Command1", K::Button, "ВЫВОД РЕЗУЛЬТАТА", 6240, 7560, 3255, 495, 0x00C0FFC0, colour::none, sans12b, nullptr, 21},
          {"Label3", K::Label, "c =", 6240, 8160, 495, 375, background, violet, sans18, nullptr, -1, nullptr, NoWrap},
          {"Text3", K::Text, "", 6840, 8160, 2655, 495, colour::none, colour::none, sans135, nullptr, 2},
          {"Command2", K::Button, "ПЕРЕХОД  НА  ГЛАВНУЮ  СТРАНИЦУ", 2400, 9000, 5895, 495, 0x00FFFF80, colour::none, {"Times New Roman", 15.75}, nullptr, 30},
      })
{
    // The rules use the same coordinates as the control table and run between the options. The
    // first one, at 2760, passes between Option1, which ends at 2280 + 255 = 2535, and Option2,
    // which starts at 3000; moving a button means moving its rules as well.
    addDecorations(this,
                   {{Shape::RoundedRectangle, 1320, 2040, 2055, 6615, colour::red, 3},
                    {Shape::RoundedRectangle, 3600, 2040, 5655, 2175, frameGreen, 3},
                    {Shape::RoundedRectangle, 3600, 4680, 2055, 3975, colour::blue, 3}},
                   {{1320, 2760, 3360, 2760, colour::red, 1},
                    {1320, 3480, 3360, 3480, colour::red, 1},
                    {1320, 4200, 3360, 4200, colour::red, 1},
                    {1320, 5280, 3360, 5280, colour::red, 1},
                    {1320, 6360, 3360, 6360, colour::red, 1},
                    {1320, 7080, 3360, 7080, colour::red, 1},
                    {1320, 7800, 3360, 7800, colour::red, 1},
                    {3600, 2640, 9240, 2640, frameGreen, 1},
                    {3600, 3120, 9240, 3120, frameGreen, 1},
                    {3600, 3600, 9240, 3600, frameGreen, 1},
                    {3600, 5400, 5640, 5400, colour::blue, 1},
                    {3600, 6240, 5640, 6240, colour::blue, 1},
                    {3600, 6960, 5640, 6960, colour::blue, 1},
                    {3600, 7800, 5640, 7800, colour::blue, 1}});
    new StatusBar(this, "StatusBar1",
                  {{Panel::Text, "Kvintor", nullptr, 2540},
                   {Panel::Text, "Алгебраический калькулятор", nullptr, 6641},
                   {Panel::Date, nullptr, nullptr, 1799},
                   {Panel::Time, nullptr, nullptr, 1244}},
                  {"Times New Roman CYR", 9.75, true, true}, 330);
    drawOperationFormulas(ui_);
    standardIndicators(this);
    setFirstFocus([this] { return ui_.firstInTabOrder(); });

    // The notes advise and are not enforced here. With IntegerRemainder, a = 2.5 is still taken:
    // toInt32 rounds it to the even neighbour 2 before the division.
    const char *const onA = "а - целое число";      // the notes on a begin with Cyrillic а
    const char *const onB = "b - целое число";
    const char *const positiveA = "а - положительное число";
    // Static, because each slot below keeps a reference to its row and uses it after the
    // constructor has returned. Button numbers and modes are not always equal: Option7 gives
    // Reciprocal, which is 6, and Option6 gives Factorial, which is 7.
    static const Row rows[] = {
        {"Option1", Sum, nullptr, nullptr, true, true},
        {"Option2", Difference, nullptr, nullptr, true, true},
        {"Option3", Product, nullptr, nullptr, true, true},
        {"Option4", Quotient, nullptr, nullptr, true, true},
        {"Option5", Power, nullptr, nullptr, true, true},
        {"Option7", Reciprocal, "а - не равно нулю", nullptr, false, true},
        {"Option6", Factorial, "а - натуральное число", nullptr, false, true},
        {"Option8", IntegerRemainder, onA, onB, true, true},
        {"Option9", IntegerQuotient, onA, onB, true, true},
        {"Option10", Exponential, nullptr, nullptr, false, false},
        {"Option11", NaturalLog, positiveA, nullptr, false, false},
        {"Option12", PowerOfTen, nullptr, nullptr, false, false},
        {"Option13", DecimalLog, positiveA, nullptr, false, false},
        {"Option14", LogToBase, positiveA, "b - положительное число", true, true},
        {"Option15", GreatestCommonDivisor, onA, onB, true, true},
        {"Option16", LeastCommonMultiple, onA, onB, true, true},
        {"Option17", Root, "а - неотрицательное число", "b - неотрицательное число", true, true},
    };
    for (const Row &row : rows)
        connect(ui_.get<QRadioButton>(row.option), &QRadioButton::clicked, this,
                [this, &row] { chooseOperation(row); });
    connect(ui_.get<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { computeResult(); });
    connect(ui_.get<QPushButton>("Command2"), &QPushButton::clicked, this,
            [this] { returnToSelection(windows_); });
}

// Prepares the form for the chosen operation without computing. a_, b_ and c_ keep their values;
// only the boxes, the notes and mode_ change.
void AlgebraWindow::chooseOperation(const OperationRow &row)
{
    const auto note = [](QLabel *label, const char *text) {
        if (text) {
            label->setText(QString::fromUtf8(text));
            label->show();
        } else {
            label->hide();   // it keeps its old text, never seen
        }
    };
    note(ui_.get<QLabel>("Label4"), row.noteA);
    note(ui_.get<QLabel>("Label5"), row.noteB);
    ui_.get<QLabel>("Label2")->setVisible(row.showsB);
    ui_.get<QLineEdit>("Text2")->setVisible(row.showsB);
    ui_.get<QLineEdit>("Text1")->clear();
    if (row.emptiesB)
        ui_.get<QLineEdit>("Text2")->clear();
    ui_.get<QLineEdit>("Text3")->clear();
    mode_ = row.mode;
}

// Takes the inputs in order and stops at the first one that cannot be read. Text3 is written only
// after the reading is done, so until then it shows its former text.
void AlgebraWindow::computeResult()
{
    if (mode_ == NoOperation)
        return;
    const auto a = readFloat(ui_.get<QLineEdit>("Text1"));
    if (!a)
        return;   // the box is marked
    a_ = *a;
    // For the other modes b_ keeps its earlier value. It is still passed on, but algebraResult
    // does not use b there: the reciprocal of a = 4 is 0.25 whatever b_ holds.
    if (usesB(mode_)) {
        const auto b = readFloat(ui_.get<QLineEdit>("Text2"));
        if (!b)
            return;
        b_ = *b;
    }
    auto *result = ui_.get<QLineEdit>("Text3");
    const auto c = algebraResult(mode_, a_, b_);
    // Quotient with a = 1 and b = 0 comes here: 1 / 0 is infinite in 64 bits, stored turns it into
    // no value, and the box is emptied.
    if (!c) {
        result->clear();   // no number: c keeps its value, unseen
        return;
    }
    // IntegerQuotient with a = -7 and b = 2 arrives as -3, cut toward zero, and IntegerRemainder
    // as -1, so that -3 · 2 - 1 = -7 holds between the two modes.
    c_ = *c;
    result->setText(numberText(c_));
}

} // namespace kvintor
