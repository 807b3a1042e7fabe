// Rotation mapping, and the deformer update through parent chains (warp and
// rotation, both ways), driven on a header that holds only deformer state.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "deformers.h"
#include "model_fixture.h"
#include "model_layout.h"
#include "vtrCore.h"

namespace vtr
{
namespace
{

using testing::LogCapture;

// Maps one point in place: input and output are the same buffer, and the last argument counts
// points, not floats.
std::array<float, 2> rotate(const RotationPose& pose, float x, float y)
{
    std::array<float, 2> p = {x, y};
    rotationTransformPoints(pose, p.data(), p.data(), 1);
    return p;
}

TEST(RotationTransform, MirrorScaleRotateTranslate)
{
    struct Case
    {
        RotationPose pose;
        float x, y;
        float wantX, wantY;
    };
    // Pose fields run base angle, angle, origin x and y, scale, mirror x, mirror y. In the first
    // row the two angles add up to 90 degrees, so (1, 0) turns to (0, 1), doubles to (0, 2) and
    // moves by the origin (1, 1) to (1, 3).
    const Case cases[] = {
        {{30, 60, 1, 1, 2, 0, 0}, 1, 0, 1, 3},   // 90 degrees in all, scale 2
        {{0, 0, 4, 5, 3, 1, 0}, 1, 0, 4 - 3, 5}, // reflect x: (ox - S, oy)
        {{0, 0, 4, 5, 3, 0, 1}, 0, 1, 4, 5 - 3}, // reflect y
        {{0, 0, 0, 0, 1, 0, 0}, 2, 7, 2, 7},     // identity
        {{90, 90, 0, 0, 1, 1, 1}, 1, 2, 1, 2},   // 180 degrees undoes both mirrors
    };
    for (const Case& c : cases)
    {
        const std::array<float, 2> p = rotate(c.pose, c.x, c.y);
        EXPECT_NEAR(p[0], c.wantX, 1e-5f);
        EXPECT_NEAR(p[1], c.wantY, 1e-5f);
    }
}

// Deformer state for a handful of deformers, laid out like the instance's arrays.
class Rig
{
public:
    // Value-initialises the header, so that fields the rig never fills start as zero or null
    // instead of holding garbage.
    Rig() { header_ = ModelHeader{}; }

    // Adds a warp with the given grid; returns its deformer index.
    int32_t addWarp(int32_t parent, int32_t rows, int32_t columns, std::vector<float> grid,
                    float opacity = 1.0f)
    {
        WarpDeformerRecord w{};
        w.rows = rows;
        w.columns = columns;
        w.quad = 1;
        // Points, not floats: the grid passed in must hold twice this many values, row by row as
        // x, y pairs. A 1 x 1 warp has 4 points and 8 floats, a 2 x 1 warp 6 points and 12 floats.
        w.gridPointCount = (rows + 1) * (columns + 1);
        // Read before addDeformer() appends the record, so the current size is the index this
        // deformer is about to get.
        w.deformerIndex = static_cast<int32_t>(deformers_.size());
        warps_.push_back(w);
        grids_.push_back(std::move(grid));
        warpOpacities_.push_back(opacity);
        // Neutral colours: multiplying by 1 and screening with 0 leave a parent's colour as it is.
        // Tests that need others overwrite the entry before header() runs.
        warpColors_.push_back({1, 1, 1, 1, 0, 0, 0, 1});
        return addDeformer(parent, kDeformerTypeWarp, static_cast<int32_t>(warps_.size()) - 1);
    }

    // Takes the local pose, relative to the parent. Mirroring is not a parameter; it stays off for
    // each rotation added here.
    int32_t addRotation(int32_t parent, float base, float angle, float ox, float oy, float scale,
                        float opacity = 1.0f)
    {
        RotationDeformerRecord r{};
        r.baseAngle = base;
        r.deformerIndex = static_cast<int32_t>(deformers_.size());
        rotations_.push_back(r);
        rotAngles_.push_back(angle);
        rotX_.push_back(ox);
        rotY_.push_back(oy);
        rotScales_.push_back(scale);
        rotOpacities_.push_back(opacity);
        rotReflect_.push_back(0);
        rotColors_.push_back({1, 1, 1, 1, 0, 0, 0, 1});
        return addDeformer(parent, kDeformerTypeRotation, static_cast<int32_t>(rotations_.size()) - 1);
    }

    // Points the header at the rig's vectors. Call it after the last add, because a later
    // push_back may reallocate and leave these pointers dangling. Colours are copied here, so
    // changes to warpColors_ or rotColors_ must come first, while enabled_ and the pose vectors
    // are shared and can still be changed afterwards.
    ModelHeader& header()
    {
        ModelHeader& h = header_;
        h.deformerCount = static_cast<int32_t>(deformers_.size());
        h.deformers = deformers_.data();
        h.deformerEnabled = enabled_.data();
        // The results start at -1, a value the updates in these tests do not produce, so an entry
        // still at -1 shows that the update never wrote it.
        effOpacity_.assign(deformers_.size(), -1.0f);
        effScale_.assign(deformers_.size(), -1.0f);
        effMultiply_.assign(4 * deformers_.size(), -1.0f);
        effScreen_.assign(4 * deformers_.size(), -1.0f);
        h.deformerEffectiveOpacities = effOpacity_.data();
        h.deformerEffectiveScales = effScale_.data();
        h.deformerEffectiveMultiplyColors = effMultiply_.data();
        h.deformerEffectiveScreenColors = effScreen_.data();

        h.warpCount = static_cast<int32_t>(warps_.size());
        h.warps = warps_.data();
        gridAddresses_.clear();
        for (auto& g : grids_)
            gridAddresses_.push_back(g.data());
        h.warpGridPoints = gridAddresses_.data();
        h.warpOpacities = warpOpacities_.data();
        flatten(warpColors_, 0, &warpMultiply_);
        flatten(warpColors_, 4, &warpScreen_);
        h.warpMultiplyColors = warpMultiply_.data();
        h.warpScreenColors = warpScreen_.data();

        h.rotationCount = static_cast<int32_t>(rotations_.size());
        h.rotations = rotations_.data();
        h.rotationAngles = rotAngles_.data();
        h.rotationOriginsX = rotX_.data();
        h.rotationOriginsY = rotY_.data();
        h.rotationScales = rotScales_.data();
        h.rotationOpacities = rotOpacities_.data();
        // Both mirror axes read the same array, which works because it holds only zeros.
        h.rotationReflectX = rotReflect_.data();
        h.rotationReflectY = rotReflect_.data();
        flatten(rotColors_, 0, &rotMultiply_);
        flatten(rotColors_, 4, &rotScreen_);
        h.rotationMultiplyColors = rotMultiply_.data();
        h.rotationScreenColors = rotScreen_.data();
        return h;
    }

    std::vector<std::vector<float>> grids_;
    std::vector<std::array<float, 8>> warpColors_; // multiply RGBA, screen RGBA
    std::vector<std::array<float, 8>> rotColors_;
    std::vector<int32_t> enabled_;
    // Indexed by rotation, not by deformer: with a warp added first, the first rotation is
    // deformer 1 but uses entry 0 here. The update overwrites angles, origins and scales in place,
    // and nothing in the rig restores them.
    std::vector<float> rotAngles_, rotX_, rotY_, rotScales_, rotOpacities_;
    // Indexed by deformer, whatever its type, with one value each for opacity and scale and four
    // for each colour.
    std::vector<float> effOpacity_, effScale_, effMultiply_, effScreen_;

private:
    int32_t addDeformer(int32_t parent, int32_t type, int32_t indexInType)
    {
        DeformerRecord d{};
        d.parentDeformerIndex = parent;
        d.parentPartIndex = -1;
        d.type = type;
        d.indexInType = indexInType;
        // The routines are chosen once, from the type at the time of adding; changing the type in
        // the record later does not replace them.
        d.update = deformerUpdateRoutine(type);
        d.transform = deformerTransformRoutine(type);
        deformers_.push_back(d);
        enabled_.push_back(1);
        return static_cast<int32_t>(deformers_.size()) - 1;
    }

    // Copies four of the eight floats of each entry into one packed array: offset 0 takes the
    // multiply colour, offset 4 the screen colour. Clearing first keeps a second header() call
    // from appending duplicates.
    static void flatten(const std::vector<std::array<float, 8>>& colors, int offset, std::vector<float>* out)
    {
        out->clear();
        for (const auto& c : colors)
            out->insert(out->end(), c.begin() + offset, c.begin() + offset + 4);
    }

    // Holds raw pointers into the vectors below and above once header() has run, so a copy of the
    // rig would still point at the source's data until its own header() call.
    ModelHeader header_;
    std::vector<DeformerRecord> deformers_;
    std::vector<WarpDeformerRecord> warps_;
    std::vector<RotationDeformerRecord> rotations_;
    std::vector<float*> gridAddresses_;
    std::vector<float> warpOpacities_, warpMultiply_, warpScreen_;
    std::vector<int32_t> rotReflect_;
    std::vector<float> rotMultiply_, rotScreen_;
};

TEST(RotationUpdate, UnderRotatedRotationGainsItsAngleAndMapsTheOrigin)
{
    Rig rig;
    const int32_t parent = rig.addRotation(-1, 0, 90, 10, 20, 2, 0.5f);
    const int32_t child = rig.addRotation(parent, 15, 5, 1, 0, 3, 0.5f);
    ModelHeader& m = rig.header();
    updateDeformers(m, false);
    // The result is read from the rig's own vector, since the update writes through the header.
    // The base angle of 15 is not folded in; it stays in the record and is added when points are
    // mapped.
    EXPECT_NEAR(rig.rotAngles_[1], 5 + 90, 1e-4f);
    // (1, 0) rotated by 90 and scaled by 2 about (10, 20).
    EXPECT_NEAR(rig.rotX_[1], 10.0f, 1e-5f);
    EXPECT_NEAR(rig.rotY_[1], 22.0f, 1e-5f);
    EXPECT_FLOAT_EQ(rig.effOpacity_[child], 0.25f);
    EXPECT_FLOAT_EQ(rig.effScale_[parent], 2.0f);
    EXPECT_FLOAT_EQ(rig.effScale_[child], 6.0f);
    EXPECT_FLOAT_EQ(rig.rotScales_[1], 6.0f); // the child's scale is now its effective scale
    // A point of the child: rotated by 15 + 95 = 110 degrees in all, scale 6, about the mapped origin.
    float p[2] = {1, 0};
    transformThroughDeformer(m, child, p, p, 1);
    EXPECT_NEAR(p[0], 10.0f + 6.0f * std::cos(110.0f * 3.1415927f / 180.0f), 1e-4f);
    EXPECT_NEAR(p[1], 22.0f + 6.0f * std::sin(110.0f * 3.1415927f / 180.0f), 1e-4f);
}

TEST(RotationUpdate, UnderWarpFollowsTheLocalDirectionOfTheGrid)
{
    Rig rig;
    // A grid turned by 90 degrees counter-clockwise: u goes up, v goes left.
    const int32_t warp = rig.addWarp(-1, 1, 1, {0, 0, 0, 10, -10, 0, -10, 10});
    const int32_t rot = rig.addRotation(warp, 0, 0, 0.5f, 0.5f, 1);
    ModelHeader& m = rig.header();
    updateDeformers(m, false);
    // The centre of the grid is the mean of its four corners: x is (0 + 0 - 10 - 10) / 4 = -5 and
    // y is (0 + 10 + 0 + 10) / 4 = 5.
    EXPECT_NEAR(rig.rotX_[0], -5.0f, 1e-5f);
    EXPECT_NEAR(rig.rotY_[0], 5.0f, 1e-5f);
    EXPECT_NEAR(rig.rotAngles_[0], 90.0f, 1e-3f);
    // The grid stretches a unit square to 10 by 10, yet that does not count as scale: a warp
    // without a parent reports 1, and the rotation below it keeps its own 1.
    EXPECT_FLOAT_EQ(rig.effScale_[warp], 1.0f);
    EXPECT_FLOAT_EQ(rig.effScale_[rot], 1.0f);
}

TEST(RotationUpdate, FlatParentGridWarnsOncePerUpdateAndAddsNoAngle)
{
    // Must exist before the update so that the warning is captured.
    LogCapture log;
    Rig rig;
    // Every grid point at the canvas origin: no probe, however short, moves.
    const int32_t warp = rig.addWarp(-1, 1, 1, std::vector<float>(8, 0.0f));
    rig.addRotation(warp, 0, 12, 0.5f, 0.5f, 1);
    ModelHeader& m = rig.header();
    updateDeformers(m, false);
    // Stops the test here when the count is wrong, because the next line indexes the first
    // message.
    ASSERT_EQ(LogCapture::messages().size(), 1u);
    EXPECT_EQ(LogCapture::messages()[0], "[VTR] [W]RotationDeformer: Not found transformed Direction.\n");
    // Without a direction the rotation keeps its own 12 degrees, but its origin is still mapped,
    // here to the collapsed point (0, 0).
    EXPECT_FLOAT_EQ(rig.rotAngles_[0], 12.0f);
    EXPECT_FLOAT_EQ(rig.rotX_[0], 0.0f);
    EXPECT_FLOAT_EQ(rig.rotY_[0], 0.0f);
}

TEST(RotationUpdate, DirectionSearchTriesTheOtherSideWhenTheFirstIsFlat)
{
    LogCapture log;
    Rig rig;
    // Rows 0 and 1 coincide, so the probe towards v = 0.4 does not move; row 2
    // lies below them, so the probe towards v = 0.6 moves down: the grid turns
    // the local "up" over, and the rotation gains 180 degrees.
    const int32_t warp = rig.addWarp(-1, 2, 1, {0, 0, 10, 0, 0, 0, 10, 0, 0, -10, 10, -10});
    rig.addRotation(warp, 0, 0, 0.5f, 0.5f, 1);
    updateDeformers(rig.header(), false);
    EXPECT_TRUE(LogCapture::messages().empty());
    EXPECT_FLOAT_EQ(rig.rotX_[0], 5.0f);
    EXPECT_FLOAT_EQ(rig.rotY_[0], 0.0f);
    // The probe at v = 0.6 lies a fifth of the way from row 1 to row 2, at y = -2. Local up
    // therefore points down on the canvas, which is half a turn.
    EXPECT_FLOAT_EQ(rig.rotAngles_[0], 180.0f);
}

TEST(WarpUpdate, ChildGridGoesThroughItsParentAndInheritsOpacityScaleAndColors)
{
    Rig rig;
    const int32_t parent = rig.addRotation(-1, 0, 0, 100, 0, 2, 0.5f);
    const int32_t warp = rig.addWarp(parent, 1, 1, {0, 0, 1, 0, 0, 1, 1, 1}, 0.8f);
    // Set before header(), which copies the colours into the arrays the update reads.
    rig.rotColors_[0] = {0.5f, 1, 0.25f, 1, 0.5f, 0, 1, 1};
    rig.warpColors_[0] = {0.5f, 0.5f, 1, 1, 0.5f, 0.25f, 0, 1};
    ModelHeader& m = rig.header();
    updateDeformers(m, true);
    const std::vector<float> expectedGrid = {100, 0, 102, 0, 100, 2, 102, 2};
    EXPECT_EQ(rig.grids_[0], expectedGrid);
    EXPECT_FLOAT_EQ(rig.effOpacity_[warp], 0.8f * 0.5f);
    EXPECT_FLOAT_EQ(rig.effScale_[warp], 2.0f);
    // The warp is deformer 1, so its four floats start at offset 4. Multiply colours combine as
    // products, for example 0.5 * 0.5 = 0.25 for red; screen red gives 0.5 + 0.5 - 0.25 = 0.75.
    const std::vector<float> multiply(rig.effMultiply_.begin() + 4, rig.effMultiply_.end());
    const std::vector<float> screen(rig.effScreen_.begin() + 4, rig.effScreen_.end());
    EXPECT_EQ(multiply, (std::vector<float>{0.25f, 0.5f, 0.25f, 1}));
    EXPECT_EQ(screen, (std::vector<float>{0.75f, 0.25f, 1, 1})); // s + t - s t, not clamped
    // Without colours (before moc version 4) the colour state is left alone.
    Rig plain;
    plain.addWarp(-1, 1, 1, {0, 0, 1, 0, 0, 1, 1, 1});
    updateDeformers(plain.header(), false);
    EXPECT_FLOAT_EQ(plain.effMultiply_[0], -1.0f);
    EXPECT_FLOAT_EQ(plain.effOpacity_[0], 1.0f);
    EXPECT_FLOAT_EQ(plain.effScale_[0], 1.0f);
}

TEST(DeformerUpdate, DisabledAndUnknownDeformersAreSkippedAndNothingReadsOutOfRange)
{
    Rig rig;
    rig.addRotation(-1, 0, 0, 1, 1, 1);
    rig.addRotation(0, 0, 0, 0, 0, 1);
    ModelHeader& m = rig.header();
    // Takes effect although header() has already run, because the header points at this very
    // vector.
    rig.enabled_[1] = 0;
    updateDeformers(m, true);
    EXPECT_FLOAT_EQ(rig.effOpacity_[1], -1.0f);
    // The record now has a type that is neither warp nor rotation, while its stored routines are
    // still those of a rotation.
    m.deformers[1].type = 7;
    m.deformers[0].indexInType = 5; // beyond the rotations
    rig.enabled_[1] = 1;
    float p[2] = {3, 4};
    transformThroughDeformer(m, 1, p, p, 1);
    transformThroughDeformer(m, 0, p, p, 1);
    // Index 9 is past the two deformers. As with the two calls before it, the point must come back
    // unchanged.
    transformThroughDeformer(m, 9, p, p, 1);
    EXPECT_FLOAT_EQ(p[0], 3.0f);
    EXPECT_FLOAT_EQ(p[1], 4.0f);
    // No value is checked after this call; it has to get through both altered records without
    // reading outside the arrays.
    updateDeformers(m, true);
    EXPECT_EQ(deformerUpdateRoutine(2), nullptr);
    EXPECT_EQ(deformerTransformRoutine(-1), nullptr);
}

} // namespace
} // namespace vtr
