#include "qt_benchmark.h"
// Vavivezoda's bisect-segment window step by step, its window on screen: the time of each
// step and how often its pictures present while the step draws (about every 15 ms).
#include "construction_steps.h"

namespace {

// Form2 on screen with steps 1 ... `before` done; then step `k` timed.
void run(benchmark::State &state, int k, int before)
{
    QStringList done;
    for (int i = 1; i <= before; ++i)
        done.append(QStringLiteral("Command%1").arg(i));
    bench::timeStep(state, QStringLiteral("Form2"), QStringLiteral("Option1"), done,
                    QStringLiteral("Command%1").arg(k));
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
    return bench::run(argc, argv);
}
