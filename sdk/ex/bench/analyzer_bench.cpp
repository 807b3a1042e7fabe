// Drawable analysis on a model of the size the application meets: 200
// drawables of 16 vertices under two deformers each, 60 parameters of three
// keys. Goal: one analysis under 100 ms.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <modelkit/modelkit.h>

#include "IVantorAllocator.hpp"
#include "Model/VantorMoc.hpp"
#include "Model/VantorModel.hpp"
#include "VantorFramework.hpp"
#include "vantor_analyzer.hpp"

namespace
{

using namespace Vantor::Framework;

class MallocAllocator : public IVantorAllocator
{
public:
    void* Allocate(const vtrSizeInt size) override { return std::malloc(size == 0 ? 1 : size); }
    void Deallocate(void* memory) override { std::free(memory); }
    void* AllocateAligned(const vtrSizeInt size, const vtrUint32 alignment) override
    {
        const vtrSizeInt rounded = (size + alignment - 1) / alignment * alignment;
        return std::aligned_alloc(alignment, rounded == 0 ? alignment : rounded);
    }
    void DeallocateAligned(void* alignedMemory) override { std::free(alignedMemory); }
};

class LoadedModel
{
public:
    explicit LoadedModel(const modelkit::GridOptions& grid)
    {
        m_option.LoggingLevel = VantorFramework::Option::LogLevel_Off;
        VantorFramework::StartUp(&m_allocator, &m_option);
        VantorFramework::Initialize();
        const std::vector<std::uint8_t> bytes = modelkit::writeMoc3(modelkit::gridModel(grid), {});
        m_moc = VantorMoc::Create(bytes.data(), static_cast<vtrUint32>(bytes.size()), true);
        m_model = m_moc != nullptr ? m_moc->CreateModel() : nullptr;
    }

    ~LoadedModel()
    {
        if (m_model != nullptr)
            m_moc->DeleteModel(m_model);
        VantorMoc::Delete(m_moc);
        VantorFramework::Dispose();
        VantorFramework::CleanUp();
    }

    VantorModel* model() const { return m_model; }

private:
    MallocAllocator m_allocator;
    VantorFramework::Option m_option;
    VantorMoc* m_moc = nullptr;
    VantorModel* m_model = nullptr;
};

void BM_AnalyzeDrawable(benchmark::State& state)
{
    modelkit::GridOptions grid;
    grid.drawables = 200;
    grid.verticesPerDrawable = 16;
    grid.deformerDepth = 2;
    grid.parameters = 60;
    grid.keysPerParameter = 3;
    LoadedModel loaded(grid);
    if (loaded.model() == nullptr)
    {
        state.SkipWithError("the grid model does not load");
        return;
    }

    std::size_t relations = 0;
    for (auto _ : state)
    {
        const std::vector<Ex::DrawableParameterInfo> infos = Ex::analyzeDrawable(*loaded.model());
        relations = 0;
        for (const Ex::DrawableParameterInfo& info : infos)
            relations += info.parameterIds.size();
        benchmark::DoNotOptimize(relations);
    }
    state.counters["relations"] = static_cast<double>(relations);
}

BENCHMARK(BM_AnalyzeDrawable)->Unit(benchmark::kMillisecond);

} // namespace
