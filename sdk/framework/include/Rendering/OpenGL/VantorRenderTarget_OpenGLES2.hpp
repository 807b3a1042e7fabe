#pragma once

#include <QOpenGLFunctions>

#include "../../Type/vtrType.hpp"

namespace Vantor
{
namespace Framework
{
namespace Rendering
{

/**
 * One framebuffer object with one RGBA colour texture: the model's own targets, the mask
 * buffers and the offscreen textures. A plain value: copying copies the names, and the owner
 * calls DestroyRenderTarget on the one copy it keeps; the destructor releases nothing. Every
 * call needs the context current that was current at construction.
 */
class VantorRenderTarget_OpenGLES2
{
public:
    VantorRenderTarget_OpenGLES2();

    /**
     * Releases what the target holds, then makes a framebuffer of width × height over
     * colorBuffer, or over a texture of its own when colorBuffer is 0 (a borrowed texture is
     * never deleted). The framebuffer binding is left as it was. Always true: OpenGL errors
     * are not read here.
     */
    vtrBool CreateRenderTarget(vtrUint32 width, vtrUint32 height, vtrUint32 colorBuffer);

    /** Deletes the framebuffer and an own texture; the size and a borrowed name stay. */
    void DestroyRenderTarget();

    /**
     * Binds the framebuffer. EndDraw goes back to restoreFbo, or, when it is negative, to the
     * binding current now. Nothing happens on an empty target.
     */
    void BeginDraw(vtrInt32 restoreFbo = -1);
    void EndDraw();

    /** Clears the colour of whatever framebuffer is bound. */
    void Clear(vtrFloat32 r, vtrFloat32 g, vtrFloat32 b, vtrFloat32 a);

    /**
     * Stretches the whole of source over the whole of destination with nearest sampling; the
     * framebuffer bound before stays bound.
     */
    static void CopyBuffer(const VantorRenderTarget_OpenGLES2& source,
                           const VantorRenderTarget_OpenGLES2& destination);
    /**
     * Copies the pixels of one rectangle (lower left origin) from source to the same place in
     * destination, two targets of one size; the framebuffer bound before stays bound.
     */
    static void CopyBufferRect(const VantorRenderTarget_OpenGLES2& source,
                               const VantorRenderTarget_OpenGLES2& destination, GLint x, GLint y, GLint width,
                               GLint height);

    /** The framebuffer name. */
    vtrUint32 GetRenderTexture() const { return _renderTexture; }
    /** The colour texture name. */
    vtrUint32 GetColorBuffer() const { return _colorBuffer; }
    vtrUint32 GetBufferWidth() const { return _bufferWidth; }
    vtrUint32 GetBufferHeight() const { return _bufferHeight; }
    vtrBool IsValid() const { return _renderTexture != 0; }
    /** The framebuffer EndDraw binds. */
    vtrInt32 GetOldFBO() const { return _oldFbo; }

private:
    QOpenGLFunctions _gl;
    vtrUint32 _renderTexture;
    vtrUint32 _colorBuffer;
    vtrInt32 _oldFbo;
    vtrUint32 _bufferWidth;
    vtrUint32 _bufferHeight;
    vtrBool _isColorBufferInherited;
};

} // namespace Rendering
} // namespace Framework
} // namespace Vantor
