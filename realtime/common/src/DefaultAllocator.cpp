// Alone in its object file: an application that links its own AllocatorInterface::get() replaces
// the default allocator of the relay client.
#include "relay/common/MemoryPool.h"

namespace Relay::Common::MemoryManagement
{

AllocatorInterface* AllocatorInterface::get()
{
    return &Internal::MemoryPoolManager::get();
}

} // namespace Relay::Common::MemoryManagement
