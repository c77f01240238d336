// Mirel's two-lines and line-and-parabola plot buttons: the usual axis limit 15 and the
// slowest plots the axis-limit bound accepts.
#include "mirel/lines.h"
#include "common/surface.h"

#include "floor.h"
#include "mirel/program.h"

#include "qt_benchmark.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace {

QWidget *topLevel(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

// A run with a program window open (Option3: two lines, Option4: line and parabola) and
// its boxes filled.
struct Plot {
    std::unique_ptr<QObject> run = mirel::start();
    QPushButton *button = nullptr;

    Plot(const char *option, const char *form, std::initializer_list<std::pair<const char *, QString>> boxes)
    {
        QWidget *selection = topLevel(QStringLiteral("Form1"));
        selection->findChild<QRadioButton *>(QString::fromUtf8(option))->click();
        selection->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        QWidget *window = topLevel(QString::fromUtf8(form));
        for (const auto &[name, text] : boxes)
            window->findChild<QLineEdit *>(QString::fromUtf8(name))->setText(text);
        button = window->findChild<QPushButton *>(QStringLiteral("Command1"));
        surface = window->findChild<common::Surface *>(QStringLiteral("Picture1"));
    }
    common::Surface *surface = nullptr;
};

// The floor of a curve plot: the plane, then two points of width 2 a pass straight into
// the image.
template <class Curves>
void curveFloor(benchmark::State &state, const Plot &p, float step, Curves &&curves)
{
    bench::Floor floor(*p.surface, int(state.range(0)));
    const float n = float(state.range(0));
    for (auto _ : state) {
        floor.image.fill(Qt::white);
        floor.plane(2);
        common::steppedLoop<float>(-n, n, step, [&](float x) { curves(floor, x); });
        benchmark::DoNotOptimize(floor.image.constBits());
    }
}

// Two lines crossing the whole plane, so that most of their points land on the surface.
void BM_TwoLines(benchmark::State &state)
{
    Plot p("Option3", "Form4", {{"Text1", "1"}, {"Text2", "0"}, {"Text3", "-1"}, {"Text4", "0,5"},
                                {"Text5", QString::number(state.range(0))}});
    bench::passes(state, [&] { p.button->click(); });
    state.counters["passes"] = double(2 * state.range(0)) / double(mirel::twoLinesStep);   // about
}
BENCHMARK(BM_TwoLines)->Arg(15)->Arg(mirel::axisLimitBound)->Unit(benchmark::kMillisecond);

void BM_TwoLinesFloor(benchmark::State &state)
{
    Plot p("Option3", "Form4", {});
    curveFloor(state, p, mirel::twoLinesStep, [](bench::Floor &f, float x) {
        f.put(x, mirel::lineOrdinate(x, 1, 0), 2, 0xFFFF00FF);
        f.put(x, mirel::lineOrdinate(x, -1, 0.5f), 2, 0xFFFF0000);
    });
}
BENCHMARK(BM_TwoLinesFloor)->Arg(15)->Arg(mirel::axisLimitBound)->Unit(benchmark::kMillisecond);

void BM_LineParabola(benchmark::State &state)
{
    Plot p("Option4", "Form5", {{"Text1", "1"}, {"Text2", "1"},
                                {"Text5", QString::number(state.range(0))}});
    bench::passes(state, [&] { p.button->click(); });
}
BENCHMARK(BM_LineParabola)->Arg(15)->Arg(mirel::axisLimitBound)->Unit(benchmark::kMillisecond);

void BM_LineParabolaFloor(benchmark::State &state)
{
    Plot p("Option4", "Form5", {});
    curveFloor(state, p, mirel::lineParabolaStep, [](bench::Floor &f, float x) {
        f.put(x, mirel::lineOrdinate(x, 1, 1), 2, 0xFFFF00FF);
        f.put(x, mirel::parabolaOrdinate(x), 2, 0xFFFF0000);
    });
}
BENCHMARK(BM_LineParabolaFloor)->Arg(15)->Arg(mirel::axisLimitBound)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::run(argc, argv);
}
