#pragma once
// The allocation front of the relay client: every object, string buffer and array it makes is
// served here. Each block carries a 16-byte header naming the allocator that served it, so the
// current allocator can change while older blocks still go back to their own.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

namespace Relay::Common::MemoryManagement
{

class AllocatorInterface
{
public:
    virtual ~AllocatorInterface() = default;
    virtual void setMaxAllocSize(size_t maxAllocSize) = 0;
    virtual void* alloc(size_t size) = 0;
    virtual void dealloc(void* p) = 0;
    virtual void* resize(void* p, size_t size) = 0;

    // The default allocator (the pool manager). Defined alone in its own object file, so an
    // application may link its own definition in its place.
    static AllocatorInterface* get();
};

namespace Internal
{

// Written in front of every block that RL_MALLOC hands out.
struct BlockHeader
{
    uint64_t size;                  // what the caller asked for, header not included
    AllocatorInterface* pAllocator; // who served the block
};
static_assert(sizeof(BlockHeader) == 16, "the front's block header is 16 bytes");
inline constexpr size_t BLOCK_HEADER_SIZE = sizeof(BlockHeader);

inline const BlockHeader* headerOf(const void* p)
{
    return reinterpret_cast<const BlockHeader*>(static_cast<const unsigned char*>(p) - BLOCK_HEADER_SIZE);
}

class Interface
{
public:
    static void* malloc(size_t size);
    static void free(void* p);
    static void* realloc(void* p, size_t size);
    static void* calloc(size_t count, size_t size);
    static void setMaxAllocSize(size_t maxAllocSize);
    static void setMaxSizeForAllocatorUsage(size_t maxSize);
    static void setAllocator(AllocatorInterface& allocator);
    static void setAllocatorToDefault();
    // The allocator for a request of `size` bytes, header included.
    static AllocatorInterface* getAllocator(size_t size);
};

} // namespace Internal

void* RL_MALLOC(size_t size);
void RL_FREE(void* p);
void* RL_REALLOC(void* p, size_t size);
void* RL_CALLOC(size_t count, size_t size);
void setMaxAllocSize(size_t maxAllocSize);
void setMaxSizeForAllocatorUsage(size_t maxSize);
void setAllocator(AllocatorInterface& allocator);
void setAllocatorToDefault();

template <typename T, typename... Args> T* newObject(Args&&... args)
{
    void* p = RL_MALLOC(sizeof(T));
    try
    {
        return new (p) T(std::forward<Args>(args)...);
    }
    catch (...)
    {
        RL_FREE(p);
        throw;
    }
}

template <typename T> void deleteObject(const T* p)
{
    if (!p)
        return;
    p->~T();
    RL_FREE(const_cast<T*>(p));
}

// Counted arrays: a 64-bit element count, then the elements; callers hold element 0.
inline constexpr size_t COUNT_WORD_SIZE = sizeof(uint64_t);

template <typename T> uint64_t getArrayCount(const T* array)
{
    if (!array)
        return 0;
    uint64_t count;
    std::memcpy(&count, reinterpret_cast<const unsigned char*>(array) - COUNT_WORD_SIZE, sizeof count);
    return count;
}

template <typename T> T* newArray(size_t count)
{
    if (count > (SIZE_MAX - COUNT_WORD_SIZE) / (sizeof(T) ? sizeof(T) : 1))
        throw std::bad_alloc();
    unsigned char* block = static_cast<unsigned char*>(RL_MALLOC(COUNT_WORD_SIZE + count * sizeof(T)));
    const uint64_t word = count;
    std::memcpy(block, &word, sizeof word);
    T* elements = reinterpret_cast<T*>(block + COUNT_WORD_SIZE);
    size_t made = 0;
    try
    {
        for (; made < count; ++made)
            new (elements + made) T();
    }
    catch (...)
    {
        while (made)
            elements[--made].~T();
        RL_FREE(block);
        throw;
    }
    return elements;
}

template <typename T> void deleteArray(const T* array)
{
    if (!array)
        return;
    T* elements = const_cast<T*>(array);
    for (uint64_t i = getArrayCount(array); i > 0; --i)
        elements[i - 1].~T();
    RL_FREE(reinterpret_cast<unsigned char*>(elements) - COUNT_WORD_SIZE);
}

// Always a new counted array of `count` elements: the first min(old count, count) are copied from
// `old`, the rest are zero (value-initialised); `old` is freed. Callers store the result over `old`.
template <typename T> T* resizeArray(T* old, size_t count)
{
    T* fresh = newArray<T>(count);
    const uint64_t kept = getArrayCount(old) < count ? getArrayCount(old) : count;
    for (uint64_t i = 0; i < kept; ++i)
        fresh[i] = old[i];
    deleteArray(old);
    return fresh;
}

} // namespace Relay::Common::MemoryManagement
