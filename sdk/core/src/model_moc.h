// The instance's view of a revived moc: its version, counts and section views, through the
// image layout of moc3_layout.h. Sections may be unaligned, so every read of the image (and
// of the moc addresses that the instance's records keep) goes through moc3::Load.
#pragma once

#include <cstdint>

#include "moc3_layout.h"

namespace vtr
{

struct MocView
{
    uint8_t* image;
    uint32_t version; // 1 to 6; a version 0 image is read with the sections of version 1

    explicit MocView(const void* moc)
        : image(static_cast<uint8_t*>(const_cast<void*>(moc))), version(moc3::Version(moc))
    {
    }

    // Count-table entry; negative counts (only in an unchecked image) read as 0.
    int32_t count(int32_t entry) const
    {
        const int32_t c = moc3::Count(image, entry);
        return c < 0 ? 0 : c;
    }
    // An empty view for a section the version lacks.
    template <class T> moc3::Array<T> array(int32_t section) const
    {
        return moc3::Section<T>(image, section);
    }
    template <class T> T* address(int32_t section) const
    {
        return reinterpret_cast<T*>(moc3::SectionAddress(image, section));
    }
    int32_t i32(int32_t section, int32_t i) const
    {
        return array<int32_t>(section)[static_cast<std::size_t>(i)];
    }
    float f32(int32_t section, int32_t i) const { return array<float>(section)[static_cast<std::size_t>(i)]; }
};

// Element i of a run that the instance keeps by address into the moc.
template <class T> inline T loadAt(const T* run, int64_t i)
{
    return moc3::Load<T>(run, static_cast<std::size_t>(i) * sizeof(T));
}

// Address of element i of a run in the moc, computed without pointer arithmetic: the begin of
// an empty run is never examined and may lie anywhere.
template <class T> inline T* addressAt(T* run, int64_t i)
{
    return reinterpret_cast<T*>(moc3::AddressAt(run, i * static_cast<int64_t>(sizeof(T))));
}

} // namespace vtr
