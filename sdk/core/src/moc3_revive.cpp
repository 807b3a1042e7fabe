// moc3_revive.cpp - turns a moc3 image into a usable moc, in place.
//
// Revive trusts the offsets and counts once magic, version and size pass: images from outside go
// through the consistency check first. It still reads and writes only through the layout's
// unaligned-safe accessors and never forms a run it does not walk, so a checked image is safe at
// any alignment of its sections.
#include "moc3_revive.h"

#include <cstdint>
#include <cstdio>
#include <utility>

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

// Runs may be shared by several drawables, so revive changes each element of a run once however
// many runs hold it. To see the runs side by side it orders drawables by where their runs begin,
// in the drawables' four address-slot sections (8 bytes per drawable each, content ignored in the
// file): they are scratch until the slots are filled, after the runs are done. Each section holds
// two int32 lists of one entry per drawable.
Array<int32_t> ScratchList(uint8_t* moc, int32_t slotSection, int32_t which)
{
    const int32_t drawables = Count(moc, kNumDrawables);
    const auto entries = static_cast<std::size_t>(drawables > 0 ? drawables : 0);
    return Array<int32_t>(SectionAddress(moc, slotSection) + 4 * static_cast<std::size_t>(which) * entries);
}

// Heap sort of the drawables 0 to n - 1 into `order` by (key, index), in place: fully determined.
template <class Key> void OrderDrawables(Array<int32_t> order, int32_t n, Key key)
{
    const auto less = [&](int32_t a, int32_t b) { return key(a) < key(b) || (key(a) == key(b) && a < b); };
    const auto swap = [&](int64_t i, int64_t j)
    {
        const int32_t t = order[static_cast<std::size_t>(i)];
        order.set(static_cast<std::size_t>(i), order[static_cast<std::size_t>(j)]);
        order.set(static_cast<std::size_t>(j), t);
    };
    const auto siftDown = [&](int64_t root, int64_t end)
    {
        for (int64_t child = 2 * root + 1; child < end; root = child, child = 2 * root + 1)
        {
            if (child + 1 < end &&
                less(order[static_cast<std::size_t>(child)], order[static_cast<std::size_t>(child + 1)]))
            {
                ++child;
            }
            if (!less(order[static_cast<std::size_t>(root)], order[static_cast<std::size_t>(child)]))
                return;
            swap(root, child);
        }
    };
    for (int32_t i = 0; i < n; ++i)
        order.set(static_cast<std::size_t>(i), i);
    for (int64_t start = n / 2 - 1; start >= 0; --start)
        siftDown(start, n);
    for (int64_t end = n - 1; end > 0; --end)
    {
        swap(0, end);
        siftDown(0, end);
    }
}

// Sort key of a run: its begin (or end), empty runs last.
constexpr int64_t kEmptyRunKey = INT64_MAX;

// Visits the non-empty runs in the order of `byBegin` (which puts empty runs last): visit(begin,
// length, done) changes a run and returns its end, `done` being the furthest end returned before.
template <class Begin, class Length, class Visit>
void SweepByBegin(Array<int32_t> byBegin, int32_t n, Begin beginOf, Length lengthOf, Visit visit)
{
    int64_t done = INT64_MIN;
    for (int32_t k = 0; k < n; ++k)
    {
        const int32_t d = byBegin[k];
        const int64_t length = lengthOf(d);
        if (length <= 0)
            break;
        const int64_t end = visit(int64_t{beginOf(d)}, length, done);
        done = end > done ? end : done;
    }
}

// Removes the -1 entries of every drawable's mask run, keeping order, and shortens its count.
// The places between the new and the old end keep their old values. A drawable whose run is the
// same run (begin and count) as a drawable's before it takes that drawable's cleaned count.
void CleanMasks(uint8_t* moc)
{
    const int32_t drawables = Count(moc, kNumDrawables);
    const auto begins = Section<int32_t>(moc, kDrawableMaskBegins);
    const auto counts = Section<int32_t>(moc, kDrawableMaskCounts);
    const auto masks = Section<int32_t>(moc, kMasks);

    const Array<int32_t> order = ScratchList(moc, kDrawableMaskAddresses, 0);
    const Array<int32_t> first = ScratchList(moc, kDrawableMaskAddresses, 1);
    OrderDrawables(order, drawables,
                   [&](int32_t d)
                   {
                       return counts[d] > 0 ? std::pair<int64_t, int64_t>(begins[d], counts[d])
                                            : std::pair<int64_t, int64_t>(kEmptyRunKey, 0);
                   });
    for (int32_t k = 0; k < drawables; ++k)
    {
        const int32_t d = order[k];
        const int32_t before = k > 0 ? order[k - 1] : -1;
        const bool same =
            before >= 0 && counts[d] > 0 && begins[d] == begins[before] && counts[d] == counts[before];
        first.set(d, same ? (first[before] >= 0 ? first[before] : before) : -1);
    }

    for (int32_t d = 0; d < drawables; ++d)
    {
        const int32_t count = counts[d];
        if (count <= 0)
            continue;
        if (first[d] >= 0)
        {
            counts.set(d, counts[first[d]]);
            continue;
        }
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

// Reverses every triangle's winding: indices j and j + 2 of each run are exchanged for j = 0, 3,
// 6, ... while j + 2 is inside the run (an incomplete last triangle stays as it is).
//
// Runs are visited by where they begin. Everything below `done`, the furthest end of the complete
// triangles of the runs before, lies in one of those runs' triangles, so a triangle starting
// there is already reversed (the same triangle of a shared run) or overlaps one that is; it is
// left alone, and no index is moved twice. A triangle that some run begins or ends inside (at its
// second or third place) is left alone too: exchanging it would carry an index into a run that
// holds only one of the two places, and the check proved each run's values for its own drawable.
void FlipWinding(uint8_t* moc)
{
    const int32_t drawables = Count(moc, kNumDrawables);
    const auto begins = Section<int32_t>(moc, kDrawableVertexIndexBegins);
    const auto counts = Section<int32_t>(moc, kDrawableVertexIndexCounts);
    const auto indices = Section<uint16_t>(moc, kVertexIndices);
    const Array<int32_t> byBegin = ScratchList(moc, kDrawableVertexIndexAddresses, 0);
    const Array<int32_t> byEnd = ScratchList(moc, kDrawableVertexIndexAddresses, 1);
    const auto beginOf = [&](int32_t d) { return counts[d] > 0 ? int64_t{begins[d]} : kEmptyRunKey; };
    const auto endOf = [&](int32_t d)
    { return counts[d] > 0 ? int64_t{begins[d]} + counts[d] : kEmptyRunKey; };
    OrderDrawables(byBegin, drawables, beginOf);
    OrderDrawables(byEnd, drawables, endOf);

    // The first run edge (begin or end) at or after `from`; `from` only grows, so both lists are
    // walked once.
    int32_t nextBegin = 0;
    int32_t nextEnd = 0;
    const auto edgeFrom = [&](int64_t from)
    {
        while (nextBegin < drawables && beginOf(byBegin[nextBegin]) < from)
            ++nextBegin;
        while (nextEnd < drawables && endOf(byEnd[nextEnd]) < from)
            ++nextEnd;
        const int64_t b = nextBegin < drawables ? beginOf(byBegin[nextBegin]) : kEmptyRunKey;
        const int64_t e = nextEnd < drawables ? endOf(byEnd[nextEnd]) : kEmptyRunKey;
        return b < e ? b : e;
    };

    SweepByBegin(
        byBegin, drawables, beginOf, [&](int32_t d) { return int64_t{counts[d]}; },
        [&](int64_t begin, int64_t count, int64_t done)
        {
            const int64_t end = begin + count - count % 3;
            int64_t j = begin;
            if (done > begin)
                j += (done - begin + 2) / 3 * 3;
            for (; j < end; j += 3)
            {
                if (edgeFrom(j + 1) <= j + 2)
                    continue;
                const auto a = static_cast<std::size_t>(j);
                const auto c = static_cast<std::size_t>(j + 2);
                const uint16_t first = indices[a];
                indices.set(a, indices[c]);
                indices.set(c, first);
            }
            return end;
        });
}

// Turns every V coordinate (float UV begin + 2k + 1 for each vertex k) into 1 - V, each float once:
// runs are visited by where they begin, and a float below the furthest end of the runs before is
// already turned (or is not a V of the run that holds it).
void FlipV(uint8_t* moc)
{
    const int32_t drawables = Count(moc, kNumDrawables);
    const auto vertexCounts = Section<int32_t>(moc, kDrawableVertexCounts);
    const auto uvBegins = Section<int32_t>(moc, kDrawableUvBegins);
    const auto uvs = Section<float>(moc, kUvs);
    const Array<int32_t> byBegin = ScratchList(moc, kDrawableUvAddresses, 0);
    const auto beginOf = [&](int32_t d) { return vertexCounts[d] > 0 ? int64_t{uvBegins[d]} : kEmptyRunKey; };
    OrderDrawables(byBegin, drawables, beginOf);
    SweepByBegin(
        byBegin, drawables, beginOf, [&](int32_t d) { return int64_t{vertexCounts[d]}; },
        [&](int64_t begin, int64_t vertices, int64_t done)
        {
            // The first V at or after `done`.
            for (int64_t k = done > begin ? (done - begin) / 2 : 0; k < vertices; ++k)
            {
                const auto v = static_cast<std::size_t>(begin + 2 * k + 1);
                uvs.set(v, 1.0f - uvs[v]);
            }
            return begin + 2 * vertices;
        });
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
    // The runs first: they use the address-slot sections as scratch.
    CleanMasks(image);
    if ((CanvasFlags(image) & kCanvasFlagNoFlip) == 0)
    {
        FlipWinding(image);
        FlipV(image);
    }
    FillAddressSlots(image);
    return reinterpret_cast<vtrMoc*>(image);
}

} // namespace vtr
