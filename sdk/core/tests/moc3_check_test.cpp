// The consistency check: its preliminary checks, the header stage, the state it leaves the image
// in, the format's data rules and the rules the instance and the update rely on.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "moc3_layout.h"
#include "moc3_test_support.h"
#include "vtrCore.h"

namespace
{

using namespace vtr::moc3;
using moc3test::CheckMessage;
using moc3test::kDataInvalid;
using moc3test::kHeaderInvalid;
using moc3test::Write;
using vtr::testing::LogCapture;

using Image = std::vector<uint8_t>;

TEST(CheckPreliminary, RefusesSizeMagicAndVersionInOrder)
{
    const std::string size = "[VTR] [E]vtrHasMocConsistency: This moc3 size is invalid.\n";
    // Each image gets one message, from the first step that refuses it. The first row has a wrong
    // magic, version 0 and just 64 bytes, yet reports the file type alone. The version rows use
    // 4096 bytes so that the size cannot be what refuses them.
    const struct
    {
        const char* magic;
        uint8_t version;
        std::size_t bytes;
        std::string message;
    } cases[] = {
        {"\0\0\0\0", 0, 64, "[VTR] [E]vtrHasMocConsistency: FileType is invalid.\n"},
        {"MOC3", 1, 2048, size}, // below 2112
        {"MOC3", 5, 2048, size},
        {"MOC3", 6, 3328, size}, // below 3392
        {"MOC3", 0, 4096, "[VTR] [E]vtrHasMocConsistency: This moc3 ver is invalid [ver:0].\n"},
        {"MOC3", 7, 4096,
         "[VTR] [E]vtrHasMocConsistency: The Core unsupport later than moc3 ver:[6]. This moc3 ver is "
         "[7].\n"},
    };
    for (const auto& c : cases)
    {
        // All bytes past the version stay zero, so there are no usable section offsets and the
        // answer has to come from the size and the first five bytes.
        Image bytes(c.bytes, 0);
        // Copies exactly four bytes, because a string copy would stop at once on the magic made of
        // zeros.
        std::memcpy(bytes.data(), c.magic, 4);
        bytes[4] = c.version;
        EXPECT_EQ(CheckMessage(bytes), c.message) << c.bytes;
    }
}

TEST(CheckHeader, ProvesEverySectionInsideTheImageInOrderAndApart)
{
    const Image valid = Write(modelkit::featureModel(1), 1, false, 4);
    // An empty message stands for a passed check. Each broken image below is a copy of this one
    // with one header value changed, so a refusal comes from that change.
    ASSERT_EQ(CheckMessage(valid), "");
    const auto size = static_cast<int64_t>(valid.size());

    // The last section of version 1, moved to end exactly at, or one byte past, the image's end.
    const int64_t lastBytes = 4 * modelkit::count(valid, kNumSeamKeyShapes);
    // An empty section has no last byte to push outside, so the two cases below would prove
    // nothing.
    ASSERT_GT(lastBytes, 0);
    Image pastEnd = valid;
    // The section then ends at (size - lastBytes + 1) + lastBytes = size + 1.
    modelkit::setSectionOffset(pastEnd, kSeamKeyShapeIntensities,
                               static_cast<uint32_t>(size - lastBytes + 1));
    EXPECT_EQ(CheckMessage(pastEnd), kHeaderInvalid);
    Image atEnd = valid;
    modelkit::setSectionOffset(atEnd, kSeamKeyShapeIntensities, static_cast<uint32_t>(size - lastBytes));
    // Asks about the header stage alone: the moved section may now read other bytes as its values,
    // and a data message for those would still be accepted here.
    EXPECT_NE(CheckMessage(atEnd), kHeaderInvalid);

    // Part key binding indices starting one byte inside the part ids.
    Image overlap = valid;
    // Ids take 64 bytes each, so this is the first byte after the last part id.
    const uint32_t idsEnd =
        modelkit::sectionOffset(valid, kPartIds) + 64u * modelkit::count(valid, kNumParts);
    // The two sections now share a single byte, the last one of the ids.
    modelkit::setSectionOffset(overlap, kPartKeyBindingIndices, idsEnd - 1);
    EXPECT_EQ(CheckMessage(overlap), kHeaderInvalid);
    // Touching is allowed: a section may begin on the very byte where the one before it ends.
    modelkit::setSectionOffset(overlap, kPartKeyBindingIndices, idsEnd);
    EXPECT_NE(CheckMessage(overlap), kHeaderInvalid);

    // A count table inside the run-time area, which revive overwrites.
    Image inRuntimeArea = valid;
    // The run-time slots begin at 1984 in the image, so 2048 falls after their start.
    modelkit::setSectionOffset(inRuntimeArea, kCountTable, 2048);
    EXPECT_EQ(CheckMessage(inRuntimeArea), kHeaderInvalid);

    Image negativeCount = valid;
    // A count of -1 would give a section that ends before it begins, which a test of its end
    // against the image size would let through.
    modelkit::setCount(negativeCount, kNumSeams, -1);
    EXPECT_EQ(CheckMessage(negativeCount), kHeaderInvalid);
}

// Offset 8 and the first three run-time slots are the only bytes a check writes into a host-order
// image; a big-endian image is left as found when the header stage fails and converted for good
// once it passes.
TEST(CheckState, LeavesTheImageAsThePartsSay)
{
    // Lists the positions where two images differ, leaving out the bytes a check may write. An
    // empty list means that nothing else was touched.
    const auto differingBytes = [](const uint8_t* a, const uint8_t* b, std::size_t n, std::size_t runtime)
    {
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < n; ++i)
        {
            // With runtime at 1984 the exempt ranges are bytes 8 to 15 and 1984 to 2007, the
            // latter being three slots of eight bytes.
            const bool written = (i >= 8 && i < 16) || (i >= runtime && i < runtime + 24);
            if (a[i] != b[i] && !written)
                at.push_back(i);
        }
        return at;
    };
    for (const bool big : {false, true})
    {
        const Image original = Write(modelkit::featureModel(6), 6, big, 4);
        modelkit::AlignedBuffer block(original);
        ASSERT_EQ(vtrHasMocConsistency(block.data(), static_cast<uint32_t>(block.size())), 1);
        // The second call works on what the first one left behind, for a big-endian image the
        // converted bytes, and must reach the same answer.
        ASSERT_EQ(vtrHasMocConsistency(block.data(), static_cast<uint32_t>(block.size())), 1); // repeatable
        const auto changed = differingBytes(block.data(), original.data(), original.size(), 1984);
        // The little-endian image counts as host order here and must show no change, while the
        // big-endian one must show some.
        EXPECT_EQ(changed.empty(), !big);
        // The byte order mark is cleared along with the conversion, otherwise the next check would
        // swap the image a second time.
        EXPECT_EQ(block.data()[kByteOrderOffset], 0);
    }

    Image brokenHeader = Write(modelkit::featureModel(6), 6, true, 4);
    // A count table at offset 0 fails the header stage, and zero reads the same in both byte
    // orders.
    modelkit::setSectionOffset(brokenHeader, kCountTable, 0);
    modelkit::AlignedBuffer block(brokenHeader);
    {
        // The refusal is logged, so it is captured here. The braces end the capture and put the
        // previous log function back before the next part of the test.
        LogCapture log;
        EXPECT_EQ(vtrHasMocConsistency(block.data(), static_cast<uint32_t>(block.size())), 0);
    }
    EXPECT_TRUE(differingBytes(block.data(), brokenHeader.data(), brokenHeader.size(), 1984).empty());

    Image brokenData = Write(moc3test::TriangleModel(), 3, true);
    // A flag of 2 breaks a data rule but leaves the header intact, so the image is converted first
    // and refused afterwards.
    modelkit::setInt32(brokenData, kPartEnabledFlags, 0, 2);
    modelkit::AlignedBuffer converted(brokenData);
    {
        LogCapture log;
        EXPECT_EQ(vtrHasMocConsistency(converted.data(), static_cast<uint32_t>(converted.size())), 0);
        EXPECT_EQ(LogCapture::only(), kDataInvalid);
    }
    EXPECT_EQ(converted.data()[kByteOrderOffset], 0);
    // Section offsets are 4-byte entries starting at byte 64. The converted entry, loaded as it
    // lies, must equal the offset read from the untouched big-endian copy.
    EXPECT_EQ(Load<int32_t>(converted.data(), 64 + 4 * kCountTable),
              static_cast<int32_t>(modelkit::sectionOffset(brokenData, kCountTable)));
}

// A warp deformer with rows 2 and columns 3 under the root part, a triangle on it.
modelkit::ModelDesc WarpModel(int warps = 1)
{
    modelkit::ModelDesc m = moc3test::TriangleModel();
    // The warps form a chain: each one hangs on the warp before it, and the first has parent -1,
    // which means none.
    for (int w = 0; w < warps; ++w)
    {
        modelkit::Deformer d;
        d.id = "Warp" + std::to_string(w);
        d.parentPart = 0;
        d.parentDeformer = w - 1;
        d.rows = w == 0 ? 2 : 1;
        d.columns = w == 0 ? 3 : 1;
        modelkit::WarpKeyShape s;
        // Both loops include their upper bound, because a grid has one more line of points than it
        // has cells: 2 rows and 3 columns give 3 * 4 = 12 points, row by row from 0 to 1.
        for (int j = 0; j <= d.rows; ++j)
        {
            for (int i = 0; i <= d.columns; ++i)
            {
                s.points.push_back({static_cast<float>(i) / static_cast<float>(d.columns),
                                    static_cast<float>(j) / static_cast<float>(d.rows)});
            }
        }
        d.warpShapes.push_back(s);
        m.deformers.push_back(d);
    }
    // The drawables's parent is the last warp, so its vertices pass through the whole chain.
    m.drawables[0].parentDeformer = warps - 1;
    for (auto& shape : m.drawables[0].shapes)
    {
        // Moves the triangle by half a unit, which puts its origin at the centre of the warp's 0
        // to 1 square.
        for (auto& p : shape.positions)
            p = {p.x + 0.5f, p.y + 0.5f};
    }
    return m;
}

// Root part with drawable 0 and child part 1 (holding drawable 1 in group 1).
modelkit::ModelDesc NestedModel()
{
    modelkit::ModelDesc m = moc3test::TriangleModel(2);
    modelkit::Part child;
    child.id = "PartChild";
    child.parent = 0;
    m.parts.push_back(child);
    m.drawables[1].parentPart = 1;
    // The part member comes second in group 0, and kPartMember depends on that place. Group 0
    // reaches both drawables, one of them through group 1, so the groups count 2 and 1 render
    // positions.
    m.drawOrderGroups = {
        {{modelkit::DrawOrderMember::drawable(0), modelkit::DrawOrderMember::part(1, 1)}, {}, {}},
        {{modelkit::DrawOrderMember::drawable(1)}, {}, {}}};
    return m;
}

struct DataCase
{
    const char* name;
    // A function, so that every run builds a fresh model and no row can affect another.
    std::function<modelkit::ModelDesc()> model;
    int version;
    // Changes the finished image, not the model, because the writer would otherwise have to
    // produce the broken values itself. A row that is to fail must still pass the header stage,
    // since the data message is the one expected.
    std::function<void(Image&)> mutate;
    bool passes;
};

// The last member of group 0 is NestedModel's part member.
constexpr std::size_t kPartMember = 1;

const DataCase kDataCases[] = {
    // The format's own rules and their edges.
    {"empty key shape run with a far begin", [] { return moc3test::TriangleModel(); }, 4,
     [](Image& b)
     {
         // With a count of 0 nothing is read from the begin, so 1000000 does no harm. A check of
         // the begin alone would refuse it.
         modelkit::setInt32(b, kPartKeyShapeCounts, 0, 0);
         modelkit::setInt32(b, kPartKeyShapeBegins, 0, 1000000);
     },
     true},
    {"warp grid 2 x 3 with 12 points", [] { return WarpModel(); }, 3, [](Image&) {}, true},
    {"warp grid 2 x 3 with 11 points", [] { return WarpModel(); }, 3,
     [](Image& b) { modelkit::setInt32(b, kWarpGridPointCounts, 0, 11); }, false},
    {"UV begin -2", [] { return moc3test::TriangleModel(); }, 1,
     [](Image& b) { modelkit::setInt32(b, kDrawableUvBegins, 0, -2); }, false},
    {"key shape colour index C23 - 1", [] { return moc3test::TriangleModel(); }, 5,
     [](Image& b)
     {
         // The highest index allowed, one below the number of colours.
         modelkit::setInt32(b, kDrawableKeyShapeMultiplyColorIndices, 0,
                            modelkit::count(b, kNumKeyMultiplyColors) - 1);
     },
     true},
    {"key shape colour index C23", [] { return moc3test::TriangleModel(); }, 5,
     [](Image& b) {
         // One past the end. The multiply colour count is the bound used for a screen index too.
         modelkit::setInt32(b, kDrawableKeyShapeScreenColorIndices, 0,
                            modelkit::count(b, kNumKeyMultiplyColors));
     },
     false},
    {"blend mode 0x0411", [] { return moc3test::TriangleModel(); }, 6,
     [](Image& b) { modelkit::setInt32(b, kDrawableBlendModes, 0, 0x0411); }, true},
    {"blend mode 0x0412", [] { return moc3test::TriangleModel(); }, 6,
     [](Image& b) { modelkit::setInt32(b, kDrawableBlendModes, 0, 0x0412); }, false},
    {"blend mode 0x0511", [] { return moc3test::TriangleModel(); }, 6,
     [](Image& b) { modelkit::setInt32(b, kDrawableBlendModes, 0, 0x0511); }, false},
    {"offscreen owner names no offscreen", [] { return modelkit::featureModel(6); }, 6,
     [](Image& b)
     { modelkit::setInt32(b, kPartOffscreenIndices, modelkit::int32At(b, kOffscreenOwnerIndices, 0), -1); },
     false},
    {"id without NUL", [] { return moc3test::TriangleModel(); }, 2,
     [](Image& b)
     {
         // Fills all 64 bytes of the id, leaving no room for the terminator. These are single
         // bytes, so the same write serves both byte orders.
         for (std::size_t i = 0; i < 64; ++i)
             b[modelkit::sectionOffset(b, kDrawableIds) + i] = 'a';
     },
     false},
    {"parameter binding index C13", [] { return moc3test::TriangleModel(); }, 2,
     [](Image& b)
     { modelkit::setInt32(b, kParameterBindingIndices, 0, modelkit::count(b, kNumParameterBindings)); },
     false},

    // What the instance and the update index with.
    {"key shape count off the key grid", [] { return moc3test::TriangleModel(); }, 4,
     [](Image& b) { modelkit::setInt32(b, kDrawableKeyShapeCounts, 0, 2); }, false},
    {"vertex index at the vertex count", [] { return moc3test::TriangleModel(); }, 4,
     [](Image& b) { modelkit::setElement(b, kVertexIndices, 2, 3); }, false},
    {"index run reaching into the next drawable's", [] { return moc3test::TriangleModel(2); }, 4,
     [](Image& b) { modelkit::setInt32(b, kDrawableVertexIndexCounts, 0, 6); }, true},
    {"index, UV, mask and key shape runs shared", [] { return moc3test::TriangleModel(2); }, 4,
     [](Image& b)
     {
         // Points drawable 1 at the runs of drawable 0. Runs inside a section may coincide,
         // whereas the sections themselves must lie apart.
         for (const int32_t begins : {kDrawableVertexIndexBegins, kDrawableUvBegins, kDrawableKeyShapeBegins})
             modelkit::setInt32(b, begins, 1, modelkit::int32At(b, begins, 0));
     },
     true},
    {"part that is its own parent", [] { return moc3test::TriangleModel(); }, 1,
     [](Image& b) { modelkit::setInt32(b, kPartParentPartIndices, 0, 0); }, false},
    {"child part before its parent", [] { return NestedModel(); }, 1,
     [](Image& b)
     {
         // Turns the tree round, so part 0 now hangs on part 1, which is the root. Parts may come
         // in either order as long as the chain of parents ends; the next row makes just the first
         // of these changes and gets the loop 0, 1, 0.
         modelkit::setInt32(b, kPartParentPartIndices, 0, 1);
         modelkit::setInt32(b, kPartParentPartIndices, 1, -1);
     },
     true},
    {"two parts each other's parent", [] { return NestedModel(); }, 1,
     [](Image& b) { modelkit::setInt32(b, kPartParentPartIndices, 0, 1); }, false},
    {"deformer parent after the child", [] { return WarpModel(2); }, 4,
     [](Image& b)
     {
         // The same turn that parts are allowed is refused for deformers: a parent deformer has to
         // come before its children.
         modelkit::setInt32(b, kDeformerParentDeformerIndices, 0, 1);
         modelkit::setInt32(b, kDeformerParentDeformerIndices, 1, -1);
     },
     false},
    {"warp table shorter than its deformers", [] { return WarpModel(2); }, 1,
     [](Image& b)
     {
         // Both deformers now name warp 0, so each index is within the shortened table. What fails
         // is that two warp deformers share a table of one entry.
         modelkit::setInt32(b, kDeformerSpecificIndices, 1, 0);
         modelkit::setCount(b, kNumWarpDeformers, 1);
     },
     false},
    {"nested draw order groups", [] { return NestedModel(); }, 4, [](Image&) {}, true},
    {"part member without a group", [] { return NestedModel(); }, 4,
     [](Image& b) { modelkit::setInt32(b, kDrawOrderGroupMemberGroupIndices, kPartMember, -1); }, false},
    {"part member holding its own group", [] { return NestedModel(); }, 4,
     [](Image& b) { modelkit::setInt32(b, kDrawOrderGroupMemberGroupIndices, kPartMember, 0); }, false},
    {"render positions off by one", [] { return NestedModel(); }, 4,
     [](Image& b) { modelkit::setInt32(b, kDrawOrderGroupRenderPositions, 1, 2); }, false},
    {"drawable left out of the draw order tree", [] { return NestedModel(); }, 4,
     [](Image& b)
     {
         // Empties group 1, which held drawable 1. Both render position counts are brought into
         // line, 0 for group 1 and 1 for group 0, so the missing drawable is the one thing left to
         // refuse.
         modelkit::setInt32(b, kDrawOrderGroupMemberCounts, 1, 0);
         modelkit::setInt32(b, kDrawOrderGroupRenderPositions, 1, 0);
         modelkit::setInt32(b, kDrawOrderGroupRenderPositions, 0, 1);
     },
     false},
    {"empty draw order range", [] { return NestedModel(); }, 4,
     [](Image& b)
     {
         // The minimum becomes the maximum plus one, so no draw order lies within the range.
         modelkit::setInt32(b, kDrawOrderGroupMinimumDrawOrders, 0,
                            modelkit::int32At(b, kDrawOrderGroupMaximumDrawOrders, 0) + 1);
     },
     false},
    {"blend shape with fewer key shapes than keys", [] { return modelkit::featureModel(4); }, 4,
     [](Image& b)
     {
         // The key binding names a parameter binding, and that one holds the number of keys its
         // key shapes have to match.
         const int32_t parameterBinding =
             modelkit::int32At(b, kBlendShapeKeyBindingParameterBindingIndices, 0);
         const int32_t keys = modelkit::int32At(b, kBlendShapeParameterBindingKeyCounts, parameterBinding);
         // Two keys or more keep the shortened count at 1 or above, so the row does not turn into
         // an empty run. A failed assertion leaves just this function, not the test that called
         // it.
         ASSERT_GE(keys, 2);
         modelkit::setInt32(b, kBlendShapeKeyBindingKeyShapeCounts, 0, keys - 1);
     },
     false},
};

TEST(CheckData, RulesTable)
{
    for (const DataCase& c : kDataCases)
    {
        SCOPED_TRACE(c.name);
        // A rule has to give the same verdict in both byte orders, so the image is written and
        // changed anew for each.
        for (const bool big : {false, true})
        {
            Image bytes = Write(c.model(), c.version, big, 4);
            c.mutate(bytes);
            EXPECT_EQ(CheckMessage(bytes), c.passes ? "" : kDataInvalid)
                << (big ? "big-endian" : "little-endian");
        }
    }
}

// What a check passes, revive, initialisation and updates take, in every version, byte order and
// section alignment.
TEST(CheckData, EveryModelkitPresetPassesAndRuns)
{
    for (const std::string& name : modelkit::presetNames())
    {
        for (int version = 1; version <= 6; ++version)
        {
            for (const bool big : {false, true})
            {
                // An alignment of 1 lets sections start at odd addresses, so their values cannot
                // be read as if they sat on 4-byte boundaries.
                for (const int alignment : {1, 4, 64})
                {
                    SCOPED_TRACE(name + " v" + std::to_string(version) + (big ? " big" : "") + " align " +
                                 std::to_string(alignment));
                    modelkit::AlignedBuffer block(
                        Write(modelkit::preset(name, version), version, big, alignment));
                    // Installed before the first call, so that the check at the end covers all the
                    // steps from here to the update.
                    LogCapture log;
                    // Has to come before revive: it also converts a big-endian image in place, and
                    // revive then takes the same block.
                    ASSERT_EQ(vtrHasMocConsistency(block.data(), static_cast<uint32_t>(block.size())), 1);
                    // Standard output during revive is caught and dropped. The core's log messages
                    // go to the capture above and are still counted.
                    testing::internal::CaptureStdout();
                    vtrMoc* moc = vtrReviveMocInPlace(block.data(), static_cast<uint32_t>(block.size()));
                    testing::internal::GetCapturedStdout();
                    ASSERT_NE(moc, nullptr);
                    const uint32_t size = vtrGetSizeofModel(moc);
                    ASSERT_GT(size, 0u);
                    std::vector<uint8_t> instance(size + 16);
                    // Rounds the address up to a multiple of 16: a remainder of 8 adds 8, and a
                    // remainder of 0 adds 16 % 16 = 0. At most 15 bytes are skipped, so the 16
                    // spare ones always leave size bytes for the model.
                    void* at =
                        instance.data() + (16 - reinterpret_cast<uintptr_t>(instance.data()) % 16) % 16;
                    // The moc lives inside block and the model inside instance, so both buffers
                    // have to stay in place until the update is done.
                    vtrModel* model = vtrInitializeModelInPlace(moc, at, size);
                    ASSERT_NE(model, nullptr);
                    float* values = vtrGetParameterValues(model);
                    for (int32_t p = 0; p < vtrGetParameterCount(model); ++p)
                        values[p] = 0.3f;
                    vtrUpdateModel(model);
                    EXPECT_TRUE(LogCapture::messages().empty());
                }
            }
        }
    }
}

} // namespace
