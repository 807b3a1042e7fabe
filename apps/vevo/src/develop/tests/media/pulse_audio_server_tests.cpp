/*
 * Plays a generated tone into a virtual microphone and checks that the program's own connection
 * can record it back. Data runs from ffmpeg's WAV file through the server's microphone into a
 * recording that fills a memory buffer, whose loudest sample is then measured. The microphone has
 * to exist before the connection looks for it, and the recording has to run before the tone is
 * played.
 */
#include "input/sound_server_connection.hpp"

#include <vevo/testsupport/pulse_environment.hpp>
#include <vevo/testsupport/test_videos.hpp>

#include <QAudioFormat>
#include <QBuffer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using Tavrin::Selvo::Vevo::SoundServerConnection;

namespace
{

// The loudest sample of little-endian mono s16 PCM (ffmpeg's tone peaks at an eighth of full scale).
int peak(const QByteArray& pcm)
{
    int loudest = 0;
    const auto* samples = reinterpret_cast<const qint16*>(pcm.constData());
    // An odd last byte is left out, and empty PCM gives 0. Widening to int before abs lets -32768
    // count as 32768.
    for (qsizetype i = 0; i < pcm.size() / 2; ++i)
        loudest = std::max(loudest, std::abs(int(samples[i])));
    return loudest;
}

} // namespace

// The test server, read through the program's own connection: its null sink, and a microphone
// that records what is played into it.
TEST(PulseAudioServer, OffersTheNullSinkAndAMicrophoneThatRecordsAPlayedFile)
{
    auto& pulse = *PulseEnvironment::server;
    QString sinks;
    ASSERT_TRUE(pulse.pactl({"list", "short", "sinks"}, &sinks));
    EXPECT_TRUE(sinks.contains("vevo_null"));
    ASSERT_TRUE(pulse.addMicrophone("vevo_test_mic"));

    QTemporaryDir folder;
    const QString wav = folder.filePath("tone.wav");
    ASSERT_TRUE(vevo::testsupport::runFfmpeg(
        {"-f", "lavfi", "-i", "sine=frequency=440:duration=1:sample_rate=48000", "-ac", "1", wav}));

    SoundServerConnection connection;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !connection.source("vevo_test_mic").isNull(); }, 20000));
    EXPECT_EQ(connection.defaultSource().id, "vevo_test_mic");

    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    QBuffer recorded;
    recorded.open(QIODevice::WriteOnly);
    QString refused;
    // The duration is in microseconds: 10 ms at 48000 Hz is 480 samples of 2 bytes, so 960 bytes.
    auto recording =
        connection.record("vevo_test_mic", format, format.bytesForDuration(10000), &recorded, &refused);
    ASSERT_TRUE(recording) << refused.toStdString();
    // The tone lasts one second, so playing it before the recording runs could miss it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recording->isStarted(); }, 10000));
    ASSERT_TRUE(pulse.playIntoMicrophone("vevo_test_mic", wav));
    // An eighth of full scale is about 4096, so 2000 is passed by the tone with room to spare but
    // not by silence.
    EXPECT_TRUE(QTest::qWaitFor([&] { return peak(recorded.data()) > 2000; }, 20000));
    EXPECT_TRUE(pulse.waitForPlayback());
}

// Initialising this variable registers the environment before main runs the tests; the comma
// expression only supplies the 0. GoogleTest owns and deletes the environment.
int registered = (::testing::AddGlobalTestEnvironment(new PulseEnvironment), 0);
