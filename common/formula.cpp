/*
 * Turns lines of a small TeX-like markup into trees of measured boxes and paints those trees. For
 * each line, layoutLine() picks the starting style and a Parser walks the markup once, passing
 * copies of State down into groups and handing a Box back up. A parent places its children by
 * their width, ascent and descent, so a child is laid out before the parent can be sized.
 * paintBox() then walks the finished tree, adding up offsets. measure() stops after the layout;
 * image() uses it to size a picture that render() then draws. Box sizes are pixels at 96 dpi.
 */
#include "formula.h"

#include "style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace common::formula {

Line::Line(double baseline, double indent, QString markup)
    : baseline(baseline), indent(indent), markup(std::move(markup))
{
}

// Setting hasStyle makes layoutLine() start the line in this style. A $ later in the markup still
// switches to the picture's own styles, not back to this one.
Line::Line(double baseline, double indent, QString markup, Style style)
    : baseline(baseline), indent(indent), markup(std::move(markup)), hasStyle(true),
      style(std::move(style))
{
}

Picture Picture::inPixels(int width, int height)
{
    Picture p;
    p.size = QSize(width, height);
    return p;
}

// Converts a size in the caller's units to whole pixels at 96 dpi: with 1440 units an inch, a
// width of 3000 gives 3000 * 96 / 1440 = 200. unitsPerInch is a divisor here and again in paint(),
// so it must not be zero.
Picture Picture::inUnits(double width, double height, double unitsPerInch)
{
    Picture p;
    p.unitsPerInch = unitsPerInch;
    p.size = QSize(int(std::lround(width * 96.0 / unitsPerInch)),
                   int(std::lround(height * 96.0 / unitsPerInch)));
    return p;
}

namespace {

// Applied to the current size at each level, so nested scripts keep shrinking: 12 points, then
// 8.4, then 5.88.
constexpr double scriptScale = 0.7;
constexpr double indexScale = 0.6;

// One offset copy of a letter, in pixels. Copies are painted in list order, so a later one covers
// an earlier one.
struct Layer {
    double dx = 0;
    double dy = 0;
    QColor colour;
};

// A filled stroke is painted as an area and its width is not used; the bars of fractions and roots
// are such rectangles. The others are drawn with a round pen of this width.
struct Stroke {
    QPainterPath path;
    double width = 1;
    QColor colour;
    bool filled = false;
};

// Box and Child contain each other. Declaring Child first works because Box holds it only inside a
// vector, which accepts a type that is completed later.
struct Child;

// A laid-out piece: its origin is its left end on its baseline; y grows downward.
struct Box {
    double width = 0;
    double ascent = 0;    // ink above the baseline
    double descent = 0;   // ink below it
    double italicCorrection = 0;
    double at = -1;       // a glue that moves on to this x of its list
    QString text;         // a glyph run when not empty
    QFont font;
    double scale = 1;     // of the font's whole pixel size to the run's exact size
    QColor colour;
    std::vector<Layer> layers;
    std::vector<Child> children;
    std::vector<Stroke> strokes;
};

struct Child {
    double x = 0;
    double y = 0;
    Box box;
};

// The style in force at one point of the markup. Groups get a copy, so what they change ends with
// them. italic counts only in text mode; in formula mode letters slant unless they spell a
// function name or upright is set.
struct State {
    QString face;
    double points = 12;
    bool bold = false;
    bool italic = false;
    bool upright = false;
    bool formula = true;
    QColor colour;
    std::vector<Layer> layers;

    // Font size in pixels at 96 dpi: 12 points give 16.
    double em() const { return points * 96.0 / 72.0; }
};

State stateOf(const Style &style, bool formula)
{
    State s;
    s.face = style.face;
    s.points = style.points;
    s.bold = style.bold;
    s.italic = style.italic;
    s.formula = formula;
    s.colour = toQColor(style.colour);
    return s;
}

// plain drops both bold and slant. It is set for characters from the mathematical alphabets, whose
// code points already carry them; adding the font's own would apply them twice.
QFont fontOf(const State &s, bool italic, bool plain)
{
    const QByteArray face = s.face.toUtf8();
    return toQFont({face.constData(), s.points, s.bold && !plain, italic && !plain});
}

bool isLatin(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The whole word must match, in lower case: "sin" is a function name, "sinx" and "Sin" are not.
bool isFunctionName(const QString &word)
{
    static const QStringList names = {
        "sin", "cos", "tg", "ctg", "sc", "csc", "sec", "cosec", "tan", "cot", "ln", "lg",
        "log", "exp", "lim", "max", "min", "arcsin", "arccos", "arctg", "arcctg", "arcsc",
        "arccsc", "arctan", "arccot"};
    return names.contains(word);
}

bool isMathFace(const QString &face)
{
    return face == QLatin1String("Cambria Math") || face == QLatin1String("STIX Math");
}

// The mathematical alphanumeric letter for c in a math font (bold, italic as asked).
QString mathLetter(QChar c, bool bold, bool italic)
{
    const bool upper = c.isUpper();
    const uint offset = upper ? c.unicode() - 'A' : c.unicode() - 'a';
    uint code;
    if (italic && !bold && !upper && c == QLatin1Char('h'))
        code = 0x210E;   // the italic h sits in the letterlike block
    else if (italic)
        code = (bold ? (upper ? 0x1D468 : 0x1D482) : (upper ? 0x1D434 : 0x1D44E)) + offset;
    else if (bold)
        code = (upper ? 0x1D400 : 0x1D41A) + offset;
    else
        return QString(c);
    const char32_t u = code;
    return QString::fromUcs4(&u, 1);
}

// Digits have a bold form but no slanted one here: a bold '3' is 0x1D7CE + 3 = 0x1D7D1. c must be
// an ASCII digit.
QString mathDigit(QChar c, bool bold)
{
    if (!bold)
        return QString(c);
    const char32_t u = 0x1D7CE + (c.unicode() - '0');
    return QString::fromUcs4(&u, 1);
}

// Names are tried first and must be in lower case; other text is read as a hexadecimal colour
// number. Text that is neither gives black.
QColor namedColour(const QString &text)
{
    static const struct { const char *name; quint32 number; } names[] = {
        {"black", colour::black}, {"white", colour::white}, {"red", colour::red},
        {"green", colour::green}, {"blue", colour::blue}, {"cyan", colour::cyan},
        {"magenta", colour::magenta}};
    const QString t = text.trimmed();
    for (const auto &n : names)
        if (t == QLatin1String(n.name))
            return toQColor(n.number);
    bool ok = false;
    const quint32 number = t.toUInt(&ok, 16);
    return toQColor(ok ? number : colour::black);
}

double number(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// Children placed one after another on a common baseline.
class Row
{
public:
    void add(Box box, bool tuck = false)
    {
        // An "at" glue only moves the pen and is not stored. It never moves it back: with the pen
        // at 80, a glue at 50 changes nothing, one at 120 leaves a gap of 40.
        if (box.at >= 0) {
            x_ = std::max(x_, box.at);
            return;
        }
        // The overhang of a slanted letter is added only once something follows it. A tucked box
        // skips it and so moves in under the slant.
        if (!tuck && !items_.empty())
            x_ += items_.back().box.italicCorrection;
        items_.push_back({x_, 0, std::move(box)});
        x_ += items_.back().box.width;
    }
    void add(Box box, double y)
    {
        add(std::move(box), true);
        items_.back().y = y;
    }
    const Box *last() const { return items_.empty() ? nullptr : &items_.back().box; }

    Box finish()
    {
        Box b;
        b.width = x_;
        for (const Child &c : items_) {
            // y grows downward, so a raised child has a negative y: an ascent of 7 at y = -8
            // reaches 15 above the common baseline.
            b.ascent = std::max(b.ascent, c.box.ascent - c.y);
            b.descent = std::max(b.descent, c.box.descent + c.y);
        }
        // The last item's overhang is passed on only if the row really ends with that item. After
        // a glue that moved the pen further, the overhang already lies inside the width.
        if (!items_.empty() && items_.back().x + items_.back().box.width == x_)
            b.italicCorrection = items_.back().box.italicCorrection;
        b.children = std::move(items_);
        return b;
    }

private:
    std::vector<Child> items_;
    double x_ = 0;
};

// A recursive descent parser. Its methods share pos_, the next unread character: each starts there
// and leaves it just past what it has used, so the order of the calls is the order of the markup.
class Parser
{
public:
    Parser(QString markup, const Picture &picture, double pixelsPerUnit)
        : s_(std::move(markup)), picture_(picture), unit_(pixelsPerUnit)
    {
    }

    Box line(State state)
    {
        return list(state, QChar(), false);
    }

private:
    enum class Stop { End, Close, Rows };

    // Characters waiting to become one glyph run of one font.
    struct Pending {
        QString text;
        bool italic = false;
        bool plain = false;   // the characters carry their own weight and slant
    };

    // Lays out markup up to close, or to the end of the text when close is null. state is a copy,
    // which is what limits \bold, \size and the like to their group. With rows set, a double
    // backslash also ends the list and lastStop_ tells the caller that another row follows.
    Box list(State state, QChar close, bool rows)
    {
        Row row;
        Pending pending;
        // Needed on each call: if the text runs out in the second row of an unclosed \cases, a
        // Rows left over from the first row would keep the loop in cases() running for ever.
        lastStop_ = Stop::End;
        auto flush = [&] {
            if (!pending.text.isEmpty())
                row.add(run(state, pending));
            pending = Pending();
        };
        // Gathers neighbouring characters of one font into a single run, so that they are measured
        // and drawn together. A change of slant or of plain closes the run first.
        auto put = [&](const QString &text, bool italic, bool plain) {
            if (!pending.text.isEmpty() && (pending.italic != italic || pending.plain != plain))
                flush();
            pending.text += text;
            pending.italic = italic;
            pending.plain = plain;
        };
        while (pos_ < s_.size()) {
            const QChar c = s_[pos_];
            if (!close.isNull() && c == close) {
                ++pos_;
                if (rows)
                    pending.text = pending.text.trimmed();
                flush();
                lastStop_ = Stop::Close;
                return row.finish();
            }
            if (c == QLatin1Char('}')) {   // a stray closing brace ends this list
                ++pos_;
                break;
            }
            // This test has to come before the one for a single backslash, or command() would
            // swallow the pair and the row would never end.
            if (rows && c == QLatin1Char('\\') && pos_ + 1 < s_.size()
                && s_[pos_ + 1] == QLatin1Char('\\')) {
                pos_ += 2;
                while (pos_ < s_.size() && s_[pos_] == QLatin1Char(' '))
                    ++pos_;
                if (pending.text.endsWith(QLatin1Char(' ')))
                    pending.text = pending.text.trimmed();
                flush();
                lastStop_ = Stop::Rows;
                return row.finish();
            }
            if (c == QLatin1Char('{')) {
                ++pos_;
                flush();
                row.add(list(state, QLatin1Char('}'), false));
                continue;
            }
            if (c == QLatin1Char('$')) {
                ++pos_;
                // run() takes its font and colour from state, so the waiting characters must be
                // flushed before state is replaced. The same holds before a command below.
                flush();
                const bool formula = !state.formula;
                state = stateOf(formula ? picture_.formula : picture_.text, formula);
                continue;
            }
            if (c == QLatin1Char('^') || c == QLatin1Char('_')) {
                ++pos_;
                flush();
                script(row, state, c == QLatin1Char('^'));
                continue;
            }
            if (c == QLatin1Char('\\')) {
                flush();
                command(row, state, put);
                continue;
            }
            // character() expects pos_ already past c, because it looks ahead from there for the
            // rest of a word.
            ++pos_;
            character(c, state, put);
        }
        flush();
        return row.finish();
    }

    template <typename Put>
    void character(QChar c, const State &state, Put &put)
    {
        if (!state.formula) {
            put(QString(c), state.italic, false);
            return;
        }
        const bool math = isMathFace(state.face);
        if (isLatin(c)) {
            // A whole word of letters decides between a function name and variables.
            int end = pos_;
            while (end < s_.size() && isLatin(s_[end]))
                ++end;
            const QString word = QString(c) + s_.mid(pos_, end - pos_);
            pos_ = end;
            // "xy" is slanted as two variables and "sin" stays upright. "sinx" is one unknown word
            // and slants, so a function needs a break after it, such as a blank.
            const bool italic = !state.upright && !isFunctionName(word);
            if (math) {
                QString letters;
                for (QChar l : word)
                    letters += mathLetter(l, state.bold, italic);
                put(letters, false, true);
            } else {
                put(word, italic, false);
            }
            return;
        }
        // A hyphen in a formula becomes the true minus sign. \hyphen or an escaped hyphen gives
        // the short one.
        if (c == QLatin1Char('-'))
            c = QChar(0x2212);
        // isDigit() is also true for digits of other scripts, for which the offset from '0' in
        // mathDigit() would be meaningless; hence the limit to ASCII.
        if (math && c.isDigit() && c.unicode() < 128)
            put(mathDigit(c, state.bold), false, true);
        else
            put(QString(c), false, false);
    }

    Box run(const State &state, const Pending &p)
    {
        Box b;
        b.text = p.text;
        b.font = fontOf(state, p.italic, p.plain);
        b.colour = state.colour;
        b.layers = state.layers;
        // Fonts come in whole pixels: the run is drawn scaled to the exact size.
        b.scale = state.em() / b.font.pixelSize();
        const QFontMetricsF fm(b.font);
        b.width = fm.horizontalAdvance(b.text) * b.scale;
        // A run of blanks has width but no ink, so its ascent and descent stay 0 and it does not
        // push a bar or a script away.
        if (!b.text.trimmed().isEmpty()) {
            const QRectF ink = fm.tightBoundingRect(b.text);
            b.ascent = std::max(0.0, -ink.top() * b.scale);
            b.descent = std::max(0.0, ink.bottom() * b.scale);
            // How far the last letter's ink leans out past its advance. Row::add() turns this into
            // space before the next box.
            if (p.italic || p.plain)
                b.italicCorrection = std::max(0.0, ink.right() * b.scale - b.width);
        }
        return b;
    }

    // The argument of a script, fraction or radical: a {group}, one \command or one
    // character.
    Box argument(const State &state)
    {
        if (pos_ < s_.size() && s_[pos_] == QLatin1Char('{')) {
            ++pos_;
            return list(state, QLatin1Char('}'), false);
        }
        if (pos_ >= s_.size())
            return Box();
        // A character above 16 bits is two QChars, and both must be taken or the glyph is lost.
        int end = pos_ + (s_[pos_].isHighSurrogate() ? 2 : 1);
        if (s_[pos_] == QLatin1Char('\\')) {
            while (end < s_.size() && isLatin(s_[end]))
                ++end;
            // No letter after the backslash means an escaped character, such as \{, which belongs
            // to the argument.
            if (end == pos_ + 1 && end < s_.size())
                ++end;
        }
        Parser inner(s_.mid(pos_, end - pos_), picture_, unit_);
        pos_ = end;
        return inner.list(state, QChar(), false);
    }

    // Returns the text between braces without parsing it, for names and numbers. It stops at the
    // first closing brace, so braces cannot be nested here. With no opening brace it gives an
    // empty string and consumes nothing; with no closing one it takes the rest.
    QString raw()
    {
        if (pos_ >= s_.size() || s_[pos_] != QLatin1Char('{'))
            return QString();
        const int end = s_.indexOf(QLatin1Char('}'), pos_);
        if (end < 0) {
            const QString rest = s_.mid(pos_ + 1);
            pos_ = s_.size();
            return rest;
        }
        const QString text = s_.mid(pos_ + 1, end - pos_ - 1);
        pos_ = end + 1;
        return text;
    }

    void script(Row &row, const State &state, bool up)
    {
        State small = state;
        small.points = state.points * scriptScale;
        Box arg = argument(small);
        const double em = state.em();
        // Points into the row's vector, so it must not be used after row.add() below. A second
        // script finds the first one here as its base and is set to the right of it, not stacked.
        const Box *base = row.last();
        Box b;
        double y;
        if (up) {
            const double baseHeight = base ? base->ascent : 0.0;
            // With an em of 16 and a base 12 high, the script rises max(6.72, 12 - 4) = 8. The
            // fixed minimum serves low or missing bases; tall ones such as fractions carry the
            // script up with them.
            y = -std::max(0.42 * em, baseHeight - 0.25 * em);
        } else {
            const double baseDepth = base ? base->descent : 0.0;
            // With an em of 16, no descent and a script 7 high, the drop is max(3.52, 1.6 - 3.5) =
            // 3.52. A base reaching 8 below the line lowers it to 8 + 1.6 - 3.5 = 6.1.
            y = std::max(0.22 * em, baseDepth + 0.1 * em - 0.5 * arg.ascent);
        }
        b.width = arg.width + 0.04 * em;
        b.ascent = std::max(0.0, arg.ascent - y);
        b.descent = std::max(0.0, arg.descent + y);
        b.italicCorrection = arg.italicCorrection;
        b.children.push_back({0, y, std::move(arg)});
        // A superscript keeps clear of a slanted base, while a subscript is tucked in under it.
        row.add(std::move(b), !up);
    }

    // Whole pixels keep bars sharp, and the minimum of 1 keeps them visible in small type: an em
    // of 16 gives 1, one of 30 gives 2.
    static double thickness(double em) { return std::max(1.0, std::round(em * 0.06)); }

    // Height of the line that fraction bars and braces are centred on, half the x-height above the
    // baseline. It is returned as a positive number, so callers negate it to get a y.
    static double axis(const State &state)
    {
        const QFont font = fontOf(state, false, false);
        return std::round(QFontMetricsF(font).xHeight() * 0.5 * state.em() / font.pixelSize());
    }

    // display: numerator and denominator stand well clear of the bar, as in a displayed
    // formula set on a line of its own.
    Box fraction(const State &state, bool display = false)
    {
        // The two calls must stay in this order, since each reads the markup on from where the
        // previous one stopped.
        Box num = argument(state);
        Box den = argument(state);
        const double em = state.em();
        const double t = thickness(em);
        const double gap = std::max(1.5, em * 0.12);
        const double pad = em * 0.1;
        const double barTop = -axis(state) - std::floor(t / 2);
        Box b;
        b.width = std::max(num.width, den.width) + 2 * pad;
        // With an em of 16, a bar 1 thick whose top is at -4, a gap of 1.92, a numerator descent
        // of 3 and a denominator ascent of 11, the baselines are -8.92 and 9.92. In display form
        // both move out to 11.2, which is 0.7 em.
        double numBase = barTop - gap - num.descent;
        double denBase = barTop + t + gap + den.ascent;
        if (display) {
            numBase = std::min(numBase, -0.7 * em);
            denBase = std::max(denBase, 0.7 * em);
        }
        b.ascent = num.ascent - numBase;
        b.descent = denBase + den.descent;
        QPainterPath bar;
        bar.addRect(QRectF(0, barTop, b.width, t));
        b.strokes.push_back({bar, 0, state.colour, true});
        const double numX = (b.width - num.width) / 2;
        const double denX = (b.width - den.width) / 2;
        b.children.push_back({numX, numBase, std::move(num)});
        b.children.push_back({denX, denBase, std::move(den)});
        return b;
    }

    Box radical(const State &state)
    {
        Box index;
        bool hasIndex = false;
        if (pos_ < s_.size() && s_[pos_] == QLatin1Char('[')) {
            ++pos_;
            State small = state;
            small.points = state.points * indexScale;
            index = list(small, QLatin1Char(']'), false);
            hasIndex = true;
        }
        Box rad = argument(state);
        const double em = state.em();
        const double t = thickness(em);
        const double gap = std::max(1.5, em * 0.12);
        const double pad = em * 0.08;
        // The floor of 0.6 em keeps the sign from collapsing over a low or empty radicand. An
        // ascent of 11 with an em of 16 gives -round(11 + 1.92 + 1) = -14.
        const double top = -std::round(std::max(rad.ascent, 0.6 * em) + gap + t);
        const double bottom = std::max(rad.descent, 0.0) + em * 0.06;
        const double h = bottom - top;
        // The sign grows wider with its height, so that the rising stroke over a tall radicand
        // does not become too steep.
        const double sw = em * 0.45 + h * 0.12;
        const QPointF tickStart(0, top + h * 0.62);
        const QPointF tickTop(sw * 0.25, top + h * 0.55);
        double x0 = 0;
        double indexBase = 0;
        if (hasIndex) {
            // Makes room on the left for an index wider than the part over the tick. With sw = 10
            // and an index 5 wide, the sign shifts by 1.5; the index then starts at 1.5 + 3.5 - 5
            // = 0. A narrower one needs no shift.
            x0 = std::max(0.0, index.width - sw * 0.35);
            indexBase = std::min(tickTop.y() - em * 0.12, top + h * 0.45) - index.descent;
        }
        Box b;
        const QPointF o(x0, 0);
        QPainterPath thin;
        thin.moveTo(o + tickStart);
        thin.lineTo(o + tickTop);
        QPainterPath heavy;
        heavy.moveTo(o + tickTop);
        heavy.lineTo(o + QPointF(sw * 0.55, bottom));
        QPainterPath rise;
        rise.moveTo(o + QPointF(sw * 0.55, bottom));
        rise.lineTo(o + QPointF(sw, top + t / 2));
        b.strokes.push_back({thin, t, state.colour, false});
        b.strokes.push_back({heavy, t * 2, state.colour, false});
        b.strokes.push_back({rise, t, state.colour, false});
        const double radX = x0 + sw + pad;
        b.width = radX + rad.width + pad;
        QPainterPath over;
        // Starts half a thickness early so that it overlaps the end of the rising stroke, leaving
        // no notch at the corner.
        over.addRect(QRectF(x0 + sw - t / 2, top, b.width - (x0 + sw - t / 2), t));
        b.strokes.push_back({over, 0, state.colour, true});
        b.ascent = -top;
        b.descent = bottom + t;
        if (hasIndex) {
            b.ascent = std::max(b.ascent, index.ascent - indexBase);
            b.children.push_back({x0 + sw * 0.35 - index.width, indexBase, std::move(index)});
        }
        b.children.push_back({radX, 0, std::move(rad)});
        return b;
    }

    // Lays out rows behind a left brace. A positive [distance] sets the step between baselines in
    // picture units; without one, or with 0, the step follows from the rows' ink.
    Box cases(const State &state)
    {
        double distance = -1;
        if (pos_ < s_.size() && s_[pos_] == QLatin1Char('[')) {
            const int end = s_.indexOf(QLatin1Char(']'), pos_);
            if (end > 0) {
                distance = number(s_.mid(pos_ + 1, end - pos_ - 1)) * unit_;
                pos_ = end + 1;
            }
        }
        std::vector<Box> rows;
        if (pos_ < s_.size() && s_[pos_] == QLatin1Char('{')) {
            ++pos_;
            // Each call lays out one row. lastStop_ is tested straight after it, before another
            // list() can overwrite it. At least one row is always stored, which front() and back()
            // below rely on.
            do {
                rows.push_back(list(state, QLatin1Char('}'), true));
            } while (lastStop_ == Stop::Rows);
        } else {
            rows.push_back(argument(state));
        }
        const double em = state.em();
        std::vector<double> base(rows.size(), 0.0);
        for (size_t i = 1; i < rows.size(); ++i) {
            // With an em of 16, a descent of 4 above an ascent of 12 needs 4 + 12 + 4.8 = 20.8,
            // which is more than the usual 20.
            const double d = distance > 0
                ? distance
                : std::max(1.25 * em, rows[i - 1].descent + rows[i].ascent + 0.3 * em);
            base[i] = base[i - 1] + d;
        }
        const double inkTop = -rows.front().ascent;
        const double inkBottom = base.back() + rows.back().descent;
        // Shifts the rows so that the middle of their ink lies on the axis. Ink from -12 to 25 has
        // its middle at 6.5; with an axis of 4 the shift is -10.5, giving -22.5 to 14.5, whose
        // middle is -4.
        const double dy = -axis(state) - (inkTop + inkBottom) / 2;
        const double top = inkTop + dy - em * 0.05;
        const double bottom = inkBottom + dy + em * 0.05;
        const double mid = (top + bottom) / 2;
        const double bw = em * 0.45;
        // No more than a quarter of the height, or the curved ends would overlap and the straight
        // parts between them would run backwards.
        const double r = std::min(bw / 2, (bottom - top) / 4);
        const double pen = std::max(1.0, em * 0.07);
        QPainterPath brace;
        brace.moveTo(bw, top);
        brace.quadTo(bw / 2, top, bw / 2, top + r);
        brace.lineTo(bw / 2, mid - r);
        brace.quadTo(bw / 2, mid, 0, mid);
        brace.quadTo(bw / 2, mid, bw / 2, mid + r);
        brace.lineTo(bw / 2, bottom - r);
        brace.quadTo(bw / 2, bottom, bw, bottom);
        Box b;
        b.strokes.push_back({brace, pen, state.colour, false});
        const double rowX = bw + em * 0.25;
        b.ascent = -top + pen;
        b.descent = bottom + pen;
        for (size_t i = 0; i < rows.size(); ++i) {
            b.width = std::max(b.width, rowX + rows[i].width);
            b.children.push_back({rowX, base[i] + dy, std::move(rows[i])});
        }
        return b;
    }

    template <typename Put>
    void command(Row &row, State &state, Put &put)
    {
        ++pos_;   // the backslash
        int end = pos_;
        while (end < s_.size() && isLatin(s_[end]))
            ++end;
        const QString name = s_.mid(pos_, end - pos_);
        if (name.isEmpty()) {
            if (pos_ < s_.size()) {   // an escaped character stands for itself
                const QChar c = s_[pos_++];
                // A double backslash outside the rows of \cases draws nothing.
                if (c != QLatin1Char('\\'))
                    put(QString(c), state.formula ? false : state.italic, false);
            }
            return;
        }
        pos_ = end;
        // A command without arguments takes the one blank after it, as in "a\cdot x".
        const bool takesArgument = pos_ < s_.size()
            && (s_[pos_] == QLatin1Char('{') || s_[pos_] == QLatin1Char('['));
        if (!takesArgument && pos_ < s_.size() && s_[pos_] == QLatin1Char(' '))
            ++pos_;
        if (isFunctionName(name)) {
            put(name, false, false);
            return;
        }
        static const struct { const char *name; char16_t symbol; } symbols[] = {
            {"cdot", 0x22C5}, {"pm", 0x00B1}, {"ne", 0x2260}, {"le", 0x2264},
            {"ge", 0x2265}, {"pi", 0x03C0}, {"to", 0x2192}, {"infty", 0x221E},
            {"times", 0x00D7}, {"minus", 0x2212}, {"hyphen", u'-'}};
        for (const auto &sym : symbols)
            if (name == QLatin1String(sym.name)) {
                put(QString(QChar(sym.symbol)), state.formula ? false : state.italic, false);
                return;
            }
        if (name == QLatin1String("frac") || name == QLatin1String("dfrac")) {
            row.add(fraction(state, name == QLatin1String("dfrac")));
        } else if (name == QLatin1String("sqrt")) {
            row.add(radical(state));
        } else if (name == QLatin1String("cases")) {
            row.add(cases(state));
        } else if (name == QLatin1String("text")) {
            // Unlike $, this keeps the current face, size, weight and colour and only turns off
            // the formula treatment of letters, digits and hyphens.
            State text = state;
            text.formula = false;
            text.italic = false;
            row.add(argument(text));
        } else if (name == QLatin1String("font")) {
            // state is the calling list's own copy, so this and the following style commands act
            // on what comes after them, up to the end of that group or the next $.
            state.face = raw();
        } else if (name == QLatin1String("size")) {
            const double points = number(raw());
            // A missing, unreadable or negative size leaves the current one in force.
            if (points > 0)
                state.points = points;
        } else if (name == QLatin1String("colour") || name == QLatin1String("color")) {
            state.colour = namedColour(raw());
        } else if (name == QLatin1String("bold")) {
            state.bold = true;
        } else if (name == QLatin1String("regular")) {
            state.bold = false;
        } else if (name == QLatin1String("italic")) {
            state.italic = true;
            state.upright = false;
        } else if (name == QLatin1String("upright")) {
            state.italic = false;
            state.upright = true;
        } else if (name == QLatin1String("layers")) {
            // The new list replaces the old one, so \layers{} goes back to plain drawing. "2 2
            // black, 0 0 red" paints a black copy shifted by 2 units and a red one over it; an
            // entry without exactly three fields is skipped.
            state.layers.clear();
            for (const QString &entry : raw().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const QStringList f = entry.simplified().split(QLatin1Char(' '));
                if (f.size() == 3)
                    state.layers.push_back({number(f[0]) * unit_, number(f[1]) * unit_,
                                            namedColour(f[2])});
            }
        } else if (name == QLatin1String("at")) {
            Box glue;
            // Clamped because a negative value marks a box that is no glue. The position counts
            // from the start of the enclosing list, which inside a group is not the start of the
            // line.
            glue.at = std::max(0.0, number(raw()) * unit_);
            row.add(std::move(glue));
        } else if (name == QLatin1String("hspace")) {
            Box glue;
            // May be negative, which pulls the following boxes back to the left.
            glue.width = number(raw()) * unit_;
            row.add(std::move(glue));
        } else {
            // An unknown command is drawn as it was written, so a misspelt name shows in the
            // picture.
            put(QLatin1Char('\\') + name, false, false);
        }
    }

    const QString s_;
    // Held by reference: the picture must outlive the parser and any inner parser made in
    // argument().
    const Picture &picture_;
    double unit_;
    int pos_ = 0;
    Stop lastStop_ = Stop::End;
};

void paintBox(QPainter &p, const Box &b, QPointF origin)
{
    if (!b.text.isEmpty()) {
        p.save();
        p.translate(origin);
        p.scale(b.scale, b.scale);
        p.setFont(b.font);
        if (b.layers.empty()) {
            p.setPen(b.colour);
            p.drawText(QPointF(0, 0), b.text);
        } else {
            // Letter by letter, every copy of a letter before the next letter.
            const QFontMetricsF fm(b.font);
            for (int i = 0; i < b.text.size(); ++i) {
                int n = b.text[i].isHighSurrogate() && i + 1 < b.text.size() ? 2 : 1;
                const QString letter = b.text.mid(i, n);
                // Taken from the advance of all text before the letter, in the font's own pixels;
                // the painter's scale brings it to the exact size.
                const double x = fm.horizontalAdvance(b.text.left(i));
                for (const Layer &l : b.layers) {
                    p.setPen(l.colour);
                    // The offsets are exact pixels already, so they are divided by the scale that
                    // the painter is about to apply.
                    p.drawText(QPointF(x + l.dx / b.scale, l.dy / b.scale), letter);
                }
                i += n - 1;
            }
        }
        p.restore();
    }
    for (const Stroke &s : b.strokes) {
        const QPainterPath path = s.path.translated(origin);
        if (s.filled) {
            p.fillPath(path, s.colour);
        } else {
            p.setPen(QPen(s.colour, s.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        }
    }
    for (const Child &c : b.children)
        paintBox(p, c.box, origin + QPointF(c.x, c.y));
}

Box layoutLine(const Picture &picture, const Line &line)
{
    const bool formula =
        line.mode == Mode::Picture ? picture.formulaMode : line.mode == Mode::Formula;
    // A line's own style wins over the picture's; otherwise the mode the line starts in picks one
    // of the picture's two styles.
    const Style &start = line.hasStyle ? line.style : (formula ? picture.formula : picture.text);
    Parser parser(line.markup, picture, 96.0 / picture.unitsPerInch);
    return parser.line(stateOf(start, formula));
}

} // namespace

void paint(QPainter &painter, const Picture &picture, const QRectF &target)
{
    // Also guards the divisions by the picture's width and height below.
    if (picture.size.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(target.topLeft());
    // Layout is done in the picture's own pixels and only the painter is scaled, so line breaks in
    // position and proportions stay the same at any target size. The two directions scale
    // separately, and a target of another shape distorts the picture.
    painter.scale(target.width() / picture.size.width(), target.height() / picture.size.height());
    const double unit = 96.0 / picture.unitsPerInch;
    const double w = picture.size.width();
    const double h = picture.size.height();
    for (const Line &line : picture.lines) {
        const Box box = layoutLine(picture, line);
        // The indent changes meaning with the alignment. In a picture 200 wide, a box of 60 with
        // an indent of 10 starts at 10, at 10 + 70 = 80 when centred, and at 200 - 60 - 10 = 130
        // at the right, where it is a margin from the right edge.
        double x = line.indent * unit;
        if (line.align == Align::Centre)
            x += (w - box.width) / 2;
        else if (line.align == Align::Right)
            x = w - box.width - x;
        // A middle line ignores its baseline value: with a height of 100, an ascent of 12 and a
        // descent of 4, the baseline falls at 42 + 12 = 54.
        const double y = line.middle ? std::round((h - box.ascent - box.descent) / 2 + box.ascent)
                                     : std::round(line.baseline * unit);
        paintBox(painter, box, QPointF(x, y));
    }
    painter.restore();
}

QImage render(const Picture &picture, QSize size)
{
    // An invalid or empty size asks for the picture's natural size.
    if (!size.isValid() || size.isEmpty())
        size = picture.size;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(picture.background == transparent ? QColor(Qt::transparent)
                                                 : toQColor(picture.background));
    // A null image, from an empty picture or a failed allocation, cannot be painted on and is
    // returned as it is.
    if (image.isNull())
        return image;
    QPainter painter(&image);
    paint(painter, picture, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

Extent measure(const QString &markup, const Style &style, bool formulaMode)
{
    Picture p;
    // Both styles are set to the same one, so a $ in the markup changes the mode but not the font.
    // The factor 1.0 below makes \at and \hspace count in pixels.
    p.formulaMode = formulaMode;
    p.formula = style;
    p.text = style;
    Parser parser(markup, p, 1.0);
    const Box b = parser.line(stateOf(style, formulaMode));
    // The overhang of a slanted last letter is added to the width, or an image of that size would
    // cut it off.
    return {b.width + b.italicCorrection, b.ascent, b.descent};
}

QImage image(const QString &markup, const Style &style, quint32 background, int margin)
{
    const Extent e = measure(markup, style);
    // Ascent and descent are rounded up separately so that the baseline falls on a whole pixel.
    // Extents of 40.3, 11.2 and 3.5 with a margin of 2 give an image of 45 by 20 with the baseline
    // at 14.
    Picture p = Picture::inPixels(int(std::ceil(e.width)) + 2 * margin,
                                  int(std::ceil(e.ascent) + std::ceil(e.descent)) + 2 * margin);
    p.background = background;
    p.formula = style;
    p.lines = {{std::ceil(e.ascent) + margin, double(margin), markup}};
    return render(p);
}

} // namespace common::formula
