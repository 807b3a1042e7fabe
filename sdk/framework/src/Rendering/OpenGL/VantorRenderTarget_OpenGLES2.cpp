#include "Rendering/OpenGL/VantorRenderTarget_OpenGLES2.hpp"

#include <QOpenGLExtraFunctions>

#include "VantorContextRegistry.hpp"

namespace Vantor
{
namespace Framework
{
namespace Rendering
{

VantorRenderTarget_OpenGLES2::VantorRenderTarget_OpenGLES2()
    : _renderTexture(0), _colorBuffer(0), _oldFbo(0), _bufferWidth(0), _bufferHeight(0),
      _isColorBufferInherited(false)
{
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
        _gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        _gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        _gl.glBindTexture(GL_TEXTURE_2D, 0);
        _colorBuffer = texture;
        _isColorBufferInherited = false;
    }

    GLint previous = 0;
    _gl.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    _gl.glGenFramebuffers(1, &framebuffer);
    _gl.glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    _gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorBuffer, 0);
    _gl.glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));

    _renderTexture = framebuffer;
    _bufferWidth = width;
    _bufferHeight = height;
    return true;
}

void VantorRenderTarget_OpenGLES2::DestroyRenderTarget()
{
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

void VantorRenderTarget_OpenGLES2::Clear(vtrFloat32 r, vtrFloat32 g, vtrFloat32 b, vtrFloat32 a)
{
    _gl.glClearColor(r, g, b, a);
    _gl.glClear(GL_COLOR_BUFFER_BIT);
}

void VantorRenderTarget_OpenGLES2::CopyBuffer(const VantorRenderTarget_OpenGLES2& source,
                                              const VantorRenderTarget_OpenGLES2& destination)
{
    QOpenGLExtraFunctions gl;
    if (!ResolveForCurrentContext(gl))
    {
        return;
    }
    GLint previous = 0;
    gl.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, source._renderTexture);
    gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination._renderTexture);
    gl.glBlitFramebuffer(0, 0, static_cast<GLint>(source._bufferWidth),
                         static_cast<GLint>(source._bufferHeight), 0, 0,
                         static_cast<GLint>(destination._bufferWidth),
                         static_cast<GLint>(destination._bufferHeight), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

void VantorRenderTarget_OpenGLES2::CopyBufferRect(const VantorRenderTarget_OpenGLES2& source,
                                                  const VantorRenderTarget_OpenGLES2& destination, GLint x,
                                                  GLint y, GLint width, GLint height)
{
    QOpenGLExtraFunctions gl;
    if (width <= 0 || height <= 0 || !ResolveForCurrentContext(gl))
    {
        return;
    }
    GLint previous = 0;
    gl.glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, source._renderTexture);
    gl.glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination._renderTexture);
    gl.glBlitFramebuffer(x, y, x + width, y + height, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT,
                         GL_NEAREST);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

} // namespace Rendering
} // namespace Framework
} // namespace Vantor
