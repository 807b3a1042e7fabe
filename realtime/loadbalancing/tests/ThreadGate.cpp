#include "ThreadGate.h"

#include "relay/common/Thread.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cxxabi.h>
#include <thread>

namespace LbTesting::ThreadGate
{
namespace
{
// Nothing here has a destructor: the gate works until the process is gone.
std::atomic<bool> gClosed{false};
std::atomic<int> gHeld{0};
thread_local bool tHeld = false;

void sleepABit()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Lets the held threads go and waits until each has ended; one still running after a minute
// ends the program with a failure.
void openAtTheVeryEnd(void*)
{
    if (!gClosed.load())
        return;
    gClosed.store(false);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (gHeld.load() > 0)
    {
        if (std::chrono::steady_clock::now() > deadline)
            std::_Exit(EXIT_FAILURE);
        sleepABit();
    }
}

// The dynamic loader's exit handler, registered as the program starts, destroys the libraries'
// static objects. Exit handlers of no library run in the reverse order of their registration, and
// this one is registered earlier still, from the program's array of pre-initialisers: it runs
// after the loader's.
void registerOpenAtTheVeryEnd()
{
    __cxxabiv1::__cxa_atexit(openAtTheVeryEnd, nullptr, nullptr);
}
__attribute__((section(".preinit_array"),
               used)) void (*const gRegisterOpenAtTheVeryEnd)() = registerOpenAtTheVeryEnd;
} // namespace

void close()
{
    gClosed.store(true);
}

int held()
{
    return gHeld.load();
}

} // namespace LbTesting::ThreadGate

void Relay::Common::Helpers::Thread::onEnterThread()
{
    using namespace LbTesting::ThreadGate;
    if (!gClosed.load())
        return;
    tHeld = true;
    gHeld.fetch_add(1);
    while (gClosed.load())
        sleepABit();
}

void Relay::Common::Helpers::Thread::onLeaveThread()
{
    if (LbTesting::ThreadGate::tHeld)
        LbTesting::ThreadGate::gHeld.fetch_sub(1);
}
