// The trigonometric calculator driven as a user drives it: the unit options, the angle in
// degrees or radians, the six values with their infinity texts, the unit circle picture
// and the graph strips through their operation records, bad input and the window's look.
#include "kvintor/program.h"

#include "common/numbers.h"
#include "common/picture_box.h"
#include "common/surface.h"
#include "common/test_support.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

using common::Surface;
using common::testing::control;

namespace {

QLineEdit *box(int n) { return control<QLineEdit>("Form3", QStringLiteral("Text%1").arg(n)); }
Surface *picture(int n) { return control<Surface>("Form3", QStringLiteral("Picture%1").arg(n)); }
void click(const char *name) { control<QAbstractButton>("Form3", QString::fromUtf8(name))->click(); }

QStringList results()
{
    QStringList texts;
    for (int n = 5; n <= 10; ++n)
        texts << box(n)->text();
    return texts;
}

// Lines of a record that start with the operation's name.
QStringList ops(Surface *s, const QString &name)
{
    return common::testing::operationsOf(s->operations(), name);
}

} // namespace

class TrigonometryWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QObject> run;

    void degrees(const QString &d, const QString &m = "0", const QString &s = "0")
    {
        click("Option1");
        box(1)->setText(d);
        box(2)->setText(m);
        box(3)->setText(s);
        click("Command1");
    }
    void radians(const QString &r)
    {
        click("Option2");
        box(4)->setText(r);
        click("Command1");
    }

    // The three degree boxes (unit 1) or the radian box (unit 2).
    void angle(int unit, const QStringList &typed)
    {
        if (unit == 1)
            degrees(typed[0], typed[1], typed[2]);
        else
            radians(typed[0]);
    }

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::Russian));
        run = kvintor::start();
        control<QRadioButton>("Form1", "Option2")->click();
        control<QPushButton>("Form1", "Command1")->click();
        QVERIFY(common::testing::window("Form3")->isVisible());
        for (int n = 1; n <= 5; ++n)
            picture(n)->setProperty("recording", true);
    }
    void cleanup() { run.reset(); }

    void opensWithNothingChosen()
    {
        QVERIFY(!control<QRadioButton>("Form3", "Option1")->isChecked());
        QVERIFY(!control<QRadioButton>("Form3", "Option2")->isChecked());
        QVERIFY(control<QLabel>("Form3", "Label11")->isHidden());
        QVERIFY(control<QLabel>("Form3", "Label12")->isHidden());
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(box(n)->text(), QStringLiteral("0"));
        QCOMPARE(results(), QStringList(6, QString()));
        QCOMPARE(control<QLabel>("Form3", "Label33")->text(), QStringLiteral("Sin + Cos - Tg  - Ctg - Sc  - Csc+"));
        QCOMPARE(control<QLabel>("Form3", "Label15")->text(), QStringLiteral("\u0421"));
        QCOMPARE(control<common::PictureBox>("Form3", "Equation1")->pictureKey(), QStringLiteral("Equation1"));
        QCOMPARE(control<QLabel>("Form3", "Label22")->parentWidget(), picture(1));
    }

    // The overlay labels stand from their picture's inner corner, inside its border, as the
    // drawing under them does.
    void overlaysCountFromTheInnerCorner_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("picture");
        QTest::addColumn<QRect>("place");   // twips
        QTest::newRow("sign table II") << "Label33" << 1 << QRect(120, 120, 615, 1455);
        QTest::newRow("Cos") << "Label21" << 1 << QRect(10200, 5400, 495, 255);
        QTest::newRow("Sin strip") << "Label27" << 2 << QRect(1920, 0, 255, 255);
        QTest::newRow("Csc strip") << "Label32" << 5 << QRect(1920, 240, 495, 255);
    }
    void overlaysCountFromTheInnerCorner()
    {
        QFETCH(QString, label);
        QFETCH(int, picture);
        QFETCH(QRect, place);
        QLabel *l = control<QLabel>("Form3", label);
        QCOMPARE(l->parentWidget(), ::picture(picture));
        const QPoint corner = ::picture(picture)->contentsRect().topLeft();
        QVERIFY(!corner.isNull());
        QCOMPARE(l->geometry(), QRect(place.topLeft() / 15 + corner, place.size() / 15));
    }

    void degreeMode_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("radians");
        QTest::addColumn<QStringList>("values");   // sine, cosine, tangent, cotangent, secant, cosecant
        const QString plus = QStringLiteral("+ бескон."), minus = QStringLiteral("- бескон.");
        QTest::newRow("30") << "30" << "0" << "0" << "0,523598"
                            << QStringList{"0,5", "0,86602", "0,57735", "1,73205", "1,1547", "1,99999"};
        QTest::newRow("0") << "0" << "0" << "0" << "0" << QStringList{"0", "1", "0", plus, "1", plus};
        QTest::newRow("45") << "45" << "0" << "0" << "0,785398"
                            << QStringList{"0,7071", "0,7071", "1", "0,99999", "1,41421", "1,41421"};
        QTest::newRow("60") << "60" << "0" << "0" << "1,047197"
                            << QStringList{"0,86602", "0,49999", "1,73205", "0,57735", "2", "1,1547"};
        QTest::newRow("90") << "90" << "0" << "0" << "1,570796"
                            << QStringList{"0,99999", "0", plus, "0", plus, "1"};
        QTest::newRow("180") << "180" << "0" << "0" << "3,141592"
                             << QStringList{"0", "-0,99999", "0", minus, "-1", minus};
        QTest::newRow("270") << "270" << "0" << "0" << "4,712388"
                             << QStringList{"-0,99999", "0", minus, "0", minus, "-1"};
        QTest::newRow("360") << "360" << "0" << "0" << "6,283185"
                             << QStringList{"0", "0,99999", "0", plus, "1", plus};
        QTest::newRow("450 is 90") << "450" << "0" << "0" << "1,570796"
                                   << QStringList{"0,99999", "0", plus, "0", plus, "1"};
        QTest::newRow("10 30 45") << "10" << "30" << "45" << "0,183477"
                                  << QStringList{"0,18245", "0,98321", "0,18556", "5,38895", "1,01707", "5,48095"};
        QTest::newRow("-90 not reduced") << "-90" << "0" << "0" << "-1,570796"
                                         << QStringList{"-0,99999", "0", "22877332,42885", "0", "-22877332,42885", "-1"};
        QTest::newRow("-30") << "-30" << "0" << "0" << "-0,523598"
                             << QStringList{"-0,5", "0,86602", "-0,57735", "-1,73205", "1,1547", "-1,99999"};
        QTest::newRow("dot and exponent") << "3E1" << "0.0" << " 0 " << "0,523598"
                                          << QStringList{"0,5", "0,86602", "0,57735", "1,73205", "1,1547", "1,99999"};
    }
    void degreeMode()
    {
        QFETCH(QString, d);
        QFETCH(QString, m);
        QFETCH(QString, s);
        degrees(d, m, s);
        QFETCH(QString, radians);
        QCOMPARE(box(4)->text(), radians);
        QFETCH(QStringList, values);
        const QStringList shown = results();
        for (int i = 0; i < 6; ++i)
            QVERIFY2(shown[i] == values[i] || values[i].isEmpty(),
                     qPrintable(QStringLiteral("box %1: %2, expected %3").arg(i + 5).arg(shown[i], values[i])));
        // The degree boxes keep what was typed, also when the angle was reduced.
        QCOMPARE(box(1)->text(), d);
    }

    void reducedAngleKeepsTheTypedDegrees()
    {
        degrees("725");
        QCOMPARE(box(1)->text(), QStringLiteral("725"));
        QCOMPARE(box(4)->text(), QStringLiteral("0,087266"));
        QCOMPARE(box(5)->text(), QStringLiteral("0,08715"));
    }

    void radianMode_data()
    {
        QTest::addColumn<QString>("r");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("sine");
        QTest::addColumn<QString>("cotangent");
        QTest::newRow("1") << "1" << QStringList{"57", "17", "44"} << "0,84147" << "0,64209";
        QTest::newRow("7 reduced") << "7" << QStringList{"41", "4", "13"} << "0,65698" << "1,14751";
        QTest::newRow("-1") << "-1" << QStringList{"-57", "-17", "-44"} << "-0,84147" << "-0,64209";
        QTest::newRow("2pi not reduced") << "6,2831854" << QStringList{"360", "0", "0"} << "0" << "+ бескон.";
        QTest::newRow("pi/2") << "1,5707964" << QStringList{"90", "0", "0"} << "0,99999" << "0";
    }
    void radianMode()
    {
        QFETCH(QString, r);
        radians(r);
        QFETCH(QStringList, parts);
        QCOMPARE((QStringList{box(1)->text(), box(2)->text(), box(3)->text()}), parts);
        QCOMPARE(box(4)->text(), r);
        QFETCH(QString, sine);
        QFETCH(QString, cotangent);
        QCOMPARE(box(5)->text(), sine);
        QCOMPARE(box(8)->text(), cotangent);
    }

    // Before any option the angle is 0; the picture then moves it to 1e-6, which the next
    // such compute shows while deg stays 0.
    void computeWithoutUnit()
    {
        click("Command1");
        QCOMPARE(results(), (QStringList{"0", "1", "0", "+ бескон.", "1", "+ бескон."}));
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(box(n)->text(), QStringLiteral("0"));
        click("Command1");
        QCOMPARE(results(), (QStringList{"0", "0,99999", "0", "+ бескон.", "1", "+ бескон."}));
    }

    void switchingUnitsKeepsResults()
    {
        degrees("30");
        const QStringList before = results();
        const int drawn = picture(1)->operations().size();
        click("Option2");
        QVERIFY(control<QLabel>("Form3", "Label12")->isVisibleTo(common::testing::window("Form3")));
        QVERIFY(control<QLabel>("Form3", "Label11")->isHidden());
        for (int n = 1; n <= 4; ++n)
            QCOMPARE(box(n)->text(), QStringLiteral("0"));
        QCOMPARE(results(), before);
        QCOMPARE(picture(1)->operations().size(), drawn);
    }

    void badInput_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("badBox");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty degrees") << 1 << 1 << "";
        QTest::newRow("letters in minutes") << 1 << 2 << "abc";
        QTest::newRow("inf seconds") << 1 << 3 << "inf";
        QTest::newRow("float overflow") << 1 << 1 << "1E39";
        QTest::newRow("nan radians") << 2 << 4 << "nan";
        QTest::newRow("empty radians") << 2 << 4 << "  ";
    }
    void badInput()
    {
        QFETCH(int, unit);
        QFETCH(int, badBox);
        QFETCH(QString, text);
        degrees("30");
        const QStringList before = results();
        const QStringList drawn = picture(1)->operations();
        click(unit == 1 ? "Option1" : "Option2");
        box(badBox)->setText(text);
        click("Command1");
        QCOMPARE(results(), before);
        QCOMPARE(picture(1)->operations(), drawn);
        QVERIFY(box(badBox)->property("inputError").isValid());
        QCOMPARE(box(badBox)->selectedText(), text);
    }

    // Angles so large that a sum or a conversion leaves the float range show no number.
    void overflowShowsNoNumber_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("typed");
        QTest::newRow("degrees sum beyond the float range")
            << 1 << QStringList{"3,4E38", "0", "3,4E38"};
        QTest::newRow("minus the float range in radians") << 2 << QStringList{"-3,4E38"};
        QTest::newRow("largest float in degrees") << 1 << QStringList{"3,4E38", "0", "0"};
        QTest::newRow("smallest radians") << 2 << QStringList{"1E-45"};
    }
    void overflowShowsNoNumber()
    {
        QFETCH(int, unit);
        QFETCH(QStringList, typed);
        angle(unit, typed);
        const QRegularExpression bad(QStringLiteral("inf|nan"), QRegularExpression::CaseInsensitiveOption);
        for (QLineEdit *e : common::testing::window("Form3")->findChildren<QLineEdit *>())
            QVERIFY2(!e->text().contains(bad), qPrintable(e->objectName() + ": " + e->text()));
    }

    // Angles whose reciprocals or whose sum of parts leave the float range: no coordinate
    // that is not finite reaches a surface, and the pictures show what they showed when
    // the surface itself left such operations out (the lines and marks of the ends that are
    // finite, the cyan ray over the x axis, the strips' y axes uncovered).
    void farEndsBeyondTheFloatRange_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<int>("lines");      // of the unit circle picture, 22 of them the base
        QTest::addColumn<int>("marks");
        QTest::addColumn<int>("valueLines"); // of the four strips together
        QTest::addColumn<QString>("pixels"); // "picture x y colour" or "picture nowhere colour"; ...
        const QString smallPixels = QStringLiteral(
            "1 0,5 1 #ff00ff; 1 1 0,5 #ff00ff; 1 0 1 #ff0000; 4 nowhere #0000ff; 5 nowhere #0000ff");
        QTest::newRow("1E-45 radians") << 2 << QStringList{"1E-45"} << 27 << 4 << 4
                                       << smallPixels + "; 1 2,5 0 #00ffff; 1 -2,5 0 #000000";
        QTest::newRow("-1E-45 radians") << 2 << QStringList{"-1E-45"} << 27 << 4 << 4
                                        << smallPixels + "; 1 2,5 0 #000000; 1 -2,5 0 #000000";
        QTest::newRow("1E-39 radians") << 2 << QStringList{"1E-39"} << 27 << 4 << 4 << smallPixels;
        QTest::newRow("1E-45 degrees") << 1 << QStringList{"1E-45", "1E-45", "1E-45"} << 31 << 6 << 6 << "";
        QTest::newRow("3,4028235E38 radians") << 2 << QStringList{"3,4028235E38"} << 31 << 6 << 6 << "";
        QTest::newRow("3,4028235E38 degrees") << 1 << QStringList{"3,4028235E38", "0", "0"} << 31 << 6 << 6 << "";
        QTest::newRow("3,4028235E38 in each degree box")
            << 1 << QStringList{"3,4028235E38", "3,4028235E38", "3,4028235E38"} << 22 << 0 << 0 << "1 0 0 #000000";
        QTest::newRow("-3,4028235E38 in each degree box")
            << 1 << QStringList{"-3,4028235E38", "-3,4028235E38", "-3,4028235E38"} << 22 << 0 << 0 << "";
    }
    void farEndsBeyondTheFloatRange()
    {
        QFETCH(int, unit);
        QFETCH(QStringList, typed);
        angle(unit, typed);
        for (int n = 1; n <= 5; ++n) {
            const QStringList faults = common::testing::notFinite(picture(n)->operations());
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("Picture%1: ").arg(n) + faults.join(" | ")));
        }
        QFETCH(int, lines);
        QFETCH(int, marks);
        QFETCH(int, valueLines);
        QCOMPARE(ops(picture(1), "line").size(), lines);
        QCOMPARE(ops(picture(1), "circle").filter(QStringLiteral(" 0.05 ")).size(), marks);
        int strips = 0;
        for (int n = 2; n <= 5; ++n)
            strips += ops(picture(n), "line").size() - 5;   // the axes and three verticals
        QCOMPARE(strips, valueLines);
        QFETCH(QString, pixels);
        for (const QString &pixel : pixels.split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
            const QStringList p = pixel.split(QLatin1Char(' '));
            if (p[1] == QLatin1String("nowhere")) {
                const QImage image = picture(p[0].toInt())->image().convertToFormat(QImage::Format_RGB32);
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        QVERIFY2(QColor(image.pixel(x, y)) != QColor(p[2]), qPrintable(pixel));
                continue;
            }
            const QColor shown(picture(p[0].toInt())->pixelAt(*common::parseDouble(p[1]), *common::parseDouble(p[2])));
            QVERIFY2(shown == QColor(p[3]), qPrintable(pixel + ": " + shown.name()));
        }
    }

    // 30 degrees: the base, the hyperbola, the ray's 4001 passes, the arc, the six lines.
    void unitCirclePicture()
    {
        degrees("30");
        Surface *s = picture(1);
        const QStringList all = s->operations();
        QCOMPARE(all.first(), QStringLiteral("clear"));
        QVERIFY(all.contains(QStringLiteral("scale -4 4 4 -4")));
        QCOMPARE(ops(s, "text").size(), 2 * 9);
        QVERIFY(all.contains(QStringLiteral("line 1 -4 1 4 16711680 2")));
        QVERIFY(all.contains(QStringLiteral("line -4 1 4 1 16711680 2")));
        QVERIFY(all.contains(QStringLiteral("circle 0 0 1 255 2")));
        const QStringList points = ops(s, "point");
        const int grid = 2 * 9;
        QCOMPARE(points.filter(QStringLiteral(" 65280 2")).size(), 3011 + 3001);
        QCOMPARE(points.filter(QStringLiteral(" 16711935 2")).size(), 2000);
        QCOMPARE(points.filter(QStringLiteral(" 16776960 2")).size(), 4001);
        QCOMPARE(points.size(), grid + 6012 + 2000 + 4001);
        QCOMPARE(ops(s, "arc"), QStringList{QStringLiteral("arc 0 0 0.5 0 0.52359879 16776960 4")});
        const QStringList lines = ops(s, "line");
        const QStringList projections = lines.mid(lines.size() - 8);
        QCOMPARE(projections.first(), QStringLiteral("line 0.866025388 0.5 0.866025388 0 0 2"));
        QVERIFY(projections.at(3).startsWith(QStringLiteral("line 0.866025388 0.5 1.73205")));
        const QStringList marks = ops(s, "circle").mid(1);
        QCOMPARE(marks.size(), 6);
        QCOMPARE(marks.at(0), QStringLiteral("circle 0.866025388 0 0.05 0 2"));
        QCOMPARE(marks.at(1), QStringLiteral("circle 0 0.5 0.05 0 2"));
        QVERIFY(marks.at(4).startsWith(QStringLiteral("circle 0 1.1547")));
        QVERIFY(marks.at(5).startsWith(QStringLiteral("circle 2 0 0.05 65280")));
        QCOMPARE(all.last(), QStringLiteral("fill transparent 255"));
        QVERIFY(all.contains(QStringLiteral("fill solid 255")));
    }

    void angleRay_data()
    {
        QTest::addColumn<QString>("deg");
        QTest::addColumn<int>("rayPoints");
        QTest::addColumn<QString>("rayLine");
        QTest::addColumn<QString>("arc");   // empty: none
        QTest::newRow("0") << "0" << 0 << "line 0 0 4 0 16776960 2" << "";
        QTest::newRow("60 stops at the top") << "60" << 2310 << "" << "arc 0 0 0.5 0 1.04719758 16776960 4";
        QTest::newRow("90") << "90" << 0 << "line 0 0 0 4 16776960 2" << "arc 0 0 0.5 0 1.57079637 16776960 4";
        QTest::newRow("135") << "135" << 4001 << "" << "arc 0 0 0.5 0 2.3561945 16776960 4";
        QTest::newRow("180") << "180" << 0 << "line -4 0 0 0 16776960 2" << "arc 0 0 0.5 0 3.14159274 16776960 4";
        QTest::newRow("225") << "225" << 4001 << "" << "arc 0 0 0.5 0 3.92699075 16776960 4";
        QTest::newRow("270") << "270" << 0 << "line 0 0 0 -4 16776960 2" << "arc 0 0 0.5 0 4.71238899 16776960 4";
        QTest::newRow("300") << "300" << 2310 << "" << "arc 0 0 0.5 0 5.23598766 16776960 4";
        QTest::newRow("360 whole circle") << "360" << 0 << "line 0 0 4 0 16776960 2" << "circle 0 0 0.5 16776960 4";
        QTest::newRow("-30 none") << "-30" << 0 << "" << "";
    }
    void angleRay()
    {
        QFETCH(QString, deg);
        degrees(deg);
        Surface *s = picture(1);
        QFETCH(int, rayPoints);
        QCOMPARE(ops(s, "point").filter(QStringLiteral(" 16776960 2")).size(), rayPoints);
        QFETCH(QString, rayLine);
        const QStringList cyanLines = ops(s, "line").filter(QStringLiteral(" 16776960 2"));
        QCOMPARE(cyanLines, rayLine.isEmpty() ? QStringList() : QStringList{rayLine});
        QFETCH(QString, arc);
        const QStringList arcs = ops(s, "arc") + ops(s, "circle").filter(QStringLiteral(" 0.5 "));
        QCOMPARE(arcs, arc.isEmpty() ? QStringList() : QStringList{arc});
        // The projection lines are there for every angle.
        QCOMPARE(ops(s, "circle").filter(QStringLiteral(" 0.05 ")).size(), 6);
    }

    // 0 degrees: the nudged angle puts the cotangent mark at (1e6, 1), far off the picture.
    void nudgedAngleAtZero()
    {
        degrees("0");
        const QStringList marks = ops(picture(1), "circle").filter(QStringLiteral(" 0.05 "));
        QVERIFY2(marks.at(3).startsWith(QStringLiteral("circle 1000000 1 0.05")), qPrintable(marks.at(3)));
        QVERIFY(ops(picture(2), "line").last().startsWith(QStringLiteral("line 9.99999997e-07 0 9.99999997e-07")));
    }

    void graphStrips()
    {
        degrees("30");
        const QString r = QStringLiteral("0.52359879");
        // Sine: axes, 7855 green points, verticals, the numbers, the red value line, Pi, 2Pi.
        Surface *sine = picture(2);
        QCOMPARE(sine->operations().at(1), QStringLiteral("scale -1.57079633 1.2 6.28318531 -1.2"));
        QCOMPARE(ops(sine, "point").filter(QStringLiteral(" 65280 1")).size(), 7855);
        QCOMPARE(ops(sine, "text"), (QStringList{"text  0  0", "text  1  0", "text -1  0", "text Pi 0", "text 2Pi 0"}));
        QCOMPARE(ops(sine, "point").filter(QRegularExpression(QStringLiteral(" 0 2$"))).size(), 2);
        QCOMPARE(ops(sine, "line").last(), QStringLiteral("line %1 0 %1 0.5 255 1").arg(r));
        // Cosine: its verticals come last.
        Surface *cosine = picture(3);
        QCOMPARE(ops(cosine, "point").filter(QStringLiteral(" 16711935 1")).size(), 7855);
        QVERIFY(cosine->operations().last().startsWith(QStringLiteral("line 4.71238899 -1.20000005 4.71238899 1.20000005")));
        QVERIFY(ops(cosine, "line").contains(QStringLiteral("line %1 0 %1 0.866025388 255 1").arg(r)));
        // Tangent and cotangent; secant and cosecant: two curves each, two value lines.
        Surface *tangents = picture(4);
        QCOMPARE(tangents->operations().at(1), QStringLiteral("scale -1.57079633 10 6.28318531 -10"));
        QCOMPARE(ops(tangents, "point").size(), 2 * 7855 + 6);
        QVERIFY(ops(tangents, "line").contains(QStringLiteral("line %1 0 %1 0.577350259 255 1").arg(r)));
        QVERIFY(ops(tangents, "line").contains(QStringLiteral("line %1 0 %1 1.73205078 16711680 1").arg(r)));
        QCOMPARE(ops(tangents, "text"), (QStringList{"text  0  0", "text  10  0", "text  5  0", "text -5  0", "text Pi 0", "text 2Pi 0"}));
        Surface *secants = picture(5);
        QVERIFY(ops(secants, "line").contains(QStringLiteral("line %1 0 %1 1.15470052 255 1").arg(r)));
        QVERIFY(ops(secants, "line").contains(QStringLiteral("line %1 0 %1 2 16711680 1").arg(r)));
        QCOMPARE(ops(secants, "point").filter(QStringLiteral(" 16711935 1")).size(), 7855);
    }

    void everyComputeStartsFromClearedPictures()
    {
        degrees("30");
        degrees("135");
        for (int n = 1; n <= 5; ++n)
            QCOMPARE(picture(n)->operations().count(QStringLiteral("clear")), 1);
        QCOMPARE(ops(picture(1), "arc").size(), 1);
    }

    void look()
    {
        degrees("30");
        QWidget *form = common::testing::window("Form3");
        const QImage image = form->grab().toImage();
        QVERIFY(image.save(QDir::temp().filePath(QStringLiteral("kvintor_Form3.png"))));
        // The ray and the arc show in cyan on the picture.
        Surface *s = picture(1);
        QCOMPARE(QColor(s->pixelAt(2, 2 * 0.57735)), QColor(Qt::cyan));
        qInfo("grab saved to %s", qPrintable(QDir::temp().filePath(QStringLiteral("kvintor_Form3.png"))));
    }
};

QTEST_MAIN(TrigonometryWindowTest)
#include "trigonometry_window_test.moc"
