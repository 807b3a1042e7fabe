#pragma once

#include "../Type/vtrString.hpp"
#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

/**
 * What the engine is told about one audio parameter: the model parameters it moves and
 * their values when it is fully present. The id and value lists are parallel.
 */
class VantorMotionSyncEngineMappingInfo
{
public:
    /**
     * Copies the five values, then logs an error line for each thing the engine will not
     * accept: an empty audio parameter id, lists of different lengths, empty lists, a
     * scale outside 0.1 to 10.0 (NaN included). Nothing is rejected here.
     */
    VantorMotionSyncEngineMappingInfo(const vtrString& audioParameterId,
                                      const vtrVector<vtrString>& modelParameterIds,
                                      const vtrVector<vtrFloat32>& modelParameterValues, vtrBool enabled,
                                      vtrFloat32 scale);
    virtual ~VantorMotionSyncEngineMappingInfo() {}

    vtrString GetAudioParameterId() const { return _audioParameterId; }
    vtrVector<vtrString> GetModelParameterIds() const { return _modelParameterIds; }
    vtrVector<vtrFloat32> GetModelParameterValues() const { return _modelParameterValues; }
    vtrFloat32 GetScale() const { return _scale; }
    vtrBool IsEnabled() const { return _enabled; }

private:
    vtrString _audioParameterId;
    vtrVector<vtrString> _modelParameterIds;
    vtrVector<vtrFloat32> _modelParameterValues;
    vtrFloat32 _scale;
    vtrBool _enabled;
};

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
