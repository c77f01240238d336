#pragma once
// The drawing surface of every picture box: a user scale, a pen, a fill, a current position
// and a font, drawing into an image that survives being covered, hidden and shown.
#include "style.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <vector>

namespace common {

// One item of print text: a text, a 16-bit integer or a 32-bit float (numbers are written
// as printed numbers).
struct PrintItem {
    enum Kind { Text, Integer, Float } kind;
    QString text;
    qint16 integer = 0;
    float number = 0;
    PrintItem(const char *t) : kind(Text), text(QString::fromUtf8(t)) {}
    PrintItem(const QString &t) : kind(Text), text(t) {}
    PrintItem(qint16 i) : kind(Integer), integer(i) {}
    PrintItem(float f) : kind(Float), number(f) {}
};

class Surface : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(bool recording READ recording WRITE setRecording)
    Q_PROPERTY(int presents READ presents)

public:
    enum class Fill { Transparent, Solid };

    explicit Surface(QWidget *parent = nullptr);
    ~Surface() override;

    // Set-up from the window's table.
    void setBackground(quint32 colourNumber);
    void setSunkenBorder(bool sunken);

    // Drawing state.
    void setScale(double x1, double y1, double x2, double y2);
    void setPenWidth(int pixels);
    int penWidth() const { return penWidth_; }
    void setPenColour(quint32 colourNumber);
    quint32 penColour() const { return penColour_; }
    void setFillStyle(Fill style);
    void setFillColour(quint32 colourNumber);
    Fill fillStyle() const { return fill_; }
    quint32 fillColour() const { return fillColour_; }
    void setCurrent(double x, double y);
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setFontPoints(double points);

    // Drawing operations; colour::none means the pen colour.
    void line(double x1, double y1, double x2, double y2, quint32 colourNumber = colour::none);
    void box(double x1, double y1, double x2, double y2, quint32 colourNumber = colour::none);
    void filledBox(double x1, double y1, double x2, double y2, quint32 colourNumber = colour::none);
    void circle(double x, double y, double r, quint32 colourNumber = colour::none);
    void arc(double x, double y, double r, double start, double end,
             quint32 colourNumber = colour::none);
    void point(double x, double y, quint32 colourNumber = colour::none);
    void print(std::initializer_list<PrintItem> items);
    void print(const QList<PrintItem> &items);
    void clear();

    // Shows what is drawn now, synchronously; drawing also presents by itself about every
    // 15 ms and once more when control is back in the event loop.
    void present();

    // Widget coordinates of a user point (the centre of the pixel it falls on is at the
    // rounded values); the drawing itself.
    Q_INVOKABLE QPointF toDevice(double x, double y) const;
    Q_INVOKABLE QPoint toPixel(double x, double y) const;
    QImage image() const;
    // Whether the surface holds an image of its own: not while blank (never drawn on, or
    // cleared), when it paints its background instead.
    bool holdsImage() const { return !image_.isNull(); }
    Q_INVOKABLE QRgb pixelAt(double x, double y) const;

    bool recording() const { return recording_; }
    void setRecording(bool on);
    // One line per operation; past recordLimit operations since the last clear the rest
    // are counted, not kept, and a last line "dropped <count>" says how many.
    Q_INVOKABLE QStringList operations() const;
    static constexpr int recordLimit = 500000;
    int presents() const { return presents_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool mapped() const { return sx_ != 0 && sy_ != 0; }
    // The colour an operation draws in: colour::none stands for the pen colour.
    quint32 inkOf(quint32 colourNumber) const
    {
        return colourNumber == colour::none ? penColour_ : colourNumber;
    }
    QPainter &painter();
    void endPainter();
    void drawn();
    // Writes the pixels of a rectangle of the image, clipped to it, in one colour; where
    // none is left, the surface gets no image.
    void fill(int left, int top, int right, int bottom, QRgb value);
    // Where the line of a circle lies against the picture, its pen width around it:
    // wholly outside, wholly around it, or crossing it.
    enum class Ring { Outside, Around, Crosses };
    Ring ringOnPicture(QPointF centre, double radius) const;
    // A line of pen width 1 along a row or a column, written straight into the image with
    // the pixels the painter gives it; false where the line is left to the painter.
    bool straightLine(const QPointF &a, const QPointF &b, quint32 colourNumber);
    // The printed texts of the surface's font, laid out once each.
    struct Layouts;
    Layouts &layouts();
    // One recorded operation, kept compact and written out only when asked for; made by
    // the factories named after its record line, each taking the line's fields in order.
    struct Operation {
        enum Kind : quint8 { Clear, Scale, Width, Pen, Fill, At, Point, Line, Box, FilledBox,
                             Circle, Arc, Text } kind;
        bool solid = false;
        quint32 colour = 0;
        int penWidth = 0;
        double v[5] = {};

        static Operation clear() { return {.kind = Clear}; }
        static Operation scale(double x1, double y1, double x2, double y2)
        {
            return {.kind = Scale, .v = {x1, y1, x2, y2}};
        }
        static Operation width(int w) { return {.kind = Width, .penWidth = w}; }
        static Operation pen(quint32 c) { return {.kind = Pen, .colour = c}; }
        static Operation fill(bool solid, quint32 c) { return {.kind = Fill, .solid = solid, .colour = c}; }
        static Operation at(double x, double y) { return {.kind = At, .v = {x, y}}; }
        static Operation point(double x, double y, quint32 c, int w)
        {
            return {.kind = Point, .colour = c, .penWidth = w, .v = {x, y}};
        }
        static Operation line(double x1, double y1, double x2, double y2, quint32 c, int w)
        {
            return {.kind = Line, .colour = c, .penWidth = w, .v = {x1, y1, x2, y2}};
        }
        static Operation box(double x1, double y1, double x2, double y2, quint32 c, int w)
        {
            return {.kind = Box, .colour = c, .penWidth = w, .v = {x1, y1, x2, y2}};
        }
        static Operation filledBox(double x1, double y1, double x2, double y2, quint32 c)
        {
            return {.kind = FilledBox, .colour = c, .v = {x1, y1, x2, y2}};
        }
        static Operation circle(double x, double y, double r, quint32 c, int w)
        {
            return {.kind = Circle, .colour = c, .penWidth = w, .v = {x, y, r}};
        }
        static Operation arc(double x, double y, double r, double start, double end, quint32 c, int w)
        {
            return {.kind = Arc, .colour = c, .penWidth = w, .v = {x, y, r, start, end}};
        }
        // The printed characters are kept apart, by their place among the texts.
        static Operation text(qsizetype index, quint32 c)
        {
            return {.kind = Text, .colour = c, .v = {double(index)}};
        }
    };
    void note(const Operation &operation);
    static QString written(const Operation &operation, const QStringList &texts);
    // The image follows the contents rectangle; a blank surface (never drawn on, or cleared)
    // holds none and paints its background instead, until something is drawn.
    void fitImage();
    QImage blank(QSize size) const;
    QRgb blankPixel() const;
    void makeImage();
    void dropImage();
    // A hidden widget gets its resize event late: the image follows the geometry at once.
    void sync()
    {
        if (size() != fittedTo_)
            fitImage();
    }

    QImage image_;
    std::unique_ptr<QPainter> painter_;
    QElapsedTimer sincePresent_;
    bool dirty_ = false;
    int pointsUnclocked_ = 0;
    int presents_ = 0;
    unsigned sinceClockRead_ = 0;
    QSize fittedTo_;
    QSize imageSize_;   // the size the image has, or would have while there is none

    // User scale: device = (user - origin) * scale, in pixels of the image.
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    double sx_ = 1, sy_ = 1;
    bool userScale_ = false;

    int penWidth_ = 1;
    quint32 penColour_ = colour::black;
    Fill fill_ = Fill::Transparent;
    quint32 fillColour_ = colour::black;
    double currentX_ = 0, currentY_ = 0;
    quint32 background_ = colour::windowBackground;

    std::unique_ptr<Layouts> layouts_;

    bool recording_ = false;
    std::vector<Operation> record_;
    QStringList recordTexts_;   // the printed characters of the Text operations
    long long dropped_ = 0;
};

} // namespace common
