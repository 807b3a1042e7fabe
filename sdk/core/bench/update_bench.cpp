// vtrUpdateModel on grid models of growing size and deformer depth.
//
// Arguments: drawables, vertices per drawable, deformer depth, and whether the parameters
// change between frames (1) or stay (0). Counters give the time per update and per vertex,
// and floor_ratio: the update's time over that of the least any update must do for the same
// model, a plain loop that blends four key shapes per vertex and writes the positions once
// (floor_us; as the compiler makes it at -O2, one float at a time). floor4_ratio is the same
// against that blend four floats at a time. All are timed in the same run on one core,
// alternating in blocks, so that a busy machine slows them alike. The floor reads only
// memory, the update mostly computes: on a quiet machine the floor is faster and the ratios
// higher than on a busy one.

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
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

// The floor: per drawable, the key shapes as the moc holds them (one run each, every key
// shape of a drawable after the other) and one output run.
struct Floor
{
    std::vector<float> shapes;
    std::vector<float> out;
    std::vector<size_t> shapeBegin; // per drawable, its first key shape
    std::vector<int32_t> floats;    // per drawable, 2 x vertices
    int32_t shapesPerDrawable = 0;
    int32_t keysPerAxis = 0;
};

Floor makeFloor(const modelkit::ModelDesc& desc)
{
    Floor f;
    size_t outSize = 0;
    for (const modelkit::Drawable& d : desc.drawables)
    {
        f.shapeBegin.push_back(f.shapes.size());
        f.floats.push_back(static_cast<int32_t>(2 * d.uvs.size()));
        for (const modelkit::DrawableKeyShape& k : d.shapes)
        {
            for (const modelkit::Vec2& p : k.positions)
            {
                f.shapes.push_back(p.x);
                f.shapes.push_back(p.y);
            }
        }
        outSize += 2 * d.uvs.size();
        f.shapesPerDrawable = static_cast<int32_t>(d.shapes.size());
    }
    f.out.assign(outSize, 0.0f);
    f.keysPerAxis = static_cast<int32_t>(std::lround(std::sqrt(static_cast<double>(f.shapesPerDrawable))));
    return f;
}

typedef float Lanes __attribute__((vector_size(16)));

// Blends key shapes (0, 0), (1, 0), (0, 1), (1, 1) of each drawable's key grid with
// bilinear weights at (a, b) and writes each position once: the plain loop (as the compiler
// makes it at -O2) or, with Lanes, four floats at a time.
template <bool UseLanes> void runFloor(Floor& f, float a, float b)
{
    const float w[4] = {(1.0f - a) * (1.0f - b), a * (1.0f - b), (1.0f - a) * b, a * b};
    const size_t stride = f.floats.empty() ? 0 : static_cast<size_t>(f.floats[0]);
    const size_t pick[4] = {0, stride, stride * static_cast<size_t>(f.keysPerAxis),
                            stride * static_cast<size_t>(f.keysPerAxis + 1)};
    float* out = f.out.data();
    for (size_t d = 0; d < f.floats.size(); ++d)
    {
        const float* base = f.shapes.data() + f.shapeBegin[d];
        const float* s0 = base + pick[0];
        const float* s1 = base + pick[1];
        const float* s2 = base + pick[2];
        const float* s3 = base + pick[3];
        const int32_t n = f.floats[d];
        int32_t e = 0;
        if constexpr (UseLanes)
        {
            for (; e + 4 <= n; e += 4)
            {
                Lanes x0, x1, x2, x3;
                std::memcpy(&x0, s0 + e, sizeof x0);
                std::memcpy(&x1, s1 + e, sizeof x1);
                std::memcpy(&x2, s2 + e, sizeof x2);
                std::memcpy(&x3, s3 + e, sizeof x3);
                const Lanes sum = x0 * w[0] + x1 * w[1] + x2 * w[2] + x3 * w[3];
                std::memcpy(out + e, &sum, sizeof sum);
            }
        }
        for (; e < n; ++e)
        {
            out[e] = s0[e] * w[0] + s1[e] * w[1] + s2[e] * w[2] + s3[e] * w[3];
        }
        out += n;
    }
    benchmark::DoNotOptimize(f.out.data());
    benchmark::ClobberMemory();
}

modelkit::ModelDesc gridDesc(int drawables, int verticesPerDrawable, int depth, int version)
{
    modelkit::GridOptions options;
    options.drawables = drawables;
    options.verticesPerDrawable = verticesPerDrawable;
    options.deformerDepth = depth;
    options.parameters = 2;
    options.keysPerParameter = 3;
    options.quadWarps = version >= 2;
    return modelkit::gridModel(options);
}

std::unique_ptr<BenchModel> makeModel(const modelkit::ModelDesc& desc, int version)
{
    modelkit::WriteOptions write;
    write.version = version;
    auto m = std::make_unique<BenchModel>();
    m->image = modelkit::AlignedBuffer(modelkit::writeMoc3(desc, write));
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
    const modelkit::ModelDesc desc = gridDesc(drawables, verticesPerDrawable, depth, 4);
    auto m = makeModel(desc, 4);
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
    Floor floor = makeFloor(desc);

    using Clock = std::chrono::steady_clock;
    // Every kBlock updates, as many floor passes, each in one timed stretch.
    constexpr int kBlock = 16;
    double updateSeconds = 0.0;
    double floorSeconds = 0.0;
    double laneFloorSeconds = 0.0;
    auto timeFloor = [&](auto pass)
    {
        const Clock::time_point floorStart = Clock::now();
        for (int k = 0; k < kBlock; ++k)
        {
            pass(changing ? k : 0);
        }
        return std::chrono::duration<double>(Clock::now() - floorStart).count();
    };
    int64_t floorPasses = 0;
    int frame = 0;
    for (auto _ : state)
    {
        const Clock::time_point start = Clock::now();
        float t = 0.35f;
        if (changing)
        {
            t = 0.35f + 0.3f * std::sin(0.1f * static_cast<float>(frame));
            for (int32_t q = 0; q < count; ++q)
            {
                parameters[q] = t - 0.1f * static_cast<float>(q);
            }
        }
        vtrUpdateModel(m->model);
        vtrResetDrawableDynamicFlags(m->model);
        benchmark::DoNotOptimize(vtrGetDrawableVertexPositions(m->model));
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        updateSeconds += seconds;
        if (++frame % kBlock == 0)
        {
            const float a = t;
            floorSeconds += timeFloor([&](int k) { runFloor<false>(floor, a + 0.001f * k, a - 0.1f); });
            laneFloorSeconds += timeFloor([&](int k) { runFloor<true>(floor, a + 0.001f * k, a - 0.1f); });
            floorPasses += kBlock;
        }
    }
    state.counters["vertices"] = static_cast<double>(m->vertices);
    if (floorPasses > 0 && floorSeconds > 0.0 && laneFloorSeconds > 0.0)
    {
        const double perUpdate = updateSeconds / static_cast<double>(frame);
        const double floorPerPass = floorSeconds / static_cast<double>(floorPasses);
        const double laneFloorPerPass = laneFloorSeconds / static_cast<double>(floorPasses);
        state.counters["floor_us"] = floorPerPass * 1e6;
        state.counters["floor_ratio"] = perUpdate / floorPerPass;
        // Against the same blend four floats at a time: the stricter bound.
        state.counters["floor4_ratio"] = perUpdate / laneFloorPerPass;
    }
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

BENCHMARK(BM_UpdateModel)->Apply(sizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
