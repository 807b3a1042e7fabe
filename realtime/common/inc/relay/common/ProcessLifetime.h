#pragma once
// Objects that the client's detached threads may use for as long as the process runs.

#include <utility>

namespace Relay::Common::Helpers
{

// Holds one T, made with the holder and never destroyed. The threads that Thread::create starts
// cannot be joined, so one may still run while the program's static objects are destroyed at
// exit; what such a thread uses of the whole process (the allocators, the logger and records
// every client shares) is held in a static ProcessLifetime, which exit leaves in place. A T made
// by a constant expression is made so here too, so the holder may be constinit.
template <typename T> class ProcessLifetime
{
public:
    template <typename... Args>
    constexpr explicit ProcessLifetime(Args&&... args) : mValue(std::forward<Args>(args)...)
    {
    }
    // Leaves mValue as it is.
    constexpr ~ProcessLifetime() {}
    ProcessLifetime(const ProcessLifetime&) = delete;
    ProcessLifetime& operator=(const ProcessLifetime&) = delete;

    constexpr T& get() { return mValue; }

private:
    union
    {
        T mValue;
    };
};

} // namespace Relay::Common::Helpers
