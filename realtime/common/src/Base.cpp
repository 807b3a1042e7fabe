#include "relay/common/Base.h"

namespace Relay::Common
{

constinit Logger Base::mLogger(DebugLevel::WARNINGS);

} // namespace Relay::Common
