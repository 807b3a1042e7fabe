#pragma once

// A microphone for tests: a source on the private PulseAudio server of the test that records
// whatever WAV file is played into it, in real time, and the makers of those files (48 kHz mono,
// 16-bit): speech by espeak-ng, tones and silence by sox (packages espeak-ng, sox).
//
//   vevo::testsupport::PulseAudioServer pulse;          // before Qt Multimedia opens devices
//   vevo::microphone::VirtualMicrophone mic(pulse, "mic");
//   ASSERT_TRUE(mic.isReady());
//   mic.play(wavPath);                                  // while something records
//
// Header-only; the users link Qt (Core).

#include <vevo/testsupport/pulse_audio_server.hpp>

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstring>
#include <vector>

namespace vevo::microphone
{

// Runs a program to its end; true when it exited with 0. Its error output goes to error.
inline bool runTool(const QString& program, const QStringList& arguments, QString* error = nullptr,
                    QByteArray* output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool done = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
                      process.exitCode() == 0;
    if (output)
        *output = process.readAllStandardOutput();
    if (error && !done)
        *error = program + QStringLiteral(": ") + process.errorString() + QStringLiteral(" ") +
                 QString::fromLocal8Bit(process.readAllStandardError());
    return done;
}

// The sox arguments of the files the microphone plays.
inline QStringList wavFormat()
{
    return {QStringLiteral("-r"), QStringLiteral("48000"),
            QStringLiteral("-c"), QStringLiteral("1"),
            QStringLiteral("-b"), QStringLiteral("16"),
            QStringLiteral("-e"), QStringLiteral("signed-integer")};
}

// text spoken by espeak-ng in voice (e.g. "en", "ja"), then silenceSeconds of silence.
inline bool speechToWav(const QString& text, const QString& voice, const QString& path,
                        double silenceSeconds = 0.0, QString* error = nullptr)
{
    const QString spoken = path + QStringLiteral(".spoken.wav");
    if (!runTool(QStringLiteral("espeak-ng"),
                 {QStringLiteral("-v"), voice, QStringLiteral("-w"), spoken, text}, error))
        return false;
    QStringList arguments{spoken};
    arguments << wavFormat() << path;
    if (silenceSeconds > 0.0)
        arguments << QStringLiteral("pad") << QStringLiteral("0") << QString::number(silenceSeconds);
    return runTool(QStringLiteral("sox"), arguments, error);
}

// A sine of hz at amplitude (of full scale) for seconds.
inline bool sineToWav(double hz, double amplitude, double seconds, const QString& path,
                      QString* error = nullptr)
{
    QStringList arguments{QStringLiteral("-n")};
    arguments << wavFormat() << path << QStringLiteral("synth") << QString::number(seconds)
              << QStringLiteral("sine") << QString::number(hz) << QStringLiteral("vol")
              << QString::number(amplitude);
    return runTool(QStringLiteral("sox"), arguments, error);
}

inline bool silenceToWav(double seconds, const QString& path, QString* error = nullptr)
{
    QStringList arguments{QStringLiteral("-n")};
    arguments << wavFormat() << path << QStringLiteral("trim") << QStringLiteral("0")
              << QString::number(seconds);
    return runTool(QStringLiteral("sox"), arguments, error);
}

// The samples of a sound file as 48 kHz mono floats; empty when sox cannot read it.
inline std::vector<float> readSamples(const QString& path)
{
    QByteArray raw;
    if (!runTool(QStringLiteral("sox"),
                 {path, QStringLiteral("-r"), QStringLiteral("48000"), QStringLiteral("-c"),
                  QStringLiteral("1"), QStringLiteral("-b"), QStringLiteral("32"), QStringLiteral("-e"),
                  QStringLiteral("floating-point"), QStringLiteral("-t"), QStringLiteral("raw"),
                  QStringLiteral("-")},
                 nullptr, &raw))
        return {};
    std::vector<float> samples(static_cast<size_t>(raw.size()) / sizeof(float));
    std::memcpy(samples.data(), raw.constData(), samples.size() * sizeof(float));
    return samples;
}

class VirtualMicrophone
{
public:
    // Adds the source name to the server, as its default source when makeDefault.
    VirtualMicrophone(testsupport::PulseAudioServer& server, const QString& name, bool makeDefault = true)
        : m_server(server), m_name(name)
    {
        m_ready = server.isRunning() && server.addMicrophone(name, makeDefault);
    }

    bool isReady() const { return m_ready; }
    QString name() const { return m_name; }

    // Starts playing the file into the microphone and returns at once.
    bool play(const QString& wavPath) { return m_server.playIntoMicrophone(m_name, wavPath); }
    // Waits with the event loop running, so that what records the microphone meanwhile hears it.
    bool waitForPlayback(int timeoutMs = 60000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!m_server.waitForPlayback(10))
        {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }
    // A suspended microphone delivers nothing until it is resumed, as a muted device driver does.
    bool suspend(bool suspended)
    {
        return m_server.pactl({QStringLiteral("suspend-source"), m_name,
                               suspended ? QStringLiteral("1") : QStringLiteral("0")});
    }

private:
    testsupport::PulseAudioServer& m_server;
    QString m_name;
    bool m_ready = false;
};

} // namespace vevo::microphone
