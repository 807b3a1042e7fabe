// How long the GUI thread gives a video pipeline whose streaming thread is held up inside its sink
// (a frame's hand-over that never returns) before it lets the pipeline go: the bound of the
// pipelines' end, 3 s (goal: under 4.5 s wall time beside busy loops). The held thread is let go
// after each round; a round in which the pipeline went before its thread was held fails.
#include "develop/video_pipeline.hpp"

#include <vevo/gststall/gst_stall.hpp>
#include <vevo/testsupport/qt_benchmark_main.hpp>
#include <vevo/testsupport/test_videos.hpp>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

using Tavrin::Selvo::QtEx::VideoPipeline;

namespace
{

void BM_HeldPipelineEnd(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("clip.avi"));
    if (!vevo::testsupport::runFfmpeg(
            {"-f", "lavfi", "-i", "testsrc=size=64x48:rate=30:duration=2", "-c:v", "mjpeg", path}))
    {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        vevo::gststall::release();
        vevo::gststall::holdPulledSample(std::chrono::hours(1));
        auto pipeline = std::make_unique<VideoPipeline>(path);
        if (!QTest::qWaitFor([] { return vevo::gststall::pullHolds() == 1; }, 20000))
        {
            state.SkipWithError("the streaming thread was never held");
            return;
        }
        state.ResumeTiming();
        pipeline.reset();
        state.PauseTiming();
        const bool heldStill = vevo::gststall::pullHoldsDone() == 0;
        vevo::gststall::release();
        const bool letGo = QTest::qWaitFor([] { return vevo::gststall::pullHoldsDone() == 1; }, 20000);
        state.ResumeTiming();
        if (!heldStill || !letGo)
        {
            state.SkipWithError("the pipeline went only after its thread");
            return;
        }
    }
}
BENCHMARK(BM_HeldPipelineEnd)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return vevo::testsupport::runQtBenchmarks(argc, argv);
}
