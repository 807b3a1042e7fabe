// Revive: refusals, the run-time table, byte-order conversion, mask cleaning, address slots and
// the winding/V flip.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "moc3_layout.h"
#include "moc3_test_support.h"
#include "vtrCore.h"

namespace
{

using namespace vtr::moc3;
using moc3test::Write;
using vtr::testing::LogCapture;

using moc3test::Revived;

TEST(Revive, RefusesWrongMagicLaterVersionsAndShortImages)
{
    const struct
    {
        int version;
        uint8_t versionByte;
        const char* magic;
        uint32_t size;
        const char* message;
    } cases[] = {
        {1, 1, "MOX3", 0, "[VTR] [E]vtrReviveMocInPlace is failed. Corrupted  moc3 file.\n"},
        {1, 7, "MOC3", 0,
         "[VTR] [E]vtrReviveMocInPlace is failed. The Core unsupport later than moc3 ver:[6]. This moc3 ver "
         "is [7].\n"},
        {1, 1, "MOC3", 2048, "[VTR] [E]vtrReviveMocInPlace is failed. This moc3 size is invalid.\n"},
        {6, 6, "MOC3", 3328, "[VTR] [E]vtrReviveMocInPlace is failed. This moc3 size is invalid.\n"},
    };
    for (const auto& c : cases)
    {
        std::vector<uint8_t> bytes = Write(moc3test::TriangleModel(), c.version);
        std::memcpy(bytes.data(), c.magic, 4);
        bytes[4] = c.versionByte;
        modelkit::AlignedBuffer block(bytes);
        const uint32_t size = c.size != 0 ? c.size : static_cast<uint32_t>(block.size());
        LogCapture log;
        testing::internal::CaptureStdout();
        EXPECT_EQ(vtrReviveMocInPlace(block.data(), size), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Tavrin Vantor SDK Core Version 6.0.1\n");
        EXPECT_EQ(LogCapture::only(), c.message);
    }
}

TEST(Revive, AVersionZeroImageIsRevivedWithTheSectionsOfVersionOne)
{
    std::vector<uint8_t> bytes = Write(moc3test::TriangleModel(), 1);
    bytes[4] = 0;
    {
        LogCapture log;
        EXPECT_EQ(moc3test::Check(bytes), 0);
        EXPECT_EQ(LogCapture::only(), "[VTR] [E]vtrHasMocConsistency: This moc3 ver is invalid [ver:0].\n");
    }
    Revived r(bytes);
    ASSERT_NE(r.moc, nullptr);
    EXPECT_EQ(Count(r.image(), kNumDrawables), 1);
    EXPECT_EQ(SectionAddress(r.image(), kWarpQuadFlags), nullptr); // a version 2 section
}

TEST(Revive, WritesTheRunTimeTableAtTheVersionsRunTimeArea)
{
    for (int version : {5, 6})
    {
        Revived r(Write(moc3test::TriangleModel(), version));
        ASSERT_NE(r.moc, nullptr);
        uint8_t* image = r.image();
        uint8_t* table = image + (version == 6 ? 1984 : 704);
        EXPECT_EQ(Load<uint8_t*>(image, 8), table);
        EXPECT_EQ(Load<uint8_t*>(table, 0), image);
        EXPECT_EQ(Load<uint8_t*>(table, 8), image + 64);
        EXPECT_EQ(Load<uint8_t*>(table, 16), table);
        EXPECT_EQ(SectionAddress(image, kCanvasInfo), image + SectionOffset(image, kCanvasInfo));
    }
}

// Every count, int32, float32 and uint16 of a big-endian image reads in host order after revive,
// ids and bytes are unchanged and byte 5 is 0: the revived bytes equal those of the same model
// written little-endian. Packed sections put the canvas right behind the count table, so a count
// table converted with the wrong length (128 bytes before version 5, 256 from it) shows.
TEST(Revive, BigEndianImagesReadLikeTheirLittleEndianTwin)
{
    for (int version = 1; version <= 6; ++version)
    {
        SCOPED_TRACE(version);
        const modelkit::ModelDesc desc = modelkit::featureModel(version);
        Revived little(Write(desc, version, false, 1));
        Revived big(Write(desc, version, true, 1));
        ASSERT_NE(little.moc, nullptr);
        ASSERT_NE(big.moc, nullptr);
        EXPECT_EQ(big.image()[kByteOrderOffset], 0);
        EXPECT_EQ(CanvasFloat(big.image(), kCanvasPixelsPerUnit), desc.canvas.pixelsPerUnit);
        EXPECT_EQ(CanvasFloat(big.image(), kCanvasHeight), desc.canvas.height);
        for (int32_t s = 0; s <= LastSection(static_cast<uint32_t>(version)); ++s)
        {
            const SectionInfo& info = kSectionInfo[s];
            const int64_t elements = info.count == kNoCount ? 0 : Count(little.image(), info.count);
            const auto bytes =
                static_cast<std::size_t>(SectionByteSize(static_cast<uint32_t>(version), s, elements));
            const uint8_t* a = SectionAddress(little.image(), s);
            const uint8_t* b = SectionAddress(big.image(), s);
            if (s == kParameterKeyValueAddresses)
                continue; // filled by model initialisation
            if (info.element == Element::kSlot)
            {
                for (int64_t i = 0; i < elements; ++i)
                {
                    EXPECT_EQ(Load<uint8_t*>(a, 8 * i) - little.image(),
                              Load<uint8_t*>(b, 8 * i) - big.image())
                        << s;
                }
            }
            else
            {
                EXPECT_EQ(std::memcmp(a, b, bytes), 0) << "section " << s;
            }
        }
    }
}

TEST(Revive, CleansMaskRunsOfEmptyEntries)
{
    modelkit::ModelDesc desc = moc3test::TriangleModel(6);
    desc.drawables[0].masks = {3, -1, 5};
    desc.drawables[1].masks = {-1, 2}; // runs of other drawables are their own
    Revived r(Write(desc, 4));
    ASSERT_NE(r.moc, nullptr);
    const auto counts = Section<int32_t>(r.image(), kDrawableMaskCounts);
    const auto begins = Section<int32_t>(r.image(), kDrawableMaskBegins);
    const auto masks = Section<int32_t>(r.image(), kMasks);
    ASSERT_EQ(counts[0], 2);
    const auto b0 = static_cast<std::size_t>(begins[0]);
    EXPECT_EQ(masks[b0], 3);
    EXPECT_EQ(masks[b0 + 1], 5);
    EXPECT_EQ(masks[b0 + 2], 5); // the freed place keeps its old value
    ASSERT_EQ(counts[1], 1);
    EXPECT_EQ(masks[static_cast<std::size_t>(begins[1])], 2);
}

TEST(Revive, FillsTheAddressSlots)
{
    const modelkit::ModelDesc desc = modelkit::featureModel(6);
    Revived r(Write(desc, 6, false, 1));
    ASSERT_NE(r.moc, nullptr);
    uint8_t* m = r.image();
    const struct
    {
        int32_t slots, base;
        int64_t stride;
        int32_t begins, count;
    } cases[] = {
        {kPartIdAddresses, kPartIds, 64, -1, kNumParts},
        {kDeformerIdAddresses, kDeformerIds, 64, -1, kNumDeformers},
        {kDrawableIdAddresses, kDrawableIds, 64, -1, kNumDrawables},
        {kParameterIdAddresses, kParameterIds, 64, -1, kNumParameters},
        {kSeamIdAddresses, kSeamIds, 64, -1, kNumSeams},
        {kDrawableUvAddresses, kUvs, 4, kDrawableUvBegins, kNumDrawables},
        {kDrawableVertexIndexAddresses, kVertexIndices, 2, kDrawableVertexIndexBegins, kNumDrawables},
        {kDrawableMaskAddresses, kMasks, 4, kDrawableMaskBegins, kNumDrawables},
        {kOffscreenMaskAddresses, kMasks, 4, kOffscreenMaskBegins, kNumOffscreens},
    };
    for (const auto& c : cases)
    {
        ASSERT_GT(Count(m, c.count), 0) << c.slots;
        for (int32_t i = 0; i < Count(m, c.count); ++i)
        {
            const int64_t index = c.begins >= 0 ? Section<int32_t>(m, c.begins)[i] : i;
            EXPECT_EQ(Section<uint8_t*>(m, c.slots)[i], SectionAddress(m, c.base) + c.stride * index)
                << c.slots;
        }
    }
    EXPECT_STREQ(reinterpret_cast<const char*>(Section<uint8_t*>(m, kDrawableIdAddresses)[0]),
                 desc.drawables[0].id.c_str());
}

TEST(Revive, FlipsWindingAndVUnlessTheCanvasSaysNot)
{
    for (const bool noFlip : {false, true})
    {
        modelkit::ModelDesc desc = moc3test::TriangleModel();
        desc.canvas.flags = noFlip ? modelkit::kCanvasNoFlip : 0;
        Revived r(Write(desc, 3));
        ASSERT_NE(r.moc, nullptr);
        const auto indices = Section<uint16_t>(r.image(), kVertexIndices);
        const auto uvs = Section<float>(r.image(), kUvs);
        const std::vector<uint16_t> expected =
            noFlip ? std::vector<uint16_t>{0, 1, 2} : std::vector<uint16_t>{2, 1, 0};
        EXPECT_EQ((std::vector<uint16_t>{indices[0], indices[1], indices[2]}), expected);
        EXPECT_EQ(uvs[0], 0.0f);
        EXPECT_EQ(uvs[1], noFlip ? 0.25f : 0.75f);
        EXPECT_EQ(uvs[3], 0.5f);
    }
}

// A run whose length is not a multiple of three: the incomplete last triangle stays, and the swap
// never reaches the next drawable's run.
TEST(Revive, FlipStaysInsideARunWhoseLengthIsNotAMultipleOfThree)
{
    modelkit::ModelDesc desc = moc3test::TriangleModel(2);
    desc.drawables[0].indices = {0, 1, 2, 1, 2, 0};
    desc.drawables[1].indices = {0, 1, 2};
    std::vector<uint8_t> bytes = Write(desc, 4);
    modelkit::setInt32(bytes, kDrawableVertexIndexCounts, 0, 5);
    ASSERT_EQ(moc3test::Check(bytes), 1);
    Revived r(bytes);
    ASSERT_NE(r.moc, nullptr);
    const auto indices = Section<uint16_t>(r.image(), kVertexIndices);
    const int32_t begin1 = Section<int32_t>(r.image(), kDrawableVertexIndexBegins)[1];
    ASSERT_EQ(begin1, 6);
    EXPECT_EQ((std::vector<uint16_t>{indices[0], indices[1], indices[2], indices[3], indices[4], indices[5]}),
              (std::vector<uint16_t>{2, 1, 0, 1, 2, 0}));
    EXPECT_EQ((std::vector<uint16_t>{indices[6], indices[7], indices[8]}), (std::vector<uint16_t>{2, 1, 0}));
}

} // namespace
