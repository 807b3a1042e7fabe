/*
 * Creates audio processors for an installed engine. CreateProcessor checks the arguments, converts
 * the mapping list into the native array, opens a context in the engine library and ties both to a
 * new processor, which is added to the engine's own list. Each failure returns null after
 * releasing what had been created up to then.
 */
#include "MotionSync/VantorMotionSyncEngineCri.hpp"

#include "MotionSync/IVantorMotionSyncEngineLib.hpp"
#include "MotionSync/MappingInfoListMapper.hpp"
#include "MotionSync/MotionSyncContext.hpp"
#include "MotionSync/VantorMotionSyncProcessorCri.hpp"
#include "Utils/VantorDebug.hpp"
#include "VantorAllocation.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

IVantorMotionSyncProcessor* VantorMotionSyncEngineCri::CreateProcessor(
    const vtrVector<VantorMotionSyncEngineMappingInfo>& mappingInfoList, vtrInt32 samplesRate)
{
    if (IsClosed())
    {
        return nullptr;
    }
    if (mappingInfoList.GetSize() < MinimumMappingInfoCount)
    {
        return nullptr;
    }
    if (samplesRate < MinimumSampleRate || samplesRate > MaximumSampleRate)
    {
        return nullptr;
    }

    const vtrInt32 bitDepth = 32;
    const vtrMotionSync_ContextConfiguration configuration = {samplesRate, bitDepth};
    // The mapper supplies the native array and its length for CreateContext. It is afterwards kept
    // with the context in one handle.
    MappingInfoListMapper* mapper = VTR_NEW MappingInfoListMapper();
    if (mapper == nullptr)
    {
        return nullptr;
    }
    mapper->SetJObject(mappingInfoList);

    IVantorMotionSyncEngineLib* engine = GetEngineHandle();
    vtrMotionSync_Context context = engine->CreateContext(&configuration, mapper->Data(), mapper->Count());
    if (context == nullptr)
    {
        VTR_LOG_ERROR(
            "Failed to create a motion sync processor. Make sure there are no problems with the arguments.");
        VtrDelete(mapper);
        return nullptr;
    }
    // The analysis consumes this many samples per step; with none it would never advance.
    if (engine->GetRequireSampleCount(context) == 0)
    {
        VTR_LOG_ERROR("The motion-sync engine asks for no samples per analysis; no processor is created.");
        // The context belongs to the library, so it goes back through DeleteContext and not
        // through VtrDelete, here and on the failure paths below.
        engine->DeleteContext(context);
        VtrDelete(mapper);
        return nullptr;
    }

    MotionSyncContext* contextHandle = VTR_NEW MotionSyncContext(context, mapper);
    if (contextHandle == nullptr)
    {
        engine->DeleteContext(context);
        VtrDelete(mapper);
        return nullptr;
    }
    IVantorMotionSyncProcessor* processor =
        VTR_NEW VantorMotionSyncProcessorCri(this, contextHandle, mappingInfoList, samplesRate, bitDepth);
    if (processor == nullptr)
    {
        engine->DeleteContext(context);
        // The mapper was handed to the context handle above, so this path deletes the handle and
        // no longer the mapper itself.
        VtrDelete(contextHandle);
        return nullptr;
    }
    _processors.PushBack(processor);
    return processor;
}

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
