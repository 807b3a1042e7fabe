// Lip sync and the players' sound through what a desktop's sound server does to a running
// program: the server killed, as a crash kills it, and started again on its socket after a gap; a
// server that hangs; a server that lists no microphone; a microphone that refuses. While the
// choice waits, the mouth rests, the wait is told once and the connection to a server that
// answers is kept; nothing waits for the server on the GUI thread.

#include "develop/media_file_handler.hpp"
#include "input/lip_sync_manager.hpp"

#include <vevo/microphone/virtual_microphone.hpp>
#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/pulse_audio_server.hpp>
#include <vevo/testsupport/test_videos.hpp>

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <memory>
#include <vector>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using vevo::microphone::VirtualMicrophone;
using vevo::testsupport::LogCapture;
using vevo::testsupport::PulseAudioServer;

// Lip sync is back within this of the server answering again.
constexpr int comebackMs = 10000;

// How often each gap is met in a row: VEVO_LIPSYNC_RESTART_ROUNDS, 1 by default.
int restartRounds()
{
    bool ok = false;
    const int rounds = qEnvironmentVariableIntValue("VEVO_LIPSYNC_RESTART_ROUNDS", &ok);
    return ok && rounds > 0 ? rounds : 1;
}

// The mouth opening and loudness of every record the manager publishes.
struct Mouth
{
    explicit Mouth(LipSyncManager& manager)
    {
        QObject::connect(&manager, &LipSyncManager::sourceParametersChanged, &manager,
                         [this](const Framework::SourceParameters& values)
                         {
                             open.push_back(values.value(QStringLiteral("LipSyncMouthOpen")));
                             volume.push_back(values.value(QStringLiteral("LipSyncVolume")));
                         });
    }
    size_t count() const { return open.size(); }
    bool atRest() const { return !open.empty() && open.back() == 0.0f && volume.back() == 0.0f; }
    bool loud() const { return !volume.empty() && volume.back() > 0.5f; }

    std::vector<float> open;
    std::vector<float> volume;
};

// The indexes the server gave this process's connections.
QList<int> ourClients(const PulseAudioServer& server)
{
    QString listed;
    if (!server.pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("clients")}, &listed))
        return {};
    const QString binary = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QList<int> clients;
    for (const QString& line : listed.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() >= 3 && fields[2].trimmed() == binary)
            clients.append(fields[0].toInt());
    }
    return clients;
}

int linesOf(const LogCapture& log, const QString& text)
{
    return int(log.all().count(text));
}

bool waitFor(const std::function<bool()>& condition, int timeoutMs = comebackMs)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

// A private server with the microphone "mic", and a tone to play into it.
struct SpeakingServer
{
    ::testing::AssertionResult ready() const
    {
        if (!server.isRunning())
            return ::testing::AssertionFailure() << server.error().toStdString();
        if (!microphone.isReady())
            return ::testing::AssertionFailure() << "the microphone is not there";
        if (!toneWritten)
            return ::testing::AssertionFailure() << error.toStdString();
        return ::testing::AssertionSuccess();
    }

    PulseAudioServer server;
    VirtualMicrophone microphone{server, QStringLiteral("mic")};
    QTemporaryDir sounds;
    const QString tone = sounds.filePath(QStringLiteral("tone.wav"));
    QString error;
    const bool toneWritten = vevo::microphone::sineToWav(440.0, 0.5, 4.0, tone, &error);
};

// The manager's connection has the server's list: it comes after the construction.
bool listed(const LipSyncManager& manager)
{
    return waitFor([&] { return manager.soundServer().isConnected(); });
}

// The longest time the GUI thread's event loop did not come round since construction: whatever
// waits on that thread shows as such a gap.
class EventLoopGaps
{
public:
    EventLoopGaps()
    {
        m_clock.start();
        QObject::connect(&m_tick, &QTimer::timeout, &m_tick,
                         [this]
                         {
                             const qint64 now = m_clock.elapsed();
                             m_longest = std::max(m_longest, now - m_last);
                             m_last = now;
                         });
        m_tick.start(20);
    }
    qint64 longestMs() const { return std::max(m_longest, m_clock.elapsed() - m_last); }

private:
    QElapsedTimer m_clock;
    QTimer m_tick;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

// A GUI thread that waited for the sound server would stand still for this long and more.
constexpr qint64 heldMs = 1000;

// What the server plays, as its output's monitor records it through the program's connection.
class Heard
{
public:
    explicit Heard(SoundServerConnection& sound) : m_sound(sound) { listen(); }

    // Again, after the server has come back.
    bool listen()
    {
        m_recording.reset();
        m_samples.close();
        m_samples.setData(QByteArray());
        m_samples.open(QIODevice::ReadWrite);
        QAudioFormat format;
        format.setSampleRate(48000);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Float);
        m_recording = m_sound.record(QByteArray(PulseAudioServer::nullSink) + ".monitor", format,
                                     format.bytesForDuration(20000), &m_samples, nullptr);
        return m_recording != nullptr;
    }

    // The root mean square of the last fifth of a second heard; 0 before there is as much.
    double loudness() const
    {
        constexpr qsizetype count = 48000 / 5;
        const QByteArray& all = m_samples.data();
        if (all.size() < count * qsizetype(sizeof(float)))
            return 0.0;
        const char* last = all.constData() + all.size() - count * qsizetype(sizeof(float));
        double sum = 0.0;
        for (qsizetype i = 0; i < count; ++i)
        {
            float sample;
            std::memcpy(&sample, last + i * qsizetype(sizeof(float)), sizeof sample);
            sum += double(sample) * sample;
        }
        return std::sqrt(sum / double(count));
    }

private:
    SoundServerConnection& m_sound;
    QBuffer m_samples;
    std::unique_ptr<SoundRecording> m_recording;
};

// The tone of the test videos (an eighth of full scale) against silence.
constexpr double toneHeard = 0.03;
constexpr double silenceHeard = 0.005;

TEST(LipSyncServerRestartTest, LipSyncComesBackWithinTenSecondsOfAServerKilledForFiveAndForThirtySeconds)
{
    SpeakingServer speaking;
    ASSERT_TRUE(speaking.ready());

    LipSyncManager manager;
    ASSERT_TRUE(listed(manager));
    Mouth mouth(manager);
    QSignalSpy waiting(&manager, &LipSyncManager::waitingForMicrophoneChanged);
    manager.setLipSyncEnabled(true);
    ASSERT_TRUE(manager.lipSyncEnabled());

    const int rounds = restartRounds();
    for (const int gapSeconds : {5, 30})
    {
        for (int round = 1; round <= rounds; ++round)
        {
            SCOPED_TRACE(::testing::Message() << "a gap of " << gapSeconds << " s, round " << round);
            // The server goes while the mouth follows a sound.
            ASSERT_TRUE(speaking.microphone.play(speaking.tone));
            ASSERT_TRUE(waitFor([&] { return mouth.loud(); }));
            waiting.clear();
            auto log = std::make_unique<LogCapture>();
            ASSERT_TRUE(speaking.server.kill());
            ASSERT_TRUE(waitFor([&] { return manager.waitingForMicrophone(); }, 5000));
            EXPECT_TRUE(mouth.atRest()) << "the mouth kept the sound's " << mouth.open.back();
            EXPECT_FALSE(manager.lipSyncEnabled());
            EXPECT_TRUE(manager.lipSyncWanted());
            const size_t published = mouth.count();

            // The time the server stays away, with the program's event loop going.
            QTest::qWait(gapSeconds * 1000);
            EXPECT_EQ(mouth.count(), published) << "published while no microphone was there";
            // The wait was told once, and nothing was tried while no microphone was listed.
            EXPECT_EQ(linesOf(*log, QStringLiteral("LipSync waits for a microphone")), 1);
            EXPECT_EQ(linesOf(*log, QStringLiteral("LipSync start(Mic Mode)")), 0)
                << log->all().join('\n').toStdString();
            EXPECT_EQ(log->countWarnings(QStringLiteral("The microphone did not open")), 0);
            log.reset();

            ASSERT_TRUE(speaking.server.restart()) << speaking.server.error().toStdString();
            QElapsedTimer clock;
            clock.start();
            EXPECT_TRUE(waitFor([&] { return manager.lipSyncEnabled() && mouth.count() > published + 10; }))
                << "lip sync did not come back within " << comebackMs / 1000 << " s";
            std::cout << "After a gap of " << gapSeconds << " s (round " << round << "), lip sync came back "
                      << clock.elapsed() << " ms after the server answered" << std::endl;
            EXPECT_EQ(manager.inputDeviceId(), "mic");
            EXPECT_FALSE(manager.waitingForMicrophone());
            ASSERT_EQ(waiting.count(), 2);
            EXPECT_TRUE(waiting.at(0).at(0).toBool());
            EXPECT_FALSE(waiting.at(1).at(0).toBool());
        }
    }
    manager.setLipSyncEnabled(false);
}

// A server that answered and then hangs (its socket still takes what is sent): nothing waits for it
// on the GUI thread, the program finds out that it no longer answers, later tries are refused at
// once, and once it answers again the capture comes back.
TEST(LipSyncServerRestartTest, AServerThatStopsAnsweringHoldsNothingIsRefusedAtOnceAndCaptureComesBack)
{
    SpeakingServer speaking;
    ASSERT_TRUE(speaking.ready());

    LipSyncManager manager;
    ASSERT_TRUE(listed(manager));
    Mouth mouth(manager);
    manager.setLipSyncEnabled(true);
    ASSERT_TRUE(speaking.microphone.play(speaking.tone));
    ASSERT_TRUE(waitFor([&] { return mouth.loud(); }));
    ASSERT_TRUE(speaking.microphone.waitForPlayback());

    EventLoopGaps gaps;
    LogCapture log;
    ASSERT_TRUE(speaking.server.freeze());
    // The capture stops, lip sync starts it again, the server does not start the new stream and
    // does not answer a question either: the connection is dropped.
    SoundServerConnection& sound = manager.soundServer();
    ASSERT_TRUE(waitFor([&] { return !sound.isConnected(); }, 30000)) << log.all().join('\n').toStdString();
    EXPECT_TRUE(log.hasWarning("The sound server stopped answering")) << log.all().join('\n').toStdString();
    EXPECT_TRUE(waitFor([&] { return manager.waitingForMicrophone(); }));
    EXPECT_TRUE(mouth.atRest());

    // What is asked of it from now on is refused at once, however often it is asked.
    QString error;
    QBuffer samples;
    samples.open(QIODevice::ReadWrite);
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    for (int i = 0; i < 3; ++i)
    {
        QElapsedTimer asked;
        asked.start();
        EXPECT_EQ(sound.record("mic", format, 1920, &samples, &error), nullptr);
        EXPECT_LT(asked.elapsed(), 100);
        EXPECT_EQ(error, SoundServerConnection::tr("サウンドサーバーが応答しません"));
        QTest::qWait(1000);
    }
    EXPECT_LT(gaps.longestMs(), heldMs) << "the GUI thread waited for the hung server";

    // It answers again, and the microphone is captured as before.
    ASSERT_TRUE(speaking.server.thaw());
    ASSERT_TRUE(listed(manager));
    const size_t published = mouth.count();
    EXPECT_TRUE(waitFor([&] { return manager.lipSyncEnabled() && mouth.count() > published + 10; }));
    ASSERT_TRUE(speaking.microphone.play(speaking.tone));
    EXPECT_TRUE(waitFor([&] { return mouth.loud(); }));
    EXPECT_LT(gaps.longestMs(), heldMs) << "the GUI thread waited for the server";
    manager.setLipSyncEnabled(false);
}

// A video opened beside a server that takes connections and never answers plays its pictures,
// silent, and nothing of it waits on the GUI thread; once the server answers, its sound is heard
// as it plays on, through the program's connection (and, muted, is not); a crash of the server
// ends neither the video nor, once the server is back, its sound. The server hears one client of
// the program throughout.
TEST(LipSyncServerRestartTest, AVideoBesideAServerThatDoesNotAnswerPlaysAndIsHeardOnceItAnswersAndAfterACrash)
{
    PulseAudioServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    QTemporaryDir folder;
    const QString clip = folder.filePath(QStringLiteral("tone.mp4"));
    ASSERT_TRUE(vevo::testsupport::makeToneVideo(clip, QStringLiteral("60"), QStringLiteral("64x48"), 48000));
    ASSERT_TRUE(server.freeze());

    EventLoopGaps gaps;
    LogCapture log;
    LipSyncManager manager;
    auto video = std::make_unique<QtEx::MediaFileHandler>(clip);
    ASSERT_TRUE(video->isValid());
    QSignalSpy frames(video.get(), &QtEx::MediaFileHandler::updated);
    QSignalSpy failures(video.get(), &QtEx::MediaFileHandler::errorOccurred);
    video->play();
    ASSERT_TRUE(waitFor([&] { return frames.size() >= 30; }, 30000));
    EXPECT_FALSE(manager.soundServer().isConnected());
    EXPECT_LT(gaps.longestMs(), heldMs) << "the GUI thread waited for the hung server";

    ASSERT_TRUE(server.thaw());
    ASSERT_TRUE(listed(manager));
    Heard heard(manager.soundServer());
    EXPECT_TRUE(waitFor([&] { return heard.loudness() > toneHeard; })) << heard.loudness();
    EXPECT_EQ(ourClients(server).size(), 1);
    video->setMuted(true);
    EXPECT_TRUE(waitFor([&] { return heard.loudness() < silenceHeard; })) << heard.loudness();
    video->setMuted(false);
    EXPECT_TRUE(waitFor([&] { return heard.loudness() > toneHeard; })) << heard.loudness();

    ASSERT_TRUE(server.kill());
    ASSERT_TRUE(waitFor([&] { return !manager.soundServer().isConnected(); }));
    ASSERT_TRUE(server.restart()) << server.error().toStdString();
    ASSERT_TRUE(listed(manager));
    ASSERT_TRUE(heard.listen());
    EXPECT_TRUE(waitFor([&] { return heard.loudness() > toneHeard; })) << heard.loudness();
    EXPECT_TRUE(failures.isEmpty()) << failures.first().first().toString().toStdString();
    EXPECT_TRUE(video->isPlaying());
    EXPECT_EQ(ourClients(server).size(), 1);
    const qsizetype seen = frames.size();
    EXPECT_TRUE(waitFor([&] { return frames.size() > seen + 10; }));

    video->stop();
    video.reset();
    EXPECT_LT(gaps.longestMs(), heldMs) << "the GUI thread waited for the server";
}

TEST(LipSyncServerRestartTest, AServerWithoutAMicrophoneIsWaitedOnOverOneConnectionUntilOneIsPluggedIn)
{
    // Only an output and its monitor, which is no input.
    PulseAudioServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    LipSyncManager manager;
    ASSERT_TRUE(listed(manager));
    EXPECT_TRUE(manager.inputDevices().isEmpty());
    EXPECT_EQ(manager.inputDeviceIndex(), -1);
    QSignalSpy waiting(&manager, &LipSyncManager::waitingForMicrophoneChanged);
    LogCapture log;
    manager.setLipSyncEnabled(true);
    EXPECT_FALSE(manager.lipSyncEnabled());
    EXPECT_TRUE(manager.waitingForMicrophone());
    const QList<int> clients = ourClients(server);
    ASSERT_EQ(clients.size(), 1);

    // Watched for longer than a connection to such a server was once made anew (every 10 s).
    QTest::qWait(12000);
    EXPECT_EQ(ourClients(server), clients);
    EXPECT_EQ(waiting.count(), 1);
    EXPECT_EQ(log.countWarnings(QStringLiteral("No valid audio format. Lipsync will not start.")), 1);
    EXPECT_EQ(linesOf(log, QStringLiteral("LipSync start(Mic Mode)")), 0);

    // A microphone plugged in is taken at once, over the same connection.
    ASSERT_TRUE(server.addMicrophone(QStringLiteral("usb")));
    EXPECT_TRUE(waitFor([&] { return manager.lipSyncEnabled(); }));
    EXPECT_EQ(manager.inputDeviceId(), "usb");
    EXPECT_EQ(manager.inputDevices().size(), 1);
    EXPECT_EQ(ourClients(server), clients);
    manager.setLipSyncEnabled(false);
}

TEST(LipSyncServerRestartTest, AMicrophoneThatRefusesIsToldOnceWithTheMouthAtRestAndTakenOnceItIsFree)
{
    PulseAudioServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    VirtualMicrophone microphone(server, QStringLiteral("mic"));
    ASSERT_TRUE(microphone.isReady());
    // Another program holds the microphone: the server refuses it to anyone else.
    QProcess busy;
    busy.start(QStringLiteral(VEVO_BUSY_MICROPHONE), {QStringLiteral("mic")});
    ASSERT_TRUE(busy.waitForStarted());
    const QDeadlineTimer held(comebackMs);
    while (!busy.canReadLine() && busy.state() == QProcess::Running && !held.hasExpired())
        busy.waitForReadyRead(100);
    ASSERT_TRUE(busy.readLine().startsWith("busy")) << busy.readAllStandardError().toStdString();

    LipSyncManager manager;
    ASSERT_TRUE(listed(manager));
    ASSERT_EQ(manager.inputDeviceId(), "mic");
    Mouth mouth(manager);
    QSignalSpy waiting(&manager, &LipSyncManager::waitingForMicrophoneChanged);
    LogCapture log;
    manager.setLipSyncEnabled(true);
    // The server refuses the microphone once it is asked.
    EXPECT_TRUE(waitFor([&] { return manager.waitingForMicrophone(); }));
    EXPECT_FALSE(manager.lipSyncEnabled());
    EXPECT_TRUE(mouth.atRest());
    const QList<int> clients = ourClients(server);
    ASSERT_EQ(clients.size(), 1);

    // Watched over three tries again (one every 3 s).
    QTest::qWait(10000);
    // Each try is refused as soon as the server is asked.
    EXPECT_TRUE(waitFor([&] { return !manager.lipSyncEnabled(); }));
    EXPECT_EQ(waiting.count(), 1);
    EXPECT_EQ(log.countWarnings(QStringLiteral("The microphone did not open")), 1)
        << log.all().join('\n').toStdString();
    EXPECT_EQ(linesOf(log, QStringLiteral("LipSync start(Mic Mode)")), 1);
    EXPECT_EQ(ourClients(server), clients);

    // Freed, it is taken at the next try.
    busy.kill();
    busy.waitForFinished();
    const size_t published = mouth.count();
    EXPECT_TRUE(waitFor([&] { return manager.lipSyncEnabled() && mouth.count() > published + 10; }));
    EXPECT_FALSE(manager.waitingForMicrophone());
    manager.setLipSyncEnabled(false);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
