// The seventeen operations without the window: the texts the result box would show.
#include "kvintor/algebra.h"

#include "common/numbers.h"

#include <QLocale>
#include <QTest>

using namespace kvintor;

namespace {

// What the result box shows for a and b typed as texts in the comma locale.
QString shown(qint16 mode, const char *a, const char *b)
{
    // Both texts are parsed even when the mode reads a alone, so b must be a readable number in
    // every case. A text that fails gives "unreadable", which can't be mistaken for the empty
    // string that stands for no number.
    const auto x = common::parseFloat(QString::fromUtf8(a));
    const auto y = common::parseFloat(QString::fromUtf8(b));
    if (!x || !y)
        return QStringLiteral("unreadable");
    const auto c = algebraResult(mode, *x, *y);
    return c ? common::numberText(*c) : QString();
}

// The searches exactly as the window's rule states them, counter by counter; none: the
// search found nothing, or its first pass would divide by zero.
std::optional<float> countedGcd(qint32 a, qint32 b)
{
    // Stays empty when a is below 1, because the loop then has no pass at all. For 12 and 18 the
    // counter falls from 12 and stops at 6, the first value that divides both.
    std::optional<float> c;
    for (qint64 j = a; j >= 1; --j) {
        if (b % j == 0 && a % j == 0) {
            c = float(j);
            // Ends the search: the loop step takes j to 0. Counting down, the first hit is the
            // largest divisor, so going on would overwrite it with smaller ones.
            j = 1;
        }
    }
    return c;
}

// The bound comes from the unrounded a and b, while the divisors are the rounded ones. For 3,4 and
// 1,6 the product 5,44 gives the bound 5, the divisors are 3 and 2, and their multiple 6 lies out
// of reach, so nothing is found.
std::optional<float> countedLcm(float a, float b)
{
    const qint64 m = qint64(common::roundHalfEven(double(a) * double(b)));
    // Dereferenced without a test, so callers must pass values that fit 32 bits after rounding.
    const qint32 A = *toInt32(a), B = *toInt32(b);
    std::optional<float> c;
    for (qint64 j = A; j <= m; ++j) {
        // Must stand before the remainders, since an integer remainder by zero is undefined. For a
        // = 0 and b = 5 the range is 0 to 0, so the first pass returns here; for a = 5 and b = 0
        // the range 5 to 0 is empty and the loop is not entered.
        if (A == 0 || B == 0)
            return std::nullopt;
        // Zero is a multiple of everything, so with two negative numbers the count can stop there:
        // for -4 and -6 it runs from -4 towards 24 and hits 0 first.
        if (j % B == 0 && j % A == 0) {
            c = float(j);
            // Ends the search, as the step then passes m. Counting up, the first hit is the
            // smallest multiple that is not below a.
            j = m;
        }
    }
    return c;
}

} // namespace

// Tests the arithmetic in two ways: a table of typed texts with the texts expected back, and a
// comparison of the divisor and multiple functions with the plain counting loops above.
class AlgebraTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and each data row. The tables write numbers with a comma,
    // both as input and as expected text, so they depend on this locale.
    void init() { QLocale::setDefault(QLocale(QLocale::Russian)); }

    void operations_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("expected");   // empty: no number, the box emptied

        struct Case { const char *name; int mode; const char *a, *b; const char *expected; };
        // Many rows sit on an edge. Halves round to the even neighbour, so 4,5! is 4! = 24 and
        // 3,5! is also 4! = 24, while 7,5 mod 2 is 8 mod 2 = 0. The pair -2147483648 and -1 would
        // give 2147483648, one more than 32 bits hold. 34! is about 2,95E+38 and still a float;
        // 35! is not.
        const Case cases[] = {
            {"sum", Sum, "1", "2", "3"},
            {"sum rounded once", Sum, "0,1", "0,2", "0,3"},
            {"sum 7 digits", Sum, "16777216", "1", "1,677722E+07"},
            {"sum of zeros", Sum, "-0", "0", "0"},
            {"sum beyond the range", Sum, "3e38", "3e38", ""},
            {"difference", Difference, "1", "0,9", "0,1"},
            {"difference negative", Difference, "5", "7", "-2"},
            {"difference beyond the range", Difference, "-3e38", "3e38", ""},
            {"product", Product, "2,5", "4", "10"},
            {"product beyond the range", Product, "1e20", "1e20", ""},
            {"product underflows to 0", Product, "1e-30", "1e-30", "0"},
            {"quotient", Quotient, "2", "3", "0,6666667"},
            {"quotient negative", Quotient, "-6", "4", "-1,5"},
            {"quotient by 0", Quotient, "1", "0", ""},
            {"quotient 0 by 0", Quotient, "0", "0", ""},
            {"quotient beyond the range", Quotient, "1e30", "1e-30", ""},
            {"power", Power, "2", "10", "1024"},
            {"power half", Power, "2", "0,5", "1,414214"},
            {"power negative base odd", Power, "-2", "3", "-8"},
            {"power 0 to 0", Power, "0", "0", "1"},
            {"power no real value", Power, "-8", "0,3333333", ""},
            {"power 0 to -1", Power, "0", "-1", ""},
            {"power beyond the range", Power, "10", "39", ""},
            {"reciprocal", Reciprocal, "4", "", "0,25"},
            {"reciprocal third", Reciprocal, "3", "", "0,3333333"},
            {"reciprocal of 0", Reciprocal, "0", "", ""},
            {"factorial 4,5 half to even", Factorial, "4,5", "", "24"},
            {"factorial 2,5", Factorial, "2,5", "", "2"},
            {"factorial 3,5", Factorial, "3,5", "", "24"},
            {"factorial 0,5", Factorial, "0,5", "", "1"},
            {"factorial 0", Factorial, "0", "", "1"},
            {"factorial negative", Factorial, "-3", "", "1"},
            {"factorial far negative", Factorial, "-40000", "", "1"},
            {"factorial 10", Factorial, "10", "", "3628800"},
            {"factorial 13 exact", Factorial, "13", "", "6,227021E+09"},
            {"factorial 14", Factorial, "14", "", "8,717829E+10"},
            {"factorial 34 the largest", Factorial, "34", "", "2,952328E+38"},
            {"factorial 35 beyond the range", Factorial, "35", "", ""},
            {"factorial 40000", Factorial, "40000", "", ""},
            {"remainder", IntegerRemainder, "7", "2", "1"},
            {"remainder negative a", IntegerRemainder, "-7", "2", "-1"},
            {"remainder negative b", IntegerRemainder, "7", "-2", "1"},
            {"remainder a rounds up", IntegerRemainder, "7,5", "2", "0"},
            {"remainder a rounds down", IntegerRemainder, "6,5", "4", "2"},
            {"remainder by 0", IntegerRemainder, "5", "0", ""},
            {"remainder b rounds to 0", IntegerRemainder, "5", "0,4", ""},
            {"remainder b rounds half to 0", IntegerRemainder, "5", "0,5", ""},
            {"remainder pair overflows", IntegerRemainder, "-2147483648", "-1", ""},
            {"remainder a beyond 32 bits", IntegerRemainder, "3e9", "2", ""},
            {"integer quotient", IntegerQuotient, "7", "2", "3"},
            {"integer quotient negative", IntegerQuotient, "-7", "2", "-3"},
            {"integer quotient toward zero", IntegerQuotient, "-9", "2", "-4"},
            {"integer quotient by 0", IntegerQuotient, "7", "0", ""},
            {"integer quotient b rounds to 0", IntegerQuotient, "7", "-0,3", ""},
            {"integer quotient pair overflows", IntegerQuotient, "-2147483648", "-1", ""},
            {"integer quotient lowest", IntegerQuotient, "-2147483648", "1", "-2,147484E+09"},
            {"integer quotient b beyond 32 bits", IntegerQuotient, "7", "1e10", ""},
            {"exponential of 0", Exponential, "0", "", "1"},
            {"exponential of 1", Exponential, "1", "", "2,718282"},
            {"exponential tiny", Exponential, "-200", "", "0"},
            {"exponential beyond the range", Exponential, "89", "", ""},
            {"ln 1", NaturalLog, "1", "", "0"},
            {"ln e", NaturalLog, "2,718282", "", "1"},
            {"ln 0", NaturalLog, "0", "", ""},
            {"ln negative", NaturalLog, "-1", "", ""},
            {"ten to 3", PowerOfTen, "3", "", "1000"},
            {"ten to -2", PowerOfTen, "-2", "", "0,01"},
            {"ten to 38", PowerOfTen, "38", "", "1E+38"},
            {"ten to 39 beyond the range", PowerOfTen, "39", "", ""},
            {"lg 1000", DecimalLog, "1000", "", "3"},
            {"lg 1", DecimalLog, "1", "", "0"},
            {"lg 0,01", DecimalLog, "0,01", "", "-2"},
            {"lg 0", DecimalLog, "0", "", ""},
            {"lg negative", DecimalLog, "-5", "", ""},
            {"log 8 base 2", LogToBase, "8", "2", "3"},
            {"log 100 base 10", LogToBase, "100", "10", "2"},
            {"log 1 base 10", LogToBase, "1", "10", "0"},
            {"log base 1", LogToBase, "5", "1", ""},
            {"log 1 base 1", LogToBase, "1", "1", ""},
            {"log base 0", LogToBase, "8", "0", ""},
            {"log base negative", LogToBase, "8", "-2", ""},
            {"log of 0", LogToBase, "0", "2", ""},
            {"gcd", GreatestCommonDivisor, "12", "18", "6"},
            {"gcd b 0", GreatestCommonDivisor, "5", "0", "5"},
            {"gcd coprime", GreatestCommonDivisor, "7", "13", "1"},
            {"gcd negative b", GreatestCommonDivisor, "12", "-18", "6"},
            {"gcd beyond 16 bits", GreatestCommonDivisor, "40000", "60000", "20000"},
            {"gcd a below 1 finds nothing", GreatestCommonDivisor, "0", "5", ""},
            {"gcd a negative finds nothing", GreatestCommonDivisor, "-4", "6", ""},
            {"gcd b beyond 32 bits", GreatestCommonDivisor, "12", "3e9", ""},
            {"gcd a beyond 32 bits", GreatestCommonDivisor, "1e10", "5", ""},
            {"lcm", LeastCommonMultiple, "4", "6", "12"},
            {"lcm 1 and 1", LeastCommonMultiple, "1", "1", "1"},
            {"lcm 3 and 5", LeastCommonMultiple, "3", "5", "15"},
            {"lcm beyond 16 bits", LeastCommonMultiple, "200", "300", "600"},
            {"lcm large", LeastCommonMultiple, "65536", "65537", "4,295033E+09"},
            {"lcm b 0 finds nothing", LeastCommonMultiple, "5", "0", ""},
            {"lcm a 0 divides by zero", LeastCommonMultiple, "0", "5", ""},
            {"lcm a negative b 0 divides by zero", LeastCommonMultiple, "-3", "0", ""},
            {"lcm bound below a finds nothing", LeastCommonMultiple, "-4", "6", ""},
            {"lcm both negative", LeastCommonMultiple, "-4", "-6", "0"},
            {"lcm fractions bound", LeastCommonMultiple, "2,4", "2,4", "2"},
            {"lcm fractions rounded", LeastCommonMultiple, "4,4", "6", "12"},
            {"lcm bound too small finds nothing", LeastCommonMultiple, "3,4", "1,6", ""},
            {"lcm a beyond 32 bits", LeastCommonMultiple, "3e9", "2", ""},
            {"lcm b beyond 32 bits", LeastCommonMultiple, "2", "3e9", ""},
            {"root", Root, "27", "3", "3"},
            {"root 4th", Root, "16", "4", "2"},
            {"root square", Root, "2", "2", "1,414214"},
            {"root of degree one half", Root, "9", "0,5", "81"},
            {"root of degree 0", Root, "8", "0", ""},
            {"root of 1 of degree 0", Root, "1", "0", ""},
            {"root of negative", Root, "-8", "3", ""},
            {"root of 0 negative degree", Root, "0", "-2", ""},
        };
        // An empty b in the table marks a mode that ignores it. It becomes "0" here because
        // shown() parses both texts and would otherwise answer "unreadable".
        for (const Case &c : cases)
            QTest::newRow(c.name) << c.mode << QString::fromUtf8(c.a)
                                  << QString::fromUtf8(*c.b ? c.b : "0")
                                  << QString::fromUtf8(c.expected);
    }

    void operations()
    {
        QFETCH(int, mode);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, expected);
        // The temporary byte arrays live until the whole comparison is done, so the pointers
        // handed to shown() stay valid.
        QCOMPARE(shown(qint16(mode), a.toUtf8().constData(), b.toUtf8().constData()), expected);
    }

    // Asks usesB() about all 17 modes, so a mode wrongly added shows up as well as one left out.
    // The six absent from the list, 6, 7 and 10 to 13, work on a alone.
    void modesThatReadB()
    {
        QList<int> withB;
        for (qint16 mode = 1; mode <= 17; ++mode)
            if (usesB(mode))
                withB.append(mode);
        QCOMPARE(withB, (QList<int>{1, 2, 3, 4, 5, 8, 9, 14, 15, 16, 17}));
    }

    // Ties go to the even neighbour on both sides of zero: 2,5 gives 2 and 3,5 gives 4. Both
    // limits are exact as floats, so the last two lines test the true edge: -2147483648 fits and
    // 2147483648 is one too many.
    void integerRounding()
    {
        QCOMPARE(toInt32(2.5f), std::optional<qint32>(2));
        QCOMPARE(toInt32(-2.5f), std::optional<qint32>(-2));
        QCOMPARE(toInt32(3.5f), std::optional<qint32>(4));
        QCOMPARE(toInt32(-2147483648.0f), std::optional<qint32>(INT32_MIN));
        QCOMPARE(toInt32(2147483648.0f), std::optional<qint32>());
    }

    // The divisor and multiple found by arithmetic are those the counting searches find.
    void searchesAsCounted()
    {
        // All values fit 32 bits, as countedLcm() requires, and stay small, so the longest count
        // ends at 25 * 25 = 625. The fractions make the rounded divisors differ from the unrounded
        // bound, and several of them round to 0.
        const float values[] = {-13, -12, -6, -4, -1.5f, -1, -0.5f, 0, 0.4f, 1, 1.5f, 1.6f,
                                2, 2.4f, 3, 3.4f, 4, 4.4f, 5, 6, 7, 9, 12, 18, 25};
        for (float a : values) {
            // The full square of pairs is needed because the order of the arguments matters: the
            // divisor of 5 and 0 is 5, but 0 and 5 find nothing.
            for (float b : values) {
                const qint32 A = *toInt32(a), B = *toInt32(b);
                QCOMPARE(greatestCommonDivisor(a, b), countedGcd(A, B));
                // The multiple takes the unrounded a and b, since its bound is made from them; the
                // divisor count above needs just the rounded pair.
                QCOMPARE(leastCommonMultiple(a, b), countedLcm(a, b));
            }
        }
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(AlgebraTest)
#include "algebra_test.moc"
