// The perpendicular windows (Form3, Form4) and the copy-angle window (Form5) driven as a
// user drives them: what each step draws, in its order and with its pass counts; the
// finished figures on the screen; the explanation; steps run again at the width left.
#include "constructions/program.h"
#include "picture_probes.h"

#include "common/surface.h"
#include "common/test_support.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using common::Surface;
using common::testing::control;
using common::testing::window;
using namespace constructions::testing;

namespace {

// One piece of a step's record: a single line, or a run of `passes` lines (a growing loop
// or a final stroke) from `line` to `last`.
struct Piece {
    QString line;
    int passes = 1;
    QString last = {};
};

// What a step draws on one picture (the other picture gets nothing).
struct StepRecord {
    const char *button;
    int picture;
    QList<Piece> pieces;
};

struct Figure {
    const char *form;
    const char *option;
    QList<StepRecord> steps;
};

const QList<Figure> &figures()
{
    static const QList<Figure> all = {
        {"Form3", "Option2", {
            {"Command1", 1, {{"scale 0 50 110 0"}, {"width 3"}, {"line 15 25 95 25 0 3"},
                             {"circle 55 25 0.300000012 0 3"}, {"at 54 23"}, {"text O 0"}}},
            {"Command2", 2, {{"scale 0 100 110 0"}, {"width 3"},
                             {"line 15 20 15 20 0 3", 80000, "line 15 20 94.9990005 20 0 3"},
                             {"circle 55 20 0.300000012 0 3"}, {"at 54 18"}, {"text O 0"}}},
            {"Command3", 2, {{"width 1"},
                             {"arc 55 20 30 6.17000008 6.17999983 0 1", 2001, "arc 55 20 30 6.17000008 6.28000021 0 1"},
                             {"arc 55 20 30 0 0.100000001 0 1", 63001, "arc 55 20 30 0 3.25 0 1"},
                             {"at 23 18"}, {"text A 0"}, {"at 86 18"}, {"text B 0"}}},
            {"Command4", 2, {{"arc 25 25 60 0 0.00999999978 0 1", 26800, "arc 25 25 60 0 1.34994996 0 1"}}},
            {"Command5", 2, {{"arc 85 25 60 1.75999999 1.76999998 0 1", 27401, "arc 85 25 60 1.75999999 3.1400001 0 1"}}},
            {"Command6", 2, {{"width 3"}, {"line 55 18 55 18 0 3", 67000, "line 55 18 55 84.9990005 0 3"}}},
        }},
        {"Form4", "Option3", {
            {"Command1", 1, {{"scale 0 50 110 0"}, {"width 3"}, {"line 15 10 95 10 0 3"},
                             {"circle 55 40 0.300000012 0 3"}, {"at 54 45"}, {"text O 0"}}},
            {"Command2", 2, {{"scale 0 100 110 0"}, {"width 3"},
                             {"line 15 50 15 50 0 3", 80000, "line 15 50 94.9990005 50 0 3"},
                             {"circle 55 80 0.300000012 0 3"}, {"at 54 85"}, {"text O 0"}}},
            {"Command3", 2, {{"width 1"},
                             {"arc 55 80 40 3.5 3.50999999 0 1", 49801, "arc 55 80 40 3.5 6 0 1"},
                             {"at 25 49"}, {"text A 0"}, {"at 83 49"}, {"text B 0"}}},
            {"Command4", 2, {{"arc 28.5 50 45 5 5.01000023 0 1", 19801, "arc 28.5 50 45 5 6 0 1"},
                             {"line 27.5 50 44 5 0 1"}, {"at 33 25"}, {"text r 0"}}},
            {"Command5", 2, {{"arc 81.5 50 45 3.5 3.50999999 0 1", 19801, "arc 81.5 50 45 3.5 4.5 0 1"},
                             {"line 82.5 50 70 4 0 1"}, {"at 78 25"}, {"text r 0"}}},
            {"Command6", 2, {{"width 3"}, {"line 55 10 55 10 0 3", 70000, "line 55 10 55 79.9990005 0 3"}}},
        }},
        {"Form5", "Option4", {
            {"Command1", 1, {{"scale 0 50 110 0"}, {"width 3"}, {"line 20 10 90 10 0 3"},
                             {"line 20 10 90 45 0 3"}, {"at 17 13"}, {"text O 0"}}},
            {"Command2", 2, {{"scale 0 100 110 0"}, {"width 3"},
                             {"line 20 30 20 30 0 3", 70000, "line 20 30 89.9990005 30 0 3"},
                             {"at 17 33"}, {"text O 0"}}},
            {"Command3", 1, {{"width 1"},
                             {"arc 20 10 50 0 0.00999999978 0 1", 9401, "arc 20 10 50 0 0.479999989 0 1"},
                             {"at 70 9"}, {"text A 0"}, {"at 63 37"}, {"text B 0"}}},
            {"Command4", 2, {{"width 1"},
                             {"arc 20 30 50 0 0.00999999978 0 1", 15801, "arc 20 30 50 0 0.800000012 0 1"},
                             {"at 70 29"}, {"text A 0"}}},
            {"Command5", 1, {{"arc 70 10 24 1.39999998 1.40999997 0 1", 15800, "arc 70 10 24 1.39999998 2.19994998 0 1"}}},
            {"Command6", 2, {{"arc 70 30 24 1.39999998 1.40999997 0 1", 15800, "arc 70 30 24 1.39999998 2.19994998 0 1"}}},
            // the final stroke: the first line of zero length, the last ending at (90, 69)
            {"Command9", 2, {{"width 2"}, {"line 20 30 20 30 0 2", 10001, "line 20 30 90 69 0 2"}}},
        }},
    };
    return all;
}

const Figure &figure(const QString &form)
{
    for (const Figure &f : figures())
        if (form == QLatin1String(f.form))
            return f;
    qFatal("no such window");
}

Surface *picture(const QString &form, int n)
{
    return control<Surface>(form, n == 1 ? QStringLiteral("Picture1") : QStringLiteral("Picture2"));
}

void click(const QString &form, const char *button)
{
    control<QPushButton>(form, QString::fromUtf8(button))->click();
}

void open(const char *option)
{
    control<QRadioButton>(QStringLiteral("Form1"), QString::fromUtf8(option))->click();
    click(QStringLiteral("Form1"), "Command1");
}

void openAndRun(const Figure &f)
{
    open(f.option);
    for (const StepRecord &step : f.steps)
        click(QString::fromUtf8(f.form), step.button);
}

// The record matches the pieces: every run has its length, its first and its last line,
// and every line between its ends is of the run's kind (same operation, centre, start).
void expectRecord(const QStringList &ops, const QList<Piece> &pieces)
{
    int at = 0;
    for (const Piece &p : pieces) {
        QVERIFY2(at + p.passes <= ops.size(), qPrintable(p.line));
        QCOMPARE(ops.at(at), p.line);
        if (p.passes > 1) {
            QCOMPARE(ops.at(at + p.passes - 1), p.last);
            const QString kind = p.line.section(QLatin1Char(' '), 0, p.line.startsWith(QLatin1String("arc")) ? 4 : 2);
            for (int i = at; i < at + p.passes; ++i)
                QVERIFY2(ops.at(i).startsWith(kind + QLatin1Char(' ')), qPrintable(ops.at(i)));
        }
        at += p.passes;
    }
    QCOMPARE(ops.size(), at);
}

// The drawing operations of a record and the pen width each one uses.
QList<int> widthsOfDrawing(const QStringList &ops)
{
    QList<int> widths;
    for (const QString &op : ops)
        if (op.startsWith(QLatin1String("line ")) || op.startsWith(QLatin1String("arc "))
            || op.startsWith(QLatin1String("circle ")))
            widths.append(op.section(QLatin1Char(' '), -1).toInt());
    return widths;
}

enum class Look { Ink, Empty, Arc, NoArc, Letter };

// A place of a finished figure and what a pupil sees there: ink at (x, y) within a pixel,
// nothing within 3 pixels, ink on (Arc) or off (NoArc) the circle about (x, y) of radius r
// at the angle a, or a letter whose corner is (x, y).
struct Probe {
    int picture;
    Look look;
    double x, y, r = 0, a = 0;
};

} // namespace

Q_DECLARE_METATYPE(Figure)
Q_DECLARE_METATYPE(QList<Probe>)

class Constructions2To4Test : public QObject
{
    Q_OBJECT

    std::unique_ptr<QObject> run_;

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Russian));
        run_ = constructions::start();
    }
    void cleanup() { run_.reset(); }

    // Every step in its order: what it draws on its picture, nothing on the other one.
    void stepRecords_data()
    {
        QTest::addColumn<Figure>("construction");
        for (const Figure &f : figures())
            QTest::newRow(f.form) << f;
    }
    void stepRecords()
    {
        QFETCH(Figure, construction);
        const QString form = QString::fromUtf8(construction.form);
        open(construction.option);
        Surface *pictures[] = {picture(form, 1), picture(form, 2)};
        for (const StepRecord &step : construction.steps) {
            for (Surface *s : pictures)
                s->setProperty("recording", true);   // starts the record afresh
            click(form, step.button);
            expectRecord(pictures[step.picture - 1]->operations(), step.pieces);
            QVERIFY2(!QTest::currentTestFailed(), step.button);
            QVERIFY(pictures[2 - step.picture]->operations().isEmpty());
        }
        // the clear empties both records and starts them again
        click(form, "Command7");
        for (Surface *s : pictures)
            QCOMPARE(s->operations(), QStringList({"clear"}));
    }

    // The finished figures where their lines, arcs and letters lie, and where nothing is.
    void finishedFigure_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QList<Probe>>("probes");
        using L = Look;
        QTest::newRow("Form3") << "Form3" << QList<Probe>{
            // the given line, O on it with its letter; nothing above or past the ends
            {1, L::Ink, 16, 25}, {1, L::Ink, 40, 25}, {1, L::Ink, 94, 25}, {1, L::Ink, 55, 25.3},
            {1, L::Letter, 54, 23}, {1, L::Empty, 55, 40}, {1, L::Empty, 10, 25}, {1, L::Empty, 100, 25},
            // the line again, O, A and B
            {2, L::Ink, 16, 20}, {2, L::Ink, 94.9, 20}, {2, L::Empty, 97, 20}, {2, L::Empty, 12, 20},
            {2, L::Letter, 54, 18}, {2, L::Letter, 23, 18}, {2, L::Letter, 86, 18},
            // the arc about O, from below the line at B over the top to below it at A
            {2, L::Arc, 55, 20, 30, 6.18}, {2, L::Arc, 55, 20, 30, 0.05}, {2, L::Arc, 55, 20, 30, 1.5708},
            {2, L::Arc, 55, 20, 30, 3.1416}, {2, L::Arc, 55, 20, 30, 3.24},
            {2, L::NoArc, 55, 20, 30, 4.7}, {2, L::NoArc, 55, 20, 30, 5.8},
            // the two larger arcs, each from the line up past the perpendicular
            {2, L::Arc, 25, 25, 60, 0.02}, {2, L::Arc, 25, 25, 60, 0.8}, {2, L::Arc, 25, 25, 60, 1.34},
            {2, L::NoArc, 25, 25, 60, 1.5}, {2, L::NoArc, 25, 25, 60, 5.9},
            {2, L::Arc, 85, 25, 60, 1.78}, {2, L::Arc, 85, 25, 60, 2.4}, {2, L::Arc, 85, 25, 60, 3.13},
            {2, L::NoArc, 85, 25, 60, 1.6}, {2, L::NoArc, 85, 25, 60, 3.3},
            // the perpendicular from just below O up past the crossing, no further
            {2, L::Ink, 55, 18.5}, {2, L::Ink, 55, 50}, {2, L::Ink, 55, 84.9}, {2, L::Empty, 55, 89},
            {2, L::Empty, 40, 60}, {2, L::Empty, 70, 60},
        };
        QTest::newRow("Form4") << "Form4" << QList<Probe>{
            // the given line and O above it
            {1, L::Ink, 16, 10}, {1, L::Ink, 55, 10}, {1, L::Ink, 94, 10}, {1, L::Ink, 55, 40},
            {1, L::Letter, 54, 45}, {1, L::Empty, 55, 25}, {1, L::Empty, 10, 10}, {1, L::Empty, 100, 10},
            // the line again, O, A and B, the two letters r
            {2, L::Ink, 16, 50}, {2, L::Ink, 94.9, 50}, {2, L::Empty, 97, 50}, {2, L::Ink, 55, 80},
            {2, L::Letter, 54, 85}, {2, L::Letter, 25, 49}, {2, L::Letter, 83, 49},
            {2, L::Letter, 33, 25}, {2, L::Letter, 78, 25},
            // the arc about O below it, cutting the line twice
            {2, L::Arc, 55, 80, 40, 3.52}, {2, L::Arc, 55, 80, 40, 4.0}, {2, L::Arc, 55, 80, 40, 4.7124},
            {2, L::Arc, 55, 80, 40, 5.99}, {2, L::NoArc, 55, 80, 40, 3.3}, {2, L::NoArc, 55, 80, 40, 6.2},
            {2, L::NoArc, 55, 80, 40, 1.5708},
            // the arcs r and their radius lines
            {2, L::Arc, 28.5, 50, 45, 5.02}, {2, L::Arc, 28.5, 50, 45, 5.5}, {2, L::Arc, 28.5, 50, 45, 5.99},
            {2, L::NoArc, 28.5, 50, 45, 4.8}, {2, L::NoArc, 28.5, 50, 45, 6.2},
            {2, L::Arc, 81.5, 50, 45, 3.52}, {2, L::Arc, 81.5, 50, 45, 4.0}, {2, L::Arc, 81.5, 50, 45, 4.49},
            {2, L::NoArc, 81.5, 50, 45, 3.2}, {2, L::NoArc, 81.5, 50, 45, 4.7},
            {2, L::Ink, 35.75, 27.5}, {2, L::Ink, 76.25, 27}, {2, L::Empty, 28.5, 30}, {2, L::Empty, 81.5, 30},
            // the perpendicular from below the crossing up to O, no further
            {2, L::Ink, 55, 10.5}, {2, L::Ink, 55, 30}, {2, L::Ink, 55, 79.9}, {2, L::Empty, 55, 7},
            {2, L::Empty, 55, 92},
        };
        QTest::newRow("Form5") << "Form5" << QList<Probe>{
            // the given angle: its sides, O, the arcs with A and B; nothing inside it
            {1, L::Ink, 21, 10}, {1, L::Ink, 89, 10}, {1, L::Ink, 55, 27.5}, {1, L::Ink, 89, 44.5},
            {1, L::Letter, 17, 13}, {1, L::Letter, 70, 9}, {1, L::Letter, 63, 37},
            {1, L::Arc, 20, 10, 50, 0.02}, {1, L::Arc, 20, 10, 50, 0.3}, {1, L::Arc, 20, 10, 50, 0.47},
            {1, L::NoArc, 20, 10, 50, 0.7},
            {1, L::Arc, 70, 10, 24, 1.42}, {1, L::Arc, 70, 10, 24, 1.8}, {1, L::Arc, 70, 10, 24, 2.19},
            {1, L::NoArc, 70, 10, 24, 1.0}, {1, L::NoArc, 70, 10, 24, 2.6},
            {1, L::Empty, 80, 20}, {1, L::Empty, 40, 40},
            // the new angle: the ray, its second side to (90, 69), the arcs, O and A
            {2, L::Ink, 21, 30}, {2, L::Ink, 89.9, 30}, {2, L::Empty, 93, 30},
            {2, L::Ink, 55, 49.5}, {2, L::Ink, 90, 69}, {2, L::Empty, 93, 70.7},
            {2, L::Letter, 17, 33}, {2, L::Letter, 70, 29},
            {2, L::Arc, 20, 30, 50, 0.02}, {2, L::Arc, 20, 30, 50, 0.4}, {2, L::Arc, 20, 30, 50, 0.79},
            {2, L::NoArc, 20, 30, 50, 1.0},
            {2, L::Arc, 70, 30, 24, 1.42}, {2, L::Arc, 70, 30, 24, 1.8}, {2, L::Arc, 70, 30, 24, 2.19},
            {2, L::NoArc, 70, 30, 24, 1.0}, {2, L::NoArc, 70, 30, 24, 2.6},
            {2, L::Empty, 80, 40}, {2, L::Empty, 40, 70}, {2, L::Empty, 55, 10},
        };
    }
    void finishedFigure()
    {
        QFETCH(QString, form);
        QFETCH(QList<Probe>, probes);
        openAndRun(figure(form));
        for (const Probe &p : probes) {
            const Surface *s = picture(form, p.picture);
            const QString where = QStringLiteral("picture %1 at %2 %3 r %4 a %5")
                                      .arg(p.picture).arg(p.x).arg(p.y).arg(p.r).arg(p.a);
            switch (p.look) {
            case Look::Ink: QVERIFY2(inkNear(s, s->toDevice(p.x, p.y)), qPrintable(where)); break;
            case Look::Empty: QVERIFY2(!inkNear(s, s->toDevice(p.x, p.y), 3), qPrintable(where)); break;
            case Look::Arc: QVERIFY2(inkNear(s, onCircle(s, p.x, p.y, p.r, p.a)), qPrintable(where)); break;
            case Look::NoArc: QVERIFY2(!inkNear(s, onCircle(s, p.x, p.y, p.r, p.a), 2), qPrintable(where)); break;
            case Look::Letter: QVERIFY2(letterAt(s, p.x, p.y), qPrintable(where)); break;
            }
        }
    }

    // The result lines go through the crossings of their arcs as the screen shows them.
    void resultThroughTheCrossings()
    {
        for (const Figure &f : figures())
            openAndRun(f);
        // Form3: the larger arcs cross above O on the perpendicular, below its end
        const Surface *c3 = picture("Form3", 2);
        const auto top = crossing(c3, 25, 25, 60, 85, 25, 60, true);
        QVERIFY(top);
        QVERIFY(std::abs(top->x() - c3->toDevice(55, 0).x()) < 0.01);
        QVERIFY(top->y() < c3->toDevice(0, 70).y() && top->y() > c3->toDevice(0, 84.999).y());
        for (double dy : {-5.0, 5.0})   // on the line, a little off the arcs
            QVERIFY(inkNear(c3, *top + QPointF(0, dy), 0));
        // Form4: the arcs r cross below the line, where the perpendicular begins
        const Surface *c4 = picture("Form4", 2);
        const auto low = crossing(c4, 28.5, 50, 45, 81.5, 50, 45, false);
        QVERIFY(low);
        QVERIFY(low->y() < c4->toDevice(0, 10).y() && low->y() > c4->toDevice(0, 14).y());
        for (double dy : {-5.0, 3.0})
            QVERIFY(inkNear(c4, *low + QPointF(0, dy), 0));
        // and the arc about O meets the line at A, just left of the centre of the arc r
        const double halfChord = std::sqrt(std::pow(40 * xUnit(c4), 2)
                                           - std::pow(c4->toDevice(0, 50).y() - c4->toDevice(0, 80).y(), 2));
        const double ax = c4->toDevice(55, 50).x() - halfChord;
        QVERIFY(ax < c4->toDevice(28.5, 0).x() && ax > c4->toDevice(25, 0).x());
        // Form5: the second side passes within a pixel of the crossing of the arcs of steps
        // 4 and 6; the given arc about A passes within about a pixel of B
        const Surface *c5 = picture("Form5", 2), *g5 = picture("Form5", 1);
        const auto cross = crossing(c5, 20, 30, 50, 70, 30, 24, true);
        QVERIFY(cross);
        const QPointF from = c5->toDevice(20, 30), to = c5->toDevice(90, 69);
        QVERIFY(distanceToLine(*cross, from, to) < 0.5);
        const QPointF along = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
        for (double d : {-6.0, 6.0})
            QVERIFY(inkNear(c5, *cross + along * d, 0));
        const QPointF o = g5->toDevice(20, 10), side = g5->toDevice(90, 45) - o;
        const QPointF b = o + side / std::hypot(side.x(), side.y()) * 50 * xUnit(g5);
        const QPointF aCentre = g5->toDevice(70, 10);
        QVERIFY(std::abs(std::hypot(b.x() - aCentre.x(), b.y() - aCentre.y()) - 24 * xUnit(g5)) < 1.5);
        // the arc of step 3, ending at 0.48, stops short of the second side on the screen
        QVERIFY(std::atan2(-side.y(), side.x()) > 0.485);
    }

    // The explanation shows with the last step, not before.
    void explanation_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("text");
        QTest::newRow("Form3") << "Form3" << QStringLiteral("Через точку, лежащую на прямой, можно построить только один перпендикуляр к этой прямой.");
        QTest::newRow("Form4") << "Form4" << QStringLiteral("Через точку, не  лежащую на прямой, можно построить только один перпендикуляр к этой прямой.");
        QTest::newRow("Form5") << "Form5" << QStringLiteral("Построен угол,  равный  данному");
    }
    void explanation()
    {
        QFETCH(QString, form);
        QFETCH(QString, text);
        open(figure(form).option);
        auto *label = control<QLabel>(form, QStringLiteral("Label2"));
        for (const StepRecord &step : figure(form).steps) {
            QVERIFY(!label->isVisible());
            click(form, step.button);
        }
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), text);
    }

    // A step that sets no pen width draws with the width the last step run left on its
    // picture; a step that sets one draws with that.
    void stepAgainKeepsTheWidth_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("width");
        const QStringList six = {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"};
        const QStringList seven = six + QStringList{"Command9"};
        QTest::newRow("Form3 arc on A's side after the perpendicular") << "Form3" << six << "Command4" << 2 << 3;
        QTest::newRow("Form3 arc on B's side after the perpendicular") << "Form3" << six << "Command5" << 2 << 3;
        QTest::newRow("Form3 arc about O sets its own") << "Form3" << six << "Command3" << 2 << 1;
        QTest::newRow("Form4 arc r and radius after the perpendicular") << "Form4" << six << "Command4" << 2 << 3;
        QTest::newRow("Form4 other arc r after the perpendicular") << "Form4" << six << "Command5" << 2 << 3;
        QTest::newRow("Form5 given arc about A after step 1 again")
            << "Form5" << QStringList{"Command1", "Command2", "Command3", "Command4", "Command5", "Command1"} << "Command5" << 1 << 3;
        QTest::newRow("Form5 new arc about A after step 2 again")
            << "Form5" << QStringList{"Command1", "Command2", "Command3", "Command4", "Command5", "Command2"} << "Command6" << 2 << 3;
        QTest::newRow("Form5 new arc about A after the second side") << "Form5" << seven << "Command6" << 2 << 2;
        QTest::newRow("Form5 given arcs in the normal order") << "Form5" << seven.mid(0, 4) << "Command5" << 1 << 1;
    }
    void stepAgainKeepsTheWidth()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, before);
        QFETCH(QString, step);
        QFETCH(int, picture);
        QFETCH(int, width);
        open(figure(form).option);
        for (const QString &b : before)
            click(form, b.toUtf8().constData());
        Surface *drawn = ::picture(form, picture), *other = ::picture(form, 3 - picture);
        drawn->setProperty("recording", true);
        other->setProperty("recording", true);
        click(form, step.toUtf8().constData());
        const QList<int> widths = widthsOfDrawing(drawn->operations());
        QVERIFY(widths.size() > 1000);
        QCOMPARE(widths.count(width), widths.size());
        QVERIFY(other->operations().isEmpty());
    }

    // Step 3 of the copy-angle window run again after the last step draws on the given
    // angle only, and the explanation stays.
    void copyAngleStep3Again()
    {
        const Figure &copyAngle = figure("Form5");
        openAndRun(copyAngle);
        Surface *g = picture("Form5", 1), *c = picture("Form5", 2);
        g->setProperty("recording", true);
        c->setProperty("recording", true);
        click("Form5", "Command3");
        expectRecord(g->operations(), copyAngle.steps.at(2).pieces);
        QVERIFY(c->operations().isEmpty());
        QVERIFY(control<QLabel>("Form5", "Label2")->isVisible());
    }
};

QTEST_MAIN(Constructions2To4Test)
#include "constructions_2_to_4_test.moc"
