/*
 * Owns at most one SyphonOpenGLServer and copies textures into it, mirrored vertically.
 * initialize() comes first; publishFrameTexture() then goes through the server's bind, a blit and
 * unbindAndPublish(). releaseSender() ends the server, after which initialize() may start another.
 * A null server pointer is the one sign that nothing is running.
 */
#include "syphon.hpp"

#include "syphon_opengl_server.hpp"

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QScopeGuard>

namespace Tavrin::Selvo::Syphon
{

struct Syphon::Private
{
    QByteArray name;
    SyphonOpenGLServer* server = nullptr;
};

Syphon::Syphon(const QString& name, QObject* parent) : QObject(parent), d(std::make_unique<Private>())
{
    d->name = name.toUtf8();
}

Syphon::~Syphon()
{
    releaseSender();
}

void Syphon::initialize()
{
    // The current context is the native context object the server shares frames from.
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context)
    {
        qWarning() << "Failed to get CGLContextObj from QOpenGLContext";
        return;
    }
    d->server = SyphonOpenGLServer::create(d->name, context);
    if (d->server)
        qDebug() << "Start SyphonOpenGLServer success";
    else
        qWarning() << "Fail to start SyphonOpenGLServer";
}

bool Syphon::isInitialized()
{
    return d->server != nullptr;
}

bool Syphon::hasClients()
{
    return d->server && d->server->hasClients();
}

void Syphon::publishFrameTexture(void* texture, const QSize& size)
{
    // This also covers a null server, so the code below may use d->server unchecked.
    if (!hasClients())
    {
        qDebug() << "No clients connected";
        return;
    }
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context)
    {
        qWarning() << "No current OpenGL context for QOpenGLFunctions";
        return;
    }
    if (d->server->context() != context)
    {
        qWarning() << "QOpenGLContext does not match SyphonOpenGLServer context";
        return;
    }
    QOpenGLExtraFunctions* gl = context->extraFunctions();
    if (!gl)
    {
        qWarning() << "Failed to get QOpenGLFunctions";
        return;
    }

    GLint framebuffer = 0;
    GLint boundTexture = 0;
    GLint viewport[4] = {};
    gl->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    gl->glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundTexture);
    gl->glGetIntegerv(GL_VIEWPORT, viewport);
    // Declared before dropSource and so run after it: dropSource leaves 0 on the read target, and
    // binding GL_FRAMEBUFFER here then sets the read and draw targets together. It also covers the
    // early return when the bind fails.
    const auto restore = qScopeGuard(
        [&]
        {
            gl->glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
            gl->glBindTexture(GL_TEXTURE_2D, GLuint(boundTexture));
            gl->glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        });

    if (!d->server->bindToDrawFrameOfSize(size))
    {
        qWarning() << "Failed to bind SyphonOpenGLServer FBO";
        return;
    }
    // The server does not hand out its framebuffer's name, so it is read back from the binding the
    // call above made.
    GLint serverFramebuffer = 0;
    gl->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &serverFramebuffer);

    GLuint source = 0;
    gl->glGenFramebuffers(1, &source);
    const auto dropSource = qScopeGuard(
        [&]
        {
            gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
            gl->glDeleteFramebuffers(1, &source);
        });
    gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    gl->glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               GLuint(reinterpret_cast<quintptr>(texture) & 0xffffffffu), 0);
    gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(serverFramebuffer));

    const int w = size.width();
    const int h = size.height();
    gl->glViewport(0, 0, w, h);
    // The source rectangle runs from h down to 0 and the target from 0 up to h: with h = 4, source
    // row 3 lands in target row 0.
    gl->glBlitFramebuffer(0, h, w, 0, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    d->server->unbindAndPublish();
}

void Syphon::releaseSender()
{
    if (!d->server)
        return;
    d->server->stop();
    d->server->release();
    // release() has deleted the object; the null makes a second call, such as the destructor's,
    // return at once.
    d->server = nullptr;
}

} // namespace Tavrin::Selvo::Syphon
