#include "VantorContextRegistry.hpp"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QThread>

#include <memory>

namespace Vantor
{
namespace Framework
{
namespace Rendering
{

vtrBool ResolveForCurrentContext(QOpenGLFunctions& functions)
{
    if (QOpenGLContext::currentContext() == nullptr)
    {
        return false;
    }
    functions.initializeOpenGLFunctions();
    return true;
}

namespace
{

/**
 * Makes a context that is about to be destroyed current for its clean-up and afterwards puts
 * back whatever was current before. A context current on this thread is used as it is; another
 * one can only be made current here on the GUI thread, where an offscreen surface may be made.
 */
class CurrentForCleanUp
{
public:
    explicit CurrentForCleanUp(QOpenGLContext* context)
        : _previous(QOpenGLContext::currentContext()),
          _previousSurface(_previous != nullptr ? _previous->surface() : nullptr), _switched(false)
    {
        if (_previous == context)
        {
            _current = true;
            return;
        }
        _current = false;
        QCoreApplication* app = QCoreApplication::instance();
        if (app == nullptr || QThread::currentThread() != app->thread() || context->thread() != app->thread())
        {
            return;
        }
        _surface = std::make_unique<QOffscreenSurface>(context->screen());
        _surface->setFormat(context->format());
        _surface->create();
        if (_surface->isValid() && context->makeCurrent(_surface.get()))
        {
            _current = true;
            _switched = true;
            _context = context;
        }
    }

    ~CurrentForCleanUp()
    {
        if (!_switched)
        {
            return;
        }
        _context->doneCurrent();
        if (_previous != nullptr && _previousSurface != nullptr)
        {
            _previous->makeCurrent(_previousSurface);
        }
    }

    vtrBool IsCurrent() const { return _current; }

private:
    QOpenGLContext* _previous;
    QSurface* _previousSurface;
    std::unique_ptr<QOffscreenSurface> _surface;
    QOpenGLContext* _context = nullptr;
    vtrBool _switched;
    vtrBool _current;
};

} // namespace

VantorContextRegistry::VantorContextRegistry(ReleaseFunction release) : _release(release) {}

VantorContextRegistry::~VantorContextRegistry()
{
    // Process exit: the contexts still alive keep their objects; only the signal links go.
    for (auto& [context, entry] : _entries)
    {
        QObject::disconnect(entry.destroyed);
    }
}

void* VantorContextRegistry::FindOrCreate(QOpenGLContext* context, CreateFunction create)
{
    std::lock_guard<std::mutex> guard(_lock);
    auto found = _entries.find(context);
    if (found != _entries.end())
    {
        return found->second.instance;
    }
    void* instance = create();
    if (instance == nullptr)
    {
        return nullptr;
    }
    // Direct: the signal comes from the thread that destroys the context, before the native
    // context goes, which is the last moment its objects can be deleted.
    QMetaObject::Connection destroyed = QObject::connect(
        context, &QOpenGLContext::aboutToBeDestroyed, context,
        [this, context]() { OnContextDestroyed(context); }, Qt::DirectConnection);
    _entries.emplace(context, Entry{instance, destroyed});
    return instance;
}

void* VantorContextRegistry::FindOrCreateForCurrent(CreateFunction create)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context != nullptr ? FindOrCreate(context, create) : nullptr;
}

void* VantorContextRegistry::TakeForCurrent()
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context != nullptr ? Take(context) : nullptr;
}

void* VantorContextRegistry::Find(QOpenGLContext* context)
{
    std::lock_guard<std::mutex> guard(_lock);
    auto found = _entries.find(context);
    return found != _entries.end() ? found->second.instance : nullptr;
}

void* VantorContextRegistry::Take(QOpenGLContext* context)
{
    std::lock_guard<std::mutex> guard(_lock);
    auto found = _entries.find(context);
    if (found == _entries.end())
    {
        return nullptr;
    }
    void* instance = found->second.instance;
    QObject::disconnect(found->second.destroyed);
    _entries.erase(found);
    return instance;
}

void VantorContextRegistry::OnContextDestroyed(QOpenGLContext* context)
{
    void* instance = Take(context);
    if (instance == nullptr)
    {
        return;
    }
    CurrentForCleanUp current(context);
    _release(instance, current.IsCurrent());
}

} // namespace Rendering
} // namespace Framework
} // namespace Vantor
