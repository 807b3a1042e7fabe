#include <vevo/testsupport/pulse_environment.hpp>

#include <vevo/testsupport/test_videos.hpp>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QBuffer>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace
{

// The loudest sample of little-endian mono s16 PCM (ffmpeg's tone peaks at an eighth of full scale).
int peak(const QByteArray& pcm)
{
    int loudest = 0;
    const auto* samples = reinterpret_cast<const qint16*>(pcm.constData());
    for (qsizetype i = 0; i < pcm.size() / 2; ++i)
        loudest = std::max(loudest, std::abs(int(samples[i])));
    return loudest;
}

} // namespace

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

    QAudioDevice microphone;
    for (const QAudioDevice& device : QMediaDevices::audioInputs())
        if (device.id() == "vevo_test_mic")
            microphone = device;
    ASSERT_FALSE(microphone.isNull());
    EXPECT_EQ(QMediaDevices::defaultAudioInput().id(), "vevo_test_mic");

    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    QAudioSource source(microphone, format);
    QBuffer recorded;
    recorded.open(QIODevice::WriteOnly);
    source.start(&recorded);
    ASSERT_TRUE(QTest::qWaitFor([&] { return source.state() == QAudio::ActiveState; }, 10000));
    ASSERT_TRUE(pulse.playIntoMicrophone("vevo_test_mic", wav));
    EXPECT_TRUE(QTest::qWaitFor([&] { return peak(recorded.data()) > 2000; }, 20000));
    EXPECT_TRUE(pulse.waitForPlayback());
    source.stop();
}

int registered = (::testing::AddGlobalTestEnvironment(new PulseEnvironment), 0);
