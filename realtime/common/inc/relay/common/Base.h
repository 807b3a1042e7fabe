#pragma once
// The logging root of the common layer's classes: one static logger that they all share.

#include "relay/common/Logger.h"
#include "relay/common/ToString.h"

namespace Relay::Common
{

template <typename T> class LoggingBase : public virtual ToString
{
};

class Base : public LoggingBase<Base>
{
public:
    // Made at program start with level 2 (warnings) and no listener; never destroyed.
    static Logger& mLogger;
};

} // namespace Relay::Common
