#pragma once
// Records the rendered picture of one scene, with sound from the microphone chosen in the
// settings, into an MPEG-4 file (H.264, MP3) in the recording folder. Frames are offered one by
// one while recording; stopping hands over what is still queued before the file is closed. What
// happens is told to the user through userMessageRequested. GUI thread.

#include "input/sound_server_connection.hpp"
#include "qml/common/user_message.hpp"
#include "qml/main/video_frame_input.hpp"

#include <QAudioFormat>
#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVideoFrame>

#include <framework/base/id.hpp>

#include <functional>
#include <memory>

namespace Tavrin::Selvo::Framework::Rendering
{
class SceneRenderer;
}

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
    // The microphone's sound comes in pieces of this length.
    static constexpr qint64 microphoneFragmentUs = 20000;

    // What a microphone is recorded with, given the highest sample rate and channel count it
    // takes: those, at most 48000 Hz and two channels. The sound server takes any, so the
    // recorder asks with the server's bounds and records 48000 Hz in two channels.
    struct AudioSettings
    {
        int sampleRate;
        int channelCount;
    };
    static AudioSettings audioSettingsFor(int maximumSampleRate, int maximumChannelCount);

    Recorder(VevoCore* core, Framework::SceneId sceneId, QObject* parent = nullptr);
    ~Recorder() override;

    // Refused with a warning while a recording runs, stops or waits for its microphone. With a
    // microphone chosen, the recording begins once the sound server has started it; one that
    // cannot be opened is told with its name, and nothing is recorded.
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
    // The recording proper, with the started microphone of that name, or without sound.
    void begin(const QUrl& location, const QMediaFormat& format,
               Framework::Rendering::SceneRenderer* renderer, const QString& microphone);
    void microphoneFailed(const QString& name, const QString& reason);
    void closeMicrophone();
    // The microphone is asked for and the recording has not begun.
    bool opening() const;
    void handleError(Media::MediaRecorder::Error error, const QString& errorString);
    static void logSupportedFormats();

    RecorderState m_state = Idle;
    // The microphone's sound, written by its recording and read by the media recorder.
    Media::SampleQueue m_sound;
    QAudioFormat m_soundFormat;
    std::unique_ptr<SoundRecording> m_microphone;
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
