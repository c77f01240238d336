// Number input, number text, printed numbers, truncation and the float-stepped loop.
#include "common/numbers.h"

#include <QtTest>

using namespace common;

// addColumn() and QFETCH pass values through QMetaType, so the optional types are declared to it
// here, before their first use and outside any namespace, as the macro requires.
Q_DECLARE_METATYPE(std::optional<float>)
Q_DECLARE_METATYPE(std::optional<qint16>)

class NumbersTest : public QObject
{
    Q_OBJECT

private slots:
    void floatText_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("dot");
        QTest::addColumn<QString>("comma");
        // The float nearest to 0.4 is about 0.400000006; seven significant digits hide that tail.
        QTest::newRow("0.4") << 0.4f << "0.4" << "0,4";
        QTest::newRow("2.56") << 2.56f << "2.56" << "2,56";
        QTest::newRow("one") << 1.0f << "1" << "1";
        QTest::newRow("ten thirds") << 10.0f / 3.0f << "3.333333" << "3,333333";
        // The zero before the separator is not a significant digit, so seven digits follow it, the
        // last one rounded up.
        QTest::newRow("two thirds") << 2.0f / 3.0f << "0.6666667" << "0,6666667";
        QTest::newRow("1e20") << 1e20f << "1E+20" << "1E+20";
        QTest::newRow("negative zero") << -0.0f << "0" << "0";
        // The Russian locale groups thousands by default, so this row fails if the locale's own
        // number format is used unchanged.
        QTest::newRow("no group separator") << 1234.5f << "1234.5" << "1234,5";
        QTest::newRow("seven digits plain") << 1234567.0f << "1234567" << "1234567";
        // Eight digits before the separator no longer fit in seven, so the text turns to an
        // exponent with a sign and at least two digits, and the mantissa is rounded: 1.2345678
        // becomes 1.234568.
        QTest::newRow("eight digits exponent") << 12345678.0f << "1.234568E+07" << "1,234568E+07";
        QTest::newRow("small plain") << 0.0001f << "0.0001" << "0,0001";
        QTest::newRow("small exponent") << 1.5e-7f << "1.5E-07" << "1,5E-07";
        QTest::newRow("negative") << -3.14f << "-3.14" << "-3,14";
        QTest::newRow("largest") << 3.4028235e38f << "3.402823E+38" << "3,402823E+38";
    }
    void floatText()
    {
        QFETCH(float, value);
        QFETCH(QString, dot);
        QFETCH(QString, comma);
        QCOMPARE(numberText(value, QLocale::c()), dot);
        QCOMPARE(numberText(value, QLocale(QLocale::Russian)), comma);
    }

    void otherTexts()
    {
        const QLocale ru(QLocale::Russian);
        // A double is written with fifteen significant digits where a float gets seven.
        QCOMPARE(numberText(1.0 / 3.0, ru), QStringLiteral("0,333333333333333"));
        QCOMPARE(numberText(1e100, ru), QStringLiteral("1E+100"));
        QCOMPARE(numberText(-0.0, ru), QStringLiteral("0"));
        QCOMPARE(numberText(qint16(-32768), ru), QStringLiteral("-32768"));
        QCOMPARE(numberText(qint16(12345), ru), QStringLiteral("12345"));
        // What a box must never show.
        QCOMPARE(numberText(std::numeric_limits<float>::infinity(), ru), QString());
        QCOMPARE(numberText(std::nan(""), ru), QString());
        // A number that is not negative gets a blank in the place of the sign, and a blank follows
        // in either case. Negative zero prints as zero, blank included.
        QCOMPARE(printedNumber(qint16(5), ru), QStringLiteral(" 5 "));
        QCOMPARE(printedNumber(qint16(-5), ru), QStringLiteral("-5 "));
        QCOMPARE(printedNumber(2.5f, ru), QStringLiteral(" 2,5 "));
        QCOMPARE(printedNumber(-1.0f, ru), QStringLiteral("-1 "));
        QCOMPARE(printedNumber(-0.0f, ru), QStringLiteral(" 0 "));
    }

    void floatInput_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("russian");
        QTest::addColumn<std::optional<float>>("expected");
        // An optional without a value stands for input that must be refused.
        const std::optional<float> error;
        QTest::newRow("comma") << "2,5" << true << std::optional<float>(2.5f);
        QTest::newRow("dot under a comma locale") << "2.5" << true << std::optional<float>(2.5f);
        // The rule is lopsided: a dot is accepted where the locale uses a comma, but a comma is
        // refused where it uses a dot.
        QTest::newRow("comma under a dot locale") << "2,5" << false << error;
        QTest::newRow("blanks and sign") << "  -3 " << true << std::optional<float>(-3.0f);
        QTest::newRow("plus") << "+7" << true << std::optional<float>(7.0f);
        QTest::newRow("exponent") << "1,5e3" << true << std::optional<float>(1500.0f);
        QTest::newRow("capital exponent") << "2E-3" << false << std::optional<float>(0.002f);
        QTest::newRow("leading separator") << ",5" << true << std::optional<float>(0.5f);
        QTest::newRow("straight to 32 bits") << "0.1" << false << std::optional<float>(0.1f);
        QTest::newRow("largest float") << "3.4028234e38" << false << std::optional<float>(3.4028234e38f);
        // Too large is an error instead of infinity, while too small, in the next row, is accepted
        // as zero.
        QTest::newRow("beyond the float range") << "1e39" << false << error;
        QTest::newRow("underflow is zero") << "1e-60" << false << std::optional<float>(0.0f);
        QTest::newRow("empty") << "" << true << error;
        QTest::newRow("blank") << "   " << true << error;
        QTest::newRow("letters") << "abc" << true << error;
        // The rows from here on hold texts that some number parsers accept in full or in part;
        // here the whole text must be one plain decimal number.
        QTest::newRow("inf") << "inf" << false << error;
        QTest::newRow("nan") << "nan" << false << error;
        QTest::newRow("hexadecimal") << "0x10" << false << error;
        QTest::newRow("group separator") << "1 000" << true << error;
        QTest::newRow("two separators") << "1,2,3" << true << error;
        QTest::newRow("trailing text") << "12abc" << false << error;
        QTest::newRow("sign alone") << "-" << false << error;
    }
    void floatInput()
    {
        QFETCH(QString, text);
        QFETCH(bool, russian);
        QFETCH(std::optional<float>, expected);
        const auto value = parseFloat(text, russian ? QLocale(QLocale::Russian) : QLocale::c());
        // QCOMPARE leaves the function when it fails, so past this line both optionals have a
        // value or neither has, and the check of expected also guards *value.
        QCOMPARE(value.has_value(), expected.has_value());
        if (expected)
            QCOMPARE(*value, *expected);
    }

    void integerInput_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint16>>("expected");
        const std::optional<qint16> error;
        // Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4. Rounding half up would give 3
        // for the first.
        QTest::newRow("2.5 to even") << "2,5" << std::optional<qint16>(2);
        QTest::newRow("3.5 to even") << "3,5" << std::optional<qint16>(4);
        QTest::newRow("-2.5 to even") << "-2,5" << std::optional<qint16>(-2);
        QTest::newRow("nearest") << "14,6" << std::optional<qint16>(15);
        QTest::newRow("dot") << "15.4" << std::optional<qint16>(15);
        // The range is checked after rounding: 32767.4 becomes 32767 and fits, while 32767.5 ties
        // to the even 32768 and does not. At the other end -32768.5 ties to -32768, which still
        // fits.
        QTest::newRow("highest") << "32767,4" << std::optional<qint16>(32767);
        QTest::newRow("rounds past the highest") << "32767,5" << error;
        QTest::newRow("lowest by a tie") << "-32768,5" << std::optional<qint16>(-32768);
        QTest::newRow("40000") << "40000" << error;
        QTest::newRow("empty") << "" << error;
        QTest::newRow("letters") << "abc" << error;
    }
    void integerInput()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<qint16>, expected);
        const auto value = parseInt16(text, QLocale(QLocale::Russian));
        QCOMPARE(value.has_value(), expected.has_value());
        if (expected)
            QCOMPARE(*value, *expected);
        // These two lines do not depend on the row; they call the conversion directly, without
        // text, and show that NaN gives no value.
        QCOMPARE(toInt16(2.5), std::optional<qint16>(2));
        QCOMPARE(toInt16(std::nan("")), std::optional<qint16>());
    }

    void truncation()
    {
        // Scaled by 100 this is about 256.99999, and cutting the fraction leaves 256, so the
        // result is 2.56. Rounding to a float before the cut could turn it into 257.
        QCOMPARE(truncated32(2.57f, 2), 2.56f);   // 2.57 is held as 2.5699999...
        QCOMPARE(truncated32(1.1f, 2), 1.1f);
        QCOMPARE(truncated32(-3.14159f, 2), -3.14f);   // toward zero, not down
        QCOMPARE(truncated32(2.567f, 2), 2.56f);
        QCOMPARE(truncated64(0.1234567891, 6), 0.123456);
        // The cut leaves a zero that may have a minus sign, which must not reach the text.
        QCOMPARE(numberText(truncated32(-0.001f, 2), QLocale::c()), QStringLiteral("0"));
        // 1e30 scaled by 100 is far beyond any 64-bit integer, so the value has to come back
        // unchanged.
        QCOMPARE(truncated32(1e30f, 2), 1e30f);   // no integer cast overflows
    }

    void steppedLoops_data()
    {
        QTest::addColumn<float>("step");
        QTest::addColumn<long long>("passes");
        QTest::addColumn<float>("last");
        // Exact arithmetic would give 30 / 0.0003 + 1 = 100001 passes and 60001 for the other
        // step. Adding the step to a 32-bit counter gathers rounding errors, which gives 99946 and
        // 60010. The counts therefore fail if the counter is widened or computed as start plus
        // index times step.
        QTest::newRow("0.0003") << 0.0003f << 99946LL << 14.999995f;
        QTest::newRow("0.0005") << 0.0005f << 60010LL << 14.99964f;
    }
    void steppedLoops()
    {
        QFETCH(float, step);
        QFETCH(long long, passes);
        QFETCH(float, last);
        float seen = 0;
        const long long made = steppedLoop<float>(-15.0f, 15.0f, step, [&](float c) { seen = c; });
        QCOMPARE(made, passes);
        QVERIFY(std::abs(seen - last) < 1e-5f);
        // The end value is inclusive but must not be exceeded.
        QVERIFY(seen <= 15.0f);
    }

    void steppedLoopEdges()
    {
        // A 64-bit counter from 25 to 85 in thousandths.
        double lastLine = 0;
        // Exact steps would also reach 85 and make 60001 passes; the summed counter lands just
        // above 85, so the last pass is at 84.999.
        QCOMPARE(steppedLoop<double>(25.0, 85.0, 0.001, [&](double c) { lastLine = c; }), 60000LL);
        // QCOMPARE on floats allows about one part in 100000, which is still tight enough here to
        // tell 84.999 from 85.
        QCOMPARE(float(lastLine), 84.999f);
        // Growing arc counter: 5.19 to 6.28 in steps of 0.00005.
        QCOMPARE(steppedLoop<double>(5.19, 6.28, 0.00005, [](double) {}), 21801LL);
        // A start beyond the end makes no pass; a negative step counts down.
        QCOMPARE(steppedLoop<float>(5.0f, -5.0f, 0.5f, [](float) {}), 0LL);
        // 0.5 is exact in binary, so the counter hits -5 itself: 10 / 0.5 + 1 = 21 passes.
        QCOMPARE(steppedLoop<float>(5.0f, -5.0f, -0.5f, [](float) {}), 21LL);
        // Where the step no longer changes the counter the loop still ends.
        const long long stalled = steppedLoop<float>(8192.0f, 8192.01f, 0.0003f, [](float) {});
        // From 8192 upwards neighbouring floats are about 0.00098 apart, so adding 0.0003 rounds
        // back to the same value and a plain loop would not end. The exact number of passes is
        // left open; only some work and a quick end are required.
        QVERIFY(stalled > 0 && stalled < 100);
    }
};

QTEST_MAIN(NumbersTest)
#include "numbers_test.moc"
