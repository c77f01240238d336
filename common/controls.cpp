/*
 * Builds a window's controls from a table of rows and finds them again by name. A constructor
 * hands its rows to build, which makes each widget as a child of the window or of an earlier row's
 * control, dresses it and records it under its name, then links the Tab chain once all widgets
 * exist. Lookups read that record and throw on a name it lacks. Shapes and lines are separate:
 * addDecorations makes mouse-transparent widgets beneath the controls, each painting through a
 * stored closure.
 */
#include "controls.h"
#include "picture_box.h"
#include "surface.h"
#include "text_box.h"
#include "wrapped_button.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSet>

#include <algorithm>

namespace common {

// The three roles cover what different widgets fill themselves with: Window for labels and frames,
// Base for text boxes, Button for push buttons. With colour::none the palette stays untouched, so
// the control goes on inheriting.
void setBackground(QWidget *w, quint32 colourNumber)
{
    if (colourNumber == colour::none)
        return;
    QPalette p = w->palette();
    const QColor c = toQColor(colourNumber);
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setForeground(QWidget *w, quint32 colourNumber)
{
    if (colourNumber == colour::none)
        return;
    QPalette p = w->palette();
    const QColor c = toQColor(colourNumber);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

namespace {

// Centred is tested first, so it wins if a row sets both flags; with neither, the text stands
// left.
Qt::Alignment alignment(unsigned look, Qt::Alignment vertical)
{
    if (look & Centred)
        return Qt::AlignHCenter | vertical;
    if (look & RightAligned)
        return Qt::AlignRight | vertical;
    return Qt::AlignLeft | vertical;
}

// Makes the bare widget for a row's kind, with only the settings peculiar to that kind; name,
// place, font and colours are left to build. The Qt parent owns the result.
QWidget *make(const Control &row, QWidget *parent)
{
    const QString caption = QString::fromUtf8(row.caption ? row.caption : "");
    switch (row.kind) {
    case Kind::Label: {
        auto *l = new QLabel(caption, parent);
        // Plain text keeps a caption that looks like markup from being shown as rich text.
        l->setTextFormat(Qt::PlainText);
        l->setWordWrap(!(row.look & NoWrap));
        l->setAlignment(alignment(row.look, Qt::AlignTop));
        if (row.look & Bordered)
            l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setAutoFillBackground(true);
        return l;
    }
    case Kind::Text:
    case Kind::MessageText: {
        auto *t = new TextBox(caption, parent);
        t->setAlignment(alignment(row.look, Qt::AlignVCenter));
        if (row.kind == Kind::MessageText)
            t->setFrame(false);
        return t;
    }
    case Kind::Button: {
        auto *b = (row.look & Wrapped) ? new WrappedButton(caption, parent)
                                       : new QPushButton(caption, parent);
        // In a dialog a push button is auto-default unless told otherwise, and Enter could then
        // press it.
        b->setAutoDefault(false);
        return b;
    }
    case Kind::Option: {
        auto *o = (row.look & Wrapped) ? new WrappedOption(caption, parent)
                                       : new OptionButton(caption, parent);
        o->setAutoFillBackground(true);
        return o;
    }
    case Kind::Check: {
        auto *c = new QCheckBox(caption, parent);
        c->setAutoFillBackground(true);
        return c;
    }
    case Kind::Frame: {
        auto *f = new QGroupBox(caption, parent);
        f->setAutoFillBackground(true);
        return f;
    }
    case Kind::Surface: {
        auto *s = new Surface(parent);
        s->setSunkenBorder(row.look & Bordered);
        return s;
    }
    case Kind::Picture: {
        auto *p = new PictureBox(parent);
        p->setStretched(row.look & Stretched);
        p->setBordered(row.look & Bordered);
        return p;
    }
    }
    return nullptr;
}

// The colour a control shows where its row gives none: a picture box the button face; a
// text box the platform's window background, not the window's colour it would inherit;
// anything else its parent's.
quint32 background(const Control &row)
{
    if (row.back != colour::none)
        return row.back;
    switch (row.kind) {
    case Kind::Surface: return colour::buttonFace;
    case Kind::Text:
    case Kind::MessageText: return colour::windowBackground;
    default: return colour::none;
    }
}

// A decoration: paints one shape or line, under every control, transparent to the mouse.
class Decoration : public QWidget
{
public:
    Decoration(QWidget *parent, const QRect &area) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(area);
        // Each new decoration goes to the very bottom, so of several that overlap the first one
        // made lies on top.
        lower();
    }
    std::function<void(QPainter &)> paint;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // The closures draw in the parent's coordinates. For a decoration at (40, 30), the
        // parent's point (45, 32) lands on its own (5, 2).
        p.translate(-pos());
        paint(p);
    }
};

} // namespace

Controls::Controls(QWidget *window, std::initializer_list<Control> rows) : window_(window)
{
    build(rows.begin(), rows.end());
}

Controls::Controls(QWidget *window, const QList<Control> &rows) : window_(window)
{
    build(rows.constData(), rows.constData() + rows.size());
}

// Widgets are made in table order but chained in tab order: rows with tabs 2, 0, 1 are linked 0,
// 1, 2. The rows are read only during this call, so a temporary table will do.
void Controls::build(const Control *first, const Control *last)
{
    for (const Control *it = first; it != last; ++it) {
        const Control &row = *it;
        QWidget *parent = window_;
        if (row.inside) {
            // The container's row must come before the rows inside it; a name not yet recorded
            // falls back to the window.
            parent = byName_.value(QString::fromUtf8(row.inside), window_);
        }
        QWidget *w = make(row, parent);
        w->setObjectName(QString::fromUtf8(row.name));
        // A control inside a picture box stands from its inner corner, inside its border; one
        // inside a frame stands from the frame's own corner.
        const QPoint inner = qobject_cast<Surface *>(parent) ? parent->contentsRect().topLeft() : QPoint();
        w->setGeometry(inner.x() + twipsToPixels(row.left), inner.y() + twipsToPixels(row.top),
                       twipsToPixels(row.width), twipsToPixels(row.height));
        w->setFont(toQFont(row.font));
        if (row.kind == Kind::Surface)
            static_cast<Surface *>(w)->setBackground(background(row));
        else
            setBackground(w, background(row));
        setForeground(w, row.fore);
        if (row.tooltip)
            w->setToolTip(QString::fromUtf8(row.tooltip));
        if (row.look & Disabled)
            w->setEnabled(false);
        // An explicit hide keeps the control hidden when its window is shown; otherwise it would
        // appear with its parent.
        if (row.look & Hidden)
            w->hide();
        if (row.tab >= 0)
            tabOrder_.append({row.tab, w});
        else if (row.kind != Kind::Label)
            w->setFocusPolicy(Qt::NoFocus);
        byName_.insert(w->objectName(), w);
    }
    // Stable, so rows that share a tab number keep their table order.
    std::stable_sort(tabOrder_.begin(), tabOrder_.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    // Qt ignores a link to a control that takes no focus (a frame, a picture box), so the
    // chain is made of the focusable controls alone; otherwise the control after such a
    // place would stay where it was created.
    // A group of options is one Tab stop, at first its first option in the tab order.
    QWidget *previous = nullptr;
    QSet<QWidget *> groups;
    for (const auto &entry : std::as_const(tabOrder_)) {
        QWidget *w = entry.second;
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
        auto *option = qobject_cast<QAbstractButton *>(w);
        // Radio buttons are auto-exclusive by default, push buttons and check boxes are not.
        // Options with the same parent form one group, so two groups in a window need separate
        // containers.
        if (option && option->autoExclusive() && !groups.contains(option->parentWidget())) {
            groups.insert(option->parentWidget());
            takeTabStop(option);
        }
    }
}

// Never returns null: an unknown name throws, with the window and the name in the message.
QWidget *Controls::widget(const char *name) const
{
    if (QWidget *w = byName_.value(QString::fromUtf8(name)))
        return w;
    throw ControlLookupError(QStringLiteral("%1 has no control %2")
                                 .arg(window_->objectName(), QString::fromUtf8(name))
                                 .toStdString());
}

void Controls::wrongKind(const QWidget *control, const char *kind) const
{
    throw ControlLookupError(QStringLiteral("%1: control %2 is a %3, not a %4")
                                 .arg(window_->objectName(), control->objectName(),
                                      QString::fromUtf8(control->metaObject()->className()),
                                      QString::fromUtf8(kind))
                                 .toStdString());
}

// isHidden, unlike isVisible, is false for a control whose window is not shown yet, so this also
// works before the first show. Returns null if no control qualifies.
QWidget *Controls::firstInTabOrder() const
{
    for (const auto &entry : tabOrder_) {
        QWidget *w = entry.second;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && !w->isHidden())
            return w;
    }
    return nullptr;
}

// Shapes are made before lines, so where they overlap the shapes lie on top. The window owns the
// widgets.
void addDecorations(QWidget *window, std::initializer_list<Shape> shapes,
                    std::initializer_list<Line> lines)
{
    for (const Shape &s : shapes) {
        const QRect r(twipsToPixels(s.left), twipsToPixels(s.top), twipsToPixels(s.width),
                      twipsToPixels(s.height));
        auto *d = new Decoration(window, r);
        if (s.name)
            d->setObjectName(QString::fromUtf8(s.name));
        // Painting happens after the caller's list may be gone, so the closure keeps its own copy.
        const Shape shape = s;
        d->paint = [shape, r](QPainter &p) {
            const int w = std::max(1, shape.borderWidth);
            // The border lies inside the shape's box.
            const QRectF inner = QRectF(r).adjusted(w / 2.0, w / 2.0, -w / 2.0, -w / 2.0);
            p.setPen(QPen(toQColor(shape.border), w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.setBrush(shape.fill == colour::none ? QBrush(Qt::NoBrush)
                                                  : QBrush(toQColor(shape.fill), shape.pattern));
            QRectF box = inner;
            if (shape.form == Shape::Circle || shape.form == Shape::Square
                || shape.form == Shape::RoundedSquare) {
                // Circles and squares take the shorter inner side and stay centred: an inner 96 x
                // 56 gives a side of 56, starting 20 pixels in from the left.
                const double side = std::min(inner.width(), inner.height());
                box = QRectF(inner.center().x() - side / 2, inner.center().y() - side / 2, side, side);
            }
            switch (shape.form) {
            case Shape::Rectangle:
            case Shape::Square: p.drawRect(box); break;
            case Shape::RoundedRectangle:
            case Shape::RoundedSquare: {
                const double radius = std::min(box.width(), box.height()) / 10.0;
                p.setRenderHint(QPainter::Antialiasing);
                p.drawRoundedRect(box, radius, radius);
                break;
            }
            case Shape::Oval:
            case Shape::Circle:
                p.setRenderHint(QPainter::Antialiasing);
                p.drawEllipse(box);
                break;
            }
        };
    }
    for (const Line &l : lines) {
        const QPoint a(twipsToPixels(l.x1), twipsToPixels(l.y1));
        const QPoint b(twipsToPixels(l.x2), twipsToPixels(l.y2));
        // A level or upright line has a box only one pixel thick, which would clip a wider pen.
        // From (10, 20) to (50, 20) at width 1, the margin of 2 gives columns 8 to 52 and rows 18
        // to 22. normalized allows ends given in either order.
        const int m = l.width + 1;
        const QRect area = QRect(a, b).normalized().adjusted(-m, -m, m, m);
        auto *d = new Decoration(window, area);
        if (l.name)
            d->setObjectName(QString::fromUtf8(l.name));
        const Line line = l;
        d->paint = [line, a, b](QPainter &p) {
            p.setPen(QPen(toQColor(line.colour), line.width, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(a, b);
        };
    }
}

} // namespace common
