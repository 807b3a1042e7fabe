#pragma once
// Records the rendered picture of one scene, with sound from the microphone chosen in the
// settings, into an MPEG-4 file (H.264, MP3) in the recording folder. Frames are offered one by
// one while recording; stopping hands over what is still queued before the file is closed. What
// happens is told to the user through userMessageRequested. GUI thread.

#include "qml/common/user_message.hpp"
#include "qml/main/video_frame_input.hpp"

#include <QAudioInput>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVideoFrame>

#include <framework/base/id.hpp>

#include <functional>

namespace Tavrin::Selvo::Vevo
{
class VevoCore;
}

namespace Tavrin::Selvo::Vevo::Qml
{

class Recorder : public QObject
{
    Q_OBJECT

public:
    enum RecorderState : qint32
    {
        Idle = 0,
        Recording = 1,
        // The queued frames are being handed over before the media recorder stops.
        Stopping = 2,
    };
    Q_ENUM(RecorderState)

    // The longest stretch of frames kept while the encoder lags; older ones are dropped.
    static constexpr qint64 maxQueuedUs = 2'000'000;
    // The wait between two hand-overs while stopping.
    static constexpr int stopRetryMs = 200;

    // What a microphone is recorded with: its highest sample rate and channel count, at most
    // 48000 Hz and two channels.
    struct AudioSettings
    {
        int sampleRate;
        int channelCount;
    };
    static AudioSettings audioSettingsFor(int maximumSampleRate, int maximumChannelCount);

    Recorder(VevoCore* core, Framework::SceneId sceneId, QObject* parent = nullptr);
    ~Recorder() override;

    // Refused with a warning while a recording runs or stops.
    void start();
    void stop();
    void appendVideoFrame(const QImage& image);
    void sendVideoFrame();
    bool running() const;
    RecorderState state() const;
    void setState(RecorderState state);
    // Frames waiting for the frame input.
    int queuedFrames() const;
    // The milliseconds since the start that a frame is stamped with; the recording's own timer
    // unless a test sets another clock.
    void setElapsedClock(std::function<qint64()> clock);

Q_SIGNALS:
    void userMessageRequested(
        const QString& message, const QString& link = QString(),
        Tavrin::Selvo::Vevo::Qml::MessageKind kind = Tavrin::Selvo::Vevo::Qml::MessageKind::Information);
    void stateChanged(bool state);

private:
    void handleError(Media::MediaRecorder::Error error, const QString& errorString);
    static void logSupportedFormats();

    RecorderState m_state = Idle;
    QAudioInput m_audioInput;
    Media::VideoFrameInput m_frameInput;
    Media::MediaCaptureSession m_captureSession;
    Media::MediaRecorder m_mediaRecorder;
    QList<QVideoFrame> m_frames;
    QElapsedTimer m_timer;
    std::function<qint64()> m_elapsed;
    qint64 m_recordDuration = 0;
    QPointer<VevoCore> m_core;
    Framework::SceneId m_sceneId;
    bool m_droppedWarned = false;
};

} // namespace Tavrin::Selvo::Vevo::Qml
