/*
 * Times SourceParametersEstimator on two inputs that already hold 60 frames of history. One
 * benchmark repeats the prediction over that fixed history; the other first pushes a new frame
 * into both inputs, so its time advances with every iteration.
 */
#include "framework/pipeline/source_attributes.hpp"
#include "framework/pipeline/source_parameters_estimator.hpp"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace Tavrin::Selvo::Framework;

namespace
{

constexpr qint64 T = 1'700'000'000'000;
// Integer division gives 16, so 60 frames cover 960 ms.
constexpr qint64 frameMs = 1000 / 60;

// Every built-in id, moving a little inside its range.
SourceParameters frameValues(const QList<SourceAttributes::Attribute>& attributes, int frame, float phase)
{
    SourceParameters values;
    for (const auto& a : attributes)
    {
        const float middle = (a.max + a.min) / 2.0f;
        // The swing is 30 % of the range either side of the middle: for 0..1 the value stays
        // within 0.2..0.8.
        values.insert(a.id, middle + (a.max - a.min) * 0.3f * std::sin(0.1f * float(frame) + phase));
    }
    return values;
}

// Two inputs pushing all 49 built-in ids at 60 Hz, with a full second of history.
struct TwoInputs
{
    TwoInputs() : clock(T)
    {
        attributes = SourceAttributes::attributes().mid(0, 49);
        for (int frame = 0; frame < 60; ++frame)
        {
            push(frame);
        }
    }
    void push(int frame)
    {
        const qint64 time = T + frame * frameMs;
        clock.setMSecsSinceEpoch(time);
        estimator.inputs["camera"].push(time, frameValues(attributes, frame, 0.0f), 1.0f);
        estimator.inputs["phone"].push(time, frameValues(attributes, frame, 0.5f), 0.5f);
    }

    ManualTrackingClock clock;
    QList<SourceAttributes::Attribute> attributes;
    SourceParametersEstimator estimator;
};

void BM_Predict(benchmark::State& state)
{
    TwoInputs setup;
    // One frame after the last push: frame 59 lies at T + 944, this at T + 960.
    const qint64 now = T + 60 * frameMs;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(setup.estimator.predict(now));
    }
}
BENCHMARK(BM_Predict)->Unit(benchmark::kMicrosecond);

// A whole frame: both inputs push, then the prediction.
void BM_PushAndPredict(benchmark::State& state)
{
    TwoInputs setup;
    // Continues after the set-up's frame 59, so the pushed times keep rising.
    int frame = 60;
    for (auto _ : state)
    {
        setup.push(frame);
        benchmark::DoNotOptimize(setup.estimator.predict(T + frame * frameMs));
        ++frame;
    }
}
BENCHMARK(BM_PushAndPredict)->Unit(benchmark::kMicrosecond);

} // namespace
