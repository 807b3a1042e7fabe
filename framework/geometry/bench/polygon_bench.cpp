#include "framework/geometry/polygon.hpp"

#include <benchmark/benchmark.h>

using namespace Tavrin::Selvo::Framework;

namespace
{

// w x h quads, two triangles each, in row order: 2 w h triangles.
QList<unsigned short> grid(int w, int h)
{
    QList<unsigned short> indices;
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            const auto v = [w](int cx, int cy) { return static_cast<unsigned short>(cy * (w + 1) + cx); };
            indices << v(x, y) << v(x + 1, y) << v(x, y + 1) << v(x + 1, y) << v(x + 1, y + 1) << v(x, y + 1);
        }
    }
    return indices;
}

// A strip of n triangles over n + 2 vertices, alternating winding as strips are cut.
QList<unsigned short> strip(int n)
{
    QList<unsigned short> indices;
    for (int i = 0; i < n; ++i)
    {
        const auto a = static_cast<unsigned short>(i);
        if (i % 2 == 0)
            indices << a << static_cast<unsigned short>(a + 1) << static_cast<unsigned short>(a + 2);
        else
            indices << static_cast<unsigned short>(a + 1) << a << static_cast<unsigned short>(a + 2);
    }
    return indices;
}

void run(benchmark::State& state, const QList<unsigned short>& indices)
{
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(trianglesToPolygons(indices));
    }
    state.counters["triangles"] = static_cast<double>(indices.size() / 3);
}

// The load-time goal: 20k triangles in well under 20 ms.
void TrianglesToPolygonsGrid(benchmark::State& state)
{
    run(state, grid(100, 100));
}
void TrianglesToPolygonsStrip(benchmark::State& state)
{
    run(state, strip(20000));
}
void TrianglesToPolygonsLongGrid(benchmark::State& state)
{
    run(state, grid(1000, 10));
}

} // namespace

BENCHMARK(TrianglesToPolygonsGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(TrianglesToPolygonsStrip)->Unit(benchmark::kMillisecond);
BENCHMARK(TrianglesToPolygonsLongGrid)->Unit(benchmark::kMillisecond);
