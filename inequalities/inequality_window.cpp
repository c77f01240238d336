/*
 * Turns the numbers in a window's text boxes into a plotted inequality: axes, boundary curve and a
 * lattice of dots on the solution side. The constructor wires the controls by fixed names, and the
 * option buttons leave their choice in sign_, which plot() reads later. plot() reads all input
 * before it touches the surface, then draws plane, curve and shading in that order. The free
 * functions take the surface or controls as arguments and keep no state of their own.
 */
#include "inequality_window.h"

#include "common/axis_limit.h"
#include "common/choices.h"
#include "common/formula.h"
#include "common/input.h"
#include "common/numbers.h"
#include "common/option_look.h"
#include "common/picture_box.h"
#include "common/plane.h"
#include "common/surface.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>


namespace inequalities {

using namespace common;

void drawInequalityPlane(Surface &s, QLabel *yCaption, QLabel *xCaption, qint16 limit)
{
    // The captions have no part in the drawing: showing them before the plane's first step
    // looks the same as showing them right after its user scale.
    yCaption->show();
    xCaption->show();
    // The points drawn later are given in plane units, so this must run before drawBoundaries()
    // and shade().
    drawPlane(s, curvePlane(limit));
}

// With a limit of 15 the loop makes about 60,000 passes. An x whose boundary value does not fit a
// float is skipped for that curve alone; where curves meet, the later one in the list is drawn
// last.
void drawBoundaries(Surface &s, qint16 limit, std::initializer_list<Curve> curves)
{
    const float n = float(int(limit));
    steppedLoop<float>(-n, n, curveStep, [&](float x) {
        for (const Curve &c : curves)
            if (const auto y = boundaryValue(c.f, x))
                s.point(x, *y, c.colour);
    });
}

// Walks the lattice column by column from the lower left corner. For y > x with limit 15, the
// column x = -15 has its boundary at -15: the point y = -15 is left out, and the next, near
// -14.77, is dotted.
void shade(Surface &s, qint16 limit, const Boundary &f, Side side, float step, quint32 colour)
{
    const float n = float(int(limit));
    steppedLoop<float>(-n, n, step, [&](float x) {
        const auto h = boundaryValue(f, x);   // the same for the whole column
        if (!h)
            return;
        steppedLoop<float>(-n, n, step, [&](float y) {
            if (dotted(side, *h, y))
                s.point(x, y, colour);
        });
    });
}

std::optional<qint16> readPlotLimit(const Controls &ui)
{
    return readAxisLimit(ui.get<QLineEdit>("Text5"), axisLimitBound);
}

void returnToSelection(WindowSet &windows, const Controls &ui, const QStringList &boxes,
                       const QString &window)
{
    for (const QString &box : boxes)
        ui.get<QLineEdit>(qPrintable(box))->clear();
    // The selection window is shown before this one is hidden, so the two swap without a gap.
    windows.show(QStringLiteral("Form2"));
    windows.hide(window);
}

void setSignFormula(const Controls &ui, const char *name, const char *markup, const char *key)
{
    const formula::Style style{QStringLiteral("Times New Roman"), 15};
    ui.get<PictureBox>(name)->setPicture(formula::image(QString::fromUtf8(markup), style),
                                         QString::fromUtf8(key));
}

// The rows must hold every name used here and in plot(), and Text3 too when square is true. ui_ is
// built from them before the body looks any control up.
InequalityWindow::InequalityWindow(WindowSet &windows, const char *name, const char *title,
                                   quint32 background,
                                   std::initializer_list<Control> rows, bool square,
                                   QStringList emptiedOnReturn)
    : Window(name, background, title), ui_(this, rows), windows_(windows), square_(square),
      emptiedOnReturn_(std::move(emptiedOnReturn))
{
    surface()->setFillColour(colour::white);
    standardIndicators(this);
    setFirstFocus([this] { return ui_.firstInTabOrder(); });
    bindChoice(ui_, {{"Option1", 1}, {"Option2", 2}}, sign_);
    connect(ui_.get<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { plot(); });
    connect(ui_.get<QPushButton>("Command2"), &QPushButton::clicked, this, [this] {
        returnToSelection(windows_, ui_, emptiedOnReturn_, objectName());
    });
}

Surface *InequalityWindow::surface() const
{
    return ui_.get<Surface>("Picture1");
}

void InequalityWindow::plot()
{
    const auto f = readBoundary();
    if (!f)
        return;   // the box is marked; nothing is drawn
    const auto limit = readPlotLimit(ui_);
    if (!limit)
        return;

    Surface &s = *surface();
    drawInequalityPlane(s, ui_.get<QLabel>("Label7"), ui_.get<QLabel>("Label8"), *limit);
    s.setPenWidth(2);
    drawBoundaries(s, *limit, {{*f, colour::red}});
    // If sign_ is neither 1 nor 2, the curve stands without shading.
    if (sign_ == 1)
        shade(s, *limit, *f, Side::Above, latticeStep, colour::green);
    if (sign_ == 2)
        shade(s, *limit, *f, Side::Below, latticeStep, colour::green);
}

// The boxes are read in the order k, m, l. One failed read gives no boundary at all, and in the
// linear form l keeps its default of 0.
std::optional<Boundary> InequalityWindow::readBoundary() const
{
    if (square_) {
        const auto coefficients = readFloats(ui_, {"Text1", "Text2", "Text3"});
        if (!coefficients)
            return std::nullopt;
        const auto [k, m, l] = *coefficients;
        return Boundary{.k = k, .m = m, .l = l, .square = true};
    }
    const auto coefficients = readFloats(ui_, {"Text1", "Text2"});
    if (!coefficients)
        return std::nullopt;
    const auto [k, m] = *coefficients;
    return Boundary{.k = k, .m = m};
}

} // namespace inequalities
