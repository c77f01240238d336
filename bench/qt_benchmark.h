#pragma once
// The main of every benchmark program: a Qt application (offscreen unless a platform is
// named), the comma locale of the Russian user, the suite's look, then the benchmarks.
#include "common/style.h"

#include <QApplication>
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

} // namespace bench
