#pragma once
// The media recorder's own state and the tables between Qt's and FFmpeg's formats, shared by the
// files that implement the frame input, the capture session and the recorder.

#include "qml/main/video_frame_input.hpp"

#include <QAudioFormat>
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QVideoFrameFormat>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <variant>

extern "C"
{
#include <libavcodec/codec_id.h>
#include <libavutil/pixfmt.h>
#include <libavutil/samplefmt.h>
}

namespace Tavrin::Selvo::Vevo::Media
{

namespace detail
{

const char* muxerName(QMediaFormat::FileFormat format);
AVCodecID codecId(QMediaFormat::VideoCodec codec);
AVCodecID codecId(QMediaFormat::AudioCodec codec);
AVPixelFormat pixelFormatOf(QVideoFrameFormat::PixelFormat format);
AVSampleFormat sampleFormatOf(QAudioFormat::SampleFormat format);

// What the encoder thread works through, in order.
struct VideoItem
{
    QVideoFrame frame;
    qint64 timeUs;
};
struct AudioItem
{
    QByteArray samples;
};
struct FinishItem
{
};
using WorkItem = std::variant<VideoItem, AudioItem, FinishItem>;

class Encoder;

} // namespace detail

struct MediaRecorder::Private
{
    QMediaFormat format;
    QUrl outputLocation;
    QUrl actualLocation;
    Quality quality = QMediaRecorder::NormalQuality;
    EncodingMode mode = QMediaRecorder::ConstantQualityEncoding;
    QSize resolution;
    int videoBitRate = -1;
    qreal frameRate = 0;
    int audioBitRate = -1;
    int sampleRate = -1;
    int channelCount = -1;

    RecorderState state = QMediaRecorder::StoppedState;
    Error error = QMediaRecorder::NoError;
    QString errorString;
    qint64 duration = 0;

    QPointer<QIODevice> audioDevice;
    QAudioFormat audioFormat;
    qint64 audioBytes = 0;

    // Shared with the encoder thread.
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<detail::WorkItem> work;
    int pendingFrames = 0;
    bool refused = false;
    std::unique_ptr<detail::Encoder> encoder;
    std::thread thread;
    // Read after the thread has ended.
    QString finishError;
    QPointer<MediaCaptureSession> session;

    void post(detail::WorkItem item)
    {
        {
            const std::lock_guard lock(mutex);
            work.push_back(std::move(item));
        }
        wake.notify_one();
    }
};

} // namespace Tavrin::Selvo::Vevo::Media
