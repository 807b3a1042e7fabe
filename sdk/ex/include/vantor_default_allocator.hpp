#pragma once

// The application's allocator for the model SDK: the process heap, with aligned blocks carved
// out of a larger heap block whose start is kept just below the aligned address.

#include "IVantorAllocator.hpp"

namespace Vantor::Framework::Ex
{

class DefaultAllocator : public IVantorAllocator
{
public:
    void* Allocate(const vtrSizeInt size) override;
    void Deallocate(void* memory) override;
    // size + alignment + 7 bytes from Allocate; the aligned address is at least 8 bytes in, so
    // the block's start fits in the 8 bytes below it. Null when the heap refuses.
    void* AllocateAligned(const vtrSizeInt size, const vtrUint32 alignment) override;
    void DeallocateAligned(void* alignedMemory) override;
};

} // namespace Vantor::Framework::Ex
