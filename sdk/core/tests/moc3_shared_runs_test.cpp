// Parts whose parent stands at a higher index, and runs that several objects share: what the check
// accepts and refuses, what revive changes (each element once), and how the update reads a later
// parent (its flags and effective opacity of the update before).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "moc3_layout.h"
#include "moc3_test_support.h"
#include "model_fixture.h"
#include "vtrCore.h"

namespace
{

using namespace vtr::moc3;
using moc3test::CheckMessage;
using moc3test::kDataInvalid;

using Image = std::vector<uint8_t>;

Image WriteWith(const modelkit::ModelDesc& desc, int version, bool bigEndian, bool share = true)
{
    modelkit::WriteOptions options;
    options.version = version;
    options.bigEndian = bigEndian;
    options.sectionAlignment = 4;
    options.shareRuns = share;
    options.allowLaterParentParts = true;
    return modelkit::writeMoc3(desc, options);
}

// Four parts, each holding one triangle, all roots in the file; the tests rewrite the parents.
modelkit::ModelDesc FourParts()
{
    modelkit::ModelDesc m = moc3test::TriangleModel(4);
    m.parts.resize(4);
    for (int p = 0; p < 4; ++p)
    {
        m.parts[p].id = "Part" + std::to_string(p);
        m.drawables[p].parentPart = p;
    }
    return m;
}

// A part may name a parent at any index; only a loop is refused. The check marks the parts it
// walks in the parent section itself and leaves it (and every other byte it does not own) as it
// found it, passing or failing.
TEST(PartParents, AnyOrderIsAcceptedAndEveryCycleRefused)
{
    const struct
    {
        std::vector<int32_t> parents;
        bool passes;
    } cases[] = {
        {{-1, 0, 1, 2}, true}, {{1, 2, 3, -1}, true},  {{3, -1, 1, 1}, true},   {{2, 2, -1, 0}, true},
        {{1, 2, 3, 1}, false}, {{-1, 2, 3, 3}, false}, {{1, 0, -1, -1}, false}, {{-1, -1, 3, 2}, false},
    };
    for (const auto& c : cases)
    {
        for (const bool big : {false, true})
        {
            Image bytes = WriteWith(FourParts(), 1, big);
            for (std::size_t p = 0; p < c.parents.size(); ++p)
                modelkit::setInt32(bytes, kPartParentPartIndices, p, c.parents[p]);
            EXPECT_EQ(CheckMessage(bytes), c.passes ? "" : kDataInvalid)
                << ::testing::PrintToString(c.parents) << (big ? " big-endian" : "");
            if (big)
                continue;
            modelkit::AlignedBuffer block(bytes);
            vtr::testing::LogCapture log;
            vtrHasMocConsistency(block.data(), static_cast<uint32_t>(block.size()));
            std::vector<uint8_t> after = block.bytes();
            std::copy(bytes.begin() + 8, bytes.begin() + 16, after.begin() + 8);
            std::copy(bytes.begin() + 704, bytes.begin() + 704 + 24, after.begin() + 704);
            EXPECT_EQ(after, bytes) << ::testing::PrintToString(c.parents);
        }
    }
}

// Part 0 names part 1 as its parent. Parts are updated in index order, each reading its parent's
// current flags, so part 0 sees part 1's enabled flag and effective opacity of the update before.
// Initialisation zero-fills the instance, so at the first update part 0 sees a disabled parent.
TEST(PartParents, ALaterParentReachesItsChildOneUpdateLate)
{
    modelkit::ModelDesc m = moc3test::TriangleModel(1);
    m.parameters.push_back(moc3test::MakeParameter("ParamB", {-1.0f, 1.0f}));
    m.parameters.back().defaultValue = 0.0f;
    m.parts.resize(2);
    m.parts[0].id = "PartChild";
    m.parts[0].parent = 1;
    m.parts[1].id = "PartParent";
    m.parts[1].keyedOn = {modelkit::KeyAxis("ParamB", {-0.5f, 1.0f})}; // -1 leaves its keys
    for (const bool big : {false, true})
    {
        SCOPED_TRACE(big ? "big-endian" : "little-endian");
        const auto loaded = vtr::testing::loadImage(WriteWith(m, 4, big));
        ASSERT_NE(loaded->model, nullptr);
        vtr::ModelHeader& h = loaded->header();
        const uint8_t* flags = vtrGetDrawableDynamicFlags(loaded->model);
        const float* opacities = vtrGetDrawableOpacities(loaded->model);
        const auto enabled = [&] { return std::vector<int32_t>{h.partEnabled[0], h.partEnabled[1]}; };

        EXPECT_EQ(enabled(), (std::vector<int32_t>{0, 1})); // the update inside initialisation
        EXPECT_EQ(flags[0] & vtrIsVisible, 0);
        loaded->update();
        EXPECT_EQ(enabled(), (std::vector<int32_t>{1, 1}));
        EXPECT_NE(flags[0] & vtrIsVisible, 0);
        EXPECT_EQ(opacities[0], 1.0f);

        loaded->parameters()[1] = -1.0f; // the parent's key binding is excluded
        loaded->update();
        EXPECT_EQ(enabled(), (std::vector<int32_t>{1, 0}));
        loaded->update();
        EXPECT_EQ(enabled(), (std::vector<int32_t>{0, 0}));

        loaded->parameters()[1] = 0.0f;
        loaded->partOpacities()[1] = 0.5f;
        loaded->update();
        EXPECT_EQ(enabled(), (std::vector<int32_t>{0, 1}));
        loaded->update();
        EXPECT_EQ(enabled(), (std::vector<int32_t>{1, 1}));
        EXPECT_EQ(opacities[0], 0.5f); // the parent's effective opacity of the update before
        loaded->partOpacities()[1] = 0.25f;
        loaded->update();
        EXPECT_EQ(opacities[0], 0.5f);
        loaded->update();
        EXPECT_EQ(opacities[0], 0.25f);
    }
}

// Two drawables written with the same UVs, triangles, masks and key shapes name one run each;
// revive reverses the shared triangle once, turns each shared V once and cleans the shared mask
// run once (both drawables keep the cleaned count), in every version and byte order.
TEST(SharedRuns, ReviveChangesEachElementOnce)
{
    modelkit::ModelDesc m = moc3test::TriangleModel(3);
    m.drawables[0].masks = {-1, 2};
    m.drawables[1].masks = {-1, 2};
    m.drawables[2].uvs[0].x = 0.5f; // its own runs
    m.drawables[2].indices = {1, 2, 0};
    m.drawables[2].masks = {-1, 0};
    m.drawables[2].shapes[0].opacity = 0.5f;
    for (int version = 1; version <= 6; ++version)
    {
        for (const bool big : {false, true})
        {
            SCOPED_TRACE("version " + std::to_string(version) + (big ? " big-endian" : ""));
            const Image bytes = WriteWith(m, version, big);
            for (const int32_t begins : {kDrawableUvBegins, kDrawableVertexIndexBegins, kDrawableMaskBegins,
                                         kDrawableKeyShapeBegins})
            {
                ASSERT_EQ(modelkit::int32At(bytes, begins, 0), modelkit::int32At(bytes, begins, 1));
                ASSERT_NE(modelkit::int32At(bytes, begins, 0), modelkit::int32At(bytes, begins, 2));
            }
            ASSERT_EQ(CheckMessage(bytes), "");
            const auto loaded = vtr::testing::loadImage(bytes);
            ASSERT_NE(loaded->model, nullptr);
            const uint16_t* const* indices = vtrGetDrawableIndices(loaded->model);
            const vtrVector2* const* uvs = vtrGetDrawableVertexUvs(loaded->model);
            const int32_t* maskCounts = vtrGetDrawableMaskCounts(loaded->model);
            const int32_t* const* masks = vtrGetDrawableMasks(loaded->model);
            for (int d = 0; d < 2; ++d)
            {
                EXPECT_EQ((std::vector<uint16_t>{indices[d][0], indices[d][1], indices[d][2]}),
                          (std::vector<uint16_t>{2, 1, 0}));
                EXPECT_EQ(uvs[d][0].y, 0.75f);
                EXPECT_EQ(uvs[d][1].y, 0.5f);
                EXPECT_EQ(uvs[d][2].y, 0.0f);
                ASSERT_EQ(maskCounts[d], 1);
                EXPECT_EQ(masks[d][0], 2);
            }
            EXPECT_EQ((std::vector<uint16_t>{indices[2][0], indices[2][1], indices[2][2]}),
                      (std::vector<uint16_t>{0, 2, 1}));
            EXPECT_EQ(uvs[2][0].y, 0.75f);
            ASSERT_EQ(maskCounts[2], 1);
            EXPECT_EQ(masks[2][0], 0);
            const float* v0 = loaded->vertices(0);
            const float* v1 = loaded->vertices(1);
            EXPECT_EQ((std::vector<float>(v0, v0 + 6)), (std::vector<float>(v1, v1 + 6)));
        }
    }
}

template <class T> bool SameRun(const T* a, const T* b, int32_t count)
{
    return count <= 0 || std::memcmp(a, b, sizeof(T) * static_cast<std::size_t>(count)) == 0;
}

// Written with shared runs (the grid's drawables share their UVs, triangles and key shapes), every
// preset reads and evaluates exactly as when every object has runs of its own.
TEST(SharedRuns, PresetsEvaluateAsWithRunsOfTheirOwn)
{
    for (const std::string& name : modelkit::presetNames())
    {
        for (int version = 1; version <= 6; ++version)
        {
            SCOPED_TRACE(name + " version " + std::to_string(version));
            const modelkit::ModelDesc desc = modelkit::preset(name, version);
            const auto own = vtr::testing::loadImage(WriteWith(desc, version, version % 2 == 0, false));
            const auto shared = vtr::testing::loadImage(WriteWith(desc, version, version % 2 == 1, true));
            ASSERT_NE(own->model, nullptr);
            ASSERT_NE(shared->model, nullptr);
            const vtrModel* a = own->model;
            const vtrModel* b = shared->model;
            const int32_t drawables = vtrGetDrawableCount(a);
            ASSERT_EQ(vtrGetDrawableCount(b), drawables);
            for (const float at : {0.25f, 0.6f, 1.0f})
            {
                for (int32_t p = 0; p < vtrGetParameterCount(a); ++p)
                {
                    const float value =
                        vtrGetParameterMinimumValues(a)[p] +
                        at * (vtrGetParameterMaximumValues(a)[p] - vtrGetParameterMinimumValues(a)[p]);
                    own->parameters()[p] = value;
                    shared->parameters()[p] = value;
                }
                own->update();
                shared->update();
                for (int32_t d = 0; d < drawables; ++d)
                {
                    const int32_t vertices = vtrGetDrawableVertexCounts(a)[d];
                    const int32_t indices = vtrGetDrawableIndexCounts(a)[d];
                    const int32_t masks = vtrGetDrawableMaskCounts(a)[d];
                    ASSERT_EQ(vtrGetDrawableVertexCounts(b)[d], vertices);
                    ASSERT_EQ(vtrGetDrawableIndexCounts(b)[d], indices);
                    ASSERT_EQ(vtrGetDrawableMaskCounts(b)[d], masks);
                    EXPECT_TRUE(SameRun(vtrGetDrawableVertexPositions(a)[d],
                                        vtrGetDrawableVertexPositions(b)[d], vertices))
                        << "drawable " << d;
                    EXPECT_TRUE(
                        SameRun(vtrGetDrawableVertexUvs(a)[d], vtrGetDrawableVertexUvs(b)[d], vertices))
                        << "drawable " << d;
                    EXPECT_TRUE(SameRun(vtrGetDrawableIndices(a)[d], vtrGetDrawableIndices(b)[d], indices))
                        << "drawable " << d;
                    EXPECT_TRUE(SameRun(vtrGetDrawableMasks(a)[d], vtrGetDrawableMasks(b)[d], masks))
                        << "drawable " << d;
                }
                EXPECT_TRUE(SameRun(vtrGetDrawableOpacities(a), vtrGetDrawableOpacities(b), drawables));
                EXPECT_TRUE(SameRun(vtrGetDrawableDynamicFlags(a), vtrGetDrawableDynamicFlags(b), drawables));
                EXPECT_TRUE(
                    SameRun(vtrGetDrawableMultiplyColors(a), vtrGetDrawableMultiplyColors(b), drawables));
                EXPECT_TRUE(SameRun(vtrGetDrawableScreenColors(a), vtrGetDrawableScreenColors(b), drawables));
                EXPECT_TRUE(SameRun(vtrGetRenderOrders(a), vtrGetRenderOrders(b),
                                    drawables + (version >= 6 ? vtrGetOffscreenCount(a) : 0)));
            }
        }
    }
}

// Runs that overlap without being the same run. Drawable 0 (six vertices) holds indices 5, 4, 0,
// 1, 2, 3; drawable 1 (three vertices) names places 2 to 4 of that run (0, 1, 2). Both triangles
// of drawable 0 have a place of drawable 1's run and one outside it: exchanging them would hand
// drawable 1 the indices 5 and 3, so nothing is exchanged and every run keeps its own values.
// A run that starts on a triangle of another (places 3 to 5) shares that triangle, reversed once.
TEST(SharedRuns, OverlappingIndexRunsKeepEveryIndexInsideItsDrawable)
{
    modelkit::ModelDesc m = moc3test::TriangleModel(2);
    m.drawables[0].uvs.resize(6, {0.0f, 0.0f});
    for (auto& s : m.drawables[0].shapes)
        s.positions.resize(6, {0.0f, 0.0f});
    m.drawables[0].indices = {5, 4, 0, 1, 2, 3};

    Image misaligned = WriteWith(m, 4, false);
    modelkit::setInt32(misaligned, kDrawableVertexIndexBegins, 1, 2);
    {
        const auto loaded = vtr::testing::loadImage(misaligned);
        ASSERT_NE(loaded->model, nullptr);
        const uint16_t* const* indices = vtrGetDrawableIndices(loaded->model);
        EXPECT_EQ((std::vector<uint16_t>(indices[0], indices[0] + 6)),
                  (std::vector<uint16_t>{5, 4, 0, 1, 2, 3}));
        EXPECT_EQ((std::vector<uint16_t>(indices[1], indices[1] + 3)), (std::vector<uint16_t>{0, 1, 2}));
    }

    m.drawables[1] = m.drawables[0];
    m.drawables[1].id = "Tri1";
    m.drawables[1].indices = {0, 1, 2};
    Image aligned = WriteWith(m, 4, false);
    modelkit::setInt32(aligned, kDrawableVertexIndexBegins, 1, 3);
    const auto loaded = vtr::testing::loadImage(aligned);
    ASSERT_NE(loaded->model, nullptr);
    const uint16_t* const* indices = vtrGetDrawableIndices(loaded->model);
    EXPECT_EQ((std::vector<uint16_t>(indices[0], indices[0] + 6)), (std::vector<uint16_t>{0, 4, 5, 3, 2, 1}));
    EXPECT_EQ((std::vector<uint16_t>(indices[1], indices[1] + 3)), (std::vector<uint16_t>{3, 2, 1}));
}

// Shared runs are walked once per object by the check, revive, the update and the renderer, so the
// runs of a kind may add up past their table only by a fixed allowance (2^24 elements).
TEST(SharedRuns, RunsAddingUpFarPastTheirTableAreRefused)
{
    const int kSharers = 260;
    const int32_t kRun = 65535;
    modelkit::ModelDesc m = moc3test::TriangleModel(kSharers);
    m.drawables[0].indices.resize(kRun);
    for (int32_t i = 0; i < kRun; ++i)
        m.drawables[0].indices[i] = static_cast<uint16_t>(i % 3);
    Image bytes = WriteWith(m, 4, false);
    ASSERT_EQ(CheckMessage(bytes), "");
    for (int d = 1; d < kSharers; ++d)
    {
        modelkit::setInt32(bytes, kDrawableVertexIndexBegins, d, 0);
        modelkit::setInt32(bytes, kDrawableVertexIndexCounts, d, kRun);
    }
    EXPECT_EQ(CheckMessage(bytes), kDataInvalid); // 260 x 65535 > 65538 (the table) + 2^24
    for (int d = 2; d < kSharers; ++d)
        modelkit::setInt32(bytes, kDrawableVertexIndexCounts, d, 3);
    EXPECT_EQ(CheckMessage(bytes), ""); // two long runs, 258 short ones, all in one place
}

} // namespace
