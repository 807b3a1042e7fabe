#pragma once
// The program's microphones and speakers are the sound server's, listed, recorded and played
// through the program's own connection to it (input/sound_server_connection.hpp); the media
// framework is left with the cameras and the video sinks, and no audio object of it (an output,
// a device, a sink or source, a list of audio devices) is ever made: the first one starts Qt's own
// sound-server engine, a second client of the server that waits for its answer on the GUI thread,
// half a minute at each of its retries once the server hangs. The media files play through
// pipelines of our own (develop/video_pipeline.hpp) whose sound goes out through a sink of ours on
// the program's connection, which never waits for a server that does not answer. Qt 6.4's media
// back end starts GStreamer's device monitor the first time any of its objects is made, and the
// monitor's sound-server provider connects to the server and waits for its answer on the calling
// thread, the GUI thread: that provider is left out. A watch of the cameras of our own replaces
// the framework's device object. GUI thread.

#include <QObject>

#include <memory>

namespace Tavrin::Selvo::QtEx
{

// Takes the sound-server device providers out of GStreamer's device monitor for this process, and
// registers the program's sound sink ("vevosoundsink", with a "mute" property) in the place of the
// server's own. Called before the media framework is first used; later calls do nothing.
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
