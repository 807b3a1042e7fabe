/*
 * Owns the processors created for one engine and the handle to its library, and takes them down in
 * that order. Close is the regular way out and ends with the controller deleting the engine. The
 * destructor runs the same steps for an engine deleted directly; ShutDownEngine clears the handle,
 * so running it twice does no harm.
 */
#include "MotionSync/IVantorMotionSyncEngine.hpp"

#include "MotionSync/IVantorMotionSyncEngineLib.hpp"
#include "MotionSync/IVantorMotionSyncProcessor.hpp"
#include "MotionSync/VantorMotionSyncEngineController.hpp"
#include "VantorAllocation.hpp"

namespace Vantor
{
namespace Framework
{
namespace MotionSync
{

IVantorMotionSyncEngine::IVantorMotionSyncEngine(IVantorMotionSyncEngineLib* engineHandle, EngineType type,
                                                 const vtrString& name,
                                                 const VantorMotionSyncEngineVersion& version)
    : _engineHandle(engineHandle), _type(type), _name(name), _version(version)
{
}

IVantorMotionSyncEngine::~IVantorMotionSyncEngine()
{
    // Only an engine deleted without Close gets here with anything left.
    ReleaseAllProcessor();
    ShutDownEngine();
}

void IVantorMotionSyncEngine::ReleaseAllProcessor()
{
    if (IsClosed())
    {
        return;
    }
    // Each Close takes its processor out of _processors.
    const vtrVector<IVantorMotionSyncProcessor*> processors = _processors;
    // Looping over _processors itself would miss entries: with two, closing the first moves the
    // second to index 0 while i goes on to 1.
    for (vtrInt32 i = 0; i < processors.GetSize(); ++i)
    {
        processors[i]->Close();
    }
}

void IVantorMotionSyncEngine::ShutDownEngine()
{
    if (_engineHandle == nullptr)
    {
        return;
    }
    // The engine is disposed of while its library is still loaded.
    _engineHandle->DisposeEngine();
    _engineHandle->UnloadLibrary();
    VtrDelete(_engineHandle);
    _engineHandle = nullptr;
}

void IVantorMotionSyncEngine::Close(vtrBool force)
{
    if (IsClosed())
    {
        return;
    }
    if (_processors.GetSize() > 0)
    {
        if (!force)
        {
            // Without force, an engine that still has processors stays open and unchanged.
            return;
        }
        ReleaseAllProcessor();
    }
    ShutDownEngine();
    VantorMotionSyncEngineController::DeleteAssociation(this); // deletes this
}

// Deletes the processor only if it is in this engine's list; an unknown pointer is left alone.
void IVantorMotionSyncEngine::DeleteAssociation(IVantorMotionSyncProcessor* processor)
{
    for (vtrInt32 i = 0; i < _processors.GetSize(); ++i)
    {
        if (_processors[i] == processor)
        {
            _processors.Remove(i);
            VtrDelete(processor);
            return;
        }
    }
}

} // namespace MotionSync
} // namespace Framework
} // namespace Vantor
