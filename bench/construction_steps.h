#pragma once
// Timing the step buttons of a Vavivezoda construction window on screen: the time of a
// step and how often its pictures present while it draws (about every 15 ms).
#include "constructions/program.h"

#include "common/surface.h"

#include "qt_benchmark.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

namespace bench {

inline QWidget *topLevel(const QString &name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

// The window `form` opened by its option, the buttons `before` clicked in order; then the
// button `timed` clicked again and again (a done step stays clickable and draws its figure
// over the old one).
inline void timeStep(benchmark::State &state, const QString &form, const QString &option,
                     const QStringList &before, const QString &timed)
{
    auto program = constructions::start();
    topLevel(QStringLiteral("Form1"))->findChild<QRadioButton *>(option)->click();
    topLevel(QStringLiteral("Form1"))->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
    QWidget *w = topLevel(form);
    for (const QString &b : before)
        w->findChild<QPushButton *>(b)->click();
    auto *given = w->findChild<common::Surface *>(QStringLiteral("Picture1"));
    auto *construction = w->findChild<common::Surface *>(QStringLiteral("Picture2"));
    const int presents0 = given->presents() + construction->presents();
    QPushButton *button = w->findChild<QPushButton *>(timed);
    QElapsedTimer clock;
    double ms = 0;   // of the clicks alone
    bench::passes(state, [&] {
        clock.start();
        button->click();
        ms += double(clock.nsecsElapsed()) / 1e6;
    });
    const int presents = given->presents() + construction->presents() - presents0;
    state.counters["presents"] = benchmark::Counter(presents, benchmark::Counter::kAvgIterations);
    state.counters["ms_per_present"] = presents > 0 ? ms / presents : 0;
}

} // namespace bench
