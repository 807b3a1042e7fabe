#pragma once
// One local media file played by a pipeline of our own (develop/video_pipeline.hpp), handed out as
// video frames (QImage) and, once a PCM format is chosen, as decoded audio in that format, in
// playback time. Handlers of the same path text share one player (with its audio buffer output),
// so a file is decoded once however many listeners it has, and every control, the mute flag and
// the source act on all of them, and each hears the player's errors; a player that failed, or one
// of a file since replaced under its name, is not shared: the file is opened afresh. The sound of
// the chosen audio format is decoded a second time, beside the player, for the handler that chose
// it: its failure is that handler's alone (audioDecodingFailed), since the player plays on.
// The player's sound is played through the program's own connection to the sound server
// (develop/media_devices.hpp) whether the server answers or not: a file plays at its pace, and is
// heard once the server answers. Nothing plays until play() or restart().
// Everything the player reports reaches the signals by a queued call, so a handler may be
// destroyed from any of them; the last handler's player is stopped and destroyed later, from the
// event loop. GUI thread. Durations are milliseconds.

#include <QAudioFormat>
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

#include <memory>

namespace Tavrin::Selvo::QtEx
{

class MediaFileHandler : public QObject
{
    Q_OBJECT

public:
    // Never throws and never waits. A file that cannot be opened or decoded is reported through
    // errorOccurred, from the event loop, once the player has found out.
    explicit MediaFileHandler(const QString& path, QObject* parent = nullptr);
    ~MediaFileHandler() override;

    // The player reports no error.
    bool isValid() const;
    bool isLoaded() const;
    void play();
    void pause();
    // Back to the first frame, not playing.
    void stop();
    // Plays again from the first frame.
    void restart();
    bool isPlaying() const;
    qint64 position() const;
    qint64 duration() const;
    bool hasAudio() const;
    bool hasVideo() const;
    void setMuted(bool muted);
    bool isMuted() const;
    // Audio buffers in this format from now on, through this handler only: the player's earlier
    // buffer output (of any handler of the player) is replaced.
    void setAudioFormat(const QAudioFormat& format);
    QAudioFormat audioFormat() const;
    // The player's source as a local path; empty when none is set or it is not a local file.
    QString source() const;
    // An empty path clears the player's source; a path to no file keeps the old one. The player
    // stays shared under the path it was created for.
    void setSource(const QString& path);

Q_SIGNALS:
    void loaded();
    void updated(const QImage& image);
    void audioBufferReceived(const QByteArray& data);
    void errorOccurred(const QString& message);
    // The sound of audioFormat(), decoded beside the player, broke: no more audio buffers come.
    void audioDecodingFailed(const QString& message);
    void finished();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::QtEx
