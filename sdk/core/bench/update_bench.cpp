// vtrUpdateModel on grid models of growing size and deformer depth.
//
// Arguments: drawables, vertices per drawable, deformer depth, and whether the parameters
// change between frames (1) or stay (0). Counters give the time per update and per vertex.

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "modelkit/modelkit.h"
#include "vtrCore.h"

namespace
{

struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};

struct BenchModel
{
    modelkit::AlignedBuffer image;
    std::unique_ptr<void, FreeDeleter> block;
    vtrModel* model = nullptr;
    int32_t vertices = 0;
};

std::unique_ptr<BenchModel> makeModel(int drawables, int verticesPerDrawable, int depth, int version)
{
    modelkit::GridOptions options;
    options.drawables = drawables;
    options.verticesPerDrawable = verticesPerDrawable;
    options.deformerDepth = depth;
    options.parameters = 2;
    options.keysPerParameter = 3;
    options.quadWarps = version >= 2;
    modelkit::WriteOptions write;
    write.version = version;
    auto m = std::make_unique<BenchModel>();
    m->image = modelkit::AlignedBuffer(modelkit::writeMoc3(modelkit::gridModel(options), write));
    vtrMoc* moc = vtrReviveMocInPlace(m->image.data(), static_cast<uint32_t>(m->image.size()));
    if (moc == nullptr)
    {
        return nullptr;
    }
    const uint32_t size = vtrGetSizeofModel(moc);
    m->block.reset(std::aligned_alloc(16, (size + 15u) / 16u * 16u));
    m->model = vtrInitializeModelInPlace(moc, m->block.get(), size);
    for (int32_t d = 0; d < vtrGetDrawableCount(m->model); ++d)
    {
        m->vertices += vtrGetDrawableVertexCounts(m->model)[d];
    }
    return m;
}

void BM_UpdateModel(benchmark::State& state)
{
    const int drawables = static_cast<int>(state.range(0));
    const int verticesPerDrawable = static_cast<int>(state.range(1));
    const int depth = static_cast<int>(state.range(2));
    const bool changing = state.range(3) != 0;
    auto m = makeModel(drawables, verticesPerDrawable, depth, 4);
    if (m == nullptr || m->model == nullptr)
    {
        state.SkipWithError("model could not be built");
        return;
    }
    float* parameters = vtrGetParameterValues(m->model);
    const int32_t count = vtrGetParameterCount(m->model);
    // Values between keys, so that every object blends four key shapes.
    for (int32_t q = 0; q < count; ++q)
    {
        parameters[q] = 0.3f + 0.1f * static_cast<float>(q);
    }
    vtrUpdateModel(m->model);

    int frame = 0;
    for (auto _ : state)
    {
        if (changing)
        {
            const float t = 0.35f + 0.3f * std::sin(0.1f * static_cast<float>(frame++));
            for (int32_t q = 0; q < count; ++q)
            {
                parameters[q] = t - 0.1f * static_cast<float>(q);
            }
        }
        vtrUpdateModel(m->model);
        vtrResetDrawableDynamicFlags(m->model);
        benchmark::DoNotOptimize(vtrGetDrawableVertexPositions(m->model));
    }
    state.counters["vertices"] = static_cast<double>(m->vertices);
    // Rates inverted: seconds per update and per vertex, printed with their SI prefix.
    state.counters["per_update"] = benchmark::Counter(
        static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["per_vertex"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * m->vertices,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Sizes: ~20, 200 and 2000 drawables of 100 vertices (2k, 20k, 200k vertices), two deformer
// levels; then the 200-drawable model at chain depths 1 to 4.
void sizes(benchmark::internal::Benchmark* b)
{
    for (int changing : {1, 0})
    {
        for (int drawables : {20, 200, 2000})
        {
            b->Args({drawables, 100, 2, changing});
        }
        for (int depth : {1, 3, 4})
        {
            b->Args({200, 100, depth, changing});
        }
    }
    b->ArgNames({"drawables", "vertsPer", "depth", "changing"});
}

BENCHMARK(BM_UpdateModel)->Apply(sizes)->Unit(benchmark::kMicrosecond);

} // namespace
