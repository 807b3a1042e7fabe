#pragma once
// The main of a benchmark that needs a Qt GUI application: the offscreen platform, so that it
// runs without a display, and Google Benchmark's own start and end.

#include <QByteArray>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace vevo::testsupport
{

inline int runQtBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vevo::testsupport
