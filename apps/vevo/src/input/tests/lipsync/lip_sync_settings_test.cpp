// The lip-sync settings across two runs against the private sound server of these tests: the chosen
// microphone and the switch come back, and capture starts on that microphone.

#include "app_environment.hpp"
#include "memory_secret_store.hpp"
#include "settings.hpp"

#include "input/lip_sync_manager.hpp"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

std::unique_ptr<Settings> loadSettings()
{
    auto settings = std::make_unique<Settings>(nullptr, std::make_unique<Testing::MemorySecretStore>());
    settings->load();
    return settings;
}

TEST(LipSyncSettingsTest, TheChosenMicrophoneAndTheSwitchStartCaptureOnTheNextRun)
{
    Testing::AppEnvironment environment;
    {
        auto settings = loadSettings();
        LipSyncManager manager;
        ASSERT_TRUE(QTest::qWaitFor([&] { return manager.soundServer().isConnected(); }, 10000));
        settings->setupLipSync(&manager);
        EXPECT_FALSE(manager.lipSyncEnabled()); // off by default
        manager.setInputDeviceId("headset");
        manager.setLipSyncEnabled(true);
        ASSERT_TRUE(manager.lipSyncEnabled());
        settings->save();
    }
    auto settings = loadSettings();
    LipSyncManager manager;
    QSignalSpy enabled(&manager, &LipSyncManager::lipSyncEnabledChanged);
    // As at the program's start: the settings speak before the sound server has answered, and
    // the capture starts on their microphone once it has.
    settings->setupLipSync(&manager);
    EXPECT_TRUE(manager.lipSyncWanted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return manager.lipSyncEnabled(); }, 10000));
    EXPECT_EQ(manager.inputDeviceId(), "headset");
    EXPECT_TRUE(enabled.last().at(0).toBool());

    // Over a connection that has listed the microphones, the settings take effect at once.
    LipSyncManager listed;
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed.soundServer().isConnected(); }, 10000));
    EXPECT_EQ(listed.inputDeviceId(), "mic"); // the default source, until the settings speak
    QSignalSpy switched(&listed, &LipSyncManager::lipSyncEnabledChanged);
    auto again = loadSettings();
    again->setupLipSync(&listed);
    EXPECT_EQ(listed.inputDeviceId(), "headset");
    EXPECT_TRUE(listed.lipSyncEnabled());
    ASSERT_EQ(switched.count(), 2); // from the start, then from the switch
    EXPECT_TRUE(switched.at(1).at(0).toBool());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
