// The curve is evaluated for every tracking connection on every frame.
#include "framework/pipeline/curve.hpp"

#include <benchmark/benchmark.h>

using namespace Tavrin::Selvo::Framework;

namespace
{

Curve curveOf(Curve::InterpolationType type)
{
    Curve curve;
    curve.addKeyframe({0.25f, 0.4f});
    curve.addKeyframe({0.5f, 0.45f});
    curve.addKeyframe({0.75f, 0.9f});
    // Stops before the last keyframe, which starts no section. The three added anchors and the two
    // ends make five keyframes, so four sections get the type.
    for (qsizetype i = 0; i + 1 < curve.keyframes.size(); ++i)
    {
        curve.keyframes[i].type = type;
    }
    return curve;
}

void evaluate(benchmark::State& state, Curve::InterpolationType type)
{
    const Curve curve = curveOf(type);
    float x = 0.0f;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(curve.interpolate(x));
        // About 73 steps cross the range, so each sweep visits all four sections. Subtracting 1
        // instead of restarting at 0 keeps the remainder and shifts the next sweep's sample
        // points.
        x += 0.0137f;
        if (x > 1.0f)
        {
            x -= 1.0f;
        }
    }
}

void BM_CurveLinear(benchmark::State& state)
{
    evaluate(state, Curve::InterpolationType::Linear);
}
void BM_CurveBezier(benchmark::State& state)
{
    evaluate(state, Curve::InterpolationType::Bezier);
}

} // namespace

BENCHMARK(BM_CurveLinear);
BENCHMARK(BM_CurveBezier);
