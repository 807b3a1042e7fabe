/*
 * Checks the aligned allocations of DefaultAllocator by overriding the plain Allocate and
 * Deallocate beneath them. The override notes size and address and still passes the call on, so
 * the tests can compare an aligned block with the raw one around it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "vantor_default_allocator.hpp"

namespace
{

using Vantor::Framework::Ex::DefaultAllocator;

// Remembers the blocks its heap hands out, so the test sees which one each aligned block came from.
class WatchedAllocator : public DefaultAllocator
{
public:
    void* Allocate(const vtrSizeInt size) override
    {
        lastSize = size;
        last = DefaultAllocator::Allocate(size);
        return last;
    }
    void Deallocate(void* memory) override
    {
        freed = memory;
        DefaultAllocator::Deallocate(memory);
    }
    vtrSizeInt lastSize = 0;
    void* last = nullptr;
    void* freed = nullptr;
};

TEST(DefaultAllocator, AlignedBlocksComeFromOneHeapBlockAndGoBackToIt)
{
    for (const vtrUint32 alignment : {1u, 8u, 16u, 64u, 4096u})
    {
        WatchedAllocator allocator;
        void* aligned = allocator.AllocateAligned(100, alignment);
        ASSERT_NE(aligned, nullptr);
        const auto address = reinterpret_cast<std::uintptr_t>(aligned);
        const auto raw = reinterpret_cast<std::uintptr_t>(allocator.last);
        EXPECT_EQ(address % alignment, 0u) << alignment;
        // The extra bytes cover 8 in front of the aligned address and up to alignment - 1 of
        // padding: 100 bytes at alignment 16 request 123.
        EXPECT_EQ(allocator.lastSize, 100u + alignment + 7u);
        EXPECT_GE(address, raw + 8u);
        EXPECT_LE(address + 100u, raw + allocator.lastSize);
        std::memset(aligned, 0xAB, 100);
        allocator.DeallocateAligned(aligned);
        EXPECT_EQ(allocator.freed, allocator.last);
    }
}

TEST(DefaultAllocator, RefusesWhatCannotBeSized)
{
    WatchedAllocator allocator;
    EXPECT_EQ(allocator.AllocateAligned(16, 0), nullptr);
    EXPECT_EQ(allocator.AllocateAligned(static_cast<vtrSizeInt>(-1), 64), nullptr);
    // alignment + 7 does not fit 32 bits: the padding would wrap to a few bytes.
    EXPECT_EQ(allocator.AllocateAligned(16, 0xFFFFFFF9u), nullptr);
    // 0xFFFFFFF9 is the smallest alignment that overflows, as adding 7 gives exactly 2^32; this
    // one would wrap to 6.
    EXPECT_EQ(allocator.AllocateAligned(16, 0xFFFFFFFFu), nullptr);
    // Still null, so the refusals came before any heap request.
    EXPECT_EQ(allocator.last, nullptr);
    allocator.DeallocateAligned(nullptr);
}

} // namespace
