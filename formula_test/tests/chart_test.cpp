// The percentage chart: its drawing steps, the bar's height and the frame on the surface,
// and the blank chart a new pupil starts with.
#include "driver.h"

#include "common/surface.h"

#include <QLocale>
#include <QMap>
#include <QSet>
#include <QTest>

using namespace rezu_test;

namespace {

common::Surface *chart()
{
    return qobject_cast<common::Surface *>(control(QStringLiteral("Picture1")));
}

constexpr QRgb green = 0xFF00FF00;
constexpr QRgb red = 0xFFFF0000;

// Rows of the bar's column (x = 45) that are green, top to bottom.
QList<int> greenRows(const common::Surface &s)
{
    const QImage image = s.image();
    const int x = s.toPixel(45, 0).x() - s.contentsRect().left();
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(x, y) == green)
            rows << y + s.contentsRect().top();
    return rows;
}

} // namespace

class ChartTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Russian)); }
    void drawingSteps();
    void wrongFirstAnswerDrawsNothing();
    void bar_data();
    void bar();
    void continueErasesTheChart();
    void onlyTheChartsColours();
};

// The chart is drawn again after every answer, its labels over themselves: after three
// answers it holds its background, the bar's green, the frame's red and the labels' black,
// no colour between.
void ChartTest::onlyTheChartsColours()
{
    auto program = formula_test::start();
    run(QStringLiteral("start R1 H2 R3"));
    const common::Surface &s = *chart();
    const QImage image = s.image();
    const QSet<QRgb> own = {s.pixelAt(10, 60), green, red, 0xFF000000};
    QMap<QRgb, int> others;
    int black = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb v = image.pixel(x, y);
            black += v == 0xFF000000;
            if (!own.contains(v))
                ++others[v];
        }
    QVERIFY2(others.isEmpty(), qPrintable(QStringLiteral("%1 other colours, %2 pixels in the first")
                                              .arg(others.size()).arg(others.isEmpty() ? 0 : others.first())));
    QVERIFY(black > 0);   // the labels are there
}

void ChartTest::drawingSteps()
{
    auto program = formula_test::start();
    run(QStringLiteral("start"));
    chart()->setProperty("recording", true);
    run(QStringLiteral("H1"));
    QStringList expected = {"scale 0 150 100 0", "filledbox 30 15.5555553 60 10 65280", "width 3",
                            "box 30 110 60 10 255 3", "width 1"};
    for (int i = 0; i <= 10; ++i)
        expected << QStringLiteral("line 60 %1 65 %1 255 1").arg(10 * i + 10)
                 << QStringLiteral("at 67 %1").arg(10 * i + 12)
                 << QStringLiteral("text  %1  % 0").arg(10 * i);
    QCOMPARE(chart()->operations(), expected);
    QCOMPARE(expected.last(), QStringLiteral("text  100  % 0"));
}

void ChartTest::wrongFirstAnswerDrawsNothing()
{
    auto program = formula_test::start();
    run(QStringLiteral("start"));
    chart()->setProperty("recording", true);
    run(QStringLiteral("F4"));
    QVERIFY(chart()->operations().isEmpty());
}

void ChartTest::bar_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<double>("top");   // the bar's top in the chart's units
    QTest::newRow("0 %") << "Z1" << 10.0;
    QTest::newRow("half a point") << "H1" << double(50.0f / 9.0f + 10.0f);
    QTest::newRow("100 %") << "R1 R2 R3 R4 R5 R6 R7 R8 R9" << 110.0;
}

void ChartTest::bar()
{
    QFETCH(QString, script);
    QFETCH(double, top);
    auto program = formula_test::start();
    run(QStringLiteral("start ") + script);
    const common::Surface &s = *chart();
    // The red frame from 0 % to 100 %, three pixels wide.
    for (const auto &at : {QPointF(30, 60), QPointF(60, 60), QPointF(45, 110), QPointF(45, 10)})
        QCOMPARE(s.pixelAt(at.x(), at.y()), red);
    const QRgb background = s.pixelAt(10, 60);
    QVERIFY(background != green && background != red);
    QCOMPARE(s.pixelAt(45, 130), background);

    const QList<int> rows = greenRows(s);
    const int frameTop = s.toPixel(45, 110).y(), frameBottom = s.toPixel(45, 10).y();
    const QImage image = s.image();
    const QPoint origin = s.contentsRect().topLeft();
    const int column = s.toPixel(45, 0).x() - origin.x();
    const auto colourAtRow = [&](int row) { return image.pixel(column, row - origin.y()); };
    if (top == 10.0) {
        QVERIFY(rows.isEmpty());   // a line along 0 %, under the frame's bottom edge
        QCOMPARE(s.pixelAt(45, 12), background);
        return;
    }
    QVERIFY(!rows.isEmpty());
    QCOMPARE(rows.size(), rows.last() - rows.first() + 1);   // one unbroken bar
    QCOMPARE(colourAtRow(rows.last() + 1), red);             // down to the frame's bottom edge
    QVERIFY(frameBottom - rows.last() <= 3);
    if (top == 110.0) {
        QCOMPARE(colourAtRow(rows.first() - 1), red);        // it fills the frame
        QVERIFY(rows.first() - frameTop <= 3);
    } else {
        QCOMPARE(rows.first(), s.toPixel(45, top).y());
        QCOMPARE(colourAtRow(rows.first() - 1), background);
    }
}

void ChartTest::continueErasesTheChart()
{
    auto program = formula_test::start();
    run(QStringLiteral("start R1 R2 R3 R4 R5 R6 R7 R8 R9"));
    const common::Surface &s = *chart();
    const QRgb background = s.pixelAt(10, 60);
    QCOMPARE(s.pixelAt(45, 100), green);
    run(QStringLiteral("continue"));
    const QImage blank = s.image();
    for (int y = 0; y < blank.height(); ++y)
        for (int x = 0; x < blank.width(); ++x)
            QCOMPARE(blank.pixel(x, y), background);
    run(QStringLiteral("start H1"));
    QCOMPARE(s.pixelAt(45, 14), green);
    QCOMPARE(s.pixelAt(45, 60), background);   // no taller bar of the previous pupil
    QCOMPARE(s.pixelAt(45, 100), background);
}

QTEST_MAIN(ChartTest)
#include "chart_test.moc"
