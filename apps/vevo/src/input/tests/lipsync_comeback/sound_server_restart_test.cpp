// Lip sync through what a desktop's sound server does to a running program: the server killed, as
// a crash kills it, and started again on its socket after a gap; a server that lists no
// microphone; a microphone that refuses. While the choice waits, the mouth rests, the wait is told
// once and the connection to a server that answers is kept.

#include "input/lip_sync_manager.hpp"

#include <vevo/microphone/virtual_microphone.hpp>
#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/pulse_audio_server.hpp>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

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

// The manager's connection has the server's list: it comes after the construction.
bool listed(const LipSyncManager& manager)
{
    return waitFor([&] { return manager.soundServer().isConnected(); });
}

TEST(LipSyncServerRestartTest, LipSyncComesBackWithinTenSecondsOfAServerKilledForFiveAndForThirtySeconds)
{
    PulseAudioServer server;
    ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
    VirtualMicrophone microphone(server, QStringLiteral("mic"));
    ASSERT_TRUE(microphone.isReady());
    QTemporaryDir sounds;
    const QString tone = sounds.filePath(QStringLiteral("tone.wav"));
    QString error;
    ASSERT_TRUE(vevo::microphone::sineToWav(440.0, 0.5, 4.0, tone, &error)) << error.toStdString();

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
            ASSERT_TRUE(microphone.play(tone));
            ASSERT_TRUE(waitFor([&] { return mouth.loud(); }));
            waiting.clear();
            auto log = std::make_unique<LogCapture>();
            ASSERT_TRUE(server.kill());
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

            ASSERT_TRUE(server.restart()) << server.error().toStdString();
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
