// Every window's controls as a pupil meets them: Tab walks them in the order of the window's
// table, a group of options as one stop, every box shows the colour its table gives (the
// platform's own where it gives none), and every box the program writes into shows the
// start of its text.
#include "constructions/program.h"
#include "formula_test/program.h"
#include "formula_test/scoring.h"
#include "inequalities/program.h"
#include "kvintor/program.h"
#include "mirel/program.h"

#include "common/test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

enum Program { Mirel, Ziruzevuror, Kvintor, Vavivezoda, Rezu };

std::unique_ptr<QObject> start(Program p)
{
    switch (p) {
    case Mirel: return mirel::start();
    case Ziruzevuror: return inequalities::start();
    case Kvintor: return kvintor::start();
    case Vavivezoda: return constructions::start();
    case Rezu: return formula_test::start();
    }
    return nullptr;
}

using common::testing::window;

// A control as "Form3/Text1".
template <class T = QWidget>
T *control(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    return common::testing::control<T>(parts[0], parts[1]);
}

void click(const QString &path)
{
    auto *b = control<QAbstractButton>(path);
    QVERIFY2(b, qPrintable(path));
    b->click();
}

void type(const QString &path, const QString &text)
{
    auto *box = control<QLineEdit>(path);
    QVERIFY2(box, qPrintable(path));
    box->setText(text);
}

// The clicks that open a window from the program's first one: the option of the selection
// window and its confirm button, then any further button.
QStringList way(Program p, int form)
{
    if (p == Rezu)
        return form == 2 ? QStringList{"Form1/Command1"} : QStringList{};
    const QString selection = p == Ziruzevuror ? "Form2" : "Form1";
    const int first = p == Ziruzevuror ? 3 : 2;   // the window of the first option
    if (p == Mirel && form >= 6)   // a description page, from its program window
        return way(p, form - 2) << QStringLiteral("Form%1/Command3").arg(form - 2);
    if (form < first)
        return {};
    return {QStringLiteral("%1/Option%2").arg(selection).arg(form - first + 1), selection + "/Command1"};
}

// A fresh run of the program with the window open and active.
std::unique_ptr<QObject> open(Program p, int form)
{
    auto run = start(p);
    for (const QString &step : way(p, form))
        click(step);
    QWidget *w = window(QStringLiteral("Form%1").arg(form));
    if (w && w->isVisible()) {
        w->activateWindow();
        QApplication::processEvents();
    }
    return run;
}

QWidget *formWindow(int form) { return window(QStringLiteral("Form%1").arg(form)); }

// The controls the Tab key (or Shift+Tab) reaches from the focus, as a user presses it, once
// round.
QStringList tabWalk(QWidget *window, Qt::Key key = Qt::Key_Tab)
{
    QStringList names;
    QWidget *first = window->focusWidget();
    for (QWidget *w = first; w && names.size() < 100;) {
        names << w->objectName();
        QTest::keyClick(w, key);
        w = window->focusWidget();
        if (w == first)
            break;
    }
    return names;
}

QColor colourOf(quint32 number)   // 00BBGGRR
{
    return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

// A window of a program, named for the test rows.
struct Form {
    Program program;
    int form;
    const char *name;
};

const Form forms[] = {
    {Mirel, 1, "Mirel/Form1"},       {Mirel, 2, "Mirel/Form2"},       {Mirel, 3, "Mirel/Form3"},
    {Mirel, 4, "Mirel/Form4"},       {Mirel, 5, "Mirel/Form5"},       {Mirel, 6, "Mirel/Form6"},
    {Mirel, 7, "Mirel/Form7"},       {Ziruzevuror, 2, "Ziruzevuror/Form2"},
    {Ziruzevuror, 3, "Ziruzevuror/Form3"}, {Ziruzevuror, 4, "Ziruzevuror/Form4"},
    {Ziruzevuror, 5, "Ziruzevuror/Form5"}, {Kvintor, 1, "Kvintor/Form1"},
    {Kvintor, 2, "Kvintor/Form2"},   {Kvintor, 3, "Kvintor/Form3"},   {Kvintor, 4, "Kvintor/Form4"},
    {Vavivezoda, 1, "Vavivezoda/Form1"}, {Vavivezoda, 2, "Vavivezoda/Form2"},
    {Vavivezoda, 3, "Vavivezoda/Form3"}, {Vavivezoda, 4, "Vavivezoda/Form4"},
    {Vavivezoda, 5, "Vavivezoda/Form5"}, {Vavivezoda, 6, "Vavivezoda/Form6"},
    {Vavivezoda, 7, "Vavivezoda/Form7"}, {Rezu, 1, "REZU/Form1"},     {Rezu, 2, "REZU/Form2"},
};

const Form &formNamed(const QString &name)
{
    for (const Form &f : forms)
        if (name == QLatin1String(f.name))
            return f;
    qFatal("no window %s", qPrintable(name));
}

// The boxes' background colours as the windows' tables give them; a box the table gives no
// colour shows the platform's.
QList<std::tuple<QString, QString, QColor>> boxColours()
{
    const QColor platform = QApplication::palette().color(QPalette::Base);
    const QColor light = QApplication::palette().color(QPalette::Light);   // 80000014
    const QList<std::tuple<const char *, const char *, QColor>> rows = {
        {"Mirel/Form2", "Text3 Text4 Text6 Text7", colourOf(0x00C0FFFF)},
        {"Mirel/Form2", "Text5 Text1 Text2", light},
        {"Mirel/Form3", "Text14", platform},
        {"Mirel/Form3", "Text6 Text7 Text8 Text9 Text10 Text11 Text12 Text13", colourOf(0x00C0FFFF)},
        {"Mirel/Form3", "Text5", colourOf(0x00C0E0FF)},
        {"Mirel/Form3", "Text1 Text2", colourOf(0x00FFC0FF)},
        {"Mirel/Form3", "Text3 Text4", colourOf(0x00FFFFC0)},
        {"Mirel/Form4", "Text5", colourOf(0x00C0FFC0)},
        {"Mirel/Form4", "Text1 Text2", colourOf(0x00FFC0FF)},
        {"Mirel/Form4", "Text3 Text4", colourOf(0x008080FF)},
        {"Mirel/Form4", "Text8 Text9", colourOf(0x00C0FFFF)},
        {"Mirel/Form4", "Text6 Text7", platform},
        {"Mirel/Form5", "Text1 Text2", colourOf(0x00FFC0FF)},
        {"Mirel/Form5", "Text5", colourOf(0x00C0FFC0)},
        {"Mirel/Form5", "Text8", colourOf(0x00FFFFC0)},
        {"Mirel/Form5", "Text3 Text4 Text6 Text7", platform},
        {"Ziruzevuror/Form3", "Text1 Text2", colourOf(0x00FFC0FF)},
        {"Ziruzevuror/Form3", "Text5", colourOf(0x00C0FFC0)},
        {"Ziruzevuror/Form4", "Text1 Text2 Text3", colourOf(0x00FFFFC0)},
        {"Ziruzevuror/Form4", "Text5", colourOf(0x00C0FFC0)},
        {"Ziruzevuror/Form5", "Text1 Text2 Text3", colourOf(0x00FFFFFF)},
        {"Ziruzevuror/Form5", "Text4 Text6 Text7", platform},
        {"Ziruzevuror/Form5", "Text5", colourOf(0x00C0FFFF)},
        {"Kvintor/Form2", "Text1 Text2 Text3", platform},
        {"Kvintor/Form3", "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 Text10", platform},
        {"Kvintor/Form4", "Text5 Text4 Text1 Text2 Text3", platform},
        {"REZU/Form1", "Text1", platform},
        {"REZU/Form2", "Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 Text10 Text11 Text12 Text13 Text14 Text15", platform},
    };
    QList<std::tuple<QString, QString, QColor>> boxes;
    for (const auto &[window, names, base] : rows)
        for (const QString &box : QString::fromUtf8(names).split(' '))
            boxes.append({QString::fromUtf8(window), box, base});
    return boxes;
}

// What a program writes into its boxes, and the boxes that must show the start of it.
struct Write {
    const char *name;
    const char *form;
    std::function<void()> act;
    QStringList boxes;
    bool longer;   // at least one of the texts is wider than its box
};

// Types the texts into a window's boxes, one after another, and clicks its button.
void typeAndClick(const QString &form, const QStringList &boxes, const QStringList &texts, const char *button)
{
    for (int i = 0; i < boxes.size(); ++i)
        type(form + "/" + boxes[i], texts[i]);
    click(form + "/" + button);
}

void trigonometry(const QString &d, const QString &m, const QString &s)
{
    click("Form3/Option1");
    typeAndClick("Form3", {"Text1", "Text2", "Text3"}, {d, m, s}, "Command1");
}

void twoLines(const QString &a, const QString &b, const QString &c, const QString &d)
{
    typeAndClick("Form4", {"Text1", "Text2", "Text3", "Text4", "Text5"}, {a, b, c, d, "2"}, "Command1");
}

void lineAndParabola(const QString &a, const QString &b)
{
    typeAndClick("Form5", {"Text1", "Text2", "Text5"}, {a, b, "2"}, "Command1");
}

// The inverse calculator: a function, its confirm button and the value typed into the input box.
void inverse(const char *option, const QString &value)
{
    click(QStringLiteral("Form4/") + option);
    click("Form4/Command1");
    QWidget *modal = QApplication::activeModalWidget();
    QVERIFY(modal);
    auto *line = modal->findChild<QLineEdit *>();
    QVERIFY(line);
    line->selectAll();
    QTest::keyClicks(line, value);
    QTest::keyClick(line, Qt::Key_Return);
    QApplication::processEvents();
}

const QStringList trigonometryBoxes = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10"};

const QList<Write> writes = {
    {"trigonometry at -90 degrees", "Kvintor/Form3", [] { trigonometry("-90", "0", "0"); }, trigonometryBoxes, true},
    {"trigonometry at -180 degrees", "Kvintor/Form3", [] { trigonometry("-180", "0", "0"); }, trigonometryBoxes, true},
    {"trigonometry at 359 59 59", "Kvintor/Form3", [] { trigonometry("359", "59", "59"); }, trigonometryBoxes, true},
    {"trigonometry in radians", "Kvintor/Form3", [] {
         click("Form3/Option2");
         typeAndClick("Form3", {"Text4"}, {"-12345,6789"}, "Command1");
     }, trigonometryBoxes, true},
    {"trigonometry twice at -90 degrees", "Kvintor/Form3", [] {
         trigonometry("-90", "0", "0");
         trigonometry("-90", "0", "0");   // the same texts written again
     }, trigonometryBoxes, true},
    {"two lines, d = 12345678", "Mirel/Form4", [] { twoLines("1", "0", "0", "12345678"); }, {"Text6", "Text7", "Text8", "Text9"}, true},
    {"two lines, d = -12345678", "Mirel/Form4", [] { twoLines("1", "0", "0", "-12345678"); }, {"Text6", "Text7", "Text8", "Text9"}, true},
    {"line and parabola, a = 12345678", "Mirel/Form5", [] { lineAndParabola("12345678", "0"); }, {"Text3", "Text4", "Text6", "Text7", "Text8"}, true},
    {"line and parabola, a = -12345678", "Mirel/Form5", [] { lineAndParabola("-12345678", "0"); }, {"Text3", "Text4", "Text6", "Text7", "Text8"}, true},
    {"algebra, a product", "Kvintor/Form2", [] {
         click("Form2/Option3");
         typeAndClick("Form2", {"Text1", "Text2"}, {"-12345678", "3,3333333"}, "Command1");
     }, {"Text3"}, false},
    {"inverse, arcsin", "Kvintor/Form4", [] { inverse("Option1", "-0,123456789"); }, {"Text5", "Text4", "Text1", "Text2", "Text3"}, false},
    {"inverse, arcctg", "Kvintor/Form4", [] { inverse("Option4", "-1234567,89"); }, {"Text5", "Text4", "Text1", "Text2", "Text3"}, false},
    {"REZU, a right answer", "REZU/Form2", [] {
         click("Form2/Command1");
         click(QStringLiteral("Form2/Option%1").arg(formula_test::rightOptions[1]));
         click("Form2/Command10");
     }, {"Text1", "Text10", "Text11", "Text14"}, false},
};

} // namespace

class ControlsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QObject> run;

    // Starts the program of a window named as in the rows ("Kvintor/Form2") and opens the
    // window; its controls are named "Form2/...".
    QWidget *openNamed(const QString &name)
    {
        const Form &f = formNamed(name);
        run = open(f.program, f.form);
        return formWindow(f.form);
    }
    static QString prefixOf(const QString &name) { return name.section('/', 1) + '/'; }

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Russian)); }
    void cleanup() { run.reset(); }

    void tabOrder_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("order");
        // The tab columns of the windows' tables, the controls that can take the focus and
        // are shown when the window opens; a group of options is one stop, named by the option
        // Tab enters it at (nothing is chosen yet: the group's first in the table's order),
        // and stands where that option stands. Where a table has no tab column, its text names
        // the first controls (Mirel's selection window and segments window, REZU's two
        // windows) and the rest follows the window's own table.
        const QList<QPair<const char *, const char *>> rows = {
            {"Mirel/Form1", "Command1 Option1"},
            {"Mirel/Form2", "Command2 Text7 Text6 Text4 Text3 Text5 Command1 Text2 Text1 Command3"},
            {"Mirel/Form3", "Text14 Command2 Text5 Text1 Text2 Text3 Text4 Command1 Command4 Command3 Text6 Text7 Text8 Text9 Text10 Text11 Text12 Text13"},
            {"Mirel/Form4", "Text9 Text8 Text6 Text7 Text4 Text3 Text5 Command1 Text2 Text1 Command2 Command3"},
            {"Mirel/Form5", "Text7 Text6 Text4 Text3 Text8 Text5 Command1 Text2 Text1 Command2 Command3"},
            {"Mirel/Form6", "Command1"},
            {"Mirel/Form7", "Command1"},
            {"Ziruzevuror/Form2", "Command1 Option1"},
            {"Ziruzevuror/Form3", "Command2 Text1 Text2 Command1 Text5 Option1"},
            {"Ziruzevuror/Form4", "Option2 Text5 Command1 Text2 Text1 Command2 Text3"},
            {"Ziruzevuror/Form5", "Text3 Command2 Text1 Text2 Command1 Text5 Text4 Text6 Text7 Option1 Option3"},
            {"Kvintor/Form1", "Command1 Option1"},
            {"Kvintor/Form2", "Option17 Text3 Text2 Text1 Command1 Command2"},
            {"Kvintor/Form3", "Text1 Text2 Text3 Text4 Command1 Text5 Text6 Text7 Text8 Text9 Text10 Option1 Command2"},
            {"Kvintor/Form4", "Command1 Option1 Text5 Text4 Text1 Text2 Text3 Command2"},
            {"Vavivezoda/Form1", "Option1 Command1"},
            {"Vavivezoda/Form2", "Command1 Command6 Command7"},
            {"Vavivezoda/Form3", "Command1 Command7 Command8"},
            {"Vavivezoda/Form4", "Command1 Command7 Command8"},
            {"Vavivezoda/Form5", "Command1 Command7 Command8"},
            {"Vavivezoda/Form6", "Command1 Command7 Command8"},
            {"Vavivezoda/Form7", "Command1 Command7 Command8"},
            {"REZU/Form1", "Command1 Text1"},
            {"REZU/Form2", "Command1 Command2 Command3 Command4 Command5 Command6 Command7 Command8 Command9 Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 Text11 Text12 Text13 Text14 Text10 Text15"},
        };
        QCOMPARE(qsizetype(rows.size()), qsizetype(std::size(forms)));   // every window of the suite
        for (const auto &row : rows)
            QTest::newRow(row.first) << QString::fromUtf8(row.first) << QString::fromUtf8(row.second).split(' ');
    }
    void tabOrder()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, order);
        QWidget *w = openNamed(window);
        QVERIFY(w && w->isVisible());
        // Backwards first, while no group has had the focus yet.
        QStringList back = order;
        std::reverse(back.begin() + 1, back.end());
        QCOMPARE(tabWalk(w, Qt::Key_Backtab), back);
        QCOMPARE(tabWalk(w), order);
    }

    // A group of options chosen by the mouse: Tab comes back to the group at the chosen
    // option, an arrow key carries the choice and the focus to the next option, and a choice
    // the program makes moves the group's stop too.
    void optionGroup_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("before");   // clicks that show the options
        QTest::addColumn<QString>("option");       // chosen with the mouse
        QTest::addColumn<QStringList>("walk");     // Tab from the option, once round
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("next");         // where the key takes the choice
        const struct {
            const char *window, *before, *option, *walk;
            Qt::Key key;
            const char *next;
        } rows[] = {
            {"Mirel/Form1", "", "Option2", "Option2 Command1", Qt::Key_Down, "Option3"},
            {"Ziruzevuror/Form2", "", "Option3", "Option3 Command1", Qt::Key_Up, "Option2"},
            {"Ziruzevuror/Form3", "", "Option1", "Option1 Command2 Text1 Text2 Command1 Text5", Qt::Key_Down, "Option2"},
            {"Ziruzevuror/Form4", "", "Option1", "Option1 Text5 Command1 Text2 Text1 Command2 Text3", Qt::Key_Down, "Option2"},
            {"Ziruzevuror/Form5", "", "Option2", "Option2 Option3 Text3 Command2 Text1 Text2 Command1 Text5 Text4 Text6 Text7", Qt::Key_Up, "Option1"},
            {"Ziruzevuror/Form5", "", "Option4", "Option4 Text3 Command2 Text1 Text2 Command1 Text5 Text4 Text6 Text7 Option1", Qt::Key_Up, "Option3"},
            {"Kvintor/Form1", "", "Option1", "Option1 Command1", Qt::Key_Down, "Option2"},
            {"Kvintor/Form2", "", "Option5", "Option5 Command1 Command2 Text3 Text2 Text1", Qt::Key_Down, "Option17"},
            {"Kvintor/Form2", "", "Option17", "Option17 Text3 Text2 Text1 Command1 Command2", Qt::Key_Right, "Option14"},
            {"Kvintor/Form3", "", "Option2", "Option2 Command2 Text1 Text2 Text3 Text4 Command1 Text5 Text6 Text7 Text8 Text9 Text10", Qt::Key_Left, "Option1"},
            {"Kvintor/Form4", "", "Option3", "Option3 Text5 Text4 Text1 Text2 Text3 Command2 Command1", Qt::Key_Down, "Option4"},
            {"Vavivezoda/Form1", "", "Option6", "Option6 Command1", Qt::Key_Up, "Option5"},
            {"REZU/Form2", "Command1", "Option2", "Option2 Command10 Text11 Text12 Text13 Text14 Text10 Text15 Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9", Qt::Key_Down, "Option3"},
        };
        for (const auto &row : rows)
            QTest::addRow("%s %s", row.window, row.option) << QString::fromUtf8(row.window)
                                    << QString::fromUtf8(row.before).split(' ', Qt::SkipEmptyParts)
                                    << QString::fromUtf8(row.option) << QString::fromUtf8(row.walk).split(' ')
                                    << int(row.key) << QString::fromUtf8(row.next);
    }
    void optionGroup()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, before);
        QFETCH(QString, option);
        QFETCH(QStringList, walk);
        QFETCH(int, key);
        QFETCH(QString, next);
        QWidget *w = openNamed(window);
        const QString form = prefixOf(window);
        for (const QString &button : before)
            click(form + button);
        auto *chosen = control<QAbstractButton>(form + option);
        auto *following = control<QAbstractButton>(form + next);
        QVERIFY(chosen && following);

        QTest::mouseClick(chosen, Qt::LeftButton);
        QVERIFY(chosen->isChecked());
        QCOMPARE(w->focusWidget(), chosen);
        QCOMPARE(tabWalk(w), walk);

        QTest::keyClick(chosen, Qt::Key(key));
        QCOMPARE(w->focusWidget(), following);
        QVERIFY(following->isChecked());
        QVERIFY(!chosen->isChecked());
        const QStringList fromNext = tabWalk(w);
        QCOMPARE(fromNext.size(), walk.size());
        QVERIFY2(!fromNext.contains(option), qPrintable(fromNext.join(' ')));

        // The program chooses while the focus stays where it is.
        chosen->setChecked(true);
        QTest::keyClick(following, Qt::Key_Tab);
        QStringList round = tabWalk(w);
        const qsizetype at = round.indexOf(option);
        QVERIFY2(at >= 0, qPrintable(round.join(' ')));
        QCOMPARE(round.mid(at) + round.first(at), walk);
    }

    // In a group where nothing is chosen yet, an arrow key chooses as it moves the focus.
    void arrowsChooseInAFreshGroup_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("entry");   // where Tab enters the group
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("next");
        QTest::newRow("Mirel/Form1") << "Mirel/Form1" << "Option1" << int(Qt::Key_Down) << "Option2";
        QTest::newRow("Kvintor/Form2") << "Kvintor/Form2" << "Option17" << int(Qt::Key_Right) << "Option14";
        QTest::newRow("Ziruzevuror/Form5") << "Ziruzevuror/Form5" << "Option3" << int(Qt::Key_Down) << "Option4";
        QTest::newRow("Vavivezoda/Form1") << "Vavivezoda/Form1" << "Option1" << int(Qt::Key_Down) << "Option2";
    }
    void arrowsChooseInAFreshGroup()
    {
        QFETCH(QString, window);
        QFETCH(QString, entry);
        QFETCH(int, key);
        QFETCH(QString, next);
        QWidget *w = openNamed(window);
        const QString form = prefixOf(window);
        auto *option = control<QAbstractButton>(form + entry);
        auto *following = control<QAbstractButton>(form + next);
        for (int i = 0; i < 30 && w->focusWidget() != option; ++i)
            QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
        QCOMPARE(w->focusWidget(), option);
        QVERIFY(!option->isChecked());
        QTest::keyClick(option, Qt::Key(key));
        QCOMPARE(w->focusWidget(), following);
        QVERIFY(following->isChecked());
    }

    // A window shown again gives the focus to its group of options at the chosen one.
    void reopenedAtTheChoice()
    {
        run = open(Ziruzevuror, 4);
        QTest::mouseClick(control<QAbstractButton>("Form4/Option1"), Qt::LeftButton);
        click("Form4/Command2");
        click("Form2/Option2");
        click("Form2/Command1");
        QWidget *w = formWindow(4);
        QVERIFY(w->isVisible());
        w->activateWindow();
        QApplication::processEvents();
        QCOMPARE(w->focusWidget(), control<QWidget>("Form4/Option1"));
    }

    void boxColour_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QColor>("base");
        for (const auto &[window, box, base] : boxColours())
            QTest::addRow("%s/%s", qPrintable(window), qPrintable(box)) << window << box << base;
    }
    void boxColour()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QColor, base);
        auto *b = openNamed(window)->findChild<QLineEdit *>(box);
        QVERIFY(b);
        QCOMPARE(b->palette().color(QPalette::Base), base);
    }
    // The table above holds every box of the suite.
    void everyBoxHasAColour()
    {
        QStringList listed, found;
        for (const auto &[window, box, base] : boxColours())
            listed << window + "/" + box;
        for (const Form &f : forms) {
            run = open(f.program, f.form);
            for (auto *b : formWindow(f.form)->findChildren<QLineEdit *>())
                found << QString::fromUtf8(f.name) + "/" + b->objectName();
            run.reset();
        }
        listed.sort();
        found.sort();
        QCOMPARE(found, listed);
    }

    void startInView_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < writes.size(); ++i)
            QTest::newRow(writes[i].name) << i;
    }
    void startInView()
    {
        QFETCH(int, row);
        const Write &write = writes[row];
        const Form &f = formNamed(QString::fromUtf8(write.form));
        run = open(f.program, f.form);
        QWidget *w = formWindow(f.form);
        write.act();
        bool longer = false;
        for (const QString &name : write.boxes) {
            auto *box = w->findChild<QLineEdit *>(name);
            QVERIFY2(box, qPrintable(name));
            QVERIFY2(!box->text().isEmpty(), qPrintable(name));
            QVERIFY2(box->cursorPosition() == 0, qPrintable(name + ": " + box->text()));
            const int room = box->contentsRect().width() - 4;   // inside the frame and margins
            longer = longer || QFontMetrics(box->font()).horizontalAdvance(box->text()) > room;
        }
        QCOMPARE(longer, write.longer);
    }

    // A box the program wrote into edits as usual when the pupil types into it.
    void typingEditsAsUsual()
    {
        run = open(Kvintor, 3);
        trigonometry("-90", "0", "0");
        auto *box = control<QLineEdit>("Form3/Text7");
        const QString written = box->text();
        QCOMPARE(box->cursorPosition(), 0);
        box->setFocus(Qt::TabFocusReason);   // Tab selects the whole text
        QCOMPARE(box->selectedText(), written);
        QTest::keyClicks(box, "-123456789012345");
        QCOMPARE(box->text(), QStringLiteral("-123456789012345"));
        QCOMPARE(box->cursorPosition(), 16);
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("-12345678901234"));
        QCOMPARE(box->cursorPosition(), 15);
        QTest::keyClick(box, Qt::Key_Left);
        QTest::keyClick(box, Qt::Key_Left);
        QCOMPARE(box->cursorPosition(), 13);
        QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
        QCOMPARE(box->selectedText(), QStringLiteral("-123456789012"));
        QApplication::clipboard()->setText(QStringLiteral("7,5"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("7,534"));
        QCOMPARE(box->cursorPosition(), 3);
        // A click puts the cursor where it falls, also in a box the program has just written.
        trigonometry("-90", "0", "0");
        QCOMPARE(box->cursorPosition(), 0);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
        QVERIFY(box->cursorPosition() > 0);
    }
};

QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
