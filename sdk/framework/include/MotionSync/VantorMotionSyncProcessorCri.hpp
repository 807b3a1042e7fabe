#pragma once

#include "../Type/vtrType.hpp"
#include "IVantorMotionSyncProcessor.hpp"
#include "VantorMotionSyncAudioBuffer.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

/** A processor of the Cri engine, for one audio format. */
class VantorMotionSyncProcessorCri : public IVantorMotionSyncProcessor
{
public:
    VantorMotionSyncProcessorCri(IVantorMotionSyncEngine* engine, MotionSyncContext* context,
                                 const vtrVector<VantorMotionSyncEngineMappingInfo>& mappingInfoList,
                                 vtrInt32 sampleRate, vtrInt32 bitDepth);

    vtrInt32 GetSampleRate() const { return _sampleRate; }
    vtrInt32 GetBitDepth() const { return _bitDepth; }

    /**
     * Analyses the samples of buffer from its oldest on, writing the values and the number
     * of samples the engine consumed into result. Returns result, or null: closed, empty
     * buffer, smoothing outside 1 to 100, audio level effect ratio outside 0 to 1, no
     * result, or the engine failed (each but the first and the last with an error line). A
     * blend ratio outside 0 to 1 is logged and passed on.
     */
    VantorMotionSyncEngineAnalysisResult* Analyze(VantorMotionSyncAudioBuffer<vtrFloat32>* buffer,
                                                  vtrFloat32 blendRatio, vtrInt32 smoothing,
                                                  vtrFloat32 audioLevelEffectRatio,
                                                  VantorMotionSyncEngineAnalysisResult* result);

    /** The same into a new result of CreateAnalysisResult, which the caller then owns. */
    VantorMotionSyncEngineAnalysisResult* Analyze(VantorMotionSyncAudioBuffer<vtrFloat32>* buffer,
                                                  vtrFloat32 blendRatio, vtrInt32 smoothing,
                                                  vtrFloat32 audioLevelEffectRatio);

private:
    vtrInt32 _sampleRate;
    vtrInt32 _bitDepth;
};

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
