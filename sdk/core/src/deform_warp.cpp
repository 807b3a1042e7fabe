// Warp deformer: the grid mapping with its extension outside the unit square,
// and the warp's per-frame update.
#include <cstdint>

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

void warpTransformPoints(const WarpGrid& grid, const float* in, float* out, int32_t pointCount)
{
    if (!gridIsSound(grid) || in == nullptr || out == nullptr)
        return;
    const GridView g(grid);
    Affine affine{};
    bool haveAffine = false;
    for (int32_t n = 0; n < pointCount; ++n)
    {
        const float u = in[2 * n];
        const float v = in[2 * n + 1];
        Point p;
        if (u >= 0.0f && u < 1.0f && v >= 0.0f && v < 1.0f)
        {
            p = insideCell(g, grid, u, v);
        }
        else
        {
            if (!haveAffine)
            {
                affine = affineOf(g, grid.rows, grid.columns);
                haveAffine = true;
            }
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
        }
        out[2 * n] = p.x;
        out[2 * n + 1] = p.y;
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
