// Vavivezoda's windows as they open: every control's text, place, size, colours and font
// as the pupil first sees them, window by window, and the selection window's status bar.
#include "constructions/program.h"

#include "common/style.h"
#include "common/test_support.h"

#include <QAbstractButton>
#include <QLabel>
#include <QtTest>

#include <cmath>

using common::testing::control;
using common::testing::window;

namespace {

// Marks a colour that a row does not state, so controls() skips that comparison. The
// using-directive in layouts() also makes the names of common::colour visible, but this constant
// is found first there, because the unnamed namespace is searched before the global one.
constexpr quint32 none = common::colour::none;

// One control: its text, its place and size in twips (an overlay label's place counted
// from its picture's inner corner), its colours (none: not given) and its font.
struct Row {
    // The object name the control is looked up by. It is also the second half of the data row's
    // tag, so it should occur only once within a window.
    const char *name;
    // Compared character by character as UTF-8, so leading blanks and doubled spaces are part of
    // the expected value and must not be tidied up.
    const char *text;   // null: a picture, no text
    // Kept in twips and turned into pixels by pixels() just before the comparison.
    int left, top, width, height;
    // Colour numbers, passed through common::toQColor before they are compared with the palette.
    // The background is compared only for rows that have a text.
    quint32 back, fore;
    // The family the control asks for. QFont::family() reports the requested name and not the font
    // found for it, so the comparison does not depend on which fonts are installed.
    const char *face;
    // Points at 72 to the inch, compared as pixels at 96 to the inch: 8.25 becomes 11, 14.25
    // becomes 19 and 24 becomes 32.
    double points;
    bool bold;
    // False for a label that exists but is hidden when its window opens. Each construction window
    // has one such row, its closing statement. The default lets the other rows leave the field
    // out.
    bool shown = true;
};

// One window with the controls expected in it. layouts() holds one entry per window, and
// controls_data() flattens them into single test rows.
struct Layout {
    // Must be "Form" followed by a number, because controls() reads the number from the fifth
    // character on to find the option that opens the window.
    const char *form;
    QList<Row> rows;
};

// The frame rows common to the construction windows of one group.
const char *const stepOne = "1)  Ввод  исходных  данных.";
// Shared by Form2, Form3 and Form4 only. The second step of Form5, Form6 and Form7 is worded
// differently and stands in their own rows.
const char *const transfer = "2) Перенос  исходных  данных  в  окно  для  vavivezoda";
// The caption is shared but the button's name is not: it is Command6 in Form2 and Command7 in
// Form3 to Form7. The font differs as well, 9.75 points in Form2 and 8.25 in the others.
const char *const clearCaption = "ОЧИСТКА ЭКРАНА";
// Carried by Command7 in Form2 and by Command8 in Form3 to Form7, so a test that goes back to the
// selection window has to pick the name by window.
const char *const returnCaption = "ПЕРЕХОД  К  ОКНУ  ВЫБОРА";
const char *const sans = "MS Sans Serif";

// Gives the expected state of all seven windows. The table is plain data and touches no widget, so
// it can be read while the program is not running.
const QList<Layout> &layouts()
{
    using namespace common::colour;
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid. The rows hold bare pointers to string literals, which live as long.
    static const QList<Layout> all = {
        {"Form1", {
            {"Label2", "Простейшие  геометрические  vavivezoda", 3240, 360, 9615, 735, 0x00C0E0FF, red, sans, 24, true},
            {"Label4", "ВЫБЕРИТЕ  ПОСТРОЕНИЕ", 8400, 2160, 3975, 375, 0x00C0E0FF, 0x00008000, sans, 13.5, true},
            {"Option1", "Деление  отрезка  пополам", 7800, 3000, 5175, 375, 0x00C0E0FF, blue, "Times New Roman", 14.25, false},
            {"Option2", "Построение  перпендикуляра из  точки,  лежащей  на  прямой", 7800, 3480, 5175, 615, 0x00C0E0FF, blue, "Times New Roman", 14.25, false},
            {"Option3", " Построение  перпендикуляра  через   точку, не  лежащую  на  прямой", 7800, 4200, 5175, 615, 0x00C0E0FF, blue, "Times New Roman", 14.25, false},
            {"Option4", "Построение  угла,  равного  данному", 7800, 4920, 5175, 495, 0x00C0E0FF, blue, "Times New Roman", 14.25, false},
            {"Option5", "Построение  биссектрисы  угла", 7800, 5520, 5175, 495, 0x00C0E0FF, blue, "Times New Roman", 14.25, false},
            {"Option6", "Построение  треугольника  по  трем  сторонам", 7800, 6120, 5175, 615, 0x00C0E0FF, blue, "Times New Roman", 14.25, false},
            {"Command1", "Подтвердите выбор", 7680, 7200, 5415, 495, 0x00C0FFFF, none, "Times New Roman", 15.75, false},
        }},
        {"Form2", {
            {"Picture1", nullptr, 120, 120, 7695, 3735, light, none, sans, 8.25, false},
            {"Label3", "Дано:", 120, 0, 975, 375, light, 0x00C00000, sans, 12, true},
            {"Picture2", nullptr, 120, 3960, 7695, 6615, light, none, sans, 8.25, false},
            {"Label2", "Построение:", 120, 0, 1695, 375, highlightText, blue, sans, 12, true},
            {"Label1", "                                       Задание:                                  разделить  отрезок  AB  на  две  равные  части ",
             8040, 120, 6495, 1095, light, 0x00C00000, sans, 12, true},
            {"Label6", " Данная  линия  делит  отрезок  АВ  на две равные  части  и  является  перпендикуляром  к  данному  отрезку. Такой  перпендикуляр  часто  называют  серединным  перпендикуляром.  Он  является  геометрическим  местом  точек, равноудаленных  от  концов  отрезка.",
             8040, 6000, 6495, 2655, 0x00C0E0FF, 0x00C00000, sans, 13.5, true, false},
            {"Command1", stepOne, 8040, 1320, 6495, 495, cyan, none, sans, 9.75, true},
            {"Command2", transfer, 8040, 1800, 6495, 615, cyan, none, sans, 9.75, true},
            {"Command3", "3)  Взяв  точку  А  как  центр  окружности  проводим  дугу,  радиус  которой    r   больше  половины  отрезка  АВ ( подбирается  визуально).",
             8040, 2400, 6495, 1335, cyan, none, sans, 9.75, true},
            {"Command4", "4)  Взяв  точку  В  как  центр  окружности  проводим   дугу  таким же  радиусом   r.",
             8040, 3720, 6495, 975, cyan, none, sans, 9.75, true},
            {"Command5", " 5)  Соединяем  точки  пересечения  дуг  прямой  линией.", 8040, 4680, 6495, 975, cyan, none, sans, 9.75, true},
            {"Command6", clearCaption, 8160, 8880, 1215, 735, 0x0080C0FF, none, sans, 9.75, true},
            {"Command7", returnCaption, 9600, 8880, 4095, 735, 0x00FFC0FF, none, sans, 9.75, true},
        }},
        {"Form3", {
            {"Picture1", nullptr, 120, 120, 7695, 3735, windowBackground, none, sans, 8.25, false},
            {"Label3", "Дано:", 120, 0, 855, 375, windowBackground, blue, sans, 12, true},
            {"Picture2", nullptr, 120, 3960, 7695, 6615, windowBackground, none, sans, 8.25, false},
            {"Label4", "Построение:", 120, 0, 1695, 375, windowBackground, blue, sans, 12, true},
            {"Label1", "                                   ЗАДАНИЕ                                      Построить перпендикуляр к прямой из точки О",
             8040, 120, 6495, 735, windowBackground, blue, sans, 12, true},
            {"Label2", "Через точку, лежащую на прямой, можно построить только один перпендикуляр к этой прямой.",
             8040, 4800, 6495, 2415, 0x00C0FFC0, 0x00C00000, sans, 12, true, false},
            {"Command1", stepOne, 8040, 1440, 6495, 495, 0x00FFFF80, none, sans, 9.75, true},
            {"Command2", transfer, 8040, 1920, 6495, 495, 0x00FFFF80, none, sans, 9.75, true},
            {"Command3", "3)  Построение  дуги с центром в точке О", 8040, 2400, 6495, 495, 0x00FFFF80, none, sans, 9.75, true},
            {"Command4", "4)  Построение  дуги  с  центром в точке  A", 8040, 2880, 6495, 495, 0x00FFFF80, none, sans, 9.75, true},
            {"Command5", "5)  Построение  дуги  с центром в точке  B", 8040, 3360, 6495, 495, 0x00FFFF80, none, sans, 9.75, true},
            {"Command6", "6)  Построение перпендикуляра  из точки  O", 8040, 3840, 6495, 495, 0x00FFFF80, none, sans, 9.75, true},
            {"Command7", clearCaption, 8040, 9120, 1575, 735, 0x0080C0FF, none, sans, 8.25, true},
            {"Command8", returnCaption, 10080, 9120, 4575, 735, 0x00FFC0FF, none, sans, 9.75, true},
        }},
        {"Form4", {
            {"Picture1", nullptr, 120, 120, 7695, 3735, windowBackground, none, sans, 8.25, false},
            {"Label3", "Дано:", 120, 0, 855, 375, windowBackground, blue, sans, 12, true},
            {"Picture2", nullptr, 120, 3960, 7695, 6615, windowBackground, none, sans, 8.25, false},
            {"Label4", "Построение:", 120, 0, 1695, 375, windowBackground, blue, sans, 12, true},
            {"Label1", "                                            ЗАДАНИЕ                                                     Построить перпендикуляр к прямой из точки О",
             8040, 120, 6495, 1095, windowBackground, blue, sans, 12, false},
            {"Label2", "Через точку, не  лежащую на прямой, можно построить только один перпендикуляр к этой прямой.",
             8040, 4680, 6495, 2415, 0x00C0FFC0, 0x00C00000, sans, 12, true, false},
            {"Command1", stepOne, 8040, 1320, 6495, 495, 0x00FFFF80, none, sans, 9.75, true},
            {"Command2", transfer, 8040, 1800, 6495, 495, 0x00FFFF80, none, sans, 9.75, true},
            {"Command3", "3)  Построение  дуги с центром в точке О", 8040, 2280, 6495, 495, 0x00FFFF80, none, sans, 9.75, true},
            {"Command4", "4)  Построение  дуги  с  центром в точке  A", 8040, 2760, 6495, 495, 0x00FFFF80, none, sans, 9.75, true},
            {"Command5", "5)  Построение  дуги  с центром в точке  B", 8040, 3240, 6495, 495, 0x00FFFF80, none, sans, 9.75, true},
            {"Command6", "6)  Построение перпендикуляра  из точки  O", 8040, 3720, 6495, 495, 0x00FFFF80, none, sans, 9.75, true},
            {"Command7", clearCaption, 8040, 9000, 1575, 735, 0x0080C0FF, none, sans, 8.25, true},
            {"Command8", returnCaption, 9960, 9000, 4575, 735, 0x00FFC0FF, none, sans, 9.75, true},
        }},
        {"Form5", {
            {"Picture1", nullptr, 240, 240, 7695, 3735, windowBackground, none, sans, 8.25, false},
            {"Label3", "Дано:", 120, 0, 855, 375, windowBackground, blue, sans, 12, true},
            {"Picture2", nullptr, 240, 4080, 7695, 6615, windowBackground, none, sans, 8.25, false},
            {"Label4", "Построение:", 120, 0, 1695, 375, windowBackground, blue, sans, 12, true},
            {"Label1", "                                   ЗАДАНИЕ                                                  Построить угол, равный данному",
             8160, 240, 6495, 1215, light, blue, sans, 12, true},
            {"Label2", "Построен угол,  равный  данному", 8160, 6120, 6495, 2415, 0x00C0FFC0, 0x00C00000, sans, 12, true, false},
            {"Command1", stepOne, 8160, 1680, 6495, 495, 0x00FFFF80, none, sans, 9.75, true},
            {"Command2", "2) Построение луча с началом в точке О", 8160, 2160, 6495, 495, 0x00FFFF80, none, sans, 9.75, true},
            {"Command3", "3)  Построение  на заданном угле дуги с центром   в точке О", 8160, 2640, 6495, 615, 0x00FFFF80, none, sans, 9.75, true},
            {"Command4", "4)  Построение  дуги  такого же радиуса  на  луче  с  центром в точке  О", 8160, 3240, 6495, 615, 0x00FFFF80, none, sans, 9.75, true},
            {"Command5", "5)  Построение  на заданном угле  дуги  с центром в точке  А,  проходящей через точку B", 8160, 3840, 6495, 615, 0x00FFFF80, none, sans, 9.75, true},
            {"Command6", "6)  Построение  на  луче  дуги такого же радиуса  с  центром  в  точке  A", 8160, 4440, 6495, 615, 0x00FFFF80, none, sans, 9.75, true},
            {"Command9", "7)  ПОСТРОЕНИЕ  УГЛА,  РАВНОГО  ДАННОМУ", 8160, 5040, 6495, 495, 0x00FFFF80, none, sans, 9.75, true},
            {"Command7", clearCaption, 8160, 8880, 1575, 735, 0x0080C0FF, none, sans, 8.25, true},
            {"Command8", returnCaption, 10080, 8880, 4575, 735, 0x00FFC0FF, none, sans, 9.75, true},
        }},
        {"Form6", {
            {"Picture1", nullptr, 240, 240, 7695, 3735, windowBackground, none, sans, 8.25, false},
            {"Label3", "Дано:", 120, 0, 855, 375, windowBackground, blue, sans, 12, true},
            {"Picture2", nullptr, 240, 4080, 7695, 6615, windowBackground, none, sans, 8.25, false},
            {"Label4", "Построение:", 120, 0, 1695, 375, windowBackground, blue, sans, 12, true},
            {"Label1", "                                   ЗАДАНИЕ                                            Построить биссектрису  данного  угла",
             8160, 240, 6495, 1215, light, blue, sans, 12, true},
            {"Label2", "                 БИССЕКТРИСА  ПОСТРОЕНА", 8160, 6120, 6495, 855, 0x00C0FFC0, 0x00C00000, sans, 12, true, false},
            {"Command1", stepOne, 8160, 1680, 6495, 495, 0x00FFFF80, none, sans, 9.75, true},
            {"Command2", "2) Перенос данных  в  окно  vavivezoda", 8160, 2160, 6495, 495, 0x00FFFF80, none, sans, 9.75, true},
            {"Command3", "3)  Построение   дуги  AB  с центром   в точке О", 8160, 2640, 6495, 495, 0x00FFFF80, none, sans, 9.75, true},
            {"Command4", "4)  Построение  дуги  с  центром в точке  A", 8160, 3120, 6495, 495, 0x00FFFF80, none, sans, 9.75, true},
            {"Command5", "5)  Построение  дуги  тем же радиусом   с центром в точке  B", 8160, 3600, 6495, 615, 0x00FFFF80, none, sans, 9.75, true},
            {"Command6", "6)  ПОСТРОЕНИЕ  БИССЕКТРИСЫ  УГЛА", 8160, 4200, 6495, 495, 0x00FFFF80, none, sans, 9.75, true},
            {"Command7", clearCaption, 8160, 8880, 1575, 735, 0x0080C0FF, none, sans, 8.25, true},
            {"Command8", returnCaption, 10080, 8880, 4575, 735, 0x00FFC0FF, none, sans, 9.75, true},
        }},
        {"Form7", {
            {"Picture1", nullptr, 240, 240, 7695, 3735, windowBackground, none, sans, 8.25, false},
            {"Label3", "Дано:", 120, 0, 855, 375, windowBackground, blue, sans, 12, true},
            {"Picture2", nullptr, 240, 4080, 7695, 6615, windowBackground, none, sans, 8.25, false},
            {"Label4", "Построение:", 120, 0, 1695, 375, windowBackground, blue, sans, 12, true},
            {"Label1", "                                   ЗАДАНИЕ                                         Построить треугольник по трем сторонам",
             8160, 240, 6495, 1215, light, blue, sans, 12, true},
            {"Label2", "                 ТРЕУГОЛЬНИК  ПОСТРОЕН", 8160, 6120, 6495, 855, 0x00C0FFC0, 0x00C00000, sans, 12, true, false},
            {"Command1", stepOne, 8160, 1680, 6495, 495, 0x00FFFF80, none, sans, 9.75, true},
            {"Command2", "2)  Построение   луча с началом в точке  С", 8160, 2160, 6495, 495, 0x00FFFF80, none, sans, 9.75, true},
            {"Command3", "3)  Построение   дуги    с  центром  в  точке  С,    радиусом,  равным  a  (точка В)", 8160, 2640, 6495, 615, 0x00FFFF80, none, sans, 9.75, true},
            {"Command4", "4)  Построение  дуги  с  центром в точке  B,  радиусом,  равным  c", 8160, 3240, 6495, 615, 0x00FFFF80, none, sans, 9.75, true},
            {"Command5", "5)  Построение  дуги  с центром в точке  C,  радиусом,  равным  b", 8160, 3840, 6495, 615, 0x00FFFF80, none, sans, 9.75, true},
            {"Command6", "6)  ПОСТРОЕНИЕ  ТРЕУГОЛЬНИКА", 8160, 4440, 6495, 495, 0x00FFFF80, none, sans, 9.75, true},
            {"Command7", clearCaption, 8160, 8880, 1575, 735, 0x0080C0FF, none, sans, 8.25, true},
            {"Command8", returnCaption, 10080, 8880, 4575, 735, 0x00FFC0FF, none, sans, 9.75, true},
        }},
    };
    return all;
}

// Converts a rectangle from twips to pixels at 15 twips a pixel, which is 96 pixels to the inch.
// The four numbers are converted one by one, so 7695 by 6615 twips gives 513 by 441 pixels.
QRect pixels(int left, int top, int width, int height)
{
    // Adding 7 before the integer division rounds to the nearest pixel: 22 twips give 29 / 15 = 1,
    // and 23 give 30 / 15 = 2. This holds for values from zero up, since division of a negative
    // number truncates towards zero.
    const auto px = [](int t) { return (t + 7) / 15; };
    return QRect(px(left), px(top), px(width), px(height));
}

} // namespace

// Lets a Row be stored in a QVariant, which is how the test table hands it from addColumn to
// QFETCH. It has to stand at global scope and before the first use of Row as a column type.
Q_DECLARE_METATYPE(Row)

class LayoutTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QObject> run_;

private slots:
    // Runs before each test function and before each data row, so every control is checked in a
    // freshly started program and no choice or open window carries over from the row before.
    void init()
    {
        // Set before the program starts, so that whatever default locale it picks up while
        // building its windows is the Russian one on any machine.
        QLocale::setDefault(QLocale(QLocale::Russian));
        // The returned object is owned here and stands for the running program. Its lifetime spans
        // exactly one test function or data row.
        run_ = constructions::start();
    }
    // Ends the run as soon as the test is over, also after a failed check. Without it the next
    // init() would start a second program while the first is still alive, because the assignment
    // calls start() before it drops the old object.
    void cleanup() { run_.reset(); }

    // Makes one data row per control, tagged for example "Form2 Command3", so a failure names the
    // control and the remaining controls are still checked. It runs before init(), when no window
    // exists, and therefore reads nothing but the table.
    void controls_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<Row>("row");
        for (const Layout &l : layouts())
            for (const Row &r : l.rows)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(l.form, r.name))) << QString::fromLatin1(l.form) << r;
    }
    // Opens the row's window the way a pupil does, through the selection window, and then compares
    // one control with its row. The first check that fails ends this data row only.
    void controls()
    {
        QFETCH(QString, form);
        QFETCH(Row, row);
        // "Form6" gives 6 - 1 = 5, so Option5 is clicked. "Form1" gives 0 and nothing is clicked,
        // because the selection window is the one the program starts with.
        const int option = form.mid(4).toInt() - 1;   // Form2 is Option1 ... Form7 Option6
        if (option > 0) {
            // The option has to be chosen before Command1 confirms it, since the program opens
            // with no option checked. click() runs the connected slots before it returns, so the
            // window is expected to be up without waiting for events.
            control<QAbstractButton>("Form1", QStringLiteral("Option%1").arg(option))->click();
            control<QAbstractButton>("Form1", "Command1")->click();
        }
        // Also a precondition for the check of row.shown below: a child counts as visible only
        // while its window is, so in a closed window every hidden row would pass for the wrong
        // reason.
        QVERIFY(window(form)->isVisible());
        auto *w = control<QWidget>(form, QString::fromUtf8(row.name));
        // Leaves the test function when the lookup fails, so the lines below can use the pointer.
        QVERIFY(w);

        // A row with a text must name a QLabel or a button, because whatever is not a label is
        // read as a QAbstractButton. Pictures have a null text and skip this block.
        if (row.text) {
            const QString text = QString::fromUtf8(row.text);
            if (auto *label = qobject_cast<QLabel *>(w))
                QCOMPARE(label->text(), text);
            else
                QCOMPARE(qobject_cast<QAbstractButton *>(w)->text(), text);
        }
        // an overlay label sits inside its picture's border
        QRect place = w->geometry();
        // Geometry counts from the parent's outer corner, but an overlay label's row counts from
        // inside the border. With a border of 2 pixels, a label written at 120 twips stands at x =
        // 10, and taking off the 2 gives the expected 8. Direct children of the window need no
        // shift.
        if (w->parentWidget() != window(form))
            place.translate(-w->parentWidget()->contentsRect().topLeft());
        QCOMPARE(place, pixels(row.left, row.top, row.width, row.height));
        QCOMPARE(w->isVisible(), row.shown);

        // Selects the palette roles: buttons keep their colours under Button and ButtonText,
        // labels under Window and WindowText.
        const bool button = qobject_cast<QAbstractButton *>(w);
        // The palette entry alone does not prove that a label shows its colour. Without
        // autoFillBackground the parent would show through, so both are required.
        if (row.back != none && row.text) {
            QCOMPARE(w->palette().color(button ? QPalette::Button : QPalette::Window), common::toQColor(row.back));
            QVERIFY(w->autoFillBackground());
        }
        // Only labels state a text colour in the table; the rows of buttons and pictures carry
        // none here and are skipped.
        if (row.fore != none)
            QCOMPARE(w->palette().color(button ? QPalette::ButtonText : QPalette::WindowText), common::toQColor(row.fore));
        QCOMPARE(w->font().family(), QString::fromLatin1(row.face));
        // pixelSize() is -1 for a font that was set in points, so this also requires the size to
        // have been set in pixels. Rounding before the cast keeps a tiny floating-point error from
        // cutting 19 down to 18.
        QCOMPARE(w->font().pixelSize(), int(std::lround(row.points * 96 / 72)));
        QCOMPARE(w->font().bold(), row.bold);
        // No row has a field for italics, because no control is expected to use them.
        QVERIFY(!w->font().italic());
    }

    // The title, wider in the free font than in the face it was laid out in, stays in
    // its box on one line.
    void titleFitsItsBox()
    {
        // controls() compares only the requested family and size, which says nothing about the
        // width of the glyphs. Here the text is measured in the font really in use, 32 pixels
        // high, against a box of 641 by 49 pixels.
        auto *title = control<QLabel>("Form1", "Label2");
        QVERIFY(title->fontMetrics().horizontalAdvance(title->text()) <= title->contentsRect().width());
        QCOMPARE(title->fontMetrics().height() <= title->contentsRect().height(), true);
    }

    // The selection window opens with no construction chosen, though its first option has
    // the focus; a construction window opens with the focus on step 1. The choice stays
    // when the user comes back, so the confirm button opens the same window again.
    void focusAndChoice()
    {
        // Has to come before the first click, as the loop describes the untouched window.
        for (int i = 1; i <= 6; ++i)
            QVERIFY(!control<QAbstractButton>("Form1", QStringLiteral("Option%1").arg(i))->isChecked());
        // Asks the window for its own focus widget rather than the application for the active one,
        // so the result does not depend on the window being activated by the desktop.
        QCOMPARE(window("Form1")->focusWidget(), control<QWidget>("Form1", "Option1"));
        // Option5 leads to Form6, because the number of a construction window is one higher than
        // that of its option.
        control<QAbstractButton>("Form1", "Option5")->click();
        control<QAbstractButton>("Form1", "Command1")->click();
        QCOMPARE(window("Form6")->focusWidget(), control<QWidget>("Form6", "Command1"));
        // Command8 is the button back to the selection window in Form6.
        control<QAbstractButton>("Form6", "Command8")->click();
        QVERIFY(control<QAbstractButton>("Form1", "Option5")->isChecked());
        // Confirmed without choosing an option again, so the window can only come from the choice
        // that was kept.
        control<QAbstractButton>("Form1", "Command1")->click();
        QVERIFY(window("Form6")->isVisible());
    }

    // The green hatched rectangle behind the options, under them and never in the way.
    void frameBehindTheOptions()
    {
        auto *shape = control<QWidget>("Form1", "Shape3");
        QVERIFY(shape);
        // The frame covers 2880 to 6855 twips from top to bottom and the options 3000 to 6735, so
        // it shows on all sides of them. Moving an option past these limits means changing the
        // frame too.
        QCOMPARE(shape->geometry(), pixels(7680, 2880, 5415, 3975));
        QVERIFY(shape->testAttribute(Qt::WA_TransparentForMouseEvents));
        // Renders the window into an image, so the next check sees painted pixels and not just
        // properties. Indexing it with widget coordinates relies on one image pixel per widget
        // pixel, a device pixel ratio of 1.
        const QImage look = window("Form1")->grab().toImage();
        // Reads the corner and not a point inside, where a hatch leaves gaps that show the
        // background.
        QCOMPARE(common::toColourNumber(look.pixelColor(shape->geometry().topLeft())), 0x0000C000u);
        // The centre lies at y = 192 + 132 = 324 pixels, in the gap between Option3, which ends at
        // 280 + 41 = 321, and Option4, which starts at 328. childAt() passes over widgets that are
        // transparent for the mouse, so the frame must not be returned.
        QVERIFY(window("Form1")->childAt(shape->geometry().center()) != shape);   // between two options
        auto *option = control<QWidget>("Form1", "Option4");
        QCOMPARE(window("Form1")->childAt(option->geometry().center()), option);
    }

    void statusBar()
    {
        // A null text means that the panel's text is not compared, only its width and its tooltip.
        // The widths are in twips like those in the layout table.
        const struct { const char *text; int twips; } panels[] = {
            {nullptr, 1440}, {nullptr, 1500}, {"Scientia est potentia !", 2790}, {"Знание - сила !", 2160}, {"", 1440}};
        // Entry i describes Panel i + 1, so the bound must stay equal to the number of entries
        // above.
        for (int i = 0; i < 5; ++i) {
            auto *panel = control<QLabel>("Form1", QStringLiteral("Panel%1").arg(i + 1));
            QVERIFY(panel);
            if (panels[i].text)
                QCOMPARE(panel->text(), QString::fromUtf8(panels[i].text));
            QVERIFY(panel->toolTip().isEmpty());
            // One pixel of play is allowed, because the status bar's own layout decides the final
            // width. The third panel, 2790 / 15 = 186 pixels, may be 185 to 187 wide.
            QVERIFY(std::abs(panel->width() - panels[i].twips / 15.0) <= 1);
        }
        QCOMPARE(control<QWidget>("Form1", "StatusBar1")->height(), 25);   // 375 twips
    }
};

// Supplies a main() that creates the QApplication before any test runs, which the widgets built in
// init() need. The moc file is included after it because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
