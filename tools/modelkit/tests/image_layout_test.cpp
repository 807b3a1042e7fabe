// The bytes the writer produces: offsets worked out by hand for one small image, the header and
// run-time area, and the big-endian image as the exact byte-swapped twin of the little-endian.
#include "modelkit/modelkit.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace modelkit
{
namespace
{

uint32_t le32(const std::vector<uint8_t>& b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
float leFloat(const std::vector<uint8_t>& b, size_t at)
{
    return std::bit_cast<float>(le32(b, at));
}

// simpleModel() in version 1 with packed sections. Sizes: count table 128, canvas 64; one part
// (slot 8, id 64, six int32), one drawable (four slots, id, eight int32, one uint8 flags byte,
// six int32), one parameter (slot, id, seven 4-byte fields), one part key shape, three drawable
// key shapes of 4 vertices (24 position floats), one binding list entry, two key bindings, one
// parameter binding, three key values, 8 UV floats, 6 indices, one group with one member.
TEST(ImageLayout, PackedVersion1OffsetsMatchTheHandCount)
{
    WriteOptions o;
    o.version = 1;
    o.sectionAlignment = 1;
    const std::vector<uint8_t> img = writeMoc3(simpleModel(), o);

    const std::vector<std::pair<int, uint32_t>> expected = {
        {0, 2112},  {1, 2240},  {2, 2304},  {3, 2312},  {4, 2376},  {9, 2396},  {10, 2400}, {18, 2400},
        {28, 2400}, {29, 2400}, {32, 2424}, {33, 2432}, {34, 2496}, {41, 2524}, {42, 2528}, {43, 2529},
        {48, 2549}, {49, 2553}, {50, 2561}, {51, 2625}, {57, 2649}, {58, 2653}, {59, 2657}, {67, 2657},
        {68, 2657}, {69, 2669}, {70, 2681}, {71, 2693}, {72, 2789}, {73, 2793}, {74, 2801}, {75, 2809},
        {76, 2813}, {77, 2817}, {78, 2829}, {79, 2861}, {80, 2873}, {81, 2873}, {85, 2889}, {86, 2893},
        {88, 2901}, {89, 2905}, {100, 2905}};
    for (const auto& [entry, offset] : expected)
    {
        EXPECT_EQ(le32(img, 64 + 4 * entry), offset) << "entry " << entry;
    }
    EXPECT_EQ(img.size(), 2944u);           // 2905 rounded up to 64
    EXPECT_EQ(le32(img, 64 + 4 * 101), 0u); // version 1 ends at entry 100

    // Header: magic, version, little-endian, nothing else written before the sections.
    EXPECT_EQ(std::memcmp(img.data(), "MOC3", 4), 0);
    EXPECT_EQ(img[4], 1);
    EXPECT_EQ(img[5], 0);
    for (size_t i = 6; i < 64; ++i)
        EXPECT_EQ(img[i], 0) << i;
    for (size_t i = 704; i < 2112; ++i)
        ASSERT_EQ(img[i], 0) << i;

    // Counts.
    const int32_t counts[] = {1, 0, 0, 0, 1, 1, 1, 0, 0, 3, 24, 1, 2, 1, 3, 8, 6, 0, 1, 1, 0, 0, 0};
    for (int c = 0; c < 23; ++c)
        EXPECT_EQ(le32(img, 2112 + 4 * c), uint32_t(counts[c])) << "C" << c;
    for (int c = 23; c < 32; ++c)
        EXPECT_EQ(le32(img, 2112 + 4 * c), 0u) << "C" << c;

    // Canvas.
    EXPECT_EQ(leFloat(img, 2240), 1000.0f);
    EXPECT_EQ(leFloat(img, 2240 + 12), 1000.0f);
    EXPECT_EQ(img[2240 + 20], 0);

    // Ids are NUL-padded texts.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&img[2312])), "PartRoot");
    EXPECT_EQ(img[2312 + 63], 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&img[2432])), "Quad");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&img[2561])), "ParamA");

    // Part: key binding 0 (keyed on nothing), key shapes 0..0, visible, enabled, no parent.
    EXPECT_EQ(le32(img, 2376), 0u);
    EXPECT_EQ(le32(img, 2384), 1u);
    EXPECT_EQ(le32(img, 2388), 1u);
    EXPECT_EQ(le32(img, 2396), 0xFFFFFFFFu);
    // Drawable: key binding 1, three key shapes, parent part 0, no deformer, 4 vertices,
    // 6 indices from 0, no masks; its flags byte pushes the next fields off alignment.
    EXPECT_EQ(le32(img, 2496), 1u);
    EXPECT_EQ(le32(img, 2504), 3u);
    EXPECT_EQ(le32(img, 2516), 0u);
    EXPECT_EQ(le32(img, 2520), 0xFFFFFFFFu);
    EXPECT_EQ(img[2528], 0);
    EXPECT_EQ(le32(img, 2529), 4u);
    EXPECT_EQ(le32(img, 2529 + 12), 6u);
    EXPECT_EQ(le32(img, 2549), 0u);
    // Parameter: maximum, minimum, default, then its one binding.
    EXPECT_EQ(leFloat(img, 2625), 1.0f);
    EXPECT_EQ(leFloat(img, 2629), -1.0f);
    EXPECT_EQ(le32(img, 2649), 1u);
    // Key binding 1 lists parameter binding 0, which holds the keys -1, 0, 1.
    EXPECT_EQ(le32(img, 2801 + 4), 1u);
    EXPECT_EQ(le32(img, 2789), 0u);
    EXPECT_EQ(leFloat(img, 2817), -1.0f);
    EXPECT_EQ(leFloat(img, 2825), 1.0f);
    // Drawable key shapes: positions of shape 2 start at float 16, moved right by 0.25.
    EXPECT_EQ(le32(img, 2681 + 8), 16u);
    EXPECT_EQ(leFloat(img, 2693 + 4 * 16), 0.0f);
    // Triangles 0 1 2, 2 1 3 as uint16.
    EXPECT_EQ(img[2861], 0);
    EXPECT_EQ(img[2863], 1);
    EXPECT_EQ(img[2865], 2);
    EXPECT_EQ(img[2871], 3);
    // Group: members 0..0, one render position, draw orders 500..500; member drawable 0.
    EXPECT_EQ(le32(img, 2881), 1u);
    EXPECT_EQ(le32(img, 2885), 500u);
    EXPECT_EQ(le32(img, 2889), 500u);
    EXPECT_EQ(le32(img, 2901), 0xFFFFFFFFu);
}

TEST(ImageLayout, SectionsFollowEntryOrderAlignedAndInsideTheImage)
{
    for (const std::string& name : presetNames())
    {
        for (int v = 1; v <= 6; ++v)
        {
            for (int alignment : {1, 4, 64})
            {
                WriteOptions o;
                o.version = v;
                o.sectionAlignment = alignment;
                const std::vector<uint8_t> img = writeMoc3(preset(name, v), o);
                ASSERT_EQ(img.size() % 64, 0u);
                size_t end = runtimeAreaEnd(v);
                for (int e = 0; e < sectionEntryCount(v); ++e)
                {
                    const SectionInfo& info = sectionInfo(e);
                    const size_t at = sectionOffset(img, e);
                    size_t bytes = 64;
                    if (info.kind == ElementKind::CountTable)
                        bytes = 4 * countTableEntries(v);
                    else if (info.kind != ElementKind::Canvas)
                        bytes = size_t(count(img, info.countEntry)) * info.elementSize;
                    ASSERT_GE(at, end) << name << " v" << v << " entry " << e;
                    ASSERT_EQ(at % alignment, 0u);
                    ASSERT_LT(at, img.size());
                    end = at + bytes;
                    ASSERT_LE(end, img.size());
                }
                for (int e = sectionEntryCount(v); e < offsetTableEntries(v); ++e)
                {
                    ASSERT_EQ(le32(img, 64 + 4 * e), 0u);
                }
            }
        }
    }
}

TEST(ImageLayout, BigEndianIsTheLittleEndianImageWithEveryElementSwapped)
{
    for (const std::string& name : presetNames())
    {
        for (int v = 1; v <= 6; ++v)
        {
            WriteOptions o;
            o.version = v;
            o.sectionAlignment = 1;
            const std::vector<uint8_t> le = writeMoc3(preset(name, v), o);
            o.bigEndian = true;
            const std::vector<uint8_t> be = writeMoc3(preset(name, v), o);
            ASSERT_EQ(le.size(), be.size());
            EXPECT_EQ(be[5], 1);

            // Expected big-endian bytes, built from the little-endian image by swapping every
            // multi-byte element in place.
            std::vector<uint8_t> swapped = le;
            swapped[5] = 1;
            auto swap = [&](size_t at, int width)
            {
                for (int b = 0; b < width / 2; ++b)
                    std::swap(swapped[at + b], swapped[at + width - 1 - b]);
            };
            for (int e = 0; e < offsetTableEntries(v); ++e)
                swap(64 + 4 * e, 4);
            for (int e = 0; e < sectionEntryCount(v); ++e)
            {
                const SectionInfo& info = sectionInfo(e);
                const size_t at = le32(le, 64 + 4 * e);
                if (info.kind == ElementKind::CountTable)
                {
                    for (int c = 0; c < countTableEntries(v); ++c)
                        swap(at + 4 * c, 4);
                }
                else if (info.kind == ElementKind::Canvas)
                {
                    for (int f = 0; f < 5; ++f)
                        swap(at + 4 * f, 4);
                }
                else if (info.kind == ElementKind::Int32 || info.kind == ElementKind::Float32 ||
                         info.kind == ElementKind::Uint16)
                {
                    const size_t n = le32(le, le32(le, 64) + 4 * info.countEntry);
                    for (size_t i = 0; i < n; ++i)
                        swap(at + i * info.elementSize, info.elementSize);
                }
            }
            EXPECT_EQ(swapped, be) << name << " v" << v;
            // The patch helpers read either byte order the same way.
            EXPECT_EQ(count(be, 4), count(le, 4));
            EXPECT_EQ(floatAt(be, 71, 3), floatAt(le, 71, 3));
        }
    }
}

TEST(ImagePatch, ChangesOneFieldInTheImagesOwnByteOrder)
{
    WriteOptions o;
    o.version = 5;
    o.bigEndian = true;
    std::vector<uint8_t> img = writeMoc3(simpleModel(), o);
    setCount(img, 9, 7);
    EXPECT_EQ(count(img, 9), 7);
    const size_t at = sectionOffset(img, 0) + 4 * 9;
    EXPECT_EQ(img[at + 3], 7); // big-endian: low byte last
    setInt32(img, 43, 0, -2);
    EXPECT_EQ(int32At(img, 43, 0), -2);
    setFloat(img, 78, 1, 0.25f);
    EXPECT_EQ(floatAt(img, 78, 1), 0.25f);
    EXPECT_THROW(sectionOffset(img, 160), std::out_of_range); // version 5 ends at 151
    EXPECT_THROW(int32At(img, 3, 0), std::out_of_range);      // ids are no numbers
    EXPECT_THROW(int32At(img, 43, 1u << 30), std::out_of_range);
}

} // namespace
} // namespace modelkit
