// The frame input, the capture session that joins it to a recorder, and the recorder's settings
// and state.

#include "qml/main/video_frame_input.hpp"
#include "qml/main/video_frame_input_private.hpp"

#include <algorithm>
#include <cstring>

namespace Tavrin::Selvo::Vevo::Media
{

// ---- Sample queue

SampleQueue::SampleQueue(QObject* parent) : QIODevice(parent) {}

// Makes QIODevice treat this as a stream without positions: no seeking, and what has been read is
// gone.
bool SampleQueue::isSequential() const
{
    return true;
}

qint64 SampleQueue::bytesAvailable() const
{
    // The base class has a read buffer of its own. On a device opened with buffering, a read of
    // 1000 bytes can move all 4000 queued ones there; the 3000 left over are counted only through
    // the base call.
    return m_samples.size() + QIODevice::bytesAvailable();
}

qint64 SampleQueue::readData(char* data, qint64 maxSize)
{
    // An empty queue gives 0, which means nothing to read yet, not the -1 that would signal an end
    // or an error.
    const qint64 size = std::min<qint64>(maxSize, m_samples.size());
    std::memcpy(data, m_samples.constData(), size_t(size));
    m_samples.remove(0, size);
    return size;
}

qint64 SampleQueue::writeData(const char* data, qint64 size)
{
    // The samples must be in the queue before the signal goes out, since a directly connected slot
    // reads them before this call returns. Everything is taken and the queue has no limit, so it
    // grows until somebody reads.
    m_samples.append(data, size);
    Q_EMIT readyRead();
    return size;
}

// ---- Frame input

VideoFrameInput::VideoFrameInput(QObject* parent) : QObject(parent) {}

// Nothing to unhook here: the session holds the input in a QPointer, which turns null by itself.
VideoFrameInput::~VideoFrameInput() = default;

bool VideoFrameInput::sendVideoFrame(const QVideoFrame& frame)
{
    // Without a session or a recorder the frame is refused with false. Both links are QPointers,
    // so a deleted one counts as missing.
    MediaRecorder* recorder = m_session ? m_session->recorder() : nullptr;
    return recorder && recorder->pushVideoFrame(frame);
}

MediaCaptureSession* VideoFrameInput::captureSession() const
{
    return m_session;
}

// ---- Capture session

MediaCaptureSession::MediaCaptureSession(QObject* parent) : QObject(parent) {}

MediaCaptureSession::~MediaCaptureSession()
{
    // The input's QPointer would be cleared only in QObject's destructor, after this class's
    // members are gone. Clearing it here keeps the input from reaching a half-destroyed session.
    if (m_frameInput && m_frameInput->m_session == this)
        m_frameInput->m_session = nullptr;
}

void MediaCaptureSession::setAudioInput(QIODevice* input, const QAudioFormat& format)
{
    m_audioInput = input;
    // Without a device there is no format either, so a stale one is not reported. The device
    // itself is not owned.
    m_audioFormat = input ? format : QAudioFormat();
}

QIODevice* MediaCaptureSession::audioInput() const
{
    return m_audioInput;
}

QAudioFormat MediaCaptureSession::audioFormat() const
{
    return m_audioFormat;
}

// Keeps both directions in step: a session names an input exactly when that input names the
// session. Null only detaches the present one.
void MediaCaptureSession::setVideoFrameInput(VideoFrameInput* input)
{
    if (m_frameInput == input)
        return;
    if (m_frameInput && m_frameInput->m_session == this)
        m_frameInput->m_session = nullptr;
    m_frameInput = input;
    if (input)
    {
        // An input belongs to one session. When it moves from session A to B, A must forget it
        // before the input's link is overwritten, or A would go on naming an input that sends its
        // frames to B.
        if (input->m_session && input->m_session != this)
            input->m_session->m_frameInput = nullptr;
        input->m_session = this;
    }
}

VideoFrameInput* MediaCaptureSession::videoFrameInput() const
{
    return m_frameInput;
}

MediaRecorder* MediaCaptureSession::recorder() const
{
    return m_recorder;
}

// Needs the recorder's private part, where the session is noted.
void MediaCaptureSession::setRecorder(MediaRecorder* recorder)
{
    if (m_recorder == recorder)
        return;
    // The old recorder is released only if it still names this session; one that another session
    // has taken since keeps its newer link.
    if (m_recorder && m_recorder->d->session == this)
        m_recorder->d->session = nullptr;
    m_recorder = recorder;
    if (recorder)
        recorder->d->session = this;
}

// ---- Media recorder

void MediaRecorder::setMediaFormat(const QMediaFormat& format)
{
    d->format = format;
}
QMediaFormat MediaRecorder::mediaFormat() const
{
    return d->format;
}
void MediaRecorder::setOutputLocation(const QUrl& location)
{
    // Only the request is noted. The location reported for a recording is a separate field, which
    // this leaves unchanged.
    d->outputLocation = location;
}
QUrl MediaRecorder::outputLocation() const
{
    return d->outputLocation;
}
QUrl MediaRecorder::actualLocation() const
{
    return d->actualLocation;
}
void MediaRecorder::setQuality(Quality quality)
{
    d->quality = quality;
}
MediaRecorder::Quality MediaRecorder::quality() const
{
    return d->quality;
}
void MediaRecorder::setEncodingMode(EncodingMode mode)
{
    d->mode = mode;
}
MediaRecorder::EncodingMode MediaRecorder::encodingMode() const
{
    return d->mode;
}
void MediaRecorder::setVideoResolution(const QSize& size)
{
    d->resolution = size;
}
QSize MediaRecorder::videoResolution() const
{
    return d->resolution;
}
void MediaRecorder::setVideoBitRate(int bitsPerSecond)
{
    // Stored as given, without a range check, like the other numbers here. The bit rates, sample
    // rate and channel count read -1 until set, the frame rate 0.
    d->videoBitRate = bitsPerSecond;
}
int MediaRecorder::videoBitRate() const
{
    return d->videoBitRate;
}
void MediaRecorder::setVideoFrameRate(qreal rate)
{
    d->frameRate = rate;
}
qreal MediaRecorder::videoFrameRate() const
{
    return d->frameRate;
}
void MediaRecorder::setAudioBitRate(int bitsPerSecond)
{
    d->audioBitRate = bitsPerSecond;
}
int MediaRecorder::audioBitRate() const
{
    return d->audioBitRate;
}
void MediaRecorder::setAudioSampleRate(int rate)
{
    d->sampleRate = rate;
}
int MediaRecorder::audioSampleRate() const
{
    return d->sampleRate;
}
void MediaRecorder::setAudioChannelCount(int count)
{
    d->channelCount = count;
}
int MediaRecorder::audioChannelCount() const
{
    return d->channelCount;
}

// Read without the mutex, as are the duration and the error: they belong to the GUI thread and are
// not among the fields shared with the encoder thread.
MediaRecorder::RecorderState MediaRecorder::recorderState() const
{
    return d->state;
}
qint64 MediaRecorder::duration() const
{
    return d->duration;
}
MediaRecorder::Error MediaRecorder::error() const
{
    return d->error;
}
QString MediaRecorder::errorString() const
{
    return d->errorString;
}

} // namespace Tavrin::Selvo::Vevo::Media
