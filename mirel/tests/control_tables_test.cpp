// Every control of Mirel's windows against its row of the window's table: the caption or
// initial text character by character (blanks included), place and size, colours, font and
// tooltip.
#include "mirel/program.h"

#include "common/style.h"
#include "common/surface.h"
#include "common/test_support.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include <cmath>

using common::testing::control;
using common::testing::window;

namespace {

// Marks a colour that a row leaves unchecked. It is the value the window tables use for a colour
// not set, so the row for Form1's Command1 checks the background 0x00C0FFFF and skips the text
// colour.
constexpr quint32 none_ = common::colour::none;

// Expected font of a row. The defaults let a picture's row give just {}, which leaves face null
// and so turns off the four font comparisons in controls().
struct Font {
    const char *face = nullptr;   // none: a picture, whose font plays no part
    // Sizes come in fractions because one pixel at 96 dpi is 0.75 point: 13.5 points make 18
    // pixels, 14.25 make 19.
    double points = 0;
    bool bold = false;
    bool italic = false;
};

// window, control, caption or initial text (null: none), left, top, width, height in twips,
// background, text colour, font, tooltip ("" none; null: not given)
struct Row {
    // The window name and the control name are needed together to find a control: Command1 occurs
    // in each of the seven windows.
    const char *form;
    const char *name;
    // An empty string is a demand, not a gap: the box has to start out empty. Only null skips the
    // comparison, as for Picture1.
    const char *text;
    // Measured from the parent, so a control that sits in a picture box counts from that box and
    // not from the window.
    int left, top, width, height;
    // Red is the lowest byte: 0x000000FF is expected where the selection window's table says
    // colour::red. QColor orders its bytes the other way round, so these numbers have to go
    // through common::toQColor before a comparison.
    quint32 back, fore;
    Font font;
    // Form1's rows expect an empty string although its table passes null or leaves the tooltip
    // out, since an unset tooltip reads back as empty. Null in this field, as for Form6 and Form7,
    // drops the check.
    const char *tooltip;
};

// The expected values are written out here instead of being taken from the windows' own tables, so
// an edit to one of those tables fails until the matching row is changed as well. A control is
// checked only if it has a row. Blanks in the captions count, the leading and doubled ones too, so
// they must not be tidied. The order of the rows has no effect on the result, because each one
// runs against a freshly started program.
const Row rows[] = {
        {"Form1", "Label2", "Mirel", 4800, 600, 8055, 615, 0x00C0FFC0, 0x000000FF, {"Times New Roman", 24, true, false}, ""},
        {"Form1", "Label4", "ВЫБЕРИТЕ  ПРОГРАММУ", 9240, 2400, 3975, 375, 0x00C0FFC0, 0x00008000, {"MS Sans Serif", 13.5, true, false}, ""},
        {"Form1", "Option1", "ПОСТРОЕНИЕ  ТОЧЕК  ПО  КООРДИНАТАМ", 7440, 3120, 7815, 495, 0x00C0FFC0, 0x000000FF, {"Times New Roman", 14.25, false, false}, ""},
        {"Form1", "Option2", "ПОСТРОЕНИЕ  ОТРЕЗКОВ  ПО  КООРДИНАТАМ", 7440, 3840, 7815, 495, 0x00C0FFC0, 0x000000FF, {"Times New Roman", 14.25, false, false}, ""},
        {"Form1", "Option3", "ВЗАИМНОЕ  РАСПОЛОЖЕНИЕ  ДВУХ  ПРЯМЫХ", 7440, 4560, 7815, 495, 0x00C0FFC0, 0x000000FF, {"Times New Roman", 14.25, false, false}, ""},
        {"Form1", "Option4", "ВЗАИМНОЕ  РАСПОЛОЖЕНИЕ  ПРЯМОЙ  И  ПАРАБОЛЫ", 7440, 5280, 7815, 495, 0x00C0FFC0, 0x000000FF, {"Times New Roman", 14.25, false, false}, ""},
        {"Form1", "Command1", "ПОДТВЕРДИТЕ  ВЫБОР", 7320, 6120, 8055, 495, 0x00C0FFFF, none_, {"Times New Roman", 15.75, false, false}, ""},
        {"Form2", "Picture1", nullptr, 240, 240, 11535, 11415, 0x80000005, none_, {"MS Sans Serif", 9.75, false, false}, ""},
        {"Form2", "Label8", "X", 11040, 6000, 375, 375, 0x80000005, none_, {"MS Sans Serif", 18, true, false}, ""},
        {"Form2", "Label7", "Y", 6120, 120, 255, 375, 0x80000005, none_, {"MS Sans Serif", 18, true, false}, ""},
        {"Form2", "Label3", "   ПОСТРОЕНИЕ          ТОЧЕК  НА  КООРДИНАТНОЙ     ПЛОСКОСТИ", 12120, 360, 3495, 1935, 0x00C0FFFF, 0x000000FF, {"Times New Roman", 21.75, false, false}, ""},
        {"Form2", "Text3", "", 12000, 4680, 3615, 315, 0x00C0FFFF, 0x000000FF, {"MS Sans Serif", 9.75, true, false}, ""},
        {"Form2", "Text4", "", 12000, 5040, 3615, 315, 0x00C0FFFF, 0x000000FF, {"MS Sans Serif", 9.75, true, false}, ""},
        {"Form2", "Text6", "", 12000, 5400, 3615, 315, 0x00C0FFFF, 0x000000FF, {"MS Sans Serif", 9.75, true, false}, ""},
        {"Form2", "Text7", "", 12000, 5760, 3615, 315, 0x00C0FFFF, 0x000000FF, {"MS Sans Serif", 9.75, true, false}, ""},
        {"Form2", "Label6", "Максимальные (минимальные) значения осей", 13680, 6120, 1815, 735, 0x00C0FFFF, none_, {"MS Sans Serif", 9.75, true, false}, ""},
        {"Form2", "Text5", "15", 12240, 6240, 1215, 615, 0x80000014, none_, {"MS Sans Serif", 18, false, false}, "Введите число!"},
        {"Form2", "Label1", "X =", 12600, 7080, 495, 495, 0x00C0FFFF, none_, {"MS Sans Serif", 12, true, false}, ""},
        {"Form2", "Text1", "", 13080, 6960, 1215, 615, 0x80000014, none_, {"MS Sans Serif", 18, false, false}, "Введите число!"},
        {"Form2", "Label2", "Y =", 12600, 7800, 495, 495, 0x00C0FFFF, none_, {"MS Sans Serif", 12, true, false}, ""},
        {"Form2", "Text2", "", 13080, 7680, 1215, 615, 0x80000014, none_, {"MS Sans Serif", 18, false, false}, "Введите число!"},
        {"Form2", "Command1", "ПОСТРОЕНИЕ", 12000, 8400, 3615, 495, 0x000000FF, none_, {"Times New Roman", 15.75, false, false}, "Пуск"},
        {"Form2", "Command2", "ОЧИСТИТЬ ЭКРАН", 12000, 9480, 3615, 495, 0x00FFFFC0, none_, {"MS Sans Serif", 12, true, true}, "Стереть все!"},
        {"Form2", "Command3", "ВЕРНУТЬСЯ  В  ОКНО  ВЫБОРА", 12000, 10200, 3615, 495, 0x00FF80FF, none_, {"MS Sans Serif", 9.75, true, false}, "Вернемся к истокам!"},
        {"Form3", "Picture1", nullptr, 240, 240, 12735, 11295, 0x80000014, none_, {"MS Sans Serif", 8.25, true, false}, ""},
        {"Form3", "Label5", "Y", 6480, 120, 255, 375, 0x80000014, none_, {"MS Sans Serif", 13.5, false, false}, ""},
        {"Form3", "Label7", "X", 12240, 5640, 255, 375, 0x80000014, none_, {"MS Sans Serif", 13.5, false, false}, ""},
        {"Form3", "Label9", "ПОСТРОЕНИЕ  ОТРЕЗКОВ     НА  КООРДИНАТНОЙ               ПЛОСКОСТИ", 13200, 360, 2895, 855, 0x00C0FFFF, 0x000000FF, {"Times New Roman", 12, false, false}, ""},
        {"Form3", "Label10", "ПРИМЕР  VAVIVEZODA", 13320, 1920, 2655, 255, 0x00C0FFFF, 0x00FF0000, {"Times New Roman", 12, false, false}, ""},
        {"Form3", "Command3", "ОЧИСТИТЬ  ЭКРАН", 13320, 2400, 2655, 375, 0x00C0FFC0, none_, {"Times New Roman", 12, false, false}, ""},
        {"Form3", "Text14", "18", 13320, 2880, 1095, 555, 0x80000005, 0x80000008, {"MS Sans Serif", 13.5, true, false}, "Значения осей для примера"},
        {"Form3", "Label8", "      МАСШТАБ         VAVIVEZODA", 14520, 3000, 1335, 375, 0x00C0FFFF, none_, {"MS Sans Serif", 8.25, false, false}, ""},
        {"Form3", "Command2", "ПОСТРОЕНИЕ", 13320, 3480, 2655, 375, 0x00FFFFC0, none_, {"Times New Roman", 12, false, false}, ""},
        {"Form3", "Text6", "", 13200, 4200, 2895, 315, 0x00C0FFFF, 0x000000FF, {"MS Sans Serif", 9.75, true, false}, ""},
        {"Form3", "Text7", "", 13200, 4560, 2895, 315, 0x00C0FFFF, 0x000000FF, {"MS Sans Serif", 9.75, true, false}, ""},
        {"Form3", "Text8", "", 13200, 4920, 2895, 315, 0x00C0FFFF, 0x000000FF, {"MS Sans Serif", 9.75, true, false}, ""},
        {"Form3", "Text9", "", 13200, 5280, 2895, 315, 0x00C0FFFF, 0x000000FF, {"MS Sans Serif", 9.75, true, false}, ""},
        {"Form3", "Text10", "", 13200, 5640, 2895, 315, 0x00C0FFFF, 0x00FF0000, {"MS Sans Serif", 9.75, true, false}, ""},
        {"Form3", "Text11", "", 13200, 6000, 2895, 315, 0x00C0FFFF, 0x00FF0000, {"MS Sans Serif", 9.75, true, false}, ""},
        {"Form3", "Text12", "", 13200, 6360, 2895, 315, 0x00C0FFFF, 0x00FF0000, {"MS Sans Serif", 9.75, true, false}, ""},
        {"Form3", "Text13", "", 13200, 6720, 2895, 315, 0x00C0FFFF, 0x00FF0000, {"MS Sans Serif", 9.75, true, false}, ""},
        {"Form3", "Text5", "15", 13200, 7200, 975, 615, 0x00C0E0FF, none_, {"MS Sans Serif", 18, false, false}, "Введите число!"},
        {"Form3", "Label6", "Максимальные (минимальные) значения осей", 14280, 7080, 1695, 735, 0x00C0FFFF, none_, {"MS Sans Serif", 9.75, true, false}, ""},
        {"Form3", "Label1", "X1=", 13320, 8040, 495, 375, 0x00C0FFFF, none_, {"MS Sans Serif", 12, true, false}, ""},
        {"Form3", "Text1", "", 13800, 7920, 1215, 615, 0x00FFC0FF, none_, {"MS Sans Serif", 18, false, false}, "Введите число!"},
        {"Form3", "Label2", "Y1=", 13440, 8760, 495, 375, 0x00C0FFFF, none_, {"MS Sans Serif", 12, true, false}, ""},
        {"Form3", "Text2", "", 13800, 8640, 1215, 615, 0x00FFC0FF, none_, {"MS Sans Serif", 18, false, false}, "Введите число!"},
        {"Form3", "Label3", "X2=", 13800, 9480, 495, 375, 0x00C0FFFF, none_, {"MS Sans Serif", 12, true, false}, ""},
        {"Form3", "Text3", "", 14280, 9360, 1215, 555, 0x00FFFFC0, none_, {"MS Sans Serif", 18, false, false}, "Введите число!"},
        {"Form3", "Label4", "Y2=", 13800, 10080, 495, 375, 0x00C0FFFF, none_, {"MS Sans Serif", 12, true, false}, ""},
        {"Form3", "Text4", "", 14280, 9960, 1215, 555, 0x00FFFFC0, none_, {"MS Sans Serif", 18, false, false}, "Введите число!"},
        {"Form3", "Command1", "ПОСТРОЕНИЕ", 13200, 10560, 2895, 375, 0x008080FF, none_, {"Times New Roman", 15.75, false, false}, "Смелее"},
        {"Form3", "Command4", "ВОЗВРАТ В ОКНО ВЫБОРА", 13080, 11160, 3135, 375, 0x00FF80FF, none_, {"Times New Roman", 11.25, false, false}, "Поехали назад!"},
        {"Form4", "Picture1", nullptr, 240, 240, 11415, 11535, 0x80000005, none_, {"MS Sans Serif", 8.25, true, false}, ""},
        {"Form4", "Label7", "Y", 6000, 240, 255, 375, 0x80000005, none_, {"MS Sans Serif", 18, true, false}, ""},
        {"Form4", "Label8", "X", 10920, 5880, 375, 375, 0x80000005, none_, {"MS Sans Serif", 18, true, false}, ""},
        {"Form4", "Label12", "        ВЗАИМНОЕ          РАСПОЛОЖЕНИЕ     ДВУХ  ПРЯМЫХ", 12000, 360, 2895, 1095, 0x00C0FFFF, 0x000000FF, {"Times New Roman", 15.75, false, false}, ""},
        {"Form4", "Command3", "МАТЕМАТИЧЕСКОЕ   ОПИСАНИЕ", 11880, 1800, 3135, 975, 0x00FFFFC0, none_, {"Times New Roman", 12, false, false}, ""},
        {"Form4", "Label14", " y = ax +  b", 12360, 3120, 2055, 375, 0x00C0FFFF, 0x00800080, {"Arial", 18, false, false}, "Первое уравнение"},
        {"Form4", "Label15", " y = cx +  d", 12360, 3600, 2055, 375, 0x00C0FFFF, 0x000000FF, {"Arial", 18, false, false}, "Второе уравнение"},
        {"Form4", "Text5", "15", 12000, 4200, 975, 615, 0x00C0FFC0, none_, {"MS Sans Serif", 18, true, false}, "Введите число"},
        {"Form4", "Label6", "Максимальные (минимальные) значения осей", 13080, 4080, 1815, 735, 0x00C0FFFF, none_, {"Times New Roman", 11.25, true, false}, ""},
        {"Form4", "Label1", "a=", 12000, 5040, 375, 375, 0x00C0FFFF, none_, {"MS Sans Serif", 12, true, false}, ""},
        {"Form4", "Text1", "", 12480, 4920, 1215, 555, 0x00FFC0FF, 0x00000001, {"MS Sans Serif", 18, true, false}, "Введите число"},
        {"Form4", "Label2", "b=", 12000, 5640, 375, 255, 0x00C0FFFF, none_, {"MS Sans Serif", 12, true, false}, ""},
        {"Form4", "Text2", "", 12480, 5520, 1215, 555, 0x00FFC0FF, none_, {"MS Sans Serif", 18, true, false}, "Введите число"},
        {"Form4", "Label5", "c=", 12840, 6240, 375, 375, 0x00C0FFFF, none_, {"MS Sans Serif", 12, true, false}, ""},
        {"Form4", "Text3", "", 13200, 6120, 1215, 555, 0x008080FF, none_, {"MS Sans Serif", 18, true, false}, "Введите число"},
        {"Form4", "Label9", "d=", 12840, 6840, 375, 375, 0x00C0FFFF, none_, {"MS Sans Serif", 12, true, false}, ""},
        {"Form4", "Text4", "", 13200, 6720, 1215, 555, 0x008080FF, none_, {"MS Sans Serif", 18, true, false}, "Введите число"},
        {"Form4", "Command1", "ПОСТРОЕНИЕ", 12000, 7380, 2895, 435, 0x008080FF, none_, {"Times New Roman", 18, false, false}, ""},
        {"Form4", "Label16", " РЕШЕНИЕ", 12600, 8160, 1695, 375, 0x00C0FFFF, none_, {"Times New Roman", 15.75, false, false}, ""},
        {"Form4", "Text8", "", 12240, 8520, 2415, 495, 0x00C0FFFF, none_, {"MS Sans Serif", 9.75, true, false}, "Взаимное положение прямых"},
        {"Form4", "Text9", "", 12240, 9000, 2415, 495, 0x00C0FFFF, none_, {"MS Sans Serif", 9.75, true, false}, "Взаимное положение прямых"},
        {"Form4", "Label3", "X=", 12240, 9600, 375, 375, 0x00C0FFFF, none_, {"Arial", 18, true, false}, ""},
        {"Form4", "Text6", "", 12720, 9600, 1935, 495, none_, none_, {"Times New Roman", 18, true, false}, "Координата Х точки пересечения"},
        {"Form4", "Label4", "Y=", 12240, 10200, 375, 375, 0x00C0FFFF, none_, {"Arial", 18, true, false}, ""},
        {"Form4", "Text7", "", 12720, 10200, 1935, 495, none_, none_, {"Times New Roman", 18, true, false}, "Координата Y точки пересечения"},
        {"Form4", "Command2", "ВОЗВРАТ  В  ОКНО  ВЫБОРА", 11880, 11040, 3135, 735, 0x00FF80FF, none_, {"MS Sans Serif", 12, true, false}, ""},
        {"Form5", "Picture1", nullptr, 240, 240, 11415, 10215, 0x00FFFFFF, none_, {"MS Sans Serif", 8.25, true, false}, ""},
        {"Form5", "Label7", "Y", 6000, 120, 255, 375, 0x00FFFFFF, none_, {"MS Sans Serif", 18, true, false}, ""},
        {"Form5", "Label8", "X", 10920, 5280, 375, 375, 0x00FFFFFF, none_, {"MS Sans Serif", 18, true, false}, ""},
        {"Form5", "Label3", "       ВЗАИМНОЕ           РАСПОЛОЖЕНИЕ         ПАРАБОЛЫ                И  ПРЯМОЙ", 11880, 360, 3975, 1935, 0x00C0FFFF, 0x000000FF, {"Times New Roman", 21.75, false, false}, ""},
        {"Form5", "Command3", "    МАТЕМАТИЧЕСКОЕ ОПИСАНИЕ", 11760, 2640, 4215, 1215, 0x00C0FFC0, none_, {"Times New Roman", 12, true, false}, ""},
        {"Form5", "Equation3", nullptr, 12600, 4080, 1995, 540, none_, none_, {}, "Уравнение параболы"},
        {"Form5", "Equation1", nullptr, 12600, 4560, 2955, 495, none_, none_, {}, "Уравнение прямой"},
        {"Form5", "Label2", "a=", 12000, 5280, 375, 375, 0x00C0FFFF, none_, {"MS Sans Serif", 12, true, false}, ""},
        {"Form5", "Text1", "", 12360, 5160, 1215, 555, 0x00FFC0FF, 0x00000001, {"MS Sans Serif", 18, true, false}, "Введите число!"},
        {"Form5", "Label1", "b=", 12000, 5880, 375, 375, 0x00C0FFFF, none_, {"MS Sans Serif", 12, true, false}, ""},
        {"Form5", "Text2", "", 12360, 5760, 1215, 555, 0x00FFC0FF, none_, {"MS Sans Serif", 18, true, false}, "Введите число!"},
        {"Form5", "Text5", "15", 14400, 5160, 1455, 555, 0x00C0FFC0, none_, {"MS Sans Serif", 18, true, false}, "Введите число!"},
        {"Form5", "Label6", "Максимальные (минимальные)  значения осей", 14400, 5760, 1455, 735, 0x00C0FFFF, none_, {"Times New Roman", 9.75, true, false}, ""},
        {"Form5", "Command1", "ПОСТРОЕНИЕ", 11880, 6405, 3975, 390, 0x008080FF, none_, {"Times New Roman", 15.75, false, false}, "Поехали!"},
        {"Form5", "Label15", "РЕШЕНИЕ", 12960, 7080, 1695, 375, 0x00C0FFFF, none_, {"Times New Roman", 15.75, false, true}, ""},
        {"Form5", "Text8", "", 11880, 7560, 3975, 375, 0x00FFFFC0, none_, {"MS Sans Serif", 8.25, false, false}, "Как себя ведут парабола и прямая?"},
        {"Form5", "Label5", "X1=", 12840, 8040, 615, 375, 0x00C0FFFF, 0x000000FF, {"MS Sans Serif", 13.5, true, false}, ""},
        {"Form5", "Text3", "", 13560, 8040, 1455, 420, none_, 0x00C000C0, {"MS Sans Serif", 13.5, false, false}, "Координаты точек пересечения"},
        {"Form5", "Label9", "Y1=", 12840, 8520, 615, 375, 0x00C0FFFF, 0x000000FF, {"MS Sans Serif", 13.5, true, false}, ""},
        {"Form5", "Text4", "", 13560, 8520, 1455, 420, none_, 0x00C000C0, {"MS Sans Serif", 13.5, false, false}, "Координаты точек пересечения"},
        {"Form5", "Label10", "X2=", 12840, 9000, 615, 375, 0x00C0FFFF, 0x000000FF, {"MS Sans Serif", 13.5, true, false}, ""},
        {"Form5", "Text6", "", 13560, 9000, 1455, 420, none_, 0x00C000C0, {"MS Sans Serif", 13.5, false, false}, "Координаты точек пересечения"},
        {"Form5", "Label11", "Y2=", 12840, 9480, 615, 375, 0x00C0FFFF, 0x000000FF, {"MS Sans Serif", 13.5, true, false}, ""},
        {"Form5", "Text7", "", 13560, 9480, 1455, 420, none_, 0x00C000C0, {"MS Sans Serif", 13.5, false, false}, "Координаты точек пересечения"},
        {"Form5", "Command2", "ВОЗВРАТ  В  ОКНО  ВЫБОРА", 11760, 10080, 4215, 375, 0x00FF80FF, none_, {"Times New Roman", 12, true, false}, "Продолжим!"},
        {"Form6", "Image1", nullptr, 1440, 360, 9810, 9570, none_, none_, {}, nullptr},
        {"Form6", "Command1", "ВОЗВРАТ  В  ПРОГРАММУ", 3720, 10080, 5775, 495, 0x00C0C0FF, none_, {"Times New Roman", 14.25, false, false}, nullptr},
        {"Form7", "Image1", nullptr, 600, 600, 10530, 10200, none_, none_, {}, nullptr},
        {"Form7", "Command1", "ВОЗВРАТ  В  ПРОГРАММУ", 3600, 10920, 5415, 375, 0x008080FF, none_, {"Times New Roman", 14.25, false, false}, nullptr},
};

// Turns twips into pixels at 96 dpi: an inch has 1440 twips, and 1440 / 96 = 15. A button 495
// twips high is thus 33 pixels high.
int pixels(int twips)
{
    // Dividing by 15.0 keeps the fraction, so that lround can take the nearest pixel: 119 twips
    // are 7.93 and give 8, where an integer division would give 7.
    return int(std::lround(twips / 15.0));
}

// Reads the text of a control whose type is known only at run time. qobject_cast asks the object
// itself and gives null when it is of another type, so the three kinds that carry text are simply
// tried in turn.
QString textOf(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    // QAbstractButton takes in both QPushButton and QRadioButton, so commands and options share
    // this branch.
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *box = qobject_cast<QLineEdit *>(w))
        return box->text();
    // A marker instead of an empty string: many rows expect empty text, and a widget of some other
    // type would otherwise match them.
    return QStringLiteral("<no text>");
}

} // namespace

// Runs one comparison per table row. Qt Test calls controls_data() once to list the rows, then
// init(), controls() and cleanup() for each of them, so no row sees a program that another one has
// touched. Between init() and cleanup() the started program is owned by run.
class ControlTablesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QObject> run;

private slots:
    // Brings the program to a state in which Form1 to Form7 all exist. The checks read properties
    // such as geometry and palette, so the windows need not be on screen by then.
    void init()
    {
        // Set before the program starts, so that a QLocale it builds by default is Russian and the
        // outcome does not depend on the settings of the machine.
        QLocale::setDefault(QLocale(QLocale::Russian));
        run = mirel::start();
        // The first confirm creates Form2 to Form5; the points window's return button
        // creates the two description pages.
        control<QRadioButton>("Form1", "Option1")->click();
        // The option has to be clicked before this: SelectionWindow::confirm() does nothing while
        // its choice is 0. Option1 makes it 2, the branch that shows Form2 and clears its surface.
        control<QAbstractButton>("Form1", "Command1")->click();
        // Needed for the rows of Form6 and Form7, whose Image1 and Command1 could not be looked up
        // before their windows exist.
        control<QAbstractButton>("Form2", "Command3")->click();
    }
    // Destroys the old program before the next init() starts another. Left to the assignment in
    // init(), the old one would go only after the new one had been built, and two would exist side
    // by side.
    void cleanup() { run.reset(); }

    // Supplies the rows for controls(); Qt Test pairs the two by the _data ending, so they have to
    // be renamed together.
    void controls_data()
    {
        // Only the index travels through Qt Test's data table. An int is a type it already knows,
        // while Row would first have to be declared as a metatype.
        QTest::addColumn<int>("row");
        // std::size follows the array, so a new row needs no count to be changed. The tag, for
        // example Form4 Text5, names the control in a failure report and can be given on the
        // command line to run that row alone.
        for (int i = 0; i < int(std::size(rows)); ++i)
            QTest::newRow(qPrintable(QString("%1 %2").arg(rows[i].form, rows[i].name))) << i;
    }
    // Compares one control with its row, property by property. The first mismatch ends the
    // function, so a wrong position hides a wrong colour further down until the position is put
    // right.
    void controls()
    {
        // Declares a local variable named after the column, so the name has to be the one given to
        // addColumn, and the type has to be the same.
        QFETCH(int, row);
        const Row &r = rows[row];
        // Asked for as a plain QWidget because the rows mix labels, buttons, edit boxes and
        // pictures; the narrower type is worked out where it matters.
        QWidget *w = control<QWidget>(r.form, r.name);
        // On null this leaves the function, before the lines below use the pointer.
        QVERIFY(w);
        // Inside a picture box a control stands from the box's inner corner, inside its border.
        const QPoint inner = qobject_cast<common::Surface *>(w->parentWidget())
                                 ? w->parentWidget()->contentsRect().topLeft() : QPoint();
        // geometry() counts from the parent's outer corner, border included, hence the shift. A
        // control at 11040, 6000 twips is expected at 736, 400 directly on a window, and at 737,
        // 401 in a picture box whose border is one pixel wide.
        QCOMPARE(w->geometry(), QRect(pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height))
                                    .translated(inner));
        // Skipped for pictures, which have no text. For the others fromUtf8 decodes the Cyrillic
        // literals, so this source has to stay in UTF-8.
        if (r.text)
            QCOMPARE(textOf(w), QString::fromUtf8(r.text));
        if (r.tooltip)
            QCOMPARE(w->toolTip(), QString::fromUtf8(r.tooltip));
        // Without a face the whole font is left out, as for Equation1 and Image1.
        if (r.font.face) {
            QCOMPARE(w->font().family(), QString::fromUtf8(r.font.face));
            // pixelSize() gives -1 for a font that was set in points, so this also requires the
            // windows to set their fonts in pixels: 15.75 points are expected as 15.75 * 96 / 72 =
            // 21.
            QCOMPARE(w->font().pixelSize(), int(std::lround(r.font.points * 96 / 72)));
            QCOMPARE(w->font().bold(), r.font.bold);
            QCOMPARE(w->font().italic(), r.font.italic);
        }
        // Both colours are optional one by one: Text6 of Form4 leaves them both out, while Text3
        // of Form5 gives just the text colour.
        if (r.back != none_) {
            // The row's number goes through common::toQColor, so it can be written in the same
            // form as in the window tables.
            const QColor expected = common::toQColor(r.back);
            // A Surface is judged by the image it holds and not by its palette. The pixel one step
            // in from the corner stands for the whole ground, so a window that draws at that spot
            // when it opens would fail here.
            if (auto *surface = qobject_cast<common::Surface *>(w))
                QCOMPARE(QColor(surface->image().pixel(1, 1)), expected);
            else
                QCOMPARE(w->palette().color(w->backgroundRole()), expected);
        }
        // The role is asked of the widget, here and for the background, because different kinds of
        // widget may take their colours from different palette entries; a fixed role would suit
        // just some of them.
        if (r.fore != none_)
            QCOMPARE(w->palette().color(w->foregroundRole()), common::toQColor(r.fore));
    }
};

// Creates the QApplication that must exist before init() builds a widget, then runs the class. The
// moc file is included after it because a Q_OBJECT class defined in a source file needs its
// generated code in that same file.
QTEST_MAIN(ControlTablesTest)
#include "control_tables_test.moc"
