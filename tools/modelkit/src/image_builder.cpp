/*
 * Collects the elements of a moc3 image section by section, then lays them out and writes them as
 * one byte vector. The append methods go through column(), which checks entry, kind and version,
 * and numbers are kept as 32-bit words, so byte order matters only in serialise(). That method
 * checks the collected sizes against counts_, computes the offsets, and only then fills the image,
 * so counts_ must agree with the appended elements before it runs.
 */
#include "image_builder.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace modelkit::detail
{

ImageBuilder::ImageBuilder(int version) : version_(version) {}

// Creates the column on first use. Entry 108 exists from version 4, so a version 3 builder throws
// here instead of storing data that the image has no place for.
ImageBuilder::Column& ImageBuilder::column(int entry, ElementKind kind)
{
    const SectionInfo& info = sectionInfo(entry);
    if (info.since > version_ || info.kind != kind)
    {
        throw std::logic_error("modelkit: section " + std::to_string(entry) +
                               " written with the wrong kind or version");
    }
    return columns_[entry];
}

void ImageBuilder::i32(int entry, int32_t value)
{
    column(entry, ElementKind::Int32).words.push_back(static_cast<uint32_t>(value));
}

void ImageBuilder::f32(int entry, float value)
{
    // Keeps the bit pattern, not the rounded value: 1.0f becomes 0x3F800000.
    column(entry, ElementKind::Float32).words.push_back(std::bit_cast<uint32_t>(value));
}

void ImageBuilder::u16(int entry, uint16_t value)
{
    column(entry, ElementKind::Uint16).words.push_back(value);
}

void ImageBuilder::u8(int entry, uint8_t value)
{
    column(entry, ElementKind::Uint8).words.push_back(value);
}

void ImageBuilder::id(int entry, const std::string& text)
{
    column(entry, ElementKind::Id).ids.push_back(text);
}

void ImageBuilder::slot(int entry)
{
    ++column(entry, ElementKind::AddressSlot).slots;
}

size_t ImageBuilder::size(int entry) const
{
    const Column& c = columns_.at(entry);
    // column() admits one kind per entry, so at most one of the three terms is nonzero.
    return c.words.size() + c.ids.size() + c.slots;
}

namespace
{

size_t alignUp(size_t v, size_t a)
{
    // Works for alignments that are not powers of two, but a must not be 0. With a = 64, 2113
    // becomes 2176.
    return (v + a - 1) / a * a;
}

void put(std::vector<uint8_t>& out, size_t at, uint32_t v, int width, bool bigEndian)
{
    for (int b = 0; b < width; ++b)
    {
        // With width 2, 0x1234 is written as 34 12 in little endian and 12 34 in big endian.
        out[at + b] = static_cast<uint8_t>(v >> (8 * (bigEndian ? width - 1 - b : b)));
    }
}

} // namespace

std::vector<uint8_t> ImageBuilder::serialise(const Canvas& canvas, const WriteOptions& options) const
{
    const int entries = sectionEntryCount(version_);
    const int countEntries = countTableEntries(version_);
    const size_t alignment = static_cast<size_t>(options.sectionAlignment);

    // Every section of the version must hold exactly as many elements as its count says.
    for (int e = 2; e < entries; ++e)
    {
        const SectionInfo& info = sectionInfo(e);
        // Entries 0 and 1 have no count entry (-1), hence the start at 2. A negative count
        // converts to a huge size_t and fails this test too.
        if (size(e) != static_cast<size_t>(counts_[info.countEntry]))
        {
            throw std::logic_error("modelkit: section " + std::to_string(e) + " holds " +
                                   std::to_string(size(e)) + " elements, count " +
                                   std::to_string(info.countEntry) + " says " +
                                   std::to_string(counts_[info.countEntry]));
        }
    }

    std::vector<size_t> offsets(entries);
    std::vector<size_t> bytes(entries);
    size_t at = runtimeAreaEnd(version_);
    for (int e = 0; e < entries; ++e)
    {
        const SectionInfo& info = sectionInfo(e);
        if (info.kind == ElementKind::CountTable)
        {
            bytes[e] = 4 * static_cast<size_t>(countEntries);
        }
        else if (info.kind == ElementKind::Canvas)
        {
            bytes[e] = 64;
        }
        else
        {
            bytes[e] = size(e) * static_cast<size_t>(info.elementSize);
        }
        // An empty section still gets an aligned offset, which the next section may share.
        at = alignUp(at, alignment);
        offsets[e] = at;
        at += bytes[e];
    }
    size_t length = alignUp(at, 64);
    // Empty sections at the very end would start exactly at the end of the image; keep every
    // start strictly inside so no reader has to decide whether that is in bounds.
    if (offsets.back() >= length)
    {
        // If the last section is empty and starts at 4096, length is also 4096 and grows to 4160.
        length += 64;
    }
    // This limit also lets the offsets fit the 32-bit table fields without loss.
    if (length > 0x7FFFFFFFu)
    {
        throw std::invalid_argument("modelkit: the image would exceed 2 GiB");
    }

    const bool be = options.bigEndian;
    // The zero fill supplies the alignment gaps, the address slots and the tail of each shorter
    // id, none of which is written later.
    std::vector<uint8_t> out(length, 0);
    std::memcpy(out.data(), "MOC3", 4);
    out[4] = static_cast<uint8_t>(version_);
    out[5] = be ? 1 : 0;
    for (int e = 0; e < entries; ++e)
    {
        put(out, 64 + 4 * static_cast<size_t>(e), static_cast<uint32_t>(offsets[e]), 4, be);
    }

    for (int c = 0; c < countEntries; ++c)
    {
        put(out, offsets[0] + 4 * static_cast<size_t>(c), static_cast<uint32_t>(counts_[c]), 4, be);
    }

    const size_t cv = offsets[1];
    put(out, cv + 0, std::bit_cast<uint32_t>(canvas.pixelsPerUnit), 4, be);
    put(out, cv + 4, std::bit_cast<uint32_t>(canvas.originX), 4, be);
    put(out, cv + 8, std::bit_cast<uint32_t>(canvas.originY), 4, be);
    put(out, cv + 12, std::bit_cast<uint32_t>(canvas.width), 4, be);
    put(out, cv + 16, std::bit_cast<uint32_t>(canvas.height), 4, be);
    out[cv + 20] = canvas.flags;

    for (int e = 2; e < entries; ++e)
    {
        const SectionInfo& info = sectionInfo(e);
        const Column& col = columns_[e];
        size_t p = offsets[e];
        switch (info.kind)
        {
        case ElementKind::Id:
            for (const std::string& text : col.ids)
            {
                std::memcpy(out.data() + p, text.data(), text.size());
                p += 64;
            }
            break;
        case ElementKind::AddressSlot:
            break; // ignored in the file; left zero
        default:
            for (uint32_t w : col.words)
            {
                put(out, p, w, info.elementSize, be);
                p += static_cast<size_t>(info.elementSize);
            }
            break;
        }
    }
    return out;
}

} // namespace modelkit::detail
