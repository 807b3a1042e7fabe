#include "input/lip_sync_manager.hpp"

#include "develop/media_file_handler.hpp"
#include "framework/pipeline/source_attributes.hpp"
#include "input/lip_sync.hpp"
#include "input/lip_sync_audio_input.hpp"

#include <QDebug>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using Framework::SourceAttributes;
using Framework::SourceParameters;

// Built once: every frame publishes under these ids.
const QString previewIds[] = {QStringLiteral("LipSyncMouthA"),     QStringLiteral("LipSyncMouthI"),
                              QStringLiteral("LipSyncMouthU"),     QStringLiteral("LipSyncMouthE"),
                              QStringLiteral("LipSyncMouthO"),     QStringLiteral("LipSyncMouthOpen"),
                              QStringLiteral("LipSyncMouthSpread")};
constexpr qsizetype previewCount = std::size(previewIds);
const QString volumeId = QStringLiteral("LipSyncVolume");
const QString& mouthOpenId = previewIds[5];
const QString& mouthSpreadId = previewIds[6];

// The visemes of the vowel-scale list, in its order; the first five are also what the five mouth
// ids (the first five preview ids) follow.
const QString vowelVisemes[] = {QStringLiteral("aa"), QStringLiteral("ih"), QStringLiteral("ou"),
                                QStringLiteral("E"),  QStringLiteral("oh"), QStringLiteral("sil")};

float toDB(float x)
{
    return x > 0.0f ? 20.0f * std::log(x) / std::log(10.0f) : std::numeric_limits<float>::lowest();
}

float fromDB(float dB)
{
    return std::pow(10.0f, dB / 20.0f);
}

// A NaN on either side counts as a change.
bool differs(float a, float b)
{
    return !(a == b);
}

void registerSourceAttributes()
{
    const struct
    {
        const char* id;
        float min;
        float max;
    } ids[] = {{"LipSyncVolume", 0.0f, 1.0f},       {"LipSyncMouthOpen", 0.0f, 1.0f},
               {"LipSyncMouthSpread", -1.0f, 1.0f}, {"LipSyncMouthA", 0.0f, 1.0f},
               {"LipSyncMouthI", 0.0f, 1.0f},       {"LipSyncMouthU", 0.0f, 1.0f},
               {"LipSyncMouthE", 0.0f, 1.0f},       {"LipSyncMouthO", 0.0f, 1.0f}};
    for (const auto& id : ids)
    {
        SourceAttributes::Attribute attribute;
        attribute.id = QString::fromLatin1(id.id);
        attribute.createdBy = QStringLiteral("LipSync");
        attribute.group = QStringLiteral("Mouth");
        attribute.max = id.max;
        attribute.min = id.min;
        SourceAttributes::append(attribute);
    }
}

} // namespace

struct LipSyncManager::Impl
{
    static constexpr std::chrono::milliseconds lipsyncTimeout{2000};
    // How often a start is tried again while no microphone opens.
    static constexpr std::chrono::milliseconds retryInterval{3000};

    bool blendWithCamera = false;
    // Declared before the capture, which records through it.
    SoundServerConnection sound;
    QStringList inputDevices;
    QList<float> previewValues = QList<float>(previewCount, 0.0f);
    QPointer<LipSync::LipSync> lipSync;
    AudioInput audioInput;
    QTimer processedWatchdog;
    // The user's choice, kept whatever the capture does.
    bool wanted = false;
    bool waiting = false;
    // In a wait, the first refused try is told and the tries after it are not.
    bool refusalTold = false;
    QTimer retry;
    // A device chosen (by the stored settings) while it was not there, taken once it comes.
    QByteArray awaitedDeviceId;
    // Where the file played when its sound was last analysed.
    qint64 filePositionAtFrame = 0;

    void resetPreviewValues() { previewValues.fill(0.0f); }
};

LipSyncManager::LipSyncManager(QObject* parent) : QObject(parent)
{
    d = std::make_unique<Impl>();
    d->audioInput.microphone.server = &d->sound;
    d->retry.setInterval(Impl::retryInterval);
    connect(&d->retry, &QTimer::timeout, this, &LipSyncManager::retryStart);
    connect(&d->sound, &SoundServerConnection::sourcesChanged, this, &LipSyncManager::refreshInputDevices);
    refreshInputDevices();
    registerSourceAttributes();
    d->lipSync = new LipSync::LipSync(this);

    connect(&d->audioInput.microphone.buffer, &QIODevice::readyRead, this,
            [this]
            {
                const QByteArray chunk = d->audioInput.readMicrophone();
                if (!chunk.isEmpty())
                {
                    Q_EMIT audioBufferChanged(chunk);
                }
            });
    setInputDevice(d->sound.defaultSource());

    // The analyser is the first receiver of every chunk, so the models connected later already see
    // the frame of the chunk they receive.
    connect(this, &LipSyncManager::audioBufferChanged, d->lipSync, &LipSync::LipSync::process);
    connect(this, &LipSyncManager::lipSyncEnabledChanged, this,
            [this](bool enabled)
            {
                if (!enabled)
                {
                    d->processedWatchdog.stop();
                    d->resetPreviewValues();
                    // The panel's bars read the values through the signal.
                    Q_EMIT previewValuesChanged();
                }
            });
    connect(d->lipSync, &LipSync::LipSync::visemeScaleChanged, this, &LipSyncManager::vowelScalesChanged);
    connect(d->lipSync, &LipSync::LipSync::processed, this,
            [this]
            {
                setSourceParameters();
                if (const QtEx::MediaFileHandler* file = fileHandler())
                {
                    d->filePositionAtFrame = file->position();
                }
                d->processedWatchdog.start(Impl::lipsyncTimeout);
                Q_EMIT volumePreviewChanged(volumePreview());
                Q_EMIT volumePreviewDBChanged(volumePreviewDB());
            });
    // Both watchdogs restart a running capture, which brings back the microphone.
    auto restartOnTimeout = [this](QTimer& watchdog, const char* whileRunning, const char* whileStopped)
    {
        connect(&watchdog, &QTimer::timeout, this,
                [this, &watchdog, whileRunning, whileStopped]
                {
                    if (!d->audioInput.running)
                    {
                        qWarning() << whileStopped;
                        return;
                    }
                    if (&watchdog == &d->processedWatchdog && fileKeepsComing())
                    {
                        return;
                    }
                    qWarning() << whileRunning;
                    stop();
                    start();
                });
    };
    restartOnTimeout(d->processedWatchdog, "LipSync is running, but timeout. Restarting...",
                     "LipSync is not running, but timeout. Something went wrong.");
    restartOnTimeout(d->audioInput.microphone.bufferWatchdog,
                     "LipSync error: SuspiciousBuffer. Restarting...",
                     "LipSync-Error occurred before running. Something went wrong.");
}

LipSyncManager::~LipSyncManager()
{
    // The capture is closed while everything it reaches still stands; the analyser, a child, goes
    // after.
    d->processedWatchdog.stop();
    d->retry.stop();
    d->audioInput.stop();
    d.reset();
}

bool LipSyncManager::lipSyncEnabled() const
{
    return d->audioInput.running;
}

void LipSyncManager::setLipSyncEnabled(bool enabled)
{
    if (enabled != d->wanted)
    {
        d->wanted = enabled;
        Q_EMIT lipSyncWantedChanged(enabled);
    }
    if (enabled == lipSyncEnabled())
    {
        if (!enabled)
        {
            setWaiting(false);
        }
        return;
    }
    if (enabled)
    {
        d->audioInput.fileMode = false;
        start();
    }
    else
    {
        stop();
    }
    Q_EMIT lipSyncEnabledChanged(lipSyncEnabled());
}

bool LipSyncManager::lipSyncWanted() const
{
    return d->wanted;
}

bool LipSyncManager::waitingForMicrophone() const
{
    return d->waiting;
}

void LipSyncManager::setWaiting(bool waiting)
{
    if (waiting == d->waiting)
    {
        return;
    }
    d->waiting = waiting;
    if (waiting)
    {
        qInfo() << "LipSync waits for a microphone";
        d->refusalTold = false;
        d->retry.start();
        restMouth();
    }
    else
    {
        d->retry.stop();
    }
    Q_EMIT waitingForMicrophoneChanged(waiting);
}

void LipSyncManager::retryStart()
{
    if (!d->wanted)
    {
        setWaiting(false);
        return;
    }
    if (lipSyncEnabled())
    {
        // A microphone still opening ends the wait once it has started.
        const SoundRecording* source = d->audioInput.microphone.source.get();
        if (d->audioInput.fileMode || (source && source->isStarted()))
        {
            setWaiting(false);
        }
        return;
    }
    // The device asked for where it came, else the selected one, else, when none was ever
    // selected, the default; one that is not listed is waited for.
    SoundSource device;
    if (!d->awaitedDeviceId.isEmpty())
    {
        device = d->sound.source(d->awaitedDeviceId);
    }
    if (!device.isNull())
    {
        d->awaitedDeviceId.clear();
    }
    else if (!inputDeviceId().isEmpty())
    {
        device = d->sound.source(inputDeviceId());
    }
    else
    {
        device = d->sound.defaultSource();
    }
    if (device.isNull())
    {
        return;
    }
    const bool moved = device.id != inputDeviceId();
    d->audioInput.microphone.device = device;
    if (moved)
    {
        qInfo() << "Set lipsync input device:" << device.description;
        Q_EMIT inputDeviceIndexChanged(inputDeviceIndex());
        Q_EMIT inputDeviceIdChanged(inputDeviceId());
    }
    d->audioInput.fileMode = false;
    d->lipSync->reset();
    start();
}

void LipSyncManager::microphoneStarted()
{
    if (d->waiting)
    {
        qInfo() << "LipSync waited and captures from" << d->audioInput.microphone.device.description;
    }
    setWaiting(false);
    // A capture that never brings a frame is restarted as one that stops bringing them is.
    d->processedWatchdog.start(Impl::lipsyncTimeout);
}

void LipSyncManager::microphoneEnded(const SoundRecording* source, const QString& reason)
{
    if (!lipSyncEnabled() || d->audioInput.fileMode || source != d->audioInput.microphone.source.get())
    {
        return;
    }
    if (!source->wasStarted())
    {
        // The server refused the microphone: a refusal like one of the start itself.
        if (!d->waiting || !d->refusalTold)
        {
            qWarning() << "The microphone did not open:" << reason;
        }
        stop();
        if (d->wanted)
        {
            setWaiting(true);
            d->refusalTold = true;
        }
        return;
    }
    qWarning() << "The microphone stopped:" << reason;
    stop();
    // The wait rests the mouth as it begins.
    if (d->wanted)
    {
        setWaiting(true);
    }
    else
    {
        restMouth();
    }
}

void LipSyncManager::fileFailed(const QString& path, const QString& message)
{
    if (!lipSyncEnabled() || !d->audioInput.fileMode)
    {
        return;
    }
    // The file brings no more sound: nothing would ever end the wait for it.
    qWarning() << "LipSync: the file" << path << "failed:" << message;
    stop();
    restMouth();
    if (d->wanted)
    {
        start();
    }
}

QtEx::MediaFileHandler* LipSyncManager::fileHandler() const
{
    return d->audioInput.running && d->audioInput.fileMode ? d->audioInput.file.handler.get() : nullptr;
}

bool LipSyncManager::fileKeepsComing()
{
    // A file's sound comes at the file's pace, which on a busy machine is slower than the clock's:
    // while the file plays, the stall is counted in the file's own time. One that ended or stopped
    // brings no more.
    const QtEx::MediaFileHandler* file = fileHandler();
    if (!file || !file->isPlaying() ||
        file->position() - d->filePositionAtFrame >= qint64(Impl::lipsyncTimeout.count()))
    {
        return false;
    }
    d->processedWatchdog.start(Impl::lipsyncTimeout);
    return true;
}

void LipSyncManager::restMouth()
{
    SourceParameters values;
    values.insert(volumeId, 0.0f);
    for (const QString& id : previewIds)
    {
        values.insert(id, 0.0f);
    }
    Q_EMIT sourceParametersChanged(values);
    d->resetPreviewValues();
    Q_EMIT previewValuesChanged();
}

QStringList LipSyncManager::inputDevices() const
{
    return d->inputDevices;
}

int LipSyncManager::inputDeviceIndex() const
{
    const QByteArray selected = inputDeviceId();
    const QList<SoundSource> sources = d->sound.sources();
    for (int i = 0; !selected.isEmpty() && i < sources.size(); ++i)
    {
        if (sources[i].id == selected)
        {
            return i;
        }
    }
    return -1;
}

void LipSyncManager::setInputDeviceIndex(int index)
{
    if (index == inputDeviceIndex())
    {
        return;
    }
    const QList<SoundSource> sources = d->sound.sources();
    if (index < 0 || index >= sources.size())
    {
        return;
    }
    // The user's choice: a device the stored settings asked for is no longer awaited.
    d->awaitedDeviceId.clear();
    setInputDevice(sources[index]);
    Q_EMIT inputDeviceIndexChanged(inputDeviceIndex());
    Q_EMIT inputDeviceIdChanged(inputDeviceId());
}

QByteArray LipSyncManager::inputDeviceId() const
{
    return d->audioInput.microphone.device.id;
}

void LipSyncManager::setInputDeviceId(const QByteArray& id)
{
    if (id == inputDeviceId())
    {
        return;
    }
    const SoundSource found = d->sound.source(id);
    if (found.isNull())
    {
        d->awaitedDeviceId = id;
        return;
    }
    d->awaitedDeviceId.clear();
    setInputDevice(found);
    Q_EMIT inputDeviceIndexChanged(inputDeviceIndex());
    Q_EMIT inputDeviceIdChanged(inputDeviceId());
}

void LipSyncManager::setInputDevice(const SoundSource& device)
{
    qInfo() << "Set lipsync input device:" << device.description;
    d->audioInput.microphone.device = device;
    if (device.isNull())
    {
        return;
    }
    if (lipSyncEnabled())
    {
        stop();
        start();
    }
    else if (d->waiting)
    {
        QMetaObject::invokeMethod(this, &LipSyncManager::retryStart, Qt::QueuedConnection);
    }
}

void LipSyncManager::refreshInputDevices()
{
    // The list comes once the server answers, after the settings have asked for their device: it
    // is taken once it is listed, and the default until a device is chosen. A wait takes them in
    // its own try.
    if (!d->waiting)
    {
        const SoundSource awaited = d->sound.source(d->awaitedDeviceId);
        if (!awaited.isNull())
        {
            d->awaitedDeviceId.clear();
            setInputDevice(awaited);
        }
        else if (d->awaitedDeviceId.isEmpty() && inputDeviceId().isEmpty() &&
                 !d->sound.defaultSource().isNull())
        {
            setInputDevice(d->sound.defaultSource());
        }
    }
    d->inputDevices.clear();
    for (const SoundSource& source : d->sound.sources())
    {
        d->inputDevices.append(source.description);
    }
    Q_EMIT inputDevicesChanged();
    Q_EMIT inputDeviceIndexChanged(inputDeviceIndex());
    Q_EMIT inputDeviceIdChanged(inputDeviceId());
    if (d->waiting)
    {
        QMetaObject::invokeMethod(this, &LipSyncManager::retryStart, Qt::QueuedConnection);
    }
}

void LipSyncManager::start()
{
    // In a wait, the lines of the first try stand for the tries after it.
    const bool tell = !d->waiting || !d->refusalTold;
    d->audioInput.startMicrophone(tell);
    d->lipSync->init(d->audioInput.format);
    if (d->audioInput.running)
    {
        // The server answers later: the capture runs from now on, and sound comes once it has
        // started the stream.
        const SoundRecording* source = d->audioInput.microphone.source.get();
        connect(source, &SoundRecording::started, this, &LipSyncManager::microphoneStarted);
        connect(source, &SoundRecording::ended, this,
                [this, source](const QString& reason) { microphoneEnded(source, reason); });
    }
    else if (d->wanted)
    {
        setWaiting(true);
        // This try told its refusal, or an earlier one of the wait did.
        d->refusalTold = true;
    }
    Q_EMIT lipSyncEnabledChanged(d->audioInput.running);
}

void LipSyncManager::stop()
{
    d->processedWatchdog.stop();
    d->audioInput.stop();
    d->lipSync->reset();
    Q_EMIT lipSyncEnabledChanged(d->audioInput.running);
}

void LipSyncManager::startWithFile(const QString& path)
{
    qDebug() << "Start LipSync with file:" << path;
    if (lipSyncEnabled())
    {
        stop();
    }
    d->audioInput.startFile(path);
    d->filePositionAtFrame = d->audioInput.file.handler->position();
    d->lipSync->init(d->audioInput.format);
    Q_EMIT lipSyncEnabledChanged(d->audioInput.running);

    AudioInput& input = d->audioInput;
    QtEx::MediaFileHandler* handler = input.file.handler.get();
    connect(handler, &QtEx::MediaFileHandler::audioBufferReceived, this,
            [&input](const QByteArray& samples) { input.appendFileAudio(samples); });
    // The player's failure, or that of lip sync's own decoding of the file's sound: either way no
    // more sound comes, and the file input ends (the recording of the file goes on with the player).
    for (auto failure :
         {&QtEx::MediaFileHandler::errorOccurred, &QtEx::MediaFileHandler::audioDecodingFailed})
    {
        connect(handler, failure, this,
                [this, handler, path](const QString& message)
                {
                    if (d->audioInput.file.handler.get() == handler)
                    {
                        fileFailed(path, message);
                    }
                });
    }
    connect(input.file.timer, &QTimer::timeout, this,
            [this]
            {
                const QByteArray chunk = d->audioInput.readFile();
                if (!chunk.isEmpty())
                {
                    Q_EMIT audioBufferChanged(chunk);
                }
            });
}

QAudioFormat LipSyncManager::audioFormat() const
{
    return d->audioInput.format;
}

float LipSyncManager::scale() const
{
    return d->lipSync->settings().scale;
}

float LipSyncManager::scaleDB() const
{
    return std::max(0.0f, toDB(scale()));
}

void LipSyncManager::setScale(float value)
{
    if (!differs(value, scale()))
    {
        return;
    }
    LipSync::Settings settings = d->lipSync->settings();
    settings.scale = value;
    d->lipSync->setSettings(settings);
    Q_EMIT scaleChanged(value);
    Q_EMIT scaleDBChanged(scaleDB());
}

void LipSyncManager::setScaleDB(float dB)
{
    setScale(fromDB(dB));
}

float LipSyncManager::threshold() const
{
    return d->lipSync->settings().threshold;
}

float LipSyncManager::thresholdDB() const
{
    return toDB(threshold());
}

void LipSyncManager::setThreshold(float value)
{
    if (!differs(value, threshold()))
    {
        return;
    }
    LipSync::Settings settings = d->lipSync->settings();
    settings.threshold = value;
    d->lipSync->setSettings(settings);
    Q_EMIT thresholdChanged(value);
    Q_EMIT thresholdDBChanged(thresholdDB());
}

void LipSyncManager::setThresholdDB(float dB)
{
    setThreshold(fromDB(dB));
}

int LipSyncManager::offDelayMSecs() const
{
    return static_cast<int>(d->lipSync->settings().offDelayMSecs);
}

void LipSyncManager::setOffDelayMSecs(int milliseconds)
{
    milliseconds = std::max(0, milliseconds);
    if (milliseconds == offDelayMSecs())
    {
        return;
    }
    LipSync::Settings settings = d->lipSync->settings();
    settings.offDelayMSecs = milliseconds;
    d->lipSync->setSettings(settings);
    Q_EMIT offDelayMSecsChanged(milliseconds);
}

float LipSyncManager::volumePreview() const
{
    return d->lipSync->volume();
}

float LipSyncManager::volumePreviewDB() const
{
    return toDB(volumePreview());
}

bool LipSyncManager::blendWithCamera() const
{
    return d->blendWithCamera;
}

void LipSyncManager::setBlendWithCamera(bool on)
{
    if (on == d->blendWithCamera)
    {
        return;
    }
    d->blendWithCamera = on;
    Q_EMIT blendWithCameraChanged(on);
}

QList<float> LipSyncManager::vowelScales() const
{
    QList<float> scales(std::size(vowelVisemes), 0.0f);
    for (const LipSync::Viseme& viseme : d->lipSync->visemes())
    {
        const auto at = std::find_if(std::begin(vowelVisemes), std::end(vowelVisemes),
                                     [&viseme](const QString& name) { return viseme.name == name; });
        if (at != std::end(vowelVisemes))
        {
            scales[at - std::begin(vowelVisemes)] = viseme.scale;
        }
    }
    return scales;
}

void LipSyncManager::setVowelScales(const QList<float>& scales)
{
    if (scales.size() < vowelCount)
    {
        return;
    }
    bool changed = false;
    const QList<LipSync::Viseme> visemes = d->lipSync->visemes();
    for (int i = 0; i < visemes.size(); ++i)
    {
        float scale = 0.5f; // silence and the consonants
        for (qsizetype k = 0; k < vowelCount; ++k)
        {
            if (visemes[i].name == vowelVisemes[k])
            {
                scale = scales[k];
            }
        }
        if (differs(scale, visemes[i].scale))
        {
            d->lipSync->setVisemeScale(i, scale);
            changed = true;
        }
    }
    if (changed)
    {
        Q_EMIT vowelScalesChanged();
    }
}

QList<float> LipSyncManager::previewValues() const
{
    return d->previewValues;
}

void LipSyncManager::setSourceParameters()
{
    const LipSync::LipSync& lipSync = *d->lipSync;
    SourceParameters values;
    // The loudness on a 60 dB scale, kept to its range: silence would give a huge negative number.
    values.insert(volumeId, std::clamp((volumePreviewDB() + 60.0f) / 60.0f, 0.0f, 1.0f));
    values.insert(mouthOpenId, lipSync.blendedValue(mouthOpenId));
    values.insert(mouthSpreadId, lipSync.blendedValue(mouthSpreadId));
    for (qsizetype k = 0; k < vowelCount; ++k)
    {
        values.insert(previewIds[k], lipSync.visemeValue(vowelVisemes[k]));
    }
    Q_EMIT sourceParametersChanged(values);
    for (qsizetype k = 0; k < previewCount; ++k)
    {
        d->previewValues[k] = values.value(previewIds[k]);
    }
    Q_EMIT previewValuesChanged();
}

void LipSyncManager::startSampling(const QString& id)
{
    if (!lipSyncEnabled())
    {
        d->audioInput.fileMode = false;
        start();
    }
    d->lipSync->startSampling(id);
}

void LipSyncManager::stopSampling()
{
    d->lipSync->stopSampling();
}

void LipSyncManager::resetSamples()
{
    d->lipSync->resetSamples();
}

void LipSyncManager::applySamples()
{
    d->lipSync->analyzeSamples();
}

LipSync::LipSync* LipSyncManager::analyser() const
{
    return d->lipSync;
}

SoundServerConnection& LipSyncManager::soundServer() const
{
    return d->sound;
}

} // namespace Tavrin::Selvo::Vevo
