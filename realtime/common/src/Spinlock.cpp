#include "relay/common/Spinlock.h"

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
    pthread_t expected = pthread_t();
    while (
        !mOwner.compare_exchange_weak(expected, self, std::memory_order_acquire, std::memory_order_relaxed))
        expected = pthread_t();
    ++mCount;
}

void Spinlock::unlock()
{
    if (--mCount == 0)
        mOwner.store(pthread_t(), std::memory_order_release);
}

} // namespace Relay::Common::Helpers
