// Everything the writer produces passes the core's consistency check, in every version, byte
// order and section packing, and revives into a model that reads back as described.
#include "modelkit/modelkit.h"

#include "vtrCore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace modelkit
{
namespace
{

std::vector<std::string>& messages()
{
    static std::vector<std::string> m;
    return m;
}

void collect(const char* message)
{
    messages().emplace_back(message);
}

class CoreCheck : public testing::Test
{
protected:
    void SetUp() override
    {
        previous_ = vtrGetLogFunction();
        vtrSetLogFunction(&collect);
        messages().clear();
    }
    void TearDown() override { vtrSetLogFunction(previous_); }

private:
    vtrLogFunction previous_ = nullptr;
};

std::string joined()
{
    std::string s;
    for (const std::string& m : messages())
        s += m;
    return s;
}

TEST_F(CoreCheck, EveryPresetPassesInEveryVersionByteOrderAndPacking)
{
    for (const std::string& name : presetNames())
    {
        for (int v = 1; v <= 6; ++v)
        {
            for (bool bigEndian : {false, true})
            {
                for (int alignment : {64, 1})
                {
                    WriteOptions o;
                    o.version = v;
                    o.bigEndian = bigEndian;
                    o.sectionAlignment = alignment;
                    const std::vector<uint8_t> bytes = writeMoc3(preset(name, v), o);
                    AlignedBuffer image(bytes);
                    messages().clear();
                    EXPECT_EQ(vtrHasMocConsistency(image.data(), static_cast<uint32_t>(image.size())), 1)
                        << name << " v" << v << (bigEndian ? " big-endian" : "") << " alignment " << alignment
                        << ": " << joined();
                    EXPECT_TRUE(messages().empty()) << joined();
                }
            }
        }
    }
    for (int v = 1; v <= 6; ++v)
    { // nothing at all: every section empty
        WriteOptions o;
        o.version = v;
        AlignedBuffer image(writeMoc3(ModelDesc{}, o));
        EXPECT_EQ(vtrHasMocConsistency(image.data(), static_cast<uint32_t>(image.size())), 1)
            << "empty v" << v << ": " << joined();
    }
}

// With shared runs, every preset still passes: the grid's drawables have the same UVs and
// triangles, so they name one run each. A part whose parent stands later passes too.
TEST_F(CoreCheck, SharedRunsAndLaterParentPartsPass)
{
    for (const std::string& name : presetNames())
    {
        for (int v = 1; v <= 6; ++v)
        {
            for (bool bigEndian : {false, true})
            {
                WriteOptions o;
                o.version = v;
                o.bigEndian = bigEndian;
                o.shareRuns = true;
                o.allowLaterParentParts = true;
                ModelDesc m = preset(name, v);
                // The root part becomes the child of a new last part.
                Part last;
                last.id = "PartLast";
                m.parts.push_back(last);
                m.parts[0].parent = static_cast<int32_t>(m.parts.size() - 1);
                const std::vector<uint8_t> bytes = writeMoc3(m, o);
                if (name == "grid")
                {
                    EXPECT_EQ(int32At(bytes, 44, 0), int32At(bytes, 44, 1)); // UV begins
                    EXPECT_EQ(int32At(bytes, 45, 0), int32At(bytes, 45, 1)); // vertex index begins
                }
                AlignedBuffer image(bytes);
                messages().clear();
                EXPECT_EQ(vtrHasMocConsistency(image.data(), static_cast<uint32_t>(image.size())), 1)
                    << name << " v" << v << (bigEndian ? " big-endian" : "") << ": " << joined();
            }
        }
    }
}

// The check leaves a big-endian image in host order: then it must be the little-endian image,
// apart from the addresses the check stores (offset 8 and the run-time area).
TEST_F(CoreCheck, ConvertsABigEndianImageIntoTheLittleEndianOne)
{
    for (int v = 1; v <= 6; ++v)
    {
        WriteOptions o;
        o.version = v;
        const std::vector<uint8_t> little = writeMoc3(featureModel(v), o);
        o.bigEndian = true;
        AlignedBuffer big(writeMoc3(featureModel(v), o));
        ASSERT_EQ(vtrHasMocConsistency(big.data(), static_cast<uint32_t>(big.size())), 1) << joined();
        std::vector<uint8_t> converted = big.bytes();
        const size_t runtimeBegin = v >= 6 ? 1984 : 704;
        std::fill(converted.begin() + 8, converted.begin() + 16, 0);
        std::fill(converted.begin() + runtimeBegin, converted.begin() + runtimeAreaEnd(v), 0);
        EXPECT_EQ(converted, little) << "v" << v;
    }
}

// A corrupted field is refused, so the passes above are not vacuous.
TEST_F(CoreCheck, RefusesTheSameImageWithOneIndexBroken)
{
    WriteOptions o;
    o.version = 6;
    std::vector<uint8_t> bytes = writeMoc3(featureModel(6), o);
    setInt32(bytes, 34, 1, count(bytes, 12)); // a drawable key binding index past the table
    AlignedBuffer image(bytes);
    EXPECT_EQ(vtrHasMocConsistency(image.data(), static_cast<uint32_t>(image.size())), 0);
    EXPECT_EQ(joined(), "[VTR] [E]vtrHasMocConsistency: Data section is invalid.\n");
}

// Revived and instantiated, the model reads back as described: ids, counts and render orders
// that place every drawable (and, in version 6, every offscreen) exactly once.
TEST_F(CoreCheck, RevivedFeatureModelReadsBackAsDescribed)
{
    for (int v = 1; v <= 6; ++v)
    {
        const ModelDesc desc = featureModel(v);
        WriteOptions o;
        o.version = v;
        o.bigEndian = v % 2 == 0;
        AlignedBuffer image(writeMoc3(desc, o));
        vtrMoc* moc = vtrReviveMocInPlace(image.data(), static_cast<uint32_t>(image.size()));
        ASSERT_NE(moc, nullptr) << joined();
        const uint32_t size = vtrGetSizeofModel(moc);
        ASSERT_GT(size, 0u);
        AlignedBuffer block(std::vector<uint8_t>(size, 0));
        vtrModel* model = vtrInitializeModelInPlace(moc, block.data(), size);
        ASSERT_NE(model, nullptr) << joined();

        ASSERT_EQ(vtrGetParameterCount(model), static_cast<int32_t>(desc.parameters.size()));
        for (size_t p = 0; p < desc.parameters.size(); ++p)
        {
            EXPECT_STREQ(vtrGetParameterIds(model)[p], desc.parameters[p].id.c_str());
            EXPECT_EQ(vtrGetParameterDefaultValues(model)[p], desc.parameters[p].defaultValue);
        }
        ASSERT_EQ(vtrGetPartCount(model), static_cast<int32_t>(desc.parts.size()));
        ASSERT_EQ(vtrGetDrawableCount(model), static_cast<int32_t>(desc.drawables.size()));
        for (size_t d = 0; d < desc.drawables.size(); ++d)
        {
            EXPECT_STREQ(vtrGetDrawableIds(model)[d], desc.drawables[d].id.c_str());
            EXPECT_EQ(vtrGetDrawableVertexCounts(model)[d],
                      static_cast<int32_t>(desc.drawables[d].uvs.size()));
            EXPECT_EQ(vtrGetDrawableIndexCounts(model)[d],
                      static_cast<int32_t>(desc.drawables[d].indices.size()));
            EXPECT_EQ(vtrGetDrawableTextureIndices(model)[d], desc.drawables[d].texture);
            // Empty (-1) mask entries are written as given and cleaned away by revive.
            const auto& masks = desc.drawables[d].masks;
            EXPECT_EQ(vtrGetDrawableMaskCounts(model)[d],
                      std::count_if(masks.begin(), masks.end(), [](int32_t m) { return m >= 0; }));
        }
        const int32_t offscreens = v >= 6 ? vtrGetOffscreenCount(model) : 0;
        EXPECT_EQ(offscreens, static_cast<int32_t>(desc.offscreens.size()));
        const int32_t places = vtrGetDrawableCount(model) + offscreens;
        std::vector<int32_t> orders(vtrGetRenderOrders(model), vtrGetRenderOrders(model) + places);
        std::sort(orders.begin(), orders.end());
        for (int32_t i = 0; i < places; ++i)
            EXPECT_EQ(orders[i], i) << "v" << v;
        EXPECT_TRUE(messages().empty()) << joined();
    }
}

} // namespace
} // namespace modelkit
