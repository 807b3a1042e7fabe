#pragma once

#include "Type/vtrType.hpp"

namespace Vantor
{
namespace Framework
{

/**
 * The memory source of the whole SDK framework: every framework object, container
 * buffer and string buffer is taken from the allocator installed by
 * VantorFramework::StartUp. The application provides it and keeps it alive until
 * VantorFramework::CleanUp.
 */
class IVantorAllocator
{
public:
    virtual ~IVantorAllocator() {}

    /** Returns a block of at least size bytes, or null. */
    virtual void* Allocate(const vtrSizeInt size) = 0;

    /** Frees a block returned by Allocate. */
    virtual void Deallocate(void* memory) = 0;

    /**
     * Returns an address that is a multiple of alignment (> 0) followed by at least size
     * usable bytes, or null.
     */
    virtual void* AllocateAligned(const vtrSizeInt size, const vtrUint32 alignment) = 0;

    /** Frees a block returned by AllocateAligned; receives the aligned address only. */
    virtual void DeallocateAligned(void* alignedMemory) = 0;
};

} // namespace Framework
} // namespace Vantor
