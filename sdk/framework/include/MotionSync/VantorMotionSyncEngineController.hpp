#pragma once

#include "../Type/vtrString.hpp"
#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"
#include "VantorMotionSyncDataSetting.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

class IVantorMotionSyncEngine;

/**
 * The process-wide registry of installed engines, one per engine type. Engines stay
 * installed while models come and go; DeleteAllEngine ends them at shut-down, after every
 * motion sync is deleted. No locks: use it from one thread.
 */
class VantorMotionSyncEngineController
{
public:
    /**
     * Loads the engine library at path, binds it and initialises it. Returns the new
     * engine, or null with an error line: the library cannot be loaded or lacks an entry
     * point, an engine of its type is installed already, the engine does not initialise,
     * or it is not the Cri engine.
     */
    static IVantorMotionSyncEngine* InstallEngine(const vtrString& path);

    /** The installed engine of the type, or null. */
    static IVantorMotionSyncEngine* GetEngine(EngineType type);

    /** Every installed engine, in installation order. */
    static vtrVector<IVantorMotionSyncEngine*> GetEngines();

    /** Close (false): an engine that still has processors stays. */
    static void ReleaseEngine(IVantorMotionSyncEngine* engine);
    static void ReleaseEngine(IVantorMotionSyncEngine* engine, vtrBool force);

    /** Deletes the engine object and drops it from the registry; for IVantorMotionSyncEngine::Close. */
    static void DeleteAssociation(IVantorMotionSyncEngine* engine);

    /** Closes every engine with its processors and empties the registry. */
    static void DeleteAllEngine();

    /** Cri for exactly "TavrinVantorMotionSyncEngine_CRI", else Unknown. */
    static EngineType ToEngineType(const vtrString& engineName);

    /** The name by which the Cri engine introduces itself. */
    static constexpr const vtrChar* CriEngineName = "TavrinVantorMotionSyncEngine_CRI";

    VantorMotionSyncEngineController() {}
    virtual ~VantorMotionSyncEngineController() {}
};

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
