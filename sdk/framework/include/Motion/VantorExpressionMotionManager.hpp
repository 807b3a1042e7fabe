#pragma once

#include "../Id/VantorId.hpp"
#include "../Type/vtrType.hpp"
#include "VantorMotionManager.hpp"

namespace Vantor
{
namespace Framework
{

/**
 * A motion manager for expressions. It plays expressions like any motion; what it adds is
 * the record through which VantorExpressionMotion::CalculateExpressionParameters hands
 * back the blended targets of several expressions.
 */
class VantorExpressionMotionManager : public VantorMotionManager
{
public:
    /** The blended targets of one parameter over the expressions computed so far. */
    struct ExpressionParameterValue
    {
        ExpressionParameterValue()
            : parameterId(nullptr), additiveValue(0.0f), multiplyValue(1.0f), overwriteValue(0.0f)
        {
        }

        VantorIdHandle parameterId;
        vtrFloat32 additiveValue;
        vtrFloat32 multiplyValue;
        vtrFloat32 overwriteValue;
    };

    VantorExpressionMotionManager() {}
    ~VantorExpressionMotionManager() override {}
};

} // namespace Framework
} // namespace Vantor
