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

// The same on the X display (xcb unless the environment names a platform), for benchmarks that
// draw with OpenGL.
inline int runQtBenchmarksOnDisplay(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vevo::testsupport
