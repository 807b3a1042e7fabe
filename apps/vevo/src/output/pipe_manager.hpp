#pragma once
// The pipe output. No reader of the pipe exists on this platform: the manager never connects, its
// thread is never started and frames handed to it are let go. Created by a main window with its
// scene id.

#include <QImage>
#include <QThread>

namespace Tavrin::Selvo::Vevo
{

class PipeManager : public QThread
{
    Q_OBJECT
public:
    PipeManager(int sceneId, QObject* parent);

    void send(unsigned char* pixels, int width, int height);
    void send(QImage frame);
    bool isConnected() const;
    void run() override;

private:
    int m_sceneId;
};

} // namespace Tavrin::Selvo::Vevo
