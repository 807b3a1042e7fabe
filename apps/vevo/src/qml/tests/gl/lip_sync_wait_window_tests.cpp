// Lip sync chosen in the first window of a signed-in start, and its sound server killed as a crash
// kills it: the window tells the wait, the tracking menu and the lip-sync settings show the choice
// with its wait, and the person switches it off there with a click; settings.ini keeps that, and
// the server back does not start it again.
#include "core/vevo_core.hpp"
#include "input/lip_sync_manager.hpp"
#include "settings/settings.hpp"
#include "signed_in_window_fixture.hpp"

#include <vevo/testsupport/microphones_environment.hpp>
#include <vevo/testsupport/patience.hpp>
#include <vevo/testsupport/settled_item.hpp>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Tavrin::Selvo;
using namespace Tavrin::Selvo::Vevo;
using Tavrin::Selvo::Vevo::Testing::activated;
using Tavrin::Selvo::Vevo::Testing::clickSettled;
using Tavrin::Selvo::Vevo::Testing::findItem;
using Tavrin::Selvo::Vevo::Testing::newWindow;
using Tavrin::Selvo::Vevo::Testing::shown;
using Tavrin::Selvo::Vevo::Testing::shownWindows;
using Tavrin::Selvo::Vevo::Testing::waitForItem;
using vevo::testsupport::windowPatienceMs;

namespace
{

const QString headset = QStringLiteral("Headset");

// A private sound server with a headset, up before the hub lists the microphones.
using SoundServer = vevo::testsupport::MicrophonesEnvironment;
const auto* const soundEnvironment =
    ::testing::AddGlobalTestEnvironment(new SoundServer({{QStringLiteral("headset"), true, headset}}));

QVariant stored(const QString& key)
{
    return QSettings(Settings::path(), QSettings::IniFormat).value(key);
}

class LipSyncWaitWindowTest : public Vevo::Testing::SignedInWindowTest
{
};

} // namespace

TEST_F(LipSyncWaitWindowTest, AChoiceThatWaitsForItsMicrophoneShowsOnAndIsSwitchedOffWithAClick)
{
    ASSERT_NO_FATAL_FAILURE(signIn());
    LipSyncManager* lipSync = hub->lipSyncManager();
    ASSERT_TRUE(chooseInTrackingMenu(QStringLiteral("lipSyncEntry"), headset));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lipSync->lipSyncEnabled(); }, windowPatienceMs));

    // The sound server crashes: the choice waits, and the window says so.
    ASSERT_TRUE(SoundServer::server->kill());
    ASSERT_TRUE(QTest::qWaitFor([&] { return lipSync->waitingForMicrophone(); }, windowPatienceMs));
    QQuickItem* message = main->findChild<QQuickItem*>(QStringLiteral("messageText"));
    ASSERT_NE(message, nullptr);
    const QString told = QCoreApplication::translate(
        "Tavrin::Selvo::Vevo::Qml::MainContext",
        "リップシンクはマイクを待っています。マイクが使えるようになると自動で始まります");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return message->property("text").toString() == told; }, windowPatienceMs))
        << message->property("text").toString().toStdString();

    // The tracking menu shows the choice on, waiting.
    main->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main, windowPatienceMs));
    QQuickItem* button = waitForItem(main, QStringLiteral("trackingButton"));
    ASSERT_NE(button, nullptr);
    clickSettled(main, button);
    QQuickItem* entry = waitForItem(main, QStringLiteral("lipSyncEntry"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->property("active").toBool());
    QQuickItem* note = findItem(entry, QStringLiteral("entryNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(shown(note));
    EXPECT_FALSE(note->property("text").toString().isEmpty());

    // Its lip-sync settings show the switch on, beside the wait, and a click switches it off.
    QQuickItem* settingsEntry = waitForItem(main, QStringLiteral("lipSyncSettingsEntry"));
    ASSERT_NE(settingsEntry, nullptr);
    const QList<QQuickWindow*> before = shownWindows();
    clickSettled(main, settingsEntry);
    QQuickWindow* settings = newWindow(before);
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(activated(settings));
    QQuickItem* lipSyncSwitch = waitForItem(settings, QStringLiteral("lipSyncSwitch"));
    ASSERT_NE(lipSyncSwitch, nullptr);
    EXPECT_TRUE(lipSyncSwitch->property("checked").toBool());
    EXPECT_TRUE(lipSyncSwitch->isEnabled());
    QQuickItem* waitingNote = waitForItem(settings, QStringLiteral("lipSyncWaitingNote"));
    ASSERT_NE(waitingNote, nullptr);
    clickSettled(settings, lipSyncSwitch);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lipSync->lipSyncWanted(); }, windowPatienceMs));
    EXPECT_FALSE(lipSync->waitingForMicrophone());
    EXPECT_FALSE(lipSyncSwitch->property("checked").toBool());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !shown(waitingNote); }, windowPatienceMs));
    EXPECT_TRUE(QTest::qWaitFor(
        []
        {
            const QVariant kept = stored(QStringLiteral("lipSyncEnabled"));
            return kept.isValid() && !kept.toBool();
        },
        3000));

    // The server and its headset back: the choice stays off.
    ASSERT_TRUE(SoundServer::server->restart()) << SoundServer::server->error().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lipSync->inputDevices().contains(headset); }, windowPatienceMs));
    // Watched over a try again of the wait (every 3 s), which must not come.
    QTest::qWait(4000);
    EXPECT_FALSE(lipSync->lipSyncEnabled());
    EXPECT_FALSE(lipSyncSwitch->property("checked").toBool());
    settings->close();
}
