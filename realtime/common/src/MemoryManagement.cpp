/*
 * Serves allocations through a replaceable allocator and puts a header in front of each block that
 * records the requested size and the allocator that made it. Requests over a threshold go to
 * DirectAllocator, the others to the current allocator. Because free and realloc read the owner
 * from the header, a block returns to its own allocator even after another one has been installed.
 * The RL_ functions and the free setters only forward to Interface.
 */
#include "relay/common/MemoryManagement.h"

#include "relay/common/MemoryPool.h"

#include <atomic>

namespace Relay::Common::MemoryManagement
{
namespace Internal
{
namespace
{
// Set-up values: changed before other threads allocate, read by every allocation. Atomic with
// relaxed order so that the first use from several threads at once stays well defined.
std::atomic<AllocatorInterface*> gpAllocator{nullptr};
std::atomic<uint64_t> gMaxSizeForAllocatorUsage{32768};

// Returns the address behind the header, which is what callers hold; writableHeaderOf is the exact
// inverse.
void* writeHeader(void* raw, size_t size, AllocatorInterface* allocator)
{
    BlockHeader* header = static_cast<BlockHeader*>(raw);
    header->size = size;
    header->pAllocator = allocator;
    return static_cast<unsigned char*>(raw) + BLOCK_HEADER_SIZE;
}

constexpr size_t MAX_REQUEST = size_t(1) << 63;

BlockHeader* writableHeaderOf(void* p)
{
    return reinterpret_cast<BlockHeader*>(static_cast<unsigned char*>(p) - BLOCK_HEADER_SIZE);
}

AllocatorInterface* currentAllocator()
{
    // Made once, thread-safely; both singletons exist before the first block is served.
    static AllocatorInterface* const defaultAllocator = []
    {
        DirectAllocator::get();
        return AllocatorInterface::get();
    }();
    AllocatorInterface* allocator = gpAllocator.load(std::memory_order_acquire);
    if (allocator)
        return allocator;
    // The exchange succeeds only while the pointer is still null, so an allocator installed in the
    // meantime is kept and the reload returns it.
    AllocatorInterface* expected = nullptr;
    gpAllocator.compare_exchange_strong(expected, defaultAllocator, std::memory_order_acq_rel);
    return gpAllocator.load(std::memory_order_acquire);
}
} // namespace

AllocatorInterface* Interface::getAllocator(size_t size)
{
    AllocatorInterface* allocator = currentAllocator();
    // The size compared here includes the header, so at the initial threshold a request for
    // exactly 32768 bytes already goes to DirectAllocator.
    if (size > gMaxSizeForAllocatorUsage.load(std::memory_order_relaxed))
        return &DirectAllocator::get();
    return allocator;
}

void* Interface::malloc(size_t size)
{
    if (size == 0)
        return nullptr;
    // Above 2^63 bytes no size class and no heap can serve the request.
    if (size > MAX_REQUEST)
        throw std::bad_alloc();
    AllocatorInterface* allocator = getAllocator(size + BLOCK_HEADER_SIZE);
    return writeHeader(allocator->alloc(size + BLOCK_HEADER_SIZE), size, allocator);
}

void Interface::free(void* p)
{
    if (!p)
        return;
    writableHeaderOf(p)->pAllocator->dealloc(writableHeaderOf(p));
}

void* Interface::realloc(void* p, size_t size)
{
    if (!p)
        return malloc(size);
    BlockHeader* header = writableHeaderOf(p);
    AllocatorInterface* owner = header->pAllocator;
    // The owner may resize only if it would also be chosen for the new size; a block that crosses
    // the threshold has to move. The header is rewritten because both address and size may have
    // changed.
    if (size != 0 && size <= MAX_REQUEST && getAllocator(size + BLOCK_HEADER_SIZE) == owner)
        return writeHeader(owner->resize(header, size + BLOCK_HEADER_SIZE), size, owner);
    // Allocating comes before releasing, so if malloc throws, the old block is still intact. With
    // size 0 nothing is copied, the old block is freed and null is returned.
    void* fresh = malloc(size);
    if (fresh)
        std::memcpy(fresh, p, header->size < size ? header->size : size);
    owner->dealloc(header);
    return fresh;
}

void* Interface::calloc(size_t count, size_t size)
{
    // Dividing avoids the overflow that count * size could hide, which would yield a block that is
    // too small.
    if (size != 0 && count > SIZE_MAX / size)
        throw std::bad_alloc();
    void* p = malloc(count * size);
    if (p)
        std::memset(p, 0, count * size);
    return p;
}

void Interface::setMaxAllocSize(size_t maxAllocSize)
{
    currentAllocator()->setMaxAllocSize(maxAllocSize);
}

void Interface::setMaxSizeForAllocatorUsage(size_t maxSize)
{
    gMaxSizeForAllocatorUsage.store(maxSize, std::memory_order_relaxed);
}

void Interface::setAllocator(AllocatorInterface& allocator)
{
    currentAllocator();
    gpAllocator.store(&allocator, std::memory_order_release);
}

void Interface::setAllocatorToDefault()
{
    currentAllocator();
    gpAllocator.store(AllocatorInterface::get(), std::memory_order_release);
}

} // namespace Internal

void* RL_MALLOC(size_t size)
{
    return Internal::Interface::malloc(size);
}
void RL_FREE(void* p)
{
    Internal::Interface::free(p);
}
void* RL_REALLOC(void* p, size_t size)
{
    return Internal::Interface::realloc(p, size);
}
void* RL_CALLOC(size_t count, size_t size)
{
    return Internal::Interface::calloc(count, size);
}
void setMaxAllocSize(size_t maxAllocSize)
{
    Internal::Interface::setMaxAllocSize(maxAllocSize);
}
void setMaxSizeForAllocatorUsage(size_t maxSize)
{
    Internal::Interface::setMaxSizeForAllocatorUsage(maxSize);
}
void setAllocator(AllocatorInterface& allocator)
{
    Internal::Interface::setAllocator(allocator);
}
void setAllocatorToDefault()
{
    Internal::Interface::setAllocatorToDefault();
}

} // namespace Relay::Common::MemoryManagement
