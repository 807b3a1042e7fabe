#pragma once
// The program's microphones and speakers are the sound server's, listed and recorded through the
// program's own connection to it (input/sound_server_connection.hpp); the media framework is left
// with the cameras. Qt 6.4's media back end starts GStreamer's device monitor the first time any
// of its objects is made, and the monitor's sound-server provider connects to the server and
// waits for its answer on the calling thread, the GUI thread: a server that accepts and never
// answers held the start for a minute and more. A watch of the cameras of our own replaces the
// framework's device object (whose construction starts Qt's own sound-server engine, with the same
// wait). GUI thread.

#include <QObject>

#include <memory>

namespace Tavrin::Selvo::QtEx
{

// Takes the sound-server device providers out of GStreamer's device monitor for this process.
// Called before the media framework is first used; later calls do nothing.
void leaveSoundDevicesToOwnConnection();

// Tells when a camera comes or goes (GStreamer's video device monitor), as the framework's device
// object would, without it.
class CameraWatch : public QObject
{
    Q_OBJECT

public:
    explicit CameraWatch(QObject* parent = nullptr);
    ~CameraWatch() override;

Q_SIGNALS:
    void camerasChanged();

private:
    struct Monitor;
    std::unique_ptr<Monitor> d;
};

} // namespace Tavrin::Selvo::QtEx
