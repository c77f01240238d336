// How the two windows look under a comma locale, grabbed as a pupil sees them. With
// REZU_GRABS set to a folder the grabs are also written there as PNG files.
#include "driver.h"

#include <QDir>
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
};

void LookTest::startWindow()
{
    auto program = formula_test::start();
    const QImage image = grabbed(QStringLiteral("Form1"), QStringLiteral("rezu_form1.png"));
    const QRect card = placeOf(QStringLiteral("Form1.Image1"));
    QVERIFY(QRect(QPoint(0, 0), image.size()).contains(card));
    // The card is text on a transparent ground: purple shows between its letters.
    QCOMPARE(image.pixel(card.center().x(), card.bottom() - 2), purple);
    QCOMPARE(image.pixel(card.left() - 15, card.top() - 15) , 0xFF00FF00u);   // the green frame
}

void LookTest::testWindowWithTaskOpen()
{
    auto program = formula_test::start();
    run(QStringLiteral("type:Иван start R1 H2 F3"));
    const QImage image = grabbed(QStringLiteral("Form2"), QStringLiteral("rezu_form2.png"));
    const QRect chart = placeOf(QStringLiteral("Picture1"));
    QVERIFY(QRect(QPoint(0, 0), image.size()).contains(chart));
    QCOMPARE(placeOf(QStringLiteral("Text15")).top(), common::twipsToPixels(3480));
}

QTEST_MAIN(LookTest)
#include "look_test.moc"
