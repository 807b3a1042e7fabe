// One icon of the sample character as the content registration makes it: renderSingleFrame at a
// height of 600 with the default mask size (the frame's own), device and context included. On
// Mesa's software rasteriser it should stay under 150 ms. Shares the display check and main of
// scene_frame_bench.cpp.

#include <benchmark/benchmark.h>

#include "framework/rendering/render_single_frame.hpp"

#include <exception>

namespace
{

namespace Fw = Tavrin::Selvo::Framework;

void BM_SampleCharacterIcon(benchmark::State& state)
{
    const QString path = QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json");
    QSize size;
    for (auto _ : state)
    {
        try
        {
            size = Fw::Rendering::renderSingleFrame(path, {600, QSize()}).size();
        }
        catch (const std::exception& e)
        {
            state.SkipWithError(e.what());
            return;
        }
    }
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
}
BENCHMARK(BM_SampleCharacterIcon)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
