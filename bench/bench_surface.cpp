// The drawing surface beside its floor: the same pixels written straight into a QImage.
#include "common/numbers.h"
#include "common/plane.h"
#include "common/surface.h"
#include "common/test_support.h"
#include "mirel/program.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>

#include "floor.h"
#include "qt_benchmark.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// The range -15 to 15 spans side - 1 = 768 pixel steps, so one unit is 25.6 pixels in the floors
// below.
constexpr int side = 769;   // the points window's plane, about
// Used just for the items-per-second figure; the loop in parabola decides how many points are
// drawn, nominally 30 / 0.0005 = 60 000 steps.
constexpr int pointsPerRun = 60010;

std::unique_ptr<common::Surface> makeSurface()
{
    auto s = std::make_unique<common::Surface>();
    s->setBackground(common::colour::white);
    s->setGeometry(0, 0, side, side);
    // The vertical scale runs from 15 at the top to -15 at the bottom, so y grows upwards; the
    // floors flip y with 15 - y to match.
    s->setScale(-15, 15, 15, -15);
    return s;
}

// A parabola's points, as a curve window plots them.
template <class Plot>
void parabola(Plot &&plot)
{
    common::steppedLoop<float>(-15.0f, 15.0f, 0.0005f, [&](float x) {
        // The curve stays inside the plane: y is -7 at x = 0 and 15 - 7 = 8 at both ends.
        plot(double(x), double(x) * double(x) / 15.0 - 7.0);
    });
}

void BM_SurfacePoints(benchmark::State &state)
{
    auto s = makeSurface();
    s->setPenWidth(int(state.range(0)));
    for (auto _ : state)
        parabola([&](double x, double y) { s->point(x, y, common::colour::blue); });
    state.SetItemsProcessed(state.iterations() * pointsPerRun);
}
BENCHMARK(BM_SurfacePoints)->Arg(1)->Arg(2)->Arg(3);

void BM_FloorPoints(benchmark::State &state)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int w = int(state.range(0));
    const double scale = (side - 1) / 30.0;
    for (auto _ : state) {
        parabola([&](double x, double y) {
            // Rounds to the nearest pixel, then shifts so the square sits round it: widths 1 and 2
            // start at the pixel itself, width 3 one before. For x = 0, 15 * 25.6 = 384, so width
            // 3 begins at column 383.
            const int left = int(std::floor((x + 15) * scale + 0.5)) - (w - 1) / 2;
            const int top = int(std::floor((15 - y) * scale + 0.5)) - (w - 1) / 2;
            // Rows and columns are cut to the image before any write, as a raw line pointer has no
            // bounds check of its own.
            for (int row = std::max(top, 0); row < std::min(top + w, side); ++row) {
                QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(row));
                for (int col = std::max(left, 0); col < std::min(left + w, side); ++col)
                    line[col] = 0xFF0000FF;
            }
        });
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * pointsPerRun);
}
BENCHMARK(BM_FloorPoints)->Arg(1)->Arg(2)->Arg(3);

void BM_SurfaceLines(benchmark::State &state)
{
    auto s = makeSurface();
    s->setPenWidth(2);
    for (auto _ : state)
        for (int i = -15; i <= 15; ++i) {
            s->line(-15, i, 15, i);
            s->line(i, -15, i, 15);
            // Joins opposite points of the left and right edges, turning about the origin: i = 0
            // is the rising diagonal, i = 15 lies along y = 0.
            s->line(-15, -15 + i, 15, 15 - i);
        }
    // 31 values of i with three lines each make 93; a change to the loop must be carried over here
    // and in the floor.
    state.SetItemsProcessed(state.iterations() * 93);
}
BENCHMARK(BM_SurfaceLines);

void BM_FloorLines(benchmark::State &state)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    const double k = (side - 1) / 30.0;
    for (auto _ : state) {
        QPainter p(&image);
        p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
        for (int i = -15; i <= 15; ++i) {
            p.drawLine(QPointF(0, (15 - i) * k), QPointF(30 * k, (15 - i) * k));
            p.drawLine(QPointF((i + 15) * k, 30 * k), QPointF((i + 15) * k, 0));
            // The same slanted line in pixels: 15 - (-15 + i) = 30 - i at the left edge and 15 -
            // (15 - i) = i at the right.
            p.drawLine(QPointF(0, (30 - i) * k), QPointF(30 * k, i * k));
        }
    }
    state.SetItemsProcessed(state.iterations() * 93);
}
BENCHMARK(BM_FloorLines);

void BM_SurfaceArcs(benchmark::State &state)
{
    auto s = makeSurface();
    for (auto _ : state)
        for (int i = 1; i <= 100; ++i)
            s->arc(0, 0, 10, 0.5, 0.5 + i * 0.05);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_SurfaceArcs);

void BM_FloorArcs(benchmark::State &state)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    const double k = (side - 1) / 30.0;
    // Circle of radius 10 about the origin: the centre is at 15k, so the box starts at 5k and is
    // 20k wide.
    const QRectF box(5 * k, 5 * k, 20 * k, 20 * k);
    for (auto _ : state) {
        QPainter p(&image);
        p.setPen(QPen(Qt::black, 1));
        for (int i = 1; i <= 100; ++i) {
            QPainterPath path;
            path.arcMoveTo(box, 0.5 * 180 / M_PI);
            // arcTo wants a start and a sweep in degrees, not an end angle, so 0.5 is left out of
            // the last argument; the longest sweep is 5 radians, about 286 degrees.
            path.arcTo(box, 0.5 * 180 / M_PI, i * 0.05 * 180 / M_PI);
            p.drawPath(path);
        }
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_FloorArcs);

void BM_SurfacePrintText(benchmark::State &state)
{
    auto s = makeSurface();
    for (auto _ : state)
        for (int i = -15; i <= 15; ++i) {
            // The point comes before the number because the text belongs at that place; the floor
            // below likewise puts a pixel and then draws at textAt(i, 0).
            s->point(i, 0);
            s->print({qint16(i)});
        }
    state.SetItemsProcessed(state.iterations() * 31);
}
BENCHMARK(BM_SurfacePrintText);

void BM_FloorPrintText(benchmark::State &state)
{
    auto s = makeSurface();
    bench::Floor floor(*s, 15);
    for (auto _ : state) {
        QPainter p(&floor.image);
        bench::printLikeTheSurface(p, floor.font);
        for (int i = -15; i <= 15; ++i) {
            floor.put(i, 0, 1, 0xFF000000);
            // The number texts are ready before the loop and indexed from the lowest: -15 is entry
            // 0, 15 is entry 30.
            p.drawStaticText(floor.textAt(i, 0), floor.numbers[std::size_t(i + 15)]);
        }
    }
    state.SetItemsProcessed(state.iterations() * 31);
}
BENCHMARK(BM_FloorPrintText);

// The points window open, its picture box at hand.
common::Surface *pointsSurface(std::unique_ptr<QObject> &run)
{
    using common::testing::control;
    // The program is handed to the caller through run, which must outlive any use of the returned
    // surface.
    run = mirel::start();
    control<QRadioButton>("Form1", "Option1")->click();
    control<QPushButton>("Form1", "Command1")->click();
    return control<common::Surface>("Form2", "Picture1");
}

// The points window with the point (2,5; -1) and the axis limit typed: its plot button.
QPushButton *pointsPlot(std::unique_ptr<QObject> &run, int limit)
{
    using common::testing::control;
    pointsSurface(run);
    control<QLineEdit>("Form2", "Text1")->setText("2,5");
    control<QLineEdit>("Form2", "Text2")->setText("-1");
    control<QLineEdit>("Form2", "Text5")->setText(QString::number(limit));
    return control<QPushButton>("Form2", "Command1");
}

// The points window's plot, clicked as a user would.
void BM_PointsWindowPlot(benchmark::State &state)
{
    std::unique_ptr<QObject> run;
    QPushButton *plot = pointsPlot(run, int(state.range(0)));
    bench::passes(state, [&] { plot->click(); });
}
// At the usual limit, and at the largest the 16-bit box takes.
BENCHMARK(BM_PointsWindowPlot)->Arg(15)->Arg(32767)->Unit(benchmark::kMicrosecond);

// The same plane, point mark, dot and label straight into an image of the picture box's size.
void BM_FloorPointsWindowPlot(benchmark::State &state)
{
    std::unique_ptr<QObject> run;
    QPushButton *plot = pointsPlot(run, int(state.range(0)));
    common::Surface *s = common::testing::control<common::Surface>("Form2", "Picture1");
    bench::Floor floor(*s, int(state.range(0)));
    const double x = 2.5, y = -1;
    // The label is laid out once, ahead of the timed loop, so the floor pays for drawing it but
    // not for building it.
    const QStaticText label = bench::laidOut(
        QStringLiteral(" (") + common::printedNumber(common::truncated32(x, 2)) + QStringLiteral(";")
            + common::printedNumber(common::truncated32(y, 2)) + QStringLiteral(")"),
        floor.font);
    const auto draw = [&] {
        floor.plane(3);   // over the last, as the window draws it
        QPainter p(&floor.image);
        bench::printLikeTheSurface(p, floor.font);
        p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::red);
        // Both radii use sx, so the mark stays round in pixels even where the two axis scales
        // differ.
        p.drawEllipse(floor.at(x, y), 0.1 * floor.sx, 0.1 * floor.sx);
        // Must follow the ellipse, whose red filling would otherwise cover the dot.
        floor.put(x, y, 1, 0xFF0000FF);
        p.setPen(Qt::blue);
        p.drawStaticText(floor.textAt(x, y), label);
    };
    for (auto _ : state) {
        draw();
        benchmark::DoNotOptimize(floor.image.constBits());
    }
    floor.image.fill(Qt::white);   // one drawing each: smoothed glyphs darken with every one
    draw();
    // The first click on this button, made after the timing, so the window's picture holds one
    // drawing, just like the refilled floor image.
    plot->click();
    state.counters["pixels_apart"] = common::testing::pixelsApart(floor.image, s->image());
}
BENCHMARK(BM_FloorPointsWindowPlot)->Arg(15)->Arg(32767)->Unit(benchmark::kMicrosecond);

// The points window's plane alone, on its picture box, at the usual and the largest limit.
void BM_Plane(benchmark::State &state)
{
    std::unique_ptr<QObject> run;
    common::Surface *s = pointsSurface(run);
    common::PlaneParams plane;
    // The limit is a qint16, so 32767 is the largest argument that survives the cast.
    plane.limit = qint16(state.range(0));
    plane.axisWidth = 3;
    bench::passes(state, [&] { common::drawPlane(*s, plane); });
}
BENCHMARK(BM_Plane)->Arg(15)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_FloorPlane(benchmark::State &state)
{
    std::unique_ptr<QObject> run;
    common::Surface *s = pointsSurface(run);
    bench::Floor floor(*s, int(state.range(0)));
    for (auto _ : state) {
        floor.plane(3);
        benchmark::DoNotOptimize(floor.image.constBits());
    }
    // One plane each on a white picture: smoothed glyphs would darken with every pass.
    floor.image.fill(Qt::white);
    floor.plane(3);
    common::PlaneParams plane;
    plane.limit = qint16(state.range(0));
    plane.axisWidth = 3;
    // The window's surface gets its plane here, after the timing, with the same limit and axis
    // width 3 as the floor; otherwise pixels_apart would count differences of settings.
    common::drawPlane(*s, plane);
    state.counters["pixels_apart"] = common::testing::pixelsApart(floor.image, s->image());
}
BENCHMARK(BM_FloorPlane)->Arg(15)->Arg(32767)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::run(argc, argv);
}
