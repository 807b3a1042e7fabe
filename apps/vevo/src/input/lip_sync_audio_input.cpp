#include "input/lip_sync_audio_input.hpp"

#include "develop/media_file_handler.hpp"
#include "input/lip_sync.hpp"

#include <QDebug>

#include <algorithm>
#include <utility>

namespace Tavrin::Selvo::Vevo
{
namespace
{

constexpr int watchdogMSecs = 2000;
constexpr int fileChunkMSecs = 10;
// A file backlog longer than this many chunks goes out at once.
constexpr qsizetype fileCatchUpChunks = 20;
// The most a microphone read hands out, in chunks: the newest 40 ms.
constexpr int32_t sourceBufferChunks = 4;

qsizetype bytesOfInterval(const QAudioFormat& format)
{
    return format.bytesForDuration(LipSync::LipSync::audioProcessingInterval.count());
}

} // namespace

AudioDeviceCapabilities AudioDeviceCapabilities::from(const SoundSource& device)
{
    AudioDeviceCapabilities capabilities;
    capabilities.preferredFormat = device.format;
    capabilities.minimumSampleRate = 1;
    capabilities.maximumSampleRate = SoundServerConnection::maximumSampleRate;
    capabilities.minimumChannelCount = 1;
    capabilities.maximumChannelCount = SoundServerConnection::maximumChannelCount;
    capabilities.supportedSampleFormats = {QAudioFormat::UInt8, QAudioFormat::Int16, QAudioFormat::Int32,
                                           QAudioFormat::Float};
    capabilities.isFormatSupported = &SoundServerConnection::takes;
    return capabilities;
}

std::optional<QAudioFormat> selectAudioFormat(const SoundSource& device, bool tell)
{
    if (device.isNull())
    {
        return std::nullopt;
    }
    return selectAudioFormat(AudioDeviceCapabilities::from(device), tell);
}

std::optional<QAudioFormat> selectAudioFormat(const AudioDeviceCapabilities& device, bool tell)
{
    QAudioFormat format = device.preferredFormat;
    if (tell)
    {
        qInfo() << "Input device preferred format:" << format;
    }
    format.setSampleRate(std::max(device.minimumSampleRate, std::min(device.maximumSampleRate, 48000)));
    format.setChannelCount(std::max(device.minimumChannelCount, std::min(device.maximumChannelCount, 1)));
    if (device.supportedSampleFormats.contains(QAudioFormat::Float))
    {
        format.setSampleFormat(QAudioFormat::Float);
    }
    else if (device.supportedSampleFormats.contains(QAudioFormat::Int16))
    {
        format.setSampleFormat(QAudioFormat::Int16);
    }
    else
    {
        qWarning() << "Input device does not support required sample format. LipSync cannot start.";
        qWarning() << "Supported formats:" << device.supportedSampleFormats;
        return std::nullopt;
    }
    if (tell)
    {
        qInfo() << "Input device selected format:" << format;
    }
    if (!device.isFormatSupported || !device.isFormatSupported(format))
    {
        qWarning() << "Input device format is not supported. Using preferred format.";
        format = device.preferredFormat;
    }
    if (format.sampleFormat() != QAudioFormat::Float && format.sampleFormat() != QAudioFormat::Int16)
    {
        qWarning() << "Unsupported audio sample format for LipSync. LipSync cannot start.";
        return std::nullopt;
    }
    // The analysis knows mono and stereo layouts only.
    if (format.channelCount() < 1 || format.channelCount() > 2)
    {
        qWarning() << "Unsupported audio channel count for LipSync. LipSync cannot start." << format;
        return std::nullopt;
    }
    return format;
}

QAudioFormat monoFloatFormat()
{
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    return format;
}

bool AudioInput::MicrophoneInput::open(const QAudioFormat& format, bool tell)
{
    if (!server)
    {
        return false;
    }
    if (!buffer.open(QIODevice::ReadWrite))
    {
        qWarning() << "Failed to open audio buffer!";
        return false;
    }
    source.reset();
    QString refused;
    // The server hands the samples out in chunks of one processing interval, so that each one
    // is analysed as it comes.
    source = server->record(device.id, format, bytesOfInterval(format), &buffer, &refused);
    // No connection to the sound server, or a format it does not take, refuses at once; the
    // server's own refusal of the device (gone, busy) comes later, as the recording's end.
    if (!source)
    {
        if (tell)
        {
            qWarning() << "The microphone did not open:" << refused;
        }
        buffer.close();
        return false;
    }
    return true;
}

void AudioInput::MicrophoneInput::close()
{
    bufferWatchdog.stop();
    source.reset();
    buffer.close();
}

void AudioInput::MicrophoneInput::updateWatchdog(bool hasData, bool running)
{
    if (hasData || !running)
    {
        bufferWatchdog.stop();
    }
    else if (!bufferWatchdog.isActive())
    {
        bufferWatchdog.start(watchdogMSecs);
    }
}

AudioInput::FileInput::~FileInput() = default;

bool AudioInput::FileInput::open(const QString& path, const QAudioFormat& format)
{
    handler = std::make_unique<QtEx::MediaFileHandler>(path);
    handler->setAudioFormat(format);
    pending.clear();
    timer = new QTimer(handler.get());
    timer->setInterval(fileChunkMSecs);
    timer->setSingleShot(false);
    timer->start();
    return true;
}

void AudioInput::FileInput::close()
{
    pending.clear();
    handler.reset();
}

AudioInput::AudioInput()
{
    microphone.bufferWatchdog.setSingleShot(false);
}

AudioInput::~AudioInput()
{
    if (running)
    {
        QObject::disconnect(&microphone.buffer, nullptr, nullptr, nullptr);
        stop();
    }
}

bool AudioInput::startMicrophone(bool tell)
{
    const std::optional<QAudioFormat> chosen = selectAudioFormat(microphone.device, tell);
    if (!chosen)
    {
        if (tell)
        {
            qWarning() << "No valid audio format. Lipsync will not start.";
        }
        return false;
    }
    if (tell)
    {
        qInfo() << "LipSync start(Mic Mode)";
    }
    format = *chosen;
    running = microphone.open(format, tell);
    if (running)
    {
        fileMode = false;
    }
    return running;
}

bool AudioInput::startFile(const QString& path)
{
    format = monoFloatFormat();
    qInfo() << "LipSync start(File Mode)";
    file.open(path, format);
    running = true;
    fileMode = true;
    return true;
}

void AudioInput::stop()
{
    if (!running)
    {
        return;
    }
    qInfo() << "LipSync stop";
    running = false;
    if (fileMode)
    {
        file.close();
    }
    else
    {
        microphone.close();
    }
}

QByteArray AudioInput::readMicrophone()
{
    QBuffer& buffer = microphone.buffer;
    const qint64 written = buffer.pos();
    QByteArray chunk;
    if (written > 0)
    {
        // Everything since the last read, so that the vowel analysis, which looks back over the
        // last few voice periods, hears the voice without gaps (the source writes a buffer of
        // several chunks at a time). A late read keeps only the newest source buffer's worth, so
        // the analysis stays current, and that piece holds a whole analysis window by itself.
        const qint64 limit = sourceBufferChunks * chunkBytes();
        buffer.seek(std::max<qint64>(0, written - limit));
        chunk = buffer.read(std::min(written, limit));
        if (!buffer.reset())
        {
            qWarning() << "Failed to reset audio buffer!";
        }
    }
    if (!fileMode)
    {
        microphone.updateWatchdog(!chunk.isEmpty(), running);
    }
    return chunk;
}

void AudioInput::appendFileAudio(const QByteArray& samples)
{
    if (running && fileMode && !samples.isEmpty())
    {
        file.pending.append(samples);
    }
}

QByteArray AudioInput::readFile()
{
    if (!fileMode)
    {
        return {};
    }
    const qsizetype n = chunkBytes();
    const qsizetype queued = file.pending.size();
    if (queued > fileCatchUpChunks * n)
    {
        return std::exchange(file.pending, {});
    }
    if (queued < n || n <= 0)
    {
        return {};
    }
    QByteArray chunk = file.pending.first(n);
    file.pending.remove(0, n);
    return chunk;
}

qsizetype AudioInput::chunkBytes() const
{
    return bytesOfInterval(format);
}

} // namespace Tavrin::Selvo::Vevo
