/*
 * Covers the allocation front behind RL_MALLOC and its relatives, the pools and pool manager below
 * it, and the helpers for counted arrays, smart pointers, threads, locks and floating-point words.
 * The front puts a header before each block that records its size and serving allocator, and many
 * checks read that header to see where a block came from. Allocator and size threshold are
 * settings of the whole process, so tests that change them put them back before they end. A shared
 * counting deleter shows when the smart pointers let go.
 */
#include "relay/common/Base.h"
#include "relay/common/Data.h"
#include "relay/common/MathHelper.h"
#include "relay/common/MemoryPool.h"
#include "relay/common/SmartPointers.h"
#include "relay/common/Spinlock.h"
#include "relay/common/Thread.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

using namespace Relay::Common;
using namespace Relay::Common::MemoryManagement;
using Internal::DirectAllocator;
using Internal::MemoryPool;
using Internal::MemoryPoolManager;

namespace
{
// The pool that served a block of the front: its word sits before the front's header.
const MemoryPool* servingPool(const void* p)
{
    // Valid only for blocks whose header names the pool manager, which the caller checks first; a
    // heap block has no pool to point to.
    return MemoryPool::poolOf(static_cast<const unsigned char*>(p) - Internal::BLOCK_HEADER_SIZE);
}

// Counts what passes through it and serves from the plain heap.
class CountingAllocator : public AllocatorInterface
{
public:
    void setMaxAllocSize(size_t) override {}
    void* alloc(size_t size) override
    {
        // The counters are plain ints, so this allocator suits only use from one thread.
        ++allocs;
        return DirectAllocator::get().alloc(size);
    }
    void dealloc(void* p) override
    {
        ++deallocs;
        DirectAllocator::get().dealloc(p);
    }
    void* resize(void* p, size_t size) override
    {
        ++resizes;
        return DirectAllocator::get().resize(p, size);
    }
    int allocs = 0, deallocs = 0, resizes = 0;
};

// Waits for a condition set by another thread, without a fixed sleep deciding the outcome.
bool waitFor(const std::atomic<bool>& flag)
{
    // The limit matters only when the flag never comes; otherwise the wait ends as soon as it is
    // set.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!flag.load())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}
} // namespace

TEST(MemoryFront, ServesEachSizeFromItsClassOrTheHeap)
{
    struct Case
    {
        size_t size;
        size_t poolBlockSize; // 0: the plain heap
    };
    // The front's header takes 16 bytes and the sum is rounded up to a power of two: 16 + 16 fits
    // 32, 17 + 16 needs 64, 32752 + 16 just fits 32768, and one byte more goes to the heap.
    const Case cases[] = {{1, 32}, {16, 32}, {17, 64}, {32752, 32768}, {32753, 0}, {100000, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.size);
        void* p = RL_MALLOC(c.size);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Internal::headerOf(p)->size, c.size);
        // Writes each requested byte, so a block that is too small shows up under a memory checker
        // or damages its neighbour.
        std::memset(p, 0xA5, c.size);
        if (c.poolBlockSize)
        {
            EXPECT_EQ(Internal::headerOf(p)->pAllocator, &MemoryPoolManager::get());
            EXPECT_EQ(servingPool(p)->getBlockSize(), c.poolBlockSize);
        }
        else
        {
            EXPECT_EQ(Internal::headerOf(p)->pAllocator, &DirectAllocator::get());
        }
        RL_FREE(p);
    }
    EXPECT_EQ(RL_MALLOC(0), nullptr);
    RL_FREE(nullptr);
}

TEST(MemoryFront, ThresholdZeroSendsEverythingToTheHeapWhileOldBlocksReturnToTheirPools)
{
    void* pooled = RL_MALLOC(40);
    setMaxSizeForAllocatorUsage(0);
    void* direct = RL_MALLOC(1);
    EXPECT_EQ(Internal::headerOf(direct)->pAllocator, &DirectAllocator::get());
    // The header, not the present threshold, decides where a block goes, so this one returns to
    // its pool although pools are switched off.
    RL_FREE(pooled);
    RL_FREE(direct);
    // Puts the threshold back for the tests that follow; it applies to the whole process.
    setMaxSizeForAllocatorUsage(32768);
    // The freed block heads its pool's free list again.
    void* again = RL_MALLOC(40);
    EXPECT_EQ(again, pooled);
    RL_FREE(again);
}

TEST(MemoryFront, BlocksReturnToTheAllocatorThatServedThem)
{
    // Blocks in use carry a pointer to this local object, so they must be given back before the
    // test ends.
    CountingAllocator counting;
    void* before = RL_MALLOC(24);
    setAllocator(counting);
    void* viaCounting = RL_MALLOC(24);
    EXPECT_EQ(Internal::headerOf(viaCounting)->pAllocator, &counting);
    EXPECT_EQ(counting.allocs, 1);
    RL_FREE(before);
    // The block was served before the switch, so the counting allocator must not see it.
    EXPECT_EQ(counting.deallocs, 0);

    // Still current: a resize stays with it.
    viaCounting = RL_REALLOC(viaCounting, 48);
    // The resize goes through the allocator's own resize() and leaves the count of allocations at
    // 1.
    EXPECT_EQ(counting.resizes, 1);
    EXPECT_EQ(Internal::headerOf(viaCounting)->size, 48u);

    int* array = newArray<int>(3);
    EXPECT_EQ(counting.allocs, 2);
    setAllocatorToDefault();

    // No longer current: the content moves to the default allocator, the old block goes home.
    std::memset(viaCounting, 7, 48);
    void* moved = RL_REALLOC(viaCounting, 64);
    EXPECT_EQ(counting.deallocs, 1);
    EXPECT_EQ(Internal::headerOf(moved)->pAllocator, &MemoryPoolManager::get());
    // Byte 47 is the last of the old 48, so the whole old content was carried over.
    EXPECT_EQ(static_cast<unsigned char*>(moved)[47], 7);
    array[0] = 1, array[1] = 2, array[2] = 3;
    array = resizeArray(array, 4);
    // The array moved too: its old block went back to the counting allocator and the added fourth
    // element is zero.
    EXPECT_EQ(counting.deallocs, 2);
    EXPECT_EQ(array[2], 3);
    EXPECT_EQ(array[3], 0);
    RL_FREE(moved);
    deleteArray(array);
    // Two allocations, two returns; resizes are counted apart.
    EXPECT_EQ(counting.allocs, counting.deallocs);
}

TEST(MemoryFront, ReallocAndCallocEdges)
{
    // Resizing null acts as a plain allocation.
    void* p = RL_REALLOC(nullptr, 10);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Internal::headerOf(p)->size, 10u);
    std::memset(p, 3, 10);
    p = RL_REALLOC(p, 40000); // from a pool to the plain heap, content kept
    EXPECT_EQ(Internal::headerOf(p)->pAllocator, &DirectAllocator::get());
    EXPECT_EQ(static_cast<unsigned char*>(p)[9], 3);
    // Size 0 frees the block and returns null, so p must not be freed again.
    EXPECT_EQ(RL_REALLOC(p, 0), nullptr);

    unsigned char* zeroed = static_cast<unsigned char*>(RL_CALLOC(5, 7));
    for (int i = 0; i < 35; ++i)
        EXPECT_EQ(zeroed[i], 0);
    RL_FREE(zeroed);
}

TEST(MemoryFront, RequestsBeyondEveryClassRaiseBadAlloc)
{
    // Adding the header to this size would wrap to a small number, so the request must be refused
    // before the sum is used.
    EXPECT_THROW(RL_MALLOC(std::numeric_limits<size_t>::max()), std::bad_alloc);
    // Above 2^63 the next power of two no longer fits in 64 bits.
    EXPECT_THROW(RL_MALLOC((size_t(1) << 63) + 1), std::bad_alloc);
    void* p = RL_MALLOC(8);
    EXPECT_THROW(RL_REALLOC(p, (size_t(1) << 63) + 1), std::bad_alloc);
    // The failed resize left p valid and still owned here.
    RL_FREE(p);
    // 2^40 times 2^40 is 2^80, which wraps to 0 in 64 bits; unchecked, it would look like an empty
    // request.
    EXPECT_THROW(RL_CALLOC(size_t(1) << 40, size_t(1) << 40), std::bad_alloc);
    // 2^62 ints of four bytes wrap to 0 in the same way.
    EXPECT_THROW(newArray<int>(size_t(1) << 62), std::bad_alloc);
    MemoryPoolManager manager;
    EXPECT_THROW(manager.alloc((size_t(1) << 63) + 1), std::bad_alloc);
    EXPECT_EQ(manager.alloc(0), nullptr);
    manager.dealloc(nullptr);
}

TEST(MemoryPool, GrowsByDoublingUntilTheIncrementCapsIt)
{
    MemoryPool pool;
    pool.init(32, 32, 0);
    std::vector<void*> blocks;
    const struct
    {
        // The pool grows when its last free block is handed out, not at the request after it: 31
        // blocks leave the capacity at 32, the 32nd already doubles it to 64.
        size_t handedOut;
        size_t capacity;
    } steps[] = {{1, 32}, {31, 32}, {32, 64}, {64, 128}, {128, 256}};
    for (const auto& step : steps)
    {
        while (blocks.size() < step.handedOut)
            blocks.push_back(pool.alloc());
        EXPECT_EQ(pool.getCapacity(), step.capacity) << step.handedOut;
    }
    // The first blocks of one chunk lie one after the other.
    EXPECT_EQ(static_cast<unsigned char*>(blocks[1]) - static_cast<unsigned char*>(blocks[0]), 48);
    for (void* block : blocks)
        EXPECT_EQ(MemoryPool::poolOf(block), &pool);

    pool.setMaxCapacityIncrement(32);
    while (blocks.size() < 256)
        blocks.push_back(pool.alloc());
    // Taking the 256th block empties the pool again, but now it grows by 32 and not by doubling.
    EXPECT_EQ(pool.getCapacity(), 288u);
    // A freed block is the next one handed out.
    pool.dealloc(blocks.back());
    EXPECT_EQ(pool.alloc(), blocks.back());
}

TEST(MemoryPoolManager, MaxAllocSizeCapsEachGrowthStep)
{
    MemoryPoolManager manager;
    // Each pool's step becomes the cap divided by its block size, at least 1. Pool n holds blocks
    // of 2^n bytes, so pool 5 gets 1024 / 32 = 32 and pool 12 gets 1.
    manager.setMaxAllocSize(1024);
    EXPECT_EQ(manager.getPool(5).getMaxCapacityIncrement(), 32u);   // 32-byte blocks
    EXPECT_EQ(manager.getPool(10).getMaxCapacityIncrement(), 1u);   // 1024
    EXPECT_EQ(manager.getPool(12).getMaxCapacityIncrement(), 1u);   // larger than the cap
    EXPECT_EQ(manager.getPool(0).getMaxCapacityIncrement(), 1024u); // one-byte blocks
    std::vector<void*> blocks;
    for (int i = 0; i < 96; ++i)
        blocks.push_back(manager.alloc(32));
    // The steps come as the 32nd, 64th and 96th block is taken.
    EXPECT_EQ(manager.getPool(5).getCapacity(), 128u); // 32, then three steps of 32
    for (void* b : blocks)
        manager.dealloc(b);

    const size_t increments[] = {5, 6};
    // Sets the first two pools only; pool 2 keeps 1024 / 4 = 256.
    manager.setCapacityIncrements(2, increments);
    EXPECT_EQ(manager.getPool(1).getMaxCapacityIncrement(), 6u);
    EXPECT_EQ(manager.getPool(2).getMaxCapacityIncrement(), 256u); // untouched
    manager.setCapacityIncrements(0, nullptr);
    EXPECT_EQ(manager.getPool(0).getMaxCapacityIncrement(), 5u);
}

TEST(MemoryPoolManager, ResizeKeepsMovesOrShrinksByClass)
{
    MemoryPoolManager manager;
    EXPECT_EQ(MemoryPoolManager::poolIndexFor(1), 0u);
    EXPECT_EQ(MemoryPoolManager::poolIndexFor(2), 1u);
    // The index is the base-2 logarithm rounded up: 33 bytes need the 64-byte class, 6.
    EXPECT_EQ(MemoryPoolManager::poolIndexFor(33), 6u);
    EXPECT_EQ(MemoryPoolManager::poolIndexFor(size_t(1) << 63), 63u);

    unsigned char* p = static_cast<unsigned char*>(manager.alloc(64));
    for (int i = 0; i < 64; ++i)
        p[i] = static_cast<unsigned char>(i);
    // 40 bytes still belong to the 64-byte class, so the same block is returned.
    EXPECT_EQ(manager.resize(p, 40), p);
    // 32 bytes fit the class below, so the content moves and only its first 32 bytes are kept.
    unsigned char* small = static_cast<unsigned char*>(manager.resize(p, 32));
    EXPECT_EQ(MemoryPool::poolOf(small)->getBlockSize(), 32u);
    EXPECT_EQ(small[31], 31);
    unsigned char* large = static_cast<unsigned char*>(manager.alloc(64));
    for (int i = 0; i < 64; ++i)
        large[i] = static_cast<unsigned char>(i);
    unsigned char* moved = static_cast<unsigned char*>(manager.resize(large, 100));
    EXPECT_EQ(MemoryPool::poolOf(moved)->getBlockSize(), 128u);
    for (int i = 0; i < 64; ++i)
        ASSERT_EQ(moved[i], i);
    void* fromNull = manager.resize(nullptr, 8);
    // Used directly, the manager adds no front header, so 8 bytes get an 8-byte block.
    EXPECT_EQ(MemoryPool::poolOf(fromNull)->getBlockSize(), 8u);
    manager.dealloc(small);
    manager.dealloc(moved);
    manager.dealloc(fromNull);
}

TEST(MemoryFront, EightThreadsAllocateAndFreeAcrossPools)
{
    std::vector<std::thread> threads;
    std::atomic<int> corrupted{0};
    // The lambda takes t by value, because the loop goes on changing it while the threads run.
    for (int t = 0; t < 8; ++t)
        threads.emplace_back(
            [t, &corrupted]
            {
                std::vector<unsigned char*> held;
                for (int i = 0; i < 1000; ++i)
                {
                    // Gives sizes from 1 to 3000, shifted for each thread, so the threads mix
                    // several pools.
                    const size_t size = 1 + (size_t(i) * 37 + t * 101) % 3000;
                    unsigned char* p = static_cast<unsigned char*>(RL_MALLOC(size));
                    std::memset(p, t, size);
                    held.push_back(p);
                    // Keeps up to 16 blocks alive, so allocations and releases interleave.
                    if (held.size() > 16)
                    {
                        unsigned char* old = held.front();
                        held.erase(held.begin());
                        const size_t oldSize = Internal::headerOf(old)->size;
                        // A block handed to two threads at once would carry the other's number in
                        // its first or last byte.
                        if (old[0] != t || old[oldSize - 1] != t)
                            ++corrupted;
                        RL_FREE(old);
                    }
                }
                for (unsigned char* p : held)
                    RL_FREE(p);
            });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(corrupted.load(), 0);
}

TEST(CountedArrays, ResizeKeepsAndZeroFills)
{
    int* array = newArray<int>(3);
    EXPECT_EQ(getArrayCount(array), 3u);
    array[0] = 4, array[1] = 5, array[2] = 6;
    // The array may move, so only the returned pointer may be used from here on.
    int* grown = resizeArray(array, 5);
    EXPECT_EQ(getArrayCount(grown), 5u);
    const int expected[] = {4, 5, 6, 0, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(grown[i], expected[i]);
    int* shrunk = resizeArray(grown, 2);
    EXPECT_EQ(getArrayCount(shrunk), 2u);
    EXPECT_EQ(shrunk[1], 5);
    int* fromNothing = resizeArray<int>(nullptr, 2);
    EXPECT_EQ(fromNothing[0], 0);
    deleteArray(shrunk);
    deleteArray(fromNothing);
    deleteArray<int>(nullptr);
    deleteObject<int>(nullptr);
}

namespace
{
// Atomic because the last copy may be dropped on another thread. It is shared by several tests,
// which reset it first.
std::atomic<int> gDeleted{0};
void countingDeleter(int* p)
{
    ++gDeleted;
    deleteObject(p);
}
} // namespace

TEST(SharedPointer, DeleterRunsOnceForAllCopies)
{
    gDeleted = 0;
    {
        Helpers::SharedPointer<int> a(newObject<int>(7), countingDeleter);
        Helpers::SharedPointer<int> b(a);
        Helpers::SharedPointer<int> c;
        c = b;
        EXPECT_EQ(a.getUseCount(), 3);
        c = a; // the same pointer: no counter changes
        // Self-assignment must not drop the object by releasing before it takes hold.
        a = a;
        EXPECT_EQ(a.getUseCount(), 3);
        EXPECT_EQ(*c, 7);
        EXPECT_EQ(gDeleted.load(), 0);
    }
    EXPECT_EQ(gDeleted.load(), 1);

    Helpers::SharedPointer<int> first(newObject<int>(1), countingDeleter);
    Helpers::SharedPointer<int> second(newObject<int>(2), countingDeleter);
    first = second; // releases the first pointer's last copy
    EXPECT_EQ(gDeleted.load(), 2);
    EXPECT_EQ(first.getUseCount(), 2);

    Helpers::SharedPointer<unsigned char[]> bytes(newArray<unsigned char>(4));
    bytes[3] = 9;
    Helpers::SharedPointer<unsigned char[]> shared(bytes);
    EXPECT_EQ(shared[3], 9);
}

TEST(SharedPointer, CopiesDroppedOnEightThreadsDeleteOnce)
{
    gDeleted = 0;
    {
        Helpers::SharedPointer<int> shared(newObject<int>(42), countingDeleter);
        std::vector<std::thread> threads;
        for (int t = 0; t < 8; ++t)
            threads.emplace_back(
                [shared]
                {
                    for (int i = 0; i < 2000; ++i)
                    {
                        Helpers::SharedPointer<int> copy(shared);
                        Helpers::SharedPointer<int> another;
                        another = copy;
                    }
                });
        for (std::thread& thread : threads)
            thread.join();
        // The copies captured by the lambdas are gone once the threads are joined, leaving only
        // this one.
        EXPECT_EQ(shared.getUseCount(), 1);
        EXPECT_EQ(gDeleted.load(), 0);
    }
    EXPECT_EQ(gDeleted.load(), 1);
}

TEST(UniquePointer, AssignmentDeletesTheOldPointer)
{
    gDeleted = 0;
    {
        Helpers::UniquePointer<int> unique(newObject<int>(1), countingDeleter);
        int* second = newObject<int>(2);
        unique = second;
        EXPECT_EQ(gDeleted.load(), 1);
        // Deleting on assignment of the pointer already held would leave the object dangling.
        unique = second; // the same pointer: kept
        EXPECT_EQ(gDeleted.load(), 1);
        EXPECT_EQ(*unique, 2);
    }
    EXPECT_EQ(gDeleted.load(), 2);
    {
        Helpers::UniquePointer<int> empty(nullptr, countingDeleter);
    }
    EXPECT_EQ(gDeleted.load(), 3); // the deleter sees null too
    Helpers::UniquePointer<unsigned char[]> bytes(newArray<unsigned char>(2));
    bytes[1] = 5;
    EXPECT_EQ(bytes[1], 5);
}

TEST(Data, MovesOwnership)
{
    unsigned char* buffer = newArray<unsigned char>(3);
    Helpers::Data data(buffer, 3);
    Helpers::Data moved(std::move(data));
    // The source must give up the buffer, or both destructors would free it.
    EXPECT_EQ(data.getSize(), 0);
    EXPECT_EQ(data.getBuffer(), nullptr);
    EXPECT_EQ(moved.getBuffer(), buffer);
    Helpers::Data other(newArray<unsigned char>(1), 1);
    other = std::move(moved); // frees its own buffer first
    EXPECT_EQ(other.getSize(), 3);
    unsigned char* kept = const_cast<unsigned char*>(other.getBuffer());
    // reset() lets go of the buffer without freeing it, so the test frees it itself.
    other.reset();
    EXPECT_EQ(other.getBuffer(), nullptr);
    deleteArray(kept);
}

TEST(Thread, RunsTheCallbackDetached)
{
    // Static because the detached thread may outlive this function's frame.
    static std::atomic<bool> ran{false};
    static std::atomic<int> seen{0};
    static int argument = 11;
    Helpers::Thread::create(
        [](void* arg)
        {
            // Stored before ran, so whoever sees ran as true also sees this value.
            seen = *static_cast<int*>(arg);
            ran = true;
        },
        &argument);
    ASSERT_TRUE(waitFor(ran));
    EXPECT_EQ(seen.load(), 11);
    Helpers::Thread::create(nullptr, nullptr);
    EXPECT_EQ(Helpers::Thread::getLocalThreadID(), Helpers::Thread::getLocalThreadID());
    // A default ID stands for no thread, so it differs from that of a running one.
    EXPECT_NE(Helpers::Thread::ID(), Helpers::Thread::getLocalThreadID());
}

TEST(Thread, AThreadThatCannotStartIsLoggedAndFreesItsRecord)
{
    // A default stack no system can map makes every new thread fail to start.
    pthread_attr_t original, impossible;
    ASSERT_EQ(pthread_getattr_default_np(&original), 0);
    pthread_attr_init(&impossible);
    ASSERT_EQ(pthread_attr_setstacksize(&impossible, size_t(1) << 46), 0);
    // Applies to the whole process, hence the restore right after create() and before any
    // assertion could leave the test.
    ASSERT_EQ(pthread_setattr_default_np(&impossible), 0);
    RelayTest::LogCapture capture(Base::mLogger);
    // Static, so the lambda can use it without a capture and still convert to a plain function
    // pointer.
    static std::atomic<bool> ran{false};
    Helpers::Thread::create([](void*) { ran = true; }, nullptr);
    pthread_setattr_default_np(&original);
    pthread_attr_destroy(&impossible);
    pthread_attr_destroy(&original);
    // The record was freed (the leak check sees it) and the failure logged at once.
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_EQ(capture.levels[0], DebugLevel::ERRORS);
    EXPECT_NE(capture.lines[0].find(L"could not be started"), std::wstring::npos);
    EXPECT_FALSE(ran.load());
}

TEST(Spinlock, HeldRecursivelyWhileASecondThreadWaits)
{
    Helpers::Spinlock lock;
    std::atomic<bool> started{false}, acquired{false};
    lock.lock();
    // The same thread may take the lock again, but must release it as often.
    lock.lock();
    std::thread other(
        [&]
        {
            // Set before the lock is tried, so the main thread can tell that the other one is
            // running without waiting for the lock.
            started = true;
            Helpers::Lockguard guard(lock);
            acquired = true;
        });
    ASSERT_TRUE(waitFor(started));
    lock.unlock();
    // Still held once: the other thread must not get in, however long it tries.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(acquired.load());
    lock.unlock();
    EXPECT_TRUE(waitFor(acquired));
    other.join();
}

TEST(MathHelper, Log2AndRoundingTable)
{
    using Helpers::MathHelper;
    // Zero has no logarithm and gives the value with all bits set.
    EXPECT_EQ(MathHelper::log2(0), static_cast<unsigned long>(-1));
    const struct
    {
        unsigned long value, log;
    } logs[] = {{1, 0}, {2, 1}, {255, 7}, {256, 8}, {1ul << 40, 40}, {(1ul << 63), 63}, {~0ul, 63}};
    for (const auto& c : logs)
        EXPECT_EQ(MathHelper::log2(c.value), c.log) << c.value;

    // round() takes halves away from zero and rint() takes them to the even neighbour: 2.5 gives 3
    // and 2, while 3.5 gives 4 both times. From 2^52 on a double has no fraction, so
    // 4503599627370497 must come back unchanged.
    const struct
    {
        double x, rounded, rinted;
    } values[] = {{2.5, 3, 2},
                  {-2.5, -3, -2},
                  {3.5, 4, 4},
                  {-0.2, -0.0, -0.0},
                  {0.5, 1, 0},
                  {0.49999, 0, 0},
                  {1e300, 1e300, 1e300},
                  {4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
                  {1234567.5, 1234568, 1234568},
                  {2097152.5, 2097153, 2097152},
                  {-0.0, -0.0, -0.0}};
    for (const auto& c : values)
    {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(MathHelper::round(c.x), c.rounded);
        // -0.0 equals 0.0, so the sign of a zero result needs its own check.
        EXPECT_EQ(std::signbit(MathHelper::round(c.x)), std::signbit(c.rounded));
        EXPECT_EQ(MathHelper::rint(c.x), c.rinted);
        EXPECT_EQ(std::signbit(MathHelper::rint(c.x)), std::signbit(c.rinted));
        EXPECT_EQ(MathHelper::round(c.x), std::round(c.x));
        // std::rint follows the current rounding mode, which by default is to nearest, halves to
        // even.
        EXPECT_EQ(MathHelper::rint(c.x), std::rint(c.x));
    }
    EXPECT_TRUE(std::isnan(MathHelper::round(NAN)));
    EXPECT_TRUE(std::isinf(MathHelper::rint(-INFINITY)));

    int high;
    unsigned int low;
    Helpers::EXTRACT_WORDS(high, low, -2.0);
    EXPECT_EQ(static_cast<unsigned>(high), 0xC0000000u);
    EXPECT_EQ(low, 0u);
    double d = 0;
    // The high word 3FF00000 with a low word of 0 is the double 1.0.
    Helpers::INSERT_WORDS(d, 0x3FF00000, 0);
    EXPECT_EQ(d, 1.0);
    // Each setter replaces one half and leaves the other, which the getters below read back.
    Helpers::SET_LOW_WORD(d, 1);
    int lowWord;
    Helpers::GET_LOW_WORD(lowWord, d);
    EXPECT_EQ(lowWord, 1);
    Helpers::SET_HIGH_WORD(d, 0x40000000);
    Helpers::GET_HIGH_WORD(high, d);
    EXPECT_EQ(high, 0x40000000);
}
