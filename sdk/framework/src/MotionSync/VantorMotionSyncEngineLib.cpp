/*
 * Puts a guard in front of the entry points of a loaded engine library. The loader holds them as
 * function pointers, which are null while no library is loaded, so each call first asks the loader
 * whether it is valid. Without a library the calls do nothing or return a neutral value: 0, false,
 * an empty name or a null context.
 */
#include "MotionSync/VantorMotionSyncEngineLib.hpp"

#include "MotionSync/VantorMotionSyncEngineLoader.hpp"
#include "VantorAllocation.hpp"

VantorMotionSyncEngineLib::VantorMotionSyncEngineLib() : _loader(VTR_NEW VantorMotionSyncEngineLoader()) {}

VantorMotionSyncEngineLib::~VantorMotionSyncEngineLib()
{
    // Unloading needs the loader, so it comes before the loader is deleted. It is harmless after
    // an earlier UnloadLibrary, because the loader ignores the second request.
    UnloadLibrary();
    Vantor::Framework::VtrDelete(_loader);
}

// When a library is loaded already, the loader reports success and leaves the path unread. Loading
// another one takes an UnloadLibrary first.
vtrBool VantorMotionSyncEngineLib::LoadLibrary(const vtrChar* path)
{
    return _loader != nullptr && _loader->LoadLib(path);
}

void VantorMotionSyncEngineLib::UnloadLibrary()
{
    if (_loader != nullptr)
    {
        _loader->UnloadLib();
    }
}

vtrUint32 VantorMotionSyncEngineLib::GetEngineVersion()
{
    return _loader != nullptr && _loader->isValid() ? _loader->GetEngineVersion() : 0;
}

const vtrChar* VantorMotionSyncEngineLib::GetEngineName()
{
    const vtrChar* name = _loader != nullptr && _loader->isValid() ? _loader->GetEngineName() : nullptr;
    // Callers build a string from the name directly, so a missing name becomes empty text and
    // never null.
    return name != nullptr ? name : "";
}

vtrBool VantorMotionSyncEngineLib::InitializeEngine(const void* configuration)
{
    // Only a return value of exactly 1 counts as success; Analyze below follows the same rule.
    return _loader != nullptr && _loader->isValid() && _loader->InitializeEngine(configuration) == 1;
}

void VantorMotionSyncEngineLib::DisposeEngine()
{
    if (_loader != nullptr && _loader->isValid())
    {
        _loader->DisposeEngine();
    }
}

vtrMotionSync_Context
VantorMotionSyncEngineLib::CreateContext(const vtrMotionSync_ContextConfiguration* configuration,
                                         const vtrMotionSync_MappingInfo* mappingInfoList,
                                         vtrInt32 mappingInfoCount)
{
    if (_loader == nullptr || !_loader->isValid())
    {
        return nullptr;
    }
    return _loader->CreateContext(configuration, mappingInfoList, mappingInfoCount);
}

void VantorMotionSyncEngineLib::ClearContext(vtrMotionSync_Context context)
{
    if (_loader != nullptr && _loader->isValid())
    {
        _loader->ClearContext(context);
    }
}

void VantorMotionSyncEngineLib::DeleteContext(vtrMotionSync_Context context)
{
    if (_loader != nullptr && _loader->isValid())
    {
        _loader->DeleteContext(context);
    }
}

vtrUint32 VantorMotionSyncEngineLib::GetRequireSampleCount(vtrMotionSync_Context context)
{
    // The 0 returned without a library reads as "no samples needed", which the engine's
    // CreateProcessor treats as a failure.
    return _loader != nullptr && _loader->isValid() ? _loader->GetRequireSampleCount(context) : 0;
}

vtrBool VantorMotionSyncEngineLib::Analyze(vtrMotionSync_Context context, const vtrFloat32* samples,
                                           vtrUint32 sampleCount,
                                           vtrMotionSync_AnalysisResult* analysisResult,
                                           const vtrMotionSync_AnalysisConfiguration* analysisConfiguration)
{
    if (_loader == nullptr || !_loader->isValid())
    {
        return false;
    }
    return _loader->Analyze(context, samples, sampleCount, analysisResult, analysisConfiguration) == 1;
}
