// The calculators' arithmetic without windows: conversions and reductions, the degree split,
// the function values with their infinity texts, the ray's cases, the nudge and the
// inverse angles.
#include "kvintor/trigonometry.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace kvintor;

// Lets a RayCase be stored in a QVariant, which the data column in rayCase_data needs. The macro
// has to stand outside any namespace and before that use.
Q_DECLARE_METATYPE(RayCase)

class TrigonometryTest : public QObject
{
    Q_OBJECT

private slots:
    // The Russian locale supplies the decimal comma in the expected texts, such as 1,99999.
    void init() { QLocale::setDefault(QLocale(QLocale::Russian)); }

    // Each expected value is computed in double and narrowed to float once, at the end, so no
    // rounding error of an already narrowed pi is multiplied or divided.
    void constantsAreTheNearestFloats()
    {
        QCOMPARE(halfPi32, float(pi / 2));
        QCOMPARE(pi32, float(pi));
        QCOMPARE(threeHalvesPi32, float(3 * pi / 2));
        QCOMPARE(twoPi32, float(twoPi));
        QCOMPARE(twoPi, 2 * pi);
    }

    // Whole turns come off only above 360: 360 stays, while 725 becomes 725 - 2 * 360 = 5.
    // Negative angles are left as they are. Minutes and seconds may reach 60 or more and simply
    // add up: 10 + 30/60 + 45/3600 = 10.5125, and 359 + 60/60 = 360.
    void degreesFromParts_data()
    {
        QTest::addColumn<float>("d");
        QTest::addColumn<float>("m");
        QTest::addColumn<float>("s");
        QTest::addColumn<float>("deg");
        QTest::newRow("30") << 30.f << 0.f << 0.f << 30.f;
        QTest::newRow("360 stays") << 360.f << 0.f << 0.f << 360.f;
        QTest::newRow("720 is 0") << 720.f << 0.f << 0.f << 0.f;
        QTest::newRow("725 is 5") << 725.f << 0.f << 0.f << 5.f;
        QTest::newRow("450 is 90") << 450.f << 0.f << 0.f << 90.f;
        QTest::newRow("-400 not reduced") << -400.f << 0.f << 0.f << -400.f;
        QTest::newRow("10 30 45") << 10.f << 30.f << 45.f << 10.5125f;
        QTest::newRow("359 60 0 is 360") << 359.f << 60.f << 0.f << 360.f;
        QTest::newRow("0 0 3600 is 1") << 0.f << 0.f << 3600.f << 1.f;
    }
    void degreesFromParts()
    {
        QFETCH(float, d);
        QFETCH(float, m);
        QFETCH(float, s);
        QFETCH(float, deg);
        // The namespace is spelled out because the test slot has the same name and would be found
        // first inside the class. The same holds for degreeParts, cutText and rayCase.
        QCOMPARE(kvintor::degreesFromParts(d, m, s), deg);
    }

    void conversions()
    {
        QCOMPARE(radiansFromDegrees(90), halfPi32);
        QCOMPARE(radiansFromDegrees(180), pi32);
        QCOMPARE(radiansFromDegrees(360), twoPi32);
        QCOMPARE(degreesFromRadians(halfPi32), 90.f);
        QCOMPARE(degreesFromRadians(twoPi32), 360.f);
        QCOMPARE(reducedRadians(twoPi32), twoPi32);       // equal: not reduced
        // One turn is taken off: 7 - 6.2831853 = 0.7168147. As with degrees, a negative angle is
        // not reduced.
        QCOMPARE(reducedRadians(7), 0.7168147f);
        QCOMPARE(reducedRadians(-7), -7.f);
        // The largest float holds about 5.4e37 full turns, far more than a 64-bit integer can
        // count, and the reduction must still give a finite number.
        QVERIFY(std::isfinite(reducedRadians(std::numeric_limits<float>::max())));
    }

    // Every part is cut, not rounded. One radian is 57.29578 degrees; 0.29578 * 60 = 17.7468
    // minutes and 0.7468 * 60 = 44.8 seconds, giving 57, 17 and 44. For a negative angle each
    // nonzero part carries the minus sign.
    void degreeParts_data()
    {
        QTest::addColumn<float>("radians");
        QTest::addColumn<float>("d");
        QTest::addColumn<float>("m");
        QTest::addColumn<float>("s");
        QTest::newRow("1 radian") << 1.f << 57.f << 17.f << 44.f;
        QTest::newRow("-1 radian") << -1.f << -57.f << -17.f << -44.f;
        QTest::newRow("7 reduced") << reducedRadians(7) << 41.f << 4.f << 13.f;
        QTest::newRow("arctg 2") << inverseAngle(Tangent, 2) << 63.f << 26.f << 5.f;
        QTest::newRow("arctg -2") << inverseAngle(Tangent, -2) << -63.f << -26.f << -5.f;
        QTest::newRow("arcctg -0.5") << inverseAngle(Cotangent, -0.5f) << 116.f << 33.f << 54.f;
        QTest::newRow("arcctg 3") << inverseAngle(Cotangent, 3) << 18.f << 26.f << 5.f;
        // A value a hair below 30 would be cut to 29 59 59, so this row is sensitive to rounding
        // on the way from sine to degrees.
        QTest::newRow("arcsin 0.5") << inverseAngle(Sine, 0.5f) << 30.f << 0.f << 0.f;
        QTest::newRow("arccos -1") << inverseAngle(Cosine, -1) << 180.f << 0.f << 0.f;
    }
    void degreeParts()
    {
        QFETCH(float, radians);
        const DegreeParts p = kvintor::degreeParts(degreesFromRadians(radians));
        QTEST(p.degrees, "d");
        QTEST(p.minutes, "m");
        QTEST(p.seconds, "s");
    }

    void cutText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        // Cutting to five decimals: 1.999999 * 100000 = 199999.9, of which 199999 is kept, giving
        // 1,99999 where rounding would give 2.
        QTest::newRow("cut, not rounded") << 1.999999 << 5 << "1,99999";
        QTest::newRow("toward zero") << -0.999999 << 5 << "-0,99999";
        // Scaled, this is -0.1, which cuts to a negative zero; the text must not show its sign.
        QTest::newRow("no -0") << -0.000001 << 5 << "0";
        QTest::newRow("radians") << 0.5235987901687622 << 6 << "0,523598";
        QTest::newRow("trailing zero dropped") << 0.32175055 << 6 << "0,32175";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 5 << "";
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 5 << "";
        // The value itself is finite, but 1e305 * 100000 is beyond the range of a double, so the
        // text is empty as for infinity.
        QTest::newRow("too large to scale") << 1e305 << 5 << "";
    }
    void cutText()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QTEST(kvintor::cutText(value, decimals), "text");
    }

    // The texts stand in the order sine, cosine, tangent, cotangent, secant, cosecant. On the axes
    // from 0 to 360 a function without a value shows an infinity text: plus at 0, 90 and 360,
    // minus at 180 and 270.
    void infinityTexts_data()
    {
        QTest::addColumn<float>("deg");
        QTest::addColumn<QStringList>("texts");
        const QString plus = QString::fromUtf8(plusInfinity), minus = QString::fromUtf8(minusInfinity);
        QTest::newRow("0") << 0.f << QStringList{"0", "1", "0", plus, "1", plus};
        QTest::newRow("-0 counts as 0") << -0.f << QStringList{"0", "1", "0", plus, "1", plus};
        // The float nearest pi/2 is not exactly pi/2, so its sine falls just short of 1 and is cut
        // to 0,99999. The cosecant, just above 1, is cut to 1.
        QTest::newRow("90") << 90.f << QStringList{"0,99999", "0", plus, "0", plus, "1"};
        QTest::newRow("180") << 180.f << QStringList{"0", "-0,99999", "0", minus, "-1", minus};
        QTest::newRow("270") << 270.f << QStringList{"-0,99999", "0", minus, "0", minus, "-1"};
        QTest::newRow("360") << 360.f << QStringList{"0", "0,99999", "0", plus, "1", plus};
        // A negative right angle gets no infinity text. The float for pi/2 is about 4.37e-8 too
        // large, so the cosine here is about -4.37e-8, and dividing by it gives the large finite
        // tangent and secant.
        QTest::newRow("-90 gets numbers") << -90.f << QStringList{"-0,99999", "0", "22877332,42885", "0", "-22877332,42885", "-1"};
    }
    void infinityTexts()
    {
        QFETCH(float, deg);
        const FunctionTexts t = functionTexts(deg, radiansFromDegrees(deg));
        QTEST((QStringList{t.sine, t.cosine, t.tangent, t.cotangent, t.secant, t.cosecant}), "texts");
    }

    void noNumberBeyondTheRange()
    {
        const FunctionTexts t = functionTexts(std::numeric_limits<float>::quiet_NaN(),
                                              std::numeric_limits<float>::infinity());
        // All six texts must be empty, so neither nan nor inf is ever shown as a result.
        QCOMPARE((QStringList{t.sine, t.cosine, t.tangent, t.cotangent, t.secant, t.cosecant}),
                 QStringList(6, QString()));
    }

    // The axes are single float values and the quadrants are the open ranges between them. East
    // and FullTurn are separate cases although the ray points the same way in both.
    void rayCase_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<RayCase>("ray");
        QTest::newRow("0") << 0.f << RayCase::East;
        QTest::newRow("-0") << -0.f << RayCase::East;
        QTest::newRow("30") << radiansFromDegrees(30) << RayCase::FirstQuadrant;
        QTest::newRow("pi/2") << halfPi32 << RayCase::North;
        // The very next float after halfPi32 already belongs to the second quadrant, so the axis
        // is matched without tolerance.
        QTest::newRow("just above pi/2") << std::nextafter(halfPi32, 4.f) << RayCase::SecondQuadrant;
        QTest::newRow("pi") << pi32 << RayCase::West;
        QTest::newRow("200") << radiansFromDegrees(200) << RayCase::ThirdQuadrant;
        QTest::newRow("3pi/2") << threeHalvesPi32 << RayCase::South;
        QTest::newRow("300") << radiansFromDegrees(300) << RayCase::FourthQuadrant;
        QTest::newRow("2pi") << twoPi32 << RayCase::FullTurn;
        QTest::newRow("beyond 2pi") << 7.f << RayCase::None;
        // Negative angles are not wrapped round: -0.5 is not taken as 2pi - 0.5, which would lie
        // in the fourth quadrant.
        QTest::newRow("negative") << -0.5f << RayCase::None;
        QTest::newRow("nan") << std::numeric_limits<float>::quiet_NaN() << RayCase::None;
    }
    void rayCase()
    {
        QFETCH(float, r);
        QTEST(kvintor::rayCase(r), "ray");
    }

    // The angles on the axes from 0 to 2pi move up slightly, by 0.00001 at pi/2 and by 0.000001 at
    // the other four; the other angles in the table stay put. The sums are formed in double and
    // then narrowed, as floats near 2pi lie about 0.00000048 apart and the small step spans only
    // about two of them.
    void nudge_data()
    {
        QTest::addColumn<float>("r");
        QTest::addColumn<float>("moved");
        QTest::newRow("0") << 0.f << 0.000001f;
        QTest::newRow("pi/2") << halfPi32 << float(double(halfPi32) + 0.00001);
        QTest::newRow("pi") << pi32 << float(double(pi32) + 0.000001);
        QTest::newRow("3pi/2") << threeHalvesPi32 << float(double(threeHalvesPi32) + 0.000001);
        QTest::newRow("2pi") << twoPi32 << float(double(twoPi32) + 0.000001);
        QTest::newRow("30 stays") << 0.5235988f << 0.5235988f;
        QTest::newRow("-pi/2 stays") << -halfPi32 << -halfPi32;
    }
    void nudge()
    {
        QFETCH(float, r);
        QTEST(nudgedAngle(r), "moved");
    }

    // Sine and cosine take values from -1 to 1 with both ends included, while tangent and
    // cotangent have no such bounds. The function travels through the table as an int and is
    // narrowed to qint16 at the call.
    void acceptedValues_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<float>("v");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("sin 1") << int(Sine) << 1.f << true;
        QTest::newRow("sin -1") << int(Sine) << -1.f << true;
        QTest::newRow("sin 2") << int(Sine) << 2.f << false;
        // The nearest float below -1, about -1.0000001, is already refused, so the limit has no
        // tolerance.
        QTest::newRow("sin just below -1") << int(Sine) << std::nextafter(-1.f, -2.f) << false;
        QTest::newRow("cos 1.5") << int(Cosine) << 1.5f << false;
        QTest::newRow("tg 1e30") << int(Tangent) << 1e30f << true;
        QTest::newRow("ctg -1e30") << int(Cotangent) << -1e30f << true;
    }
    void acceptedValues()
    {
        QFETCH(int, function);
        QFETCH(float, v);
        QTEST(acceptedValue(qint16(function), v), "accepted");
    }

    // Arcsine and arctangent lie between -pi/2 and pi/2, arccosine and arccotangent between 0 and
    // pi. At sine 1 or -1 the quotient v / sqrt(1 - v * v) would divide by zero, so those rows
    // expect the right angle itself.
    void inverseAngles_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<float>("v");
        QTest::addColumn<float>("x");
        QTest::newRow("sin -1") << int(Sine) << -1.f << -1.5707964f;
        QTest::newRow("sin 1") << int(Sine) << 1.f << 1.5707964f;
        QTest::newRow("sin 0") << int(Sine) << 0.f << 0.f;
        QTest::newRow("sin 0.5") << int(Sine) << 0.5f << float(std::atan(0.5 / std::sqrt(0.75)));
        QTest::newRow("cos -1") << int(Cosine) << -1.f << 3.1415927f;
        QTest::newRow("cos 1") << int(Cosine) << 1.f << 0.f;
        QTest::newRow("cos 0") << int(Cosine) << 0.f << 1.5707964f;
        // For a negative value the arctangent alone lands below zero, and pi brings it into range:
        // atan(-1.7320508) = -1.0471976, plus pi gives 2.0943951, or 120 degrees.
        QTest::newRow("cos -0.5") << int(Cosine) << -0.5f << float(std::atan(std::sqrt(0.75) / -0.5) + pi);
        QTest::newRow("tg -2") << int(Tangent) << -2.f << float(std::atan(-2.0));
        QTest::newRow("ctg 0") << int(Cotangent) << 0.f << 1.5707964f;
        QTest::newRow("ctg -0.5") << int(Cotangent) << -0.5f << float(std::atan(-2.0) + pi);
        // The reciprocal of the smallest float, about 7.1e44, is too large for a float but fits a
        // double; the angle must come out as pi/2.
        QTest::newRow("ctg smallest") << int(Cotangent) << std::numeric_limits<float>::denorm_min() << 1.5707964f;
    }
    void inverseAngles()
    {
        QFETCH(int, function);
        QFETCH(float, v);
        QTEST(inverseAngle(qint16(function), v), "x");
    }
};

QTEST_MAIN(TrigonometryTest)
#include "trigonometry_test.moc"
