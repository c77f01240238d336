// Vavivezoda's angle-bisector (Form6) and triangle (Form7) windows step by step, on
// screen: the time of each step in the normal order, and of the steps that draw wider
// when run again after a later one.
#include "constructions/program.h"

#include "common/test_support.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include "qt_benchmark.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using common::testing::control;

QPushButton *stepButton(const QString &form, int k)
{
    return control<QPushButton>(form, QStringLiteral("Command%1").arg(k));
}

// The window `form` opened from the selection window and the steps in `before` run;
// then step `k` clicked again and again (a done step draws its figure over the old one).
void timeStep(benchmark::State &state, int form, const std::vector<int> &before, int k)
{
    auto program = constructions::start();
    const QString name = QStringLiteral("Form%1").arg(form);
    control<QRadioButton>("Form1", QStringLiteral("Option%1").arg(form - 1))->click();
    control<QPushButton>("Form1", "Command1")->click();
    for (int step : before)
        stepButton(name, step)->click();
    QPushButton *button = stepButton(name, k);
    bench::passes(state, [&] { button->click(); });
}

// Step k after steps 1 ... k - 1, the normal order.
void stepsBefore(benchmark::State &state, int form)
{
    const int k = int(state.range(0));
    std::vector<int> before;
    for (int i = 1; i < k; ++i)
        before.push_back(i);
    timeStep(state, form, before, k);
}

void bisectorStep(benchmark::State &state)
{
    stepsBefore(state, 6);
}
BENCHMARK(bisectorStep)->DenseRange(1, 6)->Unit(benchmark::kMillisecond)->UseRealTime();

void triangleStep(benchmark::State &state)
{
    stepsBefore(state, 7);
}
BENCHMARK(triangleStep)->DenseRange(1, 6)->Unit(benchmark::kMillisecond)->UseRealTime();

// Step 2 run again sets the width 3: the arc about B and the bisector then draw 3 wide.
void bisectorArcAboutBAtWidth3(benchmark::State &state)
{
    timeStep(state, 6, {1, 2, 3, 4, 5, 6, 2}, 5);
}
BENCHMARK(bisectorArcAboutBAtWidth3)->Unit(benchmark::kMillisecond)->UseRealTime();

void bisectorAtWidth3(benchmark::State &state)
{
    timeStep(state, 6, {1, 2, 3, 4, 5, 6, 2}, 6);
}
BENCHMARK(bisectorAtWidth3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The arc about C through A after step 2 again: 11 800 arcs 3 pixels wide.
void triangleArcAboutCAtWidth3(benchmark::State &state)
{
    timeStep(state, 7, {1, 2, 3, 4, 5, 6, 2}, 5);
}
BENCHMARK(triangleArcAboutCAtWidth3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return bench::run(argc, argv);
}
