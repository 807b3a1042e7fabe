// moc3_revive.cpp - turns a moc3 image into a usable moc, in place.
//
// Revive trusts the offsets and counts once magic, version and size pass: images from outside go
// through the consistency check first. It still reads and writes only through the layout's
// unaligned-safe accessors and never forms a run it does not walk, so a checked image is safe at
// any alignment of its sections.
#include "moc3_revive.h"

#include <cstdio>

#include "kernels_install.h"
#include "moc3_layout.h"
#include "report.h"

namespace vtr
{
namespace
{

using namespace moc3;

void WriteBanner()
{
    char banner[kReportBufferSize];
    std::snprintf(banner, sizeof banner, "Tavrin Vantor SDK Core Version %d.%d.%d",
                  static_cast<int>(vtrCoreVersionMajor), static_cast<int>(vtrCoreVersionMinor),
                  static_cast<int>(vtrCoreVersionPatch));
    std::printf("%s\n", banner);
}

void SwapWords32(uint8_t* at, int64_t words)
{
    for (int64_t i = 0; i < words; ++i)
        Store<uint32_t>(at, 4 * i, __builtin_bswap32(Load<uint32_t>(at, 4 * i)));
}

void SwapWords16(uint8_t* at, int64_t words)
{
    for (int64_t i = 0; i < words; ++i)
        Store<uint16_t>(at, 2 * i, __builtin_bswap16(Load<uint16_t>(at, 2 * i)));
}

void WriteSectionAddresses(uint8_t* image, uint32_t version)
{
    uint8_t* table = image + RuntimeAreaOffset(version);
    for (int32_t s = 0; s <= LastSection(version); ++s)
    {
        Store<uint8_t*>(table, 8 * (kRuntimeSlotFirstSection + static_cast<std::size_t>(s)),
                        AddressAt(image, SectionOffset(image, s)));
    }
}

// Removes the -1 entries of every drawable's mask run, keeping order, and shortens its count.
// The places between the new and the old end keep their old values.
void CleanMasks(uint8_t* moc)
{
    const int32_t drawables = Count(moc, kNumDrawables);
    const auto begins = Section<int32_t>(moc, kDrawableMaskBegins);
    const auto counts = Section<int32_t>(moc, kDrawableMaskCounts);
    const auto masks = Section<int32_t>(moc, kMasks);
    for (int32_t d = 0; d < drawables; ++d)
    {
        const int32_t count = counts[d];
        if (count <= 0)
            continue;
        const int64_t begin = begins[d];
        int32_t kept = 0;
        for (int32_t r = 0; r < count; ++r)
        {
            const int32_t entry = masks[static_cast<std::size_t>(begin + r)];
            if (entry < 0)
                continue;
            masks.set(static_cast<std::size_t>(begin + kept), entry);
            ++kept;
        }
        counts.set(d, kept);
    }
}

// Slot i of `slots` = base + stride * (i-th begin, or i itself when there are no begins).
void FillSlots(uint8_t* moc, int32_t slots, int32_t base, int64_t stride, int32_t begins, int32_t count)
{
    const auto out = Section<uint8_t*>(moc, slots);
    const uint8_t* target = SectionAddress(moc, base);
    const Array<int32_t> starts = begins >= 0 ? Section<int32_t>(moc, begins) : Array<int32_t>();
    for (int32_t i = 0; i < count; ++i)
    {
        const int64_t index = starts ? starts[i] : i;
        out.set(i, AddressAt(target, stride * index));
    }
}

void FillAddressSlots(uint8_t* moc)
{
    const int32_t drawables = Count(moc, kNumDrawables);
    FillSlots(moc, kPartIdAddresses, kPartIds, kIdSize, -1, Count(moc, kNumParts));
    FillSlots(moc, kDeformerIdAddresses, kDeformerIds, kIdSize, -1, Count(moc, kNumDeformers));
    FillSlots(moc, kDrawableIdAddresses, kDrawableIds, kIdSize, -1, drawables);
    FillSlots(moc, kDrawableUvAddresses, kUvs, 4, kDrawableUvBegins, drawables);
    FillSlots(moc, kDrawableVertexIndexAddresses, kVertexIndices, 2, kDrawableVertexIndexBegins, drawables);
    FillSlots(moc, kDrawableMaskAddresses, kMasks, 4, kDrawableMaskBegins, drawables);
    FillSlots(moc, kParameterIdAddresses, kParameterIds, kIdSize, -1, Count(moc, kNumParameters));
    FillSlots(moc, kSeamIdAddresses, kSeamIds, kIdSize, -1, Count(moc, kNumSeams));
    if (Version(moc) >= 6)
        FillSlots(moc, kOffscreenMaskAddresses, kMasks, 4, kOffscreenMaskBegins, Count(moc, kNumOffscreens));
}

// Reverses every triangle's winding and turns V into 1 - V. A run whose length is not a multiple
// of three keeps its incomplete last triangle as it is: the swap needs both j and j + 2 in the run.
void FlipDrawables(uint8_t* moc)
{
    const int32_t drawables = Count(moc, kNumDrawables);
    const auto indexBegins = Section<int32_t>(moc, kDrawableVertexIndexBegins);
    const auto indexCounts = Section<int32_t>(moc, kDrawableVertexIndexCounts);
    const auto indices = Section<uint16_t>(moc, kVertexIndices);
    for (int32_t d = 0; d < drawables; ++d)
    {
        const int64_t count = indexCounts[d];
        if (count < 2)
            continue;
        const int64_t begin = indexBegins[d];
        for (int64_t j = 0; j + 2 < count; j += 3)
        {
            const auto a = static_cast<std::size_t>(begin + j);
            const auto c = static_cast<std::size_t>(begin + j + 2);
            const uint16_t first = indices[a];
            indices.set(a, indices[c]);
            indices.set(c, first);
        }
    }
    const auto vertexCounts = Section<int32_t>(moc, kDrawableVertexCounts);
    const auto uvBegins = Section<int32_t>(moc, kDrawableUvBegins);
    const auto uvs = Section<float>(moc, kUvs);
    for (int32_t d = 0; d < drawables; ++d)
    {
        const int64_t vertices = vertexCounts[d];
        const int64_t begin = uvBegins[d];
        for (int64_t k = 0; k < vertices; ++k)
        {
            const auto v = static_cast<std::size_t>(begin + 2 * k + 1);
            uvs.set(v, 1.0f - uvs[v]);
        }
    }
}

} // namespace

void WriteRuntimeHead(uint8_t* image, uint32_t version)
{
    uint8_t* table = image + RuntimeAreaOffset(version);
    Store<uint8_t*>(image, kRuntimeTableAddressOffset, table);
    Store<uint8_t*>(table, 8 * kRuntimeSlotImage, image);
    Store<uint8_t*>(table, 8 * kRuntimeSlotOffsetTable, image + kOffsetTableOffset);
    Store<uint8_t*>(table, 8 * kRuntimeSlotSelf, table);
}

void ReverseOffsetTable(uint8_t* image, uint32_t version)
{
    SwapWords32(image + kOffsetTableOffset, OffsetTableEntries(version));
}

void ConvertSectionsToHostOrder(uint8_t* image, uint32_t version)
{
    version = EffectiveVersion(version);
    uint8_t* counts = AddressAt(image, SectionOffset(image, kCountTable));
    SwapWords32(counts, CountTableEntries(version));
    SwapWords32(AddressAt(image, SectionOffset(image, kCanvasInfo)), kCanvasFloatCount);
    for (int32_t s = kCanvasInfo + 1; s <= LastSection(version); ++s)
    {
        const SectionInfo& info = kSectionInfo[s];
        const int64_t elements = Load<int32_t>(counts, 4u * static_cast<std::size_t>(info.count));
        if (elements <= 0)
            continue;
        uint8_t* at = AddressAt(image, SectionOffset(image, s));
        switch (info.element)
        {
        case Element::kI32:
        case Element::kF32:
            SwapWords32(at, elements);
            break;
        case Element::kU16:
            SwapWords16(at, elements);
            break;
        default:
            break; // ids, bytes and address slots have no byte order
        }
    }
}

vtrMoc* ReviveMoc(void* address, uint32_t size)
{
    auto* image = static_cast<uint8_t*>(address);
    WriteBanner();
    if (!HasMagic(image))
    {
        Report("[VTR] [E]vtrReviveMocInPlace is failed. Corrupted  moc3 file.\n");
        return nullptr;
    }
    const uint32_t rawVersion = RawVersion(image);
    if (rawVersion > kLatestVersion)
    {
        Report("[VTR] [E]vtrReviveMocInPlace is failed. The Core unsupport later than moc3 ver:[%d]. This "
               "moc3 ver is [%d].\n",
               static_cast<int>(kLatestVersion), static_cast<int>(rawVersion));
        return nullptr;
    }
    const uint32_t version = EffectiveVersion(rawVersion);
    if (size < MinimumImageSize(version))
    {
        Report("[VTR] [E]vtrReviveMocInPlace is failed. This moc3 size is invalid.\n");
        return nullptr;
    }

    WriteRuntimeHead(image, version);
    const bool foreignOrder = image[kByteOrderOffset] != 0;
    if (foreignOrder)
    {
        ReverseOffsetTable(image, version);
        image[kByteOrderOffset] = 0;
    }
    WriteSectionAddresses(image, version);
    if (foreignOrder)
        ConvertSectionsToHostOrder(image, version);

    vtrInstallUpdateKernels();
    CleanMasks(image);
    FillAddressSlots(image);
    if ((CanvasFlags(image) & kCanvasFlagNoFlip) == 0)
        FlipDrawables(image);
    return reinterpret_cast<vtrMoc*>(image);
}

} // namespace vtr
