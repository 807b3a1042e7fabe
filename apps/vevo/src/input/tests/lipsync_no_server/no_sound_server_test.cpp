// Lip sync on a machine without any sound server: no inputs, and enabling fails cleanly.

#include "input/lip_sync_manager.hpp"
#include "input/tests/no_sound_server_environment.hpp"

#include <vevo/testsupport/log_capture.hpp>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using vevo::testsupport::LogCapture;

const auto* const environment = ::testing::AddGlobalTestEnvironment(new Testing::NoSoundServer);

TEST(LipSyncWithoutSoundServerTest, NoInputIsListedAndEnablingReportsOffTwice)
{
    std::unique_ptr<LipSyncManager> manager;
    {
        LogCapture log;
        manager = std::make_unique<LipSyncManager>();
        EXPECT_TRUE(log.all().join('\n').contains("Set lipsync input device:"));
    }
    EXPECT_TRUE(manager->inputDevices().isEmpty());
    EXPECT_EQ(manager->inputDeviceIndex(), -1);
    EXPECT_TRUE(manager->inputDeviceId().isEmpty());

    QSignalSpy enabled(manager.get(), &LipSyncManager::lipSyncEnabledChanged);
    LogCapture log;
    manager->setLipSyncEnabled(true);
    EXPECT_FALSE(manager->lipSyncEnabled());
    EXPECT_TRUE(log.warnings().contains("No valid audio format. Lipsync will not start."));
    ASSERT_EQ(enabled.count(), 2);
    EXPECT_FALSE(enabled.at(0).at(0).toBool());
    EXPECT_FALSE(enabled.at(1).at(0).toBool());

    // The failed start left the analyser initialised: the next attempt says so and fails again.
    manager->setLipSyncEnabled(true);
    EXPECT_TRUE(log.warnings().contains("LipSync already initialized. Call reset() before reinitializing."));
    EXPECT_FALSE(manager->lipSyncEnabled());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
