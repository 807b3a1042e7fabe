// Collects the elements of every section of one image and lays them out as bytes.
#pragma once

#include "modelkit/modelkit.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace modelkit::detail
{

class ImageBuilder
{
public:
    explicit ImageBuilder(int version);

    int version() const { return version_; }

    void i32(int entry, int32_t value);
    void f32(int entry, float value);
    void u16(int entry, uint16_t value);
    void u8(int entry, uint8_t value);
    void id(int entry, const std::string& text);
    void slot(int entry);

    // Elements appended to a section so far.
    size_t size(int entry) const;

    void setCount(int countEntry, int32_t value) { counts_.at(countEntry) = value; }

    // The finished image. Throws std::logic_error when a section's element count disagrees
    // with its count table entry (a writer fault, never a description fault).
    std::vector<uint8_t> serialise(const Canvas& canvas, const WriteOptions& options) const;

private:
    struct Column
    {
        std::vector<uint32_t> words; // int32, float32, uint16 and uint8 elements, as raw bits
        std::vector<std::string> ids;
        size_t slots = 0;
    };

    Column& column(int entry, ElementKind kind);

    int version_;
    std::array<Column, 167> columns_{};
    std::array<int32_t, 64> counts_{};
};

} // namespace modelkit::detail
