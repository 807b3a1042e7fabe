// Warp deformer: the grid mapping with its extension outside the unit square,
// and the warp's per-frame update.
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core_math.h"
#include "deformers.h"
#include "model_layout.h"
#include "report.h"

namespace vtr
{
namespace
{

struct Point
{
    float x;
    float y;
};

// Float to grid index, truncating toward zero like an int conversion but kept
// within [0, last] so that no rounding at the top of a cell range (or a huge
// column count) can leave the grid.
int32_t cellIndex(float scaled, int32_t last)
{
    if (!(scaled > 0.0f))
        return 0;
    if (scaled >= static_cast<float>(last))
        return last;
    return static_cast<int32_t>(scaled);
}

class GridView
{
public:
    explicit GridView(const WarpGrid& grid) : points_(grid.points), stride_(grid.columns + 1) {}

    Point at(int32_t i, int32_t j) const
    {
        const int64_t k = 2 * (static_cast<int64_t>(j) * stride_ + i);
        return {points_[k], points_[k + 1]};
    }

private:
    const float* points_;
    int32_t stride_;
};

// The affine approximation of the warp from its four corners, used beyond the grid.
struct Affine
{
    Point q;
    Point u;
    Point v;

    Point at(float a, float b) const { return {q.x + a * u.x + b * v.x, q.y + a * u.y + b * v.y}; }
};

Affine affineOf(const GridView& g, int32_t rows, int32_t columns)
{
    const Point k00 = g.at(0, 0);
    const Point k10 = g.at(columns, 0);
    const Point k01 = g.at(0, rows);
    const Point k11 = g.at(columns, rows);
    Affine a;
    a.u = {((k10.x + k11.x) - (k00.x + k01.x)) / 2.0f, ((k10.y + k11.y) - (k00.y + k01.y)) / 2.0f};
    a.v = {((k01.x + k11.x) - (k00.x + k10.x)) / 2.0f, ((k01.y + k11.y) - (k00.y + k10.y)) / 2.0f};
    a.q = {(k00.x + k10.x + k01.x + k11.x) / 4.0f - (k11.x - k00.x) / 2.0f,
           (k00.y + k10.y + k01.y + k11.y) / 4.0f - (k11.y - k00.y) / 2.0f};
    return a;
}

// A border cell is always cut into two triangles along its P1-P2 diagonal.
Point borderCell(Point p0, Point p1, Point p2, Point p3, float s, float t)
{
    if (s + t <= 1.0f)
    {
        return {p0.x + s * (p1.x - p0.x) + t * (p2.x - p0.x), p0.y + s * (p1.y - p0.y) + t * (p2.y - p0.y)};
    }
    const float rs = 1.0f - s;
    const float rt = 1.0f - t;
    return {p3.x + rs * (p2.x - p3.x) + rt * (p1.x - p3.x), p3.y + rs * (p2.y - p3.y) + rt * (p1.y - p3.y)};
}

Point insideCell(const GridView& g, const WarpGrid& grid, float u, float v)
{
    const float uc = u * static_cast<float>(grid.columns);
    const float vr = v * static_cast<float>(grid.rows);
    const int32_t i = cellIndex(uc, grid.columns - 1);
    const int32_t j = cellIndex(vr, grid.rows - 1);
    const float s = uc - static_cast<float>(i);
    const float t = vr - static_cast<float>(j);
    const Point p00 = g.at(i, j);
    const Point p10 = g.at(i + 1, j);
    const Point p01 = g.at(i, j + 1);
    const Point p11 = g.at(i + 1, j + 1);
    if (grid.quad != 0)
    {
        const float rs = 1.0f - s;
        const float rt = 1.0f - t;
        return {p00.x * rs * rt + p10.x * s * rt + p01.x * rs * t + p11.x * s * t,
                p00.y * rs * rt + p10.y * s * rt + p01.y * rs * t + p11.y * s * t};
    }
    if (s + t <= 1.0f)
    {
        const float r = 1.0f - s - t;
        return {p00.x * r + p10.x * s + p01.x * t, p00.y * r + p10.y * s + p01.y * t};
    }
    const float rs = 1.0f - s;
    const float st = s + t - 1.0f;
    const float rt = 1.0f - t;
    return {p01.x * rs + p11.x * st + p10.x * rt, p01.y * rs + p11.y * st + p10.y * rt};
}

// The one of `cells` equal grid cells that a coordinate in (0, 1) falls in: its index, where the
// coordinate lies within it, and the cell's two edges in unit coordinates.
struct CellSpan
{
    int32_t index;
    float fraction;
    float start;
    float end;
};

CellSpan cellSpan(float unit, int32_t cells)
{
    const float count = static_cast<float>(cells);
    const float scaled = unit * count;
    const int32_t index = cellIndex(scaled, cells - 1);
    return {index, scaled - static_cast<float>(index), static_cast<float>(index) / count,
            static_cast<float>(index + 1) / count};
}

// Near outside: one of the eight border cells that join the grid edge to the
// affine extension at distance 2. Returns false for a point that fits none.
bool nearCell(const GridView& g, const WarpGrid& grid, const Affine& a, float u, float v, Point* out)
{
    const int32_t rows = grid.rows;
    const int32_t columns = grid.columns;
    if (u <= 0.0f)
    {
        const float s = (u + 2.0f) / 2.0f;
        if (v <= 0.0f)
        {
            *out = borderCell(a.at(-2.0f, -2.0f), a.at(0.0f, -2.0f), a.at(-2.0f, 0.0f), g.at(0, 0), s,
                              (v + 2.0f) / 2.0f);
        }
        else if (v >= 1.0f)
        {
            *out = borderCell(a.at(-2.0f, 1.0f), g.at(0, rows), a.at(-2.0f, 3.0f), a.at(0.0f, 3.0f), s,
                              (v - 1.0f) / 2.0f);
        }
        else
        {
            const CellSpan row = cellSpan(v, rows);
            *out = borderCell(a.at(-2.0f, row.start), g.at(0, row.index), a.at(-2.0f, row.end),
                              g.at(0, row.index + 1), s, row.fraction);
        }
        return true;
    }
    if (u < 1.0f)
    { // 0 < u < 1
        const CellSpan column = cellSpan(u, columns);
        const int32_t i = column.index;
        if (v <= 0.0f)
        {
            *out = borderCell(a.at(column.start, -2.0f), a.at(column.end, -2.0f), g.at(i, 0), g.at(i + 1, 0),
                              column.fraction, (v + 2.0f) / 2.0f);
            return true;
        }
        if (v >= 1.0f)
        {
            *out = borderCell(g.at(i, rows), g.at(i + 1, rows), a.at(column.start, 3.0f),
                              a.at(column.end, 3.0f), column.fraction, (v - 1.0f) / 2.0f);
            return true;
        }
        return false; // would be inside
    }
    if (u >= 1.0f)
    {
        const float s = (u - 1.0f) / 2.0f;
        if (v <= 0.0f)
        {
            *out = borderCell(a.at(1.0f, -2.0f), a.at(3.0f, -2.0f), g.at(columns, 0), a.at(3.0f, 0.0f), s,
                              (v + 2.0f) / 2.0f);
        }
        else if (v >= 1.0f)
        {
            *out = borderCell(g.at(columns, rows), a.at(3.0f, 1.0f), a.at(1.0f, 3.0f), a.at(3.0f, 3.0f), s,
                              (v - 1.0f) / 2.0f);
        }
        else
        {
            const CellSpan row = cellSpan(v, rows);
            *out = borderCell(g.at(columns, row.index), a.at(3.0f, row.start), g.at(columns, row.index + 1),
                              a.at(3.0f, row.end), s, row.fraction);
        }
        return true;
    }
    return false; // u is not a number
}

bool gridIsSound(const WarpGrid& grid)
{
    if (grid.points == nullptr || grid.rows < 1 || grid.columns < 1)
        return false;
    const int64_t expected = (static_cast<int64_t>(grid.rows) + 1) * (static_cast<int64_t>(grid.columns) + 1);
    return expected == grid.pointCount;
}

} // namespace

namespace
{

// One point of warpTransformPoints; `n` names it in the error line.
Point warpPoint(const GridView& g, const WarpGrid& grid, Affine& affine, bool& haveAffine, float u, float v,
                int32_t n)
{
    if (u >= 0.0f && u < 1.0f && v >= 0.0f && v < 1.0f)
    {
        return insideCell(g, grid, u, v);
    }
    if (!haveAffine)
    {
        affine = affineOf(g, grid.rows, grid.columns);
        haveAffine = true;
    }
    Point p;
    if (u <= -2.0f || u >= 3.0f || v <= -2.0f || v >= 3.0f)
    {
        p = affine.at(u, v);
    }
    else if (!nearCell(g, grid, affine, u, v, &p))
    {
        Report("[VTR] [E]WarpDeformer::TransformTarget() error. [%d] p01=(%.4f , %.4f)\n", n,
               static_cast<double>(u), static_cast<double>(v));
        p = affine.at(u, v);
    }
    return p;
}

#if defined(__SSE2__)
// Four points at a time when all four lie inside the grid: the same operations as
// insideCell, in the same order, one lane per point; both triangles of a cell are computed
// and each lane keeps the one its point lies in. Groups with a point outside, and the tail,
// go through warpPoint. Returns the number of points mapped.
int32_t warpInsideFour(const WarpGrid& grid, const float* in, float* out, int32_t pointCount)
{
    const float* points = grid.points;
    const int64_t stride = grid.columns + 1;
    const __m128 zero = _mm_setzero_ps();
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 columns = _mm_set1_ps(static_cast<float>(grid.columns));
    const __m128 rows = _mm_set1_ps(static_cast<float>(grid.rows));
    const __m128 lastColumn = _mm_set1_ps(static_cast<float>(grid.columns - 1));
    const __m128 lastRow = _mm_set1_ps(static_cast<float>(grid.rows - 1));
    int32_t n = 0;
    for (; n + 4 <= pointCount; n += 4)
    {
        const __m128 a = _mm_loadu_ps(in + 2 * n);
        const __m128 b = _mm_loadu_ps(in + 2 * n + 4);
        const __m128 u = _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
        const __m128 v = _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
        const __m128 inside = _mm_and_ps(_mm_and_ps(_mm_cmpge_ps(u, zero), _mm_cmplt_ps(u, one)),
                                         _mm_and_ps(_mm_cmpge_ps(v, zero), _mm_cmplt_ps(v, one)));
        if (_mm_movemask_ps(inside) != 0xF)
        {
            break;
        }
        const __m128 uc = _mm_mul_ps(u, columns);
        const __m128 vr = _mm_mul_ps(v, rows);
        // cellIndex: here scaled >= 0 (u, v >= 0), so the index is the truncation of
        // min(scaled, last); minps takes `last` when scaled is not below it.
        const __m128i ci = _mm_cvttps_epi32(_mm_min_ps(uc, lastColumn));
        const __m128i cj = _mm_cvttps_epi32(_mm_min_ps(vr, lastRow));
        const __m128 s = _mm_sub_ps(uc, _mm_cvtepi32_ps(ci));
        const __m128 t = _mm_sub_ps(vr, _mm_cvtepi32_ps(cj));
        alignas(16) int32_t is[4];
        alignas(16) int32_t js[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(is), ci);
        _mm_store_si128(reinterpret_cast<__m128i*>(js), cj);
        // Per lane, (p00, p10) and (p01, p11) are each four consecutive floats.
        __m128 lower[4];
        __m128 upper[4];
        for (int l = 0; l < 4; ++l)
        {
            const float* p = points + 2 * (static_cast<int64_t>(js[l]) * stride + is[l]);
            lower[l] = _mm_loadu_ps(p);
            upper[l] = _mm_loadu_ps(p + 2 * stride);
        }
        _MM_TRANSPOSE4_PS(lower[0], lower[1], lower[2], lower[3]);
        _MM_TRANSPOSE4_PS(upper[0], upper[1], upper[2], upper[3]);
        const __m128 x00 = lower[0], y00 = lower[1], x10 = lower[2], y10 = lower[3];
        const __m128 x01 = upper[0], y01 = upper[1], x11 = upper[2], y11 = upper[3];
        __m128 x;
        __m128 y;
        if (grid.quad != 0)
        {
            const __m128 rs = _mm_sub_ps(one, s);
            const __m128 rt = _mm_sub_ps(one, t);
            const __m128 w00 = rs, w10 = s, w01 = rs, w11 = s;
            x = _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_mul_ps(x00, w00), rt),
                                                 _mm_mul_ps(_mm_mul_ps(x10, w10), rt)),
                                      _mm_mul_ps(_mm_mul_ps(x01, w01), t)),
                           _mm_mul_ps(_mm_mul_ps(x11, w11), t));
            y = _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_mul_ps(y00, w00), rt),
                                                 _mm_mul_ps(_mm_mul_ps(y10, w10), rt)),
                                      _mm_mul_ps(_mm_mul_ps(y01, w01), t)),
                           _mm_mul_ps(_mm_mul_ps(y11, w11), t));
        }
        else
        {
            const __m128 first = _mm_cmple_ps(_mm_add_ps(s, t), one);
            const __m128 r = _mm_sub_ps(_mm_sub_ps(one, s), t);
            const __m128 x0 =
                _mm_add_ps(_mm_add_ps(_mm_mul_ps(x00, r), _mm_mul_ps(x10, s)), _mm_mul_ps(x01, t));
            const __m128 y0 =
                _mm_add_ps(_mm_add_ps(_mm_mul_ps(y00, r), _mm_mul_ps(y10, s)), _mm_mul_ps(y01, t));
            const __m128 rs = _mm_sub_ps(one, s);
            const __m128 st = _mm_sub_ps(_mm_add_ps(s, t), one);
            const __m128 rt = _mm_sub_ps(one, t);
            const __m128 x1 =
                _mm_add_ps(_mm_add_ps(_mm_mul_ps(x01, rs), _mm_mul_ps(x11, st)), _mm_mul_ps(x10, rt));
            const __m128 y1 =
                _mm_add_ps(_mm_add_ps(_mm_mul_ps(y01, rs), _mm_mul_ps(y11, st)), _mm_mul_ps(y10, rt));
            x = _mm_or_ps(_mm_and_ps(first, x0), _mm_andnot_ps(first, x1));
            y = _mm_or_ps(_mm_and_ps(first, y0), _mm_andnot_ps(first, y1));
        }
        _mm_storeu_ps(out + 2 * n, _mm_unpacklo_ps(x, y));
        _mm_storeu_ps(out + 2 * n + 4, _mm_unpackhi_ps(x, y));
    }
    return n;
}
#endif

} // namespace

void warpTransformPoints(const WarpGrid& grid, const float* in, float* out, int32_t pointCount)
{
    if (!gridIsSound(grid) || in == nullptr || out == nullptr)
        return;
    const GridView g(grid);
    Affine affine{};
    bool haveAffine = false;
    int32_t n = 0;
#if defined(__SSE2__)
    // Below 2^24 cells the last cell index converts to float exactly, as the lanes need.
    constexpr int32_t kExactCells = 1 << 24;
    const bool fast = !plainVertexLoops() && sameOrApart(in, out, pointCount) &&
                      grid.columns <= kExactCells && grid.rows <= kExactCells;
#endif
    while (n < pointCount)
    {
#if defined(__SSE2__)
        if (fast)
        {
            n += warpInsideFour(grid, in + 2 * n, out + 2 * n, pointCount - n);
            if (n >= pointCount)
                break;
            // A group with a point outside the grid (or the tail): map it point by point.
            const int32_t end = pointCount - n >= 4 ? n + 4 : pointCount;
            for (; n < end; ++n)
            {
                const Point p = warpPoint(g, grid, affine, haveAffine, in[2 * n], in[2 * n + 1], n);
                out[2 * n] = p.x;
                out[2 * n + 1] = p.y;
            }
            continue;
        }
#endif
        const Point p = warpPoint(g, grid, affine, haveAffine, in[2 * n], in[2 * n + 1], n);
        out[2 * n] = p.x;
        out[2 * n + 1] = p.y;
        ++n;
    }
}

WarpGrid warpGridOf(const ModelHeader& model, int32_t warp)
{
    const WarpDeformerRecord& r = model.warps[warp];
    return WarpGrid{r.rows, r.columns, r.quad, r.gridPointCount, model.warpGridPoints[warp]};
}

void updateWarpDeformer(ModelHeader& model, int32_t deformerIndex, bool colors)
{
    if (deformerIndex < 0 || deformerIndex >= model.deformerCount)
        return;
    const DeformerRecord& d = model.deformers[deformerIndex];
    const int32_t w = d.indexInType;
    if (d.type != kDeformerTypeWarp || w < 0 || w >= model.warpCount)
        return;
    const int32_t p = d.parentDeformerIndex;
    const bool hasParent = p >= 0 && p < model.deformerCount;
    if (!hasParent)
    {
        model.deformerEffectiveOpacities[deformerIndex] = model.warpOpacities[w];
        model.deformerEffectiveScales[deformerIndex] = 1.0f;
    }
    else
    {
        float* grid = model.warpGridPoints[w];
        transformThroughDeformer(model, p, grid, grid, model.warps[w].gridPointCount);
        model.deformerEffectiveOpacities[deformerIndex] =
            model.warpOpacities[w] * model.deformerEffectiveOpacities[p];
        model.deformerEffectiveScales[deformerIndex] = model.deformerEffectiveScales[p];
    }
    if (colors)
    {
        composeEffectiveColors(model, deformerIndex, hasParent ? p : -1, model.warpMultiplyColors + 4 * w,
                               model.warpScreenColors + 4 * w);
    }
}

void warpDeformerUpdate(ModelHeader* model, int32_t deformerIndex)
{
    updateWarpDeformer(*model, deformerIndex, modelMocVersion(model) >= 4);
}

void warpDeformerTransform(ModelHeader* model, int32_t deformerIndex, const float* in, float* out,
                           int32_t pointCount)
{
    if (deformerIndex < 0 || deformerIndex >= model->deformerCount)
        return;
    const DeformerRecord& d = model->deformers[deformerIndex];
    if (d.type != kDeformerTypeWarp || d.indexInType < 0 || d.indexInType >= model->warpCount)
        return;
    warpTransformPoints(warpGridOf(*model, d.indexInType), in, out, pointCount);
}

} // namespace vtr
