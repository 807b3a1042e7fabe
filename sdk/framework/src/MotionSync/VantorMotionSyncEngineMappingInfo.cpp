/*
 * Holds one link between an audio parameter and the model parameters it drives, with their values,
 * a scale and an enabled flag. The constructor stores its arguments unchanged and logs what is out
 * of order; it neither corrects nor rejects anything.
 */
#include "MotionSync/VantorMotionSyncEngineMappingInfo.hpp"

#include "Utils/VantorDebug.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

VantorMotionSyncEngineMappingInfo::VantorMotionSyncEngineMappingInfo(
    const vtrString& audioParameterId, const vtrVector<vtrString>& modelParameterIds,
    const vtrVector<vtrFloat32>& modelParameterValues, vtrBool enabled, vtrFloat32 scale)
    : _audioParameterId(audioParameterId), _modelParameterIds(modelParameterIds),
      _modelParameterValues(modelParameterValues), _scale(scale), _enabled(enabled)
{
    // The engine is the judge; these lines only tell the file's author what it will refuse.
    if (_audioParameterId.IsEmpty())
    {
        VTR_LOG_ERROR("The audio parameter ID is null.");
    }
    // The two lists run in parallel: the value at position i belongs to the ID at position i.
    if (_modelParameterIds.GetSize() != _modelParameterValues.GetSize())
    {
        VTR_LOG_ERROR("The array length of IDs differs from the array length of parameter values. Please "
                      "make them the same.");
    }
    if (_modelParameterIds.GetSize() == 0)
    {
        VTR_LOG_ERROR("The model parameter ID array or the model parameter value array length is 0.");
    }
    // Written as a negated range test so that a NaN scale is reported too.
    if (!(_scale >= 0.1f && _scale <= 10.0f))
    {
        VTR_LOG_ERROR("The value of scale is incorrect. The value is limited to between 0.1 and 10.0.");
    }
}

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
