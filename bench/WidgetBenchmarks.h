#pragma once

// The start of a benchmark of widgets: Google Benchmark's runs in a
// QApplication, on the offscreen platform unless QT_QPA_PLATFORM says
// otherwise.

#include <QApplication>
#include <QtGlobal>

#include <benchmark/benchmark.h>

namespace tessivarne {

inline int runWidgetBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace tessivarne
