#include "surface.h"
#include "numbers.h"

#include <QHash>
#include <QPaintEvent>
#include <QPainterPath>
#include <QStaticText>

#include <algorithm>
#include <cmath>

namespace common {
namespace {

constexpr double twoPi = 6.283185307179586;
constexpr qint64 presentEveryMs = 15;

QString num(double v)
{
    return QString::number(v, 'g', 9);
}

bool finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Liang-Barsky: clips the segment to the rectangle; false when nothing of it is inside.
// An end moved onto an edge takes that edge's coordinate exactly, so that a segment whose
// ends lie very far out (a near-vertical line of a steep slope) keeps its place on screen.
bool clipSegment(QPointF &a, QPointF &b, const QRectF &r)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    double t0 = 0, t1 = 1;
    int edge0 = -1, edge1 = -1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    const double bound[4] = {r.left(), r.right(), r.top(), r.bottom()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t0) {
                t0 = t;
                edge0 = i;
            }
        } else if (t < t1) {
            t1 = t;
            edge1 = i;
        }
        if (t0 > t1)
            return false;
    }
    const auto at = [&](double t, int edge) {
        QPointF point(a.x() + t * dx, a.y() + t * dy);
        if (edge == 0 || edge == 1)
            point.setX(bound[edge]);
        else if (edge >= 2)
            point.setY(bound[edge]);
        return point;
    };
    const QPointF start = edge0 < 0 ? a : at(t0, edge0);
    const QPointF end = edge1 < 0 ? b : at(t1, edge1);
    a = start;
    b = end;
    return true;
}

// The floor of a double that lies well within the range of int, without a library call.
int floorToInt(double v)
{
    const int i = int(v);
    return v < i ? i - 1 : i;
}

// The pixel value a colour number takes in the image.
QRgb pixelOf(quint32 c)
{
    if (c & 0x80000000u)
        return toQColor(c).rgb();
    return 0xFF000000u | (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
}

// A colour that the painter writes as it is, blending nothing.
bool opaque(quint32 c)
{
    return !(c & 0x80000000u) || toQColor(c).alpha() == 255;
}

// The surface's font as it prints: glyphs of two colours, the pen's and what is under it, so
// that a text printed again over itself changes no pixel. The painter's text hint alone
// leaves them blended with the font engine here; the font's style strategy does not. Such
// glyphs stay legible at small sizes with the font's full hinting (it keeps a Cyrillic
// "и" from looking like "н" and the letters a whole pixel apart).
bool printsUnsmoothed(const QFont &f)
{
    return (f.styleStrategy() & QFont::NoAntialias) && !(f.styleStrategy() & QFont::PreferAntialias)
        && f.hintingPreference() == QFont::PreferFullHinting;
}

QFont unsmoothed(QFont f)
{
    f.setStyleStrategy(QFont::StyleStrategy((f.styleStrategy() & ~QFont::PreferAntialias) | QFont::NoAntialias));
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

} // namespace

// Printed texts laid out once each for the surface's font: the same text printed again is
// drawn from its layout, with the pixels the painter's drawText gives it. A layout would
// break the line at a line separator, which drawText does not: such a text is left to
// drawText.
struct Surface::Layouts {
    struct Text {
        int advance = 0;
        QStaticText layout;
        bool oneLine = true;
    };

    explicit Layouts(const QFont &f) : font(f), metrics(f) {}
    const Text &of(const QString &text)
    {
        const auto found = texts.constFind(text);
        if (found != texts.cend())
            return *found;
        if (texts.size() >= 256)
            texts.clear();   // a plane at a large limit prints thousands of numbers, each twice
        Text laid{metrics.horizontalAdvance(text), QStaticText(text), !text.contains(QChar::LineSeparator)};
        laid.layout.setTextFormat(Qt::PlainText);
        laid.layout.prepare(QTransform(), font);
        return *texts.insert(text, laid);
    }

    QFont font;
    QFontMetrics metrics;
    QHash<QString, Text> texts;
};

Surface::Surface(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::NoFrame);
    setAttribute(Qt::WA_OpaquePaintEvent);
    sx_ = sy_ = 1.0 / 15.0;   // twips until a user scale is set
    sincePresent_.start();
    fitImage();
    setFont(unsmoothed(QFont()));   // only these two set: the rest comes from the window
}

Surface::~Surface()
{
    endPainter();
}

void Surface::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        endPainter();   // the painter prints in the font it was opened with
        layouts_.reset();
        // Whatever font is set, the surface prints it unsmoothed; setting it comes back here.
        if (!printsUnsmoothed(font()))
            setFont(unsmoothed(font()));
    }
    QFrame::changeEvent(event);
}

Surface::Layouts &Surface::layouts()
{
    if (!layouts_)
        layouts_ = std::make_unique<Layouts>(font());
    return *layouts_;
}

QImage Surface::blank(QSize size) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(toQColor(background_));
    return image;
}

QRgb Surface::blankPixel() const
{
    return blank(QSize(1, 1)).pixel(0, 0);
}

void Surface::makeImage()
{
    if (image_.isNull())
        image_ = blank(imageSize_);
}

QImage Surface::image() const
{
    if (image_.isNull())
        return blank(imageSize_);
    return image_;
}

void Surface::fill(int left, int top, int right, int bottom, QRgb value)
{
    const int x0 = std::max(left, 0), x1 = std::min(right, imageSize_.width());
    const int y0 = std::max(top, 0), y1 = std::min(bottom, imageSize_.height());
    if (x0 >= x1 || y0 >= y1)
        return;   // nothing lands on the picture: a blank surface stays blank
    // The pixels are asked for at every fill, never kept: since the last one the image may
    // have been handed out (bits() copies it then) or have been given a new size. An open
    // painter may stay: an image being painted on is never shared, a copy taken of it
    // meanwhile is a deep one. A blank surface has none yet.
    uchar *bits = image_.bits();
    if (!bits) {
        makeImage();
        bits = image_.bits();
    }
    // The image always has the size kept beside it, and rows of 32-bit pixels are not padded.
    Q_ASSERT(image_.size() == imageSize_ && image_.depth() == 32);
    const qsizetype stride = qsizetype(imageSize_.width()) * 4;
    for (int row = y0; row < y1; ++row) {
        QRgb *line = reinterpret_cast<QRgb *>(bits + row * stride);
        std::fill(line + x0, line + x1, value);
    }
}

void Surface::setBackground(quint32 colourNumber)
{
    background_ = colourNumber;
    dropImage();
    update();
}

void Surface::setSunkenBorder(bool sunken)
{
    if (sunken) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    fitImage();
}

void Surface::dropImage()
{
    endPainter();
    image_ = QImage();
}

void Surface::fitImage()
{
    fittedTo_ = QWidget::size();
    const QSize size = contentsRect().size().expandedTo(QSize(1, 1));
    if (imageSize_ == size)
        return;
    imageSize_ = size;
    if (!image_.isNull()) {
        endPainter();
        QImage fresh = blank(size);
        QPainter p(&fresh);
        p.drawImage(0, 0, image_);
        p.end();
        image_ = fresh;
    }
    if (userScale_)
        setScale(x1_, y1_, x2_, y2_);
}

void Surface::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    fitImage();
}

void Surface::paintEvent(QPaintEvent *event)
{
    endPainter();
    // What is drawn from here on needs a repaint of its own, whoever painted this one: the
    // scheduled repaint after a handler as much as an explicit present.
    dirty_ = false;
    QPainter p(this);
    if (image_.isNull())   // the pixels of a blank image, every one opaque
        p.fillRect(QRect(contentsRect().topLeft(), imageSize_), QColor(blankPixel()));
    else
        p.drawImage(contentsRect().topLeft(), image_);
    p.end();
    QFrame::paintEvent(event);
}

QPainter &Surface::painter()
{
    if (!painter_) {
        makeImage();
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, false);
        painter_->setFont(font());
    }
    return *painter_;
}

void Surface::endPainter()
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

void Surface::drawn()
{
    if (!dirty_) {
        dirty_ = true;
        update();   // the last present, once the handler has returned
    }
    // The clock is read every few operations: a plot point costs less than reading it.
    if ((++sinceClockRead_ & 15) == 0 && sincePresent_.elapsed() >= presentEveryMs)
        present();
}

void Surface::present()
{
    endPainter();
    ++presents_;
    dirty_ = false;
    sincePresent_.restart();
    if (isVisible())
        repaint();
}

void Surface::note(const Operation &operation)
{
    if (record_.size() >= size_t(recordLimit)) {
        ++dropped_;
        return;
    }
    record_.push_back(operation);
}

void Surface::setRecording(bool on)
{
    recording_ = on;
    record_.clear();
    recordTexts_.clear();
    dropped_ = 0;
}

QString Surface::written(const Operation &o, const QStringList &texts)
{
    using O = Operation;
    const double *v = o.v;
    switch (o.kind) {
    case O::Clear: return QStringLiteral("clear");
    case O::Scale: return QStringLiteral("scale %1 %2 %3 %4").arg(num(v[0]), num(v[1]), num(v[2]), num(v[3]));
    case O::Width: return QStringLiteral("width %1").arg(o.penWidth);
    case O::Pen: return QStringLiteral("pen %1").arg(o.colour);
    case O::Fill:
        return QStringLiteral("fill %1 %2")
            .arg(o.solid ? QStringLiteral("solid") : QStringLiteral("transparent"))
            .arg(o.colour);
    case O::At: return QStringLiteral("at %1 %2").arg(num(v[0]), num(v[1]));
    case O::Point: return QStringLiteral("point %1 %2 %3 %4").arg(num(v[0]), num(v[1])).arg(o.colour).arg(o.penWidth);
    case O::Line:
    case O::Box:
        return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
            .arg(o.kind == O::Line ? QStringLiteral("line") : QStringLiteral("box"))
            .arg(num(v[0]), num(v[1]), num(v[2]), num(v[3]))
            .arg(o.colour)
            .arg(o.penWidth);
    case O::FilledBox:
        return QStringLiteral("filledbox %1 %2 %3 %4 %5").arg(num(v[0]), num(v[1]), num(v[2]), num(v[3])).arg(o.colour);
    case O::Circle:
        return QStringLiteral("circle %1 %2 %3 %4 %5").arg(num(v[0]), num(v[1]), num(v[2])).arg(o.colour).arg(o.penWidth);
    case O::Arc:
        return QStringLiteral("arc %1 %2 %3 %4 %5 %6 %7")
            .arg(num(v[0]), num(v[1]), num(v[2]), num(v[3]), num(v[4]))
            .arg(o.colour)
            .arg(o.penWidth);
    case O::Text:   // the characters as printed, even a '%' among them
        return QStringLiteral("text ") + texts.value(int(v[0])) + QLatin1Char(' ') + QString::number(o.colour);
    }
    return QString();
}

QStringList Surface::operations() const
{
    QStringList lines;
    lines.reserve(int(record_.size()) + 1);
    for (const Operation &o : record_)
        lines.append(written(o, recordTexts_));
    if (dropped_ > 0)
        lines.append(QStringLiteral("dropped %1").arg(dropped_));
    return lines;
}

void Surface::setScale(double x1, double y1, double x2, double y2)
{
    sync();
    if (recording_)
        note(Operation::scale(x1, y1, x2, y2));
    userScale_ = true;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    const double w = imageSize_.width() - 1, h = imageSize_.height() - 1;
    // A scale without extent on an axis maps nothing: every drawing is skipped.
    sx_ = (finite({x1, x2}) && x2 != x1) ? w / (x2 - x1) : 0;
    sy_ = (finite({y1, y2}) && y2 != y1) ? h / (y2 - y1) : 0;
}

void Surface::setPenWidth(int pixels)
{
    penWidth_ = std::clamp(pixels, 1, 1000);
    if (recording_)
        note(Operation::width(penWidth_));
}

void Surface::setPenColour(quint32 colourNumber)
{
    penColour_ = colourNumber;
    if (recording_)
        note(Operation::pen(penColour_));
}

void Surface::setFillStyle(Fill style)
{
    fill_ = style;
    if (recording_)
        note(Operation::fill(fill_ == Fill::Solid, fillColour_));
}

void Surface::setFillColour(quint32 colourNumber)
{
    fillColour_ = colourNumber;
    if (recording_)
        note(Operation::fill(fill_ == Fill::Solid, fillColour_));
}

void Surface::setCurrent(double x, double y)
{
    currentX_ = x;
    currentY_ = y;
    if (recording_)
        note(Operation::at(x, y));
}

void Surface::setFontPoints(double points)
{
    QFont f = font();
    f.setPixelSize(std::max(1, int(std::lround(points * 96.0 / 72.0))));
    setFont(f);
}

QPointF Surface::toDevice(double x, double y) const
{
    const_cast<Surface *>(this)->sync();
    const QPointF inImage((x - x1_) * sx_, (y - y1_) * sy_);
    return inImage + contentsRect().topLeft();
}

QPoint Surface::toPixel(double x, double y) const
{
    const QPointF d = toDevice(x, y);
    return QPoint(int(std::floor(d.x() + 0.5)), int(std::floor(d.y() + 0.5)));
}

QRgb Surface::pixelAt(double x, double y) const
{
    const_cast<Surface *>(this)->sync();
    const QPoint p = toPixel(x, y) - contentsRect().topLeft();
    if (!QRect(QPoint(), imageSize_).contains(p))
        return 0;
    return image_.isNull() ? blankPixel() : image_.pixel(p);
}

void Surface::point(double x, double y, quint32 colourNumber)
{
    sync();
    const quint32 c = inkOf(colourNumber);
    if (recording_)
        note(Operation::point(x, y, c, penWidth_));
    currentX_ = x;
    currentY_ = y;
    if (!mapped())
        return;
    const double dx = (x - x1_) * sx_, dy = (y - y1_) * sy_;
    const int w = penWidth_;
    const double reach = w + 1.0;
    // Culled before anything becomes an integer, also where a coordinate is not finite.
    if (!(dx >= -reach && dy >= -reach && dx <= imageSize_.width() + reach && dy <= imageSize_.height() + reach))
        return;
    const int left = floorToInt(dx + 0.5) - (w - 1) / 2;
    const int top = floorToInt(dy + 0.5) - (w - 1) / 2;
    fill(left, top, left + w, top + w, pixelOf(c));
    // Points come by the hundred thousand: the clock is read every 128th point only.
    if (dirty_ && ++pointsUnclocked_ < 128)
        return;
    pointsUnclocked_ = 0;
    drawn();
}

void Surface::line(double x1, double y1, double x2, double y2, quint32 colourNumber)
{
    sync();
    const quint32 c = inkOf(colourNumber);
    if (recording_)
        note(Operation::line(x1, y1, x2, y2, c, penWidth_));
    if (!mapped() || !finite({x1, y1, x2, y2}))
        return;
    QPointF a((x1 - x1_) * sx_, (y1 - y1_) * sy_), b((x2 - x1_) * sx_, (y2 - y1_) * sy_);
    const double m = penWidth_ + 1.0;
    if (!finite({a.x(), a.y(), b.x(), b.y()})
        || !clipSegment(a, b, QRectF(-m, -m, imageSize_.width() - 1 + 2 * m, imageSize_.height() - 1 + 2 * m))
        || !finite({a.x(), a.y(), b.x(), b.y()}))
        return;   // beyond double on the way to the device, or wholly outside
    if (straightLine(a, b, c)) {
        drawn();
        return;
    }
    QPainter &p = painter();
    QPen pen(toQColor(c), penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    if (a == b)
        p.drawPoint(a);
    else
        p.drawLine(a, b);
    drawn();
}

bool Surface::straightLine(const QPointF &a, const QPointF &b, quint32 c)
{
    if (penWidth_ != 1 || !opaque(c))
        return false;
    const bool row = a.y() == b.y();
    if (!row && a.x() != b.x())
        return false;
    const double across = row ? a.y() : a.x();
    const double from = row ? std::min(a.x(), b.x()) : std::min(a.y(), b.y());
    const double to = row ? std::max(a.x(), b.x()) : std::max(a.y(), b.y());
    // The painter fills the pixels from the one of the lower end to the one of the upper
    // end, each coordinate taken down to a whole pixel; its rules differ for a line shorter
    // than a pixel and for one just above or left of the image.
    if (to - from < 1 || across < 0 || to < 0)
        return false;
    const int k = floorToInt(across), first = floorToInt(from), last = floorToInt(to) + 1;
    if (row)
        fill(first, k, last, k + 1, pixelOf(c));
    else
        fill(k, first, k + 1, last, pixelOf(c));
    return true;
}

void Surface::box(double x1, double y1, double x2, double y2, quint32 colourNumber)
{
    const quint32 c = inkOf(colourNumber);
    if (recording_)
        note(Operation::box(x1, y1, x2, y2, c, penWidth_));
    if (!mapped() || !finite({x1, y1, x2, y2}))
        return;
    const bool was = recording_;
    recording_ = false;   // one record line for the box, not four
    line(x1, y1, x2, y1, c);
    line(x2, y1, x2, y2, c);
    line(x2, y2, x1, y2, c);
    line(x1, y2, x1, y1, c);
    recording_ = was;
}

void Surface::filledBox(double x1, double y1, double x2, double y2, quint32 colourNumber)
{
    sync();
    const quint32 c = inkOf(colourNumber);
    if (recording_)
        note(Operation::filledBox(x1, y1, x2, y2, c));
    if (!mapped() || !finite({x1, y1, x2, y2}))
        return;
    const double xa = (x1 - x1_) * sx_, xb = (x2 - x1_) * sx_;
    const double ya = (y1 - y1_) * sy_, yb = (y2 - y1_) * sy_;
    // Both corners are inside the box, as for a line of pen width 1, and a box of no width
    // or height is still a line; each edge is held within a pixel of the picture on its way
    // to an integer.
    const auto pixel = [](double v, int size) { return int(std::floor(std::clamp(v, -1.0, size + 1.0) + 0.5)); };
    const int w = imageSize_.width(), h = imageSize_.height();
    const QRect box(QPoint(pixel(std::min(xa, xb), w), pixel(std::min(ya, yb), h)),
                    QPoint(pixel(std::max(xa, xb), w), pixel(std::max(ya, yb), h)));
    const QRect onPicture = box.intersected(QRect(QPoint(), imageSize_));
    if (onPicture.isEmpty())
        return;
    painter().fillRect(onPicture, toQColor(c));
    drawn();
}

void Surface::circle(double x, double y, double r, quint32 colourNumber)
{
    sync();
    const quint32 c = inkOf(colourNumber);
    if (recording_)
        note(Operation::circle(x, y, r, c, penWidth_));
    if (!mapped() || !finite({x, y, r}))
        return;
    const QPointF centre((x - x1_) * sx_, (y - y1_) * sy_);
    const double radius = std::abs(r * sx_);   // in x units, round on the screen
    const Ring ring = ringOnPicture(centre, radius);
    if (ring == Ring::Outside || (ring == Ring::Around && fill_ != Fill::Solid))
        return;
    QPainter &p = painter();
    if (ring == Ring::Around) {   // only the fill shows
        p.fillRect(QRect(QPoint(), imageSize_), toQColor(fillColour_));
        drawn();
        return;
    }
    p.setPen(QPen(toQColor(c), penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (fill_ == Fill::Solid)
        p.setBrush(toQColor(fillColour_));
    else
        p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius, radius);
    drawn();
}

void Surface::arc(double x, double y, double r, double start, double end, quint32 colourNumber)
{
    sync();
    const quint32 c = inkOf(colourNumber);
    if (recording_)
        note(Operation::arc(x, y, r, start, end, c, penWidth_));
    if (!mapped() || !finite({x, y, r, start, end}))
        return;
    const QPointF centre((x - x1_) * sx_, (y - y1_) * sy_);
    const double radius = std::abs(r * sx_);
    if (ringOnPicture(centre, radius) != Ring::Crosses || radius > 1e7)
        return;
    const QRectF bounds(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // Counter-clockwise on the screen from the start angle to the end angle; a whole turn
    // or more is the whole circle (not an empty arc, as the remainder of 2 pi would give).
    const double turn = end - start;
    const double sweep = std::abs(turn) >= twoPi ? twoPi : turn < 0 ? turn + twoPi : turn;
    constexpr double degrees = 180.0 / 3.141592653589793;
    QPainterPath path;
    path.arcMoveTo(bounds, start * degrees);
    path.arcTo(bounds, start * degrees, sweep * degrees);
    QPainter &p = painter();
    p.setPen(QPen(toQColor(c), penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    drawn();
}

Surface::Ring Surface::ringOnPicture(QPointF centre, double radius) const
{
    if (!finite({centre.x(), centre.y(), radius}))
        return Ring::Outside;   // beyond double on the way to the device
    const double m = penWidth_ + 1.0;
    const QRectF area(-m, -m, imageSize_.width() + 2 * m, imageSize_.height() + 2 * m);
    const QPointF near(std::clamp(centre.x(), area.left(), area.right()),
                       std::clamp(centre.y(), area.top(), area.bottom()));
    double far = 0;
    for (const QPointF corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()})
        far = std::max(far, std::hypot(corner.x() - centre.x(), corner.y() - centre.y()));
    if (std::hypot(near.x() - centre.x(), near.y() - centre.y()) > radius + m)
        return Ring::Outside;
    return far < radius - m ? Ring::Around : Ring::Crosses;
}

void Surface::print(std::initializer_list<PrintItem> items)
{
    print(QList<PrintItem>(items));
}

void Surface::print(const QList<PrintItem> &items)
{
    sync();
    QString text;
    for (const PrintItem &item : items) {
        switch (item.kind) {
        case PrintItem::Text: text += item.text; break;
        case PrintItem::Integer: text += printedNumber(item.integer); break;
        case PrintItem::Float: text += printedNumber(item.number); break;
        }
    }
    if (recording_) {
        recordTexts_.append(text);
        note(Operation::text(recordTexts_.size() - 1, penColour_));
    }
    if (!mapped() || !std::isfinite(currentX_) || !std::isfinite(currentY_))
        return;
    Layouts &layouts = this->layouts();
    const int height = layouts.metrics.height();
    const QPointF at((currentX_ - x1_) * sx_, (currentY_ - y1_) * sy_);
    // Wholly right of, below or above the image, a text is culled before it is laid out.
    const bool outside = at.x() >= imageSize_.width() || at.y() >= imageSize_.height() || at.y() + height <= 0;
    const Layouts::Text *laid = outside ? nullptr : &layouts.of(text);
    if (laid && QRectF(at, QSizeF(laid->advance, height)).intersects(QRectF(QPointF(), imageSize_))) {
        QPainter &p = painter();
        p.setPen(toQColor(penColour_));
        const QPointF topLeft(std::floor(at.x() + 0.5), std::floor(at.y() + 0.5));
        if (laid->oneLine)
            p.drawStaticText(topLeft, laid->layout);
        else
            p.drawText(topLeft + QPointF(0, layouts.metrics.ascent()), text);
        drawn();
    }
    // The start of the next line: the left edge, one line lower.
    currentX_ = x1_;
    currentY_ += height / sy_;
}

void Surface::clear()
{
    sync();
    dropImage();
    currentX_ = 0;
    currentY_ = 0;
    if (recording_) {
        setRecording(true);
        note(Operation::clear());
    }
    drawn();
}

} // namespace common
