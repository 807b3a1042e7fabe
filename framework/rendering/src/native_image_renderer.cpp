/*
 * Draws one picture out of a list as a textured square, with raw OpenGL in the context taken from
 * a QRhi. Setting the images only queues them: shaders, vertex buffer and textures are made inside
 * the first draw, where the context is known to be current. Each draw saves the caller's OpenGL
 * state, draws through drawFrame and puts the state back. Forgetting the device queues the kept
 * images again, so that another device can be set and the pictures uploaded to it.
 */
#include "framework/rendering/native_image_renderer.hpp"

#include "native_context.hpp"

#include <Rendering/OpenGL/VantorRenderer_OpenGLES2.hpp>

#include <QDebug>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QPointer>

#include <array>
#include <memory>

namespace Tavrin::Selvo::Framework::Rendering
{

namespace
{

const char* const vertexSource = R"(
attribute vec2 position;
attribute vec2 texCoord;
uniform mat4 mvpMatrix;
varying vec2 vTexCoord;
void main()
{
    gl_Position = mvpMatrix * vec4(position, 0.0, 1.0);
    vTexCoord = texCoord;
}
)";

// Passes the sampled colour on unchanged; it is already premultiplied, which the blend function in
// drawFrame counts on.
const char* const fragmentSource = R"(
uniform sampler2D mainTexture;
varying vec2 vTexCoord;
void main()
{
    gl_FragColor = texture2D(mainTexture, vTexCoord);
}
)";

// Position (x, y) and texture coordinate (u, v) per vertex; the picture's first row at y = 1.
constexpr std::array<float, 16> square = {
    -1.0f, -1.0f, 0.0f, 1.0f, //
    1.0f,  -1.0f, 1.0f, 1.0f, //
    1.0f,  1.0f,  1.0f, 0.0f, //
    -1.0f, 1.0f,  0.0f, 0.0f, //
};
// Two counterclockwise triangles that share the diagonal from vertex 0 to vertex 2. They are read
// from this array at draw time, not from an OpenGL buffer.
constexpr std::array<GLushort, 6> squareIndices = {0, 1, 2, 0, 2, 3};
// 16 bytes from one vertex to the next: the position at byte 0, the texture coordinate at byte 8.
constexpr int vertexStride = 4 * sizeof(float);

} // namespace

class NativeImageRenderer::Private
{
public:
    // Becomes null when the context is destroyed, after which isReady is false and functions()
    // refuses.
    QPointer<QOpenGLContext> context;
    // As handed over; uploaded again for the next context after forgetRhi.
    QList<QImage> images;
    // Waiting for the next draw, which uploads them in place of the current textures and empties
    // the list.
    QList<QImage> pendingImages;
    QList<QOpenGLTexture*> textures;
    QOpenGLShaderProgram* program = nullptr;
    QOpenGLBuffer vertexBuffer{QOpenGLBuffer::VertexBuffer};

    // The context's functions when it is set and current; else null, with the warning.
    QOpenGLFunctions* functions() const
    {
        if (context == nullptr)
        {
            qWarning() << "OpenGL context not set";
            return nullptr;
        }
        if (QOpenGLContext::currentContext() != context)
        {
            qWarning() << "Current OpenGL context does not match renderer context";
            return nullptr;
        }
        QOpenGLFunctions* gl = context->functions();
        if (gl == nullptr)
            qWarning() << "OpenGL functions not available";
        return gl;
    }

    // Leaves the program set even when a step fails, so that its log can be read; the caller must
    // then call releaseAll, or the next draw would take the non-null pointer for a finished
    // program.
    bool buildProgram()
    {
        program = new QOpenGLShaderProgram;
        if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, vertexSource))
        {
            qWarning() << "Failed to compile vertex shader:" << program->log();
            return false;
        }
        if (!program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragmentSource))
        {
            qWarning() << "Failed to compile fragment shader:" << program->log();
            return false;
        }
        if (!program->link())
        {
            qWarning() << "Failed to link shader program:" << program->log();
            return false;
        }
        return true;
    }

    bool createVertexBuffer()
    {
        if (vertexBuffer.isCreated())
            return true;
        if (!vertexBuffer.create())
        {
            qWarning() << "Failed to create vertex buffer";
            return false;
        }
        vertexBuffer.bind();
        vertexBuffer.allocate(square.data(), static_cast<int>(sizeof(square)));
        vertexBuffer.release();
        return true;
    }

    void deleteTextures()
    {
        qDeleteAll(textures);
        textures.clear();
    }

    void uploadPendingImages()
    {
        // The previous textures go here and not in setImages, which may be called while the
        // context is not current.
        deleteTextures();
        for (QImage& image : pendingImages)
        {
            // Converts only the queued copy; the kept images stay as they were handed over.
            image.convertTo(QImage::Format_RGBA8888_Premultiplied);
            // The same bytes as straight RGBA, so that the premultiplied values reach OpenGL
            // unchanged instead of being converted back.
            const QImage bytes(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                               QImage::Format_RGBA8888);
            // The wrapper above does not own its pixels, which is enough because this constructor
            // uploads them at once, while the image still lives.
            auto* texture = new QOpenGLTexture(bytes, QOpenGLTexture::GenerateMipMaps);
            texture->setMinificationFilter(QOpenGLTexture::LinearMipMapLinear);
            texture->setMagnificationFilter(QOpenGLTexture::Linear);
            texture->setWrapMode(QOpenGLTexture::ClampToEdge);
            textures.append(texture);
        }
        pendingImages.clear();
    }

    // What destroy() releases; the caller has made sure the context is current.
    void releaseAll()
    {
        deleteTextures();
        delete program;
        program = nullptr;
        vertexBuffer.destroy();
    }

    bool drawFrame(QOpenGLFunctions* gl, const QMatrix4x4& matrix, int index);
};

NativeImageRenderer::NativeImageRenderer() : d(new Private) {}

NativeImageRenderer::~NativeImageRenderer()
{
    destroy();
}

// Binds the renderer to one context; a second call is refused until forgetRhi clears it. The swap
// chain is not needed for drawing here.
bool NativeImageRenderer::setRhi(QRhi* rhi, QRhiSwapChain*)
{
    if (d->context != nullptr)
    {
        qWarning() << "OpenGL context already set, cannot change it.";
        return false;
    }
    if (rhi == nullptr)
    {
        qWarning() << "Invalid QRhi provided";
        return false;
    }
    QOpenGLContext* context = rhiContext(rhi);
    if (context == nullptr)
    {
        qWarning() << "Failed to get OpenGL context from QRhi";
        return false;
    }
    d->context = context;
    return true;
}

bool NativeImageRenderer::setImages(const QList<QImage>& images)
{
    d->images = images;
    d->pendingImages = images;
    return true;
}

bool NativeImageRenderer::isReady() const
{
    return (!d->pendingImages.isEmpty() || !d->textures.isEmpty()) && d->context != nullptr;
}

// The size is only checked for being positive: the viewport already set by the caller decides
// where the square lands.
bool NativeImageRenderer::draw(const QMatrix4x4& matrix, const QSize& size, int index)
{
    if (d->pendingImages.isEmpty() && d->textures.isEmpty())
        return false;
    if (size.width() <= 0 || size.height() <= 0)
    {
        qWarning() << "Invalid viewport size:" << size;
        return false;
    }
    QOpenGLFunctions* gl = d->functions();
    if (gl == nullptr)
        return false;
    Vantor::Framework::Rendering::VantorRendererProfile_OpenGLES2 profile;
    profile.Save();
    GLint framebuffer = 0;
    std::array<GLint, 4> viewport{};
    gl->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    gl->glGetIntegerv(GL_VIEWPORT, viewport.data());

    const bool drawn = d->drawFrame(gl, matrix, index);

    // Every way out of the draw leaves the framebuffer, the viewport and the state as found.
    gl->glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    gl->glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    profile.Restore();
    return drawn;
}

bool NativeImageRenderer::Private::drawFrame(QOpenGLFunctions* gl, const QMatrix4x4& matrix, int index)
{
    // Built on first use and kept for later draws. A failure releases everything but leaves the
    // queued images, so a later draw starts over.
    if (program == nullptr && !buildProgram())
    {
        qWarning() << "Failed to create shaders for OpenGLImageRenderer";
        releaseAll();
        return false;
    }
    if (!vertexBuffer.isCreated() && !createVertexBuffer())
    {
        qWarning() << "Failed to create buffers for OpenGLImageRenderer";
        releaseAll();
        return false;
    }
    if (!pendingImages.isEmpty())
        uploadPendingImages();
    // Checked after the upload, because only then does the list match the latest images: with
    // three textures, index 2 is drawn and index 3 is refused.
    if (index < 0 || index >= textures.size())
    {
        qWarning() << "Invalid texture index:" << index << "available:" << textures.size();
        return false;
    }

    // Whoever drew before may have left other settings, so each one the square depends on is set
    // here; draw restores them afterwards.
    gl->glDisable(GL_SCISSOR_TEST);
    gl->glDisable(GL_STENCIL_TEST);
    gl->glDisable(GL_DEPTH_TEST);
    gl->glEnable(GL_BLEND);
    gl->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // With an element buffer bound, glDrawElements would read the index pointer as an offset into
    // that buffer instead of as an address.
    gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    gl->glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl->glDisable(GL_CULL_FACE);
    gl->glFrontFace(GL_CCW);

    if (!program->bind())
    {
        qWarning() << "Failed to bind shader program";
        return false;
    }
    QOpenGLTexture* texture = textures[index];
    texture->bind();
    program->setUniformValue("mainTexture", 0);

    vertexBuffer.bind();
    program->enableAttributeArray("position");
    program->setAttributeBuffer("position", GL_FLOAT, 0, 2, vertexStride);
    program->enableAttributeArray("texCoord");
    program->setAttributeBuffer("texCoord", GL_FLOAT, 2 * sizeof(float), 2, vertexStride);
    program->setUniformValue("mvpMatrix", matrix);

    // The source colour is already multiplied by its alpha, so it is added as it is.
    // Half-transparent red, stored as (128, 0, 0, 128), over white gives red 128 + 127 = 255 and
    // green 0 + 127 = 127.
    gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Takes off an error left by earlier calls, so that it is not reported as one of this draw.
    gl->glGetError();
    gl->glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(squareIndices.size()), GL_UNSIGNED_SHORT,
                       squareIndices.data());
    if (const GLenum error = gl->glGetError(); error != GL_NO_ERROR)
        qWarning() << "OpenGL error during draw:" << error;

    program->disableAttributeArray("texCoord");
    program->disableAttributeArray("position");
    vertexBuffer.release();
    texture->release();
    program->release();
    return true;
}

// Needs the renderer's own context to be current, since OpenGL deletes objects in whichever
// context is current; otherwise it returns without touching them.
void NativeImageRenderer::destroy()
{
    if (d->context == nullptr || QOpenGLContext::currentContext() != d->context)
        return;
    d->releaseAll();
}

void NativeImageRenderer::forgetRhi()
{
    // Comes before the context is cleared, because destroy compares the current context with it.
    destroy();
    d->context = nullptr;
    // Without this the new context would have neither textures nor queued images, and isReady
    // would stay false.
    d->pendingImages = d->images;
}

} // namespace Tavrin::Selvo::Framework::Rendering
