#pragma once

#include "../Type/vtrString.hpp"
#include "../Type/vtrType.hpp"
#include "../Type/vtrVector.hpp"
#include "VantorMotionSyncDataSetting.hpp"
#include "VantorMotionSyncEngineVersion.hpp"

class IVantorMotionSyncEngineLib;

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

class IVantorMotionSyncProcessor;

/**
 * One loaded and initialised analysis engine. It owns its library object and the
 * processors it created. Created by VantorMotionSyncEngineController::InstallEngine and
 * ended by Close, which also deletes the object.
 */
class IVantorMotionSyncEngine
{
public:
    /** Takes ownership of engineHandle, which is loaded and initialised. */
    IVantorMotionSyncEngine(IVantorMotionSyncEngineLib* engineHandle, EngineType type, const vtrString& name,
                            const VantorMotionSyncEngineVersion& version);

    /** Frees what Close did not: the processors, then the engine. */
    virtual ~IVantorMotionSyncEngine();

    IVantorMotionSyncEngine(const IVantorMotionSyncEngine&) = delete;
    IVantorMotionSyncEngine& operator=(const IVantorMotionSyncEngine&) = delete;

    EngineType GetType() const { return _type; }
    vtrString GetName() const { return _name; }
    VantorMotionSyncEngineVersion GetVersion() const { return _version; }
    vtrBool IsClosed() const { return _engineHandle == nullptr; }
    vtrVector<IVantorMotionSyncProcessor*> GetProcessors() const { return _processors; }
    IVantorMotionSyncEngineLib* GetEngineHandle() const { return _engineHandle; }

    /** Closes every processor; nothing on a closed engine. */
    void ReleaseAllProcessor();

    /**
     * Disposes and unloads the engine, then deletes this object and takes it out of the
     * controller: nothing may use the engine afterwards. An engine that still has
     * processors stays open and untouched unless force, which closes them first.
     */
    void Close(vtrBool force);

    /** Deletes the processor and drops it from the list; an unknown one changes nothing. */
    void DeleteAssociation(IVantorMotionSyncProcessor* processor);

protected:
    vtrVector<IVantorMotionSyncProcessor*> _processors; // in creation order, owned

private:
    // Dispose, unload and delete the library object.
    void ShutDownEngine();

    IVantorMotionSyncEngineLib* _engineHandle;
    EngineType _type;
    vtrString _name;
    VantorMotionSyncEngineVersion _version;
};

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
