// The formula painter: scripts, fractions, radicals, braces, modes and backgrounds,
// checked on the pixels of what it paints.
#include "formula.h"
#include "image_list.h"
#include "picture_box.h"
#include "style.h"

#include <QtTest>

#include <functional>

using namespace common;
using common::formula::Style;

namespace {

// The limits leave room for antialiased edges: pure red over white counts once it covers about 57%
// of the pixel, because green and blue, 255 * (1 - cover), must drop below 110. No pixel can pass
// two of the three colour tests, since red needs a red value over 150 while blue and black need it
// under 110 and 90. White fails all three.
bool isRed(QColor c) { return c.alpha() > 100 && c.red() > 150 && c.green() < 110 && c.blue() < 110; }
bool isBlue(QColor c) { return c.alpha() > 100 && c.blue() > 150 && c.red() < 110 && c.green() < 110; }
bool isBlack(QColor c) { return c.alpha() > 160 && c.red() < 90 && c.green() < 90 && c.blue() < 90; }
// Accepts the faintest trace of paint, so it tells something only on a transparent picture; on a
// filled background the whole image would pass.
bool isInk(QColor c) { return c.alpha() > 0; }

// The bounding rectangle of the pixels that pass the test.
QRect ink(const QImage &image, const std::function<bool(QColor)> &test)
{
    // A default QRect is null, and uniting with a null rectangle gives back the other one, so the
    // first hit sets the bounds. With no hit the result stays null and isEmpty() is true. right()
    // and bottom() are the last painted column and row, not one past them.
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixelColor(x, y)))
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

// Rows in which at least `length` pixels in a row pass the test.
QList<int> longRows(const QImage &image, const std::function<bool(QColor)> &test, int length)
{
    // Rows are added from top to bottom, so first() is the upper edge of a horizontal stroke and
    // last() its lower edge.
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0, best = 0;
        for (int x = 0; x < image.width(); ++x) {
            // A failing pixel ends the run, while best keeps the longest one so far. In a row that
            // reads hit, hit, miss, hit, hit, hit, best ends as 3: it is listed for a length of 3
            // but not of 4.
            run = test(image.pixelColor(x, y)) ? run + 1 : 0;
            best = std::max(best, run);
        }
        // A length of 0 lists all rows, so a width taken from an empty rectangle filters nothing.
        if (best >= length)
            rows << y;
    }
    return rows;
}

// The pixel margins in the tests below are tied to this size; with a smaller font, shifts such as
// "more than 5 pixels" could fail although the layout is right.
const Style big{"Times New Roman", 36};

} // namespace

// The tests share no picture: each paints its own QImage, gives the parts under test their own
// colours with \colour, and finds them again by colour with ink() or longRows(). What the markup
// leaves uncoloured, such as a fraction bar or a brace, comes out black. Rows are counted
// downwards, so "higher" means a smaller top or bottom.
class FormulaPainterTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot by its name, once, before the first test.
    void initTestCase() { setupApplication(); }

    void superscriptIsRaised()
    {
        // The colour command stands inside the braces of the superscript, so it ends there and the
        // x stays black.
        const QImage img = formula::image("x^{\\colour{red}2}", big, colour::white);
        const QRect base = ink(img, isBlack);
        const QRect sup = ink(img, isRed);
        QVERIFY(!base.isEmpty() && !sup.isEmpty());
        QVERIFY(sup.left() >= base.right() - 2);
        // Both edges must be higher. The top alone would also pass for a tall digit standing on
        // the same baseline as the x.
        QVERIFY(sup.top() < base.top() - 5);
        QVERIFY(sup.bottom() < base.bottom() - 5);
        // A digit is taller than an x of the same size, so the limit is a factor above one instead
        // of plainly "smaller than the x".
        QVERIFY(sup.height() < base.height() * 1.5);
    }

    void subscriptIsLowered()
    {
        const QImage img = formula::image("x_{\\colour{red}b}", big, colour::white);
        const QRect base = ink(img, isBlack);
        const QRect sub = ink(img, isRed);
        // Only the lower edge is compared, because the b has an ascender that may reach as high as
        // the x.
        QVERIFY(sub.bottom() > base.bottom() + 3);
        QVERIFY(sub.left() >= base.right() - 2);
    }

    void fractionBarLiesBetweenNumeratorAndDenominator()
    {
        const QImage img =
            formula::image("\\frac{\\colour{red}a + b}{\\colour{blue}2}", big, colour::white);
        const QRect num = ink(img, isRed);
        const QRect den = ink(img, isBlue);
        // All the letters are red or blue, so a black run at least as wide as the numerator can
        // only come from the bar.
        const QList<int> bar = longRows(img, isBlack, num.width());
        QVERIFY(!bar.isEmpty());
        QVERIFY(num.bottom() < bar.first());
        QVERIFY(den.top() > bar.last());
        // both centred on the bar
        QVERIFY(qAbs(num.center().x() - den.center().x()) <= 3);
        QVERIFY(bar.size() <= 4);
    }

    void radicalOverlineCoversTheRadicand()
    {
        const QImage img = formula::image("\\sqrt{\\colour{red}a + b}", big, colour::white);
        const QRect rad = ink(img, isRed);
        // Asking for a run as wide as the radicand keeps the overline and drops rows that cross
        // only the sign's slanted strokes.
        const QList<int> over = longRows(img, isBlack, rad.width());
        QVERIFY(!over.isEmpty());
        QVERIFY(over.last() < rad.top());
        // the sign itself stands left of the radicand and reaches down to its foot
        const QRect sign = ink(img.copy(0, 0, rad.left(), img.height()), isBlack);
        // The cut starts at the image's origin, so its rows have the same numbers as those of rad.
        // It takes the columns left of rad.left(), which leaves out the overline above the
        // radicand.
        QVERIFY(!sign.isEmpty());
        QVERIFY(sign.bottom() >= rad.bottom() - 2);
    }

    void radicalIndexSitsOverTheTick()
    {
        const QImage img = formula::image("\\sqrt[\\colour{blue}3]{\\colour{red}x}", big,
                                          colour::white);
        const QRect index = ink(img, isBlue);
        const QRect rad = ink(img, isRed);
        QVERIFY(!index.isEmpty());
        QVERIFY(index.right() < rad.left());
        // Only the index's foot has to be higher than the radicand's; the test sets no limit on
        // how far the index rises.
        QVERIFY(index.bottom() < rad.bottom());
        QVERIFY(index.height() < rad.height() * 1.6);
    }

    void casesStackRowsBesideOneBrace()
    {
        // The four backslashes in the C++ literal are two in the markup, which separate the rows.
        // A colour is set anew in each row.
        const QImage img = formula::image(
            "\\cases{\\colour{red}y = x^2 \\\\ \\colour{blue}y = ax + b}", big, colour::white);
        const QRect first = ink(img, isRed);
        const QRect second = ink(img, isBlue);
        const QRect brace = ink(img, isBlack);
        QVERIFY(first.bottom() < second.top());
        // This fails too if a letter of either row stays black, because the black box would then
        // reach past the brace.
        QVERIFY(brace.right() < first.left());
        QVERIFY(brace.top() <= first.top() + 2);
        QVERIFY(brace.bottom() >= second.bottom() - 2);
    }

    void casesKeepTheGivenRowDistance()
    {
        // Both rows hold the same letter, so their lower edges lie equally far from their
        // baselines and the difference is the row distance itself. The 80 in brackets must come
        // out as exactly 80 pixels.
        formula::Picture p = formula::Picture::inPixels(300, 200);
        p.formula = big;
        p.lines = {{100, 0, "\\cases[80]{\\colour{red}x \\\\ \\colour{blue}x}"}};
        const QImage img = formula::render(p);
        QCOMPARE(ink(img, isBlue).bottom() - ink(img, isRed).bottom(), 80);
    }

    void transparentBackgroundStaysTransparent()
    {
        formula::Picture p = formula::Picture::inPixels(200, 60);
        p.lines = {{40, 10, "y = kx + m"}};
        const QImage img = formula::render(p);
        QCOMPARE(img.size(), QSize(200, 60));
        QCOMPARE(img.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(img.pixelColor(199, 59).alpha(), 0);
        const QRect all = ink(img, isInk);
        QVERIFY(!all.isEmpty());
        // The line is placed at 40 down and 10 across: the letters may overhang to the left by 4
        // pixels, and the tail of the y must end less than 10 below the baseline.
        QVERIFY(all.left() >= 6 && all.bottom() < 50);
        // everything outside the letters' box is untouched
        int painted = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (!all.contains(x, y) && img.pixelColor(x, y).alpha() != 0)
                    ++painted;
        QCOMPARE(painted, 0);
    }

    void givenBackgroundFillsThePicture()
    {
        formula::Picture p = formula::Picture::inPixels(50, 20);
        p.background = 0x00C0E0FF;
        const QImage img = formula::render(p);
        // The expected colour goes through toQColor() from the same number, so the test does not
        // depend on the order of the bytes in it.
        QCOMPARE(img.pixelColor(25, 10), toQColor(0x00C0E0FF));
    }

    void stretchedRenderKeepsTheLayout()
    {
        formula::Picture p = formula::Picture::inPixels(100, 40);
        p.background = colour::white;
        p.lines = {{30, 5, "\\colour{red}x"}};
        const QRect natural = ink(formula::render(p), isRed);
        // The target is twice as wide and equally high, so only horizontal places double: a left
        // edge at 6 may land between 10 and 14, while the top may move by one pixel at most.
        const QRect wide = ink(formula::render(p, QSize(200, 40)), isRed);
        QVERIFY(qAbs(wide.left() - 2 * natural.left()) <= 2);
        QVERIFY(qAbs(wide.top() - natural.top()) <= 1);
    }

    void formulaModeSlantsLatinLettersOnly()
    {
        Style upright = big;
        Style slanted = big;
        slanted.italic = true;
        // Both lambdas use the same picture size and line position, so their images can be
        // compared whole, pixel by pixel. This one turns formula mode off and styles the text; the
        // other keeps the default mode and styles the formula.
        auto text = [](const QString &m, const Style &s) {
            formula::Picture p = formula::Picture::inPixels(200, 60);
            p.formulaMode = false;
            p.text = s;
            p.lines = {{45, 5, m}};
            return formula::render(p);
        };
        auto math = [](const QString &m, const Style &s) {
            formula::Picture p = formula::Picture::inPixels(200, 60);
            p.formula = s;
            p.lines = {{45, 5, m}};
            return formula::render(p);
        };
        QCOMPARE(math("kx", big), text("kx", slanted));
        QCOMPARE(math("25", big), text("25", upright));
        QCOMPARE(math("sin", big), text("sin", upright));
        QCOMPARE(math("\\upright kx", big), text("kx", upright));
        QCOMPARE(math("\\text{не раскладывается}", big), text("не раскладывается", upright));
        // A hyphen typed in a formula is painted as the minus sign, the longer character on the
        // right. Digits are upright in both modes, so the next line can differ only by that sign,
        // and \hyphen brings the plain hyphen back.
        QCOMPARE(math("a-b", big), math("a−b", big));
        QVERIFY(math("1-2", big) != text("1-2", upright));
        QCOMPARE(math("1\\hyphen{}2", big), text("1-2", upright));
    }

    void dollarSwitchesToTheOtherStyle()
    {
        formula::Picture p = formula::Picture::inPixels(300, 60);
        p.formulaMode = false;
        p.background = colour::white;
        p.text = {"Calibri", 20};
        p.formula = {"Calibri", 20, true, true, colour::red};
        p.lines = {{40, 0, "Пусть $y = x$ и"}};
        const QImage img = formula::render(p);
        const QRect red = ink(img, isRed);
        const QRect black = ink(img, isBlack);
        QVERIFY(!red.isEmpty());
        // Black on both sides of the red shows that the second dollar switches back to the text
        // style.
        QVERIFY(black.left() < red.left() && black.right() > red.right());
    }

    void atMovesToAnAbsolutePlace()
    {
        // The picture is 900 units wide, 3 inches or 288 pixels, so the place at 600 lies inside
        // it. Were the place counted from the end of the x, the y would land further right by that
        // letter's width.
        formula::Picture p = formula::Picture::inUnits(900, 150, 300);
        p.lines = {{100, 0, "x\\at{600}\\colour{red}y"}};
        const QRect red = ink(formula::render(p), isRed);
        QVERIFY(qAbs(red.left() - 192) <= 3);   // 600 units at 300 per inch, 96 dpi
    }

    void layersDrawEveryLetterShifted()
    {
        formula::Picture p = formula::Picture::inPixels(200, 80);
        p.background = colour::white;
        p.formulaMode = false;
        p.text = big;
        // Each entry gives two shifts and a colour. Positive shifts go right and down, so the red
        // copy must lie exactly 6 pixels beyond the blue one in both directions.
        p.lines = {{50, 10, "\\layers{6 6 red, 0 0 blue}ТЕ"}};
        const QImage img = formula::render(p);
        const QRect red = ink(img, isRed);
        const QRect blue = ink(img, isBlue);
        QVERIFY(!red.isEmpty() && !blue.isEmpty());
        QCOMPARE(red.left() - blue.left(), 6);
        QCOMPARE(red.bottom() - blue.bottom(), 6);
    }

    void unknownCommandShowsAsWritten()
    {
        // If the command were dropped the width would be near zero; its seven characters as text
        // are wider than three x.
        QVERIFY(formula::measure("\\nosuch", big).width > formula::measure("x", big).width * 3);
    }

    void malformedMarkupPaintsWithoutCrashing_data()
    {
        QTest::addColumn<QString>("markup");
        // The markup doubles as the row's name, so a failure shows which input caused it. The rows
        // cover missing arguments, unclosed and stray braces, negative numbers and a lone
        // backslash.
        for (const char *m : {"", "{", "}", "x^", "_", "\\frac", "\\frac{a}", "\\sqrt[3",
                              "\\cases{", "\\cases{a \\\\", "\\colour{", "\\size{-3}x",
                              "\\at{-5}x", "$$$", "\\", "a}}b{{", "\\layers{1 2}x"})
            QTest::newRow(m) << QString::fromUtf8(m);
    }
    void malformedMarkupPaintsWithoutCrashing()
    {
        QFETCH(QString, markup);
        const QImage img = formula::image(markup, big);
        // This holds for the empty markup too: it must still give an image with a size, as a
        // QImage without one is null.
        QVERIFY(!img.isNull());
    }

    void imageListReadsByOneBasedIndex()
    {
        // Both sources count through this variable by reference, so it is declared before the list
        // that holds them. The widths 3 and 7 tell which source was used.
        int made = 0;
        ImageList list("ImageList3", std::vector<ImageList::Source>{
            [&] { ++made; return QImage(3, 1, QImage::Format_ARGB32); },
            [&] { ++made; return QImage(7, 1, QImage::Format_ARGB32); }});
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.image(2).width(), 7);
        QCOMPARE(list.image(2).width(), 7);
        // One call for two reads, and none for the first image, which was not asked for: images
        // are made on first use.
        QCOMPARE(made, 1);   // made once and kept
        QCOMPARE(list.key(1), QString("ImageList3:1"));
        // Index 0 and the one past the count give a null image instead of the nearest valid one.
        QVERIFY(list.image(0).isNull());
        QVERIFY(list.image(3).isNull());
        QVERIFY(list.key(3).isEmpty());

        PictureBox box;
        list.show(box, 2);
        QCOMPARE(box.property("pictureKey").toString(), QString("ImageList3:2"));
        // An index outside the list clears the key left by the earlier show(), so the box does not
        // go on naming the old picture.
        list.show(box, 9);
        QVERIFY(box.pictureKey().isEmpty());
    }
};

// The .moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the meta-object code is missing at link time.
QTEST_MAIN(FormulaPainterTest)
#include "formula_painter_test.moc"
