/*
 * Keeps one pool of offscreen render targets per OpenGL context and lends targets from it. A
 * holder looks up the pool of whichever context is current at each call, so taking, testing and
 * returning a target must happen under the same context. A pool ends through ReleaseInstance or
 * when the registry sees its context destroyed.
 */
#include "Rendering/OpenGL/VantorOffscreenManager_OpenGLES2.hpp"

#include "VantorContextRegistry.hpp"

namespace Vantor
{
namespace Framework
{
namespace Rendering
{

VantorContextRegistry& VantorOffscreenManager_OpenGLES2::Registry()
{
    static VantorContextRegistry registry(
        [](void* instance, vtrBool contextIsCurrent)
        {
            auto* manager = static_cast<VantorOffscreenManager_OpenGLES2*>(instance);
            // Runs before the delete because the destructor only tests whether some context is
            // current, which may be a different one here. The list is empty afterwards, so the
            // destructor's own call finds nothing to release.
            manager->ReleaseTargets(contextIsCurrent);
            delete manager;
        });
    return registry;
}

VantorOffscreenManager_OpenGLES2* VantorOffscreenManager_OpenGLES2::GetInstance()
{
    return static_cast<VantorOffscreenManager_OpenGLES2*>(
        Registry().FindOrCreateForCurrent([]() -> void* { return new VantorOffscreenManager_OpenGLES2(); }));
}

void VantorOffscreenManager_OpenGLES2::ReleaseInstance()
{
    // Taking the entry out also cuts its link to the context's destruction signal, so the pool is
    // not freed a second time. Without a current context this deletes null, which does nothing.
    delete static_cast<VantorOffscreenManager_OpenGLES2*>(Registry().TakeForCurrent());
}

VantorOffscreenManager_OpenGLES2::~VantorOffscreenManager_OpenGLES2()
{
    ReleaseTargets(QOpenGLContext::currentContext() != nullptr);
}

void VantorOffscreenManager_OpenGLES2::ReleaseTargets(vtrBool contextIsCurrent)
{
    for (vtrInt32 i = 0; i < _renderTargets.GetSize(); ++i)
    {
        if (contextIsCurrent)
        {
            _renderTargets[i].renderTarget->DestroyRenderTarget();
        }
        VtrDelete(_renderTargets[i].renderTarget);
    }
    _renderTargets.Clear();
}

VantorRenderTarget_OpenGLES2* VantorOffscreenManager_OpenGLES2::GetOffscreenRenderTarget(vtrUint32 width,
                                                                                         vtrUint32 height)
{
    VantorRenderTarget_OpenGLES2* target = GetUnusedOffscreenRenderTarget();
    if (target == nullptr)
    {
        target = CreateOffscreenRenderTarget();
        target->CreateRenderTarget(width, height, 0);
        return target;
    }
    // A reused 256x256 target asked for as 512x256 is rebuilt; one of equal size keeps its texture
    // and its old pixels.
    if (target->GetBufferWidth() != width || target->GetBufferHeight() != height)
    {
        target->CreateRenderTarget(width, height, 0);
    }
    return target;
}

void VantorOffscreenRenderTarget_OpenGLES2::SetOffscreenRenderTarget(vtrUint32 width, vtrUint32 height)
{
    // This branch is also taken without a current context, and the pointer then becomes null.
    if (!GetUsingRenderTextureState())
    {
        VantorOffscreenManager_OpenGLES2* manager = VantorOffscreenManager_OpenGLES2::GetInstance();
        _renderTarget = manager != nullptr ? manager->GetOffscreenRenderTarget(width, height) : nullptr;
        return;
    }
    if (_renderTarget->GetBufferWidth() != width || _renderTarget->GetBufferHeight() != height)
    {
        _renderTarget->CreateRenderTarget(width, height, 0);
    }
}

vtrBool VantorOffscreenRenderTarget_OpenGLES2::GetUsingRenderTextureState() const
{
    VantorOffscreenManager_OpenGLES2* manager = VantorOffscreenManager_OpenGLES2::GetInstance();
    return manager != nullptr && manager->GetUsingRenderTextureState(_renderTarget);
}

void VantorOffscreenRenderTarget_OpenGLES2::StopUsingRenderTexture()
{
    VantorOffscreenManager_OpenGLES2* manager = VantorOffscreenManager_OpenGLES2::GetInstance();
    if (manager != nullptr)
    {
        manager->StopUsingRenderTexture(_renderTarget);
    }
    _renderTarget = nullptr;
}

} // namespace Rendering
} // namespace Framework
} // namespace Vantor
