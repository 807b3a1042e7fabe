/*
 * Builds the default limits once, on first use, for all callers.
 */
#include "framework/loading/load_limits.hpp"

namespace Tavrin::Selvo::Framework
{

const LoadLimits& defaultLoadLimits()
{
    static const LoadLimits limits;
    return limits;
}

} // namespace Tavrin::Selvo::Framework
