/*
 * Keeps one RGBA8 texture with a raw OpenGL framebuffer around it, so that a scene can be drawn
 * into the texture and shown elsewhere. switchTarget() is the call for each drawing: it rebuilds
 * the pair through create() when the device or size differs, binds and clears it, and returns a
 * guard carrying the callback that rebinds the former framebuffer. create() and destroy() share
 * the private state, and create() starts with destroy(). The raw GL calls act on whatever context
 * is current, so the device's own context must be current in the caller.
 */
#include "framework/rendering/rhi_offscreen_render_target.hpp"

#include "framework/rendering/rhi.hpp"
#include "native_context.hpp"

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPointer>

namespace Tavrin::Selvo::Framework::Rendering
{

namespace
{

// Yields null when rhiContext() finds no context, so the result must be tested before any GL call.
QOpenGLFunctions* functionsOf(QRhi* rhi)
{
    QOpenGLContext* context = rhiContext(rhi);
    return context ? context->functions() : nullptr;
}

GLuint currentFramebuffer(QOpenGLFunctions* gl)
{
    GLint binding = 0;
    gl->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &binding);
    return GLuint(binding);
}

} // namespace

struct RhiOffscreenRenderTarget::Private
{
    QRhi* rhi = nullptr;
    QRhiTexture* texture = nullptr;
    GLuint framebuffer = 0;
    // The context the framebuffer name belongs to, kept apart from the device: a name that could
    // not be deleted stays tied to its own context, never to whatever device comes next.
    QPointer<QOpenGLContext> framebufferContext;
};

RhiOffscreenRenderTarget::RhiOffscreenRenderTarget(QObject* parent)
    : QObject(parent), d(std::make_unique<Private>())
{
}

RhiOffscreenRenderTarget::~RhiOffscreenRenderTarget()
{
    destroy();
}

bool RhiOffscreenRenderTarget::create(QRhi* rhi, QSize size)
{
    // The old pair goes first, so a failed rebuild cannot leave a texture of the former size
    // behind.
    destroy();
    QOpenGLContext* context = rhiContext(rhi);
    QOpenGLFunctions* gl = context ? context->functions() : nullptr;
    if (!gl)
    {
        qWarning() << "Cannot get OpenGL functions for framebuffer creation";
        return false;
    }
    // Covers the early returns below: destroy() drops a half-built texture and resets the device,
    // so texture() is null after a failure. Only a complete framebuffer dismisses it.
    auto fail = qScopeGuard([this] { destroy(); });

    d->rhi = rhi;
    d->texture = rhi->newTexture(QRhiTexture::RGBA8, size, 1, QRhiTexture::RenderTarget);
    if (!d->texture)
    {
        qWarning() << "Failed to create new QRhiTexture";
        return false;
    }
    if (!d->texture->create())
    {
        qWarning() << "Failed to create QRhiTexture with size" << size;
        return false;
    }

    const GLuint previous = currentFramebuffer(gl);
    // Declared after the fail guard and therefore run before it. It runs on success too: create()
    // leaves the caller's framebuffer bound, and switchTarget() does the lasting bind itself.
    auto rebind = qScopeGuard([gl, previous] { gl->glBindFramebuffer(GL_FRAMEBUFFER, previous); });
    gl->glGenFramebuffers(1, &d->framebuffer);
    if (d->framebuffer == 0)
    {
        qWarning() << "Failed to generate framebuffer object";
        return false;
    }
    d->framebufferContext = context;
    gl->glBindFramebuffer(GL_FRAMEBUFFER, d->framebuffer);
    gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               GLuint(d->texture->nativeTexture().object), 0);
    const GLenum status = gl->glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status == GL_FRAMEBUFFER_COMPLETE)
    {
        fail.dismiss();
        return true;
    }
    qWarning() << "Framebuffer is incomplete! Status:" << status;
    // Deleting the bound framebuffer drops GL's binding to 0, which the rebind guard then
    // corrects. Zeroing the name keeps the destroy() that follows from deleting it again.
    gl->glDeleteFramebuffers(1, &d->framebuffer);
    d->framebuffer = 0;
    return false;
}

std::optional<RhiOffscreenRenderTarget::BindingGuard>
RhiOffscreenRenderTarget::switchTarget(QRhi* rhi, QSize size, QColor clearColor)
{
    QOpenGLFunctions* gl = functionsOf(rhi);
    if (!gl)
    {
        qWarning() << "Cannot get OpenGL functions";
        return std::nullopt;
    }
    // An empty size, such as 0x200 for a collapsed item, releases the pair without a warning
    // instead of asking for a texture with no pixels.
    if (size.isEmpty())
    {
        destroy();
        return std::nullopt;
    }
    // The pair is reused only for the same device and the exact pixel size: going from 800x600 to
    // 801x600 rebuilds it.
    if (d->rhi != rhi || !d->texture || d->texture->pixelSize() != size)
    {
        if (!create(rhi, size))
        {
            qWarning() << "Failed to create offscreen surface with size" << size;
            return std::nullopt;
        }
    }
    gl->glViewport(0, 0, size.width(), size.height());

    const GLuint previous = currentFramebuffer(gl);
    std::function<void()> restore = [gl, previous] { gl->glBindFramebuffer(GL_FRAMEBUFFER, previous); };
    gl->glBindFramebuffer(GL_FRAMEBUFFER, d->framebuffer);
    // The binding is read back before clearing, because a bind that did not take effect would let
    // the clear wipe the caller's framebuffer.
    const GLuint bound = currentFramebuffer(gl);
    if (bound == d->framebuffer)
    {
        gl->glClearColor(float(clearColor.redF()), float(clearColor.greenF()), float(clearColor.blueF()),
                         float(clearColor.alphaF()));
        gl->glClear(GL_COLOR_BUFFER_BIT);
        return std::optional<BindingGuard>(std::in_place, std::move(restore));
    }
    qWarning() << "Failed to bind framebuffer! Expected:" << d->framebuffer << "Got:" << bound;
    restore();
    return std::nullopt;
}

QRhiTexture* RhiOffscreenRenderTarget::texture() const
{
    return d->texture;
}

void RhiOffscreenRenderTarget::destroy()
{
    if (d->framebuffer != 0)
    {
        // The name belongs to the context it was made in; only that context, current, may free it.
        QOpenGLContext* context = d->framebufferContext.data();
        if (context && context == QOpenGLContext::currentContext())
        {
            context->functions()->glDeleteFramebuffers(1, &d->framebuffer);
            d->framebuffer = 0;
        }
        else if (!context)
        {
            // Its context is gone and took the name with it: nothing left to free.
            d->framebuffer = 0;
        }
        else
        {
            qWarning() << "OpenGL context mismatch, cannot delete framebuffer object";
        }
    }
    if (d->texture)
    {
        // QRhi puts the deletion off while a frame is being recorded, since that frame may still
        // use the texture.
        d->texture->deleteLater();
        d->texture = nullptr;
    }
    d->rhi = nullptr;
}

} // namespace Tavrin::Selvo::Framework::Rendering
