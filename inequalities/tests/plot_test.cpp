// The plot button of the first- and second-degree windows, read from the surface's record.
#include "driving.h"

#include "common/picture_box.h"
#include "common/surface.h"

#include <QLabel>

namespace {

// The record writes a colour as one decimal number with red in the lowest byte, so green is 255 *
// 256 = 65280. Both are kept as text because points() compares them with a split field without
// converting it.
constexpr const char *curveColour = "255";     // red
constexpr const char *dotColour = "65280";     // green

// A program window opened from Form2, its surface recording.
struct Window {
    // Members are initialised in the order they are declared, and the constructor relies on it:
    // the program must be running before open() is called, and w must be set before Picture1 is
    // looked up in it. Moving run below w would break the start.
    std::unique_ptr<QObject> run = inequalities::start();
    QWidget *w;
    QWidget *surface;

    explicit Window(int choice) : w(open(choice)), surface(control(w, "Picture1"))
    {
        surface->setProperty("recording", true);
    }
    // Types the boxes (k, m, l when given, axis limit), chooses the sign (0: none), plots.
    void plot(const QString &k, const QString &m, const QString &l, const QString &limit, int sign)
    {
        // Passing QString() for l skips Text3, which the first-degree tests need. The test is
        // isNull(), not isEmpty(), so an empty but non-null string is still typed.
        type(w, "Text1", k);
        type(w, "Text2", m);
        if (!l.isNull())
            type(w, "Text3", l);
        type(w, "Text5", limit);
        // A sign of 1 or 2 becomes the name Option1 or Option2. With 0 nothing is clicked, so a
        // sign chosen by an earlier call on the same window stays chosen.
        if (sign)
            click(w, qPrintable(QStringLiteral("Option%1").arg(sign)));
        click(w, "Command1");
    }
    // The leading :: is required: inside the class the member's name hides the free function that
    // takes a widget.
    QStringList record() const { return ::record(surface); }
    // The points of one colour, as (x, y).
    QList<QPointF> points(const char *colour) const
    {
        QList<QPointF> found;
        for (const QString &op : record()) {
            // A point is recorded as "point x y colour width", so "point -1 0 0 2" has colour 0
            // and is an axis tick, not a curve point or dot. The name is tested first, which keeps
            // short entries such as "clear" from being indexed at 3.
            const QStringList f = op.split(QLatin1Char(' '));
            if (f[0] == QLatin1String("point") && f[3] == QLatin1String(colour))
                found.append({f[1].toDouble(), f[2].toDouble()});
        }
        return found;
    }
    // The cast is unchecked and relies on Picture1 being a common::Surface. Tests use it to read
    // pixels by plot coordinates, which shows what remains on screen rather than what was
    // recorded.
    common::Surface *drawing() const { return static_cast<common::Surface *>(surface); }
};

// The lattice values from -L to L as 32-bit sums of 0.23, written out afresh.
QList<float> lattice(int limit)
{
    QList<float> values;
    // The step is added again and again in 32 bits because the rounding error that builds up is
    // part of the expected values; computing -L + i * 0.23 would give slightly different ones. For
    // L = 15 this yields 131 values, the last near 14.9, since one more step would pass 15. A
    // negative limit yields an empty list.
    for (float v = float(-limit); v <= float(limit); v += 0.23f)
        values.append(v);
    return values;
}

} // namespace

class PlotTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test and each data row. The Russian locale makes the comma the
    // decimal separator, which inputs such as "0,5" and the locale.toString() calls below depend
    // on.
    void init() { QLocale::setDefault(QLocale(QLocale::Russian)); }
    void curveAndLatticeAtFifteen_data();
    void curveAndLatticeAtFifteen();
    void halfPlaneAboveTheAxis();
    void secondDegreeDotCount_data();
    void secondDegreeDotCount();
    void noSignNoDots();
    void secondPlotClearsTheFirst();
    void negativeAxisLimit();
    void axisNumbersArePrintedNumbers();
    void badInput_data();
    void badInput();
    void plotAfterReturnMarksEmptyBox();
    void boundaryBeyondFloatRange();
    void boundAccepted();
    void axisLimitRoundsHalfToEven_data();
    void axisLimitRoundsHalfToEven();
    void formulaObjects();
};

void PlotTest::curveAndLatticeAtFifteen_data()
{
    QTest::addColumn<int>("choice");
    QTest::newRow("first degree") << 1;
    QTest::newRow("second degree") << 2;
}

void PlotTest::curveAndLatticeAtFifteen()
{
    QFETCH(int, choice);
    Window win(choice);
    // f far below the plane: every lattice point lies above it.
    win.plot(QStringLiteral("0"), QStringLiteral("0"), choice == 2 ? QStringLiteral("-100") : QString(),
             QStringLiteral("15"), 1);
    // In the first-degree window the constant term sits in Text2, so -100 is typed there and
    // plotted again. The second plot replaces the record of the first, so the counts below cover
    // one plot only.
    if (choice == 1) {
        type(win.w, "Text2", QStringLiteral("-100"));
        click(win.w, "Command1");
    }
    const QList<QPointF> curve = win.points(curveColour);
    // Exact steps of 0.0005 from -15 to 15 would give 60001 points. Adding the step in 32 bits
    // drifts low, so the loop makes 60010 passes and ends at about 14.99964 instead of 15.
    QCOMPARE(curve.size(), 60010);
    QCOMPARE(curve.first().x(), -15.0);
    QVERIFY(qAbs(curve.last().x() - 14.99964) < 1e-5);
    QCOMPARE(curve.first().y(), -100.0);

    const QList<QPointF> dots = win.points(dotColour);
    QCOMPARE(dots.size(), 131 * 131);
    QVERIFY(qAbs(dots.last().x() - 14.89997) < 1e-5);
    QVERIFY(qAbs(dots.last().y() - 14.89997) < 1e-5);
    // The dots run through all Y values of one X before moving on. Indices 0 to 130 therefore
    // share x = -15, and index 131 opens the second column.
    QCOMPARE(dots[130].x(), -15.0);            // one column, Y upward
    QCOMPARE(float(dots[131].x()), -15.f + 0.23f);
    // The dots come after the curve, at pen width 2.
    const QStringList ops = win.record();
    QVERIFY(ops.lastIndexOf(QRegularExpression(QStringLiteral("^point .* 255 2$")))
            < ops.indexOf(QRegularExpression(QStringLiteral("^point .* 65280 2$"))));
}

void PlotTest::halfPlaneAboveTheAxis()
{
    Window win(1);
    win.plot(QStringLiteral("0"), QStringLiteral("0"), QString(), QStringLiteral("15"), 1);
    const QList<QPointF> dots = win.points(dotColour);
    int above = 0;
    // The lattice has no value at 0: index 65 is about -0.05 and index 66 about 0.18. That leaves
    // 65 of the 131 rows above the axis, so 131 * 65 = 8515 dots are expected.
    for (float y : lattice(15))
        above += y > 0;
    QCOMPARE(dots.size(), 131 * above);
    for (const QPointF &d : dots)
        QVERIFY(d.y() > 0);
    // The pixel of a lattice point above the axis is green; one below stays white.
    const QList<float> at = lattice(15);
    // Indices 3, 125 and 5 stand for about -14.31, 13.75 and -13.85, so both pixels lie in the
    // same column, one on each side of the boundary y = 0.
    QCOMPARE(win.drawing()->pixelAt(at[3], at[125]), qRgb(0, 255, 0));
    QCOMPARE(win.drawing()->pixelAt(at[3], at[5]), qRgb(255, 255, 255));
}

void PlotTest::secondDegreeDotCount_data()
{
    QTest::addColumn<float>("k");
    QTest::addColumn<float>("m");
    QTest::addColumn<float>("l");
    QTest::addColumn<int>("sign");
    // Sign 1 dots the points above the curve and sign 2 those below it. The first parabola opens
    // upward, so above means inside; the third opens downward, so there below means inside.
    QTest::newRow("inside the parabola") << 0.5f << 1.f << -3.f << 1;
    QTest::newRow("outside the parabola") << 0.5f << 1.f << -3.f << 2;
    QTest::newRow("flat parabola, below") << -0.07f << 0.3f << 2.5f << 2;
}

void PlotTest::secondDegreeDotCount()
{
    QFETCH(float, k);
    QFETCH(float, m);
    QFETCH(float, l);
    QFETCH(int, sign);
    Window win(2);
    // A default-constructed QLocale takes the Russian default set in init(), so 0.5 is typed as
    // "0,5".
    const QLocale locale;
    win.plot(locale.toString(k), locale.toString(m), locale.toString(l), QStringLiteral("15"), sign);
    // The rule applied afresh: f in 64 bits, rounded to 32, compared strictly.
    int expected = 0;
    for (float x : lattice(15)) {
        // The rounding to 32 bits comes before the comparison on purpose. For a lattice point very
        // close to the curve, comparing the unrounded 64-bit value could give the other answer and
        // change the count by one.
        const float h = float(double(k) * (double(x) * x) + double(m) * x + double(l));
        for (float y : lattice(15))
            expected += sign == 1 ? h < y : h > y;
    }
    // This keeps the comparison from passing on two empty results; the lattice has 17161 points in
    // total.
    QVERIFY(expected > 1000);
    QCOMPARE(win.points(dotColour).size(), expected);
}

void PlotTest::noSignNoDots()
{
    Window win(2);
    win.plot(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("15"), 0);
    QCOMPARE(win.points(curveColour).size(), 60010);
    QVERIFY(win.points(dotColour).isEmpty());
    // The two labels appear after a plot even when no sign was chosen.
    QVERIFY(control(win.w, "Label7")->isVisible());
    QVERIFY(control(win.w, "Label8")->isVisible());
}

void PlotTest::secondPlotClearsTheFirst()
{
    Window win(1);
    win.plot(QStringLiteral("0"), QStringLiteral("0"), QString(), QStringLiteral("15"), 1);
    const QPointF dotAbove(lattice(15)[3], lattice(15)[125]);
    QCOMPARE(win.drawing()->pixelAt(dotAbove.x(), dotAbove.y()), qRgb(0, 255, 0));

    // The boxes still hold the values typed by plot(), so changing the sign and clicking again is
    // enough to draw the opposite half-plane.
    click(win.w, "Option2");
    click(win.w, "Command1");
    QCOMPARE(win.record().first(), QStringLiteral("clear"));
    int below = 0;
    for (float y : lattice(15))
        below += y < 0;
    // Rows 0 to 65 lie below the axis, so 131 * 66 = 8646 dots are expected. A record that kept
    // the first plot would also contain its 8515.
    QCOMPARE(win.points(dotColour).size(), 131 * below);   // the record starts afresh
    for (const QPointF &d : win.points(dotColour))
        QVERIFY(d.y() < 0);
    QCOMPARE(win.drawing()->pixelAt(dotAbove.x(), dotAbove.y()), qRgb(255, 255, 255));
}

void PlotTest::negativeAxisLimit()
{
    Window win(2);
    win.plot(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("-15"), 1);
    // Mirrored scale, both axes, no grid, curve or shading.
    QCOMPARE(win.record(), (QStringList{
        "clear", "pen 0", "scale 15 -15 -15 15", "width 2",
        "line 15 0 -15 0 0 2", "line 0 15 0 -15 0 2", "width 2"}));
    QVERIFY(control(win.w, "Label7")->isVisible());
    QVERIFY(control(win.w, "Label8")->isVisible());
}

void PlotTest::axisNumbersArePrintedNumbers()
{
    Window win(1);
    win.plot(QStringLiteral("0"), QStringLiteral("0"), QString(), QStringLiteral("1"), 0);
    const QStringList ops = win.record();
    QStringList texts;
    for (const QString &op : ops)
        if (op.startsWith(QLatin1String("text ")))
            texts.append(op);
    // A printed number has a place for its sign, blank for 0 and 1, and a blank after it; hence
    // the double spaces. Each number comes twice, once for each axis.
    QCOMPARE(texts, (QStringList{"text -1  0", "text -1  0", "text  0  0", "text  0  0",
                                 "text  1  0", "text  1  0"}));
    // The first pass's two ticks at the axis width, every later one at width 1.
    QCOMPARE(ops.mid(6, 6), (QStringList{"point -1 0 0 2", "text -1  0", "point 0 -1 0 2",
                                         "text -1  0", "width 1", "line -1 -1 1 -1 0 1"}));
    QVERIFY(ops.contains(QStringLiteral("point 1 0 0 1")));
}

void PlotTest::badInput_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("texts");   // Text1, Text2, (Text3), Text5
    QTest::addColumn<QString>("marked");
    QTest::addColumn<QString>("message");
    const QString number = QStringLiteral("Введите число!");
    // The texts must match the boxes of the chosen window: three for the first degree, four for
    // the second, with the axis limit last. "0,5" rounds to 0 and so gets the message for zero,
    // while 1E39 exceeds the largest float, about 3.4E38, and counts as no number.
    QTest::newRow("k not a number") << 1 << QStringList{"abc", "1", "15"} << "Text1" << number;
    QTest::newRow("m with a group separator") << 1 << QStringList{"1", "1 000", "15"} << "Text2" << number;
    QTest::newRow("l empty") << 2 << QStringList{"1", "1", "", "15"} << "Text3" << number;
    const QString nonZero = QStringLiteral("Введите число, отличное от нуля!");
    QTest::newRow("axis limit 0") << 2 << QStringList{"1", "1", "1", "0"} << "Text5" << nonZero;
    QTest::newRow("axis limit rounds to 0") << 1 << QStringList{"1", "1", "0,5"} << "Text5" << nonZero;
    QTest::newRow("axis limit over the bound") << 1 << QStringList{"1", "1", "501"} << "Text5"
                                               << "Введите число от -32768 до 500!";
    QTest::newRow("axis limit beyond 16 bits") << 2 << QStringList{"1", "1", "1", "40000"} << "Text5"
                                               << "Введите число от -32768 до 500!";
    QTest::newRow("coefficient beyond float") << 2 << QStringList{"1E39", "1", "1", "15"} << "Text1" << number;
}

void PlotTest::badInput()
{
    QFETCH(int, choice);
    QFETCH(QStringList, texts);
    QFETCH(QString, marked);
    QFETCH(QString, message);
    Window win(choice);
    win.plot(QStringLiteral("1"), QStringLiteral("0"), choice == 2 ? QStringLiteral("0") : QString(),
             QStringLiteral("3"), 1);
    // A valid plot comes first so that the record is not empty. Its being unchanged afterwards
    // shows that the input is checked before even the "clear" is issued.
    const QStringList before = win.record();
    QStringList boxes{"Text1", "Text2"};
    if (choice == 2)
        boxes.append(QStringLiteral("Text3"));
    boxes.append(QStringLiteral("Text5"));
    for (int i = 0; i < boxes.size(); ++i)
        type(win.w, qPrintable(boxes[i]), texts[i]);
    click(win.w, "Command1");
    // Nothing drawn, the earlier plot still there, the box marked with its text selected.
    QCOMPARE(win.record(), before);
    auto *box = control<QLineEdit>(win.w, qPrintable(marked));
    QCOMPARE(box->property("inputError").toString(), message);
    QCOMPARE(box->selectedText(), box->text());
}

void PlotTest::plotAfterReturnMarksEmptyBox()
{
    Window win(2);
    win.plot(QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("15"), 1);
    const QStringList before = win.record();
    // Command2 goes back to Form2 and that form's Command1 opens the window again with its boxes
    // emptied. The same pointer is used afterwards, so the window has to survive the trip.
    click(win.w, "Command2");
    click(window("Form2"), "Command1");
    click(win.w, "Command1");
    QCOMPARE(control<QLineEdit>(win.w, "Text1")->property("inputError").toString(),
             QStringLiteral("Введите число!"));
    QCOMPARE(win.record(), before);   // the return leaves the drawing; the plot adds nothing
    // Typing only the coefficients still leaves the emptied axis limit to mark.
    type(win.w, "Text1", QStringLiteral("1"));
    type(win.w, "Text2", QStringLiteral("0"));
    type(win.w, "Text3", QStringLiteral("0"));
    click(win.w, "Command1");
    QCOMPARE(control<QLineEdit>(win.w, "Text5")->property("inputError").toString(),
             QStringLiteral("Введите число!"));
    QCOMPARE(win.record(), before);
}

void PlotTest::boundaryBeyondFloatRange()
{
    Window win(2);
    win.plot(QStringLiteral("1E38"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("15"), 2);
    // Only where 1E38·x² stays in the float range: no point, no dot column elsewhere.
    const float k = 1e38f;
    long long curve = 0;
    // The limit is slightly above the largest float, because a 64-bit value just past that maximum
    // still rounds down to it. With k = 1E38 the curve is kept only for |x| below about 1.84,
    // since 1.84² is about 3.39.
    for (float x = -15; x <= 15; x += 0.0005f)
        curve += std::fabs(double(k) * (double(x) * x)) < 3.4028235677973366e38;
    int dots = 0;
    for (float x : lattice(15)) {
        const double h = double(k) * (double(x) * x);
        // Columns from about -1.66 to 1.79 pass, 16 of them. No lattice x is 0, so h there is far
        // above 15 and sign 2 dots the whole column: 16 * 131 = 2096.
        if (h < 3.4028235677973366e38)
            for (float y : lattice(15))
                dots += float(h) > y;
    }
    const QList<QPointF> points = win.points(curveColour);
    QCOMPARE(points.size(), qsizetype(curve));
    QVERIFY(curve > 0 && curve < 60010);
    for (const QPointF &p : points)
        QVERIFY(std::isfinite(p.y()));
    QCOMPARE(win.points(dotColour).size(), dots);
    QVERIFY(dots > 0);
}

void PlotTest::boundAccepted()
{
    Window win(1);
    win.plot(QStringLiteral("1"), QStringLiteral("0"), QString(), QStringLiteral("-500"), 0);
    // The scale is the third entry, after "clear" and "pen 0". value() returns an empty string
    // when the entry is absent, so a refused limit fails the comparison instead of stopping on a
    // bad index.
    QCOMPARE(win.record().value(2), QStringLiteral("scale 500 -500 -500 500"));
    // From -500 to 500 in steps of 0.0005 is about 2,000,000 points, too many to keep as strings,
    // so acceptance is judged by the missing error and by a pixel.
    win.surface->setProperty("recording", false);   // two million curve points follow
    type(win.w, "Text5", QStringLiteral("500"));
    click(win.w, "Command1");
    QVERIFY(!control<QLineEdit>(win.w, "Text5")->property("inputError").isValid());
    QCOMPARE(win.drawing()->pixelAt(0, 0), qRgb(255, 0, 0));   // the curve y = x over the axes
}

void PlotTest::axisLimitRoundsHalfToEven_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("scale");
    QTest::newRow("2,5") << "2,5" << "scale -2 2 2 -2";
    QTest::newRow("3,5") << "3,5" << "scale -4 4 4 -4";
    QTest::newRow("-2,5") << "-2,5" << "scale 2 -2 -2 2";
    // Halves go to the even neighbour before the range is checked: -500,5 becomes -500 and 501,5
    // becomes 502, which is over 500. The lower bound is -32768, so -502 is accepted. An empty
    // scale means that nothing was drawn.
    QTest::newRow("-500,5 is -500") << "-500,5" << "scale 500 -500 -500 500";
    QTest::newRow("-501,5 is -502") << "-501,5" << "scale 502 -502 -502 502";
    QTest::newRow("501,5 is 502, beyond the bound") << "501,5" << "";
}

void PlotTest::axisLimitRoundsHalfToEven()
{
    QFETCH(QString, typed);
    QFETCH(QString, scale);
    Window win(1);
    win.plot(QStringLiteral("1"), QStringLiteral("0"), QString(), typed, 0);
    QCOMPARE(win.record().value(2), scale);
}

void PlotTest::formulaObjects()
{
    Window win(2);
    const struct { const char *name; const char *formula; } objects[] = {
        {"Equation1", "y > kx² + mx + l"}, {"Equation2", "y < kx² + mx + l"}};
    for (const auto &o : objects) {
        auto *picture = control<common::PictureBox>(win.w, o.name);
        // The formula is a char literal whose ² takes two bytes in UTF-8, so it has to be decoded
        // before it can equal the key.
        QCOMPARE(picture->pictureKey(), QString::fromUtf8(o.formula));
        QVERIFY(!picture->picture().isNull());
        QCOMPARE(picture->toolTip(), QStringLiteral("Одно из двух"));
    }
    // The second-degree sign options have no captions of their own.
    QCOMPARE(control<QAbstractButton>(win.w, "Option1")->text(), QString());
    QCOMPARE(control<QAbstractButton>(win.w, "Option2")->text(), QString());
}

// The macro supplies main() with an application object. The .moc include after it is needed
// because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(PlotTest)
#include "plot_test.moc"
