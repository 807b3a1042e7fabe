/*
 * Holds one engine context for a processor and frees it through the engine that it belongs to.
 * Close frees the context first and then has the engine remove and delete the processor. The
 * destructor frees the context as well, which does nothing after Close because the handle is
 * already null.
 */
#include "MotionSync/IVantorMotionSyncProcessor.hpp"

#include "MotionSync/IVantorMotionSyncEngine.hpp"
#include "MotionSync/IVantorMotionSyncEngineLib.hpp"
#include "MotionSync/MotionSyncContext.hpp"
#include "MotionSync/VantorMotionSyncEngineAnalysisResult.hpp"
#include "VantorAllocation.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

IVantorMotionSyncProcessor::IVantorMotionSyncProcessor(
    IVantorMotionSyncEngine* engine, MotionSyncContext* context,
    const vtrVector<VantorMotionSyncEngineMappingInfo>& mappingInfoList)
    : _engine(engine), _mappingInfoList(mappingInfoList), _contextHandle(context)
{
}

IVantorMotionSyncProcessor::~IVantorMotionSyncProcessor()
{
    DeleteContext();
}

// Sized by the first mapping's parameter values, or 0 when the processor is closed or has no
// mappings. The caller owns the result and hands it back through DeleteAnalysisResult.
VantorMotionSyncEngineAnalysisResult* IVantorMotionSyncProcessor::CreateAnalysisResult() const
{
    vtrInt32 count = 0;
    if (!IsClosed() && _mappingInfoList.GetSize() > 0)
    {
        count = _mappingInfoList[0].GetModelParameterValues().GetSize();
    }
    return VTR_NEW VantorMotionSyncEngineAnalysisResult(count);
}

void IVantorMotionSyncProcessor::DeleteAnalysisResult(VantorMotionSyncEngineAnalysisResult* result) const
{
    VtrDelete(result);
}

EngineType IVantorMotionSyncProcessor::GetType() const
{
    return _engine != nullptr ? _engine->GetType() : EngineType::Unknown;
}

vtrUint32 IVantorMotionSyncProcessor::GetRequireSampleCount() const
{
    // The count comes from the engine library, so a closed processor or a missing engine handle
    // gives 0.
    if (IsClosed() || _engine == nullptr || _engine->GetEngineHandle() == nullptr)
    {
        return 0;
    }
    return _engine->GetEngineHandle()->GetRequireSampleCount(_contextHandle->Context());
}

void IVantorMotionSyncProcessor::DeleteContext()
{
    if (_contextHandle == nullptr)
    {
        return;
    }
    if (_engine != nullptr && _engine->GetEngineHandle() != nullptr)
    {
        // Has to come before the wrapper is deleted, since the wrapper supplies the context to
        // free.
        _engine->GetEngineHandle()->DeleteContext(_contextHandle->Context());
    }
    VtrDelete(_contextHandle);
    _contextHandle = nullptr;
}

void IVantorMotionSyncProcessor::Close()
{
    if (IsClosed())
    {
        return;
    }
    // Done while the engine is still attached; no member may be touched after the call below.
    DeleteContext();
    _engine->DeleteAssociation(this); // deletes this
}

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
