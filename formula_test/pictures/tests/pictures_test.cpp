// REZU's pictures: sizes, colours and layout of the rules card and the 54 task pictures,
// and what the formulas say, worked out from the pictures' own markup.
#include "pictures/pictures.h"
#include "style.h"

#include <QtTest>

#include <cmath>
#include <functional>
#include <map>

using common::formula::Picture;

namespace {

// Rows and columns of pixels that pass a test.
QRect ink(const QImage &image, const std::function<bool(QColor)> &test, QRect area = QRect())
{
    // The default argument is a null rectangle and stands for the whole image.
    if (area.isNull())
        area = image.rect();
    // Uniting with a null rectangle gives the other one, so r grows into the bounding box of the
    // matching pixels. With no match it stays empty, which callers test with isEmpty().
    QRect r;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y)))
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

// The limits keep out the pale pixels where letter edges blend into the white ground.
bool isRed(QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }
bool isBlack(QColor c) { return c.red() < 80 && c.green() < 80 && c.blue() < 80; }
// Greys have no saturation, so the soft edges of black letters do not count as coloured.
bool isColoured(QColor c) { return c.saturation() > 80 && c.value() > 80; }

// Works out a formula written in the painter's markup at given values of its letters:
// + − · and juxtaposition, powers, brackets, \frac, decimal commas. NaN for anything else.
class Value
{
public:
    // The map is kept by reference and must outlive this object; the markup is copied.
    Value(const QString &markup, const std::map<QChar, double> &letters)
        : s_(markup), letters_(letters)
    {
    }
    // Reads the whole formula by recursive descent: sum calls product, product calls power, power
    // calls primary, and brackets lead back to sum. Text left over after the sum gives NaN. The
    // position is not reset, so call this once per object.
    double get()
    {
        const double v = sum();
        skip();
        return pos_ == s_.size() ? v : NAN;
    }

private:
    void skip()
    {
        while (pos_ < s_.size() && s_[pos_] == QLatin1Char(' '))
            ++pos_;
    }
    // Consumes the text only when it comes next. Spaces before it are skipped even when the answer
    // is false, which does no harm as they carry no meaning here.
    bool take(const QString &what)
    {
        skip();
        if (s_.mid(pos_, what.size()) != what)
            return false;
        pos_ += what.size();
        return true;
    }
    // The markup writes the true minus sign; the plain hyphen is accepted as well.
    bool minus() { return take(QStringLiteral("−")) || take(QStringLiteral("-")); }
    // Works from left to right, so a − b − c is (a − b) − c.
    double sum()
    {
        double v = product();
        for (;;) {
            if (take(QStringLiteral("+")))
                v += product();
            else if (minus())
                v -= product();
            else
                return v;
        }
    }
    // Factors may follow each other without a sign: 2ab is 2 · a · b. A plus or minus never starts
    // a further factor here, which leaves it for sum() to read.
    double product()
    {
        double v = power();
        for (;;) {
            skip();
            if (take(QStringLiteral("·")) || take(QStringLiteral("\\cdot")))
                v *= power();
            else if (pos_ < s_.size() && (s_[pos_].isLetterOrNumber() || s_[pos_] == QLatin1Char('(')
                                          || s_.mid(pos_, 5) == QLatin1String("\\frac")))
                v *= power();
            else
                return v;
        }
    }
    // A leading minus applies to the finished power, so −a^2 is −(a^2) and not (−a)^2.
    double power()
    {
        if (minus())
            return -power();
        const double base = primary();
        if (take(QStringLiteral("^"))) {
            if (take(QStringLiteral("{"))) {
                const double e = sum();
                return take(QStringLiteral("}")) ? std::pow(base, e) : NAN;
            }
            // Without braces the exponent is exactly one digit, so a^2b^2 reads as a^2 · b^2. An
            // exponent of two digits needs braces.
            return std::pow(base, s_[pos_++].digitValue());
        }
        return base;
    }
    double group()
    {
        if (!take(QStringLiteral("{")))
            return NAN;
        const double v = sum();
        return take(QStringLiteral("}")) ? v : NAN;
    }
    double primary()
    {
        skip();
        if (pos_ >= s_.size())
            return NAN;
        if (take(QStringLiteral("\\frac"))) {
            // The numerator is read in a statement of its own, because C++ does not fix which
            // operand of a division is evaluated first.
            const double n = group();
            return n / group();
        }
        if (take(QStringLiteral("("))) {
            const double v = sum();
            return take(QStringLiteral(")")) ? v : NAN;
        }
        const QChar c = s_[pos_];
        if (c.isDigit()) {
            QString digits;
            while (pos_ < s_.size() && (s_[pos_].isDigit() || s_[pos_] == QLatin1Char(',')))
                digits += s_[pos_++];
            return digits.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        }
        const auto letter = letters_.find(c);
        // An unknown character, such as the backslash that opens \text, makes the whole result
        // NaN.
        if (letter == letters_.end())
            return NAN;
        // A letter is a single character, so ab is read as two factors.
        ++pos_;
        return letter->second;
    }

    QString s_;
    const std::map<QChar, double> &letters_;
    // Index of the next unread character; it only moves forward.
    int pos_ = 0;
};

// Values of both signs for the letters. None of the values of a is 2 or −2, where denominators in
// task 7 would be zero.
const std::vector<std::map<QChar, double>> points = {
    {{'a', 1.7}, {'b', -0.6}, {'c', 2.3}, {'x', 0.37}, {'y', -1.9}},
    {{'a', -3.1}, {'b', 2.2}, {'c', -0.45}, {'x', 4.1}, {'y', 0.8}},
    {{'a', 0.55}, {'b', 5.0}, {'c', 1.25}, {'x', -2.6}, {'y', 3.3}},
};

// Compares two formulas by value at each of the points; this is a numeric check, not a proof. A
// side that cannot be worked out makes the answer false, even if the other side cannot be either.
// The tolerance grows with the value and is about 1e-9 near zero.
bool same(const QString &left, const QString &right)
{
    for (const auto &at : points) {
        const double l = Value(left, at).get();
        const double r = Value(right, at).get();
        if (!std::isfinite(l) || !std::isfinite(r) || std::abs(l - r) > 1e-9 * (1 + std::abs(l)))
            return false;
    }
    return true;
}

// Each image list's role and the pixel sizes of its nine pictures.
const int widths[9][6] = {
    {1040, 632, 652, 617, 598, 897}, {1046, 629, 644, 634, 643, 893},
    {1047, 613, 628, 620, 611, 897}, {1044, 617, 629, 644, 643, 901},
    {1046, 657, 667, 660, 679, 902}, {1048, 568, 566, 606, 577, 904},
    {1049, 297, 337, 294, 304, 906}, {1043, 537, 497, 454, 511, 899},
    {1044, 621, 619, 620, 633, 905}};
// Indexed like widths, by task - 1 and then list - 1. Both tables repeat the sizes in
// task_pictures.cpp, so a change of size has to be made in both files.
const int heights[9][6] = {
    {137, 62, 73, 69, 67, 66}, {135, 72, 70, 68, 58, 64}, {135, 69, 70, 70, 61, 67},
    {133, 68, 70, 69, 63, 66}, {138, 68, 69, 71, 62, 66}, {216, 56, 64, 64, 57, 64},
    {211, 137, 142, 143, 122, 65}, {207, 59, 65, 66, 62, 66}, {277, 63, 65, 64, 63, 66}};

} // namespace

// Qt Test runs the private slots; a slot whose name ends in _data supplies the rows for the test
// of the same name.
class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { common::setupApplication(); }

    void everyPicture_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("task");
        for (int list = 1; list <= 6; ++list)
            for (int task = 1; task <= 9; ++task)
                QTest::addRow("ImageList%d:%d", list, task) << list << task;
    }
    // Runs once for each of the 54 combinations of list and task.
    void everyPicture()
    {
        QFETCH(int, list);
        QFETCH(int, task);
        const common::ImageList &images = formula_test::imageList(list);
        QCOMPARE(images.count(), 9);
        QCOMPARE(images.key(task), QStringLiteral("ImageList%1:%2").arg(list).arg(task));
        const QImage image = images.image(task);
        QCOMPARE(image.size(), QSize(widths[task - 1][list - 1], heights[task - 1][list - 1]));
        // white ground, with a margin of it on every side
        for (QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)})
            QCOMPARE(image.pixelColor(corner), QColor(Qt::white));
        const QRect all = ink(image, [](QColor c) { return c != QColor(Qt::white); });
        // At least 3 pixels at the left and right and 2 at the top and bottom must be pure white,
        // so a formula that outgrows its picture fails here.
        QVERIFY(image.rect().adjusted(3, 2, -3, -2).contains(all));
        const QRect red = ink(image, isRed);
        const QRect black = ink(image, isBlack);
        QVERIFY(!black.isEmpty());
        if (list == 1) {
            // the black heading above, the red expression below it
            QVERIFY(!red.isEmpty());
            // Compares the lowest black pixel with the highest red one, so the two blocks may not
            // share even one row.
            QVERIFY(red.top() > black.bottom());
        } else {
            QVERIFY(red.isEmpty());
            // Wider than the test for red: options and hints may have no strong colour of any hue.
            QVERIFY(ink(image, isColoured).isEmpty());
        }
    }

    // Pictures count from 1 to 9 and lists from 1 to 6; the numbers just outside must give a null
    // image or an empty list.
    void otherIndicesGiveNothing()
    {
        QVERIFY(formula_test::imageList(1).image(0).isNull());
        QVERIFY(formula_test::imageList(1).image(10).isNull());
        QCOMPARE(formula_test::imageList(7).count(), 0);
        QCOMPARE(formula_test::imageList(0).count(), 0);
    }

    void sixthStatementKeepsTheDecimalComma()
    {
        const Picture p = formula_test::taskPicture(1, 6);
        // The statement's expression is its last line, added after the heading.
        const QString expression = p.lines.back().markup;
        QVERIFY(expression.contains(QStringLiteral("62,5^2")));
        QVERIFY(expression.contains(QStringLiteral("37,5^2")));
        Picture dotted = p;
        dotted.lines.back().markup.replace(QLatin1Char(','), QLatin1Char('.'));
        // If the comma were drawn like a point the two images would be equal, so the difference
        // shows that it is visible in the picture. The next check shows that the list holds the
        // unaltered rendering.
        QVERIFY(common::formula::render(dotted) != formula_test::imageList(1).image(6));
        QCOMPARE(common::formula::render(p), formula_test::imageList(1).image(6));
    }

    void theKeyNamesTheRightOption_data()
    {
        QTest::addColumn<int>("task");
        // Tasks 8 and 9 do not ask for an equal expression and have tests of their own below.
        for (int task : {1, 2, 3, 4, 5, 6, 7})
            QTest::addRow("task %d", task) << task;
    }
    void theKeyNamesTheRightOption()
    {
        // The expression equals the right option and none of the others.
        QFETCH(int, task);
        // In task 6 the fraction is 5000 / 2500 = 2, which is option 3 and the key's sixth entry.
        // Option 4 of task 2 is words, evaluates to NaN and so counts as not equal.
        const formula_test::Task &t = formula_test::tasks()[size_t(task - 1)];
        QCOMPARE(formula_test::answerKey.size(), size_t(9));
        for (int option = 1; option <= 4; ++option)
            QCOMPARE(same(t.expression, t.options[size_t(option - 1)]),
                     option == formula_test::answerKey[size_t(task - 1)]);
    }

    // The number is 4913 − 1728 = 3185. Dividing by 17, 10 and 29 leaves 6, 5 and 24, while 5
    // divides it exactly, so option 4 is expected. The formulas hold no letters, so any of the
    // points would serve.
    void eighthTaskSmallestDivisor()
    {
        const formula_test::Task &t = formula_test::tasks()[7];
        const double n = Value(t.expression, points[0]).get();
        QCOMPARE(n, 17.0 * 17 * 17 - 12 * 12 * 12);
        int smallest = 0;
        for (int option = 1; option <= 4; ++option) {
            const double d = Value(t.options[size_t(option - 1)], points[0]).get();
            // Zero means that no divisor has been found yet; it is tested first, so options is
            // never indexed with −1.
            if (std::fmod(n, d) == 0
                && (smallest == 0 || d < Value(t.options[size_t(smallest - 1)], points[0]).get()))
                smallest = option;
        }
        QCOMPARE(smallest, formula_test::answerKey[7]);
    }

    void ninthTaskTheOddOneOut()
    {
        const formula_test::Task &t = formula_test::tasks()[8];
        // The separator must match the task's markup exactly, with two spaces on each side.
        const QStringList both = t.expression.split(QStringLiteral("  и  "));
        QCOMPARE(both.size(), 2);
        for (int option = 1; option <= 4; ++option) {
            const QString &o = t.options[size_t(option - 1)];
            // Option 3 is the expanded square, and options 2 and 4 both equal (a − 4)(b + 4). Only
            // a^2 − b^2 matches neither, which makes option 1 the answer.
            const bool equalToOne = same(o, both[0]) || same(o, both[1]);
            QCOMPARE(!equalToOne, option == formula_test::answerKey[8]);
        }
    }

    void hintsAreIdentities()
    {
        for (const formula_test::Task &t : formula_test::tasks()) {
            // Each hint must hold exactly one equals sign, and its two sides must agree at all the
            // points.
            const QStringList sides = t.hint.split(QLatin1Char('='));
            QCOMPARE(sides.size(), 2);
            QVERIFY2(same(sides[0], sides[1]), qPrintable(t.hint));
        }
    }

    void rulesCardSize()
    {
        const QImage card = formula_test::rulesCard();
        // The page is 1535 x 1806 units at 300 per inch; times 96 / 300 that is 491.2 x 577.92,
        // rounded to whole pixels.
        QCOMPARE(card.size(), QSize(491, 578));   // 130.00 x 152.87 mm at 96 dpi
        QCOMPARE(card.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(card.pixelColor(490, 577).alpha(), 0);
        QCOMPARE(card.pixelColor(300, 10).alpha(), 0);   // above the title's letters
        // Index 12 is the first line of rule 6, which names the half point.
        QVERIFY(formula_test::rulesCardPicture().lines.at(12).markup.contains(QStringLiteral("0,5")));
    }

    void rulesCardLines_data()
    {
        QTest::addColumn<int>("baseline");
        QTest::addColumn<int>("indent");
        QTest::addColumn<quint32>("colour");
        // Baselines, indents and colours repeat rulesCardPicture() in page units; a line moved
        // there must be moved here too.
        const struct { int baseline, indent; quint32 colour; } rows[] = {
            {61, 0, 0x008FBFFA}, {193, 0, 0x00E2B38D}, {328, 0, 0x00E2B38D},
            {454, 75, 0x00BFBFBF}, {536, 150, 0x00BFBFBF}, {618, 75, 0x00BFBFBF},
            {700, 150, 0x00BFBFBF}, {782, 75, 0x00BFBFBF}, {864, 75, 0x00BFBFBF},
            {946, 150, 0x00BFBFBF}, {1028, 75, 0x00BFBFBF}, {1109, 150, 0x00BFBFBF},
            {1191, 75, 0x00BFBFBF}, {1273, 150, 0x00BFBFBF}, {1355, 75, 0x00BFBFBF},
            {1437, 150, 0x00BFBFBF}, {1519, 150, 0x00BFBFBF}, {1601, 75, 0x00BFBFBF},
            {1733, 0, 0x00B7B8E5}};
        for (const auto &r : rows)
            QTest::addRow("baseline %d", r.baseline) << r.baseline << r.indent << r.colour;
    }
    void rulesCardLines()
    {
        // Each line's letters stand on its baseline, from its indent, in its colour.
        QFETCH(int, baseline);
        QFETCH(int, indent);
        QFETCH(quint32, colour);
        const QImage card = formula_test::rulesCard();
        // 0.32 is 96 / 300, from page units to pixels: baseline 454 falls at 145.28 and gives row
        // 145.
        const int y = int(std::lround(baseline * 0.32));
        const QColor want = common::toQColor(colour);
        // Only nearly opaque pixels count, as the soft edges of letters are partly transparent;
        // each channel may differ by up to 11.
        auto inColour = [&](QColor c) {
            return c.alpha() > 200 && std::abs(c.red() - want.red()) < 12
                && std::abs(c.green() - want.green()) < 12 && std::abs(c.blue() - want.blue()) < 12;
        };
        // the band just above the baseline holds the line's letters, from its indent ...
        const QRect letters = ink(card, inColour, QRect(0, y - 8, card.width(), 8));
        QVERIFY(!letters.isEmpty());
        // An indent of 150 units is 48 pixels. The 3 pixels of slack allow for the space a letter
        // may have on its left side.
        QVERIFY2(std::abs(letters.left() - indent * 0.32) <= 3, qPrintable(QString::number(letters.left())));
        // ... and most letters end on the baseline: the last well-filled pixel row is it
        int most = 0;
        int last = 0;
        // Counts the well-covered pixels in the 20 rows from y - 13 to y + 6, which reach from the
        // letters' bodies to below the baseline.
        std::vector<int> count(20, 0);
        for (int row = 0; row < 20; ++row) {
            for (int x = 0; x < card.width(); ++x)
                count[size_t(row)] += card.pixelColor(x, y - 13 + row).alpha() > 128;
            most = std::max(most, count[size_t(row)]);
        }
        // Keeps the lowest row with at least a third of the fullest row's pixels. Tails and commas
        // below the baseline are expected to fill too little of a row to count.
        for (int row = 0; row < 20; ++row)
            if (count[size_t(row)] * 3 >= most)
                last = y - 13 + row;
        // Letters that stand on the baseline may end in the row just above it, so y - 1 is
        // accepted too.
        QVERIFY2(last == y || last == y - 1, qPrintable(QString::number(last - y)));
    }
};

// Supplies main() with the application object that drawing text needs. The include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
