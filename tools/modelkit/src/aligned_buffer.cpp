/*
 * Owns a zero-padded heap block aligned to 64 bytes. Copying allocates a new block, while moving
 * hands over the pointer and leaves the source null with size 0, so no block is freed twice.
 */
#include "modelkit/modelkit.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace modelkit
{
namespace
{

constexpr size_t kAlignment = 64;

uint8_t* allocate(size_t size)
{
    // std::aligned_alloc expects a multiple of the alignment: 65 bytes become 128, while 0 stays 0
    // and yields null.
    const size_t capacity = (size + kAlignment - 1) / kAlignment * kAlignment;
    if (capacity == 0)
        return nullptr;
    void* p = std::aligned_alloc(kAlignment, capacity);
    if (p == nullptr)
        throw std::bad_alloc();
    std::memset(p, 0, capacity);
    return static_cast<uint8_t*>(p);
}

} // namespace

AlignedBuffer::AlignedBuffer(const std::vector<uint8_t>& bytes) : AlignedBuffer(bytes.data(), bytes.size()) {}

AlignedBuffer::AlignedBuffer(const void* bytes, size_t size) : data_(allocate(size)), size_(size)
{
    // An empty buffer has a null data_, which memcpy must not receive even for zero bytes.
    if (size != 0)
        std::memcpy(data_, bytes, size);
}

AlignedBuffer::AlignedBuffer(const AlignedBuffer& other) : AlignedBuffer(other.data_, other.size_) {}

AlignedBuffer& AlignedBuffer::operator=(const AlignedBuffer& other)
{
    if (this != &other)
    {
        // Copying first keeps the current contents intact if the allocation throws.
        AlignedBuffer copy(other);
        *this = std::move(copy);
    }
    return *this;
}

AlignedBuffer::AlignedBuffer(AlignedBuffer&& other) noexcept : data_(other.data_), size_(other.size_)
{
    other.data_ = nullptr;
    other.size_ = 0;
}

AlignedBuffer& AlignedBuffer::operator=(AlignedBuffer&& other) noexcept
{
    if (this != &other)
    {
        std::free(data_);
        data_ = other.data_;
        size_ = other.size_;
        other.data_ = nullptr;
        other.size_ = 0;
    }
    return *this;
}

AlignedBuffer::~AlignedBuffer()
{
    std::free(data_);
}

} // namespace modelkit
