#pragma once
// The program's microphones and speakers are the sound server's, listed, recorded and played
// through the program's own connection to it (input/sound_server_connection.hpp); the media
// framework is left with the cameras. Qt 6.4's media back end starts GStreamer's device monitor
// the first time any of its objects is made, and the monitor's sound-server provider connects to
// the server and waits for its answer on the calling thread, the GUI thread: a server that accepts
// and never answers held the start for a minute and more. The framework's own sound sink does the
// same each time a player starts or stops, so the players' sound goes out through a sink of ours
// on the program's connection instead, which never waits. A watch of the cameras of our own
// replaces the framework's device object (whose construction starts Qt's own sound-server engine,
// with the same wait). GUI thread.

#include <QObject>

#include <memory>

namespace Tavrin::Selvo::QtEx
{

// Takes the sound-server device providers out of GStreamer's device monitor for this process, and
// puts the program's sink in the place of the framework's sound sink. Called before the media
// framework is first used; later calls do nothing.
void leaveSoundDevicesToOwnConnection();

// Whether a player may be given its audio output now. Qt 6.4's player has no sound, and does not
// even advance through a file without pictures, without an audio output object, and the first one
// made starts Qt's own sound-server engine, which waits on the GUI thread for the server's answer
// (half a minute for a server that accepts and never answers). So outputs are made once that
// engine has started, or while the program's connection hears the server answer: the engine then
// starts at once, and never waits again. GUI thread.
class SoundOutputGate : public QObject
{
    Q_OBJECT

public:
    static SoundOutputGate& instance();

    bool isOpen() const;
    // Told by the program's connection whenever the server starts or stops answering it.
    void setServerAnswering(bool answering);
    // An audio output is being made: the engine starts now, or has started.
    void outputMade();

Q_SIGNALS:
    void opened();

private:
    using QObject::QObject;
    bool m_answering = false;
    bool m_engineStarted = false;
};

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
