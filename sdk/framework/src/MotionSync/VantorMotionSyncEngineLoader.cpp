/*
 * Loads an engine library and binds its C entry points to function pointer members. Loading is all
 * or nothing: if one entry point is missing, the pointers are cleared and the library is unloaded
 * again. Callers test isValid before they call through a pointer, since the pointers are null
 * outside the time between LoadLib and UnloadLib.
 */
#include "MotionSync/VantorMotionSyncEngineLoader.hpp"

#include "MotionSync/LibraryLoader.hpp"
#include "Utils/VantorDebug.hpp"
#include "VantorAllocation.hpp"

VantorMotionSyncEngineLoader::VantorMotionSyncEngineLoader() : _library(VTR_NEW LibraryLoader())
{
    ResetFuncPtr();
}

VantorMotionSyncEngineLoader::~VantorMotionSyncEngineLoader()
{
    UnloadLib();
    Vantor::Framework::VtrDelete(_library);
}

namespace
{

// Looks name up into slot; false, with an error line, when the library lacks it.
template <class T> vtrBool Bind(const LibraryLoader& library, const vtrChar* name, T& slot)
{
    // T is deduced from the member passed as slot, so the looked-up address gets the signature
    // declared for that member.
    slot = library.GetFuncPtr<T>(name);
    if (slot == nullptr)
    {
        VTR_LOG_ERROR("The motion-sync engine library lacks the entry point %s.", name);
        return false;
    }
    return true;
}

} // namespace

vtrBool VantorMotionSyncEngineLoader::LoadLib(const vtrChar* path)
{
    // A loaded library is kept, and path is not looked at.
    if (isValid())
    {
        return true;
    }
    if (_library == nullptr || !_library->Load(path))
    {
        return false;
    }
    // The chain stops at the first missing name, so a failed load logs one line and leaves the
    // later pointers null. A new entry point needs a line here and one in ResetFuncPtr.
    const vtrBool bound = Bind(*_library, "vtrMotionSync_GetEngineVersion", GetEngineVersion) &&
                          Bind(*_library, "vtrMotionSync_GetEngineName", GetEngineName) &&
                          Bind(*_library, "vtrMotionSync_InitializeEngine", InitializeEngine) &&
                          Bind(*_library, "vtrMotionSync_DisposeEngine", DisposeEngine) &&
                          Bind(*_library, "vtrMotionSync_CreateContext", CreateContext) &&
                          Bind(*_library, "vtrMotionSync_ClearContext", ClearContext) &&
                          Bind(*_library, "vtrMotionSync_DeleteContext", DeleteContext) &&
                          Bind(*_library, "vtrMotionSync_GetRequireSampleCount", GetRequireSampleCount) &&
                          Bind(*_library, "vtrMotionSync_Analyze", Analyze);
    if (!bound)
    {
        ResetFuncPtr();
        _library->Unload();
        return false;
    }
    return true;
}

void VantorMotionSyncEngineLoader::UnloadLib()
{
    if (_library == nullptr || !_library->isValid())
    {
        return;
    }
    // The pointers are cleared before the library goes, so none is left pointing into unloaded
    // code.
    ResetFuncPtr();
    _library->Unload();
}

void VantorMotionSyncEngineLoader::ResetFuncPtr()
{
    GetEngineVersion = nullptr;
    GetEngineName = nullptr;
    InitializeEngine = nullptr;
    DisposeEngine = nullptr;
    CreateContext = nullptr;
    ClearContext = nullptr;
    DeleteContext = nullptr;
    GetRequireSampleCount = nullptr;
    Analyze = nullptr;
}

vtrBool VantorMotionSyncEngineLoader::isValid() const
{
    // LoadLib binds all nine or none, so one stands for all.
    return _library != nullptr && _library->isValid() && Analyze != nullptr;
}
