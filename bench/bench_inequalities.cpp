// The plot buttons of the second-degree window (against the floor of writing the same
// pixels straight into an image) and of the system window, and the slowest plots the
// axis-limit bound accepts.
#include "inequalities/boundary.h"
#include "inequalities/inequality_window.h"
#include "inequalities/program.h"

#include "common/numbers.h"
#include "common/plane.h"
#include "common/surface.h"

#include "floor.h"
#include "qt_benchmark.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <memory>

namespace {

using namespace inequalities;

QWidget *topLevel(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

// A run with a program window open (choice 2: second degree, 3: system), its boxes typed
// and its sign options clicked.
struct Opened {
    std::unique_ptr<QObject> run = start();
    QWidget *window = nullptr;
    QPushButton *plot = nullptr;

    Opened(int choice, std::initializer_list<std::pair<const char *, QString>> boxes,
           std::initializer_list<const char *> options)
    {
        QWidget *selection = topLevel(QStringLiteral("Form2"));
        selection->findChild<QRadioButton *>(QStringLiteral("Option%1").arg(choice))->click();
        selection->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        window = topLevel(QStringLiteral("Form%1").arg(choice + 2));
        for (const auto &[box, text] : boxes)
            window->findChild<QLineEdit *>(QString::fromUtf8(box))->setText(text);
        for (const char *option : options)
            window->findChild<QRadioButton *>(QString::fromUtf8(option))->click();
        plot = window->findChild<QPushButton *>(QStringLiteral("Command1"));
    }
    common::Surface *surface() const
    {
        return window->findChild<common::Surface *>(QStringLiteral("Picture1"));
    }
};

struct SecondDegree : Opened {
    SecondDegree(const char *k, const char *m, const char *l, int limit, const char *sign)
        : Opened(2, {{"Text1", QString::fromUtf8(k)}, {"Text2", QString::fromUtf8(m)},
                     {"Text3", QString::fromUtf8(l)}, {"Text5", QString::number(limit)}},
                 {sign})
    {
    }
};

// The system window with y > k·x² + m·x + l and y ≷ a·x² + b·x + c.
struct System : Opened {
    System(const char *l, const char *a, const char *c, int limit, const char *secondSign)
        : Opened(3, {{"Text1", QStringLiteral("0")}, {"Text2", QStringLiteral("0")},
                     {"Text3", QString::fromUtf8(l)}, {"Text4", QString::fromUtf8(a)},
                     {"Text6", QStringLiteral("0")}, {"Text7", QString::fromUtf8(c)},
                     {"Text5", QString::number(limit)}},
                 {"Option1", secondSign})
    {
    }
};

void BM_SecondDegreePlot(benchmark::State &state)
{
    SecondDegree w("0,5", "1", "-3", 15, "Option1");
    bench::passes(state, [&] { w.plot->click(); });
}
BENCHMARK(BM_SecondDegreePlot)->Unit(benchmark::kMillisecond);

// The floor: the same plane on an image of the same size, then every curve point and dot
// the plot draws written as its 2x2 square straight into the image's lines.
void BM_SameFloor(benchmark::State &state)
{
    SecondDegree w("0,5", "1", "-3", 15, "Option1");
    bench::Floor floor(*w.surface(), 15);
    const Boundary f{0.5f, 1, -3, true};
    const float n = 15;
    for (auto _ : state) {
        floor.image.fill(Qt::white);
        floor.plane(2);
        common::steppedLoop<float>(-n, n, curveStep, [&](float x) {
            if (const auto y = boundaryValue(f, x))
                floor.put(x, *y, 2, 0xFFFF0000);
        });
        common::steppedLoop<float>(-n, n, latticeStep, [&](float x) {
            const auto h = boundaryValue(f, x);
            common::steppedLoop<float>(-n, n, latticeStep, [&](float y) {
                if (h && dotted(Side::Above, *h, y))
                    floor.put(x, y, 2, 0xFF00FF00);
            });
        });
        benchmark::DoNotOptimize(floor.image.constBits());
    }
}
BENCHMARK(BM_SameFloor)->Unit(benchmark::kMillisecond);

// The slowest plots at the bound: the curve along the bottom edge with every lattice point
// above it dotted, or the curve across the middle with half the lattice dotted.
void BM_SlowestAccepted(benchmark::State &state, const char *l)
{
    SecondDegree w("0", "0", l, axisLimitBound, "Option1");
    bench::passes(state, [&] { w.plot->click(); });
}
BENCHMARK_CAPTURE(BM_SlowestAccepted, curve_and_every_point_but_a_row, "-499,9")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SlowestAccepted, half_dotted, "0")->Unit(benchmark::kMillisecond);

// The system at 15: a straight band and a parabola, both shaded.
void BM_SystemPlot(benchmark::State &state)
{
    System w("-3", "-0,3", "4", 15, "Option4");
    bench::passes(state, [&] { w.plot->click(); });
}
BENCHMARK(BM_SystemPlot)->Unit(benchmark::kMillisecond);

// The slowest system plots at the bound: both curves along the bottom edge with every
// point of both lattices above them dotted, or both across the middle, half of each dotted.
void BM_SystemSlowestAccepted(benchmark::State &state, const char *l)
{
    System w(l, "0", l, axisLimitBound, "Option3");
    bench::passes(state, [&] { w.plot->click(); });
}
BENCHMARK_CAPTURE(BM_SystemSlowestAccepted, curves_and_both_lattices_but_a_row, "-499,9")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SystemSlowestAccepted, half_of_each_dotted, "0")->Unit(benchmark::kMillisecond);

// Their floor: the plane, both curves and the lattice points above them straight into the
// image.
void BM_SystemSlowestFloor(benchmark::State &state, float l)
{
    System w("0", "0", "0", axisLimitBound, "Option3");
    bench::Floor floor(*w.surface(), axisLimitBound);
    const Boundary f{0, 0, l, true};
    const float n = float(axisLimitBound);
    const auto lattice = [&](float step, QRgb c) {
        common::steppedLoop<float>(-n, n, step, [&](float x) {
            const auto h = boundaryValue(f, x);
            common::steppedLoop<float>(-n, n, step, [&](float y) {
                if (h && dotted(Side::Above, *h, y))
                    floor.put(x, y, 2, c);
            });
        });
    };
    for (auto _ : state) {
        floor.image.fill(Qt::white);
        floor.plane(2);
        common::steppedLoop<float>(-n, n, curveStep, [&](float x) {
            if (const auto y = boundaryValue(f, x)) {
                floor.put(x, *y, 2, 0xFF00FF00);
                floor.put(x, *y, 2, 0xFFFF0000);
            }
        });
        lattice(latticeStep, 0xFF00FF00);
        lattice(coarseLatticeStep, 0xFFFF0000);
        benchmark::DoNotOptimize(floor.image.constBits());
    }
}
BENCHMARK_CAPTURE(BM_SystemSlowestFloor, curves_and_both_lattices_but_a_row, -499.9f)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SystemSlowestFloor, half_of_each_dotted, 0.0f)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::run(argc, argv);
}
