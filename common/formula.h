#pragma once
// The formula painter: formula objects, text pictures and the test's pictures are all
// written as a short markup, laid out here and painted into an image.
//
// A Picture is a natural size, a background and a list of Lines; each Line is one
// baseline of markup at a given height and indent. Positions (baselines, indents,
// \at, \hspace, \layers offsets, \cases row distances) are in the picture's own units:
// pixels by default, or page units such as 1/300 inch (Picture::inUnits). Font sizes are
// always points at 96 dpi.
//
// MARKUP
//   A line starts in formula mode (Picture::formulaMode, true by default, or the line's
//   own Line::mode) or text mode, in that mode's style (or the line's own Line::style).
//   Formula mode: Latin letters are italic (except the function names sin cos tg ctg sc
//   csc ln lg log exp lim max min and the arc- names, which stay upright), digits,
//   operators, Greek and Cyrillic letters upright, and '-' is the minus sign U+2212.
//   Text mode: every character as written ('-' stays a hyphen), slant as the style says.
//   Blanks are kept exactly as written, in both modes.
//
//   x^2  x^{10}      superscript: one character, one \symbol, or a {group}
//   a_1  \log_b      subscript
//   \frac{a + b}{2}  built-up fraction: numerator over a bar over the denominator, centred
//   \dfrac{a + b}{2} the same set as in a displayed formula, numerator and denominator
//                    further from the bar
//   \sqrt{x}  \sqrt[3]{x}   radical with an overline over the radicand, optional index
//   \cases{y = x^2 \\ y = ax + b}   rows joined on the left by one curly brace;
//   \cases[112]{...} sets the distance between the rows' baselines (picture units)
//   \text{не раскладывается}   text mode inside a formula (upright, hyphen kept)
//   $ ... $          switches to the picture's other style and mode (text <-> formula):
//                    "Пусть $y = a\cdot x + b$ и ..." in a text-mode line
//   { ... }          a group: style switches inside it end with it
//   Style switches, in force to the end of the enclosing group:
//     \font{Arial}  \size{8}  (points)  \colour{0000FF}  (colour number 00BBGGRR in hex,
//     or a name: black white red green blue cyan magenta; \color is the same)
//     \bold  \regular  \italic  \upright (also stops the automatic italics)
//     \layers{8 8 999999, 0 0 000000, 4 4 C07000}   every letter drawn once per entry,
//                    shifted by dx dy picture units, in that colour, in that order
//                    (shadowed titles); \layers{} ends it
//   \at{709}         continue at 709 picture units from the start of the line
//   \hspace{20}      a blank of 20 picture units
//   Symbols: \cdot ⋅  \pm ±  \ne ≠  \le ≤  \ge ≥  \pi π  \to →  \infty ∞  \times ×
//            \minus −  \hyphen -  and \{ \} \$ \^ \_ for the characters themselves.
//   Any character may also be typed directly (∙ – ≤ π ...). \sin \log ... are the
//   upright function names, as the bare words are.
//   As in TeX, a command without arguments takes the one blank after it: "a\cdot x" is
//   a⋅x, "\bold 9c" is 9c in bold; "\cdot{} x" keeps the blank. The blanks around a
//   \cases row break \\ are dropped.
//   An unknown command is painted as written, so a typo shows in the picture.
//   In the face "Cambria Math" (STIX Math here) formula letters become the Unicode
//   mathematical italic letters (bold italic, and bold digits, under \bold).
//
// EXAMPLES
//   "y > kx^2 + mx + l"                          Times New Roman, k x m l y italic
//   "c = \sqrt[b]{a}"     "c = \log_b(a)"       "c = \frac{1}{a}"
//   "tg A = \frac{a}{b} = \frac{sin A}{cos A}"
//   "x = \frac{a}{2} ± \sqrt{\frac{a^2}{4} + b}"     (or "\pm{} \sqrt...", see above)
//   "(a − b)^2 = a^2 − 2ab + b^2"   (typing '-' or '−' gives the same minus)
//   "\bold\colour{0000FF}9c^2 - a^2b^2"          bold red
//   "{\layers{8 8 999999, 0 0 000000, 4 4 C07000}\bold\italic РАСЧЕТ}"
//
// C++ (raw strings R"(...)" spare the doubled backslashes):
//   formula::Picture p = formula::Picture::inUnits(2030, 1981, 300);
//   p.formulaMode = false;
//   p.text = {"Calibri", 12};
//   p.formula = {"Calibri", 12, true, true, common::colour::red};
//   p.lines = {{171, 56, "Пусть две прямые заданы уравнениями: $y = a∙x + b$ и $y = c∙x + d$."}};
//   QImage page = formula::render(p);
//   QImage eq = formula::image("y = x^2", {"Times New Roman", 12});
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;
class QRectF;

namespace common::formula {

// Colour number meaning "paint no background".
constexpr quint32 transparent = 0xFFFFFFFF;

struct Style {
    QString face = QStringLiteral("Times New Roman");
    double points = 12;
    bool bold = false;
    bool italic = false;   // text mode only; formula mode slants Latin letters itself
    quint32 colour = 0;    // 00BBGGRR
};

enum class Align { Left, Centre, Right };
// The mode a line starts in: the picture's, or its own.
enum class Mode { Picture, Text, Formula };

struct Line {
    Line(double baseline, double indent, QString markup);
    Line(double baseline, double indent, QString markup, Style style);

    double baseline = 0;     // from the picture's top, picture units
    double indent = 0;       // from the left edge (Centre: offset from the centre; Right: from the right edge)
    QString markup;
    bool hasStyle = false;   // when set, `style` replaces the picture's style this line starts with
    Style style;
    Mode mode = Mode::Picture;
    Align align = Align::Left;
    bool middle = false;     // ignore baseline: centre the line's ink vertically in the picture
};

struct Picture {
    QSize size;                     // natural size in pixels
    double unitsPerInch = 96;       // the unit of positions: pixels unless set
    quint32 background = transparent;
    bool formulaMode = true;        // the mode every line starts in
    Style text;                     // style of text mode
    Style formula;                  // style of formula mode
    std::vector<Line> lines;

    // A picture of w x h pixels.
    static Picture inPixels(int width, int height);
    // A page of w x h units at the given units per inch; its natural size at 96 dpi.
    static Picture inUnits(double width, double height, double unitsPerInch);
};

// The picture at its natural size, or stretched to `size` when one is given.
QImage render(const Picture &picture, QSize size = QSize());
// Paints the picture into `target` (stretched) on an open painter; no background.
void paint(QPainter &painter, const Picture &picture, const QRectF &target);

// One formula on its own, in a style, as a tight image with `margin` pixels around the
// ink's line box (ascent and descent of the font): for formula objects beside controls.
QImage image(const QString &markup, const Style &style, quint32 background = transparent,
             int margin = 2);
// Width, ascent and descent in pixels of a markup laid out in a style (formula mode).
struct Extent {
    double width = 0;
    double ascent = 0;
    double descent = 0;
};
Extent measure(const QString &markup, const Style &style, bool formulaMode = true);

} // namespace common::formula
