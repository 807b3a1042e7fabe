#include "relay/common/Base.h"

#include "relay/common/ProcessLifetime.h"

namespace Relay::Common
{

namespace
{
// A detached worker may still log while the program ends.
constinit Helpers::ProcessLifetime<Logger> gLogger(DebugLevel::WARNINGS);
} // namespace

constinit Logger& Base::mLogger = gLogger.get();

} // namespace Relay::Common
