/*
 * Draws a model's meshes with OpenGL ES 2, clipped by masks and gathered into offscreen groups
 * where the model has them. A frame runs whole through DoDrawModel, or in steps: PreDrawMeshes,
 * DrawMeshes for ranges of the draw order, then PostDrawMeshes. Both ways measure the model's
 * extent in pixels, clear the model's own target if it has one, prepare the masks, build the draw
 * order and pass the objects to DrawDrawable or AddOffscreen. Open groups form a chain that starts
 * at _currentOffscreen; before an object is drawn, groups that do not contain it are drawn out
 * into what lies beneath.
 */
#include "Rendering/OpenGL/VantorRenderer_OpenGLES2.hpp"

#include <QOpenGLContext>

#include <cmath>

#include "Model/VantorModel.hpp"
#include "Rendering/OpenGL/VantorShader_OpenGLES2.hpp"
#include "Utils/VantorDebug.hpp"
#include "VantorAllocation.hpp"
#include "VantorContextRegistry.hpp"

namespace Vantor
{
namespace Framework
{
namespace Rendering
{

namespace
{

// The two triangles of a full-target quad, over the corners of the shader set's quad arrays.
const GLushort QuadIndices[] = {0, 1, 2, 2, 1, 3};

// Goes to glTexParameterf only after CurrentContextHasAnisotropicFiltering has found one of the
// two extensions that define it.
const GLenum TextureMaxAnisotropy = 0x84FE;

// Answers for the context that is current at the time of the call, and false when there is none.
// The renderer asks once, in its constructor, and keeps the answer.
vtrBool CurrentContextHasAnisotropicFiltering()
{
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    return context != nullptr && (context->hasExtension("GL_EXT_texture_filter_anisotropic") ||
                                  context->hasExtension("GL_ARB_texture_filter_anisotropic"));
}

// Leaves the list empty, so a second call on the same list does nothing.
void DestroyValidTargets(vtrVector<VantorRenderTarget_OpenGLES2>& targets)
{
    for (vtrInt32 i = 0; i < targets.GetSize(); ++i)
    {
        if (targets[i].IsValid())
        {
            targets[i].DestroyRenderTarget();
        }
    }
    targets.Clear();
}

// Replaces the whole list, so pointers into it from before the call must not be used afterwards.
// The size is cut down to whole pixels: 256.7 becomes 256.
void MakeMaskBuffers(vtrVector<VantorRenderTarget_OpenGLES2>& buffers, vtrInt32 count,
                     const VantorVector2& size)
{
    DestroyValidTargets(buffers);
    for (vtrInt32 i = 0; i < count; ++i)
    {
        VantorRenderTarget_OpenGLES2 target;
        target.CreateRenderTarget(static_cast<vtrUint32>(size.X), static_cast<vtrUint32>(size.Y), 0);
        buffers.PushBack(target);
    }
}

// A new manager of kind at a new mask size, keeping the old one's mask texture count.
void RemakeManager(VantorClippingManager_OpenGLES2*& manager, VantorModel* model, vtrFloat32 width,
                   vtrFloat32 height, VantorRenderer::DrawableObjectType kind)
{
    // A null manager means the model uses no masks of this kind, and it stays null: a size alone
    // does not create one.
    if (manager == nullptr || model == nullptr)
    {
        return;
    }
    // Read before the delete below, since the new manager needs the count of the old one. The mask
    // targets are not touched here; PrepareClippingMasks compares their size with the manager's
    // and remakes them on the next frame.
    const vtrInt32 count = manager->GetRenderTextureCount();
    VtrDelete(manager);
    manager = VTR_NEW VantorClippingManager_OpenGLES2();
    manager->SetClippingMaskBufferSize(width, height);
    manager->Initialize(*model, count, kind);
}

using PixelRect = VantorRenderer_OpenGLES2::PixelRect;

// Rasterisation and linear filtering reach one pixel past the exact extent; two are kept.
const vtrFloat32 PixelMargin = 2.0f;

/** The extent of points in normalized device coordinates, as whole pixels of a width x height target. */
struct Extent
{
    vtrFloat32 minX = 1.0f;
    vtrFloat32 minY = 1.0f;
    vtrFloat32 maxX = -1.0f;
    vtrFloat32 maxY = -1.0f;
    // While this is true the four start values above are ignored: the first point replaces them
    // all, even one outside -1 to 1.
    vtrBool empty = true;

    void Add(vtrFloat32 x, vtrFloat32 y)
    {
        minX = empty || x < minX ? x : minX;
        minY = empty || y < minY ? y : minY;
        maxX = empty || x > maxX ? x : maxX;
        maxY = empty || y > maxY ? y : maxY;
        empty = false;
    }

    /**
     * Adds (x, y) under the column-major matrix m; false, adding nothing, for a point behind the
     * eye, which clipping turns into a shape its projection does not bound.
     */
    vtrBool AddProjected(const vtrFloat32* m, vtrFloat32 x, vtrFloat32 y)
    {
        // The point has z = 0, so the third column of the matrix (m[8] to m[11]) drops out of all
        // three sums.
        const vtrFloat32 w = m[3] * x + m[7] * y + m[15];
        const vtrFloat32 cx = (m[0] * x + m[4] * y + m[12]) / w;
        const vtrFloat32 cy = (m[1] * x + m[5] * y + m[13]) / w;
        // Written as !(w > 0) rather than w <= 0 so that a NaN fails too. The divisions above may
        // already have given an infinity or a NaN; neither reaches the extent.
        if (!(w > 0.0f) || !std::isfinite(cx) || !std::isfinite(cy))
        {
            return false;
        }
        Add(cx, cy);
        return true;
    }

    // Maps -1..1 to 0..width and 0..height, rounds outwards, adds the margin and clamps to the
    // target. With a width of 100, minX = -0.5 and maxX = 0.5, left is floor(25 - 2) = 23, right
    // is ceil(75 + 2) = 77, and the rectangle is 54 wide. An extent wholly off the target, such as
    // 2 to 3, clamps to 100 on both sides and gets a width of 0.
    PixelRect ToPixels(vtrFloat32 width, vtrFloat32 height) const
    {
        if (empty)
        {
            return PixelRect();
        }
        // Clamping happens in floating point, before the casts to GLint, because converting a
        // float too large for the integer type is undefined.
        const auto clamp = [](vtrFloat32 value, vtrFloat32 high)
        { return value < 0.0f ? 0.0f : (value > high ? high : value); };
        const vtrFloat32 left = clamp(std::floor((minX * 0.5f + 0.5f) * width - PixelMargin), width);
        const vtrFloat32 bottom = clamp(std::floor((minY * 0.5f + 0.5f) * height - PixelMargin), height);
        const vtrFloat32 right = clamp(std::ceil((maxX * 0.5f + 0.5f) * width + PixelMargin), width);
        const vtrFloat32 top = clamp(std::ceil((maxY * 0.5f + 0.5f) * height + PixelMargin), height);
        PixelRect rect;
        rect.X = static_cast<GLint>(left);
        rect.Y = static_cast<GLint>(bottom);
        rect.Width = static_cast<GLint>(right - left);
        rect.Height = static_cast<GLint>(top - bottom);
        return rect;
    }
};

// The fallback where no tighter bound can be trusted: it costs more pixels but leaves none out.
PixelRect WholeTarget(vtrFloat32 width, vtrFloat32 height)
{
    PixelRect rect;
    rect.Width = static_cast<GLint>(width);
    rect.Height = static_cast<GLint>(height);
    return rect;
}

/**
 * Where the high-precision mask of context is read: the clipped objects' bounds under the mask
 * matrix. The rest of the mask buffer is neither cleared nor drawn.
 */
PixelRect MaskPixelRect(const VantorClippingContext_OpenGLES2& context, const VantorVector2& maskSize)
{
    const vtrFloat32* m = context._matrixForMask.GetArray();
    const vtrRectF* bounds = context._allClippedDrawRect;
    const vtrFloat32 xs[] = {bounds->X, bounds->GetRight()};
    const vtrFloat32 ys[] = {bounds->Y, bounds->GetBottom()};
    // Four corners are enough: while they all lie in front of the eye, the projected rectangle
    // stays inside the box around its projected corners. A single corner that fails makes the
    // whole mask the answer.
    Extent extent;
    for (const vtrFloat32 x : xs)
    {
        for (const vtrFloat32 y : ys)
        {
            if (!extent.AddProjected(m, x, y))
            {
                return WholeTarget(maskSize.X, maskSize.Y);
            }
        }
    }
    return extent.ToPixels(maskSize.X, maskSize.Y);
}

} // namespace

// ---- Profile ------------------------------------------------------------------------------

VantorRendererProfile_OpenGLES2::VantorRendererProfile_OpenGLES2()
    : _lastArrayBufferBinding(0), _lastElementArrayBufferBinding(0), _lastProgram(0), _lastActiveTexture(0),
      _lastTexture0Binding2D(0), _lastTexture1Binding2D(0), _lastVertexAttribArrayEnabled{0, 0, 0, 0},
      _lastScissorTest(GL_FALSE), _lastBlend(GL_FALSE), _lastStencilTest(GL_FALSE), _lastDepthTest(GL_FALSE),
      _lastCullFace(GL_FALSE), _lastFrontFace(0), _lastColorMask{GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE},
      _lastBlending{0, 0, 0, 0}, _lastScissorBox{0, 0, 0, 0}
{
    // The GL functions are resolved for the context current now, so a profile has to be
    // constructed while one is current.
    ResolveForCurrentContext(*this);
}

VantorRendererProfile_OpenGLES2::~VantorRendererProfile_OpenGLES2() {}

void VantorRendererProfile_OpenGLES2::SetGlEnable(GLenum capability, GLboolean enabled)
{
    if (enabled == GL_TRUE)
    {
        glEnable(capability);
    }
    else
    {
        glDisable(capability);
    }
}

void VantorRendererProfile_OpenGLES2::SetGlEnableVertexAttribArray(GLuint index, GLint enabled)
{
    if (enabled != 0)
    {
        glEnableVertexAttribArray(index);
    }
    else
    {
        glDisableVertexAttribArray(index);
    }
}

// There is one slot for each value, so calls do not nest: a second Save before Restore overwrites
// what the first one kept.
void VantorRendererProfile_OpenGLES2::Save()
{
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &_lastArrayBufferBinding);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &_lastElementArrayBufferBinding);
    glGetIntegerv(GL_CURRENT_PROGRAM, &_lastProgram);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &_lastActiveTexture);
    // GL_TEXTURE_BINDING_2D reports the binding of the active unit only, so each unit is made
    // active before its query. The caller's active unit had to be read before this line, and unit
    // 0 is the active one when Save returns.
    glActiveTexture(GL_TEXTURE1);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &_lastTexture1Binding2D);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &_lastTexture0Binding2D);
    // Attributes 0 to 3 are covered, and only their enabled flags.
    for (GLuint i = 0; i < 4; ++i)
    {
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &_lastVertexAttribArrayEnabled[i]);
    }
    _lastScissorTest = glIsEnabled(GL_SCISSOR_TEST);
    glGetIntegerv(GL_SCISSOR_BOX, _lastScissorBox);
    _lastStencilTest = glIsEnabled(GL_STENCIL_TEST);
    _lastDepthTest = glIsEnabled(GL_DEPTH_TEST);
    _lastCullFace = glIsEnabled(GL_CULL_FACE);
    _lastBlend = glIsEnabled(GL_BLEND);
    glGetIntegerv(GL_FRONT_FACE, &_lastFrontFace);
    glGetBooleanv(GL_COLOR_WRITEMASK, _lastColorMask);
    // The colour and alpha factors are kept apart because glBlendFuncSeparate may have set them
    // differently; Restore passes them back in this same order.
    glGetIntegerv(GL_BLEND_SRC_RGB, &_lastBlending[0]);
    glGetIntegerv(GL_BLEND_DST_RGB, &_lastBlending[1]);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &_lastBlending[2]);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &_lastBlending[3]);
}

// Writes back what the last Save read. Without a Save before it, it would apply the constructor's
// start values, among them 0 as the active texture and front face, which GL does not accept.
void VantorRendererProfile_OpenGLES2::Restore()
{
    glUseProgram(static_cast<GLuint>(_lastProgram));
    for (GLuint i = 0; i < 4; ++i)
    {
        SetGlEnableVertexAttribArray(i, _lastVertexAttribArrayEnabled[i]);
    }
    SetGlEnable(GL_SCISSOR_TEST, _lastScissorTest);
    glScissor(_lastScissorBox[0], _lastScissorBox[1], _lastScissorBox[2], _lastScissorBox[3]);
    SetGlEnable(GL_STENCIL_TEST, _lastStencilTest);
    SetGlEnable(GL_DEPTH_TEST, _lastDepthTest);
    SetGlEnable(GL_CULL_FACE, _lastCullFace);
    SetGlEnable(GL_BLEND, _lastBlend);
    glFrontFace(static_cast<GLenum>(_lastFrontFace));
    glColorMask(_lastColorMask[0], _lastColorMask[1], _lastColorMask[2], _lastColorMask[3]);
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(_lastArrayBufferBinding));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLuint>(_lastElementArrayBufferBinding));
    // glBindTexture acts on the active unit, so each unit is selected before its texture is bound
    // again. The caller's own active unit is set last, or these two selections would replace it.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(_lastTexture1Binding2D));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(_lastTexture0Binding2D));
    glActiveTexture(static_cast<GLenum>(_lastActiveTexture));
    glBlendFuncSeparate(static_cast<GLenum>(_lastBlending[0]), static_cast<GLenum>(_lastBlending[1]),
                        static_cast<GLenum>(_lastBlending[2]), static_cast<GLenum>(_lastBlending[3]));
}

// ---- Renderer -----------------------------------------------------------------------------

void VantorRenderer_OpenGLES2::DoStaticRelease()
{
    // The shader set is reached through a static instance and not owned by any one renderer, which
    // is why the destructor leaves it alone and it is released here.
    VantorShader_OpenGLES2::DeleteInstance();
}

VantorRenderer_OpenGLES2::VantorRenderer_OpenGLES2(vtrUint32 width, vtrUint32 height)
    : VantorRenderer(width, height), _drawableClippingManager(nullptr), _offscreenClippingManager(nullptr),
      _clippingContextBufferForMask(nullptr), _clippingContextBufferForDrawable(nullptr),
      _clippingContextBufferForOffscreen(nullptr), _hasAnisotropicFiltering(false), _currentFbo(0),
      _currentOffscreen(nullptr), _modelRootFbo(0), _viewport{0, 0, 0, 0}, _maskInBuffer{nullptr, nullptr}
{
    // Has to run with a GL context current: both the function resolution and the extension check
    // below look at the current context.
    ResolveForCurrentContext(*this);
    _hasAnisotropicFiltering = CurrentContextHasAnisotropicFiltering();
    _textures.PrepareCapacity(32, true);
}

VantorRenderer_OpenGLES2::~VantorRenderer_OpenGLES2()
{
    VtrDelete(_drawableClippingManager);
    VtrDelete(_offscreenClippingManager);
    DestroyValidTargets(_modelRenderTargets);
    DestroyValidTargets(_drawableMasks);
    DestroyValidTargets(_offscreenMasks);
}

void VantorRenderer_OpenGLES2::Initialize(VantorModel* model)
{
    Initialize(model, 1);
}

// May be called again: model targets are rebuilt, and managers and masks are replaced where the
// model uses them. A null model returns before anything is changed, and a count below 1 is raised
// to 1.
void VantorRenderer_OpenGLES2::Initialize(VantorModel* model, vtrInt32 maskBufferCount)
{
    if (maskBufferCount < 1)
    {
        Utils::VantorDebug::Print(
            VantorFramework::Option::LogLevel_Warning,
            "[VTR][W]The number of render textures must be an integer greater than or equal "
            "to 1. Set the number of render textures to 1.\n");
        maskBufferCount = 1;
    }
    if (model == nullptr)
    {
        return;
    }

    // An empty list is how the other methods know that the model draws straight into the caller's
    // framebuffer. With blend modes there are two targets: [0] receives the model, and [1] holds
    // the copy that CopyRenderTarget makes.
    DestroyValidTargets(_modelRenderTargets);
    if (model->IsBlendModeEnabled())
    {
        for (vtrInt32 i = 0; i < 2; ++i)
        {
            VantorRenderTarget_OpenGLES2 target;
            target.CreateRenderTarget(_renderTargetWidth, _renderTargetHeight, 0);
            _modelRenderTargets.PushBack(target);
        }
    }

    // The manager comes first because its mask size decides the size of the buffers. If the model
    // uses no masking the manager stays as it was, null on a first call, and the drawing code
    // takes null as unclipped.
    if (model->IsUsingMasking())
    {
        VtrDelete(_drawableClippingManager);
        _drawableClippingManager = VTR_NEW VantorClippingManager_OpenGLES2();
        _drawableClippingManager->Initialize(*model, maskBufferCount, DrawableObjectType_Drawable);
        MakeMaskBuffers(_drawableMasks, maskBufferCount,
                        _drawableClippingManager->GetClippingMaskBufferSize());
    }
    if (model->IsUsingMaskingForOffscreen())
    {
        VtrDelete(_offscreenClippingManager);
        _offscreenClippingManager = VTR_NEW VantorClippingManager_OpenGLES2();
        _offscreenClippingManager->Initialize(*model, maskBufferCount, DrawableObjectType_Offscreen);
        MakeMaskBuffers(_offscreenMasks, maskBufferCount,
                        _offscreenClippingManager->GetClippingMaskBufferSize());
    }

    const vtrInt32 drawableCount = model->GetDrawableCount();
    const vtrInt32 offscreenCount = model->GetOffscreenCount();
    // One slot for each drawable and each group. BuildDrawOrder fills them by position on every
    // frame.
    _sortedObjectsIndexList.Resize(drawableCount + offscreenCount, 0);
    _sortedObjectsTypeList.Resize(drawableCount + offscreenCount, DrawableObjectType_Drawable);

    if (offscreenCount > 0)
    {
        _offscreenList.Clear();
        _offscreenList.PrepareCapacity(offscreenCount);
        for (vtrInt32 i = 0; i < offscreenCount; ++i)
        {
            VantorOffscreenRenderTarget_OpenGLES2 record;
            record.SetOffscreenIndex(i);
            _offscreenList.PushBack(record);
        }
        // Runs only after the list is complete, because it stores pointers to elements of
        // _offscreenList. Adding an element later could move the storage and leave those pointers
        // dangling.
        SetupParentOffscreens(model, offscreenCount);
    }

    VantorRenderer::Initialize(model, maskBufferCount);
}

// Finds for each group the nearest one around it, by climbing the part tree from the parent of its
// owner part until a part owns a group. Say group 0 is owned by part 2 and group 1 by part 7, with
// the parents 7 to 5 to 2: for group 1, part 5 owns nothing, part 2 owns group 0, so group 0 is
// the parent. A group with no such ancestor, or with no owner, gets null.
void VantorRenderer_OpenGLES2::SetupParentOffscreens(const VantorModel* model, vtrInt32 offscreenCount)
{
    const vtrInt32* owners = model->GetOffscreenOwnerIndices();
    for (vtrInt32 i = 0; i < offscreenCount; ++i)
    {
        VantorOffscreenRenderTarget_OpenGLES2* parent = nullptr;
        vtrInt32 part =
            owners[i] >= 0 ? model->GetPartParentPartIndex(static_cast<vtrUint32>(owners[i])) : -1;
        // Bounded by the part count: the moc check does not rule out a loop in the parent links.
        for (vtrInt32 steps = 0; part != -1 && parent == nullptr && steps <= model->GetPartCount(); ++steps)
        {
            for (vtrInt32 j = 0; j < offscreenCount; ++j)
            {
                if (owners[j] == part)
                {
                    parent = &_offscreenList[j];
                    break;
                }
            }
            part = model->GetPartParentPartIndex(static_cast<vtrUint32>(part));
        }
        _offscreenList[i].SetParentPartOffscreen(parent);
    }
}

// Binding an index again replaces its name. The renderer records the name without taking over the
// texture: its destructor does not delete it.
void VantorRenderer_OpenGLES2::BindTexture(vtrUint32 modelTextureIndex, vtrUint32 glTextureIndex)
{
    _textures[static_cast<vtrInt32>(modelTextureIndex)] = glTextureIndex;
}

const vtrMap<vtrInt32, vtrUint32>& VantorRenderer_OpenGLES2::GetBindedTextures() const
{
    return _textures;
}

vtrUint32 VantorRenderer_OpenGLES2::GetBindedTextureId(vtrInt32 textureIndex)
{
    const vtrUint32 name = _textures[textureIndex];
    // An index without a texture is reported as 0xFFFFFFFF, so callers have to test for that value
    // and not for 0.
    return name != 0 ? name : 0xFFFFFFFFu;
}

// The index must lie within the list; it is not checked. The pointer holds until the list is
// rebuilt by Initialize.
VantorRenderTarget_OpenGLES2* VantorRenderer_OpenGLES2::GetDrawableMaskBuffer(vtrInt32 index)
{
    return &_drawableMasks[index];
}

VantorRenderTarget_OpenGLES2* VantorRenderer_OpenGLES2::GetOffscreenMaskBuffer(vtrInt32 index)
{
    return &_offscreenMasks[index];
}

// While this is set, IsGeneratingMask is true and DrawMeshOpenGL picks the mask shader. It has to
// be null again before an ordinary drawable is drawn.
void VantorRenderer_OpenGLES2::SetClippingContextBufferForMask(VantorClippingContext_OpenGLES2* clip)
{
    _clippingContextBufferForMask = clip;
}

VantorClippingContext_OpenGLES2* VantorRenderer_OpenGLES2::GetClippingContextBufferForMask() const
{
    return _clippingContextBufferForMask;
}

// Valid for one draw: DrawDrawable sets it, null for an unclipped drawable, and DrawMeshOpenGL
// clears it once it has drawn.
void VantorRenderer_OpenGLES2::SetClippingContextBufferForDrawable(VantorClippingContext_OpenGLES2* clip)
{
    _clippingContextBufferForDrawable = clip;
}

VantorClippingContext_OpenGLES2* VantorRenderer_OpenGLES2::GetClippingContextBufferForDrawable() const
{
    return _clippingContextBufferForDrawable;
}

// Set by DrawOffscreen just before a group is drawn out, and cleared at the end of
// DrawOffscreenOpenGL.
void VantorRenderer_OpenGLES2::SetClippingContextBufferForOffscreen(VantorClippingContext_OpenGLES2* clip)
{
    _clippingContextBufferForOffscreen = clip;
}

VantorClippingContext_OpenGLES2* VantorRenderer_OpenGLES2::GetClippingContextBufferForOffscreen() const
{
    return _clippingContextBufferForOffscreen;
}

vtrBool VantorRenderer_OpenGLES2::IsGeneratingMask() const
{
    return _clippingContextBufferForMask != nullptr;
}

// Null while objects go straight to the model root and not into a group.
VantorOffscreenRenderTarget_OpenGLES2* VantorRenderer_OpenGLES2::GetCurrentOffscreen() const
{
    return _currentOffscreen;
}

// Copies into the one shared second model target, so the result holds only until the next copy. It
// returns null if the model has no blend targets. With a rectangle, pixels outside it keep what an
// earlier copy left there, so the caller may read only inside it.
VantorRenderTarget_OpenGLES2*
VantorRenderer_OpenGLES2::CopyRenderTarget(const VantorRenderTarget_OpenGLES2& source, const PixelRect* rect)
{
    if (_modelRenderTargets.GetSize() < 2)
    {
        return nullptr;
    }
    VantorRenderTarget_OpenGLES2* destination = &_modelRenderTargets[1];
    // The rectangle is in pixels and names the same place in both targets only if their sizes
    // match; otherwise everything is copied.
    if (rect != nullptr && source.GetBufferWidth() == destination->GetBufferWidth() &&
        source.GetBufferHeight() == destination->GetBufferHeight())
    {
        VantorRenderTarget_OpenGLES2::CopyBufferRect(source, *destination, rect->X, rect->Y, rect->Width,
                                                     rect->Height);
    }
    else
    {
        VantorRenderTarget_OpenGLES2::CopyBuffer(source, *destination);
    }
    return destination;
}

VantorRenderTarget_OpenGLES2* VantorRenderer_OpenGLES2::CopyOffscreenRenderTarget(const PixelRect* rect)
{
    return _modelRenderTargets.GetSize() < 2 ? nullptr : CopyRenderTarget(_modelRenderTargets[0], rect);
}

// The range is half-open, so index to index + 1 covers exactly this drawable. An index out of
// range covers none.
PixelRect VantorRenderer_OpenGLES2::GetDrawablePixelRect(vtrInt32 drawableIndex) const
{
    return PixelRectOfDrawables(drawableIndex, drawableIndex + 1);
}

// Bounds the vertices of drawables first up to but not including end, hidden ones as well, so the
// result may be larger than what is seen. Drawables without vertices add nothing.
PixelRect VantorRenderer_OpenGLES2::PixelRectOfDrawables(vtrInt32 first, vtrInt32 end) const
{
    const vtrFloat32 width = static_cast<vtrFloat32>(_renderTargetWidth);
    const vtrFloat32 height = static_cast<vtrFloat32>(_renderTargetHeight);
    // Clip space covers the whole target only under the target's own viewport.
    if (_model == nullptr || _viewport[0] != 0 || _viewport[1] != 0 ||
        _viewport[2] != static_cast<GLint>(_renderTargetWidth) ||
        _viewport[3] != static_cast<GLint>(_renderTargetHeight))
    {
        return WholeTarget(width, height);
    }
    const vtrInt32 count = _model->GetDrawableCount();
    // Callers may pass a range that runs past the drawables; it is cut here, and an empty range
    // gives the default rectangle.
    first = first < 0 ? 0 : first;
    end = end > count ? count : end;
    const vtrFloat32* m = _mvpMatrix4x4.GetArray();
    Extent extent;
    for (vtrInt32 i = first; i < end; ++i)
    {
        const vtrFloat32* vertices = _model->GetDrawableVertices(i);
        const vtrInt32 vertexCount = vertices != nullptr ? _model->GetDrawableVertexCount(i) : 0;
        for (vtrInt32 v = 0; v < vertexCount; ++v)
        {
            // Vertices are stored as x, y pairs, so vertex v starts at 2 * v. One vertex behind
            // the eye is enough to give up on a bound.
            if (!extent.AddProjected(m, vertices[2 * v], vertices[2 * v + 1]))
            {
                return WholeTarget(width, height);
            }
        }
    }
    return extent.ToPixels(width, height);
}

// Has to run after _viewport is read, because PixelRectOfDrawables compares it with the target
// size, and before BeforeDrawModelRenderTarget, which clears only this rectangle.
void VantorRenderer_OpenGLES2::UpdateModelPixelRect()
{
    // Only the model's own targets and the groups' targets read it: a model that has neither does
    // not walk its vertices for it every frame.
    if (_modelRenderTargets.GetSize() == 0 && (_model == nullptr || _model->GetOffscreenCount() == 0))
    {
        return;
    }
    _modelPixelRect = PixelRectOfDrawables(0, _model != nullptr ? _model->GetDrawableCount() : 0);
}

// GL counts scissor rows from the bottom, as PixelRect does: ToPixels puts the bottom edge in Y.
void VantorRenderer_OpenGLES2::BeginScissor(const PixelRect& rect)
{
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.X, rect.Y, rect.Width, rect.Height);
}

// Switches the test off instead of going back to an earlier rectangle, so Begin and End pairs
// cannot be nested.
void VantorRenderer_OpenGLES2::EndScissor()
{
    glDisable(GL_SCISSOR_TEST);
}

// Null when the model has no target of its own and draws directly into the caller's framebuffer.
const VantorRenderTarget_OpenGLES2* VantorRenderer_OpenGLES2::GetModelRenderTarget() const
{
    return _modelRenderTargets.GetSize() == 0 ? nullptr : &_modelRenderTargets[0];
}

// OpenGL ES 2.0 has no texture barrier in its core, so the answer is a fixed no.
vtrBool VantorRenderer_OpenGLES2::CanUseTextureBarrier()
{
    return false;
}

void VantorRenderer_OpenGLES2::SaveProfile()
{
    _rendererProfile.Save();
}

void VantorRenderer_OpenGLES2::RestoreProfile()
{
    _rendererProfile.Restore();
}

void VantorRenderer_OpenGLES2::BeforeDrawModelRenderTarget()
{
    if (_modelRenderTargets.GetSize() == 0)
    {
        return;
    }
    for (vtrInt32 i = 0; i < _modelRenderTargets.GetSize(); ++i)
    {
        VantorRenderTarget_OpenGLES2& target = _modelRenderTargets[i];
        // The renderer's size can change after Initialize; the targets follow here, before
        // anything is drawn into them.
        if (target.GetBufferWidth() != _renderTargetWidth || target.GetBufferHeight() != _renderTargetHeight)
        {
            target.CreateRenderTarget(_renderTargetWidth, _renderTargetHeight, 0);
        }
    }
    _modelRenderTargets[0].BeginDraw(-1);
    // Pixels outside the rectangle keep what earlier frames left in them. That does no harm only
    // because AfterDrawModelRenderTarget draws out the same rectangle, so _modelPixelRect must not
    // change between the two calls.
    BeginScissor(_modelPixelRect);
    _modelRenderTargets[0].Clear(0.0f, 0.0f, 0.0f, 0.0f);
    EndScissor();
}

void VantorRenderer_OpenGLES2::AfterDrawModelRenderTarget()
{
    if (_modelRenderTargets.GetSize() == 0)
    {
        return;
    }
    // Drawing into the target ends before the quad is drawn, because the quad reads that target's
    // texture, and GL leaves the result undefined if a texture is read while it is being rendered
    // to.
    _modelRenderTargets[0].EndDraw();
    VantorShader_OpenGLES2* shader = VantorShader_OpenGLES2::GetInstance();
    if (shader != nullptr)
    {
        shader->SetupShaderProgramForOffscreenRenderTarget(this);
        // The shader setup returns no result, so the current program is asked for instead. With
        // program 0 there is nothing to draw with, and the draw is skipped.
        GLint program = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        if (program != 0)
        {
            // Outside the model the target was not cleared and holds nothing of the model.
            BeginScissor(_modelPixelRect);
            glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, QuadIndices);
            EndScissor();
        }
    }
    glUseProgram(0);
}

// ---- Model draw ---------------------------------------------------------------------------

void VantorRenderer_OpenGLES2::PreDraw()
{
    // Sets the state that the draws here count on, whatever the caller or a mask pass left behind.
    // It is called again after each mask pass for that reason.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // With no buffer bound, glDrawElements takes its last argument as an address in client memory,
    // which is how QuadIndices and the model's index arrays are passed. If a buffer stayed bound,
    // the same address would be read as an offset into it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // Without the extension the parameter is an invalid enum; nothing is lost but the filter.
    if (_anisotropy >= 1.0f && _hasAnisotropicFiltering)
    {
        for (vtrInt32 i = 0; i < _textures.GetSize(); ++i)
        {
            const vtrUint32 name = _textures.At(i).Second;
            // Name 0 is GL's default texture and not one of the model's, so its parameters are
            // left alone.
            if (name == 0)
            {
                continue;
            }
            glBindTexture(GL_TEXTURE_2D, name);
            glTexParameterf(GL_TEXTURE_2D, TextureMaxAnisotropy, _anisotropy);
        }
    }
}

void VantorRenderer_OpenGLES2::PostDraw() {}

// Gets the masks of both kinds ready before any object is drawn. In high-precision mode only the
// matrices are worked out here, and DrawDrawable and DrawOffscreen draw each mask right before it
// is needed. Otherwise the manager does its whole work here, and no mask is drawn later in the
// frame.
void VantorRenderer_OpenGLES2::PrepareClippingMasks(GLint lastFbo, GLint lastViewport[4])
{
    struct Kind
    {
        VantorClippingManager_OpenGLES2* manager;
        vtrVector<VantorRenderTarget_OpenGLES2>* buffers;
        DrawableObjectType type;
    };
    // Masks follow this frame's vertices and matrices: none drawn before counts.
    _maskInBuffer[0] = nullptr;
    _maskInBuffer[1] = nullptr;
    const Kind kinds[] = {{_drawableClippingManager, &_drawableMasks, DrawableObjectType_Drawable},
                          {_offscreenClippingManager, &_offscreenMasks, DrawableObjectType_Offscreen}};
    for (const Kind& kind : kinds)
    {
        if (kind.manager == nullptr)
        {
            continue;
        }
        PreDraw();
        const VantorVector2 size = kind.manager->GetClippingMaskBufferSize();
        const vtrUint32 width = static_cast<vtrUint32>(size.X);
        const vtrUint32 height = static_cast<vtrUint32>(size.Y);
        // Bounded by both counts, since the manager and its list of buffers are separate objects.
        for (vtrInt32 i = 0; i < kind.manager->GetRenderTextureCount() && i < kind.buffers->GetSize(); ++i)
        {
            VantorRenderTarget_OpenGLES2& buffer = (*kind.buffers)[i];
            // This is where a new mask size takes effect: after a change from 256 to 512 the
            // manager already reports 512 while the buffer still has 256, so the buffer is made
            // again.
            if (buffer.GetBufferWidth() != width || buffer.GetBufferHeight() != height)
            {
                buffer.CreateRenderTarget(width, height, 0);
            }
        }
        if (IsUsingHighPrecisionMask())
        {
            const VantorMatrix44 identity;
            kind.manager->SetupMatrixForHighPrecision(
                *_model, false, kind.type,
                kind.type == DrawableObjectType_Offscreen ? _mvpMatrix4x4 : identity);
        }
        else
        {
            kind.manager->SetupClippingContext(*_model, this, lastFbo, lastViewport, kind.type);
        }
    }
    // The managers may have changed the state. When the model has neither manager this is also the
    // only PreDraw before the first object, so it cannot be dropped.
    PreDraw();
}

// Turns the model's table from object to position into lists from position to object. The table
// holds the drawables first, then the groups. With three drawables, one group and the orders {2,
// 0, 3, 1}, the lists read drawable 1, group 0, drawable 0, drawable 2.
void VantorRenderer_OpenGLES2::BuildDrawOrder()
{
    const vtrInt32 drawableCount = _model->GetDrawableCount();
    const vtrInt32 depth = _sortedObjectsIndexList.GetSize();
    const vtrInt32* renderOrders = _model->GetRenderOrders();
    // Without a table the lists keep the order they had, from an earlier frame or from Initialize.
    if (renderOrders == nullptr)
    {
        return;
    }
    for (vtrInt32 i = 0; i < depth; ++i)
    {
        const vtrInt32 position = renderOrders[i];
        // An order outside the lists would write past their end, so that object is left out. A
        // position that no object names keeps its former entry, and if two objects name the same
        // one, the later index wins.
        if (position < 0 || position >= depth)
        {
            continue;
        }
        if (i < drawableCount)
        {
            _sortedObjectsIndexList[position] = i;
            _sortedObjectsTypeList[position] = DrawableObjectType_Drawable;
        }
        else
        {
            _sortedObjectsIndexList[position] = i - drawableCount;
            _sortedObjectsTypeList[position] = DrawableObjectType_Offscreen;
        }
    }
}

// Opens a frame that is drawn in steps; PostDrawMeshes has to close it, since only that restores
// the state saved here.
void VantorRenderer_OpenGLES2::PreDrawMeshes()
{
    if (_model == nullptr)
    {
        return;
    }
    // Comes before every GL change below, or the profile would keep this renderer's state in place
    // of the caller's.
    SaveProfile();
    glGetIntegerv(GL_VIEWPORT, _viewport);
    UpdateModelPixelRect();
    BeforeDrawModelRenderTarget();
    GLint fbo = 0;
    // Read after BeforeDrawModelRenderTarget, so that whatever it left bound, the model's own
    // target included, counts as the root of this frame.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
    _currentFbo = static_cast<GLuint>(fbo);
    PrepareClippingMasks(fbo, _viewport);
    BuildDrawOrder();
    _currentOffscreen = nullptr;
    // Kept apart from _currentFbo, which changes as groups open and close, so that a group without
    // an open parent can still find its way back to the root.
    _modelRootFbo = _currentFbo;
}

// Draws the positions from first up to but not including end. The set hidden holds drawable
// indices, not positions, and does not apply to groups. A group opened in one call stays open for
// the next, so the ranges of a frame should follow the draw order.
void VantorRenderer_OpenGLES2::DrawMeshes(vtrInt32 first, vtrInt32 end, const std::unordered_set<int>& hidden)
{
    if (_model == nullptr)
    {
        return;
    }
    // Ranges come from orders that scene files and settings carry; nothing past the draw
    // order is read.
    const vtrInt32 depth = _sortedObjectsIndexList.GetSize();
    // With 10 objects, a range of -3 to 14 becomes 0 to 10. If first is not below end, nothing is
    // drawn.
    first = first < 0 ? 0 : (first > depth ? depth : first);
    end = end < 0 ? 0 : (end > depth ? depth : end);
    for (vtrInt32 position = first; position < end; ++position)
    {
        const vtrInt32 index = _sortedObjectsIndexList[position];
        const DrawableObjectType type = _sortedObjectsTypeList[position];
        if (type == DrawableObjectType_Drawable &&
            (hidden.count(index) != 0 || !_model->GetDrawableDynamicFlagIsVisible(index)))
        {
            continue;
        }
        RenderObject(index, type);
    }
}

// Draws out the groups still open at the end of a frame, innermost first. Passing a group's own
// index works because the search starts above its owner part, so the group does not count as its
// own container. With B open inside A, the first round closes B and stops at A, which contains it;
// the second closes A.
void VantorRenderer_OpenGLES2::CloseOpenOffscreens()
{
    while (_currentOffscreen != nullptr)
    {
        VantorOffscreenRenderTarget_OpenGLES2* before = _currentOffscreen;
        SubmitDrawToParentOffscreen(before->GetOffscreenIndex(), DrawableObjectType_Offscreen);
        if (_currentOffscreen == before)
        {
            // A group without an owner part contains nothing, so the walk up never closes it.
            DrawOffscreen(before);
        }
    }
}

void VantorRenderer_OpenGLES2::PostDrawMeshes()
{
    if (_model == nullptr)
    {
        return;
    }
    // The order matters: groups are drawn into the model's target, that target is then drawn into
    // the caller's framebuffer, and only after that may the caller's state come back.
    CloseOpenOffscreens();
    PostDraw();
    AfterDrawModelRenderTarget();
    RestoreProfile();
}

// The same steps as PreDrawMeshes to PostDrawMeshes, over the whole draw order in one call. Saving
// and restoring the GL state is not part of it.
void VantorRenderer_OpenGLES2::DoDrawModel()
{
    glGetIntegerv(GL_VIEWPORT, _viewport);
    UpdateModelPixelRect();
    BeforeDrawModelRenderTarget();
    GLint fbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
    PrepareClippingMasks(fbo, _viewport);
    DrawObjectLoop(fbo, _viewport);
    PostDraw();
    AfterDrawModelRenderTarget();
}

void VantorRenderer_OpenGLES2::DrawObjectLoop(GLint lastFbo, GLint lastViewport[4])
{
    (void)lastViewport;
    // Each frame starts with no open group, drawing into the framebuffer that was bound when the
    // masks were prepared.
    _currentOffscreen = nullptr;
    _currentFbo = static_cast<GLuint>(lastFbo);
    _modelRootFbo = _currentFbo;
    BuildDrawOrder();
    for (vtrInt32 position = 0; position < _sortedObjectsIndexList.GetSize(); ++position)
    {
        RenderObject(_sortedObjectsIndexList[position], _sortedObjectsTypeList[position]);
    }
    CloseOpenOffscreens();
}

void VantorRenderer_OpenGLES2::RenderObject(vtrInt32 objectIndex, DrawableObjectType objectType)
{
    switch (objectType)
    {
    case DrawableObjectType_Drawable:
        DrawDrawable(objectIndex);
        break;
    case DrawableObjectType_Offscreen:
        // Nothing of the group shows yet: this opens its target, and the objects that follow are
        // drawn into it until the draw order leaves the group.
        AddOffscreen(objectIndex);
        break;
    default:
        Utils::VantorDebug::Print(VantorFramework::Option::LogLevel_Error,
                                  "[VTR][E]Unknown drawable type: %d\n", static_cast<vtrInt32>(objectType));
        break;
    }
}

// Draws the mask of one clipping context into maskBuffer, then sets the viewport and state back
// for the object that needs it. The caller's framebuffer is handed to BeginDraw as the one to
// return to, so _currentFbo must be up to date.
void VantorRenderer_OpenGLES2::DrawHighPrecisionMask(VantorClippingContext_OpenGLES2* context,
                                                     VantorRenderTarget_OpenGLES2& maskBuffer,
                                                     const VantorVector2& maskSize)
{
    // Objects clipped by one context often follow each other; the buffer still holds its mask
    // from the one before, and drawing it again would give the same pixels.
    if (_maskInBuffer[0] == context && _maskInBuffer[1] == &maskBuffer)
    {
        glViewport(0, 0, static_cast<GLsizei>(_renderTargetWidth), static_cast<GLsizei>(_renderTargetHeight));
        PreDraw();
        return;
    }
    // Contexts can share a buffer, so the pair is recorded: drawing another context's mask makes
    // the earlier one count as gone. PrepareClippingMasks clears the record on each frame.
    _maskInBuffer[0] = context;
    _maskInBuffer[1] = &maskBuffer;
    glViewport(0, 0, static_cast<GLsizei>(maskSize.X), static_cast<GLsizei>(maskSize.Y));
    PreDraw();
    maskBuffer.BeginDraw(static_cast<vtrInt32>(_currentFbo));
    // Has to come after PreDraw, which turns the scissor test off. It limits both the clear and
    // the mask meshes.
    BeginScissor(MaskPixelRect(*context, maskSize));
    maskBuffer.Clear(1.0f, 1.0f, 1.0f, 1.0f);
    const vtrInt32 drawableCount = _model->GetDrawableCount();
    for (vtrInt32 i = 0; i < context->_clippingIdCount; ++i)
    {
        const vtrInt32 maskDrawable = context->_clippingIdList[i];
        if (maskDrawable < 0 || maskDrawable >= drawableCount ||
            !_model->GetDrawableDynamicFlagVertexPositionsDidChange(maskDrawable))
        {
            continue;
        }
        IsCulling(_model->GetDrawableCulling(maskDrawable) != 0);
        // Set again for every mesh, because DrawMeshOpenGL clears it when it has drawn.
        SetClippingContextBufferForMask(context);
        DrawMeshOpenGL(*_model, maskDrawable);
    }
    EndScissor();
    maskBuffer.EndDraw();
    // DrawMeshOpenGL returns early for a mesh without a texture and then leaves the context set.
    // Without this line the next ordinary drawable would be drawn with the mask shader.
    SetClippingContextBufferForMask(nullptr);
    glViewport(0, 0, static_cast<GLsizei>(_renderTargetWidth), static_cast<GLsizei>(_renderTargetHeight));
    PreDraw();
}

void VantorRenderer_OpenGLES2::DrawDrawable(vtrInt32 drawableIndex)
{
    if (drawableIndex < 0 || drawableIndex >= _model->GetDrawableCount() ||
        !_model->GetDrawableDynamicFlagIsVisible(drawableIndex))
    {
        return;
    }
    // Comes before the mask, because closing a group changes _currentFbo, and the mask pass has to
    // return to the framebuffer this drawable goes into.
    SubmitDrawToParentOffscreen(drawableIndex, DrawableObjectType_Drawable);

    VantorClippingContext_OpenGLES2* context =
        _drawableClippingManager != nullptr
            ? (*_drawableClippingManager->GetClippingContextListForDraw())[drawableIndex]
            : nullptr;
    if (context != nullptr && IsUsingHighPrecisionMask() && context->_isUsing)
    {
        DrawHighPrecisionMask(context, _drawableMasks[context->_bufferIndex],
                              _drawableClippingManager->GetClippingMaskBufferSize());
    }
    // Set only after the mask pass: the mask meshes go through DrawMeshOpenGL too, which clears
    // this context, and they use the same culling flag as the line below.
    SetClippingContextBufferForDrawable(context);
    IsCulling(_model->GetDrawableCulling(drawableIndex) != 0);
    DrawMeshOpenGL(*_model, drawableIndex);
}

// Climbs from start towards the root and reports whether it meets part; start itself counts. If
// part 4 has the parent 2, the question (4, 2) gives true and (2, 4) gives false. A start of -1
// gives false at once.
vtrBool VantorRenderer_OpenGLES2::IsPartOnPathToRoot(vtrInt32 start, vtrInt32 part) const
{
    // Bounded by the part count: the moc check does not rule out a loop in the parent links.
    const vtrInt32 partCount = _model->GetPartCount();
    vtrInt32 current = start;
    for (vtrInt32 steps = 0; current >= 0 && current < partCount && steps <= partCount; ++steps)
    {
        if (current == part)
        {
            return true;
        }
        current = _model->GetPartParentPartIndex(static_cast<vtrUint32>(current));
    }
    return false;
}

// Opens a group: closes the groups that do not contain it, gets it a target of the current size,
// remembers where to return to, clears the target and makes it the current one. DrawOffscreen
// undoes this when the draw order leaves the group.
void VantorRenderer_OpenGLES2::AddOffscreen(vtrInt32 offscreenIndex)
{
    if (offscreenIndex < 0 || offscreenIndex >= _offscreenList.GetSize())
    {
        return;
    }
    VantorOffscreenRenderTarget_OpenGLES2* offscreen = &_offscreenList[offscreenIndex];
    const vtrInt32* owners = _model->GetOffscreenOwnerIndices();
    if (_currentOffscreen != nullptr && _currentOffscreen != offscreen)
    {
        const vtrInt32 owner = owners[offscreenIndex];
        const vtrInt32 start =
            owner >= 0 ? _model->GetPartParentPartIndex(static_cast<vtrUint32>(owner)) : -1;
        // The search starts above the new group's owner part, so a group counts as inside the
        // current one only if a true ancestor of its owner owns that one.
        if (!IsPartOnPathToRoot(start, owners[_currentOffscreen->GetOffscreenIndex()]))
        {
            SubmitDrawToParentOffscreen(offscreenIndex, DrawableObjectType_Offscreen);
        }
    }

    offscreen->SetOffscreenRenderTarget(_renderTargetWidth, _renderTargetHeight);
    // The walk above left open only groups that contain this one, so the current group is the
    // parent group when that is open. A parent that is not open (the draw order left it before
    // reaching this group) gave its texture back to the pool; the group then goes into the
    // innermost open group around it, or into the model root.
    VantorOffscreenRenderTarget_OpenGLES2* parent = _currentOffscreen;
    if (parent != nullptr && parent->GetRenderTarget() == nullptr)
    {
        parent = nullptr;
    }
    offscreen->SetOldOffscreen(parent);
    // The root is the default. What GetRenderTexture returns is used as a framebuffer name here
    // and for _currentFbo below, and 0 counts as having none.
    GLint returnFbo = static_cast<GLint>(_modelRootFbo);
    if (parent != nullptr && parent->GetRenderTarget()->GetRenderTexture() != 0)
    {
        returnFbo = static_cast<GLint>(parent->GetRenderTarget()->GetRenderTexture());
    }

    VantorRenderTarget_OpenGLES2* target = offscreen->GetRenderTarget();
    // Without a target the current group stays as it is, and the objects of this group are drawn
    // into whatever was open before.
    if (target == nullptr)
    {
        return;
    }
    // The framebuffer passed here is the one that DrawOffscreenOpenGL later reads back through
    // GetOldFBO.
    target->BeginDraw(returnFbo);
    glViewport(0, 0, static_cast<GLsizei>(_renderTargetWidth), static_cast<GLsizei>(_renderTargetHeight));
    // A group drawn out through a copy of the picture underneath reads its whole target.
    const vtrBool whole =
        VantorShader_OpenGLES2::ReadsDestination(_model->GetOffscreenBlendModeType(offscreenIndex));
    BeginScissor(whole ? WholeTarget(static_cast<vtrFloat32>(_renderTargetWidth),
                                     static_cast<vtrFloat32>(_renderTargetHeight))
                       : _modelPixelRect);
    target->Clear(0.0f, 0.0f, 0.0f, 0.0f);
    EndScissor();
    // Changed last, because the steps above still need the group that was open before.
    _currentOffscreen = offscreen;
    _currentFbo = target->GetRenderTexture();
}

// Closes open groups, innermost first, until one contains the object or none is left. Say the open
// group is owned by part 5 and lies in one owned by part 2, and a drawable has part 3, whose
// parent is 2. Part 5 is not on the path 3, 2, so that group is drawn out; part 2 is, so the outer
// group stays open for the drawable.
void VantorRenderer_OpenGLES2::SubmitDrawToParentOffscreen(vtrInt32 objectIndex,
                                                           DrawableObjectType objectType)
{
    const vtrInt32* owners = _model->GetOffscreenOwnerIndices();
    while (_currentOffscreen != nullptr && objectIndex != -1)
    {
        const vtrInt32 currentOwner = owners[_currentOffscreen->GetOffscreenIndex()];
        // A group without an owner part cannot be tested against the part tree, so it stays open
        // here; CloseOpenOffscreens draws it out at the end of the frame.
        if (currentOwner == -1)
        {
            return;
        }
        // A drawable starts at the part it belongs to. A group starts one step above its owner
        // part, or it would be found inside itself and never be closed.
        vtrInt32 start = -1;
        if (objectType == DrawableObjectType_Drawable)
        {
            start = _model->GetDrawableParentPartIndex(static_cast<vtrUint32>(objectIndex));
        }
        else if (objectType == DrawableObjectType_Offscreen)
        {
            const vtrInt32 owner = owners[objectIndex];
            start = owner >= 0 ? _model->GetPartParentPartIndex(static_cast<vtrUint32>(owner)) : -1;
        }
        else
        {
            return;
        }
        if (IsPartOnPathToRoot(start, currentOwner))
        {
            return;
        }
        // DrawOffscreen sets _currentOffscreen to the group that was open before, so each round
        // moves one step outwards and the loop ends.
        DrawOffscreen(_currentOffscreen);
    }
}

// Runs the group's mask while the group's framebuffer is still the current one, then sets its
// clipping context and culling and draws it out. The mask pass changes the culling flag, so the
// flag is set after it.
void VantorRenderer_OpenGLES2::DrawOffscreen(VantorOffscreenRenderTarget_OpenGLES2* offscreen)
{
    const vtrInt32 index = offscreen->GetOffscreenIndex();
    VantorClippingContext_OpenGLES2* context =
        _offscreenClippingManager != nullptr
            ? (*_offscreenClippingManager->GetClippingContextListForOffscreen())[index]
            : nullptr;
    if (context != nullptr && IsUsingHighPrecisionMask() && context->_isUsing)
    {
        DrawHighPrecisionMask(context, _offscreenMasks[context->_bufferIndex],
                              _offscreenClippingManager->GetClippingMaskBufferSize());
    }
    SetClippingContextBufferForOffscreen(context);
    IsCulling(_model->GetOffscreenCulling(index) != 0);
    DrawOffscreenOpenGL(*_model, offscreen);
}

void VantorRenderer_OpenGLES2::DrawOffscreenOpenGL(VantorModel& model,
                                                   VantorOffscreenRenderTarget_OpenGLES2* offscreen)
{
    if (IsCulling())
    {
        glEnable(GL_CULL_FACE);
    }
    else
    {
        glDisable(GL_CULL_FACE);
    }
    glFrontFace(GL_CCW);

    VantorRenderTarget_OpenGLES2* target = offscreen->GetRenderTarget();
    if (target != nullptr)
    {
        target->EndDraw();
    }
    // The old offscreen was set only while the parent was open, so an old offscreen here still
    // holds its texture.
    _currentOffscreen = offscreen->GetOldOffscreen();
    // The value given to BeginDraw in AddOffscreen: the parent group's framebuffer, or the root.
    _currentFbo = target != nullptr ? static_cast<GLuint>(target->GetOldFBO()) : _modelRootFbo;

    VantorShader_OpenGLES2* shader = VantorShader_OpenGLES2::GetInstance();
    if (shader != nullptr && target != nullptr)
    {
        shader->SetupShaderProgramForOffscreen(this, model, offscreen);
        GLint program = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        if (program != 0)
        {
            // Cleared only over the model (see AddOffscreen), so drawn out only there.
            const vtrBool whole = VantorShader_OpenGLES2::ReadsDestination(
                model.GetOffscreenBlendModeType(offscreen->GetOffscreenIndex()));
            if (!whole)
            {
                BeginScissor(_modelPixelRect);
            }
            glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, QuadIndices);
            EndScissor();
        }
    }
    // Only after the quad, which still reads this texture; from here on the pool may hand it to
    // another group.
    offscreen->StopUsingRenderTexture();
    glUseProgram(0);
    SetClippingContextBufferForOffscreen(nullptr);
    SetClippingContextBufferForMask(nullptr);
}

// Draws one mesh, either as part of a mask or as an ordinary drawable, depending on whether a mask
// context is set. The caller sets the culling flag and the clipping context first.
void VantorRenderer_OpenGLES2::DrawMeshOpenGL(const VantorModel& model, vtrInt32 drawableIndex)
{
    const vtrInt32 textureIndex = model.GetDrawableTextureIndex(drawableIndex);
    // A texture index never bound draws nothing, and is not added to the table.
    const vtrUint32 name = _textures.IsExist(textureIndex) ? _textures[textureIndex] : 0;
    // This return skips the clearing of the contexts at the end, so a caller that set the mask
    // context has to clear it itself.
    if (name == 0)
    {
        return;
    }
    if (IsCulling())
    {
        glEnable(GL_CULL_FACE);
    }
    else
    {
        glDisable(GL_CULL_FACE);
    }
    glFrontFace(GL_CCW);

    VantorShader_OpenGLES2* shader = VantorShader_OpenGLES2::GetInstance();
    if (shader != nullptr)
    {
        if (IsGeneratingMask())
        {
            shader->SetupShaderProgramForMask(this, model, drawableIndex);
        }
        else
        {
            shader->SetupShaderProgramForDrawable(this, model, drawableIndex);
        }
        GLint program = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        if (program != 0)
        {
            // The indices are passed as an address in client memory, which works because PreDraw
            // left no element buffer bound.
            glDrawElements(GL_TRIANGLES, model.GetDrawableVertexIndexCount(drawableIndex), GL_UNSIGNED_SHORT,
                           model.GetDrawableVertexIndices(drawableIndex));
        }
    }
    glUseProgram(0);
    // Both contexts apply to this one mesh; clearing them keeps the next draw from being clipped
    // or treated as a mask by accident.
    SetClippingContextBufferForDrawable(nullptr);
    SetClippingContextBufferForMask(nullptr);
}

// ---- Mask buffer size -----------------------------------------------------------------------

void VantorRenderer_OpenGLES2::SetDrawableClippingMaskBufferSize(vtrFloat32 width, vtrFloat32 height)
{
    // Works only after Initialize has made a manager, and does nothing before that. A later
    // Initialize makes a new manager without carrying this size over, so the size has to be set
    // again.
    RemakeManager(_drawableClippingManager, _model, width, height, DrawableObjectType_Drawable);
}

void VantorRenderer_OpenGLES2::SetOffscreenClippingMaskBufferSize(vtrFloat32 width, vtrFloat32 height)
{
    RemakeManager(_offscreenClippingManager, _model, width, height, DrawableObjectType_Offscreen);
}

// A size of 0 by 0 means the model has no manager for drawable masks, not that a mask is empty.
VantorVector2 VantorRenderer_OpenGLES2::GetDrawableClippingMaskBufferSize() const
{
    return _drawableClippingManager != nullptr ? _drawableClippingManager->GetClippingMaskBufferSize()
                                               : VantorVector2(0.0f, 0.0f);
}

VantorVector2 VantorRenderer_OpenGLES2::GetOffscreenClippingMaskBufferSize() const
{
    return _offscreenClippingManager != nullptr ? _offscreenClippingManager->GetClippingMaskBufferSize()
                                                : VantorVector2(0.0f, 0.0f);
}

// Gives 0 when there is no manager; with one, it is the count that Initialize or RemakeManager
// passed on.
vtrInt32 VantorRenderer_OpenGLES2::GetDrawableRenderTextureCount() const
{
    return _drawableClippingManager != nullptr ? _drawableClippingManager->GetRenderTextureCount() : 0;
}

vtrInt32 VantorRenderer_OpenGLES2::GetOffscreenRenderTextureCount() const
{
    return _offscreenClippingManager != nullptr ? _offscreenClippingManager->GetRenderTextureCount() : 0;
}

} // namespace Rendering
} // namespace Framework
} // namespace Vantor
