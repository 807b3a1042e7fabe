// Parsing speed of the JSON reader on a motion-sized file. Goal: a 1 MB motion parses in
// under 10 ms.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Utils/VantorJson.hpp"
#include "VantorFramework.hpp"

using namespace Vantor::Framework;

namespace
{

class HeapAllocator : public IVantorAllocator
{
public:
    void* Allocate(const vtrSizeInt size) override { return std::malloc(size); }
    void Deallocate(void* memory) override { std::free(memory); }
    void* AllocateAligned(const vtrSizeInt size, const vtrUint32 alignment) override
    {
        return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    }
    void DeallocateAligned(void* memory) override { std::free(memory); }
};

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

} // namespace

BENCHMARK(BM_ParseMotionJson)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
