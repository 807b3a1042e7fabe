/*
 * Wraps a framebuffer object with one colour texture, either its own or one lent by the caller,
 * for drawing offscreen. CreateRenderTarget comes first and may be repeated to change the size;
 * drawing then goes between BeginDraw and EndDraw, which redirect and restore the framebuffer
 * binding. The copy methods blit between two targets through a function table resolved for each
 * call.
 */
#include "Rendering/OpenGL/VantorRenderTarget_OpenGLES2.hpp"

#include <QOpenGLExtraFunctions>

#include "VantorContextRegistry.hpp"

namespace Vantor
{
namespace Framework
{
namespace Rendering
{

namespace
{

/**
 * Blits the colour of rectangle `from` (x0, y0, x1, y1) of framebuffer source onto rectangle `to`
 * of destination with nearest sampling; the framebuffer bound before stays bound.
 */
void BlitColor(GLuint source, GLuint destination, const GLint (&from)[4], const GLint (&to)[4])
{
    QOpenGLExtraFunctions gl;
    if (!ResolveForCurrentContext(gl))
    {
        return;
    }
    GLint previous = 0;
    gl.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    gl.glBlitFramebuffer(from[0], from[1], from[2], from[3], to[0], to[1], to[2], to[3], GL_COLOR_BUFFER_BIT,
                         GL_NEAREST);
    // GL_FRAMEBUFFER sets the read and the draw binding together, so one call replaces both made
    // above.
    gl.glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

} // namespace

VantorRenderTarget_OpenGLES2::VantorRenderTarget_OpenGLES2()
    : _renderTexture(0), _colorBuffer(0), _oldFbo(0), _bufferWidth(0), _bufferHeight(0),
      _isColorBufferInherited(false)
{
    // The table is resolved only here, so a target has to be constructed under a current context
    // for the later _gl calls to work.
    ResolveForCurrentContext(_gl);
}

vtrBool VantorRenderTarget_OpenGLES2::CreateRenderTarget(vtrUint32 width, vtrUint32 height,
                                                         vtrUint32 colorBuffer)
{
    DestroyRenderTarget();

    if (colorBuffer != 0)
    {
        _colorBuffer = colorBuffer;
        _isColorBufferInherited = true;
    }
    else
    {
        GLuint texture = 0;
        _gl.glGenTextures(1, &texture);
        _gl.glBindTexture(GL_TEXTURE_2D, texture);
        _gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(width), static_cast<GLsizei>(height),
                         0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        _gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        _gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // The default minifying filter expects mipmaps; with level 0 alone the texture would be
        // incomplete.
        _gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        _gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        _gl.glBindTexture(GL_TEXTURE_2D, 0);
        _colorBuffer = texture;
        _isColorBufferInherited = false;
    }

    // Deleting a bound framebuffer resets the binding to 0, so if this target was bound on entry,
    // 0 is what gets restored below.
    GLint previous = 0;
    _gl.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    _gl.glGenFramebuffers(1, &framebuffer);
    _gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    _gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorBuffer, 0);
    _gl.glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));

    // Despite its name this field holds the framebuffer; the texture is in _colorBuffer.
    _renderTexture = framebuffer;
    _bufferWidth = width;
    _bufferHeight = height;
    return true;
}

void VantorRenderTarget_OpenGLES2::DestroyRenderTarget()
{
    // A lent texture stays with its owner, and its name is kept until the next CreateRenderTarget
    // overwrites it. Own names are zeroed, so a repeated call deletes nothing.
    if (!_isColorBufferInherited && _colorBuffer != 0)
    {
        _gl.glDeleteTextures(1, &_colorBuffer);
        _colorBuffer = 0;
    }
    if (_renderTexture != 0)
    {
        _gl.glDeleteFramebuffers(1, &_renderTexture);
        _renderTexture = 0;
    }
}

void VantorRenderTarget_OpenGLES2::BeginDraw(vtrInt32 restoreFbo)
{
    if (_renderTexture == 0)
    {
        return;
    }
    // A negative value asks for a query, since 0 is a valid name, the default framebuffer: -1 with
    // framebuffer 3 bound saves 3, while 0 saves 0.
    if (restoreFbo < 0)
    {
        GLint current = 0;
        _gl.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &current);
        _oldFbo = current;
    }
    else
    {
        _oldFbo = restoreFbo;
    }
    _gl.glBindFramebuffer(GL_FRAMEBUFFER, _renderTexture);
}

void VantorRenderTarget_OpenGLES2::EndDraw()
{
    if (_renderTexture == 0)
    {
        return;
    }
    _gl.glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(_oldFbo));
}

// Acts on whichever framebuffer is bound, so clearing this target has to happen between BeginDraw
// and EndDraw.
void VantorRenderTarget_OpenGLES2::Clear(vtrFloat32 r, vtrFloat32 g, vtrFloat32 b, vtrFloat32 a)
{
    _gl.glClearColor(r, g, b, a);
    _gl.glClear(GL_COLOR_BUFFER_BIT);
}

void VantorRenderTarget_OpenGLES2::CopyBuffer(const VantorRenderTarget_OpenGLES2& source,
                                              const VantorRenderTarget_OpenGLES2& destination)
{
    // Whole areas are mapped onto each other, so 256x256 copied to 128x128 is scaled down.
    BlitColor(
        source._renderTexture, destination._renderTexture,
        {0, 0, static_cast<GLint>(source._bufferWidth), static_cast<GLint>(source._bufferHeight)},
        {0, 0, static_cast<GLint>(destination._bufferWidth), static_cast<GLint>(destination._bufferHeight)});
}

void VantorRenderTarget_OpenGLES2::CopyBufferRect(const VantorRenderTarget_OpenGLES2& source,
                                                  const VantorRenderTarget_OpenGLES2& destination, GLint x,
                                                  GLint y, GLint width, GLint height)
{
    if (width <= 0 || height <= 0)
    {
        return;
    }
    // The blit takes corners, not sizes: x 10, y 20, width 30, height 40 gives {10, 20, 40, 60}.
    const GLint rect[4] = {x, y, x + width, y + height};
    BlitColor(source._renderTexture, destination._renderTexture, rect, rect);
}

} // namespace Rendering
} // namespace Framework
} // namespace Vantor
