#pragma once
// What the first- and second-degree windows share: the sign options, the plot button with
// its plane, boundary curve and dot shading, and the return button.
#include "boundary.h"

#include "common/window_set.h"

#include <QStringList>

#include <initializer_list>
#include <optional>

class QLabel;
class QLineEdit;

namespace common {
class Surface;
}

namespace inequalities {

// The plane of every plot window: cleared, black, the user scale (-L, L)-(L, -L) with the
// axis captions Y and X shown, axes at pen width 2, the unit grid at pen width 1.
void drawInequalityPlane(common::Surface &surface, QLabel *yCaption, QLabel *xCaption, qint16 limit);
// A boundary curve and its colour.
struct Curve {
    Boundary f;
    quint32 colour;
};
// The boundary curves as plot points from -L to L at the curve step, in one loop: at each
// x one point per curve, in the order given.
void drawBoundaries(common::Surface &surface, qint16 limit, std::initializer_list<Curve> curves);
// Dots on the lattice points from -L to L that lie strictly on the given side of f.
void shade(common::Surface &surface, qint16 limit, const Boundary &f, Side side, float step,
           quint32 colour);
// The axis limit of a plot, from Text5; nothing when it cannot be read (it is marked).
std::optional<qint16> readPlotLimit(const common::Controls &ui);
// The return button: the boxes emptied in order, the selection window shown, this one hidden.
void returnToSelection(common::WindowSet &windows, const common::Controls &ui,
                       const QStringList &boxes, const QString &window);
// A formula object beside a sign option; markup in the formula painter's terms, key what
// the picture shows.
void setSignFormula(const common::Controls &ui, const char *name, const char *markup,
                    const char *key);

class InequalityWindow : public common::Window
{
public:
    common::Surface *surface() const;
    qint16 signChoice() const { return sign_; }

protected:
    // square: f is of the second degree, its coefficients k, m, l in Text1 to Text3 (else k
    // and m in Text1 and Text2); emptiedOnReturn: the boxes the return button empties.
    InequalityWindow(common::WindowSet &windows, const char *name, const char *title,
                     quint32 background,
                     std::initializer_list<common::Control> rows, bool square,
                     QStringList emptiedOnReturn);

    common::Controls ui_;

private:
    void plot();
    std::optional<Boundary> readBoundary() const;

    common::WindowSet &windows_;
    bool square_;
    QStringList emptiedOnReturn_;
    qint16 sign_ = 0;   // 0 nothing chosen, 1 ">", 2 "<"
};

} // namespace inequalities
