#pragma once

// Allocation tags: framework objects are created with `VTR_NEW T(...)` (the tagged
// operator new) and destroyed with `VtrDelete(p)`, always as a pair. Both go through the
// allocator installed by VantorFramework::StartUp.

#include <cstddef>
#include <type_traits>

#include "Type/vtrType.hpp"

namespace Vantor
{
namespace Framework
{

/** Selects the framework's operator new/delete (through IVantorAllocator::Allocate). */
struct VantorAllocationTag
{
};

/** Selects the framework's aligned operator new/delete (IVantorAllocator::AllocateAligned). */
struct VantorAllocationAlignedTag
{
};

} // namespace Framework
} // namespace Vantor

// Non-throwing: an allocator that returns null makes the new-expression yield null
// instead of constructing an object at address 0.
void* operator new(std::size_t size, Vantor::Framework::VantorAllocationTag tag) noexcept;
void operator delete(void* address, Vantor::Framework::VantorAllocationTag tag) noexcept;
void* operator new(std::size_t size, vtrUint32 alignment,
                   Vantor::Framework::VantorAllocationAlignedTag tag) noexcept;
void operator delete(void* address, Vantor::Framework::VantorAllocationAlignedTag tag) noexcept;
// Matching form, used by the compiler when a constructor of an aligned new-expression throws.
void operator delete(void* address, vtrUint32 alignment,
                     Vantor::Framework::VantorAllocationAlignedTag tag) noexcept;

// Braces, not parentheses: "new (Tag())" would read as a new of a function type.
#define VTR_NEW new (::Vantor::Framework::VantorAllocationTag{})

namespace Vantor
{
namespace Framework
{
namespace Internal
{

/**
 * Storage for containers and strings: VantorFramework::Allocate, but never null. The
 * containers have no way to report a failed growth to callers that index behind it, so
 * an exhausted allocator stops the program with an error line instead.
 */
void* AllocateStorage(vtrSizeInt size);

/** Writes the out-of-memory error line and aborts. */
[[noreturn]] void OutOfMemory(vtrSizeInt size);

} // namespace Internal
} // namespace Framework
} // namespace Vantor

namespace Vantor
{
namespace Framework
{

/**
 * Destroys an object created with VTR_NEW and gives its memory back. Null is ignored.
 * A polymorphic object may be deleted through any of its bases: the virtual destructor
 * runs, and the block freed is that of the complete object (a second base of a class
 * does not start at the allocated address).
 */
template <class T> void VtrDelete(T* address)
{
    if (address == nullptr)
    {
        return;
    }
    void* block;
    if constexpr (std::is_polymorphic_v<T>)
    {
        block = const_cast<void*>(dynamic_cast<const volatile void*>(address));
    }
    else
    {
        block = const_cast<void*>(static_cast<const volatile void*>(address));
    }
    address->~T();
    ::operator delete(block, VantorAllocationTag());
}

} // namespace Framework
} // namespace Vantor
