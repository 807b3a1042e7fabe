#include "vantor_default_allocator.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace Vantor::Framework::Ex
{

void* DefaultAllocator::Allocate(const vtrSizeInt size)
{
    return std::malloc(size);
}

void DefaultAllocator::Deallocate(void* memory)
{
    std::free(memory);
}

void* DefaultAllocator::AllocateAligned(const vtrSizeInt size, const vtrUint32 alignment)
{
    // The added amount is computed in 32 bits as alignment - 1 + 8. Above
    // 0xFFFFFFF8 that wraps to a few bytes, and the aligned address would land
    // far outside the block.
    const vtrUint32 extra = alignment - 1u + 8u;
    if (alignment == 0 || extra < alignment || size > static_cast<vtrSizeInt>(-1) - extra)
        return nullptr;
    void* raw = Allocate(size + extra);
    if (raw == nullptr)
        return nullptr;
    std::uintptr_t aligned = reinterpret_cast<std::uintptr_t>(raw) + 8u;
    if (aligned % alignment != 0)
        aligned += alignment - aligned % alignment;
    std::memcpy(reinterpret_cast<void*>(aligned - 8u), &raw, sizeof raw);
    return reinterpret_cast<void*>(aligned);
}

void DefaultAllocator::DeallocateAligned(void* alignedMemory)
{
    if (alignedMemory == nullptr)
        return;
    void* raw = nullptr;
    std::memcpy(&raw, static_cast<const char*>(alignedMemory) - 8, sizeof raw);
    Deallocate(raw);
}

} // namespace Vantor::Framework::Ex
