#include "inequality_window.h"

#include "common/axis_limit.h"
#include "common/choices.h"
#include "common/input.h"
#include "common/numbers.h"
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
    drawPlane(s, curvePlane(limit));
}

void drawBoundary(Surface &s, qint16 limit, const Boundary &f, quint32 colour)
{
    const float n = float(int(limit));
    steppedLoop<float>(-n, n, curveStep, [&](float x) {
        if (const auto y = boundaryValue(f, x))
            s.point(x, *y, colour);
    });
}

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

InequalityWindow::InequalityWindow(WindowSet &windows, const char *name, quint32 background,
                                   std::initializer_list<Control> rows, QStringList coefficients,
                                   bool square)
    : Window(name, background), ui_(this, rows), windows_(windows),
      coefficients_(std::move(coefficients)), square_(square)
{
    surface()->setFillColour(colour::white);
    setFirstFocus([this] { return ui_.firstInTabOrder(); });
    bindChoice(ui_, {{"Option1", 1}, {"Option2", 2}}, sign_);
    connect(ui_.get<QPushButton>("Command1"), &QPushButton::clicked, this, [this] { plot(); });
    connect(ui_.get<QPushButton>("Command2"), &QPushButton::clicked, this,
            [this] { returnToSelection(); });
}

Surface *InequalityWindow::surface() const
{
    return ui_.get<Surface>("Picture1");
}

void InequalityWindow::plot()
{
    float values[3] = {0, 0, 0};
    for (int i = 0; i < coefficients_.size(); ++i) {
        const auto v = readFloat(ui_.get<QLineEdit>(qPrintable(coefficients_[i])));
        if (!v)
            return;   // the box is marked; nothing is drawn
        values[i] = *v;
    }
    const auto limit = readAxisLimit(ui_.get<QLineEdit>("Text5"), axisLimitBound);
    if (!limit)
        return;
    const Boundary f{values[0], values[1], values[2], square_};

    Surface &s = *surface();
    drawInequalityPlane(s, ui_.get<QLabel>("Label7"), ui_.get<QLabel>("Label8"), *limit);
    s.setPenWidth(2);
    drawBoundary(s, *limit, f, colour::red);
    if (sign_ == 1)
        shade(s, *limit, f, Side::Above, latticeStep, colour::green);
    if (sign_ == 2)
        shade(s, *limit, f, Side::Below, latticeStep, colour::green);
}

void InequalityWindow::returnToSelection()
{
    for (const QString &box : coefficients_ + QStringList{QStringLiteral("Text5")})
        ui_.get<QLineEdit>(qPrintable(box))->clear();
    windows_.show(QStringLiteral("Form2"));
    windows_.hide(objectName());
}

} // namespace inequalities
