#pragma once
// Lip sync: captures the selected microphone (or, while a video file is recorded, the file's
// sound), hands every 10 ms chunk to the analyser, and publishes each analysed frame as the eight
// lip-sync source parameters and the panel's preview values; restarts a capture that stalls. The
// tuning lives in the analyser; setters change a value and signal only when it differs. GUI thread.

#include "framework/pipeline/source_parameters.hpp"
#include "input/sound_server_connection.hpp"

#include <QAudioFormat>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>

namespace Tavrin::Selvo::LipSync
{
class LipSync;
}

namespace Tavrin::Selvo::QtEx
{
class MediaFileHandler;
}

namespace Tavrin::Selvo::Vevo
{

class LipSyncManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool lipSyncEnabled READ lipSyncEnabled WRITE setLipSyncEnabled NOTIFY lipSyncEnabledChanged)
    Q_PROPERTY(bool lipSyncWanted READ lipSyncWanted NOTIFY lipSyncWantedChanged)
    Q_PROPERTY(bool waitingForMicrophone READ waitingForMicrophone NOTIFY waitingForMicrophoneChanged)
    Q_PROPERTY(QStringList inputDevices READ inputDevices NOTIFY inputDevicesChanged)
    Q_PROPERTY(
        int inputDeviceIndex READ inputDeviceIndex WRITE setInputDeviceIndex NOTIFY inputDeviceIndexChanged)
    Q_PROPERTY(float scale READ scale WRITE setScale NOTIFY scaleChanged)
    Q_PROPERTY(float scaleDB READ scaleDB WRITE setScaleDB NOTIFY scaleDBChanged)
    Q_PROPERTY(float threshold READ threshold WRITE setThreshold NOTIFY thresholdChanged)
    Q_PROPERTY(float thresholdDB READ thresholdDB WRITE setThresholdDB NOTIFY thresholdDBChanged)
    Q_PROPERTY(int offDelayMSecs READ offDelayMSecs WRITE setOffDelayMSecs NOTIFY offDelayMSecsChanged)
    Q_PROPERTY(float volumePreview READ volumePreview NOTIFY volumePreviewChanged)
    Q_PROPERTY(float volumePreviewDB READ volumePreviewDB NOTIFY volumePreviewDBChanged)
    Q_PROPERTY(
        bool blendWithCamera READ blendWithCamera WRITE setBlendWithCamera NOTIFY blendWithCameraChanged)
    Q_PROPERTY(QList<float> vowelScales READ vowelScales WRITE setVowelScales NOTIFY vowelScalesChanged)
    Q_PROPERTY(QList<float> previewValues READ previewValues NOTIFY previewValuesChanged)

public:
    static constexpr qsizetype vowelCount = 5; // the vowel scales written: A, I, U, E, O

    explicit LipSyncManager(QObject* parent = nullptr);
    ~LipSyncManager() override;

    // Whether capture runs.
    bool lipSyncEnabled() const;
    // The user's choice: starts capture from the microphone, or stops capture. A start that finds
    // no microphone to open keeps the choice and waits: it starts again by itself once one comes.
    void setLipSyncEnabled(bool enabled);
    // What the user chose last, whether capture runs or not.
    bool lipSyncWanted() const;
    // Lip sync is chosen but no microphone could be opened; it starts once one can.
    bool waitingForMicrophone() const;

    QStringList inputDevices() const;
    // -1 when the selected device is not in the current list.
    int inputDeviceIndex() const;
    // An index off the list selects nothing.
    void setInputDeviceIndex(int index);
    QByteArray inputDeviceId() const;
    // An id no present device has selects nothing.
    void setInputDeviceId(const QByteArray& id);
    // Restarts a running capture on a non-null device; while the choice waits, tries it at once.
    void setInputDevice(const SoundSource& device);

    void start();
    void stop();
    // Captures the sound of a media file while it plays (a running capture is stopped first). A
    // file that fails ends it, and lip sync the user chose goes back to the microphone.
    void startWithFile(const QString& path);
    // The format of the chunks of audioBufferChanged.
    QAudioFormat audioFormat() const;

    float scale() const;
    // Never below 0: gains below 1 read as 0 dB.
    float scaleDB() const;
    void setScale(float value);
    void setScaleDB(float dB);

    float threshold() const;
    float thresholdDB() const;
    void setThreshold(float value);
    void setThresholdDB(float dB);

    int offDelayMSecs() const;
    // Negative delays are taken as 0.
    void setOffDelayMSecs(int milliseconds);

    float volumePreview() const;
    float volumePreviewDB() const;

    // Lets the camera's mouth values stand in for lip sync; the hub applies it to the pipeline.
    bool blendWithCamera() const;
    void setBlendWithCamera(bool on);

    // The scales of "aa", "ih", "ou", "E", "oh" and "sil".
    QList<float> vowelScales() const;
    // The first five entries set "aa", "ih", "ou", "E", "oh"; every other viseme goes back to 0.5.
    // Fewer than five entries are ignored.
    void setVowelScales(const QList<float>& scales);

    // A, I, U, E, O, mouth open, mouth spread of the latest frame.
    QList<float> previewValues() const;

    // Builds and emits the source parameters and preview values of the analyser's latest frame.
    void setSourceParameters();

    // Vowel calibration: starts microphone capture when it is off.
    Q_INVOKABLE void startSampling(const QString& id);
    Q_INVOKABLE void stopSampling();
    Q_INVOKABLE void resetSamples();
    Q_INVOKABLE void applySamples();

    // The analyser, for tests and the motion recorder's checks.
    LipSync::LipSync* analyser() const;
    // The program's one connection to the sound server: every list of microphones and every
    // recording goes through it.
    SoundServerConnection& soundServer() const;

Q_SIGNALS:
    void lipSyncEnabledChanged(bool enabled);
    void lipSyncWantedChanged(bool wanted);
    void waitingForMicrophoneChanged(bool waiting);
    void inputDevicesChanged();
    void inputDeviceIndexChanged(int index);
    void inputDeviceIdChanged(const QByteArray& id);
    void scaleChanged(float scale);
    void scaleDBChanged(float dB);
    void thresholdChanged(float threshold);
    void thresholdDBChanged(float dB);
    void offDelayMSecsChanged(int milliseconds);
    void volumePreviewChanged(float volume);
    void volumePreviewDBChanged(float dB);
    void blendWithCameraChanged(bool on);
    void vowelScalesChanged();
    void previewValuesChanged();
    // One chunk of raw samples in audioFormat(), after the analyser has handled it.
    void audioBufferChanged(const QByteArray& samples);
    void sourceParametersChanged(const Tavrin::Selvo::Framework::SourceParameters& values);

private Q_SLOTS:
    void refreshInputDevices();

private:
    // While waiting: tries a start again once the chosen microphone is listed.
    void retryStart();
    void setWaiting(bool waiting);
    // The server started the microphone's stream.
    void microphoneStarted();
    // A microphone that the server refused, or that stopped by itself (the server or the device
    // went): the wait begins.
    void microphoneEnded(const SoundRecording* source, const QString& reason);
    // The file whose sound was captured failed.
    void fileFailed(const QString& path, const QString& message);
    // Publishes the mouth at rest, so that a model does not keep the last sound's mouth.
    void restMouth();
    // The file whose sound is captured; none while the microphone is, or nothing.
    QtEx::MediaFileHandler* fileHandler() const;
    // A stall of the file's sound, measured in the file's time: false once it is one; true (and
    // the watchdog armed again) while the file plays and has not gone on long enough.
    bool fileKeepsComing();

    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace Tavrin::Selvo::Vevo
