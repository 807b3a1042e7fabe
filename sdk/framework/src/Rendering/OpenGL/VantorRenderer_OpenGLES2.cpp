#include "Rendering/OpenGL/VantorRenderer_OpenGLES2.hpp"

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

} // namespace

// ---- Profile ------------------------------------------------------------------------------

VantorRendererProfile_OpenGLES2::VantorRendererProfile_OpenGLES2()
    : _lastArrayBufferBinding(0), _lastElementArrayBufferBinding(0), _lastProgram(0), _lastActiveTexture(0),
      _lastTexture0Binding2D(0), _lastTexture1Binding2D(0), _lastVertexAttribArrayEnabled{0, 0, 0, 0},
      _lastScissorTest(GL_FALSE), _lastBlend(GL_FALSE), _lastStencilTest(GL_FALSE), _lastDepthTest(GL_FALSE),
      _lastCullFace(GL_FALSE),
      _lastFrontFace(0), _lastColorMask{GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE}, _lastBlending{0, 0, 0, 0}
{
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

void VantorRendererProfile_OpenGLES2::Save()
{
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &_lastArrayBufferBinding);
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &_lastElementArrayBufferBinding);
    glGetIntegerv(GL_CURRENT_PROGRAM, &_lastProgram);
    glGetIntegerv(GL_ACTIVE_TEXTURE, &_lastActiveTexture);
    glActiveTexture(GL_TEXTURE1);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &_lastTexture1Binding2D);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &_lastTexture0Binding2D);
    for (GLuint i = 0; i < 4; ++i)
    {
        glGetVertexAttribiv(i, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &_lastVertexAttribArrayEnabled[i]);
    }
    _lastScissorTest = glIsEnabled(GL_SCISSOR_TEST);
    _lastStencilTest = glIsEnabled(GL_STENCIL_TEST);
    _lastDepthTest = glIsEnabled(GL_DEPTH_TEST);
    _lastCullFace = glIsEnabled(GL_CULL_FACE);
    _lastBlend = glIsEnabled(GL_BLEND);
    glGetIntegerv(GL_FRONT_FACE, &_lastFrontFace);
    glGetBooleanv(GL_COLOR_WRITEMASK, _lastColorMask);
    glGetIntegerv(GL_BLEND_SRC_RGB, &_lastBlending[0]);
    glGetIntegerv(GL_BLEND_DST_RGB, &_lastBlending[1]);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &_lastBlending[2]);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &_lastBlending[3]);
}

void VantorRendererProfile_OpenGLES2::Restore()
{
    glUseProgram(static_cast<GLuint>(_lastProgram));
    for (GLuint i = 0; i < 4; ++i)
    {
        SetGlEnableVertexAttribArray(i, _lastVertexAttribArrayEnabled[i]);
    }
    SetGlEnable(GL_SCISSOR_TEST, _lastScissorTest);
    SetGlEnable(GL_STENCIL_TEST, _lastStencilTest);
    SetGlEnable(GL_DEPTH_TEST, _lastDepthTest);
    SetGlEnable(GL_CULL_FACE, _lastCullFace);
    SetGlEnable(GL_BLEND, _lastBlend);
    glFrontFace(static_cast<GLenum>(_lastFrontFace));
    glColorMask(_lastColorMask[0], _lastColorMask[1], _lastColorMask[2], _lastColorMask[3]);
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(_lastArrayBufferBinding));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLuint>(_lastElementArrayBufferBinding));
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
    VantorShader_OpenGLES2::DeleteInstance();
}

VantorRenderer_OpenGLES2::VantorRenderer_OpenGLES2(vtrUint32 width, vtrUint32 height)
    : VantorRenderer(width, height), _drawableClippingManager(nullptr), _offscreenClippingManager(nullptr),
      _clippingContextBufferForMask(nullptr), _clippingContextBufferForDrawable(nullptr),
      _clippingContextBufferForOffscreen(nullptr), _currentFbo(0), _currentOffscreen(nullptr),
      _modelRootFbo(0), _viewport{0, 0, 0, 0}
{
    ResolveForCurrentContext(*this);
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

    const vtrInt32 drawableCount = model->GetDrawableCount();
    const vtrInt32 offscreenCount = model->GetOffscreenCount();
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
        SetupParentOffscreens(model, offscreenCount);
    }

    VantorRenderer::Initialize(model, maskBufferCount);
}

void VantorRenderer_OpenGLES2::SetupParentOffscreens(const VantorModel* model, vtrInt32 offscreenCount)
{
    const vtrInt32* owners = model->GetOffscreenOwnerIndices();
    for (vtrInt32 i = 0; i < offscreenCount; ++i)
    {
        VantorOffscreenRenderTarget_OpenGLES2* parent = nullptr;
        vtrInt32 part =
            owners[i] >= 0 ? model->GetPartParentPartIndex(static_cast<vtrUint32>(owners[i])) : -1;
        while (part != -1 && parent == nullptr)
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
    return name != 0 ? name : 0xFFFFFFFFu;
}

VantorRenderTarget_OpenGLES2* VantorRenderer_OpenGLES2::GetDrawableMaskBuffer(vtrInt32 index)
{
    return &_drawableMasks[index];
}

VantorRenderTarget_OpenGLES2* VantorRenderer_OpenGLES2::GetOffscreenMaskBuffer(vtrInt32 index)
{
    return &_offscreenMasks[index];
}

void VantorRenderer_OpenGLES2::SetClippingContextBufferForMask(VantorClippingContext_OpenGLES2* clip)
{
    _clippingContextBufferForMask = clip;
}

VantorClippingContext_OpenGLES2* VantorRenderer_OpenGLES2::GetClippingContextBufferForMask() const
{
    return _clippingContextBufferForMask;
}

void VantorRenderer_OpenGLES2::SetClippingContextBufferForDrawable(VantorClippingContext_OpenGLES2* clip)
{
    _clippingContextBufferForDrawable = clip;
}

VantorClippingContext_OpenGLES2* VantorRenderer_OpenGLES2::GetClippingContextBufferForDrawable() const
{
    return _clippingContextBufferForDrawable;
}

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

VantorOffscreenRenderTarget_OpenGLES2* VantorRenderer_OpenGLES2::GetCurrentOffscreen() const
{
    return _currentOffscreen;
}

VantorRenderTarget_OpenGLES2*
VantorRenderer_OpenGLES2::CopyRenderTarget(const VantorRenderTarget_OpenGLES2& source)
{
    if (_modelRenderTargets.GetSize() < 2)
    {
        return nullptr;
    }
    VantorRenderTarget_OpenGLES2* destination = &_modelRenderTargets[1];
    VantorRenderTarget_OpenGLES2::CopyBuffer(source, *destination);
    return destination;
}

VantorRenderTarget_OpenGLES2* VantorRenderer_OpenGLES2::CopyOffscreenRenderTarget()
{
    return _modelRenderTargets.GetSize() < 2 ? nullptr : CopyRenderTarget(_modelRenderTargets[0]);
}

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
        if (target.GetBufferWidth() != _renderTargetWidth || target.GetBufferHeight() != _renderTargetHeight)
        {
            target.CreateRenderTarget(_renderTargetWidth, _renderTargetHeight, 0);
        }
    }
    _modelRenderTargets[0].BeginDraw(-1);
    _modelRenderTargets[0].Clear(0.0f, 0.0f, 0.0f, 0.0f);
}

void VantorRenderer_OpenGLES2::AfterDrawModelRenderTarget()
{
    if (_modelRenderTargets.GetSize() == 0)
    {
        return;
    }
    _modelRenderTargets[0].EndDraw();
    VantorShader_OpenGLES2* shader = VantorShader_OpenGLES2::GetInstance();
    if (shader != nullptr)
    {
        shader->SetupShaderProgramForOffscreenRenderTarget(this);
        GLint program = 0;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        if (program != 0)
        {
            glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, QuadIndices);
        }
    }
    glUseProgram(0);
}

void VantorRenderer_OpenGLES2::DoDrawModel()
{
    // The walk over the meshes in render order comes with the clipping-mask pass; until then a
    // model with blend modes is composited from its (cleared) render target and nothing else
    // is drawn.
    BeforeDrawModelRenderTarget();
    AfterDrawModelRenderTarget();
}

} // namespace Rendering
} // namespace Framework
} // namespace Vantor
