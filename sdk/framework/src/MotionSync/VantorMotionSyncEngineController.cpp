/*
 * Installs motion-sync engine libraries and keeps the registry of the engines made from them, at
 * most one per type. InstallEngine loads a library, reads its name and version, initializes it and
 * wraps it in an engine, and it undoes the steps already taken when a later one fails. The lookups
 * read the map, ReleaseEngine passes the request on to the engine's Close, and DeleteAssociation
 * removes an engine from the map and deletes it.
 */
#include "MotionSync/VantorMotionSyncEngineController.hpp"

#include "MotionSync/IVantorMotionSyncEngine.hpp"
#include "MotionSync/VantorMotionSyncEngineCri.hpp"
#include "MotionSync/VantorMotionSyncEngineLib.hpp"
#include "MotionSync/VantorMotionSyncEngineVersion.hpp"
#include "Type/vtrMap.hpp"
#include "Utils/VantorDebug.hpp"
#include "VantorAllocation.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

namespace
{

// The installed engines by type, in installation order; it owns them. Its storage comes
// from the framework allocator, so DeleteAllEngine empties it before the framework stops.
vtrMap<EngineType, IVantorMotionSyncEngine*> s_engines;

// Unloads and deletes a library object that did not become an engine.
void Discard(VantorMotionSyncEngineLib* library)
{
    library->UnloadLibrary();
    VtrDelete(library);
}

} // namespace

IVantorMotionSyncEngine* VantorMotionSyncEngineController::InstallEngine(const vtrString& path)
{
    VantorMotionSyncEngineLib* library = VTR_NEW VantorMotionSyncEngineLib();
    if (library == nullptr)
    {
        return nullptr;
    }
    if (!library->LoadLibrary(path.GetRawString()))
    {
        VtrDelete(library);
        return nullptr;
    }

    const vtrString name(library->GetEngineName());
    const EngineType type = ToEngineType(name);
    const VantorMotionSyncEngineVersion version(static_cast<vtrInt32>(library->GetEngineVersion()));

    // Tested before InitializeEngine, so a second library of an installed type is unloaded without
    // having been started. An Unknown type is never stored, so it passes here and is refused
    // further down.
    if (GetEngine(type) != nullptr)
    {
        VTR_LOG_WARNING("The motion-sync engine %s is installed already.", name.GetRawString());
        Discard(library);
        return nullptr;
    }
    if (!library->InitializeEngine(nullptr))
    {
        VTR_LOG_ERROR("Failed to initialize the motion-sync engine %s.", name.GetRawString());
        Discard(library);
        return nullptr;
    }
    if (type != EngineType::Cri)
    {
        VTR_LOG_ERROR("Unknown motion-sync engine: %s", name.GetRawString());
        // DisposeEngine must come before Discard: it reaches the library through entry points that
        // unloading resets, and would do nothing afterwards.
        library->DisposeEngine();
        Discard(library);
        return nullptr;
    }

    IVantorMotionSyncEngine* engine = VTR_NEW VantorMotionSyncEngineCri(library, type, name, version);
    if (engine == nullptr)
    {
        library->DisposeEngine();
        Discard(library);
        return nullptr;
    }
    // Registration is the last step, so the map holds no engine whose library failed to load or
    // initialize.
    s_engines[type] = engine;
    return engine;
}

IVantorMotionSyncEngine* VantorMotionSyncEngineController::GetEngine(EngineType type)
{
    const vtrInt32 index = s_engines.FindIndex(type);
    return index >= 0 ? s_engines.At(index).Second : nullptr;
}

vtrVector<IVantorMotionSyncEngine*> VantorMotionSyncEngineController::GetEngines()
{
    vtrVector<IVantorMotionSyncEngine*> engines;
    for (vtrInt32 i = 0; i < s_engines.GetSize(); ++i)
    {
        engines.PushBack(s_engines.At(i).Second);
    }
    return engines;
}

void VantorMotionSyncEngineController::ReleaseEngine(IVantorMotionSyncEngine* engine)
{
    ReleaseEngine(engine, false);
}

void VantorMotionSyncEngineController::ReleaseEngine(IVantorMotionSyncEngine* engine, vtrBool force)
{
    if (engine != nullptr)
    {
        engine->Close(force);
    }
}

// Does nothing for null or for an engine that is not the one registered under its type. The entry
// is erased before the engine is deleted, so GetEngine cannot hand out a dead pointer.
void VantorMotionSyncEngineController::DeleteAssociation(IVantorMotionSyncEngine* engine)
{
    if (engine == nullptr)
    {
        return;
    }
    const vtrInt32 index = s_engines.FindIndex(engine->GetType());
    if (index < 0 || s_engines.At(index).Second != engine)
    {
        return;
    }
    s_engines.Erase(vtrMap<EngineType, IVantorMotionSyncEngine*>::iterator(&s_engines, index));
    VtrDelete(engine);
}

void VantorMotionSyncEngineController::DeleteAllEngine()
{
    // GetEngines builds a separate vector, so the loop stays valid even when closing an engine
    // changes the map.
    const vtrVector<IVantorMotionSyncEngine*> engines = GetEngines();
    for (vtrInt32 i = 0; i < engines.GetSize(); ++i)
    {
        engines[i]->Close(true);
    }
    s_engines.Clear();
}

EngineType VantorMotionSyncEngineController::ToEngineType(const vtrString& engineName)
{
    return engineName == CriEngineName ? EngineType::Cri : EngineType::Unknown;
}

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
