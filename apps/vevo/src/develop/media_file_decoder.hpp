#pragma once
// Walks through a local video file frame by frame, faster than it plays: the paused pipeline of
// our own (develop/video_pipeline.hpp, silent) is sought forward by one frame interval (1000 /
// frame rate ms, 10 frames per second unless set) from the position it reports, and each frame it
// presents is handed out with that position. The audio pass decodes the file's sound with a
// decoder of our own (develop/audio_decoding.hpp).
// The thread needs a running event loop for the whole pass: every frame is handled, and the next
// seek issued, from the event loop. The last step is clamped to the end. There is no stop: destroy the
// decoder to end a pass early. Positions and durations are milliseconds.

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

namespace Tavrin::Selvo::QtEx
{

class MediaFileDecoder : public QObject
{
    Q_OBJECT

public:
    explicit MediaFileDecoder(QObject* parent = nullptr);
    ~MediaFileDecoder() override;

    // The source as a local path; empty when none is set or it is not a local file.
    QString source() const;
    // An empty path clears the source; a path to no file keeps the old one.
    void setSource(const QString& path);
    // Loads the source paused; the pass begins once it has loaded. False without a source.
    bool start();

    void setFrameRate(std::uint16_t framesPerSecond);
    std::uint16_t frameRate() const;
    qint64 videoPosition() const;
    // The position of the last audio buffer read; -1 before the first.
    qint64 audioPosition() const;
    qint64 duration() const;

    void nextFrame();
    // Decodes the source's audio into 48 kHz mono signed 16-bit PCM, then plays the pipeline.
    void startDecodeAudio();

Q_SIGNALS:
    void videoLoaded();
    void audioPositionChanged(qint64 position);
    void videoPositionChanged(qint64 position);
    void videoFrameReady(const QImage& image, const QByteArray& audioData = QByteArray());
    void errorOccurred(const QString& message);
    // The pass reached the end; the pipeline's end of media also reports it, so one pass may
    // report it more than once.
    void finished();

private:
    // Where the last step lands: a seek to the duration itself presents no frame (the stream has
    // ended there), which would leave the pass waiting for ever, so the end is 1 ms before it.
    qint64 lastPosition() const;

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::QtEx
