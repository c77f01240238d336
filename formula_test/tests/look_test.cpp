// How the two windows look under a comma locale, grabbed as a pupil sees them. With
// REZU_GRABS set to a folder the grabs are also written there as PNG files.
#include "driver.h"

#include <QDir>
#include <QSet>
#include <QLocale>
#include <QTest>

using namespace rezu_test;

namespace {

constexpr QRgb purple = 0xFF800080;

QImage grabbed(const QString &form, const QString &file)
{
    QWidget *w = window(form);
    w->setWindowState(Qt::WindowNoState);   // the whole window, whatever the screen
    w->resize(1280, 1024);
    const QImage image = w->grab().toImage();
    const QString folder = qEnvironmentVariable("REZU_GRABS");
    if (!folder.isEmpty())
        image.save(QDir(folder).filePath(file));
    return image;
}

QRect placeOf(const QString &path)
{
    QWidget *w = control(path);
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

} // namespace

class LookTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Russian)); }
    void startWindow();
    void testWindowWithTaskOpen();
    void verdict();
    void longNameInTheVerdict();
};

void LookTest::startWindow()
{
    auto program = formula_test::start();
    const QImage image = grabbed(QStringLiteral("Form1"), QStringLiteral("rezu_form1.png"));
    const QRect card = placeOf(QStringLiteral("Form1.Image1"));
    QVERIFY(QRect(QPoint(0, 0), image.size()).contains(card));
    // The card is text on a transparent ground: purple shows between its letters.
    QCOMPARE(image.pixel(card.center().x(), card.bottom() - 2), purple);
    QCOMPARE(image.pixel(card.left() - 15, card.top() - 15), 0xFF00FF00u);   // the green frame
    // Its letters are light on the purple: readable, and there are lines of them.
    int light = 0;
    QSet<int> rows;
    for (int y = card.top(); y <= card.bottom(); ++y)
        for (int x = card.left(); x <= card.right(); ++x)
            if (QColor(image.pixel(x, y)).lightness() > 150) {
                ++light;
                rows.insert(y);
            }
    QVERIFY2(light > 3000, qPrintable(QString::number(light)));
    QVERIFY(rows.size() > 150);
    QCOMPARE(control(QStringLiteral("Form1.Image1"))->property("pictureKey").toString(),
             formula_test::rulesCardKey());
}

void LookTest::testWindowWithTaskOpen()
{
    auto program = formula_test::start();
    run(QStringLiteral("type:Иван start R1 H2 F3"));
    const QImage image = grabbed(QStringLiteral("Form2"), QStringLiteral("rezu_form2.png"));
    const QRect chart = placeOf(QStringLiteral("Picture1"));
    QVERIFY(QRect(QPoint(0, 0), image.size()).contains(chart));
    QCOMPARE(placeOf(QStringLiteral("Text15")).top(), common::twipsToPixels(3480));
    // The statement's red expression shows in its box.
    const QRect statement = placeOf(QStringLiteral("Image1"));
    bool redInk = false;
    for (int y = statement.top(); y <= statement.bottom() && !redInk; ++y)
        for (int x = statement.left(); x <= statement.right() && !redInk; ++x) {
            const QColor c(image.pixel(x, y));
            redInk = c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    QVERIFY(redInk);
}

void LookTest::verdict()
{
    auto program = formula_test::start();
    run(QStringLiteral("type:Иван_Петров start R1 R2 R3 R4 R5 R6 R7 R8 H9"));
    grabbed(QStringLiteral("Form2"), QStringLiteral("rezu_verdict.png"));
    // Every grade message stands on one line in its label.
    auto *label = qobject_cast<QLabel *>(control(QStringLiteral("Label14")));
    for (int tenths = 0; tenths <= 90; tenths += 5)
        for (auto attempt : {formula_test::Attempt::First, formula_test::Attempt::Second}) {
            const QString message = formula_test::gradeMessage(
                qint16(tenths ? 5 : 0), formula_test::percentage(qint16(tenths)), attempt);
            QVERIFY2(label->fontMetrics().horizontalAdvance(message) <= label->width(),
                     qPrintable(message));
        }
    QVERIFY(control(QStringLiteral("Command12"))->isVisibleTo(window(QStringLiteral("Form2"))));
}

void LookTest::longNameInTheVerdict()
{
    // A long surname, name and patronymic stay whole on the verdict's one line.
    auto program = formula_test::start();
    run(QStringLiteral("type:Иванова-Петровская_Анастасия_Александровна start R1 R2 R3 R4 R5 R6 R7 R8 R9"));
    auto *label = qobject_cast<QLabel *>(control(QStringLiteral("Label13")));
    QCOMPARE(label->text(), QStringLiteral("Ну что, Иванова-Петровская Анастасия Александровна, "));
    QVERIFY(!label->wordWrap());
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
    QCOMPARE(label->height(), common::twipsToPixels(375));
    // The next pupil's short name is set in the full width again.
    run(QStringLiteral("continue type:Оля start R1 R2 R3 R4 R5 R6 R7 R8 R9"));
    QCOMPARE(label->text(), QStringLiteral("Ну что, Оля, "));
    QCOMPARE(label->font().stretch(), 100);
}

QTEST_MAIN(LookTest)
#include "look_test.moc"
