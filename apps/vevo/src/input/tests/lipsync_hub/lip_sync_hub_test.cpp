// Lip sync end to end inside the real hub: the stand-in microphone of a private PulseAudio server
// speaks a sentence and falls silent, and a copy of the sample character, with no face tracking,
// moves its mouth parameter with the voice and rests in the silence.
#include "hub_fixture.hpp"
#include "input/lip_sync_manager.hpp"
#include "scene/model.hpp"

#include "framework/model/parameter.hpp"

#include <vevo/microphone/spoken_microphone_environment.hpp>
#include <vevo/testsupport/pulse_audio_server.hpp>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// The stand-in microphone's sentence and two seconds of silence, from the default microphone "mic".
using SoundEnvironment = vevo::microphone::SpokenMicrophoneEnvironment;
const auto* const environment = ::testing::AddGlobalTestEnvironment(new SoundEnvironment(
    QStringLiteral("mic"),
    QStringLiteral("Hello, I am your virtual microphone. Lip sync moves the mouth while I speak."), 2.0));

using LipSyncHubTest = Testing::HubTest;

TEST_F(LipSyncHubTest, TheSampleOpensItsMouthWhileASentenceIsSpokenAndRestsInSilence)
{
    LipSyncManager* lipSync = hub->lipSyncManager();
    ASSERT_TRUE(lipSync);
    QTemporaryDir folder;
    ASSERT_TRUE(Testing::copySampleModel(folder.path()));
    const auto [scene, model] =
        hub->addScene(QUrl::fromLocalFile(folder.filePath(QStringLiteral("vevo_sample.model3.json"))));
    ASSERT_TRUE(model);
    ASSERT_EQ(model->trackingType(), AbstractTrackingSource::None);
    ASSERT_TRUE(model->lipSyncEnabled());
    Framework::Parameter* mouth = model->parameter(QStringLiteral("ParamMouthOpenY"));
    ASSERT_TRUE(mouth);

    // What each 100 ms of the playback brought: what lip sync heard and published, and how far the
    // sample's mouth opened in the frames of the hub (its motion sync hears the same sound).
    struct Window
    {
        float loudest = 0.0f;
        int published = 0;
        int openPublished = 0;
        float widest = 0.0f;
    };
    std::map<qint64, Window> windows;
    QElapsedTimer clock;
    // The connection goes with the windows it writes to, before the hub stops lip sync.
    QObject listener;
    QObject::connect(lipSync, &LipSyncManager::sourceParametersChanged, &listener,
                     [&](const Framework::SourceParameters& values)
                     {
                         Window& window = windows[clock.elapsed() / 100];
                         window.loudest =
                             std::max(window.loudest, values.value(QStringLiteral("LipSyncVolume")));
                         ++window.published;
                         window.openPublished += values.value(QStringLiteral("LipSyncMouthOpen")) >= 0.3f;
                     });
    // Once the sound server has listed the microphones, as a person chooses lip sync.
    ASSERT_TRUE(QTest::qWaitFor([&] { return lipSync->soundServer().isConnected(); }, 20000));
    lipSync->setLipSyncEnabled(true);
    ASSERT_TRUE(lipSync->lipSyncEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !windows.empty(); }, 20000));

    windows.clear();
    clock.start();
    ASSERT_TRUE(SoundEnvironment::microphone->play(SoundEnvironment::speech()));
    bool played = false;
    QTest::qWaitFor(
        [&]
        {
            hub->update(std::chrono::steady_clock::now());
            Window& window = windows[clock.elapsed() / 100];
            window.widest = std::max(window.widest, mouth->value());
            played = SoundEnvironment::server->waitForPlayback(0);
            return played;
        },
        60000);
    ASSERT_TRUE(played);

    // Speech: the windows lip sync heard loud. Silence: windows more than half a second into a
    // quiet stretch (past the off delay and the smoothing).
    int speech = 0, published = 0, opened = 0, silence = 0, resting = 0, quietFor = 0;
    std::string trace;
    for (const auto& [index, window] : windows)
    {
        quietFor = window.loudest < 0.1f ? quietFor + 1 : 0;
        if (window.loudest >= 0.4f)
        {
            ++speech;
            published += 2 * window.openPublished >= window.published;
            // The connections smooth per frame: a loaded machine draws fewer frames in each 100 ms,
            // and the mouth then opens less far within one window, though plainly open.
            opened += window.widest >= 0.15f;
        }
        else if (quietFor > 5)
        {
            ++silence;
            resting += window.widest < 0.1f;
        }
        trace += std::to_string(index) + ": loudest " + std::to_string(window.loudest) + ", open " +
                 std::to_string(window.openPublished) + "/" + std::to_string(window.published) +
                 " published, mouth up to " + std::to_string(window.widest) + "\n";
    }
    ASSERT_GE(speech, 20) << trace;
    ASSERT_GE(silence, 8) << trace;
    EXPECT_GE(published * 10, speech * 6) << trace;
    EXPECT_GE(opened * 10, speech * 6) << trace;
    EXPECT_EQ(resting, silence) << trace;
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
