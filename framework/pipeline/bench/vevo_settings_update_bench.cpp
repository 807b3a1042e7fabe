// One frame of a live model's mapping: every tracking and automation connection evaluated into
// control values. Goal: under 50 µs per frame for 100 tracking connections (a quarter with Bézier
// curves, a third smoothed) and 10 automation connections over the 49 built-in source values, and
// nothing allocated per frame beyond the returned map once every control has its state.
// Measured (RelWithDebInfo, one core of the CI machine): 25 µs per frame, and the 9 allocations
// of a frame are exactly those of building a map of its 110 controls.
#include "framework/pipeline/source_attributes.hpp"
#include "framework/pipeline/vevo_settings.hpp"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

namespace
{
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
} // namespace

// Counts every allocation of the process while counting is on.
void* operator new(std::size_t size)
{
    if (counting.load(std::memory_order_relaxed))
    {
        allocations.fetch_add(1, std::memory_order_relaxed);
    }
    if (void* p = std::malloc(size == 0 ? 1 : size))
    {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

using namespace Tavrin::Selvo::Framework;

namespace
{

Curve bezierCurve()
{
    Curve curve;
    curve.addKeyframe({0.3f, 0.2f});
    curve.addKeyframe({0.7f, 0.9f});
    for (qsizetype i = 0; i + 1 < curve.keyframes.size(); ++i)
    {
        curve.keyframes[i].type = Curve::InterpolationType::Bezier;
    }
    return curve;
}

ParameterSettings frameDocument(const QList<SourceAttributes::Attribute>& sources)
{
    ParameterSettings settings;
    for (int i = 0; i < 100; ++i)
    {
        ParameterSettings::TrackingConnection c;
        c.sourceId = sources.at(i % sources.size()).id;
        c.controlId = QStringLiteral("Param%1").arg(i);
        c.weight = 0.9f;
        c.weightForceZero = i % 7 == 0;
        if (i % 4 == 0)
        {
            c.curve = bezierCurve();
        }
        if (i % 3 == 0)
        {
            c.smoothLevel = 5;
        }
        settings.trackingConnections.append(c);
    }
    for (int i = 0; i < 10; ++i)
    {
        settings.automationConnections.append(
            ParameterSettings::AutomationConnection::create(QStringLiteral("Auto%1").arg(i), 0, 1));
    }
    return settings;
}

// Frames of slowly moving values around each source's rest.
std::vector<SourceParameters> frames(const QList<SourceAttributes::Attribute>& sources)
{
    std::vector<SourceParameters> result(64);
    for (std::size_t f = 0; f < result.size(); ++f)
    {
        for (const SourceAttributes::Attribute& a : sources)
        {
            const float span = a.max - a.min;
            result[f].insert(a.id, a.base + span * 0.3f * std::sin(0.2f * static_cast<float>(f)));
        }
    }
    return result;
}

void BM_VevoSettingsUpdate(benchmark::State& state)
{
    const QList<SourceAttributes::Attribute> sources = SourceAttributes::attributes().mid(0, 49);
    VevoSettings settings(nullptr);
    settings.setupDefault();
    settings.setParameterSettings(frameDocument(sources));
    const std::vector<SourceParameters> input = frames(sources);
    for (const SourceParameters& frame : input) // every control gets its state, every window fills
    {
        settings.update(std::chrono::milliseconds(16), frame);
    }

    std::size_t f = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(settings.update(std::chrono::milliseconds(16), input[f]));
        f = (f + 1) % input.size();
    }

    // Allocations of one frame beside those of building a map of the same size.
    allocations = 0;
    counting = true;
    const QHash<QString, float> result = settings.update(std::chrono::milliseconds(16), input[0]);
    counting = false;
    const long frameAllocations = allocations.exchange(0);
    counting = true;
    {
        QHash<QString, float> map;
        for (auto it = result.cbegin(); it != result.cend(); ++it)
        {
            map.insert(it.key(), it.value());
        }
        benchmark::DoNotOptimize(map);
    }
    counting = false;
    state.counters["controls"] = static_cast<double>(result.size());
    state.counters["allocs_frame"] = static_cast<double>(frameAllocations);
    state.counters["allocs_map"] = static_cast<double>(allocations.load());
}
BENCHMARK(BM_VevoSettingsUpdate)->Unit(benchmark::kMicrosecond);

} // namespace
