#pragma once
// A window's controls built from a table that reads like the window's description:
// name, kind, caption, place and size in twips, colours, font, tooltip, tab place.
#include "style.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <stdexcept>

namespace common {

constexpr int twips(int t) { return (t + 7) / 15; }   // 15 twips a pixel at 96 dpi
inline int twipsToPixels(int t) { return t >= 0 ? (t + 7) / 15 : -((-t + 7) / 15); }

enum class Kind {
    Label,        // QLabel, wraps inside its box
    Text,         // QLineEdit
    MessageText,  // borderless, read-only-looking QLineEdit used as a message line
    Button,       // QPushButton in its own background colour
    Option,       // QRadioButton
    Check,        // QCheckBox
    Frame,        // QGroupBox with a caption
    Surface,      // common::Surface (a picture box)
    Picture,      // common::PictureBox (an image box)
};

// Extra looks a row may ask for.
enum Look : unsigned {
    Plain = 0,
    Hidden = 1,         // created invisible
    Disabled = 2,
    Bordered = 4,       // a label with a single border; a sunken border on a surface
    Centred = 8,        // text centred
    RightAligned = 16,
    NoWrap = 32,
    Stretched = 64,     // a picture stretched to its box
    Wrapped = 128,      // a command or option button whose caption wraps onto several lines
};

struct Control {
    const char *name;
    Kind kind;
    const char *caption;   // caption or initial text
    int left, top, width, height;   // twips
    quint32 back = colour::none;    // none: the kind's own default
    quint32 fore = colour::none;
    FontSpec font = {};
    const char *tooltip = nullptr;
    int tab = -1;                   // place in the tab order; -1: none
    const char *inside = nullptr;   // a control of the same table that holds this one
    unsigned look = Plain;
};

// A control asked for by a name its window's table lacks, or as a kind it is not: a slip
// in the program, reported in every build with the window's and the control's name.
class ControlLookupError : public std::logic_error
{
public:
    using std::logic_error::logic_error;
};

// The controls of one window, created from the table in tab order where given.
class Controls
{
public:
    Controls(QWidget *window, std::initializer_list<Control> rows);
    // The same from rows put together at run time (a frame shared by several windows).
    Controls(QWidget *window, const QList<Control> &rows);

    // Never null: a name the table lacks throws ControlLookupError.
    QWidget *widget(const char *name) const;
    // The same as a T; a control of another kind throws ControlLookupError.
    template <class T>
    T *get(const char *name) const
    {
        QWidget *w = widget(name);
        if (auto *control = qobject_cast<T *>(w))
            return control;
        wrongKind(w, T::staticMetaObject.className());
    }
    // The first Tab stop in the tab order (a group of options where its stop stands).
    QWidget *firstInTabOrder() const;

private:
    void build(const Control *first, const Control *last);
    [[noreturn]] void wrongKind(const QWidget *control, const char *kind) const;

    QWidget *window_;
    QHash<QString, QWidget *> byName_;
    QList<QPair<int, QWidget *>> tabOrder_;
};

// Decorations: shapes and lines painted under the controls; they never take the mouse.
struct Shape {
    enum Form { Rectangle, RoundedRectangle, Oval, Circle, Square, RoundedSquare };
    Form form;
    int left, top, width, height;   // twips
    quint32 border;
    int borderWidth;
    quint32 fill = colour::none;    // none: transparent inside
    const char *name = nullptr;
    Qt::BrushStyle pattern = Qt::SolidPattern;   // how the fill colour is laid on
};

struct Line {
    int x1, y1, x2, y2;   // twips
    quint32 colour;
    int width;
    const char *name = nullptr;
};

void addDecorations(QWidget *window, std::initializer_list<Shape> shapes,
                    std::initializer_list<Line> lines = {});

// Background colour of a window, a label or any widget that fills its background.
void setBackground(QWidget *w, quint32 colourNumber);
void setForeground(QWidget *w, quint32 colourNumber);

} // namespace common
