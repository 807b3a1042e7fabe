#pragma once

// Render textures of offscreen groups: one pool per OpenGL context that lends a target while a
// group is open, and the per-group record of a renderer that knows its index, its parent group
// and the target it borrows.

#include "../../Type/vtrType.hpp"
#include "../../Type/vtrVector.hpp"
#include "../../VantorAllocation.hpp"
#include "VantorRenderTarget_OpenGLES2.hpp"

namespace Vantor
{
namespace Framework
{
namespace Rendering
{

/** The pool itself: targets with their in-use flags, found by linear scan. */
class VantorContextRegistry;

template <class RenderTargetType> class IVantorOffscreenManager
{
public:
    struct VantorRenderTargetContainer
    {
        RenderTargetType* renderTarget; // owned by the pool
        vtrBool inUse;
    };

    virtual ~IVantorOffscreenManager() {}

    /** Marks the first free target in use and returns it, or null. */
    RenderTargetType* GetUnusedOffscreenRenderTarget()
    {
        for (vtrInt32 i = 0; i < _renderTargets.GetSize(); ++i)
        {
            if (!_renderTargets[i].inUse)
            {
                _renderTargets[i].inUse = true;
                return _renderTargets[i].renderTarget;
            }
        }
        return nullptr;
    }

    /** Appends a new target, in use and not yet created in OpenGL. */
    RenderTargetType* CreateOffscreenRenderTarget()
    {
        VantorRenderTargetContainer container;
        container.renderTarget = VTR_NEW RenderTargetType();
        container.inUse = true;
        _renderTargets.PushBack(container);
        return container.renderTarget;
    }

    /** The in-use flag of target's container; false for a target the pool does not hold. */
    vtrBool GetUsingRenderTextureState(const RenderTargetType* renderTarget) const
    {
        const vtrInt32 i = FindContainer(renderTarget);
        return i >= 0 && _renderTargets[i].inUse;
    }

    /** Gives target back; a target the pool does not hold is ignored. */
    void StopUsingRenderTexture(const RenderTargetType* renderTarget)
    {
        const vtrInt32 i = FindContainer(renderTarget);
        if (i >= 0)
        {
            _renderTargets[i].inUse = false;
        }
    }

    /** Number of targets in the pool. */
    vtrInt32 GetRenderTargetCount() const { return _renderTargets.GetSize(); }

protected:
    vtrInt32 FindContainer(const RenderTargetType* renderTarget) const
    {
        if (renderTarget == nullptr)
        {
            return -1;
        }
        for (vtrInt32 i = 0; i < _renderTargets.GetSize(); ++i)
        {
            if (_renderTargets[i].renderTarget == renderTarget)
            {
                return i;
            }
        }
        return -1;
    }

    vtrVector<VantorRenderTargetContainer> _renderTargets;
};

/** The pool of one OpenGL context. */
class VantorOffscreenManager_OpenGLES2 : public IVantorOffscreenManager<VantorRenderTarget_OpenGLES2>
{
public:
    /** The pool of the current context, made on first use; null without a context. */
    static VantorOffscreenManager_OpenGLES2* GetInstance();

    /** Deletes the current context's pool; nothing without a context or a pool. */
    static void ReleaseInstance();

    /** Lends a target of width × height, reusing a free one (resized in place when needed). */
    VantorRenderTarget_OpenGLES2* GetOffscreenRenderTarget(vtrUint32 width, vtrUint32 height);

    /** Destroys every pool target in OpenGL and frees it. */
    ~VantorOffscreenManager_OpenGLES2() override;

private:
    VantorOffscreenManager_OpenGLES2() = default;

    /** Frees the targets; their OpenGL objects only when the context is current. */
    void ReleaseTargets(vtrBool contextIsCurrent);

    static VantorContextRegistry& Registry();
};

/** The record of one offscreen group of one renderer; it owns nothing. */
template <class OffscreenType, class RenderTargetType> class IVantorOffscreenRenderTarget
{
public:
    IVantorOffscreenRenderTarget()
        : _renderTarget(nullptr), _offscreenIndex(-1), _parentPartOffscreen(nullptr), _oldOffscreen(nullptr)
    {
    }
    IVantorOffscreenRenderTarget(const IVantorOffscreenRenderTarget&) = default;
    IVantorOffscreenRenderTarget& operator=(const IVantorOffscreenRenderTarget&) = default;
    virtual ~IVantorOffscreenRenderTarget() {}

    void SetOffscreenIndex(vtrInt32 offscreenIndex) { _offscreenIndex = offscreenIndex; }
    vtrInt32 GetOffscreenIndex() const { return _offscreenIndex; }

    void SetParentPartOffscreen(OffscreenType* parent) { _parentPartOffscreen = parent; }
    OffscreenType* GetParentPartOffscreen() const { return _parentPartOffscreen; }

    void SetOldOffscreen(OffscreenType* old) { _oldOffscreen = old; }
    OffscreenType* GetOldOffscreen() const { return _oldOffscreen; }

    RenderTargetType* GetRenderTarget() const { return _renderTarget; }

protected:
    RenderTargetType* _renderTarget; // borrowed from the current context's pool
    vtrInt32 _offscreenIndex;
    OffscreenType* _parentPartOffscreen;
    OffscreenType* _oldOffscreen;
};

class VantorOffscreenRenderTarget_OpenGLES2
    : public IVantorOffscreenRenderTarget<VantorOffscreenRenderTarget_OpenGLES2, VantorRenderTarget_OpenGLES2>
{
public:
    /** Holds a lent target of width × height afterwards. */
    void SetOffscreenRenderTarget(vtrUint32 width, vtrUint32 height);

    /** Whether the record's target is lent in the current context's pool. */
    vtrBool GetUsingRenderTextureState() const;

    /** Gives the target back to the current context's pool and forgets it. */
    void StopUsingRenderTexture();
};

} // namespace Rendering
} // namespace Framework
} // namespace Vantor
