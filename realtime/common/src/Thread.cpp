#include "relay/common/Thread.h"

#include "relay/common/Base.h"
#include "relay/common/MemoryManagement.h"

namespace Relay::Common::Helpers
{
namespace
{
void* threadEntry(void* info)
{
    Thread::onEnterThread();
    Thread::CallbackInfo* callbackInfo = static_cast<Thread::CallbackInfo*>(info);
    callbackInfo->getCallback()(callbackInfo->getArg());
    MemoryManagement::deleteObject(callbackInfo);
    Thread::onLeaveThread();
    return nullptr;
}
} // namespace

bool Thread::ID::operator==(const ID& other) const
{
    return pthread_equal(mHandle, other.mHandle) != 0;
}

bool Thread::create(void (*callback)(void*), void* arg)
{
    if (!callback)
        return false;
    CallbackInfo* info = MemoryManagement::newObject<CallbackInfo>(callback, arg);
    pthread_t handle;
    const int result = pthread_create(&handle, nullptr, threadEntry, info);
    if (result != 0)
    {
        // No thread exists: nothing to detach, and the record would never be freed by it.
        MemoryManagement::deleteObject(info);
        RELAY_COMMON_LOG(Base::mLogger, DebugLevel::ERRORS, L"Common-cpp/src/Thread", L"create", __LINE__,
                         L"a thread could not be started (error %d); its callback does not run", result);
        return false;
    }
    pthread_detach(handle);
    return true;
}

Thread::ID Thread::getLocalThreadID()
{
    return ID(pthread_self());
}

} // namespace Relay::Common::Helpers
