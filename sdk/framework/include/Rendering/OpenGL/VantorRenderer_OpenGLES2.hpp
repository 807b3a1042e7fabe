#pragma once

#include <QOpenGLFunctions>

#include <unordered_set>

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
    GLint _lastScissorBox[4];
};

/**
 * The OpenGL back end of the model renderer. Everything runs on the thread whose context was
 * current at construction. The shader set and the clipping managers read its settings, mask
 * buffers, current clipping contexts and texture table through the accessors below.
 */
class VantorRenderer_OpenGLES2 : public VantorRenderer, protected QOpenGLFunctions
{
    friend class VantorRenderer;
    friend class VantorClippingManager_OpenGLES2;

public:
    /** A rectangle of target pixels, lower left origin. */
    struct PixelRect
    {
        GLint X = 0;
        GLint Y = 0;
        GLint Width = 0;
        GLint Height = 0;
    };

    /** Frees the shader set of the current context. */
    static void DoStaticRelease();

    void Initialize(VantorModel* model) override;
    /**
     * Makes the two model render targets of a model with blend modes, sizes the draw order and
     * makes one record per offscreen group with its parent group.
     */
    void Initialize(VantorModel* model, vtrInt32 maskBufferCount) override;

    /**
     * Starts a split draw into the framebuffer bound now: saves the profile, draws the masks of
     * the frame and builds the draw order. Nothing without a model.
     */
    void PreDrawMeshes();
    /**
     * Draws positions first up to end - 1 of the combined draw order, except the drawables in
     * hidden and invisible ones; offscreen groups open and close as the part tree demands.
     * Positions outside 0 up to drawables + offscreens are left out.
     */
    void DrawMeshes(vtrInt32 first, vtrInt32 end, const std::unordered_set<int>& hidden);
    /** Closes the groups still open, innermost first, and restores the profile. */
    void PostDrawMeshes();

    /** A new mask buffer size for drawable masks; nothing when the model has none. */
    void SetDrawableClippingMaskBufferSize(vtrFloat32 width, vtrFloat32 height);
    void SetOffscreenClippingMaskBufferSize(vtrFloat32 width, vtrFloat32 height);
    /** The manager's mask buffer size; (0, 0) when the model has no drawable masks. */
    VantorVector2 GetDrawableClippingMaskBufferSize() const;
    VantorVector2 GetOffscreenClippingMaskBufferSize() const;
    /** The manager's mask render texture count; 0 when the model has no such masks. */
    vtrInt32 GetDrawableRenderTextureCount() const;
    vtrInt32 GetOffscreenRenderTextureCount() const;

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
    VantorRenderTarget_OpenGLES2* CopyRenderTarget(const VantorRenderTarget_OpenGLES2& source,
                                                   const PixelRect* rect = nullptr);
    /** CopyRenderTarget of the first model render target. */
    VantorRenderTarget_OpenGLES2* CopyOffscreenRenderTarget(const PixelRect* rect = nullptr);
    /**
     * The target pixels drawable can cover this frame, with a margin for filtering; the whole
     * target when the frame's mapping is not known to be the target's own.
     */
    PixelRect GetDrawablePixelRect(vtrInt32 drawableIndex) const;
    /** The first model render target, which a model with blend modes draws into; else null. */
    const VantorRenderTarget_OpenGLES2* GetModelRenderTarget() const;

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

    /** The fixed state of mesh drawing, and the anisotropy of the model textures. */
    void PreDraw();
    void PostDraw();
    /** The whole draw order into lastFbo, closing the groups left open at the end. */
    void DrawObjectLoop(GLint lastFbo, GLint lastViewport[4]);
    void RenderObject(vtrInt32 objectIndex, DrawableObjectType objectType);
    void DrawDrawable(vtrInt32 drawableIndex);
    /** Opens group offscreenIndex, closing first the open groups that do not contain it. */
    void AddOffscreen(vtrInt32 offscreenIndex);
    /** Closes open groups, innermost first, until one contains the object or none is open. */
    void SubmitDrawToParentOffscreen(vtrInt32 objectIndex, DrawableObjectType objectType);
    void DrawOffscreen(VantorOffscreenRenderTarget_OpenGLES2* offscreen);
    void DrawOffscreenOpenGL(VantorModel& model, VantorOffscreenRenderTarget_OpenGLES2* offscreen);
    void DrawMeshOpenGL(const VantorModel& model, vtrInt32 drawableIndex);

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
    /** The masks of the frame, or their matrices with high-precision masks. */
    void PrepareClippingMasks(GLint lastFbo, GLint lastViewport[4]);
    /** The sorted lists from the model's render orders. */
    void BuildDrawOrder();
    /** Closes every open group, innermost first. */
    void CloseOpenOffscreens();
    /** Redraws the masks of one context into mask buffer, just before what it clips. */
    void DrawHighPrecisionMask(VantorClippingContext_OpenGLES2* context,
                               VantorRenderTarget_OpenGLES2& maskBuffer, const VantorVector2& maskSize);
    /** Whether part lies on the way up from start (start included) to the root. */
    vtrBool IsPartOnPathToRoot(vtrInt32 start, vtrInt32 part) const;

    /**
     * The pixels of the whole model this frame. The model's targets and the groups' targets
     * are cleared and drawn out only there: nothing of the model lies outside it. Left as it is
     * for a model that has neither.
     */
    void UpdateModelPixelRect();
    /** The pixels of drawables first up to end - 1 under the model's matrix, with a margin. */
    PixelRect PixelRectOfDrawables(vtrInt32 first, vtrInt32 end) const;
    /** Limits clears and draws to rect until EndScissor. */
    void BeginScissor(const PixelRect& rect);
    void EndScissor();

    vtrBool _hasAnisotropicFiltering;
    PixelRect _modelPixelRect;
    GLuint _currentFbo;
    VantorOffscreenRenderTarget_OpenGLES2* _currentOffscreen;
    GLuint _modelRootFbo;
    GLint _viewport[4];
    /** The context whose high-precision mask the mask buffer holds this frame, and that buffer. */
    const void* _maskInBuffer[2];
};

} // namespace Rendering
} // namespace Framework
} // namespace Vantor
