// A recording of the first window of a signed-in start, with sound from the microphone chosen in
// the settings, after the sound server crashed and came back: the record key starts it, the
// window tells it, and the file has the microphone's sound.
#include "core/vevo_core.hpp"
#include "input/lip_sync_manager.hpp"
#include "recorder/recorded_sound.hpp"
#include "settings/settings.hpp"
#include "signed_in_window_fixture.hpp"

#include <vevo/microphone/spoken_microphone_environment.hpp>
#include <vevo/testsupport/patience.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo;
using namespace Tavrin::Selvo::Vevo;
using vevo::testsupport::windowPatienceMs;

namespace
{

using SoundEnvironment = vevo::microphone::SpokenMicrophoneEnvironment;
const auto* const soundEnvironment = ::testing::AddGlobalTestEnvironment(new SoundEnvironment(
    QStringLiteral("recmic"), QStringLiteral("Recording the window with the sound of the room."), 0.0));

class RecordingWindowTest : public Vevo::Testing::SignedInWindowTest
{
protected:
    // The text the window's message shows, once it shows it.
    bool messageSays(const char* text)
    {
        QQuickItem* message = main->findChild<QQuickItem*>(QStringLiteral("messageText"));
        const QString told = QCoreApplication::translate("Tavrin::Selvo::Vevo::Qml::Recorder", text);
        return message && QTest::qWaitFor([&] { return message->property("text").toString() == told; },
                                          windowPatienceMs);
    }

    QTemporaryDir videos;
};

} // namespace

TEST_F(RecordingWindowTest, ARecordingStartedAfterTheSoundServerCameBackHasTheMicrophonesSound)
{
    Settings* settings = hub->settings();
    settings->setRecordKey(QStringLiteral("F8"));
    settings->setRecordDir(videos.path());
    settings->setRecordAudioInputDeviceId(QByteArrayLiteral("recmic"));
    ASSERT_NO_FATAL_FAILURE(signIn());

    // The sound server crashes and comes back, as after an update of the desktop's sound.
    const SoundServerConnection& sound = hub->lipSyncManager()->soundServer();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sound.source("recmic").isNull(); }, windowPatienceMs));
    ASSERT_TRUE(SoundEnvironment::server->kill());
    ASSERT_TRUE(QTest::qWaitFor([&] { return sound.source("recmic").isNull(); }, windowPatienceMs));
    ASSERT_TRUE(SoundEnvironment::server->restart()) << SoundEnvironment::server->error().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sound.source("recmic").isNull(); }, windowPatienceMs));

    main->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main, windowPatienceMs));
    QTest::keyClick(main, Qt::Key_F8);
    ASSERT_TRUE(messageSays("録画開始しました"));
    ASSERT_TRUE(SoundEnvironment::microphone->play(SoundEnvironment::speech()));
    ASSERT_TRUE(SoundEnvironment::microphone->waitForPlayback());
    main->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main, windowPatienceMs));
    QTest::keyClick(main, Qt::Key_F8);
    ASSERT_TRUE(messageSays("録画が保存されました"));

    const QStringList files = QDir(videos.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // The spoken sentence, not silence.
    EXPECT_GT(Vevo::Testing::soundRms(QDir(videos.path()).filePath(files.first())), 0.01);
}
