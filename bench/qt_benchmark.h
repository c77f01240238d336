#pragma once
// The main of every benchmark program: a Qt application (offscreen unless a platform is
// named), the comma locale of the Russian user, the suite's look, then the benchmarks.
#include "common/style.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <functional>

namespace bench {

inline int run(int argc, char **argv, const std::function<void()> &registerMore = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Russian));   // the user types "0,5"
    common::setupApplication();
    if (registerMore)
        registerMore();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The passes of a benchmark of a window: after each pass, off the clock, what it posted (its
// last repaint, shows and hides, deferred deletes) runs as the event loop runs it between
// a pupil's clicks. Left queued, the events pile up and every later pass pays for the
// queue. Their time per pass is the counter events_ms. This stands where a program's own
// event loop would: the pass has returned, no handler is running, so nothing can re-enter
// one (the programs themselves never run the event loop from a handler).
template <class Pass>
void passes(benchmark::State &state, Pass &&pass)
{
    QElapsedTimer clock;
    qint64 events = 0;
    for (auto _ : state) {
        pass();
        state.PauseTiming();
        clock.start();
        QCoreApplication::processEvents();
        // Outside a running event loop only an explicit send deletes what was left for later.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        events += clock.nsecsElapsed();
        state.ResumeTiming();
    }
    state.counters["events_ms"] = benchmark::Counter(double(events) / 1e6, benchmark::Counter::kAvgIterations);
}

} // namespace bench
