// The test's arithmetic without windows: points text, the percentage and its truncated
// text, the grade messages for every total a pass can reach.
#include "../scoring.h"
#include "pictures/pictures.h"

#include <QLocale>
#include <QTest>

using namespace formula_test;

class ScoringTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each data row, so a dot locale left
    // as the default by points() or percentageOfEveryTotal() does not reach the next one.
    void init() { QLocale::setDefault(QLocale(QLocale::Russian)); }
    void judging();
    void points_data();
    void points();
    void percentageOfEveryTotal();
    void grade_data();
    void grade();
};

void ScoringTest::judging()
{
    QVERIFY(isRight(3, 3));
    QVERIFY(!isRight(3, 1));
    for (int task = 1; task <= 9; ++task)   // nothing clicked yet never matches
        QVERIFY(!isRight(rightOptions[task], 0));
    // Slot 0 is filler, so a task number indexes the array directly. The picture key starts at 0,
    // hence the subtraction in the loop below: task 1 is rightOptions[1] and answerKey[0].
    const std::array<qint16, 10> key = {0, 3, 1, 1, 3, 2, 3, 2, 4, 1};
    QCOMPARE(rightOptions, key);
    for (int task = 1; task <= 9; ++task)   // the pictures are drawn with the same key
        QCOMPARE(int(rightOptions[task]), formula_test::answerKey[task - 1]);
}

void ScoringTest::points_data()
{
    QTest::addColumn<bool>("comma");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<QString>("text");
    QTest::newRow("one point") << true << 10 << "1";
    QTest::newRow("half a point") << true << 5 << "0,5";
    QTest::newRow("half a point, dot locale") << false << 5 << "0.5";
    QTest::newRow("nothing") << true << 0 << "0";
    QTest::newRow("seven and a half") << true << 75 << "7,5";
    QTest::newRow("all nine") << true << 90 << "9";
}

void ScoringTest::points()
{
    QFETCH(bool, comma);
    QFETCH(int, tenths);
    QFETCH(QString, text);
    QLocale::setDefault(comma ? QLocale(QLocale::Russian) : QLocale::c());
    QCOMPARE(pointsText(qint16(tenths)), text);
}

void ScoringTest::percentageOfEveryTotal()
{
    // Total points 5n tenths: cut to two decimals, never rounded up.
    const QStringList texts = {"0", "5,55", "11,11", "16,66", "22,22", "27,77", "33,33",
                               "38,88", "44,44", "50", "55,55", "61,11", "66,66", "72,22",
                               "77,77", "83,33", "88,88", "94,44", "100"};
    // Here n counts half points over nine tasks of one point each. For n = 1 the total is 5 of 90
    // tenths, 5.555… percent, so the text is "5,55"; n = 18 gives 100.
    for (int n = 0; n <= 18; ++n)
        QCOMPARE(percentageText(percentage(qint16(5 * n))), texts[n]);
    QCOMPARE(percentage(0), 0.0f);
    QCOMPARE(percentage(45), 50.0f);
    // QCOMPARE allows floats a small tolerance, so only == proves the exact value.
    QVERIFY(percentage(90) == 100.0f);   // exactly, for the top message
    QLocale::setDefault(QLocale::c());
    QCOMPARE(percentageText(percentage(25)), QStringLiteral("27.77"));
}

void ScoringTest::grade_data()
{
    QTest::addColumn<int>("totalTenths");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // The limits are total tenths, both inclusive, walked in steps of 5, and together they cover 0
    // to 90 without a gap. The two attempts differ only in the bands 40 to 50 and 75 to 85.
    const struct { int from, to; const char *first, *second; } bands[] = {
        {0, 0, "ничего не знаете, стыдно!", "ничего не знаете, стыдно!"},
        {5, 15, "лениться нужно меньше!", "лениться нужно меньше!"},
        {20, 35, "заниматься требуется больше!", "заниматься требуется больше!"},
        {40, 50, "мобилизуйте свои резервы!", "почему же плохо учите?"},
        {55, 70, "можно еще поднажать!", "можно еще поднажать!"},
        {75, 85, "уважаю!", "молодец, так держать!"},
        {90, 90, "умница,  редкий случай!", "умница,  редкий случай!"},
    };
    for (const auto &band : bands)
        for (int t = band.from; t <= band.to; t += 5)
            QTest::addRow("%d tenths", t) << t << QString::fromUtf8(band.first)
                                          << QString::fromUtf8(band.second);
}

void ScoringTest::grade()
{
    QFETCH(int, totalTenths);
    QFETCH(QString, first);
    QFETCH(QString, second);
    const float p = percentage(qint16(totalTenths));
    // Task points are 0 only while nothing is scored; otherwise those of the last right answer.
    const qint16 taskPoints = totalTenths == 0 ? 0 : (totalTenths % 10 == 0 ? 10 : 5);
    // A total of 40 comes here with 10 task points, a total of 45 with 5.
    QCOMPARE(gradeMessage(taskPoints, p, Attempt::Second), second);
    // A pass that ends at a first attempt ends on a full point, so its total cannot be 0 and that
    // row is checked for the second attempt only.
    if (totalTenths > 0)
        QCOMPARE(gradeMessage(10, p, Attempt::First), first);
}

QTEST_MAIN(ScoringTest)
#include "scoring_test.moc"
