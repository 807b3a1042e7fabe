#pragma once
// Recording frames that the application draws itself, with sound from a microphone, into a video
// file. Qt 6.4's capture session takes only cameras and screens, so this is a small capture
// session of our own: a frame input that frames are pushed into, a media recorder that encodes
// them and the sound written into its audio input with FFmpeg (libavcodec, libavformat,
// libswscale, libswresample) on a thread of its own, and the session that joins them. Their
// operations are named as Qt's later versions name them, so that the recorder reads the same over
// both. The microphone itself is recorded by the program's sound-server connection into the
// audio input. GUI thread; only the encoding runs on the recorder's thread.

#include <QAudioFormat>
#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QList>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QUrl>
#include <QVideoFrame>

#include <memory>

namespace Tavrin::Selvo::Vevo::Media
{

class MediaCaptureSession;
class MediaRecorder;

// A video frame holding a copy of the image (Qt 6.4 makes no frame from an image); an invalid
// frame for a null image.
QVideoFrame videoFrameFromImage(const QImage& image);

// Where the sound of a recording enters it: samples written in are read out in the order they
// came, once each.
class SampleQueue : public QIODevice
{
    Q_OBJECT

public:
    explicit SampleQueue(QObject* parent = nullptr);
    bool isSequential() const override;
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QByteArray m_samples;
};

// Where frames enter a recording. A frame is accepted while a recording runs and its encoder has
// room; after a refusal, readyToSendVideoFrame tells when there is room again.
class VideoFrameInput : public QObject
{
    Q_OBJECT

public:
    explicit VideoFrameInput(QObject* parent = nullptr);
    ~VideoFrameInput() override;

    // The frame's time is its start time in microseconds, or its end time when it has none.
    bool sendVideoFrame(const QVideoFrame& frame);
    MediaCaptureSession* captureSession() const;

Q_SIGNALS:
    void readyToSendVideoFrame();

private:
    friend class MediaCaptureSession;
    QPointer<MediaCaptureSession> m_session;
};

class MediaCaptureSession : public QObject
{
    Q_OBJECT

public:
    explicit MediaCaptureSession(QObject* parent = nullptr);
    ~MediaCaptureSession() override;

    // The samples of the recording's sound, in their format, as they are written into the device;
    // null for a recording without sound.
    void setAudioInput(QIODevice* input, const QAudioFormat& format = QAudioFormat());
    QIODevice* audioInput() const;
    QAudioFormat audioFormat() const;
    void setVideoFrameInput(VideoFrameInput* input);
    VideoFrameInput* videoFrameInput() const;
    void setRecorder(MediaRecorder* recorder);
    MediaRecorder* recorder() const;

private:
    QPointer<QIODevice> m_audioInput;
    QAudioFormat m_audioFormat;
    QPointer<VideoFrameInput> m_frameInput;
    QPointer<MediaRecorder> m_recorder;
};

class MediaRecorder : public QObject
{
    Q_OBJECT

public:
    using Error = QMediaRecorder::Error;
    using Quality = QMediaRecorder::Quality;
    using EncodingMode = QMediaRecorder::EncodingMode;
    using RecorderState = QMediaRecorder::RecorderState;

    explicit MediaRecorder(QObject* parent = nullptr);
    // Finishes a running recording first.
    ~MediaRecorder() override;

    // What this machine's FFmpeg can write: the containers, and the codecs of each.
    static QList<QMediaFormat::FileFormat> supportedFileFormats();
    static QList<QMediaFormat::AudioCodec> supportedAudioCodecs(QMediaFormat::FileFormat format);
    static QList<QMediaFormat::VideoCodec> supportedVideoCodecs(QMediaFormat::FileFormat format);
    // The container with both codecs (an unspecified codec: that stream is left out).
    static bool isSupported(const QMediaFormat& format);

    void setMediaFormat(const QMediaFormat& format);
    QMediaFormat mediaFormat() const;
    // A local file; the container's own extension is added when the name has none.
    void setOutputLocation(const QUrl& location);
    QUrl outputLocation() const;
    // The file of the recording that runs or ran last; empty before the first one.
    QUrl actualLocation() const;
    void setQuality(Quality quality);
    Quality quality() const;
    void setEncodingMode(EncodingMode mode);
    EncodingMode encodingMode() const;
    // An empty size takes the size of the first frame.
    void setVideoResolution(const QSize& size);
    QSize videoResolution() const;
    void setVideoBitRate(int bitsPerSecond);
    int videoBitRate() const;
    void setVideoFrameRate(qreal rate);
    qreal videoFrameRate() const;
    void setAudioBitRate(int bitsPerSecond);
    int audioBitRate() const;
    void setAudioSampleRate(int rate);
    int audioSampleRate() const;
    void setAudioChannelCount(int count);
    int audioChannelCount() const;

    // Starts a recording into the output location with the session's audio input and frame
    // input; a failure is reported by errorOccurred and the recorder stays stopped.
    void record();
    // Encodes what is still queued, writes the file's index and closes it before it returns.
    void stop();
    RecorderState recorderState() const;
    // The recorded time in milliseconds: the later of the last frame's time and the sound's end.
    qint64 duration() const;
    Error error() const;
    QString errorString() const;

Q_SIGNALS:
    void recorderStateChanged(QMediaRecorder::RecorderState state);
    void durationChanged(qint64 duration);
    void actualLocationChanged(const QUrl& location);
    void errorOccurred(QMediaRecorder::Error error, const QString& errorString);

private:
    friend class VideoFrameInput;
    friend class MediaCaptureSession;
    struct Private;
    std::unique_ptr<Private> d;
    bool pushVideoFrame(const QVideoFrame& frame);
    void fail(Error error, const QString& text);
    void readAudio();
    // Ends the encoder thread after the file is closed; the text of a failure at the end.
    QString finish();
};

} // namespace Tavrin::Selvo::Vevo::Media
