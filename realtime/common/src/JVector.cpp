/*
 * Logs an out-of-range index as an error through the shared logger and then returns to the caller.
 */
#include "relay/common/JVector.h"

namespace Relay::Common::Helpers
{

void reportIndexOutOfBounds()
{
    RELAY_COMMON_LOG(Base::mLogger, DebugLevel::ERRORS, L"Common-cpp/inc/Containers/SequenceContainer",
                     L"verifyIndex", 630, L"Index Out Of Bounds");
}

} // namespace Relay::Common::Helpers
