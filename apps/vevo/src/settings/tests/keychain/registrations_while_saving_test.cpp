// A plug-in that registers again and again while the settings are saved to a keychain that
// answers late: the hub with the product's keychain store, the keyring stand-in on a private
// session bus (the test runs inside dbus-run-session) and a WebSocket client of its own process.

#include "core/vevo_core.hpp"
#include "pluginapi/api_plugin_list.hpp"
#include "pluginapi/api_plugin_manager.hpp"
#include "settings/ini_settings.hpp"
#include "settings/secret_store.hpp"
#include "settings/settings.hpp"

#include "app_environment.hpp"
#include "keyring_standin.hpp"

#include <framework/base/selvo_framework.hpp>

#include <vevo/testsupport/served_events.hpp>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using namespace std::chrono_literals;

// Each keychain call answered this much later: a write of the settings takes two calls.
constexpr int keychainDelayMs = 20;
constexpr int burst = 1000;

TEST(RegistrationsWhileSaving, EveryRegistrationIsAnsweredInOrderWhileTheSettingsWaitForTheKeychain)
{
    Testing::KeyringStandIn keyring(keychainDelayMs);
    ASSERT_TRUE(keyring.ready());
    Testing::AppEnvironment environment;
    ASSERT_TRUE(Framework::SelvoFramework::startUp());
    QNetworkAccessManager network;
    auto hub = std::make_unique<VevoCore>(&network); // the system keychain's store, as the product has it
    ApiPluginManager* manager = hub->apiPluginManager();
    manager->setPort(0);
    manager->start();
    ASSERT_TRUE(manager->isListening());

    // Every registration changes the stored plug-in list and its token; the settings are saved
    // far more often here than the second after a change does, so that saves run all through
    // the burst.
    QTimer saves;
    QObject::connect(&saves, &QTimer::timeout, [&hub] { hub->settings()->save(); });
    saves.start(5);
    QProcess client;
    client.setProcessChannelMode(QProcess::SeparateChannels);
    client.start(QStringLiteral(VEVO_PYTHON),
                 {QStringLiteral(VEVO_BURST_PLUGIN), QStringLiteral("--port"),
                  QString::number(manager->port()), QStringLiteral("--requests"), QString::number(burst),
                  QStringLiteral("--register"), QStringLiteral("--timeout"), QStringLiteral("120")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.state() == QProcess::NotRunning; }, 300000));
    saves.stop();
    const QString said = QString::fromUtf8(client.readAllStandardOutput());
    EXPECT_EQ(client.exitCode(), 0) << said.toStdString() << client.readAllStandardError().toStdString();
    EXPECT_TRUE(said.startsWith(QStringLiteral("replies %1 of %1 in order").arg(burst)))
        << said.toStdString();
    EXPECT_GT(keyring.answered(), 0) << "the saves never reached the keychain";

    // The connection's registrations replace each other: one row, whose token is the last one
    // given, and once the run has ended that token is what the keychain keeps.
    ASSERT_EQ(manager->list().size(), 1);
    const QString token = manager->list().get(0).token;
    Ini::ApiPlugin stored;
    stored.name = manager->list().get(0).name;
    stored.developer = manager->list().get(0).developer;
    hub.reset();
    const auto keychain = makeKeychainSecretStore(QCoreApplication::applicationName(), 10s);
    EXPECT_EQ(keychain->read(Ini::Settings::apiPluginSecretName({stored}, 0)), std::optional<QString>(token));
    Framework::SelvoFramework::cleanUp();
}

// The start reads the secrets and the end writes those still under way: both wait for the keychain,
// bounded, and serve no event meanwhile (no plug-in request, timer or key runs under them).
TEST(RegistrationsWhileSaving, TheStartAndTheEndWaitForTheKeychainWithoutServingEvents)
{
    Testing::KeyringStandIn keyring(keychainDelayMs);
    ASSERT_TRUE(keyring.ready());
    Testing::AppEnvironment environment;
    const QString service = QCoreApplication::applicationName();
    ASSERT_TRUE(makeKeychainSecretStore(service, 10s)
                    ->write(Ini::Settings::vantorTokenSecretName(), QStringLiteral("kept token")));
    {
        Settings settings;
        EXPECT_FALSE(vevo::testsupport::servesEvents([&] { settings.load(); }));
        EXPECT_EQ(settings.vantorToken(), QStringLiteral("kept token"));
        settings.setVantorToken(QStringLiteral("new token"));
        EXPECT_FALSE(vevo::testsupport::servesEvents([&] { settings.close(); }));
    }
    EXPECT_EQ(makeKeychainSecretStore(service, 10s)->read(Ini::Settings::vantorTokenSecretName()),
              std::optional<QString>(QStringLiteral("new token")));
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
