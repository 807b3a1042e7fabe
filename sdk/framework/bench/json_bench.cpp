// Speed and memory of the JSON reader. Goals: a 1 MB motion parses in under 10 ms;
// hostile files stay linear: an object of 65,536 keys built to collide in a hash index,
// rendering a container that a reader takes as text (20k numbers; a 110 KB pose file with
// an array as "Id"); a 50 MB array of numbers parses in under 1 GB at its peak (run
// BM_ParseNumberArray alone: its counters give the allocator's peak and the process's).

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../tests/JsonCollidingKeys.h"
#include "Effect/VantorPose.hpp"
#include "Utils/VantorJson.hpp"
#include "VantorFramework.hpp"

using namespace Vantor::Framework;

namespace
{

// malloc and free, keeping the peak of the bytes held (as malloc counts them).
class HeapAllocator : public IVantorAllocator
{
public:
    void* Allocate(const vtrSizeInt size) override { return Held(std::malloc(size)); }
    void Deallocate(void* memory) override { Free(memory); }
    void* AllocateAligned(const vtrSizeInt size, const vtrUint32 alignment) override
    {
        return Held(std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment));
    }
    void DeallocateAligned(void* memory) override { Free(memory); }

    size_t Peak() const { return _peak; }
    void ResetPeak() { _peak = _held; }

private:
    void* Held(void* memory)
    {
        _held += malloc_usable_size(memory);
        _peak = _held > _peak ? _held : _peak;
        return memory;
    }
    void Free(void* memory)
    {
        _held -= malloc_usable_size(memory);
        std::free(memory);
    }

    size_t _held = 0;
    size_t _peak = 0;
};

class Framework
{
public:
    Framework()
    {
        VantorFramework::StartUp(&allocator, nullptr);
        VantorFramework::Initialize();
    }
    ~Framework()
    {
        VantorFramework::Dispose();
        VantorFramework::CleanUp();
    }
    HeapAllocator allocator;
};

Utils::VantorJson* Parse(const std::string& text)
{
    return Utils::VantorJson::Create(reinterpret_cast<const vtrByte*>(text.data()),
                                     static_cast<vtrUint32>(text.size()));
}

std::string NumberArray(int count)
{
    std::string text = "[\n";
    for (int i = 0; i < count; ++i)
    {
        text += std::to_string(i % 1000) + ".25,\n";
    }
    return text + "]";
}

// A keyframe motion as the editor writes it: one value per line, curves of bezier and
// linear segments, until the text reaches targetBytes.
std::string MotionText(size_t targetBytes)
{
    std::string text =
        "{\n\t\"Version\": 3,\n\t\"Meta\": {\n\t\t\"Duration\": 10.0,\n\t\t\"Fps\": 30.0,\n"
        "\t\t\"Loop\": true,\n\t\t\"AreBeziersRestricted\": true,\n\t\t\"CurveCount\": 0,\n"
        "\t\t\"TotalSegmentCount\": 0,\n\t\t\"TotalPointCount\": 0,\n\t\t\"UserDataCount\": 0,\n"
        "\t\t\"TotalUserDataSize\": 0\n\t},\n\t\"Curves\": [\n";
    char number[32];
    unsigned seed = 1;
    int curve = 0;
    while (text.size() < targetBytes)
    {
        if (curve > 0)
        {
            text += ",\n";
        }
        text += "\t\t{\n\t\t\t\"Target\": \"Parameter\",\n\t\t\t\"Id\": \"ParamCurve" +
                std::to_string(curve++) + "\",\n\t\t\t\"Segments\": [\n";
        text += "\t\t\t\t0,\n\t\t\t\t0";
        for (int segment = 0; segment < 60; ++segment)
        {
            seed = seed * 1103515245u + 12345u;
            const bool bezier = (seed >> 16) % 2 == 0;
            text += bezier ? ",\n\t\t\t\t1" : ",\n\t\t\t\t0";
            const int points = bezier ? 3 : 1;
            for (int p = 0; p < points; ++p)
            {
                seed = seed * 1103515245u + 12345u;
                std::snprintf(number, sizeof(number), ",\n\t\t\t\t%.3f,\n\t\t\t\t%.3f", segment + p / 3.0,
                              static_cast<double>((seed >> 8) % 60000) / 1000.0 - 30.0);
                text += number;
            }
        }
        text += "\n\t\t\t]\n\t\t}";
    }
    text += "\n\t]\n}\n";
    return text;
}

void BM_ParseMotionJson(benchmark::State& state)
{
    HeapAllocator allocator;
    VantorFramework::StartUp(&allocator, nullptr);
    VantorFramework::Initialize();

    const std::string text = MotionText(static_cast<size_t>(state.range(0)));
    for (auto _ : state)
    {
        Utils::VantorJson* json = Utils::VantorJson::Create(reinterpret_cast<const vtrByte*>(text.data()),
                                                            static_cast<vtrUint32>(text.size()));
        if (json == nullptr)
        {
            state.SkipWithError("the generated motion did not parse");
            break;
        }
        benchmark::DoNotOptimize(json->GetRoot().GetSize());
        Utils::VantorJson::Delete(json);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));

    VantorFramework::Dispose();
    VantorFramework::CleanUp();
}

void BM_ParseCollidingKeys(benchmark::State& state)
{
    Framework framework;
    const std::string text =
        JsonCollidingKeys::ObjectText(JsonCollidingKeys::Build(static_cast<int>(state.range(0))));
    for (auto _ : state)
    {
        Utils::VantorJson* json = Parse(text);
        if (json == nullptr)
        {
            state.SkipWithError("the colliding keys did not parse");
            break;
        }
        benchmark::DoNotOptimize(json->GetRoot().GetSize());
        Utils::VantorJson::Delete(json);
    }
    state.counters["keys"] = static_cast<double>(1 << state.range(0));
}

void BM_ParseRandomKeys(benchmark::State& state)
{
    Framework framework;
    std::vector<std::string> keys;
    unsigned seed = 7;
    for (int i = 0; i < (1 << state.range(0)); ++i)
    {
        seed = seed * 1103515245u + 12345u;
        keys.push_back("key" + std::to_string(i) + "_" + std::to_string(seed));
    }
    const std::string text = JsonCollidingKeys::ObjectText(keys);
    for (auto _ : state)
    {
        Utils::VantorJson* json = Parse(text);
        benchmark::DoNotOptimize(json->GetRoot().GetSize());
        Utils::VantorJson::Delete(json);
    }
}

// A reader taking GetRawString of an array where it expects a text renders the array.
void BM_RenderNumberArray(benchmark::State& state)
{
    Framework framework;
    const std::string text = NumberArray(static_cast<int>(state.range(0)));
    Utils::VantorJson* json = Parse(text);
    size_t length = 0;
    for (auto _ : state)
    {
        const char* rendered = json->GetRoot().GetRawString();
        benchmark::DoNotOptimize(rendered);
        length = std::char_traits<char>::length(rendered);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(length));
    Utils::VantorJson::Delete(json);
}

// A pose file whose part "Id" is an array of numbers instead of a text.
void BM_LoadPoseWithArrayId(benchmark::State& state)
{
    Framework framework;
    std::string text = "{\n\"Type\": \"Live Pose\",\n\"FadeInTime\": 0.5,\n\"Groups\": [\n[\n{\n\"Id\": [\n";
    for (int i = 0; text.size() < 110 * 1000; ++i)
    {
        text += std::to_string(i % 100) + ",\n";
    }
    text += "],\n\"Link\": []\n},\n{\n\"Id\": \"PartB\",\n\"Link\": []\n}\n]\n]\n}\n";
    for (auto _ : state)
    {
        VantorPose* pose = VantorPose::Create(reinterpret_cast<const vtrByte*>(text.data()),
                                              static_cast<vtrUint32>(text.size()));
        if (pose == nullptr)
        {
            state.SkipWithError("the pose did not load");
            break;
        }
        VantorPose::Delete(pose);
    }
    state.counters["file_KB"] = static_cast<double>(text.size()) / 1000.0;
}

// Long strings: a million escapes in one string, and 4 MB of a string never closed.
void BM_ParseHugeStrings(benchmark::State& state)
{
    Framework framework;
    std::string escaped = "\"";
    for (int i = 0; i < 1000000; ++i)
    {
        escaped += "\\n";
    }
    escaped += "\"";
    const std::string unclosed = "\"" + std::string(4000000, 'p');
    for (auto _ : state)
    {
        Utils::VantorJson* json = Parse(escaped);
        benchmark::DoNotOptimize(json->GetRoot().GetString().GetLength());
        Utils::VantorJson::Delete(json);
        benchmark::DoNotOptimize(Parse(unclosed));
    }
}

// 50 MB of one-digit numbers: 25 million values. The counters are the framework's peak
// heap use during the parse and the process's peak resident size (meaningful when this
// benchmark runs alone).
void BM_ParseNumberArray(benchmark::State& state)
{
    Framework framework;
    const size_t bytes = static_cast<size_t>(state.range(0)) << 20;
    std::string text = "[";
    text.reserve(bytes + 4);
    while (text.size() + 2 < bytes)
    {
        text += "1,";
    }
    text += "\n]";
    framework.allocator.ResetPeak();
    for (auto _ : state)
    {
        Utils::VantorJson* json = Parse(text);
        if (json == nullptr)
        {
            state.SkipWithError("the array did not parse");
            break;
        }
        benchmark::DoNotOptimize(json->GetRoot().GetSize());
        Utils::VantorJson::Delete(json);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_heap_MB"] = static_cast<double>(framework.allocator.Peak()) / (1 << 20);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["values"] = static_cast<double>(text.size() / 2);
}

} // namespace

BENCHMARK(BM_ParseMotionJson)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseCollidingKeys)->Arg(12)->Arg(14)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseRandomKeys)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderNumberArray)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPoseWithArrayId)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseHugeStrings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseNumberArray)->Arg(50)->Iterations(1)->Unit(benchmark::kMillisecond);
