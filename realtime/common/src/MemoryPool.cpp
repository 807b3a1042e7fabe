#include "relay/common/MemoryPool.h"

#include "relay/common/MathHelper.h"
#include "relay/common/ProcessLifetime.h"

#include <algorithm>

namespace Relay::Common::MemoryManagement::Internal
{
namespace
{
// A chunk's link word is padded to 16 bytes so that blocks of 16 bytes and more stay 16-byte
// aligned for the caller.
constexpr size_t CHUNK_PREFIX_SIZE = 16;
constexpr size_t POOL_HEADER_SIZE = 16;
} // namespace

MemoryPool::~MemoryPool()
{
    while (mpChunkListHead)
    {
        Chunk* previous = mpChunkListHead->pPrevious;
        delete[] reinterpret_cast<unsigned char*>(mpChunkListHead);
        mpChunkListHead = previous;
    }
}

void MemoryPool::init(size_t blockSize, size_t capacity, size_t maxCapacityIncrement)
{
    mBlockSize = blockSize;
    mCapacity = capacity;
    mMaxCapacityIncrement = maxCapacityIncrement;
}

MemoryPool* MemoryPool::poolOf(const void* p)
{
    return reinterpret_cast<const BlockHeader*>(static_cast<const unsigned char*>(p) - POOL_HEADER_SIZE)
        ->pPool;
}

void MemoryPool::allocateBlocks(size_t count)
{
    if (count == 0)
        return;
    const size_t stride = POOL_HEADER_SIZE + mBlockSize;
    if (count > (SIZE_MAX - CHUNK_PREFIX_SIZE) / stride)
        throw std::bad_alloc();
    unsigned char* raw = new unsigned char[CHUNK_PREFIX_SIZE + count * stride];
    Chunk* chunk = reinterpret_cast<Chunk*>(raw);
    chunk->pPrevious = mpChunkListHead;
    mpChunkListHead = chunk;
    BlockHeader* next = nullptr;
    // Linked from the last block backwards, so the free list runs in address order.
    for (size_t i = count; i > 0; --i)
    {
        BlockHeader* block = reinterpret_cast<BlockHeader*>(raw + CHUNK_PREFIX_SIZE + (i - 1) * stride);
        block->pNextFree = next;
        block->pPool = this;
        next = block;
    }
    mpFreeListHead = next;
}

void MemoryPool::increaseCapacity()
{
    const size_t count =
        (mMaxCapacityIncrement != 0 && mMaxCapacityIncrement < mCapacity) ? mMaxCapacityIncrement : mCapacity;
    allocateBlocks(count);
    mCapacity += count;
}

void* MemoryPool::alloc()
{
    if (!mpFreeListHead)
        allocateBlocks(mCapacity);
    BlockHeader* block = mpFreeListHead;
    mpFreeListHead = block->pNextFree;
    if (!mpFreeListHead)
        increaseCapacity();
    return reinterpret_cast<unsigned char*>(block) + POOL_HEADER_SIZE;
}

void MemoryPool::dealloc(void* p)
{
    BlockHeader* block = reinterpret_cast<BlockHeader*>(static_cast<unsigned char*>(p) - POOL_HEADER_SIZE);
    block->pNextFree = mpFreeListHead;
    mpFreeListHead = block;
}

MemoryPoolManager& MemoryPoolManager::get()
{
    // A detached worker may still allocate and free while the program ends.
    static Helpers::ProcessLifetime<MemoryPoolManager> manager;
    return manager.get();
}

MemoryPoolManager::MemoryPoolManager()
{
    for (unsigned k = 0; k < POOL_COUNT; ++k)
    {
        // 1024 blocks of one byte, halving with each class down to one block from 1024 bytes up.
        const size_t capacity = k <= 9 ? (size_t(1024) >> k) : 1;
        mPools[k].init(size_t(1) << k, capacity, 0);
    }
}

MemoryPoolManager::~MemoryPoolManager()
{
    // Only a manager of a test's own ends (the process's is never destroyed); taking the lock once
    // orders the chunks' release after the last pool operation of any other thread that used it.
    Helpers::Lockguard guard(mLock);
}

unsigned MemoryPoolManager::poolIndexFor(size_t size)
{
    return static_cast<unsigned char>(Helpers::MathHelper::log2(size - 1) + 1);
}

void* MemoryPoolManager::alloc(size_t size)
{
    if (size == 0)
        return nullptr;
    // Above 2^63 bytes no class is large enough.
    if (size > (size_t(1) << 63))
        throw std::bad_alloc();
    Helpers::Lockguard guard(mLock);
    return mPools[poolIndexFor(size)].alloc();
}

void MemoryPoolManager::dealloc(void* p)
{
    if (!p)
        return;
    Helpers::Lockguard guard(mLock);
    MemoryPool::poolOf(p)->dealloc(p);
}

void* MemoryPoolManager::resize(void* p, size_t size)
{
    Helpers::Lockguard guard(mLock);
    const size_t blockSize = p ? MemoryPool::poolOf(p)->getBlockSize() : 0;
    if (p && blockSize >= size && blockSize / 2 < size)
        return p;
    void* fresh = alloc(size);
    if (p && fresh)
        std::memcpy(fresh, p, std::min(blockSize, size));
    dealloc(p);
    return fresh;
}

void MemoryPoolManager::setMaxAllocSize(size_t maxAllocSize)
{
    Helpers::Lockguard guard(mLock);
    for (MemoryPool& pool : mPools)
    {
        const size_t blockSize = pool.getBlockSize();
        pool.setMaxCapacityIncrement(blockSize <= maxAllocSize ? maxAllocSize / blockSize : 1);
    }
}

void MemoryPoolManager::setCapacityIncrements(unsigned char count, const size_t* values)
{
    Helpers::Lockguard guard(mLock);
    for (unsigned k = 0; k < count && k < POOL_COUNT; ++k)
        mPools[k].setMaxCapacityIncrement(values[k]);
}

DirectAllocator& DirectAllocator::get()
{
    static Helpers::ProcessLifetime<DirectAllocator> allocator;
    return allocator.get();
}

void* DirectAllocator::alloc(size_t size)
{
    return new unsigned char[size];
}

void DirectAllocator::dealloc(void* p)
{
    delete[] static_cast<unsigned char*>(p);
}

void* DirectAllocator::resize(void* p, size_t size)
{
    unsigned char* fresh = new unsigned char[size];
    if (p)
    {
        const size_t oldSize = static_cast<const BlockHeader*>(p)->size + BLOCK_HEADER_SIZE;
        std::memcpy(fresh, p, std::min(oldSize, size));
    }
    delete[] static_cast<unsigned char*>(p);
    return fresh;
}

} // namespace Relay::Common::MemoryManagement::Internal
