// The system window: two inequalities, each with its sign group, curve, lattice and colour.
#include "driving.h"
#include "system_window.h"

#include "common/picture_box.h"
#include "common/surface.h"

#include <QLabel>

#include <cmath>

namespace {

constexpr const char *green = "65280";
constexpr const char *red = "255";

// The values of a float-stepped loop from -L to L, as 32-bit sums of the step, written out
// afresh.
QList<float> steps(int limit, float step)
{
    QList<float> values;
    // The loop adds in 32 bits so that its rounding error matches the plotted values. For a limit
    // of 15, a step of 0.23 gives 131 values, 0.27 gives 112 and 0.0005 gives 60010. A negative
    // limit gives none.
    for (float v = float(-limit); v <= float(limit); v += step)
        values.append(v);
    return values;
}

// The boundary rule applied afresh: 64-bit value with x² in 64 bits, rounded to 32.
float boundary(float p, float q, float r, float x)
{
    // Only the final sum is rounded to 32 bits. Rounding x² or a product earlier could shift the
    // result by a unit in the last place and move a dot to the other side of the curve.
    return float(double(p) * (double(x) * x) + double(q) * x + double(r));
}

// The dots one inequality should get: sign 1 or 3 is ">", 2 or 4 is "<", 0 none.
QList<QPointF> expectedDots(float p, float q, float r, int sign, int limit, float step)
{
    QList<QPointF> dots;
    if (sign == 0)
        return dots;
    const QList<float> lattice = steps(limit, step);
    // X is the outer loop and Y the inner one, as in the drawing, because the tests compare whole
    // lists and not just their sizes.
    for (float x : lattice) {
        const float h = boundary(p, q, r, x);
        for (float y : lattice)
            if (sign % 2 ? h < y : h > y)
                dots.append({x, y});
    }
    return dots;
}

struct Point {
    float x, y;
    QString colour;
    int width;
};

// A run with Form5 open and its surface recording.
struct System {
    // The initialisers run in declaration order: the program starts, choice 3 opens the window,
    // and only then can Picture1 be found in it. The three members must keep this order.
    std::unique_ptr<QObject> run = inequalities::start();
    QWidget *w = open(3);
    QWidget *surface = control(w, "Picture1");

    System() { surface->setProperty("recording", true); }

    // Coefficients k m l a b c, the axis limit, the two sign choices (0: no click).
    void plot(const QStringList &coefficients, const QString &limit, int first, int second)
    {
        // Text5 is missing from the list because it holds the axis limit, so b and c go to Text6
        // and Text7. Callers must pass six coefficients.
        const char *boxes[] = {"Text1", "Text2", "Text3", "Text4", "Text6", "Text7"};
        for (int i = 0; i < 6; ++i)
            type(w, boxes[i], coefficients[i]);
        type(w, "Text5", limit);
        // The sign is itself the option's number: 1 or 2 for the first inequality, 3 or 4 for the
        // second. A 0 leaves the group as it was, including a choice made by an earlier plot.
        if (first)
            click(w, qPrintable(QStringLiteral("Option%1").arg(first)));
        if (second)
            click(w, qPrintable(QStringLiteral("Option%1").arg(second)));
        click(w, "Command1");
    }
    QStringList record() const { return ::record(surface); }
    // Every coloured (not black) plot point, in drawing order.
    QList<Point> points() const
    {
        QList<Point> found;
        for (const QString &op : record()) {
            const QStringList f = op.split(QLatin1Char(' '));
            // Axis ticks are also recorded as points, but in colour 0, so they are dropped here.
            // Testing the name first avoids reading field 3 of a short entry such as "clear".
            if (f[0] == QLatin1String("point") && f[3] != QLatin1String("0"))
                found.append({f[1].toFloat(), f[2].toFloat(), f[3], f[4].toInt()});
        }
        return found;
    }
    QRgb pixel(double x, double y) const
    {
        return static_cast<common::Surface *>(surface)->pixelAt(x, y);
    }
    // Gives access to firstSign() and secondSign(), which a plain QWidget lacks. The cast is
    // unchecked and relies on choice 3 having opened a SystemWindow.
    inequalities::SystemWindow *window() const { return static_cast<inequalities::SystemWindow *>(w); }
};

// The curve points (the first 2·passes coloured points, green and red by turns) and the
// dots after them, by colour.
struct Drawing {
    QList<QPointF> greenCurve, redCurve, greenDots, redDots;
    bool curvesAlternate = true;
    bool widthTwo = true;

    // Curve points and dots share colours and width, so only their position tells them apart. The
    // caller must pass the exact number of passes, and each pass must have drawn both curves; one
    // point fewer would push a dot into the curve lists. With 60010 passes, indices 0 to 120019
    // are curve points.
    Drawing(const QList<Point> &points, int curvePasses)
    {
        for (int i = 0; i < points.size(); ++i) {
            const Point &p = points[i];
            widthTwo = widthTwo && p.width == 2;
            const bool isGreen = p.colour == QLatin1String(green);
            if (i < 2 * curvePasses) {
                // Even indices should be green and odd ones red. A mismatch only clears the flag,
                // and the point is still filed by its real colour, so a test can report the order
                // and the counts separately.
                curvesAlternate = curvesAlternate && isGreen == (i % 2 == 0);
                (isGreen ? greenCurve : redCurve).append({p.x, p.y});
            } else {
                (isGreen ? greenDots : redDots).append({p.x, p.y});
            }
        }
    }
};

} // namespace

class SystemWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so that "0,5" is read with a decimal comma.
    void init() { QLocale::setDefault(QLocale(QLocale::Russian)); }
    void opensWithNoSignChosen();
    void latticesAtFifteen();
    void dotsPerColour_data();
    void dotsPerColour();
    void crossingPointsAreRed();
    void pointOnItsBoundaryNotDotted();
    void secondPlotClearsTheFirst();
    void negativeAxisLimit();
    void groupsAreIndependent();
    void returnEmptiesBoxesKeepsSigns();
    void badInput_data();
    void badInput();
    void formulasBesideTheirOptions();
};

void SystemWindowTest::opensWithNoSignChosen()
{
    System s;
    // The cast to qint16 is there because QCOMPARE wants both sides to have the same type.
    QCOMPARE(s.window()->firstSign(), qint16(0));
    QCOMPARE(s.window()->secondSign(), qint16(0));
    for (const char *option : {"Option1", "Option2", "Option3", "Option4"})
        QVERIFY(!control<QRadioButton>(s.w, option)->isChecked());
    // isHidden() looks at the label's own state, whereas isVisible() would also be false merely
    // because a parent was not shown.
    QVERIFY(control(s.w, "Label7")->isHidden());
    QVERIFY(control(s.w, "Label8")->isHidden());
    QCOMPARE(control<QLineEdit>(s.w, "Text5")->text(), QStringLiteral("15"));
    QCOMPARE(s.w->focusWidget(), control(s.w, "Text3"));   // first in the tab order
    QCOMPARE(control(s.w, "StatusBar2")->toolTip(), QStringLiteral("Вникайте!"));
}

void SystemWindowTest::latticesAtFifteen()
{
    System s;
    // Both boundaries far below the plane: every point of both lattices is dotted.
    s.plot({"0", "0", "-100", "0", "0", "-100"}, QStringLiteral("15"), 1, 3);
    // At a limit of 15 the curve loop makes 60010 passes rather than 60001, because the 32-bit sum
    // of 0.0005 drifts low.
    const Drawing d(s.points(), 60010);
    QCOMPARE(d.greenCurve.size(), 60010);
    QCOMPARE(d.redCurve.size(), 60010);
    QVERIFY(d.curvesAlternate);   // one loop: green then red at each x
    QVERIFY(d.widthTwo);
    QCOMPARE(d.greenCurve.first(), QPointF(-15, -100));
    QVERIFY(qAbs(d.redCurve.last().x() - 14.99964) < 1e-5);
    QCOMPARE(d.greenDots.size(), 131 * 131);
    QCOMPARE(d.redDots.size(), 112 * 112);
    // The second lattice steps by 0.27, so its last value is -15 + 111 * 0.27 = 14.97 and it has
    // 112 values per side, against 131 for the first.
    QVERIFY(qAbs(d.redDots.last().x() - 14.97) < 1e-3);
    QCOMPARE(float(d.redDots[112].x()), -15.f + 0.27f);   // one column of 112, Y upward
    // The red dots come after every green one.
    const QList<Point> points = s.points();
    QCOMPARE(points.last().colour, QString::fromLatin1(red));
    // The curves take 120020 entries and the green dots the next 17161, so index 137180 is the
    // last green dot and the red ones start right after it.
    QCOMPARE(points[2 * 60010 + 131 * 131 - 1].colour, QString::fromLatin1(green));
}

void SystemWindowTest::dotsPerColour_data()
{
    QTest::addColumn<QStringList>("coefficients");   // k m l a b c as typed
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("limit");
    // The first parabola opens upward and the second downward. Signs 1 and 4 therefore select the
    // points inside each, and 2 and 3 the points outside.
    const QStringList pair{"0,5", "1", "-3", "-0,3", "0", "4"};
    QTest::newRow("inside both parabolas") << pair << 1 << 4 << 10;
    QTest::newRow("outside both") << pair << 2 << 3 << 10;
    QTest::newRow("only the first") << pair << 1 << 0 << 6;
    QTest::newRow("only the second") << pair << 0 << 4 << 6;
    QTest::newRow("neither") << pair << 0 << 0 << 6;
    QTest::newRow("two equal inequalities") << QStringList{"0,2", "-0,7", "1,1", "0,2", "-0,7", "1,1"} << 1 << 3 << 8;
    // Although the locale uses a comma, "0.5" with a dot and the exponent form "1E-1" must be read
    // as numbers too.
    QTest::newRow("lines, dot separator too") << QStringList{"0", "0.5", "1", "0", "-2", "1E-1"} << 2 << 4 << 5;
}

void SystemWindowTest::dotsPerColour()
{
    QFETCH(QStringList, coefficients);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, limit);
    System s;
    s.plot(coefficients, QString::number(limit), first, second);
    float c[6];
    for (int i = 0; i < 6; ++i)
        c[i] = QString(coefficients[i]).replace(QLatin1Char(','), QLatin1Char('.')).toFloat();

    const QList<float> xs = steps(limit, 0.0005f);
    // The number of passes is worked out from the same 32-bit loop as the drawing, because it
    // depends on the limit of the row and on rounding.
    const Drawing d(s.points(), xs.size());
    QList<QPointF> greenCurve, redCurve;
    for (float x : xs) {
        greenCurve.append({x, boundary(c[0], c[1], c[2], x)});
        redCurve.append({x, boundary(c[3], c[4], c[5], x)});
    }
    QVERIFY(d.curvesAlternate);
    QCOMPARE(d.greenCurve, greenCurve);
    QCOMPARE(d.redCurve, redCurve);
    const QList<QPointF> greenDots = expectedDots(c[0], c[1], c[2], first, limit, 0.23f);
    const QList<QPointF> redDots = expectedDots(c[3], c[4], c[5], second, limit, 0.27f);
    QCOMPARE(d.greenDots.size(), greenDots.size());
    QCOMPARE(d.redDots.size(), redDots.size());
    QCOMPARE(d.greenDots, greenDots);
    QCOMPARE(d.redDots, redDots);
    // The expected list must be empty exactly when no sign is chosen. Otherwise a row whose
    // inequality has no solutions on the lattice would pass without checking a dot.
    QCOMPARE(greenDots.isEmpty(), first == 0);
    QCOMPARE(redDots.isEmpty(), second == 0);
}

void SystemWindowTest::crossingPointsAreRed()
{
    System s;
    // y = 0,5 in green and y = x in red cross at (0,5; 0,5), off every grid line.
    s.plot({"0", "0", "0,5", "0", "1", "0"}, QStringLiteral("15"), 0, 0);
    // Both curves pass through this pixel at the same x, and red is drawn second, so it covers the
    // green. The next three pixels lie on the green line alone, on the red line alone and on
    // neither; no sign is chosen, so dots cannot colour them.
    QCOMPARE(s.pixel(0.5, 0.5), qRgb(255, 0, 0));
    QCOMPARE(s.pixel(-5.5, 0.5), qRgb(0, 255, 0));
    QCOMPARE(s.pixel(-5.5, -5.5), qRgb(255, 0, 0));
    QCOMPARE(s.pixel(-5.5, -3.5), qRgb(255, 255, 255));
}

void SystemWindowTest::pointOnItsBoundaryNotDotted()
{
    // c exactly on a row of the second lattice, typed with all its digits.
    const float row = steps(15, 0.27f)[70];
    const QString c = QLocale().toString(double(row), 'g', 9);
    QCOMPARE(QLocale().toFloat(c), row);
    for (int sign : {3, 4}) {
        System s;
        s.plot({"0", "0", "0", "0", "0", c}, QStringLiteral("15"), 0, sign);
        const Drawing d(s.points(), 60010);
        // Of the rows 0 to 111, 41 lie above row 70 and 70 below it. That makes 112 * 41 = 4592
        // dots for sign 3 and 112 * 70 = 7840 for sign 4; the 112 points on the row itself are in
        // neither count.
        QCOMPARE(d.redDots.size(), 112 * (sign == 3 ? 111 - 70 : 70));
        for (const QPointF &p : d.redDots)
            QVERIFY(float(p.y()) != row);
    }
}

void SystemWindowTest::secondPlotClearsTheFirst()
{
    System s;
    s.plot({"0", "0", "0", "0", "0", "0"}, QStringLiteral("15"), 1, 0);
    const QList<float> lattice = steps(15, 0.23f);
    // Indices 3 and 125 give about (-14.31, 13.75), above the boundary y = 0; index 5 gives y of
    // about -13.85, below it. After the sign is reversed the two pixels must have swapped colours.
    QCOMPARE(s.pixel(lattice[3], lattice[125]), qRgb(0, 255, 0));
    s.plot({"0", "0", "0", "0", "0", "0"}, QStringLiteral("15"), 2, 0);
    QCOMPARE(s.record().first(), QStringLiteral("clear"));
    QCOMPARE(s.pixel(lattice[3], lattice[125]), qRgb(255, 255, 255));
    QCOMPARE(s.pixel(lattice[3], lattice[5]), qRgb(0, 255, 0));
}

void SystemWindowTest::negativeAxisLimit()
{
    System s;
    s.plot({"1", "0", "0", "1", "0", "0"}, QStringLiteral("-15"), 1, 3);
    // Mirrored scale and both axes; the grid, curves and lattices make no pass.
    QCOMPARE(s.record(), (QStringList{"clear", "pen 0", "scale 15 -15 -15 15", "width 2",
                                      "line 15 0 -15 0 0 2", "line 0 15 0 -15 0 2", "width 2"}));
    QVERIFY(control(s.w, "Label7")->isVisible());
    QVERIFY(control(s.w, "Label8")->isVisible());
}

void SystemWindowTest::groupsAreIndependent()
{
    System s;
    click(s.w, "Option2");
    click(s.w, "Option3");
    QVERIFY(control<QRadioButton>(s.w, "Option2")->isChecked());
    QCOMPARE(s.window()->firstSign(), qint16(2));
    QCOMPARE(s.window()->secondSign(), qint16(3));
    // Choosing Option1 must clear Option2, its partner in the first group, and leave Option3
    // alone. Were the four buttons in one exclusive group, this click would clear Option3 as well.
    click(s.w, "Option1");
    QVERIFY(control<QRadioButton>(s.w, "Option3")->isChecked());
    QVERIFY(!control<QRadioButton>(s.w, "Option2")->isChecked());
    QCOMPARE(s.window()->firstSign(), qint16(1));
    QCOMPARE(s.window()->secondSign(), qint16(3));
}

void SystemWindowTest::returnEmptiesBoxesKeepsSigns()
{
    System s;
    s.plot({"1", "2", "3", "4", "5", "6"}, QStringLiteral("7"), 2, 4);
    const QStringList drawn = s.record();
    click(s.w, "Command2");
    QVERIFY(window("Form2")->isVisible());
    QVERIFY(!s.w->isVisible());
    // Form2's Command1 brings back the same window without a new choice being made there, so the
    // s.w pointer stays valid. The axis limit comes back empty like the other boxes, not as the 15
    // it has when first opened.
    click(window("Form2"), "Command1");
    QVERIFY(s.w->isVisible());
    for (const char *box : {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"})
        QCOMPARE(control<QLineEdit>(s.w, box)->text(), QString());
    QCOMPARE(s.window()->firstSign(), qint16(2));
    QCOMPARE(s.window()->secondSign(), qint16(4));
    QVERIFY(control<QRadioButton>(s.w, "Option2")->isChecked());
    QVERIFY(control<QRadioButton>(s.w, "Option4")->isChecked());
    // The drawing stays; a plot of the empty boxes marks the first one and draws nothing.
    QCOMPARE(s.record(), drawn);
    click(s.w, "Command1");
    QCOMPARE(control<QLineEdit>(s.w, "Text1")->property("inputError").toString(),
             QStringLiteral("Введите число!"));
    QCOMPARE(s.record(), drawn);
}

void SystemWindowTest::badInput_data()
{
    QTest::addColumn<QStringList>("texts");   // Text1 Text2 Text3 Text4 Text6 Text7 Text5
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("message");
    const QString number = QStringLiteral("Введите число!");
    const QString bound = QStringLiteral("Введите число от -32768 до 500!");
    QTest::newRow("k not a number") << QStringList{"x", "0", "0", "0", "0", "0", "15"} << "Text1" << number;
    QTest::newRow("l empty") << QStringList{"0", "0", "", "0", "0", "0", "15"} << "Text3" << number;
    // Two boxes are wrong here, a in Text4 and the zero axis limit in Text5. Only Text4 may be
    // marked, which fixes the order in which the boxes are read.
    QTest::newRow("a read before the axis limit") << QStringList{"0", "0", "0", "1,2,3", "0", "0", "0"} << "Text4" << number;
    QTest::newRow("b beyond float") << QStringList{"0", "0", "0", "0", "-4E38", "0", "15"} << "Text6" << number;
    QTest::newRow("c a word") << QStringList{"0", "0", "0", "0", "0", "inf", "15"} << "Text7" << number;
    QTest::newRow("axis limit 0") << QStringList{"0", "0", "0", "0", "0", "0", "0"} << "Text5"
                                  << "Введите число, отличное от нуля!";
    QTest::newRow("axis limit empty") << QStringList{"0", "0", "0", "0", "0", "0", ""} << "Text5" << number;
    QTest::newRow("axis limit over the bound") << QStringList{"0", "0", "0", "0", "0", "0", "501"} << "Text5" << bound;
    // The value does not fit in 16 bits and must get the range message; wrapped to 16 bits it
    // would become 25536.
    QTest::newRow("axis limit beyond 16 bits") << QStringList{"0", "0", "0", "0", "0", "0", "-40000"} << "Text5" << bound;
}

void SystemWindowTest::badInput()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, marked);
    QFETCH(QString, message);
    System s;
    s.plot({"1", "0", "0", "-1", "0", "0"}, QStringLiteral("3"), 1, 4);
    const QStringList before = s.record();
    // The texts hold six coefficients followed by the axis limit. Zeros for the signs keep choices
    // 1 and 4 from the first plot, so the input is the only reason for the second one to be
    // refused.
    s.plot(texts.mid(0, 6), texts[6], 0, 0);
    // Nothing drawn, the earlier plot kept, the box marked with its text selected.
    QCOMPARE(s.record(), before);
    auto *box = control<QLineEdit>(s.w, qPrintable(marked));
    QCOMPARE(box->property("inputError").toString(), message);
    QCOMPARE(box->selectedText(), box->text());
}

void SystemWindowTest::formulasBesideTheirOptions()
{
    System s;
    const struct { const char *name, *option, *formula; } objects[] = {
        {"Equation1", "Option1", "y > kx² + mx + l"}, {"Equation2", "Option2", "y < kx² + mx + l"},
        {"Equation3", "Option3", "y > ax² + bx + c"}, {"Equation4", "Option4", "y < ax² + bx + c"}};
    for (const auto &o : objects) {
        auto *picture = control<common::PictureBox>(s.w, o.name);
        QCOMPARE(picture->pictureKey(), QString::fromUtf8(o.formula));
        QCOMPARE(picture->toolTip(), QStringLiteral("Одно из двух"));
        // The whole formula fits its box, right of its option and level with it.
        QVERIFY(!picture->picture().isNull());
        QVERIFY(picture->picture().width() <= picture->width());
        QVERIFY(picture->picture().height() <= picture->height());
        auto *option = control<QRadioButton>(s.w, o.option);
        QCOMPARE(option->text(), QString::fromLatin1(o.option));   // cut off by its width
        // geometry() is measured from a widget's own parent. The option need not be a direct child
        // of the window, so its corner is mapped to window coordinates before it is compared with
        // the picture.
        const QRect at(option->mapTo(s.w, QPoint(0, 0)), option->size());
        QVERIFY(picture->geometry().left() > at.right());
        QVERIFY(picture->geometry().top() < at.center().y());
        // Together with the line above, this makes the option's middle fall between the top and
        // bottom of the formula. The height of the image is used rather than that of its box,
        // which may be taller.
        QVERIFY(picture->geometry().top() + picture->picture().height() > at.center().y());
    }
}

// The generated .moc file has to be included here because the Q_OBJECT class is defined in this
// .cpp file, not in a header.
QTEST_MAIN(SystemWindowTest)
#include "system_window_test.moc"
