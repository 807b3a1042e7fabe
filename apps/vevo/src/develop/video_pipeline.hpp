#pragma once
// A local media file played by a GStreamer pipeline the program drives itself (GStreamer's
// playbin, its pictures into an application sink, its sound, when asked for, into the sink of the
// program's own connection to the sound server, develop/media_devices.hpp), in place of a media
// player whose own handlers run on the decoder's streaming threads: here those threads only hand
// over frames and samples. States are set on the GUI thread; the bus is read from the GUI thread's
// event loop, so the load, the end, errors and the position are told from there, never from inside
// GStreamer. The destructor takes the pipeline down to NULL on a thread of its own and waits a
// bounded time for it: a pipeline held up in its streaming threads is let go once it is down, with
// the state those threads write into, which they own a share of. Frames play at the file's rate;
// the newest is kept (as QImage::Format_RGB32) and can be read from any thread. The video-file
// cameras play silent and from the start again at the end; the media files' players (their sound
// played) and the frame-by-frame decoder (silent, sought frame by frame) stop at it. GUI thread.

#include <QImage>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

namespace Tavrin::Selvo::QtEx
{

class VideoPipeline : public QObject
{
    Q_OBJECT

public:
    enum class Sound
    {
        // Only the pictures are decoded; a file without pictures fails.
        Silent,
        // The sound goes out through the program's connection to the sound server (muted or not).
        Played,
    };
    enum class AtTheEnd
    {
        PlayAgain,
        Stop,
    };

    // Builds the pipeline for the file and starts loading it (paused at the first frame). A file
    // that cannot be opened or decoded is told through errorOccurred. Silent, played again at the
    // end: the video-file cameras' pipeline.
    explicit VideoPipeline(const QString& path, QObject* parent = nullptr);
    VideoPipeline(const QString& path, Sound sound, AtTheEnd atTheEnd, QObject* parent = nullptr);
    ~VideoPipeline() override;

    QString path() const;
    // From the start again once the end was reached.
    void play();
    void pause();
    // Paused at the first frame.
    void stop();
    // Paused or playing on from the frame at the position, in milliseconds; asked before the file
    // has loaded, taken once it has.
    void setPosition(qint64 positionMs);
    qint64 position() const;
    // 0 until known.
    qint64 duration() const;
    bool isPlaying() const;
    // Paused at the first frame, or stopped at the end.
    bool isStopped() const;
    bool isLoaded() const;
    bool atEnd() const;
    bool hasFailed() const;
    bool hasAudio() const;
    bool hasVideo() const;
    bool isSeekable() const;
    void setMuted(bool muted);
    // The newest decoded frame; null before the first, and after a seek until the frame of its
    // position has come. Any thread.
    QImage newest() const;
    // Whether frameShown is told; off until asked for, so that a user who reads the newest frame
    // on a timer of its own gets no call per frame.
    void setFramesTold(bool told);

Q_SIGNALS:
    // Once, with GStreamer's text ("Internal data stream error." for a stream that breaks).
    void errorOccurred(const QString& message);
    // The file has loaded: its length, streams and first frame are known.
    void loaded();
    void durationChanged(qint64 durationMs);
    // The newest frame changed; frames that came while the event loop was busy are skipped.
    void frameShown();
    // While playing, as it moves.
    void positionChanged(qint64 positionMs);
    void playingChanged(bool playing);
    // The file played to its end and stopped there (AtTheEnd::Stop).
    void endOfMedia();

private:
    void readBus();
    void setPlaying(bool playing);

    struct Private;
    std::shared_ptr<Private> d;
    QTimer m_busTimer;
};

} // namespace Tavrin::Selvo::QtEx
