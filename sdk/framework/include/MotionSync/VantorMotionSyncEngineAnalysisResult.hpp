#pragma once

#include "../Type/vtrType.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

/**
 * The output of one analysis: one value per model parameter of the setting (NaN where
 * the engine has none) and the number of samples the engine consumed.
 */
class VantorMotionSyncEngineAnalysisResult
{
public:
    /** valuesCount values, all 0; a negative count, or memory refused, gives none. */
    explicit VantorMotionSyncEngineAnalysisResult(vtrInt32 valuesCount);
    VantorMotionSyncEngineAnalysisResult(const VantorMotionSyncEngineAnalysisResult& other);
    VantorMotionSyncEngineAnalysisResult& operator=(const VantorMotionSyncEngineAnalysisResult&) = delete;
    virtual ~VantorMotionSyncEngineAnalysisResult();

    vtrFloat32* GetValues() const { return _values; }
    vtrInt32 GetValuesCount() const { return _valuesCount; }

    /** Value index, or NaN for an index outside the values. */
    vtrFloat32 GetValue(vtrInt32 index) const;

    vtrInt32 GetProcessedSampleCount() const { return _processedSampleCount; }
    void SetProcessedSampleCount(vtrInt32 count) { _processedSampleCount = count; }

private:
    void Allocate(vtrInt32 valuesCount);

    vtrFloat32* _values;
    vtrInt32 _valuesCount;
    vtrInt32 _processedSampleCount;
};

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
