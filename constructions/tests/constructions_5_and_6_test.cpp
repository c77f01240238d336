// The bisector of an angle (Form6) and the triangle from three sides (Form7) driven as a
// user drives them: what every step draws, in its order and with its pass counts; the
// finished figures on the screen; the explanation; steps run again at the width the
// picture has.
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
using namespace constructions::testing;

namespace {

// A part of a step's record: one line, or a run of lines from `first` to `last` that
// all share the beginning and the end the two have in common (centre, start angle,
// colour and width of a growing arc; fixed point, colour and width of a growing line).
struct Piece {
    int lines;
    QString first, last;
};

Piece op(const char *line)
{
    return {1, QString::fromLatin1(line), QString::fromLatin1(line)};
}

Piece run(int lines, const char *first, const char *last)
{
    return {lines, QString::fromLatin1(first), QString::fromLatin1(last)};
}

QString sharedStart(const QString &a, const QString &b)
{
    int n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return a.left(n);
}

QString sharedEnd(const QString &a, const QString &b)
{
    int n = 0;
    while (n < a.size() && n < b.size() && a[a.size() - 1 - n] == b[b.size() - 1 - n])
        ++n;
    return a.right(n);
}

void expectRecord(const QStringList &ops, const QList<Piece> &pieces)
{
    int total = 0;
    for (const Piece &p : pieces)
        total += p.lines;
    QCOMPARE(ops.size(), total);
    int at = 0;
    for (const Piece &p : pieces) {
        QCOMPARE(ops.at(at), p.first);
        QCOMPARE(ops.at(at + p.lines - 1), p.last);
        const QString start = sharedStart(p.first, p.last), end = sharedEnd(p.first, p.last);
        for (int k = at; k < at + p.lines; ++k)
            if (!ops.at(k).startsWith(start) || !ops.at(k).endsWith(end))
                QFAIL(qPrintable(QStringLiteral("line %1: %2").arg(k).arg(ops.at(k))));
        at += p.lines;
    }
}

QPushButton *button(const QString &form, int step)
{
    return control<QPushButton>(form, QStringLiteral("Command%1").arg(step));
}

Surface *picture(const QString &form, int n)
{
    return control<Surface>(form, QStringLiteral("Picture%1").arg(n));
}

void open(const QString &form)
{
    const int option = form.mid(4).toInt() - 1;   // Form6 is Option5, Form7 Option6
    control<QRadioButton>("Form1", QStringLiteral("Option%1").arg(option))->click();
    control<QPushButton>("Form1", "Command1")->click();
    QVERIFY(common::testing::window(form)->isVisible());
}

void stepsUpTo(const QString &form, int last)
{
    for (int k = 1; k <= last; ++k)
        button(form, k)->click();
}

// The record of one run of `step`, on the picture the step draws on.
QStringList recordOf(const QString &form, int step)
{
    Surface *s = picture(form, step == 1 ? 1 : 2);
    s->setProperty("recording", true);
    button(form, step)->click();
    const QStringList ops = s->operations();
    s->setProperty("recording", false);
    return ops;
}

// The width of every drawing in a record (its lines, arcs and texts aside from `width`,
// `scale`, `at` and `text`) when all have one, else -1.
int widthOf(const QStringList &ops)
{
    int width = 0;
    for (const QString &line : ops) {
        if (!line.startsWith(QLatin1String("line ")) && !line.startsWith(QLatin1String("arc ")))
            continue;
        const int w = line.section(QLatin1Char(' '), -1).toInt();
        if (width && w != width)
            return -1;
        width = w;
    }
    return width;
}

// Catches the moment a step button changes its colour, and the pen width of the
// construction picture at that moment.
class ColourWatch : public QObject
{
public:
    ColourWatch(QPushButton *b, const Surface *s) : surface_(s) { b->installEventFilter(this); }
    int widthWhenColoured = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::PaletteChange && !widthWhenColoured)
            widthWhenColoured = surface_->penWidth();
        return false;
    }

private:
    const Surface *surface_;
};

} // namespace

Q_DECLARE_METATYPE(QList<Piece>)

class Constructions5And6Test : public QObject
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

    // Each step run in the normal order, after the steps before it.
    void stepRecords_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<Piece>>("record");

        QTest::newRow("bisector 1: the given angle") << "Form6" << 1 << QList<Piece>{
            op("scale 0 50 110 0"), op("width 3"), op("line 20 10 90 10 0 3"),
            op("line 20 10 90 45 0 3"), op("at 17 13"), op("text O 0")};
        QTest::newRow("bisector 2: the angle again, its first side growing") << "Form6" << 2 << QList<Piece>{
            op("scale 0 100 110 0"), op("width 3"),
            run(70000, "line 20 30 20 30 0 3", "line 20 30 89.9990005 30 0 3"),
            op("line 20 30 90 70 0 3"), op("at 17 33"), op("text O 0")};
        QTest::newRow("bisector 3: arc about O, A and B") << "Form6" << 3 << QList<Piece>{
            op("width 1"), run(9801, "arc 20 30 50 0 0.00999999978 0 1", "arc 20 30 50 0 0.5 0 1"),
            op("at 70 29"), op("text A 0"), op("at 62 60"), op("text B 0")};
        QTest::newRow("bisector 4: arc about A") << "Form6" << 4 << QList<Piece>{
            run(13801, "arc 70 30 30 0.300000012 0.310000002 0 1", "arc 70 30 30 0.300000012 1 0 1")};
        QTest::newRow("bisector 5: arc about B") << "Form6" << 5 << QList<Piece>{
            run(11201, "arc 64 55 30 5.69999981 5.71000004 0 1", "arc 64 55 30 5.69999981 6.26999998 0 1")};
        QTest::newRow("bisector 6: the bisector, 1 pixel wide") << "Form6" << 6 << QList<Piece>{
            run(30001, "line 20 30 20 30 0 1", "line 20 30 100 52 0 1")};

        QTest::newRow("triangle 1: the sides a, b, c") << "Form7" << 1 << QList<Piece>{
            op("scale 0 50 110 0"), op("width 3"), op("line 20 10 95 10 0 3"),
            op("line 20 20 62 20 0 3"), op("line 20 30 98 30 0 3"), op("at 60 15"), op("text a 0"),
            op("at 40 25"), op("text b 0"), op("at 60 35"), op("text c 0")};
        QTest::newRow("triangle 2: the ray from C") << "Form7" << 2 << QList<Piece>{
            op("scale 0 100 110 0"), op("width 3"),
            run(80000, "line 20 30 20 30 0 3", "line 20 30 99.9990005 30 0 3"),
            op("at 16 33"), op("text C 0")};
        QTest::newRow("triangle 3: arc about C below the ray, then above it") << "Form7" << 3 << QList<Piece>{
            op("width 1"),
            run(1799, "arc 20 30 75 6.17999983 6.19000006 0 1", "arc 20 30 75 6.17999983 6.27990007 0 1"),
            run(2801, "arc 20 30 75 0 0.00999999978 0 1", "arc 20 30 75 0 0.150000006 0 1"),
            op("at 96 35"), op("text B 0")};
        QTest::newRow("triangle 4: arc towards the third vertex") << "Form7" << 4 << QList<Piece>{
            run(7801, "arc 105 20 90 2.29999995 2.30999994 0 1", "arc 105 20 90 2.29999995 2.70000005 0 1")};
        QTest::newRow("triangle 5: arc about C, A") << "Form7" << 5 << QList<Piece>{
            run(11800, "arc 20 30 40 1.10000002 1.11000001 0 1", "arc 20 30 40 1.10000002 1.69994998 0 1"),
            op("at 25 77"), op("text A 0")};
        QTest::newRow("triangle 6: the sides CA and AB, the side letters") << "Form7" << 6 << QList<Piece>{
            op("width 2"),
            run(30001, "line 20 30 20 30 0 2", "line 20 30 29 71 0 2"),
            run(30001, "line 29 71 29 71 0 2", "line 29 71 95 30 0 2"),
            op("at 53 28"), op("text a 0"), op("at 20 50"), op("text b 0"), op("at 60 58"), op("text c 0")};
    }
    void stepRecords()
    {
        QFETCH(QString, form);
        QFETCH(int, step);
        QFETCH(QList<Piece>, record);
        open(form);
        stepsUpTo(form, step - 1);
        expectRecord(recordOf(form, step), record);
    }

    // The final strokes grow by i / 30000 of their side, computed in 64-bit floats.
    void finalStrokesHalfway()
    {
        open("Form6");
        stepsUpTo("Form6", 5);
        QStringList ops = recordOf("Form6", 6);
        QCOMPARE(ops.at(15000), QStringLiteral("line 20 30 60 41 0 1"));
        QCOMPARE(ops.at(1), QStringLiteral("line 20 30 20.0026665 30.0007324 0 1"));

        open("Form7");
        stepsUpTo("Form7", 5);
        ops = recordOf("Form7", 6);
        QCOMPARE(ops.at(1 + 15000), QStringLiteral("line 20 30 24.5 50.5 0 2"));
        QCOMPARE(ops.at(1 + 30001 + 15000), QStringLiteral("line 29 71 62 50.5 0 2"));
        QCOMPARE(ops.at(1 + 30001 + 1), QStringLiteral("line 29 71 29.0021992 70.9986343 0 2"));
    }

    // After the whole construction, steps run again in the order given: each draws at
    // the width the last step left, unless it sets its own.
    void stepAgainKeepsTheWidth_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("bisector: step 2 again widens the arcs and the bisector")
            << "Form6" << QList<int>{6, 2, 4, 5, 6, 3, 6} << QList<int>{1, 3, 3, 3, 3, 1, 1};
        QTest::newRow("triangle: the sides always 2 wide, the arcs as left")
            << "Form7" << QList<int>{4, 5, 2, 5, 4, 6, 3, 6, 1} << QList<int>{2, 2, 3, 3, 3, 2, 1, 2, 3};
    }
    void stepAgainKeepsTheWidth()
    {
        QFETCH(QString, form);
        QFETCH(QList<int>, steps);
        QFETCH(QList<int>, widths);
        open(form);
        stepsUpTo(form, 6);
        for (int k = 0; k < steps.size(); ++k) {
            const QStringList ops = recordOf(form, steps[k]);
            QVERIFY2(widthOf(ops) == widths[k], qPrintable(QStringLiteral("run %1 of step %2: %3")
                                                               .arg(k + 1).arg(steps[k]).arg(widthOf(ops))));
            QCOMPARE(button(form, steps[k])->palette().color(QPalette::Button), QColor(255, 0, 255));
        }
        QVERIFY(control<QLabel>(form, "Label2")->isVisible());
        for (int k = 1; k <= 6; ++k)
            QVERIFY(button(form, k)->isEnabled());
    }

    // The triangle's step 6 sets its width before its button turns magenta; the
    // bisector's step 6 sets none.
    void widthBeforeColour_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("width");
        QTest::newRow("bisector") << "Form6" << 1;
        QTest::newRow("triangle") << "Form7" << 2;
    }
    void widthBeforeColour()
    {
        QFETCH(QString, form);
        QFETCH(int, width);
        open(form);
        stepsUpTo(form, 5);
        ColourWatch watch(button(form, 6), picture(form, 2));
        button(form, 6)->click();
        QCOMPARE(watch.widthWhenColoured, width);
    }

    void explanation_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("text");
        QTest::newRow("bisector") << "Form6" << "                 БИССЕКТРИСА  ПОСТРОЕНА";
        QTest::newRow("triangle") << "Form7" << "                 ТРЕУГОЛЬНИК  ПОСТРОЕН";
    }
    void explanation()
    {
        QFETCH(QString, form);
        QFETCH(QString, text);
        open(form);
        auto *label = control<QLabel>(form, "Label2");
        stepsUpTo(form, 5);
        QVERIFY(!label->isVisible());
        button(form, 6)->click();
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), text);
        control<QPushButton>(form, "Command7")->click();   // the clear hides it again
        QVERIFY(!label->isVisible());
    }

    void bisectorPicture()
    {
        open("Form6");
        stepsUpTo("Form6", 6);
        const Surface *g = picture("Form6", 1), *c = picture("Form6", 2);
        // the given angle
        for (QPointF p : {QPointF(30, 10), QPointF(60, 10), QPointF(89.5, 10), QPointF(55, 27.5), QPointF(89.5, 44.75)})
            QVERIFY2(inkAt(g, p.x(), p.y(), 0), qPrintable(QStringLiteral("%1 %2").arg(p.x()).arg(p.y())));
        QVERIFY(letterAt(g, 17, 13));
        QVERIFY(!inkAt(g, 60, 40, 3));
        QVERIFY(!inkAt(g, 93, 10, 3));
        // its two sides, the first one to x = 89.999
        for (QPointF p : {QPointF(30, 30), QPointF(60, 30), QPointF(89.9, 30), QPointF(37.5, 40), QPointF(72.5, 60)})
            QVERIFY2(inkAt(c, p.x(), p.y(), 0), qPrintable(QStringLiteral("%1 %2").arg(p.x()).arg(p.y())));
        QVERIFY(!inkAt(c, 92, 30, 2));
        // the arc about O, radius 50, from the first side to just past the second
        for (double a : {0.05, 0.25, 0.45})
            QVERIFY2(inkNear(c, onCircle(c, 20, 30, 50, a)), qPrintable(QString::number(a)));
        QVERIFY(!inkNear(c, onCircle(c, 20, 30, 50, 0.8), 2));
        QVERIFY(!inkNear(c, onCircle(c, 20, 30, 50, -0.15), 2));
        // the arcs of radius 30 about A (70, 30) and B (64, 55)
        for (double a : {0.35, 0.65, 0.95})
            QVERIFY2(inkNear(c, onCircle(c, 70, 30, 30, a)), qPrintable(QString::number(a)));
        QVERIFY(!inkNear(c, onCircle(c, 70, 30, 30, 0.1), 2));
        QVERIFY(!inkNear(c, onCircle(c, 70, 30, 30, 1.3), 2));
        for (double a : {5.75, 6.0, 6.25})
            QVERIFY2(inkNear(c, onCircle(c, 64, 55, 30, a)), qPrintable(QString::number(a)));
        QVERIFY(!inkNear(c, onCircle(c, 64, 55, 30, 0.2), 2));
        // the bisector from O to (100, 52), and nothing beyond
        for (double x : {40.0, 60.0, 80.0, 99.8})
            QVERIFY2(inkAt(c, x, 30 + 22 * (x - 20) / 80), qPrintable(QString::number(x)));
        QVERIFY(!inkAt(c, 104, 53.1, 2));
        // the letters, and empty places
        QVERIFY(letterAt(c, 17, 33));
        QVERIFY(letterAt(c, 70, 29));
        QVERIFY(letterAt(c, 62, 60));
        QVERIFY(!inkAt(c, 40, 80, 3));
        QVERIFY(!inkAt(c, 100, 10, 3));
    }

    void trianglePicture()
    {
        open("Form7");
        stepsUpTo("Form7", 6);
        const Surface *g = picture("Form7", 1), *c = picture("Form7", 2);
        // the given sides a, b and c, each ending where its length says
        for (QPointF p : {QPointF(30, 10), QPointF(94.5, 10), QPointF(40, 20), QPointF(61.5, 20), QPointF(50, 30), QPointF(97.5, 30)})
            QVERIFY2(inkAt(g, p.x(), p.y(), 0), qPrintable(QStringLiteral("%1 %2").arg(p.x()).arg(p.y())));
        for (QPointF p : {QPointF(97, 10), QPointF(65, 20), QPointF(101, 30)})
            QVERIFY2(!inkAt(g, p.x(), p.y(), 2), qPrintable(QStringLiteral("%1 %2").arg(p.x()).arg(p.y())));
        QVERIFY(letterAt(g, 60, 15));
        QVERIFY(letterAt(g, 40, 25));
        QVERIFY(letterAt(g, 60, 35));
        // the ray from C, on past B to x = 99.999
        for (double x : {30.0, 60.0, 95.0, 99.9})
            QVERIFY2(inkAt(c, x, 30, 0), qPrintable(QString::number(x)));
        QVERIFY(!inkAt(c, 102, 30, 2));
        // the arc about C through B, on both sides of the ray
        for (double a : {6.2, 6.27, 0.05, 0.14})
            QVERIFY2(inkNear(c, onCircle(c, 20, 30, 75, a)), qPrintable(QString::number(a)));
        QVERIFY(!inkNear(c, onCircle(c, 20, 30, 75, 6.0), 2));
        QVERIFY(!inkNear(c, onCircle(c, 20, 30, 75, 0.3), 2));
        // the arc about (105, 20), radius 90, and the arc about C, radius 40
        for (double a : {2.35, 2.5, 2.65})
            QVERIFY2(inkNear(c, onCircle(c, 105, 20, 90, a)), qPrintable(QString::number(a)));
        QVERIFY(!inkNear(c, onCircle(c, 105, 20, 90, 2.9), 2));
        for (double a : {1.15, 1.4, 1.65})
            QVERIFY2(inkNear(c, onCircle(c, 20, 30, 40, a)), qPrintable(QString::number(a)));
        QVERIFY(!inkNear(c, onCircle(c, 20, 30, 40, 2.0), 2));
        // the sides CA and AB meeting at A (29, 71)
        for (QPointF p : {QPointF(24.5, 50.5), QPointF(28.55, 68.95), QPointF(29, 71), QPointF(45.5, 60.75), QPointF(62, 50.5), QPointF(88.4, 34.1)})
            QVERIFY2(inkAt(c, p.x(), p.y(), 0), qPrintable(QStringLiteral("%1 %2").arg(p.x()).arg(p.y())));
        // the letters of the vertices and of the sides
        for (QPointF p : {QPointF(16, 33), QPointF(96, 35), QPointF(25, 77), QPointF(53, 28), QPointF(20, 50), QPointF(60, 58)})
            QVERIFY2(letterAt(c, p.x(), p.y()), qPrintable(QStringLiteral("%1 %2").arg(p.x()).arg(p.y())));
        // inside the triangle and above it nothing
        QVERIFY(!inkAt(c, 45, 40, 3));
        QVERIFY(!inkAt(c, 70, 80, 3));
    }
};

QTEST_MAIN(Constructions5And6Test)
#include "constructions_5_and_6_test.moc"
