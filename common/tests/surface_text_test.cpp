// Text printed on the surfaces of the suite, in their fonts, backgrounds and pens: a print
// writes the pen's colour and leaves every other pixel as it was (no glyph blended into
// what is under it), so printing the same text again over itself changes nothing.
#include "common/surface.h"
#include "common/style.h"

#include <QLabel>
#include <QSet>
#include <QtTest>

using common::Surface;
namespace colour = common::colour;

namespace {

struct Print {
    common::FontSpec font;
    quint32 background;
    quint32 under;   // the colour of the lines drawn before the text
    quint32 pen;
    QString text;
};

// What a print did to the image: pixels now in the pen's colour, and pixels changed to
// any other colour, with how many colours those are.
struct Change {
    int inked = 0;
    int strays = 0;
    int strayColours = 0;
};

Change changeOf(const QImage &before, const QImage &after, QRgb pen)
{
    Change change;
    QSet<QRgb> colours;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            const QRgb v = after.pixel(x, y);
            if (v == before.pixel(x, y))
                continue;
            if (v == pen) {
                ++change.inked;
            } else {
                ++change.strays;
                colours.insert(v);
            }
        }
    change.strayColours = int(colours.size());
    return change;
}

int differingPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y);
    return count;
}

} // namespace

Q_DECLARE_METATYPE(Print)

class SurfaceTextTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Russian));
        common::setupApplication();
    }

    void printedTextHasThePenColourOnly_data()
    {
        QTest::addColumn<Print>("print");
        const common::FontSpec sans825{"MS Sans Serif", 8.25};
        const common::FontSpec sans825b{"MS Sans Serif", 8.25, true};
        const common::FontSpec sans975{"MS Sans Serif", 9.75};
        const common::FontSpec serif975b{"Times New Roman", 9.75, true};
        const common::FontSpec sans12{"MS Sans Serif", 12};
        const struct {
            const char *name;
            Print print;
        } rows[] = {
            {"points: axis number", {sans975, colour::windowBackground, colour::black, colour::black, "-15 "}},
            {"points: label", {sans975, colour::windowBackground, colour::black, colour::blue, " ( 2,5 ;-1 )"}},
            {"segments: axis number", {sans825b, colour::light, colour::black, colour::black, " 12 "}},
            {"segments: label", {sans825b, colour::light, colour::black, colour::red, " (-3,75 ;4 )"}},
            {"two lines: crossing label", {sans825b, colour::windowBackground, colour::black, colour::magenta, " ( 0,33 ;1,67 )"}},
            {"inequalities: axis number", {sans825b, colour::white, colour::black, colour::black, "-7 "}},
            {"trigonometry: picture label", {sans825, colour::buttonFace, colour::black, colour::black, "-4 "}},
            {"trigonometry: strip number", {sans825, colour::buttonFace, colour::red, colour::black, "-1"}},
            {"inverse: Times New Roman", {serif975b, colour::tooltipBackground, colour::blue, colour::black, " 2 "}},
            {"constructions: letter", {sans12, colour::windowBackground, colour::black, colour::black, "O"}},
            {"constructions: letter on a colour", {sans12, 0x00C0FFC0, colour::blue, 0x00C00000, "B"}},
            {"chart: percent", {sans825, colour::tooltipBackground, colour::red, colour::black, "100 %"}},
            {"Cyrillic", {sans825b, colour::white, colour::green, colour::black, "Линия и нить"}},
            {"Cyrillic serif", {serif975b, colour::white, colour::green, colour::blue, "Линия и нить"}},
            {"system colour pen", {sans975, colour::white, colour::black, colour::windowText, " 15 "}},
            {"line separator", {sans975, colour::white, colour::red, colour::black, QStringLiteral("1\u20282")}},
        };
        for (const auto &row : rows)
            QTest::newRow(row.name) << row.print;
    }
    // The text lies over a grid drawn before it, as the planes print their numbers.
    void printedTextHasThePenColourOnly()
    {
        QFETCH(Print, print);
        constexpr int width = 120, height = 40;
        Surface s;
        s.setBackground(print.background);
        s.setFont(common::toQFont(print.font));
        s.setFontPoints(print.font.points);   // as the constructions set their size
        s.resize(width, height);
        s.setScale(0, 0, width - 1, height - 1);
        for (int y = 1; y < height; y += 4)
            s.line(0, y, width - 1, y, print.under);
        for (int x = 2; x < width; x += 7)
            s.line(x, 0, x, height - 1, print.under);
        const QImage before = s.image();
        const QRgb pen = common::toQColor(print.pen).rgb();
        s.setPenColour(print.pen);
        s.setCurrent(3.4, 5.6);
        s.print({print.text});
        const QImage once = s.image();
        for (int again = 0; again < 3; ++again) {
            s.setCurrent(3.4, 5.6);
            s.print({print.text});
        }
        const Change change = changeOf(before, once, pen);
        const int changed = differingPixels(s.image(), once);
        QVERIFY2(change.strays == 0 && changed == 0,
                 qPrintable(QStringLiteral("%1 pixels in %2 colours neither the pen's nor what was there, "
                                           "%3 in the pen's; printed again, %4 pixels changed")
                                .arg(change.strays).arg(change.strayColours).arg(change.inked).arg(changed)));
        QVERIFY(change.inked > 0);
    }

    // A surface given no font of its own prints in its window's, as that changes, unsmoothed.
    void theWindowsFontUnsmoothed()
    {
        QWidget window;
        window.setFont(common::toQFont({"Times New Roman", 14.25}));
        Surface s(&window);
        QCOMPARE(s.font().pixelSize(), 19);
        window.setFont(common::toQFont({"Arial", 12, true}));
        QCOMPARE(s.font().family(), window.font().family());
        QCOMPARE(s.font().pixelSize(), 16);
        QVERIFY(s.font().bold());
        QVERIFY(s.font().styleStrategy() & QFont::NoAntialias);
        QCOMPARE(s.font().hintingPreference(), QFont::PreferFullHinting);
    }

    // The unsmoothed printing is the surface's own: a control placed inside it, in a font
    // of the window's table, draws its caption as every other control does.
    void aControlInsideKeepsItsSmoothing()
    {
        Surface s;
        s.setFont(common::toQFont({"MS Sans Serif", 8.25, true}));
        QLabel label(QStringLiteral("Дано:"), &s);
        label.setFont(common::toQFont({"MS Sans Serif", 12}));
        const QFont plain = common::toQFont({"MS Sans Serif", 12});
        QCOMPARE(label.font().styleStrategy(), plain.styleStrategy());
        QCOMPARE(label.font().hintingPreference(), plain.hintingPreference());
        QVERIFY(s.font().styleStrategy() & QFont::NoAntialias);
    }
};

QTEST_MAIN(SurfaceTextTest)
#include "surface_text_test.moc"
