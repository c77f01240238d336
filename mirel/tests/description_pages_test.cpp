// The two description pages: opened from their program windows, their pictures, and the
// way back with the selection window and the axis captions hidden.
#include "mirel/program.h"

#include "common/picture_box.h"
#include "common/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using common::PictureBox;
using common::testing::control;
using common::testing::window;

// Works the program through its buttons, as a user would. roundTrip() goes to a description page
// and back twice, and pictures() looks at the page itself; each data row gets a program of its own
// from init().
class DescriptionPagesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QObject> run;

    // Which of Form1 ... Form7 are on screen, as a string like "1 4".
    QString visible()
    {
        QStringList on;
        for (int i = 1; i <= 7; ++i) {
            QWidget *w = window(QString("Form%1").arg(i));
            // A window that does not exist yet counts as hidden, so the pointer is tested before
            // it is used.
            if (w && w->isVisible())
                on << QString::number(i);
        }
        return on.join(' ');
    }
    // Picks a topic and confirms it. The option comes first, because confirm() does nothing while
    // the choice is 0.
    void open(const char *option)
    {
        control<QRadioButton>("Form1", option)->click();
        control<QPushButton>("Form1", "Command1")->click();
    }
    // Counts clearly red pixels, which shows that something red was drawn without fixing its exact
    // place or shape.
    static int redPixels(const QImage &image)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The condition adds 0 or 1. An opaque 255, 0, 0 counts; a softened edge of 255,
                // 128, 128 does not, nor does a pixel with an alpha of 128 or less.
                n += c.alpha() > 128 && c.red() > 150 && c.green() < 100 && c.blue() < 100;
            }
        return n;
    }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Russian));
        run = mirel::start();
    }
    void cleanup() { run.reset(); }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QStringList>("inputs");   // Text1, Text2 typed before the plot
        QTest::addColumn<QString>("result");       // a box that keeps its result
        // With -1 and 1 typed into Text3 and Text4 later, the lines are y = x and y = -x + 1,
        // which cross at 0.5, 0.5.
        QTest::newRow("two lines") << "Option3" << "Form4" << "Form6" << QStringList{"1", "0"} << "Text9";
        QTest::newRow("line and parabola") << "Option4" << "Form5" << "Form7" << QStringList{"0", "1"} << "Text8";
    }
    void roundTrip()
    {
        QFETCH(QString, option);
        QFETCH(QString, program);
        QFETCH(QString, page);
        QFETCH(QStringList, inputs);
        QFETCH(QString, result);
        open(qPrintable(option));
        control<QLineEdit>(program, "Text1")->setText(inputs.at(0));
        control<QLineEdit>(program, "Text2")->setText(inputs.at(1));
        // Form4 has four coefficients, two for each line, so it needs two more inputs than the
        // data row carries.
        if (program == "Form4") {
            control<QLineEdit>(program, "Text3")->setText("-1");
            control<QLineEdit>(program, "Text4")->setText("1");
        }
        control<QPushButton>(program, "Command1")->click();
        // Kept for the comparison after the return, and required not to be empty, since two empty
        // texts would agree without proving anything.
        const QString verdict = control<QLineEdit>(program, result)->text();
        QVERIFY(!verdict.isEmpty());
        QVERIFY(control<QLabel>(program, "Label7")->isVisible());

        control<QPushButton>(program, "Command3")->click();   // the description button
        // right(1) takes the digit, 6 from Form6. As visible() lists each window on screen,
        // equality also says that the other six are hidden.
        QCOMPARE(visible(), page.right(1));                   // the selection window hidden too
        QVERIFY(!control<QLabel>(program, "Label7")->isVisible());
        QVERIFY(!control<QLabel>(program, "Label8")->isVisible());
        const QImage first = control<PictureBox>(page, "Image1")->picture();

        control<QPushButton>(page, "Command1")->click();      // back to the program
        QCOMPARE(visible(), program.right(1));
        QVERIFY(!control<QLabel>(program, "Label7")->isVisible());
        QCOMPARE(control<QLineEdit>(program, result)->text(), verdict);
        QCOMPARE(control<QLineEdit>(program, "Text1")->text(), inputs.at(0));

        control<QPushButton>(program, "Command3")->click();   // the same page again
        // QImage compares by content, so the second visit has to give the same picture pixel for
        // pixel.
        QCOMPARE(control<PictureBox>(page, "Image1")->picture(), first);
        control<QPushButton>(page, "Command1")->click();
        control<QPushButton>(program, "Command2")->click();   // the return button
        QCOMPARE(visible(), QStringLiteral("1"));
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QRect>("box");        // pixels, from the twips
        QTest::addColumn<QSize>("natural");    // the page at 300 units an inch, shown at 96 dpi
        QTest::addColumn<QRect>("button");
        // The rectangles are twips divided by 15: Image1 of Form6 at 1440, 360 with 9810 by 9570
        // becomes 96, 24 with 654 by 638. The picture is 4 pixels smaller than its box each way,
        // in both rows.
        QTest::newRow("two lines") << "Form6" << "Option3" << "TwoLinesPage" << QRect(96, 24, 654, 638)
                                   << QSize(650, 634) << QRect(248, 672, 385, 33);
        QTest::newRow("line and parabola") << "Form7" << "Option4" << "LineParabolaPage" << QRect(40, 40, 702, 680)
                                           << QSize(698, 676) << QRect(240, 728, 361, 25);
    }
    void pictures()
    {
        QFETCH(QString, page);
        QFETCH(QString, option);
        QFETCH(QString, key);
        QFETCH(QRect, box);
        QFETCH(QSize, natural);
        QFETCH(QRect, button);
        open(qPrintable(option));
        // The page is opened without a plot before it, so it must not depend on a result.
        control<QPushButton>(option == "Option3" ? "Form4" : "Form5", "Command3")->click();
        auto *image = control<PictureBox>(page, "Image1");
        QVERIFY(image && image->isVisible());
        QCOMPARE(image->pictureKey(), key);
        QCOMPARE(image->geometry(), box);
        const QImage picture = image->picture();
        QCOMPARE(picture.size(), natural);   // shown at its natural size, inside the box
        // The bottom left corner has to stay fully transparent, so that the white of the window
        // checked below shows through.
        QCOMPARE(picture.pixelColor(0, picture.height() - 1).alpha(), 0);   // transparent ground
        QVERIFY(redPixels(picture) > 1000);   // the red formulas are there
        auto *back = control<QPushButton>(page, "Command1");
        QCOMPARE(back->text(), QStringLiteral("ВОЗВРАТ  В  ПРОГРАММУ"));
        QCOMPARE(back->geometry(), button);
        QCOMPARE(window(page)->palette().color(QPalette::Window), QColor(Qt::white));
    }
};

// Provides the QApplication that the windows need before init() runs.
QTEST_MAIN(DescriptionPagesTest)
#include "description_pages_test.moc"
