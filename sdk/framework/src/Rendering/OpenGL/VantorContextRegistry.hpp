#pragma once

// What the per-context objects of the OpenGL renderer (shader sets, offscreen pools) share: the
// function tables resolved only under a current context, and a registry keyed by the context.
//
// Scene windows render on threads of their own and single-frame renders make short-lived
// contexts, so the registry takes a lock for every look-up and forgets a context's entry when
// the context is destroyed; a later context at the same address starts afresh.

#include <QMetaObject>

#include <mutex>
#include <unordered_map>

#include "Type/vtrType.hpp"

class QOpenGLContext;
class QOpenGLFunctions;

namespace Vantor
{
namespace Framework
{
namespace Rendering
{

/** Resolves functions for the current context; false (and nothing resolved) without one. */
vtrBool ResolveForCurrentContext(QOpenGLFunctions& functions);

class VantorContextRegistry
{
public:
    /**
     * Frees an entry whose context goes away. contextIsCurrent tells whether the context is
     * current on the calling thread, so its OpenGL objects may be deleted; otherwise the objects
     * go with the context and only the memory is freed.
     */
    typedef void (*ReleaseFunction)(void* instance, vtrBool contextIsCurrent);
    typedef void* (*CreateFunction)();

    explicit VantorContextRegistry(ReleaseFunction release);
    ~VantorContextRegistry();

    /** The entry of context, made with create and registered on first use. */
    void* FindOrCreate(QOpenGLContext* context, CreateFunction create);

    /** FindOrCreate for the current context; null without one. */
    void* FindOrCreateForCurrent(CreateFunction create);

    /** Take for the current context; null without one. */
    void* TakeForCurrent();

    /** The entry of context without creating one, or null. */
    void* Find(QOpenGLContext* context);

    /** Removes the entry of context and returns it (the caller frees it), or null. */
    void* Take(QOpenGLContext* context);

private:
    struct Entry
    {
        void* instance;
        QMetaObject::Connection destroyed;
    };

    void OnContextDestroyed(QOpenGLContext* context);

    ReleaseFunction _release;
    std::mutex _lock;
    std::unordered_map<QOpenGLContext*, Entry> _entries;
};

} // namespace Rendering
} // namespace Framework
} // namespace Vantor
