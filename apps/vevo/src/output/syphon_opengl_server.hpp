#pragma once
// Stand-in for the OpenGL server of the Syphon framework, which exists on macOS only. It offers the
// operations the Syphon output sends to the real server and nothing more; the current
// QOpenGLContext stands in for the native context object. Frames go to clients of this process
// that attached by server name; each client receives every published frame as an image.
//
// All operations except the client's run on the thread that renders the server's window, with the
// server's context current; the client list is shared between threads (locked).

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>

class QOpenGLContext;

namespace Tavrin::Selvo::Syphon
{

class SyphonOpenGLServer
{
public:
    // initWithName:context:options: -- null when there is no context to share frames from.
    static SyphonOpenGLServer* create(const QByteArray& name, QOpenGLContext* context);

    bool hasClients() const;
    QOpenGLContext* context() const;
    // Makes a framebuffer of `size` the bound framebuffer; the frame is drawn into it.
    bool bindToDrawFrameOfSize(const QSize& size);
    // Hands the frame drawn since the bind to the clients and unbinds the framebuffer.
    void unbindAndPublish();
    // Withdraws the server from its clients.
    void stop();
    // Frees the server.
    void release();

private:
    SyphonOpenGLServer(const QByteArray& name, QOpenGLContext* context);
    ~SyphonOpenGLServer() = default;

    QByteArray m_name;
    QOpenGLContext* m_context;
    bool m_running = true;
    unsigned m_framebuffer = 0;
    unsigned m_texture = 0;
    QSize m_size;
};

// A receiver of one server's frames. A frame is an RGBA image (straight alpha) whose scan lines are
// the server framebuffer's rows in the order OpenGL numbers them, row 0 first.
class SyphonClient
{
public:
    explicit SyphonClient(const QByteArray& serverName);
    ~SyphonClient();
    SyphonClient(const SyphonClient&) = delete;
    SyphonClient& operator=(const SyphonClient&) = delete;

    // Whether a server of that name is running.
    bool hasServer() const;
    int frameCount() const;
    QImage lastFrame() const;

private:
    friend class SyphonOpenGLServer;

    QByteArray m_serverName;
    int m_frameCount = 0;
    QImage m_lastFrame;
};

} // namespace Tavrin::Selvo::Syphon
