// Vavivezoda's perpendicular windows and copy-angle window on screen, each step in order.
#include "construction_steps.h"
#include "qt_benchmark.h"

namespace {

struct Construction {
    const char *form, *option;
    // A step's number is its place in this list, not the digit in the button's name: step 7 of
    // Form5 is Command9.
    QStringList steps;
};

const Construction shown[] = {
    {"Form3", "Option2", {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"}},
    {"Form4", "Option3", {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6"}},
    {"Form5", "Option4", {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command9"}},
};

} // namespace

void registerSteps()
{
    // The lambdas keep c by reference, which holds because shown lives as long as the program; k
    // changes each turn, so it is copied.
    for (const Construction &c : shown)
        for (int k = 1; k <= c.steps.size(); ++k)
            benchmark::RegisterBenchmark(QStringLiteral("%1/step%2").arg(c.form).arg(k).toUtf8().constData(),
                                         [&c, k](benchmark::State &state) {
                                             // mid(0, k - 1) gives the steps before k: an empty
                                             // list for k = 1, Command1 and Command2 for k = 3,
                                             // where steps[2] is timed.
                                             bench::timeStep(state, c.form, c.option, c.steps.mid(0, k - 1),
                                                             c.steps[k - 1]);
                                         })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    // Arcs run again after the last step, at the wider pen it left (3, or 2 in Form5).
    for (const auto &[c, k] : {std::pair{&shown[0], 4}, {&shown[0], 5}, {&shown[1], 4}, {&shown[1], 5}, {&shown[2], 6}})
        benchmark::RegisterBenchmark(QStringLiteral("%1/step%2_after_last").arg(c->form).arg(k).toUtf8().constData(),
                                     [c = c, k = k](benchmark::State &state) {
                                         // The full list counts as done, so step k is a repeat:
                                         // {&shown[2], 6} has all seven Form5 steps behind it and
                                         // times Command6.
                                         bench::timeStep(state, c->form, c->option, c->steps, c->steps[k - 1]);
                                     })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
}

int main(int argc, char **argv)
{
    // No BENCHMARK macro is used here, so registerSteps must be handed over for the timings to
    // exist.
    return bench::run(argc, argv, registerSteps);
}
