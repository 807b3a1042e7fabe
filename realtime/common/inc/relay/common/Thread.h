#pragma once
// Detached worker threads over POSIX threads.

#include <pthread.h>

namespace Relay::Common::Helpers
{

class Thread
{
public:
    class ID
    {
    public:
        ID() : mHandle() {}
        explicit ID(pthread_t handle) : mHandle(handle) {}
        bool operator==(const ID& other) const;
        bool operator!=(const ID& other) const { return !(*this == other); }
        pthread_t getHandle() const { return mHandle; }

    private:
        pthread_t mHandle;
    };

    class CallbackInfo
    {
    public:
        CallbackInfo(void (*callback)(void*), void* arg) : mpCallback(callback), mpArg(arg) {}
        void (*getCallback() const)(void*) { return mpCallback; }
        void* getArg() const { return mpArg; }

    private:
        void (*mpCallback)(void*);
        void* mpArg;
    };

    // Runs callback(arg) on a new detached thread; a null callback does nothing. A thread that
    // cannot be started is logged, its callback never runs and the call returns false.
    static bool create(void (*callback)(void*), void* arg);
    static ID getLocalThreadID();

    // Called first and last by every thread that create starts. Empty here; each is defined
    // alone in its own object file, so an application may link its own in its place.
    static void onEnterThread();
    static void onLeaveThread();
};

} // namespace Relay::Common::Helpers
