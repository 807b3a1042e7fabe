// The lip-sync settings across two runs against the private sound server of these tests: the chosen
// microphone and the switch come back, and capture starts on that microphone.

#include "app_environment.hpp"
#include "memory_secret_store.hpp"
#include "settings.hpp"

#include "input/lip_sync_manager.hpp"

#include <QSignalSpy>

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
        settings->setupLipSync(&manager);
        EXPECT_FALSE(manager.lipSyncEnabled()); // off by default
        manager.setInputDeviceId("headset");
        manager.setLipSyncEnabled(true);
        ASSERT_TRUE(manager.lipSyncEnabled());
        settings->save();
    }
    auto settings = loadSettings();
    LipSyncManager manager;
    EXPECT_EQ(manager.inputDeviceId(), "mic"); // the default source, until the settings speak
    QSignalSpy enabled(&manager, &LipSyncManager::lipSyncEnabledChanged);
    settings->setupLipSync(&manager);
    EXPECT_EQ(manager.inputDeviceId(), "headset");
    EXPECT_TRUE(manager.lipSyncEnabled());
    ASSERT_EQ(enabled.count(), 2); // from the start, then from the switch
    EXPECT_TRUE(enabled.at(1).at(0).toBool());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
