/*
 * Runs the motion-sync analysis for one context of an engine. Analyze checks the state and its
 * arguments, lets the audio buffer prepare its output samples and passes them to the engine
 * library, which writes the parameter values directly into the caller's result object. The second
 * form creates that result object itself and then takes the same path.
 */
#include "MotionSync/VantorMotionSyncProcessorCri.hpp"

#include "MotionSync/IVantorMotionSyncEngine.hpp"
#include "MotionSync/IVantorMotionSyncEngineLib.hpp"
#include "MotionSync/MotionSyncContext.hpp"
#include "MotionSync/VantorMotionSyncEngineAnalysisResult.hpp"
#include "Utils/VantorDebug.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

VantorMotionSyncProcessorCri::VantorMotionSyncProcessorCri(
    IVantorMotionSyncEngine* engine, MotionSyncContext* context,
    const vtrVector<VantorMotionSyncEngineMappingInfo>& mappingInfoList, vtrInt32 sampleRate,
    vtrInt32 bitDepth)
    : IVantorMotionSyncProcessor(engine, context, mappingInfoList), _sampleRate(sampleRate),
      _bitDepth(bitDepth)
{
}

VantorMotionSyncEngineAnalysisResult*
VantorMotionSyncProcessorCri::Analyze(VantorMotionSyncAudioBuffer<vtrFloat32>* buffer, vtrFloat32 blendRatio,
                                      vtrInt32 smoothing, vtrFloat32 audioLevelEffectRatio,
                                      VantorMotionSyncEngineAnalysisResult* result)
{
    // A closed processor, or one whose engine no longer has a library handle, ends here without a
    // log line.
    if (IsClosed() || GetEngine() == nullptr || GetEngine()->GetEngineHandle() == nullptr)
    {
        return nullptr;
    }
    if (buffer == nullptr || buffer->GetSize() == 0)
    {
        VTR_LOG_ERROR("The argument is invalid. Please check that the samples is the correct value.");
        return nullptr;
    }
    if (!(blendRatio >= 0.0f && blendRatio <= 1.0f))
    {
        VTR_LOG_ERROR("The value of blend ratio is incorrect. The value is limited to between 0.0 and 1.0.");
    }
    if (smoothing < 1 || smoothing > 100)
    {
        VTR_LOG_ERROR("The value of smoothing is incorrect. The value is limited to between 1 and 100.");
        return nullptr;
    }
    // The negated form also catches NaN, for which both comparisons are false.
    if (!(audioLevelEffectRatio >= 0.0f && audioLevelEffectRatio <= 1.0f))
    {
        VTR_LOG_ERROR("The value of audio level effect ratio is incorrect. The value is limited to between "
                      "0.0 and 1.0.");
        return nullptr;
    }
    if (result == nullptr)
    {
        VTR_LOG_ERROR("The result instance is null.");
        return nullptr;
    }

    // This has to run before GetOutputBuffer and GetOutputBufferSize are read below, as it
    // refreshes what they return.
    buffer->UpdateOutputBuffer();
    // The native struct points at the result's own value array, so nothing is copied back after
    // the call. The processed sample count starts at 0 and is filled in by the library.
    vtrMotionSync_AnalysisResult native = {result->GetValues(), result->GetValuesCount(), 0};
    const vtrMotionSync_AnalysisConfiguration configuration = {blendRatio, smoothing, audioLevelEffectRatio};
    const vtrBool succeeded =
        GetEngine()->GetEngineHandle()->Analyze(GetContextHandle()->Context(), buffer->GetOutputBuffer(),
                                                buffer->GetOutputBufferSize(), &native, &configuration);
    // The count is stored whether or not the analysis succeeded, so a caller holding the result
    // can read it even when null is returned.
    result->SetProcessedSampleCount(native.ProcessedSampleCount);
    return succeeded ? result : nullptr;
}

VantorMotionSyncEngineAnalysisResult*
VantorMotionSyncProcessorCri::Analyze(VantorMotionSyncAudioBuffer<vtrFloat32>* buffer, vtrFloat32 blendRatio,
                                      vtrInt32 smoothing, vtrFloat32 audioLevelEffectRatio)
{
    VantorMotionSyncEngineAnalysisResult* result = CreateAnalysisResult();
    Analyze(buffer, blendRatio, smoothing, audioLevelEffectRatio, result);
    return result;
}

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
