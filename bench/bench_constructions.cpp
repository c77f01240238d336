// Vavivezoda's bisect-segment window step by step, its window on screen: the time of each
// step and how often its pictures present while the step draws (about every 15 ms).
#include "constructions/program.h"

#include "common/surface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

namespace {

QWidget *window(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name))
            return w;
    return nullptr;
}

QPushButton *step(int k)
{
    return window("Form2")->findChild<QPushButton *>(QStringLiteral("Command%1").arg(k));
}

// Form2 on screen with steps 1 ... `before` done; then step `k` timed, again and again
// (a done step stays clickable and draws its figure over the old one).
void run(benchmark::State &state, int k, int before)
{
    auto program = constructions::start();
    window("Form1")->findChild<QRadioButton *>(QStringLiteral("Option1"))->click();
    window("Form1")->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    for (int i = 1; i <= before; ++i)
        step(i)->click();
    auto *given = window("Form2")->findChild<common::Surface *>(QStringLiteral("Picture1"));
    auto *construction = window("Form2")->findChild<common::Surface *>(QStringLiteral("Picture2"));
    const int presents0 = given->presents() + construction->presents();
    QPushButton *button = step(k);
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state)
        button->click();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    const int presents = given->presents() + construction->presents() - presents0;
    state.counters["presents"] = benchmark::Counter(presents, benchmark::Counter::kAvgIterations);
    state.counters["ms_per_present"] = presents > 0 ? ms / presents : 0;
}

void stepInOrder(benchmark::State &state)
{
    const int k = int(state.range(0));
    run(state, k, k - 1);
}
BENCHMARK(stepInOrder)->DenseRange(1, 5)->Unit(benchmark::kMillisecond)->UseRealTime();

// Step 4 run again after step 5: its 43 801 arcs drawn 3 pixels wide.
void arcAboutBAtWidth3(benchmark::State &state)
{
    run(state, 4, 5);
}
BENCHMARK(arcAboutBAtWidth3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
