#include "relay/common/Spinlock.h"

#include <thread>

namespace Relay::Common::Helpers
{

void Spinlock::lock()
{
    const pthread_t self = pthread_self();
    // Only this thread can have stored its own handle, so this read cannot race with a change
    // that matters.
    if (pthread_equal(mOwner.load(std::memory_order_relaxed), self))
    {
        ++mCount;
        return;
    }
    // Waiters watch the owner word with plain loads and try to take it only once it reads free,
    // so that they do not keep the word busy for the thread that wants to release it; after a
    // short spin they give their time slice to the owner, which may be waiting for a core.
    constexpr unsigned SPINS_BEFORE_YIELDING = 64;
    for (unsigned spins = 0;; ++spins)
    {
        pthread_t expected = pthread_t();
        if (pthread_equal(mOwner.load(std::memory_order_relaxed), expected) &&
            mOwner.compare_exchange_weak(expected, self, std::memory_order_acquire,
                                         std::memory_order_relaxed))
            break;
        if (spins >= SPINS_BEFORE_YIELDING)
            std::this_thread::yield();
    }
    ++mCount;
}

void Spinlock::unlock()
{
    if (--mCount == 0)
        mOwner.store(pthread_t(), std::memory_order_release);
}

} // namespace Relay::Common::Helpers
