#pragma once

#include <QOpenGLFunctions>

#include "../../Type/vtrMap.hpp"
#include "../../Type/vtrVector.hpp"
#include "../VantorRenderer.hpp"
#include "VantorClippingManager_OpenGLES2.hpp"
#include "VantorOffscreenManager_OpenGLES2.hpp"
#include "VantorRenderTarget_OpenGLES2.hpp"

namespace Vantor
{
namespace Framework
{
namespace Rendering
{

/** The OpenGL state the renderer touches, saved before a model draw and put back after it. */
class VantorRendererProfile_OpenGLES2 : protected QOpenGLFunctions
{
public:
    VantorRendererProfile_OpenGLES2();
    virtual ~VantorRendererProfile_OpenGLES2();

    void Save();
    void Restore();

    /** Enables capability when enabled is 1, else disables it. */
    void SetGlEnable(GLenum capability, GLboolean enabled);
    /** Enables attribute array index when enabled is not 0, else disables it. */
    void SetGlEnableVertexAttribArray(GLuint index, GLint enabled);

private:
    GLint _lastArrayBufferBinding;
    GLint _lastElementArrayBufferBinding;
    GLint _lastProgram;
    GLint _lastActiveTexture;
    GLint _lastTexture0Binding2D;
    GLint _lastTexture1Binding2D;
    GLint _lastVertexAttribArrayEnabled[4];
    GLboolean _lastScissorTest;
    GLboolean _lastBlend;
    GLboolean _lastStencilTest;
    GLboolean _lastDepthTest;
    GLboolean _lastCullFace;
    GLint _lastFrontFace;
    GLboolean _lastColorMask[4];
    GLint _lastBlending[4];
};

/**
 * The OpenGL back end of the model renderer. Everything runs on the thread whose context was
 * current at construction. The shader set and the clipping managers read its settings, mask
 * buffers, current clipping contexts and texture table through the accessors below.
 */
class VantorRenderer_OpenGLES2 : public VantorRenderer, protected QOpenGLFunctions
{
    friend class VantorRenderer;

public:
    /** Frees the shader set of the current context. */
    static void DoStaticRelease();

    void Initialize(VantorModel* model) override;
    /**
     * Makes the two model render targets of a model with blend modes, sizes the draw order and
     * makes one record per offscreen group with its parent group.
     */
    void Initialize(VantorModel* model, vtrInt32 maskBufferCount) override;

    /** Stores an OpenGL texture name for a model texture index. */
    void BindTexture(vtrUint32 modelTextureIndex, vtrUint32 glTextureIndex);
    const vtrMap<vtrInt32, vtrUint32>& GetBindedTextures() const;
    /** The name stored for index, or 0xFFFFFFFF when it is 0; an unknown index is added with 0. */
    vtrUint32 GetBindedTextureId(vtrInt32 textureIndex);

    VantorRenderTarget_OpenGLES2* GetDrawableMaskBuffer(vtrInt32 index);
    VantorRenderTarget_OpenGLES2* GetOffscreenMaskBuffer(vtrInt32 index);

    void SetClippingContextBufferForMask(VantorClippingContext_OpenGLES2* clip);
    VantorClippingContext_OpenGLES2* GetClippingContextBufferForMask() const;
    void SetClippingContextBufferForDrawable(VantorClippingContext_OpenGLES2* clip);
    VantorClippingContext_OpenGLES2* GetClippingContextBufferForDrawable() const;
    void SetClippingContextBufferForOffscreen(VantorClippingContext_OpenGLES2* clip);
    VantorClippingContext_OpenGLES2* GetClippingContextBufferForOffscreen() const;

    /** A mask is being drawn into a mask buffer. */
    vtrBool IsGeneratingMask() const;

    /** The offscreen group that receives drawing now, or null. */
    VantorOffscreenRenderTarget_OpenGLES2* GetCurrentOffscreen() const;

    /**
     * Copies source into the second model render target and returns that target; only models
     * with blend modes have the two, and for any other this answers null.
     */
    VantorRenderTarget_OpenGLES2* CopyRenderTarget(const VantorRenderTarget_OpenGLES2& source);
    /** CopyRenderTarget of the first model render target. */
    VantorRenderTarget_OpenGLES2* CopyOffscreenRenderTarget();

    /** Texture barriers are not used. */
    static vtrBool CanUseTextureBarrier();

    ~VantorRenderer_OpenGLES2() override;

protected:
    VantorRenderer_OpenGLES2(vtrUint32 width, vtrUint32 height);

    void DoDrawModel() override;
    void SaveProfile() override;
    void RestoreProfile() override;
    void BeforeDrawModelRenderTarget() override;
    void AfterDrawModelRenderTarget() override;

    /** Gives each offscreen record the record of the nearest enclosing group. */
    void SetupParentOffscreens(const VantorModel* model, vtrInt32 offscreenCount);

    vtrMap<vtrInt32, vtrUint32> _textures;
    vtrVector<vtrInt32> _sortedObjectsIndexList;
    vtrVector<DrawableObjectType> _sortedObjectsTypeList;
    VantorRendererProfile_OpenGLES2 _rendererProfile;
    VantorClippingManager_OpenGLES2* _drawableClippingManager;
    VantorClippingManager_OpenGLES2* _offscreenClippingManager;
    VantorClippingContext_OpenGLES2* _clippingContextBufferForMask;
    VantorClippingContext_OpenGLES2* _clippingContextBufferForDrawable;
    VantorClippingContext_OpenGLES2* _clippingContextBufferForOffscreen;
    vtrVector<VantorRenderTarget_OpenGLES2> _modelRenderTargets;
    vtrVector<VantorRenderTarget_OpenGLES2> _drawableMasks;
    vtrVector<VantorRenderTarget_OpenGLES2> _offscreenMasks;
    vtrVector<VantorOffscreenRenderTarget_OpenGLES2> _offscreenList;
    GLuint _currentFbo;
    VantorOffscreenRenderTarget_OpenGLES2* _currentOffscreen;
    GLuint _modelRootFbo;
    GLint _viewport[4];
};

} // namespace Rendering
} // namespace Framework
} // namespace Vantor
