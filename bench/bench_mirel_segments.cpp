// Mirel's segments window on screen: a segment plotted at the usual axis limit and at
// large ones, the example figure with its 130 drawing pauses, and one pause alone.
#include "mirel/example_figure.h"
#include "mirel/program.h"

#include "common/plane.h"
#include "common/surface.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "floor.h"
#include "qt_benchmark.h"

#include <benchmark/benchmark.h>

namespace {

QWidget *window(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

template <class T>
T *control(const char *form, const char *name)
{
    return window(form)->findChild<T *>(QString::fromUtf8(name));
}

std::unique_ptr<QObject> openSegmentsWindow()
{
    auto program = mirel::start();
    control<QRadioButton>("Form1", "Option2")->click();
    control<QPushButton>("Form1", "Command1")->click();
    return program;
}

// The plot button at the axis limit given, the segment from corner to corner.
void plotSegment(benchmark::State &state)
{
    auto program = openSegmentsWindow();
    const QString n = QString::number(state.range(0));
    control<QLineEdit>("Form3", "Text5")->setText(n);
    control<QLineEdit>("Form3", "Text1")->setText(n);
    control<QLineEdit>("Form3", "Text2")->setText("-" + n);
    control<QLineEdit>("Form3", "Text3")->setText("-" + n);
    control<QLineEdit>("Form3", "Text4")->setText(n);
    auto *plane = control<common::Surface>("Form3", "Picture1");
    auto *button = control<QPushButton>("Form3", "Command1");
    bench::passes(state, [&] {
        plane->clear();   // every plot draws over the last; start each from an empty plane
        button->click();
    });
}
BENCHMARK(plotSegment)->Arg(15)->Arg(1000)->Arg(5000)->Arg(32767)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of a segment plot: the plane, then the segment of width 3 from corner to corner.
void plotSegmentFloor(benchmark::State &state)
{
    auto program = openSegmentsWindow();
    const int n = int(state.range(0));
    bench::Floor floor(*control<common::Surface>("Form3", "Picture1"), n);
    for (auto _ : state) {
        floor.image.fill(Qt::white);
        floor.plane(2);
        QPainter p(&floor.image);
        p.setPen(QPen(Qt::red, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 0), QPointF(floor.image.width() - 1, floor.image.height() - 1));
    }
}
BENCHMARK(plotSegmentFloor)->Arg(15)->Arg(32767)->Unit(benchmark::kMillisecond)->UseRealTime();

// The example button at the scale given: the plane, 131 segments and 130 pauses.
void example(benchmark::State &state)
{
    auto program = openSegmentsWindow();
    control<QLineEdit>("Form3", "Text14")->setText(QString::number(state.range(0)));
    auto *plane = control<common::Surface>("Form3", "Picture1");
    auto *button = control<QPushButton>("Form3", "Command2");
    const int presents0 = plane->presents();
    bench::passes(state, [&] { button->click(); });
    state.counters["presents"] =
        benchmark::Counter(plane->presents() - presents0, benchmark::Counter::kAvgIterations);
}
BENCHMARK(example)->Arg(18)->Arg(32767)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The example's drawing apart from its pauses: the plane at the scale given and the 131
// segments, each presented as the button presents it.
void exampleDrawing(benchmark::State &state)
{
    auto program = openSegmentsWindow();
    auto *s = control<common::Surface>("Form3", "Picture1");
    common::PlaneParams plane;
    plane.limit = qint16(state.range(0));
    plane.clearFirst = true;
    plane.axisOrder = common::PlaneParams::AxisOrder::YFirst;
    plane.gridOrder = common::PlaneParams::GridOrder::VerticalFirst;
    bench::passes(state, [&] {
        common::drawPlane(*s, plane);
        s->setPenWidth(5);
        for (const mirel::FigureSegment &segment : mirel::exampleFigure()) {
            s->line(segment.from.x, segment.from.y, segment.to.x, segment.to.y, 255);
            s->present();
        }
    });
}
BENCHMARK(exampleDrawing)->Arg(18)->Arg(32767)->Unit(benchmark::kMillisecond)->UseRealTime();

void exampleDrawingFloor(benchmark::State &state)
{
    auto program = openSegmentsWindow();
    const int n = int(state.range(0));
    bench::Floor floor(*control<common::Surface>("Form3", "Picture1"), n);
    for (auto _ : state) {
        floor.image.fill(Qt::white);
        floor.plane(1);
        QPainter p(&floor.image);
        p.setPen(QPen(Qt::red, 5, Qt::SolidLine, Qt::RoundCap));
        for (const mirel::FigureSegment &segment : mirel::exampleFigure())
            p.drawLine(QPointF((segment.from.x + n) * floor.sx, (segment.from.y - n) * floor.sy),
                       QPointF((segment.to.x + n) * floor.sx, (segment.to.y - n) * floor.sy));
    }
}
BENCHMARK(exampleDrawingFloor)->Arg(18)->Arg(32767)->Unit(benchmark::kMillisecond)->UseRealTime();

// One drawing pause: 5 231 731 passes of the empty float-stepped loop, alone and, as in the
// example, right after a segment is drawn (the painter's vector code leaves the processor in
// a state that slows the loop's scalar float additions on some machines).
void pause(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(mirel::drawingPause());
}
BENCHMARK(pause)->Unit(benchmark::kMillisecond);

void pauseAfterASegment(benchmark::State &state)
{
    common::Surface surface;
    surface.resize(850, 750);
    surface.setScale(-18, 18, 18, -18);
    surface.setPenWidth(5);
    for (auto _ : state) {
        surface.line(2, 6, 2, 8, 255);
        surface.present();
        benchmark::DoNotOptimize(mirel::drawingPause());
    }
}
BENCHMARK(pauseAfterASegment)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::run(argc, argv);
}
