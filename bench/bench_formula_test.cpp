// REZU: a whole test pass through the windows' buttons (nine tasks opened, answered and
// charted, the verdict, the continue button), and the scoring arithmetic alone.
#include "formula_test/program.h"
#include "formula_test/scoring.h"

#include <QAbstractButton>
#include <QApplication>

#include "qt_benchmark.h"

#include <benchmark/benchmark.h>

namespace {

// Takes the first top-level window with this object name and searches its children; the result is
// null when the window or the button is not found, and the callers click it unchecked.
QAbstractButton *button(const char *form, const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(form))
            return w->findChild<QAbstractButton *>(QString::fromLatin1(name));
    return nullptr;
}

// Argument 0 answers each task correctly at the first attempt; argument 1 picks a wrong option
// first and then the right one, which adds two clicks per task.
void BM_TestPass(benchmark::State &state)
{
    const bool secondAttempts = state.range(0) != 0;
    auto run = formula_test::start();
    QAbstractButton *start = button("Form1", "Command1");
    start->click();
    QAbstractButton *tasks[9], *options[4];
    for (int k = 0; k < 9; ++k)
        tasks[k] = button("Form2", qPrintable(QStringLiteral("Command%1").arg(k + 1)));
    for (int j = 0; j < 4; ++j)
        options[j] = button("Form2", qPrintable(QStringLiteral("Option%1").arg(j + 1)));
    QAbstractButton *first = button("Form2", "Command10");
    QAbstractButton *second = button("Form2", "Command11");
    QAbstractButton *next = button("Form2", "Command12");
    // The buttons are looked up once and reused. Each pass closes with the continue and start
    // clicks, so the next one begins where the click before the loop left the first; both clicks
    // are part of the measured pass.
    bench::passes(state, [&] {
        for (int k = 1; k <= 9; ++k) {
            // rightOptions is read from index 1 to 9, while tasks and options count from 0.
            const int right = formula_test::rightOptions[k];
            tasks[k - 1]->click();
            // right % 4 + 1 is a different option that stays within 1 to 4: 1 gives 2, and 4 wraps
            // round to 1.
            options[(secondAttempts ? right % 4 + 1 : right) - 1]->click();
            first->click();
            if (secondAttempts) {
                options[right - 1]->click();
                second->click();
            }
        }
        next->click();
        start->click();
    });
}
BENCHMARK(BM_TestPass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Scoring(benchmark::State &state)
{
    for (auto _ : state) {
        // One iteration covers 19 scores, 0 to 90 in steps of 5, so the reported time is for all
        // of them together.
        for (qint16 tenths = 0; tenths <= 90; tenths += 5) {
            const float p = formula_test::percentage(tenths);
            benchmark::DoNotOptimize(formula_test::percentageText(p));
            benchmark::DoNotOptimize(formula_test::pointsText(tenths));
            benchmark::DoNotOptimize(formula_test::gradeMessage(5, p, formula_test::Attempt::Second));
        }
    }
}
BENCHMARK(BM_Scoring)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    return bench::run(argc, argv);
}
