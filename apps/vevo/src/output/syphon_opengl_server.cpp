/*
 * Delivers frames within the process. A directory lists the attached clients and the names of
 * running servers, and its mutex also guards the clients' frame counts and images.
 * bindToDrawFrameOfSize() makes a temporary framebuffer; unbindAndPublish() reads it back and
 * stores the image in each client with a matching server name. Servers are made by create() and
 * end with release().
 */
#include "syphon_opengl_server.hpp"

#include <QMutex>
#include <QMutexLocker>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

namespace Tavrin::Selvo::Syphon
{

namespace
{

struct Directory
{
    QMutex mutex;
    QList<SyphonClient*> clients;
    // One entry per running server, so a name used by two servers is listed twice.
    QList<QByteArray> runningServers;
};

Directory& directory()
{
    static Directory instance;
    return instance;
}

} // namespace

SyphonOpenGLServer::SyphonOpenGLServer(const QByteArray& name, QOpenGLContext* context)
    : m_name(name), m_context(context)
{
}

SyphonOpenGLServer* SyphonOpenGLServer::create(const QByteArray& name, QOpenGLContext* context)
{
    if (!context)
        return nullptr;
    auto* server = new SyphonOpenGLServer(name, context);
    QMutexLocker lock(&directory().mutex);
    directory().runningServers.append(name);
    return server;
}

bool SyphonOpenGLServer::hasClients() const
{
    QMutexLocker lock(&directory().mutex);
    if (!m_running)
        return false;
    for (const SyphonClient* client : directory().clients)
    {
        if (client->m_serverName == m_name)
            return true;
    }
    return false;
}

QOpenGLContext* SyphonOpenGLServer::context() const
{
    return m_context;
}

// A stopped server, an empty size or another current context is refused before any OpenGL object
// is made.
bool SyphonOpenGLServer::bindToDrawFrameOfSize(const QSize& size)
{
    if (!m_running || size.isEmpty() || QOpenGLContext::currentContext() != m_context)
        return false;
    QOpenGLExtraFunctions* gl = m_context->extraFunctions();
    // A frame of its own per bind: the server keeps no OpenGL object between frames, so stopping
    // it needs no context.
    gl->glGenTextures(1, &m_texture);
    gl->glBindTexture(GL_TEXTURE_2D, m_texture);
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width(), size.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
    gl->glGenFramebuffers(1, &m_framebuffer);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
    if (gl->glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    {
        gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
        gl->glDeleteFramebuffers(1, &m_framebuffer);
        gl->glDeleteTextures(1, &m_texture);
        // Zero names make a following unbindAndPublish() return at once.
        m_framebuffer = m_texture = 0;
        return false;
    }
    m_size = size;
    return true;
}

void SyphonOpenGLServer::unbindAndPublish()
{
    if (!m_framebuffer)
        return;
    QOpenGLExtraFunctions* gl = m_context->extraFunctions();
    QImage frame(m_size, QImage::Format_RGBA8888);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    // QImage aligns scan lines to 4 bytes and a pixel here takes 4, so rows match without padding:
    // 3 pixels are 12 bytes in both.
    gl->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl->glReadPixels(0, 0, m_size.width(), m_size.height(), GL_RGBA, GL_UNSIGNED_BYTE, frame.bits());
    gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl->glDeleteFramebuffers(1, &m_framebuffer);
    gl->glDeleteTextures(1, &m_texture);
    m_framebuffer = m_texture = 0;

    // Taken only after the read-back, so clients on other threads do not wait for OpenGL.
    QMutexLocker lock(&directory().mutex);
    for (SyphonClient* client : directory().clients)
    {
        if (client->m_serverName == m_name)
        {
            // QImage shares its pixels, so several clients hold one frame without copying it.
            client->m_lastFrame = frame;
            ++client->m_frameCount;
        }
    }
}

void SyphonOpenGLServer::stop()
{
    QMutexLocker lock(&directory().mutex);
    // release() calls stop() again; without this test the second call could remove the entry of
    // another server with the same name.
    if (m_running)
        directory().runningServers.removeOne(m_name);
    m_running = false;
}

void SyphonOpenGLServer::release()
{
    stop();
    delete this;
}

SyphonClient::SyphonClient(const QByteArray& serverName) : m_serverName(serverName)
{
    QMutexLocker lock(&directory().mutex);
    directory().clients.append(this);
}

SyphonClient::~SyphonClient()
{
    // Waits for a delivery in progress, so no server writes into a client that is being destroyed.
    QMutexLocker lock(&directory().mutex);
    directory().clients.removeOne(this);
}

bool SyphonClient::hasServer() const
{
    QMutexLocker lock(&directory().mutex);
    return directory().runningServers.contains(m_serverName);
}

int SyphonClient::frameCount() const
{
    QMutexLocker lock(&directory().mutex);
    return m_frameCount;
}

QImage SyphonClient::lastFrame() const
{
    QMutexLocker lock(&directory().mutex);
    // The copy keeps its picture when a later frame replaces the member.
    return m_lastFrame;
}

} // namespace Tavrin::Selvo::Syphon
