/*
 * Records one scene's frames, with optional microphone sound, into an MPEG-4 file. start() checks
 * its preconditions and, when a microphone is chosen, opens it first; begin() then configures and
 * starts the media recorder. Frames given to appendVideoFrame() wait in m_frames until the frame
 * input accepts them, and stop() drains that queue before it finishes the file. m_state goes from
 * Idle to Recording to Stopping and back, and a microphone held while the state is still Idle
 * marks a start that is pending. An error from the media recorder leads to handleError(), which
 * releases the microphone and returns to Idle.
 */
#include "qml/main/recorder.hpp"

#include "core/vevo_core.hpp"
#include "input/lip_sync_manager.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"

#include <framework/rendering/rhi.hpp>
#include <framework/rendering/scene_renderer.hpp>

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace Tavrin::Selvo::Vevo::Qml
{

// Caps what the sound server can deliver: 96000 Hz with 8 channels becomes 48000 Hz with 2, while
// 44100 Hz with 1 passes unchanged.
Recorder::AudioSettings Recorder::audioSettingsFor(int maximumSampleRate, int maximumChannelCount)
{
    return {std::min(maximumSampleRate, 48000), std::min(maximumChannelCount, 2)};
}

// Frame times come from m_timer unless setElapsedClock() installs another clock. The frame input's
// ready signal drives the queue, so a frame it refused earlier is offered again without waiting
// for a new one.
Recorder::Recorder(VevoCore* core, Framework::SceneId sceneId, QObject* parent)
    : QObject(parent), m_elapsed([this] { return m_timer.elapsed(); }), m_core(core), m_sceneId(sceneId)
{
    connect(&m_mediaRecorder, &Media::MediaRecorder::errorOccurred, this, &Recorder::handleError);
    connect(&m_frameInput, &Media::VideoFrameInput::readyToSendVideoFrame, this, &Recorder::sendVideoFrame);
}

Recorder::~Recorder() = default;

// Stays true while stop() is still draining frames, and is false while the microphone is being
// opened.
bool Recorder::running() const
{
    return m_state != Idle;
}

Recorder::RecorderState Recorder::state() const
{
    return m_state;
}

int Recorder::queuedFrames() const
{
    return int(m_frames.size());
}

// The clock must return milliseconds, since appendVideoFrame() multiplies by 1000 to get
// microseconds. An empty function would throw at the next frame.
void Recorder::setElapsedClock(std::function<qint64()> clock)
{
    m_elapsed = std::move(clock);
}

// The signal says only whether the state is other than Idle, so going from Recording to Stopping
// emits true a second time. The state is stored first, so a slot that calls state() reads the new
// value.
void Recorder::setState(RecorderState state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged(state != Idle);
}

// With a microphone this returns before anything is recorded; the recording begins later, from the
// started signal.
void Recorder::start()
{
    // A second start would restart the media recorder under the running file.
    if (m_state != Idle || opening())
    {
        qWarning() << "Recorder is already running";
        return;
    }
    Settings* settings = m_core ? m_core->settings() : nullptr;
    Scene* scene = m_core ? m_core->scene(m_sceneId) : nullptr;
    if (!settings || !scene)
    {
        qWarning() << "Recorder not initialized";
        return;
    }

    // The time runs down to milliseconds, which keeps recordings made in quick succession apart:
    // 14:05:09.007 ends the name with "140509007". No extension is added here, so stop() asks the
    // media recorder for the actual location.
    const QDateTime now = QDateTime::currentDateTime();
    const QString fileName = QStringLiteral("selvo VEVO ") + now.toString(QStringLiteral("yyyy-MM-dd")) +
                             QLatin1Char(' ') + now.toString(QStringLiteral("HHmmsszzz"));
    const QString folder = settings->recordDir();
    if (folder.isEmpty() || !QDir().mkpath(folder))
    {
        const QString text = tr("保存場所の作成に失敗しました");
        qWarning().noquote() << "保存場所の作成に失敗しました";
        Q_EMIT userMessageRequested(text, QString(), MessageKind::Failure);
        return;
    }
    const QUrl location = QUrl::fromLocalFile(QDir(folder).filePath(fileName));

    QMediaFormat format(QMediaFormat::MPEG4);
    format.setAudioCodec(QMediaFormat::AudioCodec::MP3);
    format.setVideoCodec(QMediaFormat::VideoCodec::H264);
    if (!Media::MediaRecorder::isSupported(format))
    {
        qWarning().noquote() << "フォーマット設定がサポートされていません";
        Q_EMIT userMessageRequested(tr("フォーマット設定がサポートされていません"), QString(),
                                    MessageKind::Failure);
        logSupportedFormats();
        return;
    }

    // Looked up before the microphone is opened, so a failure here leaves nothing to close.
    auto* renderer =
        scene->findChild<Framework::Rendering::SceneRenderer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!renderer)
    {
        qWarning() << "Failed to setup Recording! No SceneRenderer found!";
        Q_EMIT userMessageRequested(tr("録画の準備に失敗しました"), QString(), MessageKind::Failure);
        return;
    }

    // The microphone is opened first, and the recording begins once it records: a recording that
    // was asked for with sound never runs silent unannounced.
    const QByteArray deviceId = settings->recordAudioInputDeviceId();
    if (deviceId.isEmpty())
    {
        begin(location, format, renderer, QString());
        return;
    }
    // Without a lip sync manager the raw device id serves as the name in the message and the
    // source stays null, which ends in microphoneFailed() below.
    SoundServerConnection* sound =
        m_core->lipSyncManager() ? &m_core->lipSyncManager()->soundServer() : nullptr;
    const QString name = sound ? sound->nameOf(deviceId) : QString::fromUtf8(deviceId);
    const SoundSource source = sound ? sound->source(deviceId) : SoundSource();
    if (source.isNull())
    {
        microphoneFailed(name, tr("マイクが接続されていません"));
        return;
    }
    const AudioSettings audio = audioSettingsFor(SoundServerConnection::maximumSampleRate,
                                                 SoundServerConnection::maximumChannelCount);
    QAudioFormat samples;
    samples.setSampleRate(audio.sampleRate);
    samples.setChannelCount(audio.channelCount);
    samples.setSampleFormat(QAudioFormat::Int16);
    if (!m_sound.isOpen())
        m_sound.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    // m_sound is kept open from one recording to the next; bytes still in it would otherwise lead
    // the new file's sound.
    m_sound.readAll();
    QString refused;
    // The fragment duration is turned into bytes for the chosen format: 48000 Hz with two 16-bit
    // channels takes 192 bytes per millisecond.
    m_microphone =
        sound->record(deviceId, samples, samples.bytesForDuration(microphoneFragmentUs), &m_sound, &refused);
    if (!m_microphone)
    {
        microphoneFailed(name, refused);
        return;
    }
    // Kept in a member because begin() reads it after this function has returned.
    m_soundFormat = samples;
    // The scene may delete its renderer while the microphone is opening, so the slot holds a
    // guarded pointer and checks it before use.
    QPointer<Framework::Rendering::SceneRenderer> drawn(renderer);
    const SoundRecording* opening = m_microphone.get();
    connect(opening, &SoundRecording::started, this,
            [this, location, format, drawn, name]
            {
                if (!drawn)
                {
                    closeMicrophone();
                    qWarning() << "Failed to setup Recording! No SceneRenderer found!";
                    Q_EMIT userMessageRequested(tr("録画の準備に失敗しました"), QString(),
                                                MessageKind::Failure);
                    return;
                }
                begin(location, format, drawn, name);
            });
    // The raw pointer is only compared, never followed: it tells whether the signal belongs to the
    // microphone now held. The state then separates a start that failed, which is called off, from
    // a recording that loses its sound and goes on.
    connect(opening, &SoundRecording::ended, this,
            [this, opening, name](const QString& reason)
            {
                if (m_microphone.get() != opening)
                    return;
                if (m_state == Idle)
                {
                    microphoneFailed(name, reason);
                    return;
                }
                // What was recorded stays; the rest of the recording has no sound.
                qWarning() << "The microphone of the recording stopped:" << name << reason;
                Q_EMIT userMessageRequested(
                    tr("マイク「%1」が停止しました。録画は音声なしで続きます").arg(name), QString(),
                    MessageKind::Failure);
            });
}

// The microphone is released before the message goes out, so opening() is already false and a slot
// of that signal may call start() again.
void Recorder::microphoneFailed(const QString& name, const QString& reason)
{
    closeMicrophone();
    qWarning() << "The microphone of the recording did not open:" << name << reason;
    Q_EMIT userMessageRequested(tr("マイク「%1」を開けなかったため、録画を開始しませんでした").arg(name) +
                                    QLatin1Char('\n') + reason,
                                QString(), MessageKind::Failure);
}

// Disconnecting first keeps signals sent during the teardown from coming back as a microphone
// failure. Does nothing when no microphone is held.
void Recorder::closeMicrophone()
{
    if (m_microphone)
        disconnect(m_microphone.get(), nullptr, this, nullptr);
    m_microphone.reset();
}

// A pending start has no state of its own. Code that returns to Idle must therefore release the
// microphone first, as stop() and handleError() do, or start() would keep refusing.
bool Recorder::opening() const
{
    return m_microphone && m_state == Idle;
}

// Called directly by start() for a silent recording, or from the started signal. An empty
// microphone name means no sound.
void Recorder::begin(const QUrl& location, const QMediaFormat& format,
                     Framework::Rendering::SceneRenderer* renderer, const QString& microphone)
{
    // Fetched again because the core may have gone while the microphone was opening.
    Settings* settings = m_core ? m_core->settings() : nullptr;
    if (!settings)
    {
        closeMicrophone();
        qWarning() << "Recorder not initialized";
        return;
    }
    // Set before record() is called: an error raised during that call puts the state back to Idle,
    // and the check after it relies on seeing that change.
    setState(Recording);
    const bool withSound = !microphone.isEmpty();

    // Before the renderer has drawn, the first frame gives the size.
    const QRhiTexture* buffer = renderer->renderBuffer();
    const QSize resolution = buffer ? buffer->pixelSize() : QSize();
    const int videoBitRate = 2500000;
    const int frameRate = settings->animationFps();
    m_mediaRecorder.setVideoResolution(resolution);
    m_mediaRecorder.setVideoBitRate(videoBitRate);
    m_mediaRecorder.setVideoFrameRate(frameRate);

    const int audioBitRate = 160000;
    if (withSound)
    {
        m_mediaRecorder.setAudioBitRate(audioBitRate);
        m_mediaRecorder.setAudioSampleRate(m_soundFormat.sampleRate());
        m_mediaRecorder.setAudioChannelCount(m_soundFormat.channelCount());
    }

    m_mediaRecorder.setOutputLocation(location);
    m_mediaRecorder.setQuality(QMediaRecorder::HighQuality);
    m_mediaRecorder.setEncodingMode(QMediaRecorder::ConstantQualityEncoding);
    m_mediaRecorder.setMediaFormat(format);

    // The session outlives a recording, so the silent case has to clear an input set by an earlier
    // one.
    if (withSound)
        m_captureSession.setAudioInput(&m_sound, m_soundFormat);
    else
        m_captureSession.setAudioInput(nullptr);
    m_captureSession.setVideoFrameInput(&m_frameInput);
    m_captureSession.setRecorder(&m_mediaRecorder);

    qInfo() << "Recorder settings ======================";
    qInfo() << "Video:";
    qInfo() << "\tResolution:" << resolution;
    qInfo() << "\tBit rate:" << videoBitRate;
    qInfo() << "\tFrame rate:" << frameRate;
    qInfo() << "Audio:";
    if (withSound)
    {
        qInfo() << "\tDevice:" << microphone;
        qInfo() << "\tBit rate:" << audioBitRate;
        qInfo() << "\tSample rate:" << m_soundFormat.sampleRate();
        qInfo() << "\tChannel count:" << m_soundFormat.channelCount();
    }
    else
    {
        qInfo() << "\tDevice not selected";
    }
    qInfo() << "Ouput:";
    qInfo() << "\tLocation:" << location.toLocalFile();
    qInfo() << "\tEncoding format:" << m_mediaRecorder.encodingMode();
    qInfo() << "\tQuality:" << m_mediaRecorder.quality();
    qInfo() << "========================================";

    // Frames left over from a recording that failed belong to no file.
    m_frames.clear();
    m_recordDuration = 0;
    m_droppedWarned = false;
    // Restarted just before record(), so that frame times count from the start of this file.
    m_timer.restart();
    m_mediaRecorder.record();
    // A file that cannot be opened has ended the recording already.
    if (m_state != Recording)
        return;
    Q_EMIT userMessageRequested(tr("録画開始しました"), QString(), MessageKind::Success);
}

// Frames are taken only while Recording, so once stop() has begun the queue can only shrink.
void Recorder::appendVideoFrame(const QImage& image)
{
    if (m_state != Recording)
        return;
    QVideoFrame frame = Media::videoFrameFromImage(image);
    if (!frame.isValid())
        return;
    // Kept in milliseconds as the time of the newest frame, which stop() logs as the duration. A
    // frame at 1500 ms gets the end time 1500000.
    m_recordDuration = m_elapsed();
    // The media side counts frame times in microseconds.
    frame.setEndTime(m_recordDuration * 1000);
    m_frames.append(frame);
    // A stalled encoder must not gather frames without end: keep the last two seconds.
    bool dropped = false;
    // With a limit of 2000000, end times 0, 1000000 and 2500000 lose the first frame, and the
    // remaining span of 1500000 stays. The newest frame is kept even after a long gap.
    while (m_frames.size() > 1 &&
           m_frames.constLast().endTime() - m_frames.constFirst().endTime() > maxQueuedUs)
    {
        m_frames.removeFirst();
        dropped = true;
    }
    // Warns once per recording; begin() resets the flag.
    if (dropped && !m_droppedWarned)
    {
        m_droppedWarned = true;
        qWarning() << "Recorder is behind; frames older than" << maxQueuedUs / 1000 << "ms are dropped";
    }
    sendVideoFrame();
}

// Sends at most one frame. A refused frame stays at the head, which keeps the order, and is tried
// again at the next ready signal, appended frame or retry of stop().
void Recorder::sendVideoFrame()
{
    if (m_frames.isEmpty())
        return;
    if (m_frameInput.sendVideoFrame(m_frames.constFirst()))
        m_frames.removeFirst();
}

// Calls itself through a timer until the queue is empty, so the file is usually finished after the
// first call has returned. With three queued frames and no ready signal in between, at least three
// passes send frames and another one closes the file.
void Recorder::stop()
{
    if (opening())
    {
        // Stopped before it began: nothing was recorded.
        closeMicrophone();
        return;
    }
    if (m_state == Idle)
        return;
    // Ends the intake of frames; on the timed retries the state is already Stopping and this
    // changes nothing.
    setState(Stopping);
    m_timer.invalidate();
    if (!m_frames.isEmpty())
    {
        sendVideoFrame();
        QTimer::singleShot(stopRetryMs, this, &Recorder::stop);
        return;
    }

    m_mediaRecorder.stop();
    closeMicrophone();
    // A file that could not be finished has been reported as an error.
    if (m_state == Idle)
        return;
    // Read back from the recorder, since the name given to it had no extension. The message links
    // to the folder that holds the file, not to the file.
    const QUrl actual = m_mediaRecorder.actualLocation();
    qDebug() << "Saved to" << actual.toLocalFile();
    qDebug() << "Video Duration:" << m_mediaRecorder.duration() / 1000.0 << "sec";
    qDebug() << "Record Duration" << m_recordDuration / 1000.0 << "sec";
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(actual.toLocalFile()).absolutePath());
    Q_EMIT userMessageRequested(tr("録画が保存されました"), folder.toString(), MessageKind::Success);
    setState(Idle);
}

// Frames still queued are left in place; begin() clears them before the next recording. Idle comes
// last, after the microphone is released, so a slot of stateChanged can start again.
void Recorder::handleError(Media::MediaRecorder::Error error, const QString& errorString)
{
    m_timer.invalidate();
    m_mediaRecorder.stop();
    closeMicrophone();
    qWarning() << "Recorder error" << error << errorString;
    Q_EMIT userMessageRequested(tr("録画中にエラーが発生しました") + QLatin1Char('\n') + errorString,
                                QString(), MessageKind::Failure);
    setState(Idle);
}

void Recorder::logSupportedFormats()
{
    qDebug() << "Supported media formats and codecs on this environment:";
    for (const auto format : Media::MediaRecorder::supportedFileFormats())
    {
        qDebug() << "\nFormat:" << format;
        qDebug() << "  Supported Audio Codecs:";
        for (const auto codec : Media::MediaRecorder::supportedAudioCodecs(format))
            qDebug() << "   -" << codec;
        qDebug() << "  Supported Video Codecs:";
        for (const auto codec : Media::MediaRecorder::supportedVideoCodecs(format))
            qDebug() << "   -" << codec;
    }
}

} // namespace Tavrin::Selvo::Vevo::Qml
