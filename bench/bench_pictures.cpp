// Drawing REZU's pictures: the rules card and the 54 task, answer and hint pictures.
#include "pictures/pictures.h"
#include "style.h"

#include <QApplication>

#include "qt_benchmark.h"

#include <benchmark/benchmark.h>

namespace {

void allPictures(benchmark::State &state)
{
    // The pictures are built before the timed loop, so the time is that of render alone: the card
    // plus 6 lists of 9 tasks, 55 in all.
    std::vector<common::formula::Picture> pictures = {formula_test::rulesCardPicture()};
    for (int list = 1; list <= 6; ++list)
        for (int task = 1; task <= 9; ++task)
            pictures.push_back(formula_test::taskPicture(list, task));
    for (auto _ : state)
        for (const auto &p : pictures)
            benchmark::DoNotOptimize(common::formula::render(p));
    // Counts pictures rather than iterations, so the rate reads as pictures per second.
    state.SetItemsProcessed(state.iterations() * int64_t(pictures.size()));
}
BENCHMARK(allPictures)->Unit(benchmark::kMillisecond);

// The card also takes part in allPictures; timed alone, its share of that total can be told.
void rulesCard(benchmark::State &state)
{
    const auto card = formula_test::rulesCardPicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(common::formula::render(card));
}
BENCHMARK(rulesCard)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::run(argc, argv);
}
