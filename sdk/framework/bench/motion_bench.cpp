// Cost of one frame of a keyframe motion with 100 parameter curves (20 segments each,
// Bezier and linear mixed) on a model with those 100 parameters: one UpdateMotion of the
// motion's manager, as the model's frame calls it. Goal: under 6 us. Without restricted
// Beziers each Bezier solves its time cubic every frame; the segments keep the cubic's
// time-free parts from loading, so what is left is the time part (VantorMath::SolveBezierCubic:
// these curves take the three-real-roots form, whose first two candidates loading already
// knows to lie outside the Bezier range, so one acos, one cos and four divisions in a chain,
// about half of the frame).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <modelkit/modelkit.h>

#include "Model/VantorMoc.hpp"
#include "Model/VantorModel.hpp"
#include "Motion/VantorMotion.hpp"
#include "Motion/VantorMotionManager.hpp"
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

constexpr int CurveCount = 100;
constexpr int SegmentsPerCurve = 20;

std::string ParameterName(int i)
{
    return "ParamCurve" + std::to_string(i);
}

modelkit::ModelDesc BenchModel()
{
    modelkit::ModelDesc m;
    for (int i = 0; i < CurveCount; ++i)
    {
        modelkit::Parameter p;
        p.id = ParameterName(i);
        p.minimum = -30.0f;
        p.maximum = 30.0f;
        p.keys = {-30.0f, 30.0f};
        m.parameters.push_back(p);
    }
    modelkit::Part part;
    part.id = "PartRoot";
    m.parts = {part};
    modelkit::Drawable d;
    d.id = "Quad";
    d.parentPart = 0;
    d.uvs = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    d.indices = {0, 1, 2, 2, 1, 3};
    modelkit::DrawableKeyShape s;
    s.positions = {{0.0f, 0.0f}, {0.1f, 0.0f}, {0.0f, 0.1f}, {0.1f, 0.1f}};
    d.shapes = {s};
    m.drawables = {d};
    modelkit::DrawOrderGroup root;
    root.members.push_back(modelkit::DrawOrderMember::drawable(0));
    m.drawOrderGroups = {root};
    return m;
}

// One number per line, as editors write motion files.
std::string MotionText(bool restrictedBeziers)
{
    std::string text =
        "{\n\"Version\": 3,\n\"Meta\": {\n\"Duration\": 20.0,\n\"Fps\": 30.0,\n\"Loop\": true,\n"
        "\"AreBeziersRestricted\": ";
    text += restrictedBeziers ? "true" : "false";
    text += ",\n\"CurveCount\": " + std::to_string(CurveCount) +
            ",\n\"FadeInTime\": 0.5,\n\"FadeOutTime\": 0.5\n},\n";
    text += "\"Curves\": [\n";
    char number[64];
    unsigned seed = 7;
    for (int c = 0; c < CurveCount; ++c)
    {
        text += (c > 0 ? ",\n" : "");
        text +=
            "{\n\"Target\": \"Parameter\",\n\"Id\": \"" + ParameterName(c) + "\",\n\"Segments\": [\n0,\n0";
        for (int segment = 0; segment < SegmentsPerCurve; ++segment)
        {
            seed = seed * 1103515245u + 12345u;
            const bool bezier = (seed >> 16) % 3 != 0;
            text += bezier ? ",\n1" : ",\n0";
            const int points = bezier ? 3 : 1;
            for (int p = 1; p <= points; ++p)
            {
                seed = seed * 1103515245u + 12345u;
                std::snprintf(number, sizeof(number), ",\n%.4f,\n%.3f",
                              segment + p / static_cast<double>(points),
                              static_cast<double>((seed >> 8) % 60000) / 1000.0 - 30.0);
                text += number;
            }
        }
        text += "\n]\n}";
    }
    text += "\n]\n}\n";
    return text;
}

void MotionFrame(benchmark::State& state, bool restrictedBeziers)
{
    HeapAllocator allocator;
    VantorFramework::StartUp(&allocator, nullptr);
    VantorFramework::Initialize();
    {
        const std::vector<uint8_t> moc3 = modelkit::writeMoc3(BenchModel(), modelkit::WriteOptions());
        VantorMoc* moc = VantorMoc::Create(moc3.data(), static_cast<vtrUint32>(moc3.size()), true);
        VantorModel* model = moc != nullptr ? moc->CreateModel() : nullptr;
        const std::string text = MotionText(restrictedBeziers);
        VantorMotion* motion = VantorMotion::Create(reinterpret_cast<const vtrByte*>(text.data()),
                                                    static_cast<vtrUint32>(text.size()));
        if (model == nullptr || motion == nullptr)
        {
            state.SkipWithError("the benchmark model or motion did not load");
        }
        else
        {
            motion->SetLoop(true);
            VantorMotionManager manager;
            manager.StartMotion(motion, false);
            for (auto _ : state)
            {
                // Frames of 1/60 s walk through the whole loop, so every segment is met.
                benchmark::DoNotOptimize(manager.UpdateMotion(model, 1.0f / 60.0f));
            }
            benchmark::DoNotOptimize(model->GetParameterValue(0));
        }
        AVantorMotion::Delete(motion);
        if (moc != nullptr)
        {
            moc->DeleteModel(model);
            VantorMoc::Delete(moc);
        }
    }
    VantorFramework::Dispose();
    VantorFramework::CleanUp();
}

void BM_MotionFrame100Curves(benchmark::State& state)
{
    MotionFrame(state, false);
}

void BM_MotionFrame100CurvesRestrictedBeziers(benchmark::State& state)
{
    MotionFrame(state, true);
}

} // namespace

BENCHMARK(BM_MotionFrame100Curves)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MotionFrame100CurvesRestrictedBeziers)->Unit(benchmark::kMicrosecond);
