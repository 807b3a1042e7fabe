// Warp grid mapping: cells, the border cells and the affine extension beyond.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "deformers.h"
#include "model_fixture.h"
#include "vtrCore.h"

namespace vtr
{
namespace
{

using testing::LogCapture;

struct XY
{
    float x;
    float y;
};

XY mapOne(const WarpGrid& grid, float u, float v)
{
    float p[2] = {u, v};
    warpTransformPoints(grid, p, p, 1);
    return {p[0], p[1]};
}

// The 1 x 1 grid over (0, 0)-(10, 10) of the worked examples.
const std::vector<float> kSquare = {0, 0, 10, 0, 0, 10, 10, 10};

TEST(WarpTransform, SquareGridExamples)
{
    struct Case
    {
        float u, v;
        int32_t quad;
        float x, y;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 1, 5, 5},   {0.5f, 0.5f, 0, 5, 5},    // inside, both modes
        {2.0f, 0.5f, 0, 20, 5},  {2.0f, 0.5f, 1, 20, 5},   // right border cell
        {5.0f, 5.0f, 0, 50, 50}, {-3.0f, 0.5f, 1, -30, 5}, // far outside: affine
        {0.0f, 0.0f, 0, 0, 0},   {1.0f, 0.0f, 0, 10, 0},   // u = 1 is outside, still continuous
    };
    for (const Case& c : cases)
    {
        const WarpGrid grid{1, 1, c.quad, 4, kSquare.data()};
        const XY p = mapOne(grid, c.u, c.v);
        EXPECT_FLOAT_EQ(p.x, c.x) << "u=" << c.u << " v=" << c.v << " quad=" << c.quad;
        EXPECT_FLOAT_EQ(p.y, c.y) << "u=" << c.u << " v=" << c.v << " quad=" << c.quad;
    }
}

TEST(WarpTransform, TriangleModeCutsAlongTheP10P01Diagonal)
{
    const std::vector<float> skewed = {0, 0, 1, 0, 0, 1, 2, 2};
    const XY triangle = mapOne(WarpGrid{1, 1, 0, 4, skewed.data()}, 0.75f, 0.75f);
    EXPECT_FLOAT_EQ(triangle.x, 1.25f);
    EXPECT_FLOAT_EQ(triangle.y, 1.25f);
    const XY bilinear = mapOne(WarpGrid{1, 1, 1, 4, skewed.data()}, 0.75f, 0.75f);
    EXPECT_FLOAT_EQ(bilinear.x, 1.3125f);
    EXPECT_FLOAT_EQ(bilinear.y, 1.3125f);
    // First triangle: below the diagonal only P00, P10 and P01 count.
    const XY first = mapOne(WarpGrid{1, 1, 0, 4, skewed.data()}, 0.25f, 0.5f);
    EXPECT_FLOAT_EQ(first.x, 0.25f);
    EXPECT_FLOAT_EQ(first.y, 0.5f);
}

// An affine grid has an affine extension equal to itself, so every region
// (cells, all eight border cells, far outside) must give the same map. A
// wrong corner or a wrong local coordinate in any region shows up here.
TEST(WarpTransform, AffineGridIsReproducedInEveryRegion)
{
    const int32_t rows = 2, columns = 3;
    std::vector<float> grid;
    auto map = [](float u, float v) { return XY{4.0f * u + 1.0f * v + 2.0f, -1.0f * u + 3.0f * v - 5.0f}; };
    for (int32_t j = 0; j <= rows; ++j)
    {
        for (int32_t i = 0; i <= columns; ++i)
        {
            const XY p = map(static_cast<float>(i) / columns, static_cast<float>(j) / rows);
            grid.push_back(p.x);
            grid.push_back(p.y);
        }
    }
    const float samples[] = {-2.5f, -2.0f, -1.3f, -0.2f, 0.0f, 0.1f, 0.4f,
                             0.7f,  0.99f, 1.0f,  1.6f,  2.9f, 3.0f, 4.0f};
    for (int32_t quad = 0; quad <= 1; ++quad)
    {
        const WarpGrid g{rows, columns, quad, (rows + 1) * (columns + 1), grid.data()};
        for (float u : samples)
        {
            for (float v : samples)
            {
                const XY got = mapOne(g, u, v);
                const XY want = map(u, v);
                EXPECT_NEAR(got.x, want.x, 1e-4f) << "u=" << u << " v=" << v << " quad=" << quad;
                EXPECT_NEAR(got.y, want.y, 1e-4f) << "u=" << u << " v=" << v << " quad=" << quad;
            }
        }
    }
}

// A curved grid: stepping across each region boundary must not jump.
TEST(WarpTransform, CurvedGridIsContinuousAcrossRegionBoundaries)
{
    const int32_t rows = 2, columns = 2;
    std::vector<float> grid;
    for (int32_t j = 0; j <= rows; ++j)
    {
        for (int32_t i = 0; i <= columns; ++i)
        {
            const float u = static_cast<float>(i) / columns, v = static_cast<float>(j) / rows;
            grid.push_back(u * 10.0f + v * v * 3.0f);
            grid.push_back(v * 10.0f + u * u * 2.0f - u * v);
        }
    }
    const WarpGrid g{rows, columns, 1, 9, grid.data()};
    const float e = 1e-4f;
    struct Step
    {
        float u0, v0, u1, v1;
    };
    const Step steps[] = {
        {1.0f - e, 0.3f, 1.0f, 0.3f},
        {-e, 0.3f, 0.0f, 0.3f}, // left and right grid edges
        {0.3f, 1.0f - e, 0.3f, 1.0f},
        {0.3f, -e, 0.3f, 0.0f}, // top and bottom grid edges
        {-2.0f, 0.3f, -2.0f + e, 0.3f},
        {3.0f, 0.3f, 3.0f - e, 0.3f}, // near to far, u
        {0.3f, -2.0f, 0.3f, -2.0f + e},
        {0.3f, 3.0f, 0.3f, 3.0f - e}, // near to far, v
        {-e, -e, e, e},
        {1.0f - e, 1.0f - e, 1.0f + e, 1.0f + e}, // corners
        {-0.5f, 0.5f - e, -0.5f, 0.5f + e},       // between two left border cells
    };
    for (const Step& s : steps)
    {
        const XY a = mapOne(g, s.u0, s.v0);
        const XY b = mapOne(g, s.u1, s.v1);
        EXPECT_NEAR(a.x, b.x, 1e-2f) << s.u0 << "," << s.v0 << " -> " << s.u1 << "," << s.v1;
        EXPECT_NEAR(a.y, b.y, 1e-2f) << s.u0 << "," << s.v0 << " -> " << s.u1 << "," << s.v1;
    }
}

TEST(WarpTransform, MapsWholeArraysInPlaceOrIntoAnother)
{
    const WarpGrid grid{1, 1, 1, 4, kSquare.data()};
    std::vector<float> points = {0.5f, 0.5f, 2.0f, 0.5f, 5.0f, 5.0f};
    std::vector<float> out(points.size(), -1.0f);
    warpTransformPoints(grid, points.data(), out.data(), 3);
    warpTransformPoints(grid, points.data(), points.data(), 3);
    EXPECT_EQ(points, out);
    EXPECT_FLOAT_EQ(out[2], 20.0f);
    EXPECT_FLOAT_EQ(out[5], 50.0f);
}

TEST(WarpTransform, NotANumberIsReportedWithItsIndexAndNeverIndexesTheGrid)
{
    LogCapture log;
    const WarpGrid grid{1, 1, 0, 4, kSquare.data()};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<float> points = {0.5f, 0.5f, nan, 0.5f, 0.5f, nan};
    warpTransformPoints(grid, points.data(), points.data(), 3);
    EXPECT_FLOAT_EQ(points[0], 5.0f);
    ASSERT_EQ(LogCapture::messages().size(), 2u);
    EXPECT_EQ(LogCapture::messages()[0],
              "[VTR] [E]WarpDeformer::TransformTarget() error. [1] p01=(nan , 0.5000)\n");
    EXPECT_EQ(LogCapture::messages()[1],
              "[VTR] [E]WarpDeformer::TransformTarget() error. [2] p01=(0.5000 , nan)\n");
    // Huge and infinite inputs go to the affine extension without touching the grid.
    std::vector<float> far = {std::numeric_limits<float>::infinity(), 0.5f, 1e30f, -1e30f};
    warpTransformPoints(grid, far.data(), far.data(), 2);
    EXPECT_FLOAT_EQ(far[2], 1e31f);
}

TEST(WarpTransform, GridWhoseSizesDisagreeMapsNothing)
{
    const WarpGrid bad[] = {
        {1, 1, 0, 3, kSquare.data()},  // too few points for 1 x 1
        {0, 1, 0, 4, kSquare.data()},  // no rows
        {1, 1, 0, 4, nullptr},         // no points
        {1, -3, 0, 4, kSquare.data()}, // negative columns
    };
    for (const WarpGrid& g : bad)
    {
        float p[2] = {0.5f, 0.5f};
        warpTransformPoints(g, p, p, 1);
        EXPECT_FLOAT_EQ(p[0], 0.5f);
        EXPECT_FLOAT_EQ(p[1], 0.5f);
    }
}

} // namespace
} // namespace vtr
