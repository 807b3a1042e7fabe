/*
 * Sends the tagged forms of operator new and delete to VantorFramework, so tagged allocations come
 * from the allocator given to StartUp. It also gives internal storage code a block that is never
 * null, because a failed request there ends the process.
 */
#include "VantorAllocation.hpp"

#include <cstdlib>

#include "Utils/VantorDebug.hpp"
#include "VantorFramework.hpp"

// Being noexcept, this form may return null; the new expression then skips the constructor and
// itself yields null.
void* operator new(std::size_t size, Vantor::Framework::VantorAllocationTag) noexcept
{
    return Vantor::Framework::VantorFramework::Allocate(size);
}

void operator delete(void* address, Vantor::Framework::VantorAllocationTag) noexcept
{
    Vantor::Framework::VantorFramework::Deallocate(address);
}

void* operator new(std::size_t size, vtrUint32 alignment,
                   Vantor::Framework::VantorAllocationAlignedTag) noexcept
{
    return Vantor::Framework::VantorFramework::AllocateAligned(size, alignment);
}

void operator delete(void* address, Vantor::Framework::VantorAllocationAlignedTag) noexcept
{
    Vantor::Framework::VantorFramework::DeallocateAligned(address);
}

// Matches the parameters of the aligned new, so the language can call it when a constructor
// throws.
void operator delete(void* address, vtrUint32, Vantor::Framework::VantorAllocationAlignedTag) noexcept
{
    Vantor::Framework::VantorFramework::DeallocateAligned(address);
}

namespace Vantor
{
namespace Framework
{
namespace Internal
{

void* AllocateStorage(vtrSizeInt size)
{
    void* block = VantorFramework::Allocate(size);
    if (block == nullptr)
    {
        OutOfMemory(size);
    }
    return block;
}

// Does not return, which lets AllocateStorage hand back its block without a second test.
void OutOfMemory(vtrSizeInt size)
{
    Utils::VantorDebug::Print(VantorFramework::Option::LogLevel_Error,
                              "[VTR][E]Out of memory: the allocator gave no block of %llu bytes.\n",
                              static_cast<unsigned long long>(size));
    std::abort();
}

} // namespace Internal
} // namespace Framework
} // namespace Vantor
