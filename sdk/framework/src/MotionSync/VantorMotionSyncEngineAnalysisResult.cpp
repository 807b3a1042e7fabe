#include "MotionSync/VantorMotionSyncEngineAnalysisResult.hpp"

#include <cstring>
#include <limits>

#include "VantorFramework.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

VantorMotionSyncEngineAnalysisResult::VantorMotionSyncEngineAnalysisResult(vtrInt32 valuesCount)
    : _values(nullptr), _valuesCount(0), _processedSampleCount(0)
{
    Allocate(valuesCount);
}

VantorMotionSyncEngineAnalysisResult::VantorMotionSyncEngineAnalysisResult(
    const VantorMotionSyncEngineAnalysisResult& other)
    : _values(nullptr), _valuesCount(0), _processedSampleCount(other._processedSampleCount)
{
    Allocate(other._valuesCount);
    if (_valuesCount > 0)
    {
        std::memcpy(_values, other._values, sizeof(vtrFloat32) * static_cast<vtrSizeInt>(_valuesCount));
    }
}

VantorMotionSyncEngineAnalysisResult::~VantorMotionSyncEngineAnalysisResult()
{
    VantorFramework::Deallocate(_values);
}

void VantorMotionSyncEngineAnalysisResult::Allocate(vtrInt32 valuesCount)
{
    if (valuesCount <= 0)
    {
        return;
    }
    _values = static_cast<vtrFloat32*>(
        VantorFramework::Allocate(sizeof(vtrFloat32) * static_cast<vtrSizeInt>(valuesCount)));
    if (_values == nullptr)
    {
        return;
    }
    std::memset(_values, 0, sizeof(vtrFloat32) * static_cast<vtrSizeInt>(valuesCount));
    _valuesCount = valuesCount;
}

vtrFloat32 VantorMotionSyncEngineAnalysisResult::GetValue(vtrInt32 index) const
{
    if (index < 0 || index >= _valuesCount)
    {
        return std::numeric_limits<vtrFloat32>::quiet_NaN();
    }
    return _values[index];
}

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
