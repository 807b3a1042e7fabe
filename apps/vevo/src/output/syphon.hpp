#pragma once
// One Syphon server: publishes an OpenGL texture to the Syphon clients on this machine, turned
// upside down. Every operation except construction runs on the thread that renders the server's
// window, with the window's OpenGL context current.

#include <QObject>
#include <QSize>
#include <QString>

#include <memory>

namespace Tavrin::Selvo::Syphon
{

class Syphon : public QObject
{
    Q_OBJECT
public:
    Syphon(const QString& name, QObject* parent);
    ~Syphon() override;

    // Starts the server on the context current on the calling thread.
    void initialize();
    bool isInitialized();
    bool hasClients();
    // `texture` carries the OpenGL texture name in its low 32 bits; the server's context must be
    // current. The OpenGL state is as before when it returns.
    void publishFrameTexture(void* texture, const QSize& size);
    void releaseSender();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Syphon
