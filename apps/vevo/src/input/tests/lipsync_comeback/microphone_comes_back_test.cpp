// Lip sync chosen while no sound server answers, as at a login where the program starts first:
// the choice is kept, the wait is told once, and capture starts by itself once a server with a
// microphone comes, and again after the server is restarted.

#include "app_environment.hpp"
#include "memory_secret_store.hpp"
#include "settings.hpp"

#include "input/lip_sync_manager.hpp"
#include "input/tests/no_sound_server_environment.hpp"

#include <vevo/microphone/virtual_microphone.hpp>
#include <vevo/testsupport/pulse_audio_server.hpp>

#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

const auto* const environment = ::testing::AddGlobalTestEnvironment(new Testing::NoSoundServer);

// Lip sync comes back within this of its microphone appearing.
constexpr int comebackMs = 30000;

struct SoundServer
{
    SoundServer() : microphone(server, QStringLiteral("mic")) {}
    vevo::testsupport::PulseAudioServer server;
    vevo::microphone::VirtualMicrophone microphone;
};

bool storedSwitch(const QString& path)
{
    return QSettings(path, QSettings::IniFormat).value(QStringLiteral("lipSyncEnabled")).toBool();
}

TEST(LipSyncComebackTest, AChoiceMadeWithoutASoundServerIsKeptAndCaptureStartsOnceTheMicrophoneComes)
{
    Testing::AppEnvironment app;
    // The first use of audio in the process is the manager's, as in the program.
    LipSyncManager manager;
    auto settings = std::make_unique<Settings>(nullptr, std::make_unique<Testing::MemorySecretStore>());
    settings->load();
    settings->setupLipSync(&manager);
    QSignalSpy waiting(&manager, &LipSyncManager::waitingForMicrophoneChanged);
    QSignalSpy frames(&manager, &LipSyncManager::sourceParametersChanged);

    manager.setLipSyncEnabled(true);
    EXPECT_FALSE(manager.lipSyncEnabled());
    EXPECT_TRUE(manager.lipSyncWanted());
    EXPECT_TRUE(manager.waitingForMicrophone());
    ASSERT_TRUE(settings->save());
    EXPECT_TRUE(storedSwitch(Settings::path()));
    // The sound server comes some seconds after the program, as at a login; the retries until
    // then tell nothing more.
    QTest::qWait(7000);
    EXPECT_FALSE(manager.lipSyncEnabled());
    ASSERT_EQ(waiting.count(), 1);
    EXPECT_TRUE(waiting.first().first().toBool());

    // The sound server starts with its microphone.
    auto sound = std::make_unique<SoundServer>();
    ASSERT_TRUE(sound->server.isRunning()) << sound->server.error().toStdString();
    ASSERT_TRUE(sound->microphone.isReady());
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return manager.lipSyncEnabled() && frames.count() > 10; }, comebackMs))
        << "lip sync did not start within " << comebackMs / 1000 << " s of the microphone";
    std::cout << "Lip sync started " << clock.elapsed() << " ms after the sound server" << std::endl;
    EXPECT_FALSE(manager.waitingForMicrophone());
    EXPECT_EQ(manager.inputDeviceId(), "mic");

    // The server ends and another starts at once, as a sound server restarted after a crash.
    sound.reset();
    sound = std::make_unique<SoundServer>();
    ASSERT_TRUE(sound->server.isRunning()) << sound->server.error().toStdString();
    ASSERT_TRUE(sound->microphone.isReady());
    clock.restart();
    frames.clear();
    EXPECT_TRUE(QTest::qWaitFor([&] { return manager.lipSyncEnabled() && frames.count() > 10; }, comebackMs))
        << "lip sync did not come back within " << comebackMs / 1000 << " s of the restarted server";
    std::cout << "Lip sync came back " << clock.elapsed() << " ms after the restarted server" << std::endl;

    ASSERT_TRUE(settings->save());
    EXPECT_TRUE(storedSwitch(Settings::path()));
    // The copy a failed run leaves holds the choice too.
    settings.reset();
    Settings::reset();
    EXPECT_TRUE(storedSwitch(Settings::path() + QStringLiteral(".reset")));

    // Switched off, it waits for nothing.
    manager.setLipSyncEnabled(false);
    EXPECT_FALSE(manager.lipSyncWanted());
    EXPECT_FALSE(manager.waitingForMicrophone());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
