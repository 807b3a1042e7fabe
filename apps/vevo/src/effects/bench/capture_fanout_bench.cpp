// The GUI thread's work for one captured picture of the primary screen: the grab, the RGBA frame
// and its fan-out, to one sink and to eight (goal: eight under 1.2 times one). Needs a display
// (scripts/with-display.sh).
#include "effects/media_manager.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QVideoSink>

#include <vevo/testsupport/qt_benchmark_main.hpp>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

using namespace Tavrin::Selvo;

void captureAndFanOut(benchmark::State& state)
{
    ScreenDistributor distributor(QGuiApplication::primaryScreen(), nullptr);
    std::vector<std::unique_ptr<QVideoSink>> sinks;
    for (int i = 0; i < state.range(0); ++i)
    {
        sinks.push_back(std::make_unique<QVideoSink>());
        distributor.startCapture(sinks.back().get());
    }
    for (auto _ : state)
        distributor.captureNow();
    for (auto& sink : sinks)
        distributor.stopCapture(sink.get());
}
BENCHMARK(captureAndFanOut)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarksOnDisplay(argc, argv);
}
