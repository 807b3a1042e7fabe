#pragma once
// The capture half of lip sync: the microphone through the sound server's connection into a memory
// buffer, read on every readyRead up to the newest 40 ms, or a media file's sound queued and handed
// out in 10 ms chunks. It emits nothing; the lip-sync manager forwards the chunks. GUI thread.

#include "input/sound_server_connection.hpp"

#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace Tavrin::Selvo::QtEx
{
class MediaFileHandler;
}

namespace Tavrin::Selvo::Vevo
{

// What the format choice asks of an input device; from(device) reads a real one.
struct AudioDeviceCapabilities
{
    QAudioFormat preferredFormat;
    int minimumSampleRate = 0;
    int maximumSampleRate = 0;
    int minimumChannelCount = 0;
    int maximumChannelCount = 0;
    QList<QAudioFormat::SampleFormat> supportedSampleFormats;
    std::function<bool(const QAudioFormat&)> isFormatSupported;

    // The sound server converts what it records into any format it takes.
    static AudioDeviceCapabilities from(const SoundSource& device);
};

// 48 kHz mono where the device allows, float samples before 16-bit integers; the device's
// preferred format when it refuses that. Nothing when the samples are neither float nor 16-bit
// integers, or when there are more than two channels (the analysis knows mono and stereo only).
// Without tell, only what refuses a format is logged.
std::optional<QAudioFormat> selectAudioFormat(const SoundSource& device, bool tell = true);
std::optional<QAudioFormat> selectAudioFormat(const AudioDeviceCapabilities& device, bool tell = true);

// 48 kHz, one channel, float: the format of a media file's sound.
QAudioFormat monoFloatFormat();

struct AudioInput
{
    struct MicrophoneInput
    {
        SoundServerConnection* server = nullptr; // the manager's
        SoundSource device;
        // The source writes into the buffer until it is gone, so the buffer is declared first.
        QBuffer buffer;
        std::unique_ptr<SoundRecording> source;
        QTimer bufferWatchdog; // armed by an empty read, stopped by one with data

        // Without tell, a refusal is not logged.
        bool open(const QAudioFormat& format, bool tell = true);
        void close();
        void updateWatchdog(bool hasData, bool running);
    };

    struct FileInput
    {
        QByteArray pending;
        std::unique_ptr<QtEx::MediaFileHandler> handler;
        QPointer<QTimer> timer; // a child of handler

        ~FileInput();
        bool open(const QString& path, const QAudioFormat& format);
        // Drops the player and its chunk timer, which have nothing to do once the file is off.
        void close();
    };

    AudioInput();
    ~AudioInput();

    // Chooses the format for the microphone's device and opens it; returns running. Without tell,
    // as for a try again that is not to be told, it logs nothing but what refuses a format.
    bool startMicrophone(bool tell = true);
    bool startFile(const QString& path);
    void stop();

    // What the microphone wrote since the last read, at most the newest four processing intervals;
    // empty when it wrote nothing.
    QByteArray readMicrophone();
    // Queued only while the file is the source.
    void appendFileAudio(const QByteArray& samples);
    // The next chunk of the file's sound; all of it once more than 20 chunks are queued; empty when
    // less than a chunk is queued or the file is not the source.
    QByteArray readFile();

    // Bytes of one processing interval in the current format.
    qsizetype chunkBytes() const;

    bool running = false;
    bool fileMode = false;
    QAudioFormat format = monoFloatFormat();
    MicrophoneInput microphone;
    FileInput file;
};

} // namespace Tavrin::Selvo::Vevo
