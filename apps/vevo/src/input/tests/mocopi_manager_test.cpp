/*
 * Checks that the manager and the settings keep each other's listening state in step: a change on
 * either side reaches the other, and the signal spies count that it is announced once and does not
 * echo. Port changes are followed from the settings to the manager, and a manager without settings
 * works on its own state.
 */
#include "input/mocopi_manager.hpp"

#include "settings/secret_store.hpp"
#include "settings/settings.hpp"

#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// The settings are never loaded or saved here: nothing reaches a keychain.
class NoSecrets final : public SecretStore
{
public:
    std::optional<QString> read(const QString&) override { return std::nullopt; }
    bool write(const QString&, const QString&) override { return false; }
};

class MocopiManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { QStandardPaths::setTestModeEnabled(true); }

    Settings m_settings{nullptr, std::make_unique<NoSecrets>()};
    // Holds a pointer to the settings, so it is declared after them and destroyed before them.
    MocopiManager m_manager{&m_settings};
};

TEST_F(MocopiManagerTest, ListeningFollowsTheStoredSwitchAndIsStoredBack)
{
    QSignalSpy listening(&m_manager, &MocopiManager::listeningChanged);
    QSignalSpy stored(&m_settings, &Settings::mocopiEnabledChanged);

    m_settings.setMocopiEnabled(true);
    EXPECT_TRUE(m_manager.isListening());
    EXPECT_EQ(listening.count(), 1);

    m_manager.setListening(false);
    EXPECT_FALSE(m_settings.mocopiEnabled());
    EXPECT_EQ(listening.count(), 2);
    // Each change went round once and came to rest.
    EXPECT_EQ(stored.count(), 2);

    // Repeating the current state must emit nothing, or the two sides could keep triggering each
    // other.
    m_manager.setListening(false);
    EXPECT_EQ(listening.count(), 2);
}

TEST_F(MocopiManagerTest, TheStoredPortIsRelayed)
{
    QSignalSpy spy(&m_manager, &MocopiManager::portChanged);
    // An offset from the current port guarantees a real change, whatever the default is.
    const int port = m_settings.mocopiPort() + 7;
    m_settings.setMocopiPort(port);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), port);
    EXPECT_EQ(m_manager.port(), port);
}

TEST(MocopiManagerWithoutSettingsTest, KeepsItsOwnState)
{
    MocopiManager manager(nullptr);
    manager.setListening(true);
    EXPECT_TRUE(manager.isListening());
    EXPECT_EQ(manager.port(), 0);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
