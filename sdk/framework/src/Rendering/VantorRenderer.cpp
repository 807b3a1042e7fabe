/*
 * Keeps the drawing state common to renderers, such as target size, matrix, model colour and
 * culling, while the drawing itself is left to the OpenGL ES 2 renderer that Create returns.
 * Initialize has to bind a model first, because DrawModel does nothing without one. Each draw then
 * runs between a save and a restore of the profile.
 */
#include "Rendering/VantorRenderer.hpp"

#include "Math/VantorMath.hpp"
#include "Model/VantorModel.hpp"
#include "Rendering/OpenGL/VantorRenderer_OpenGLES2.hpp"
#include "Utils/VantorDebug.hpp"
#include "VantorAllocation.hpp"

namespace Vantor
{
namespace Framework
{
namespace Rendering
{

// The caller owns the returned renderer and gives it back through Delete.
VantorRenderer* VantorRenderer::Create(vtrUint32 width, vtrUint32 height)
{
    return VTR_NEW VantorRenderer_OpenGLES2(width, height);
}

void VantorRenderer::Delete(VantorRenderer* renderer)
{
    VtrDelete(renderer);
}

void VantorRenderer::StaticRelease()
{
    VantorRenderer_OpenGLES2::DoStaticRelease();
}

VantorRenderer::VantorRenderer(vtrUint32 width, vtrUint32 height)
    : _renderTargetWidth(width), _renderTargetHeight(height), _isCulling(false), _isPremultipliedAlpha(false),
      _anisotropy(0.0f), _model(nullptr), _useHighPrecisionMask(false)
{
}

VantorRenderer::~VantorRenderer() {}

void VantorRenderer::Initialize(VantorModel* model)
{
    Initialize(model, 1);
}

// The model is stored but not owned: the destructor leaves it alone. Null is accepted and turns
// DrawModel into a no-op. The mask setting is only ever switched on here, so initializing again
// with a model without blend modes keeps the earlier value.
void VantorRenderer::Initialize(VantorModel* model, vtrInt32 maskBufferCount)
{
    (void)maskBufferCount;
    _model = model;
    if (model != nullptr && model->IsBlendModeEnabled())
    {
        // Blend modes read the picture underneath, which a shared mask texture drawn at the
        // start of the frame would already have overwritten.
        UseHighPrecisionMask(true);
        Utils::VantorDebug::Print(
            VantorFramework::Option::LogLevel_Info,
            "[VTR][I]This model uses a high-resolution mask because it operates in blend mode.\n");
    }
}

void VantorRenderer::SetRenderTargetSize(vtrUint32 width, vtrUint32 height)
{
    _renderTargetWidth = width;
    _renderTargetHeight = height;
}

void VantorRenderer::SetMvpMatrix(VantorMatrix44* matrix44)
{
    // matrix44 is dereferenced without a test, so it must not be null.
    _mvpMatrix4x4.SetMatrix(matrix44->GetArray());
}

VantorMatrix44 VantorRenderer::GetMvpMatrix() const
{
    return _mvpMatrix4x4;
}

void VantorRenderer::SetModelColor(vtrFloat32 red, vtrFloat32 green, vtrFloat32 blue, vtrFloat32 alpha)
{
    // Out-of-range channels are clamped, not rejected: a red of 1.5 is stored as 1.0 and one of
    // -0.2 as 0.0.
    _modelColor.R = VantorMath::ClampF(red, 0.0f, 1.0f);
    _modelColor.G = VantorMath::ClampF(green, 0.0f, 1.0f);
    _modelColor.B = VantorMath::ClampF(blue, 0.0f, 1.0f);
    _modelColor.A = VantorMath::ClampF(alpha, 0.0f, 1.0f);
}

VantorRenderer::VantorTextureColor VantorRenderer::GetModelColor() const
{
    return _modelColor;
}

VantorRenderer::VantorTextureColor VantorRenderer::GetModelColorWithOpacity(vtrFloat32 opacity) const
{
    VantorTextureColor color = _modelColor;
    // Opacity goes into alpha before the premultiplication, so that the colour channels are scaled
    // by the combined alpha. With a model colour of (1, 0.5, 0, 0.8) and opacity 0.5, alpha
    // becomes 0.4 and the premultiplied result is (0.4, 0.2, 0, 0.4). Opacity itself is not
    // clamped.
    color.A *= opacity;
    if (IsPremultipliedAlpha())
    {
        color.R *= color.A;
        color.G *= color.A;
        color.B *= color.A;
    }
    return color;
}

void VantorRenderer::IsPremultipliedAlpha(vtrBool enable)
{
    _isPremultipliedAlpha = enable;
}

vtrBool VantorRenderer::IsPremultipliedAlpha() const
{
    return _isPremultipliedAlpha;
}

void VantorRenderer::IsCulling(vtrBool culling)
{
    _isCulling = culling;
}

vtrBool VantorRenderer::IsCulling() const
{
    return _isCulling;
}

void VantorRenderer::SetAnisotropy(vtrFloat32 value)
{
    _anisotropy = value;
}

vtrFloat32 VantorRenderer::GetAnisotropy() const
{
    return _anisotropy;
}

void VantorRenderer::UseHighPrecisionMask(vtrBool high)
{
    _useHighPrecisionMask = high;
}

vtrBool VantorRenderer::IsUsingHighPrecisionMask() const
{
    return _useHighPrecisionMask;
}

VantorModel* VantorRenderer::GetModel() const
{
    return _model;
}

void VantorRenderer::DrawModel()
{
    if (_model == nullptr)
    {
        return;
    }
    // The save must come before DoDrawModel and the restore after it, or the state put back would
    // not be the one found on entry.
    SaveProfile();
    DoDrawModel();
    RestoreProfile();
}

} // namespace Rendering
} // namespace Framework
} // namespace Vantor
