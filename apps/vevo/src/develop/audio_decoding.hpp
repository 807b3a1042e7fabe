#pragma once
// The sound of a local media file decoded into a PCM format, as fast as it decodes, by a GStreamer
// pipeline of our own (file source, decoder, conversion, resampling, application sink; the
// pictures of a video are not decoded). Its streaming threads only hand the samples over; the
// buffers reach the owner from its event loop, in order, each with its start in the file, then the
// end, the file's lack of sound or the failure. The destructor takes the pipeline down as the
// video pipeline's does (develop/pipeline_ending.hpp). GUI thread.

#include <QAudioFormat>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

namespace Tavrin::Selvo::QtEx
{

class AudioFileDecoder : public QObject
{
    Q_OBJECT

public:
    // Nothing is decoded before start().
    AudioFileDecoder(const QString& path, const QAudioFormat& format, QObject* parent = nullptr);
    ~AudioFileDecoder() override;

    void start();
    // The start of the last buffer handed out, in milliseconds; -1 before the first.
    qint64 position() const;

Q_SIGNALS:
    void bufferReady(const QByteArray& samples, qint64 startUs);
    // All of the sound is decoded.
    void finished();
    // The file holds no sound this can decode; nothing comes.
    void noSound();
    // Decoding broke (GStreamer's text): no buffer comes after it. Told once.
    void failed(const QString& message);

private:
    void readBus();
    void handOut();

    struct Private;
    std::shared_ptr<Private> d;
    QTimer m_busTimer;
};

} // namespace Tavrin::Selvo::QtEx
