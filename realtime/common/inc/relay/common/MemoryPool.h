#pragma once
// The default allocator: 64 power-of-two size classes of pooled blocks behind one recursive spin
// lock, and the plain-heap allocator for requests above the front's threshold.

#include "relay/common/MemoryManagement.h"
#include "relay/common/Spinlock.h"

namespace Relay::Common::MemoryManagement::Internal
{

class MemoryPool
{
public:
    MemoryPool() = default;
    ~MemoryPool();
    MemoryPool(const MemoryPool&) = delete;
    MemoryPool& operator=(const MemoryPool&) = delete;

    void init(size_t blockSize, size_t capacity, size_t maxCapacityIncrement);
    void* alloc();
    void dealloc(void* p);
    void allocateBlocks(size_t count);
    void increaseCapacity();
    size_t getBlockSize() const { return mBlockSize; }
    size_t getCapacity() const { return mCapacity; }
    size_t getMaxCapacityIncrement() const { return mMaxCapacityIncrement; }
    void setMaxCapacityIncrement(size_t count) { mMaxCapacityIncrement = count; }

    // The pool that made a block, read from the word just before it.
    static MemoryPool* poolOf(const void* p);

private:
    struct BlockHeader
    {
        BlockHeader* pNextFree;
        MemoryPool* pPool;
    };
    struct Chunk
    {
        Chunk* pPrevious;
    };

    BlockHeader* mpFreeListHead = nullptr;
    size_t mBlockSize = 0;
    size_t mCapacity = 0;
    size_t mMaxCapacityIncrement = 0; // 0: no limit
    Chunk* mpChunkListHead = nullptr;
};

class MemoryPoolManager : public AllocatorInterface
{
public:
    static constexpr unsigned POOL_COUNT = 64;

    // The process's single instance; tests may make their own.
    static MemoryPoolManager& get();
    MemoryPoolManager();
    ~MemoryPoolManager() override;

    void setMaxAllocSize(size_t maxAllocSize) override;
    void* alloc(size_t size) override;
    void dealloc(void* p) override;
    void* resize(void* p, size_t size) override;
    void setCapacityIncrements(unsigned char count, const size_t* values);

    // The index of the pool that serves `size` bytes: the smallest k with 2^k >= size.
    static unsigned poolIndexFor(size_t size);
    const MemoryPool& getPool(unsigned index) const { return mPools[index]; }

private:
    MemoryPool mPools[POOL_COUNT];
    Helpers::Spinlock mLock;
};

class DirectAllocator : public AllocatorInterface
{
public:
    void setMaxAllocSize(size_t) override {}
    void* alloc(size_t size) override;
    void dealloc(void* p) override;
    void* resize(void* p, size_t size) override;

    static DirectAllocator& get();
};

} // namespace Relay::Common::MemoryManagement::Internal
