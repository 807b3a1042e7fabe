#pragma once

// The settings every model renderer shares, whatever draws the meshes. The OpenGL back end is
// VantorRenderer_OpenGLES2 (Rendering/OpenGL/).

#include "../Math/VantorMatrix44.hpp"
#include "../Type/vtrType.hpp"

namespace Vantor
{
namespace Framework
{

class VantorModel;

namespace Rendering
{

class VantorRenderer
{
public:
    /** The kinds of object in a model's combined draw order. */
    enum DrawableObjectType : vtrInt32
    {
        DrawableObjectType_Drawable = 0,
        DrawableObjectType_Offscreen = 2,
    };

    /** Colour record (R, G, B, A), white and opaque by default. */
    class VantorTextureColor
    {
    public:
        VantorTextureColor() : R(1.0f), G(1.0f), B(1.0f), A(1.0f) {}
        VantorTextureColor(vtrFloat32 r, vtrFloat32 g, vtrFloat32 b, vtrFloat32 a) : R(r), G(g), B(b), A(a) {}
        VantorTextureColor(const VantorTextureColor&) = default;
        VantorTextureColor& operator=(const VantorTextureColor&) = default;
        virtual ~VantorTextureColor() {}

        vtrFloat32 R;
        vtrFloat32 G;
        vtrFloat32 B;
        vtrFloat32 A;
    };

    /**
     * A new OpenGL renderer for a target of width × height pixels, allocated through the SDK
     * allocator; the OpenGL context it will draw with must be current. Free it with Delete.
     */
    static VantorRenderer* Create(vtrUint32 width, vtrUint32 height);

    /** Destroys and frees a renderer made by Create; null is ignored. */
    static void Delete(VantorRenderer* renderer);

    /**
     * Releases the shared shader set of the OpenGL context that is current; nothing
     * happens when no context is current or no set exists for it. Called by
     * VantorFramework::Dispose and when a scene renderer goes away.
     */
    static void StaticRelease();

    /** Initialize(model, 1). */
    virtual void Initialize(VantorModel* model);
    /** Prepares the renderer for model, with maskBufferCount mask render textures. */
    virtual void Initialize(VantorModel* model, vtrInt32 maskBufferCount);

    /** The new size takes effect at the next draw. */
    void SetRenderTargetSize(vtrUint32 width, vtrUint32 height);
    vtrUint32 GetRenderTargetWidth() const { return _renderTargetWidth; }
    vtrUint32 GetRenderTargetHeight() const { return _renderTargetHeight; }

    /** Copies the sixteen values. */
    void SetMvpMatrix(VantorMatrix44* matrix44);
    VantorMatrix44 GetMvpMatrix() const;

    /** Each component is clamped into 0..1. */
    void SetModelColor(vtrFloat32 red, vtrFloat32 green, vtrFloat32 blue, vtrFloat32 alpha);
    VantorTextureColor GetModelColor() const;
    /**
     * The model colour with A multiplied by opacity and, with premultiplied alpha, R, G and B
     * multiplied by that A.
     */
    VantorTextureColor GetModelColorWithOpacity(vtrFloat32 opacity) const;

    void IsPremultipliedAlpha(vtrBool enable);
    vtrBool IsPremultipliedAlpha() const;

    void IsCulling(vtrBool culling);
    vtrBool IsCulling() const;

    /** Maximum anisotropy of the model textures; below 1 none is applied. */
    void SetAnisotropy(vtrFloat32 value);
    vtrFloat32 GetAnisotropy() const;

    void UseHighPrecisionMask(vtrBool high);
    vtrBool IsUsingHighPrecisionMask() const;

    VantorModel* GetModel() const;

    /** The whole model in one call; nothing without a model. */
    void DrawModel();

    virtual ~VantorRenderer();

protected:
    VantorRenderer(vtrUint32 width, vtrUint32 height);

    virtual void DoDrawModel() = 0;
    virtual void SaveProfile() = 0;
    virtual void RestoreProfile() = 0;
    virtual void BeforeDrawModelRenderTarget() = 0;
    virtual void AfterDrawModelRenderTarget() = 0;

    vtrUint32 _renderTargetWidth;
    vtrUint32 _renderTargetHeight;
    VantorMatrix44 _mvpMatrix4x4;
    VantorTextureColor _modelColor;
    vtrBool _isCulling;
    vtrBool _isPremultipliedAlpha;
    vtrFloat32 _anisotropy;
    VantorModel* _model;
    vtrBool _useHighPrecisionMask;

private:
    VantorRenderer(const VantorRenderer&) = delete;
    VantorRenderer& operator=(const VantorRenderer&) = delete;
};

} // namespace Rendering
} // namespace Framework
} // namespace Vantor
