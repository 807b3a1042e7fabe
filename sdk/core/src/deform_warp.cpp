// Warp deformer: the grid mapping with its extension outside the unit square,
// and the warp's per-frame update.
#include <cstdint>

#if defined(__SSE2__)
#include <immintrin.h>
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
    // Written as a negation so that a value that is not a number also gives 0 and never reaches
    // the integer conversion, which is undefined for it.
    if (!(scaled > 0.0f))
        return 0;
    // Compared as floats before the conversion, so a value too large for an int32_t is caught here
    // as well. With a single cell `last` is 0 and every input gives 0.
    if (scaled >= static_cast<float>(last))
        return last;
    return static_cast<int32_t>(scaled);
}

// Reads the control points as rows of columns + 1 points, x and y interleaved. It keeps only a
// pointer to the floats, which must outlive the view, and does no range check: i may run from 0 to
// columns and j from 0 to rows.
class GridView
{
public:
    explicit GridView(const WarpGrid& grid) : points_(grid.points), stride_(grid.columns + 1) {}

    Point at(int32_t i, int32_t j) const
    {
        // Computed in 64 bits so that a large grid can't overflow the index. With 2 columns the
        // stride is 3, so point (1, 1) is at floats 2 * (1 * 3 + 1) = 8 and 9.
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
    // The image of (0, 0); `u` and `v` below are the displacements for one full unit along each
    // grid axis.
    Point q;
    Point u;
    Point v;

    Point at(float a, float b) const { return {q.x + a * u.x + b * v.x, q.y + a * u.y + b * v.y}; }
};

// Each axis is the mean of the two opposite grid edges, and q is chosen so that (0.5, 0.5) maps to
// the mean of the four corners. With corner x values k00 = 0, k10 = 2, k01 = 0 and k11 = 4, u.x is
// 3, v.x is 1 and q.x is 1.5 - 2 = -0.5, so (1, 1) gives 3.5 and not the corner's 4. That
// difference is why the border cells are needed between the grid and the extension.
Affine affineOf(const GridView& g, int32_t rows, int32_t columns)
{
    const Point k00 = g.at(0, 0);
    const Point k10 = g.at(columns, 0);
    const Point k01 = g.at(0, rows);
    const Point k11 = g.at(columns, rows);
    Affine a;
    a.u = {((k10.x + k11.x) - (k00.x + k01.x)) / 2.0f, ((k10.y + k11.y) - (k00.y + k01.y)) / 2.0f};
    a.v = {((k01.x + k11.x) - (k00.x + k10.x)) / 2.0f, ((k01.y + k11.y) - (k00.y + k10.y)) / 2.0f};
    // The two axes add up to k11 - k00, so subtracting half of that from the centre steps back
    // from (0.5, 0.5) to (0, 0).
    a.q = {(k00.x + k10.x + k01.x + k11.x) / 4.0f - (k11.x - k00.x) / 2.0f,
           (k00.y + k10.y + k01.y + k11.y) / 4.0f - (k11.y - k00.y) / 2.0f};
    return a;
}

// A border cell is always cut into two triangles along its P1-P2 diagonal.
Point borderCell(Point p0, Point p1, Point p2, Point p3, float s, float t)
{
    // p0, p1, p2 and p3 sit at (s, t) = (0, 0), (1, 0), (0, 1) and (1, 1). On the diagonal s + t =
    // 1 both formulas reduce to s * p1 + t * p2, so the triangles meet without a gap.
    if (s + t <= 1.0f)
    {
        return {p0.x + s * (p1.x - p0.x) + t * (p2.x - p0.x), p0.y + s * (p1.y - p0.y) + t * (p2.y - p0.y)};
    }
    // Measured back from p3: s = t = 0.75 gives rs = rt = 0.25, which weights p3 by 0.5 and p1 and
    // p2 by 0.25 each.
    const float rs = 1.0f - s;
    const float rt = 1.0f - t;
    return {p3.x + rs * (p2.x - p3.x) + rt * (p1.x - p3.x), p3.y + rs * (p2.y - p3.y) + rt * (p1.y - p3.y)};
}

// Expects u and v in [0, 1) and a grid that passed gridIsSound; neither is checked here. The lane
// versions further down repeat this arithmetic operation for operation, so a change of formula or
// order here has to be made in all of them, or points would move depending on which path maps
// them.
Point insideCell(const GridView& g, const WarpGrid& grid, float u, float v)
{
    const float uc = u * static_cast<float>(grid.columns);
    const float vr = v * static_cast<float>(grid.rows);
    // With 4 columns, u = 0.6 scales to 2.4, so i = 2 and s = 0.4. A u just below 1 can round up
    // to the column count itself; the limit then keeps i on the last column and s becomes 1, which
    // is the right edge, and i + 1 is still a stored point.
    const int32_t i = cellIndex(uc, grid.columns - 1);
    const int32_t j = cellIndex(vr, grid.rows - 1);
    const float s = uc - static_cast<float>(i);
    const float t = vr - static_cast<float>(j);
    const Point p00 = g.at(i, j);
    const Point p10 = g.at(i + 1, j);
    const Point p01 = g.at(i, j + 1);
    const Point p11 = g.at(i + 1, j + 1);
    // A nonzero `quad` blends all four corners bilinearly; otherwise the cell is split into two
    // flat triangles.
    if (grid.quad != 0)
    {
        const float rs = 1.0f - s;
        const float rt = 1.0f - t;
        // The four weights sum to 1: s = 0.4 and t = 0.5 give 0.3, 0.2, 0.3 and 0.2 for p00, p10,
        // p01 and p11.
        return {p00.x * rs * rt + p10.x * s * rt + p01.x * rs * t + p11.x * s * t,
                p00.y * rs * rt + p10.y * s * rt + p01.y * rs * t + p11.y * s * t};
    }
    // The split runs from p10 to p01, and a point exactly on it counts to the p00 side.
    if (s + t <= 1.0f)
    {
        const float r = 1.0f - s - t;
        return {p00.x * r + p10.x * s + p01.x * t, p00.y * r + p10.y * s + p01.y * t};
    }
    const float rs = 1.0f - s;
    // The weight of p11, being what rs and rt leave of 1. For s = 0.75 and t = 0.5 the weights are
    // 0.25 for p01, 0.25 for p11 and 0.5 for p10.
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

// For 0.6 and 4 cells the result is index 2, fraction 0.4 and edges 0.5 and 0.75. The first cell
// starts at exactly 0 and the last one ends at exactly 1, so the side cells built from these edges
// share their affine points with the corner cells.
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
    // The strip left of the grid, with u between -2 and 0. The caller has already sent everything
    // at distance 2 or more to the affine extension.
    if (u <= 0.0f)
    {
        // Runs from 0 at the affine border to 1 at the grid edge; u = -0.5 gives 0.75.
        const float s = (u + 2.0f) / 2.0f;
        // A corner cell takes one of its corners from the grid and the other three from the affine
        // extension. A side cell takes two from each.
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
            // The side cell spans exactly one grid row, so at s = 1 the point lies on the straight
            // line between the two edge points of that row, as it does when the grid is evaluated
            // at its edge. A v that is not a number also lands here: cellIndex turns it into row
            // 0, so the reads stay in the grid, and the result is not a number.
            const CellSpan row = cellSpan(v, rows);
            *out = borderCell(a.at(-2.0f, row.start), g.at(0, row.index), a.at(-2.0f, row.end),
                              g.at(0, row.index + 1), s, row.fraction);
        }
        return true;
    }
    if (u < 1.0f)
    { // 0 < u < 1
        // Above and below the grid the cells follow the grid's columns in the same way, with t
        // running across the gap of width 2.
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
    // A u that is not a number has failed both earlier tests and fails this one too, which leads
    // to the final return.
    if (u >= 1.0f)
    {
        // Mirrored from the left side: 0 at the grid edge and 1 at the affine border, so u = 2
        // gives 0.5.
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

// The other functions index the points without checks and rely on this test. At least one row and
// one column are required, since the last cell index is the count minus 1.
bool gridIsSound(const WarpGrid& grid)
{
    if (grid.points == nullptr || grid.rows < 1 || grid.columns < 1)
        return false;
    // Widened before adding 1 so that neither the sum nor the product overflows in 32 bits. A grid
    // of 2 rows and 3 columns needs 3 * 4 = 12 points.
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
    // Half open on purpose: a coordinate of exactly 1 goes to the border cells, which at s or t =
    // 0 give the grid edge itself. A value that is not a number fails these tests as well.
    if (u >= 0.0f && u < 1.0f && v >= 0.0f && v < 1.0f)
    {
        return insideCell(g, grid, u, v);
    }
    // The caller owns both variables and passes them in for every point, so the corners are
    // evaluated at most once per call, and not at all when every point is inside.
    if (!haveAffine)
    {
        affine = affineOf(g, grid.rows, grid.columns);
        haveAffine = true;
    }
    Point p;
    // The limits themselves belong to the affine side. The border cells have only affine points
    // along that outer line, so the mapping is continuous across it.
    if (u <= -2.0f || u >= 3.0f || v <= -2.0f || v >= 3.0f)
    {
        p = affine.at(u, v);
    }
    else if (!nearCell(g, grid, affine, u, v, &p))
    {
        // Reached only when a coordinate is not a number, since nearCell accepts every other point
        // that gets this far.
        Report("[VTR] [E]WarpDeformer::TransformTarget() error. [%d] p01=(%.4f , %.4f)\n", n,
               static_cast<double>(u), static_cast<double>(v));
        // The bad value spreads through the affine sum, so both output coordinates are not a
        // number either.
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
    // The grid must have passed gridIsSound, because the raw pointer is used without GridView. The
    // size limit that keeps float offsets exact is also the caller's to check.
    const float* points = grid.points;
    // Distance in floats from a point to the one in the next row of the same column, thus from p00
    // to p01.
    const int32_t above = 2 * (grid.columns + 1);
    const __m128 strideF = _mm_set1_ps(static_cast<float>(grid.columns + 1));
    const __m128 two = _mm_set1_ps(2.0f);
    const __m128 zero = _mm_setzero_ps();
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 columns = _mm_set1_ps(static_cast<float>(grid.columns));
    const __m128 rows = _mm_set1_ps(static_cast<float>(grid.rows));
    const __m128 lastColumn = _mm_set1_ps(static_cast<float>(grid.columns - 1));
    const __m128 lastRow = _mm_set1_ps(static_cast<float>(grid.rows - 1));
    int32_t n = 0;
    // Stops at the first group that is not wholly inside, so the count returned is a multiple of
    // four and may be 0. The caller maps that group and may then call again.
    for (; n + 4 <= pointCount; n += 4)
    {
        // The whole group is loaded before anything is stored, which is what lets `in` and `out`
        // be the same buffer. The shuffles turn u0 v0 u1 v1 and u2 v2 u3 v3 into one register of u
        // and one of v.
        const __m128 a = _mm_loadu_ps(in + 2 * n);
        const __m128 b = _mm_loadu_ps(in + 2 * n + 4);
        const __m128 u = _mm_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
        const __m128 v = _mm_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
        // Comparisons with a value that is not a number are false, so such a point also ends the
        // loop and reaches warpPoint.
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
        const __m128 fi = _mm_cvtepi32_ps(_mm_cvttps_epi32(_mm_min_ps(uc, lastColumn)));
        const __m128 fj = _mm_cvtepi32_ps(_mm_cvttps_epi32(_mm_min_ps(vr, lastRow)));
        // Taken from the unlimited uc, as in insideCell, so a scaled value that rounded up to the
        // column count gives a fraction of 1.
        const __m128 s = _mm_sub_ps(uc, fi);
        const __m128 t = _mm_sub_ps(vr, fj);
        // Float offset of each lane's p00, exact for the grid sizes taken here. The offsets
        // go to integer registers directly: a load from a just-stored vector would stall.
        const __m128i offsets = _mm_cvttps_epi32(_mm_mul_ps(_mm_add_ps(_mm_mul_ps(fj, strideF), fi), two));
        // With 4 columns the stride is 5, so cell (2, 1) starts at float (1 * 5 + 2) * 2 = 14.
        const float* p0 = points + _mm_cvtsi128_si32(offsets);
        // Only the lowest lane can be moved to an integer register this way, so the shuffle first
        // brings lane 1, and below lanes 2 and 3, into that place.
        const float* p1 = points + _mm_cvtsi128_si32(_mm_shuffle_epi32(offsets, 1));
        const float* p2 = points + _mm_cvtsi128_si32(_mm_shuffle_epi32(offsets, 2));
        const float* p3 = points + _mm_cvtsi128_si32(_mm_shuffle_epi32(offsets, 3));
        // Per lane, (p00, p10) and (p01, p11) are each four consecutive floats.
        __m128 lower[4] = {_mm_loadu_ps(p0), _mm_loadu_ps(p1), _mm_loadu_ps(p2), _mm_loadu_ps(p3)};
        __m128 upper[4] = {_mm_loadu_ps(p0 + above), _mm_loadu_ps(p1 + above), _mm_loadu_ps(p2 + above),
                           _mm_loadu_ps(p3 + above)};
        // Before this each register holds the two corners of one point; afterwards each holds one
        // corner coordinate of all four points.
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
            // Corner times the s weight first, then times the t weight, as insideCell evaluates it
            // from left to right. Another grouping could round differently in the last bit.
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
            // All bits are set in the lanes whose point lies in the p00 triangle, the diagonal
            // included.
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
            // Picks per lane with plain bit operations, because SSE2 has no blend instruction.
            x = _mm_or_ps(_mm_and_ps(first, x0), _mm_andnot_ps(first, x1));
            y = _mm_or_ps(_mm_and_ps(first, y0), _mm_andnot_ps(first, y1));
        }
        // Interleaves back to x0 y0 x1 y1, then x2 y2 x3 y3 in the second store.
        _mm_storeu_ps(out + 2 * n, _mm_unpacklo_ps(x, y));
        _mm_storeu_ps(out + 2 * n + 4, _mm_unpackhi_ps(x, y));
    }
    return n;
}

// The corners of every cell of a grid of at most Cells cells, as eight tables: x and y of
// p00, p10, p01 and p11 in that order, cell j * columns + i at entry j * columns + i, unused
// entries 0.
template <int Cells> void fillCornerTables(const WarpGrid& grid, float (&corners)[8][Cells])
{
    // Clearing first matters because whole tables are loaded into registers, including the entries
    // that a grid with fewer than Cells cells never fills.
    for (auto& table : corners)
    {
        for (float& entry : table)
        {
            entry = 0.0f;
        }
    }
    const GridView g(grid);
    for (int32_t j = 0; j < grid.rows; ++j)
    {
        for (int32_t i = 0; i < grid.columns; ++i)
        {
            // Nothing limits c here, so the caller must make sure that rows * columns is at most
            // Cells. With 2 columns, the cell at j = 1, i = 0 is entry 2.
            const int32_t c = j * grid.columns + i;
            const Point p[4] = {g.at(i, j), g.at(i + 1, j), g.at(i, j + 1), g.at(i + 1, j + 1)};
            for (int k = 0; k < 4; ++k)
            {
                // Corner k goes to tables 2k and 2k + 1, so p01, with k = 2, fills tables 4 (x)
                // and 5 (y).
                corners[2 * k][c] = p[k].x;
                corners[2 * k + 1][c] = p[k].y;
            }
        }
    }
}

// The cast leaves the upper half undefined and the insert then fills it. The target attribute
// matches that of warpInsideEight, so the function can be inlined there without AVX being enabled
// for the whole build.
__attribute__((target("avx"))) inline __m256 join(__m128 low, __m128 high)
{
    return _mm256_insertf128_ps(_mm256_castps128_ps256(low), high, 1);
}

// The same with eight lanes, for processors with AVX (chosen at run time; no FMA is used, so
// every lane still rounds each operation on its own). Lanes hold the points in the order
// 0, 1, 4, 5 | 2, 3, 6, 7 that the in-lane shuffles give, and the unpacks put them back.
__attribute__((target("avx"))) int32_t warpInsideEight(const WarpGrid& grid, const float* in, float* out,
                                                       int32_t pointCount)
{
    // May only run on a processor with AVX, which warpTransformPoints checks before the call.
    const float* points = grid.points;
    const int32_t above = 2 * (grid.columns + 1);
    const __m256 strideF = _mm256_set1_ps(static_cast<float>(grid.columns + 1));
    const __m256 two = _mm256_set1_ps(2.0f);
    const __m256 zero = _mm256_setzero_ps();
    const __m256 one = _mm256_set1_ps(1.0f);
    const __m256 columns = _mm256_set1_ps(static_cast<float>(grid.columns));
    const __m256 rows = _mm256_set1_ps(static_cast<float>(grid.rows));
    const __m256 lastColumn = _mm256_set1_ps(static_cast<float>(grid.columns - 1));
    const __m256 lastRow = _mm256_set1_ps(static_cast<float>(grid.rows - 1));
    // A grid of up to four cells is read once into the corner tables (both halves alike),
    // from which one in-half permute per corner coordinate takes what the lanes need.
    const bool small = grid.rows * grid.columns <= 4;
    // Filled and read only when `small` is true; the other branch of the loop fetches its corners
    // directly from the grid.
    __m256 table[8];
    if (small)
    {
        // Aligned because the rows are read through an __m128 pointer below, a type that implies
        // 16-byte alignment.
        alignas(16) float corners[8][4];
        fillCornerTables(grid, corners);
        for (int k = 0; k < 8; ++k)
        {
            // The permute in the loop can only select within its own half of the register, so each
            // half needs the full set of four entries.
            table[k] = _mm256_broadcast_ps(reinterpret_cast<const __m128*>(corners[k]));
        }
    }
    int32_t n = 0;
    for (; n + 8 <= pointCount; n += 8)
    {
        const __m256 a = _mm256_loadu_ps(in + 2 * n);
        const __m256 b = _mm256_loadu_ps(in + 2 * n + 8);
        const __m256 u = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(2, 0, 2, 0));
        const __m256 v = _mm256_shuffle_ps(a, b, _MM_SHUFFLE(3, 1, 3, 1));
        const __m256 inside = _mm256_and_ps(
            _mm256_and_ps(_mm256_cmp_ps(u, zero, _CMP_GE_OS), _mm256_cmp_ps(u, one, _CMP_LT_OS)),
            _mm256_and_ps(_mm256_cmp_ps(v, zero, _CMP_GE_OS), _mm256_cmp_ps(v, one, _CMP_LT_OS)));
        // One point outside ends the loop for the whole group of eight. The caller then offers the
        // same position to warpInsideFour, which can still take the first four if those are
        // inside.
        if (_mm256_movemask_ps(inside) != 0xFF)
        {
            break;
        }
        const __m256 uc = _mm256_mul_ps(u, columns);
        const __m256 vr = _mm256_mul_ps(v, rows);
        const __m256 fi = _mm256_cvtepi32_ps(_mm256_cvttps_epi32(_mm256_min_ps(uc, lastColumn)));
        const __m256 fj = _mm256_cvtepi32_ps(_mm256_cvttps_epi32(_mm256_min_ps(vr, lastRow)));
        const __m256 s = _mm256_sub_ps(uc, fi);
        const __m256 t = _mm256_sub_ps(vr, fj);
        __m256 x00, y00, x10, y10, x01, y01, x11, y11;
        if (small)
        {
            // The corners of each lane's cell from the cell tables.
            const __m256i cell = _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(fj, columns), fi));
            // The permute looks at the low two bits of each cell number, which is enough for the
            // range 0 to 3. In a grid of 2 by 2 cells, fj = 1 and fi = 1 select entry 1 * 2 + 1 =
            // 3.
            x00 = _mm256_permutevar_ps(table[0], cell), y00 = _mm256_permutevar_ps(table[1], cell);
            x10 = _mm256_permutevar_ps(table[2], cell), y10 = _mm256_permutevar_ps(table[3], cell);
            x01 = _mm256_permutevar_ps(table[4], cell), y01 = _mm256_permutevar_ps(table[5], cell);
            x11 = _mm256_permutevar_ps(table[6], cell), y11 = _mm256_permutevar_ps(table[7], cell);
        }
        else
        {
            const __m256i offsets =
                _mm256_cvttps_epi32(_mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(fj, strideF), fi), two));
            // Plain AVX has no gather instruction, so the eight offsets are taken out one at a
            // time from the two halves.
            const __m128i low = _mm256_castsi256_si128(offsets);
            const __m128i high = _mm256_extractf128_si256(offsets, 1);
            const float* q[8] = {points + _mm_cvtsi128_si32(low),     points + _mm_extract_epi32(low, 1),
                                 points + _mm_extract_epi32(low, 2),  points + _mm_extract_epi32(low, 3),
                                 points + _mm_cvtsi128_si32(high),    points + _mm_extract_epi32(high, 1),
                                 points + _mm_extract_epi32(high, 2), points + _mm_extract_epi32(high, 3)};
            __m128 lower[8] = {_mm_loadu_ps(q[0]), _mm_loadu_ps(q[1]), _mm_loadu_ps(q[2]),
                               _mm_loadu_ps(q[3]), _mm_loadu_ps(q[4]), _mm_loadu_ps(q[5]),
                               _mm_loadu_ps(q[6]), _mm_loadu_ps(q[7])};
            __m128 upper[8] = {_mm_loadu_ps(q[0] + above), _mm_loadu_ps(q[1] + above),
                               _mm_loadu_ps(q[2] + above), _mm_loadu_ps(q[3] + above),
                               _mm_loadu_ps(q[4] + above), _mm_loadu_ps(q[5] + above),
                               _mm_loadu_ps(q[6] + above), _mm_loadu_ps(q[7] + above)};
            // Each half is transposed by itself as four points, and join then pairs the low and
            // high results for every corner coordinate.
            _MM_TRANSPOSE4_PS(lower[0], lower[1], lower[2], lower[3]);
            _MM_TRANSPOSE4_PS(lower[4], lower[5], lower[6], lower[7]);
            _MM_TRANSPOSE4_PS(upper[0], upper[1], upper[2], upper[3]);
            _MM_TRANSPOSE4_PS(upper[4], upper[5], upper[6], upper[7]);
            x00 = join(lower[0], lower[4]), y00 = join(lower[1], lower[5]);
            x10 = join(lower[2], lower[6]), y10 = join(lower[3], lower[7]);
            x01 = join(upper[0], upper[4]), y01 = join(upper[1], upper[5]);
            x11 = join(upper[2], upper[6]), y11 = join(upper[3], upper[7]);
        }
        __m256 x;
        __m256 y;
        if (grid.quad != 0)
        {
            const __m256 rs = _mm256_sub_ps(one, s);
            const __m256 rt = _mm256_sub_ps(one, t);
            // The same grouping of products and sums as in warpInsideFour, so both widths round
            // alike.
            x = _mm256_add_ps(_mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(x00, rs), rt),
                                                          _mm256_mul_ps(_mm256_mul_ps(x10, s), rt)),
                                            _mm256_mul_ps(_mm256_mul_ps(x01, rs), t)),
                              _mm256_mul_ps(_mm256_mul_ps(x11, s), t));
            y = _mm256_add_ps(_mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(y00, rs), rt),
                                                          _mm256_mul_ps(_mm256_mul_ps(y10, s), rt)),
                                            _mm256_mul_ps(_mm256_mul_ps(y01, rs), t)),
                              _mm256_mul_ps(_mm256_mul_ps(y11, s), t));
        }
        else
        {
            const __m256 first = _mm256_cmp_ps(_mm256_add_ps(s, t), one, _CMP_LE_OS);
            const __m256 r = _mm256_sub_ps(_mm256_sub_ps(one, s), t);
            const __m256 x0 = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(x00, r), _mm256_mul_ps(x10, s)),
                                            _mm256_mul_ps(x01, t));
            const __m256 y0 = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(y00, r), _mm256_mul_ps(y10, s)),
                                            _mm256_mul_ps(y01, t));
            const __m256 rs = _mm256_sub_ps(one, s);
            const __m256 st = _mm256_sub_ps(_mm256_add_ps(s, t), one);
            const __m256 rt = _mm256_sub_ps(one, t);
            const __m256 x1 = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(x01, rs), _mm256_mul_ps(x11, st)),
                                            _mm256_mul_ps(x10, rt));
            const __m256 y1 = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(y01, rs), _mm256_mul_ps(y11, st)),
                                            _mm256_mul_ps(y10, rt));
            // blendv takes its second operand where the mask is set, so x0 goes to the lanes of
            // the p00 triangle.
            x = _mm256_blendv_ps(x1, x0, first);
            y = _mm256_blendv_ps(y1, y0, first);
        }
        // The unpacks work within halves too: from lanes 0, 1, 4, 5 | 2, 3, 6, 7 the low one gives
        // points 0 to 3 and the high one points 4 to 7, in order.
        _mm256_storeu_ps(out + 2 * n, _mm256_unpacklo_ps(x, y));
        _mm256_storeu_ps(out + 2 * n + 8, _mm256_unpackhi_ps(x, y));
    }
    return n;
}

// Sixteen points a step where AVX-512 is there, for grids of up to sixteen cells. A grid of up
// to sixteen points is held in two registers, from which a two-register permute per corner
// coordinate takes each lane's corners; a larger one is read once into corner tables, one
// permute per corner coordinate. Lanes hold the points in order. Same operations per lane as
// insideCell. Returns the points done.
__attribute__((target("avx512f"))) int32_t warpInsideSixteen(const WarpGrid& grid, const float* in,
                                                             float* out, int32_t pointCount)
{
    // In a two-register permute the indices 0 to 15 pick from the first operand and 16 to 31 from
    // the second, so these two split 16 interleaved pairs into x and y.
    const __m512i evens = _mm512_setr_epi32(0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
    const __m512i odds = _mm512_setr_epi32(1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31);
    // 16 points are 32 floats, exactly two registers. A grid of 3 by 3 cells has 16 points and
    // qualifies; one of 1 by 16 cells has 34 points and goes through the corner tables.
    const bool fewPoints = grid.pointCount <= 16;
    __m512 table[8] = {};
    __m512 gridX = _mm512_setzero_ps();
    __m512 gridY = _mm512_setzero_ps();
    if (fewPoints)
    {
        // The grid's floats, none read past its end, split into its x and y.
        const int32_t floats = 2 * grid.pointCount;
        // A grid of 2 by 2 cells has 9 points or 18 floats: the low mask is full and the high mask
        // is (1 << 2) - 1 = 3. A single cell has 8 floats, giving a low mask of 0xFF and an empty
        // high one. The tests also keep every shift count at 16 or less.
        const __mmask16 lowMask = floats >= 16 ? __mmask16(0xFFFF) : __mmask16((1u << floats) - 1u);
        const __mmask16 highMask = floats > 16 ? __mmask16((1u << (floats - 16)) - 1u) : __mmask16(0);
        // Lanes that are masked out are not read from memory and come back as zero.
        const __m512 low = _mm512_maskz_loadu_ps(lowMask, grid.points);
        const __m512 high = _mm512_maskz_loadu_ps(highMask, grid.points + 16);
        gridX = _mm512_permutex2var_ps(low, evens, high);
        gridY = _mm512_permutex2var_ps(low, odds, high);
    }
    else
    {
        // _mm512_load_ps faults on an address that is not a multiple of 64, so this alignment is
        // required.
        alignas(64) float corners[8][16];
        fillCornerTables(grid, corners);
        for (int k = 0; k < 8; ++k)
        {
            table[k] = _mm512_load_ps(corners[k]);
        }
    }
    // Point offsets of the corners past p00.
    const __m512i one32 = _mm512_set1_epi32(1);
    // Counted in points here and not in floats as in the narrower versions, because x and y are
    // already in separate registers.
    const __m512i above = _mm512_set1_epi32(grid.columns + 1);
    const __m512 strideF = _mm512_set1_ps(static_cast<float>(grid.columns + 1));
    // Alternates lane k of x with lane k of y, so the first store writes points 0 to 7 and
    // `highPairs` gives points 8 to 15.
    const __m512i lowPairs = _mm512_setr_epi32(0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
    const __m512i highPairs = _mm512_setr_epi32(8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31);
    const __m512 zero = _mm512_setzero_ps();
    // The masked forms with every lane set: the plain ones leave GCC 12 warning about their
    // undefined pass-through operand.
    const __mmask16 kAll = 0xFFFF;
    const __m512i noCell = _mm512_setzero_si512();
    const __m512 one = _mm512_set1_ps(1.0f);
    const __m512 columns = _mm512_set1_ps(static_cast<float>(grid.columns));
    const __m512 rows = _mm512_set1_ps(static_cast<float>(grid.rows));
    const __m512 lastColumn = _mm512_set1_ps(static_cast<float>(grid.columns - 1));
    const __m512 lastRow = _mm512_set1_ps(static_cast<float>(grid.rows - 1));
    int32_t n = 0;
    for (; n + 16 <= pointCount; n += 16)
    {
        const __m512 a = _mm512_loadu_ps(in + 2 * n);
        const __m512 b = _mm512_loadu_ps(in + 2 * n + 16);
        const __m512 u = _mm512_permutex2var_ps(a, evens, b);
        const __m512 v = _mm512_permutex2var_ps(a, odds, b);
        const __mmask16 inside =
            _mm512_cmp_ps_mask(u, zero, _CMP_GE_OS) & _mm512_cmp_ps_mask(u, one, _CMP_LT_OS) &
            _mm512_cmp_ps_mask(v, zero, _CMP_GE_OS) & _mm512_cmp_ps_mask(v, one, _CMP_LT_OS);
        // All sixteen points must be inside. Otherwise the caller goes on from this group with the
        // eight-lane and four-lane versions.
        if (inside != 0xFFFF)
        {
            break;
        }
        const __m512 uc = _mm512_mul_ps(u, columns);
        const __m512 vr = _mm512_mul_ps(v, rows);
        const __m512 fi = _mm512_mask_cvtepi32_ps(
            zero, kAll,
            _mm512_mask_cvttps_epi32(noCell, kAll, _mm512_mask_min_ps(zero, kAll, uc, lastColumn)));
        const __m512 fj = _mm512_mask_cvtepi32_ps(
            zero, kAll, _mm512_mask_cvttps_epi32(noCell, kAll, _mm512_mask_min_ps(zero, kAll, vr, lastRow)));
        const __m512 s = _mm512_sub_ps(uc, fi);
        const __m512 t = _mm512_sub_ps(vr, fj);
        __m512 x00, y00, x10, y10, x01, y01, x11, y11;
        if (fewPoints)
        {
            // Each lane's p00 as a point index into the grid (exact: below 16), then its corners.
            const __m512i at00 =
                _mm512_mask_cvttps_epi32(noCell, kAll, _mm512_add_ps(_mm512_mul_ps(fj, strideF), fi));
            const __m512i at10 = _mm512_add_epi32(at00, one32);
            const __m512i at01 = _mm512_add_epi32(at00, above);
            // In a grid of 3 by 3 cells the last cell has at00 = 2 * 4 + 2 = 10, at10 = 11, at01 =
            // 14 and at11 = 15, the highest index a register can supply.
            const __m512i at11 = _mm512_add_epi32(at10, above);
            x00 = _mm512_mask_permutexvar_ps(zero, kAll, at00, gridX);
            y00 = _mm512_mask_permutexvar_ps(zero, kAll, at00, gridY);
            x10 = _mm512_mask_permutexvar_ps(zero, kAll, at10, gridX);
            y10 = _mm512_mask_permutexvar_ps(zero, kAll, at10, gridY);
            x01 = _mm512_mask_permutexvar_ps(zero, kAll, at01, gridX);
            y01 = _mm512_mask_permutexvar_ps(zero, kAll, at01, gridY);
            x11 = _mm512_mask_permutexvar_ps(zero, kAll, at11, gridX);
            y11 = _mm512_mask_permutexvar_ps(zero, kAll, at11, gridY);
        }
        else
        {
            const __m512i cell =
                _mm512_mask_cvttps_epi32(noCell, kAll, _mm512_add_ps(_mm512_mul_ps(fj, columns), fi));
            // The permute uses only the low four bits of the index, so the caller's limit of
            // sixteen cells is what keeps a cell number from wrapping round to another cell.
            x00 = _mm512_mask_permutexvar_ps(zero, kAll, cell, table[0]);
            y00 = _mm512_mask_permutexvar_ps(zero, kAll, cell, table[1]);
            x10 = _mm512_mask_permutexvar_ps(zero, kAll, cell, table[2]);
            y10 = _mm512_mask_permutexvar_ps(zero, kAll, cell, table[3]);
            x01 = _mm512_mask_permutexvar_ps(zero, kAll, cell, table[4]);
            y01 = _mm512_mask_permutexvar_ps(zero, kAll, cell, table[5]);
            x11 = _mm512_mask_permutexvar_ps(zero, kAll, cell, table[6]);
            y11 = _mm512_mask_permutexvar_ps(zero, kAll, cell, table[7]);
        }
        __m512 x;
        __m512 y;
        if (grid.quad != 0)
        {
            const __m512 rs = _mm512_sub_ps(one, s);
            const __m512 rt = _mm512_sub_ps(one, t);
            x = _mm512_add_ps(_mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(_mm512_mul_ps(x00, rs), rt),
                                                          _mm512_mul_ps(_mm512_mul_ps(x10, s), rt)),
                                            _mm512_mul_ps(_mm512_mul_ps(x01, rs), t)),
                              _mm512_mul_ps(_mm512_mul_ps(x11, s), t));
            y = _mm512_add_ps(_mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(_mm512_mul_ps(y00, rs), rt),
                                                          _mm512_mul_ps(_mm512_mul_ps(y10, s), rt)),
                                            _mm512_mul_ps(_mm512_mul_ps(y01, rs), t)),
                              _mm512_mul_ps(_mm512_mul_ps(y11, s), t));
        }
        else
        {
            // One bit per lane instead of a full-width mask; the blend below takes its last
            // operand, x0, where the bit is set.
            const __mmask16 first = _mm512_cmp_ps_mask(_mm512_add_ps(s, t), one, _CMP_LE_OS);
            const __m512 r = _mm512_sub_ps(_mm512_sub_ps(one, s), t);
            const __m512 x0 = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(x00, r), _mm512_mul_ps(x10, s)),
                                            _mm512_mul_ps(x01, t));
            const __m512 y0 = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(y00, r), _mm512_mul_ps(y10, s)),
                                            _mm512_mul_ps(y01, t));
            const __m512 rs = _mm512_sub_ps(one, s);
            const __m512 st = _mm512_sub_ps(_mm512_add_ps(s, t), one);
            const __m512 rt = _mm512_sub_ps(one, t);
            const __m512 x1 = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(x01, rs), _mm512_mul_ps(x11, st)),
                                            _mm512_mul_ps(x10, rt));
            const __m512 y1 = _mm512_add_ps(_mm512_add_ps(_mm512_mul_ps(y01, rs), _mm512_mul_ps(y11, st)),
                                            _mm512_mul_ps(y10, rt));
            x = _mm512_mask_blend_ps(first, x1, x0);
            y = _mm512_mask_blend_ps(first, y1, y0);
        }
        _mm512_storeu_ps(out + 2 * n, _mm512_permutex2var_ps(x, lowPairs, y));
        _mm512_storeu_ps(out + 2 * n + 16, _mm512_permutex2var_ps(x, highPairs, y));
    }
    return n;
}
#endif

} // namespace

// An unsound grid or a null buffer makes this return without writing, so points mapped in place
// stay as they were. `in` and `out` may be the same buffer.
void warpTransformPoints(const WarpGrid& grid, const float* in, float* out, int32_t pointCount)
{
    if (!gridIsSound(grid) || in == nullptr || out == nullptr)
        return;
    const GridView g(grid);
    Affine affine{};
    bool haveAffine = false;
    int32_t n = 0;
#if defined(__SSE2__)
    // Up to 2^22 grid points every float offset into the grid is exact, as the lanes need.
    constexpr int32_t kExactPoints = 1 << 22;
    // The lanes read a whole group before writing any of it, which agrees with the point by point
    // loop only when the buffers are identical or do not overlap. At 2^22 points the largest float
    // offset is about 2^23, still below the 2^24 up to which a float holds every integer.
    const bool fast =
        !plainVertexLoops() && sameOrApart(in, out, pointCount) && grid.pointCount <= kExactPoints;
#endif
    while (n < pointCount)
    {
#if defined(__SSE2__)
        if (fast)
        {
            // The lane steps need a few points to pay for their set-up.
            if (pointCount - n >= 16 && grid.rows * grid.columns <= 16 && cpuHasAvx512())
            {
                // The widest step goes first and each narrower one continues from the n it left.
                // With all three available, a small grid and 30 points inside it, the steps take
                // 16, 8 and 4 points, and the last 2 go through warpPoint.
                n += warpInsideSixteen(grid, in + 2 * n, out + 2 * n, pointCount - n);
            }
            if (pointCount - n >= 8 && cpuHasAvx())
            {
                n += warpInsideEight(grid, in + 2 * n, out + 2 * n, pointCount - n);
            }
            if (pointCount - n >= 4)
            {
                n += warpInsideFour(grid, in + 2 * n, out + 2 * n, pointCount - n);
            }
            if (n >= pointCount)
                break;
            // A group with a point outside the grid (or the tail): map it point by point.
            const int32_t end = pointCount - n >= 4 ? n + 4 : pointCount;
            // Maps at least one point per pass, so the outer loop advances even when all the lane
            // steps return 0.
            for (; n < end; ++n)
            {
                // Indexed from the start of the buffers, so an error line names the point's
                // position in the whole call and not in its group.
                const Point p = warpPoint(g, grid, affine, haveAffine, in[2 * n], in[2 * n + 1], n);
                out[2 * n] = p.x;
                out[2 * n + 1] = p.y;
            }
            // Back to the lane steps, since the points after this group may be inside again.
            continue;
        }
#endif
        const Point p = warpPoint(g, grid, affine, haveAffine, in[2 * n], in[2 * n + 1], n);
        out[2 * n] = p.x;
        out[2 * n + 1] = p.y;
        ++n;
    }
}

// All or nothing: the first loop only checks, so a false result leaves every point untouched.
// `points` is not tested for null, while a count of 0 returns true on a sound grid.
bool warpMapInside(const WarpGrid& grid, float* points, int32_t pointCount)
{
    if (!gridIsSound(grid))
        return false;
    for (int32_t n = 0; n < pointCount; ++n)
    {
        const float u = points[2 * n];
        const float v = points[2 * n + 1];
        if (!(u >= 0.0f && u < 1.0f && v >= 0.0f && v < 1.0f))
            return false;
    }
    const GridView g(grid);
    for (int32_t n = 0; n < pointCount; ++n)
    {
        // The result is returned by value before either coordinate is overwritten, which makes
        // working in place possible.
        const Point p = insideCell(g, grid, points[2 * n], points[2 * n + 1]);
        points[2 * n] = p.x;
        points[2 * n + 1] = p.y;
    }
    return true;
}

// The index is not checked, so callers have to validate it. The result points at the model's
// current control points, so it sees the grid as the last update left it.
WarpGrid warpGridOf(const ModelHeader& model, int32_t warp)
{
    const WarpDeformerRecord& r = model.warps[warp];
    return WarpGrid{r.rows, r.columns, r.quad, r.gridPointCount, model.warpGridPoints[warp]};
}

// The parent has to be updated first, as its grid, opacity, scale and colours are used here. The
// control points are overwritten in place, so they must be set afresh before every update, or the
// parent would be applied again on top of the last result.
void updateWarpDeformer(ModelHeader& model, int32_t deformerIndex, bool colors)
{
    if (deformerIndex < 0 || deformerIndex >= model.deformerCount)
        return;
    const DeformerRecord& d = model.deformers[deformerIndex];
    // A deformer has two indices: its place in the tree, used for the effective values, and its
    // place among the warps, used for the grid and the warp's own values.
    const int32_t w = d.indexInType;
    if (d.type != kDeformerTypeWarp || w < 0 || w >= model.warpCount)
        return;
    const int32_t p = d.parentDeformerIndex;
    // A parent index beyond the tree is treated like none, and the warp then acts as a root.
    const bool hasParent = p >= 0 && p < model.deformerCount;
    if (!hasParent)
    {
        model.deformerEffectiveOpacities[deformerIndex] = model.warpOpacities[w];
        model.deformerEffectiveScales[deformerIndex] = 1.0f;
    }
    else
    {
        float* grid = model.warpGridPoints[w];
        // Moving the control points through the parent builds the parent's mapping into this grid.
        // That is why transformDrawables needs only the immediate parent of a drawable.
        transformThroughDeformer(model, p, grid, grid, model.warps[w].gridPointCount);
        // The product runs down the tree: an opacity of 0.5 under a parent at 0.8 gives 0.4.
        model.deformerEffectiveOpacities[deformerIndex] =
            model.warpOpacities[w] * model.deformerEffectiveOpacities[p];
        // A warp has no scale of its own and passes the parent's on; a root warp starts from 1.
        model.deformerEffectiveScales[deformerIndex] = model.deformerEffectiveScales[p];
    }
    if (colors)
    {
        // The tree index selects where the result goes, and the warp index selects the four-float
        // source colours.
        composeEffectiveColors(model, deformerIndex, hasParent ? p : -1, model.warpMultiplyColors + 4 * w,
                               model.warpScreenColors + 4 * w);
    }
}

// The form that deformerUpdateRoutine hands out. It derives the colour switch from the model's
// version, where updateDeformers gets it from its caller. `model` must not be null.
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
    // An index that does not lead to a valid warp leaves `out` unwritten, the same outcome as for
    // an unsound grid.
    if (d.type != kDeformerTypeWarp || d.indexInType < 0 || d.indexInType >= model->warpCount)
        return;
    warpTransformPoints(warpGridOf(*model, d.indexInType), in, out, pointCount);
}

} // namespace vtr
