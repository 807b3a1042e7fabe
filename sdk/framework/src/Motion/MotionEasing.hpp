#pragma once

#include "Math/VantorMath.hpp"
#include "Type/vtrType.hpp"

namespace Vantor { namespace Framework { namespace Internal {

/**
 * The sine ease of every motion fade: 0 below 0, 1 above 1, 0.5 − 0.5 cos(πx) between
 * (so 0 and 1 themselves go through the formula). Belongs in VantorMath as GetEasingSine;
 * kept here until that member exists.
 */
inline vtrFloat32 EasingSine(vtrFloat32 value)
{
    if (value < 0.0f)
    {
        return 0.0f;
    }
    if (value > 1.0f)
    {
        return 1.0f;
    }
    return 0.5f - 0.5f * VantorMath::CosF(value * VantorMath::Pi);
}

}}}  // namespace Vantor::Framework::Internal
