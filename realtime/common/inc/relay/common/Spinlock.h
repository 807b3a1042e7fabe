#pragma once
// The recursive spin lock that guards the memory pools, and its scope guard.

#include "relay/common/Thread.h"

#include <atomic>
#include <cstdint>

namespace Relay::Common::Helpers
{

class Spinlock
{
public:
    // One thread may nest at most 255 locks.
    void lock();
    void unlock();

private:
    std::atomic<pthread_t> mOwner{pthread_t()};
    uint8_t mCount = 0;
};

class Lockguard
{
public:
    explicit Lockguard(Spinlock& lock) : mLock(lock) { mLock.lock(); }
    ~Lockguard() { mLock.unlock(); }
    Lockguard(const Lockguard&) = delete;
    Lockguard& operator=(const Lockguard&) = delete;

private:
    Spinlock& mLock;
};

} // namespace Relay::Common::Helpers
