// A recording from a video with sound, as the recorder window makes one (the model's face tracks
// the video, the recorder plays it with its sound), and then the sound server goes: it is killed
// and a socket that takes connections and never answers stands at its place, as a server that
// hangs at its restart. The program keeps one connection of its own to the server, and nothing of
// it waits on the GUI thread: the event loop goes on turning for two minutes, and once the real
// server is back the video's sound plays again.
#include "core/vevo_core.hpp"
#include "recorder/motion_recorder_context.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include "../recorder_hub_fixture.hpp"

#include <framework/base/selvo_framework.hpp>

#include <vevo/testsupport/hung_socket.hpp>
#include <vevo/testsupport/pulse_audio_server.hpp>
#include <vevo/testsupport/test_videos.hpp>

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <iostream>

namespace Tavrin::Selvo::Vevo
{
namespace
{

constexpr int patienceMs = 60000;
// How long the event loop is watched beside the hung server, and the longest it may stand still.
constexpr int watchedMs = 120000;
constexpr qint64 longestStillMs = 1000;

using vevo::testsupport::HungSocket;

// How long at most the GUI thread's event loop stood still while it ran for `ms`: a timer that
// asks to be woken every 20 ms measures the gaps between its wakes.
qint64 longestStill(int ms)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &tick,
                     [&]
                     {
                         const qint64 now = clock.elapsed();
                         longest = std::max(longest, now - last);
                         last = now;
                     });
    tick.start(20);
    while (clock.elapsed() < ms)
        QTest::qWait(200);
    return std::max(longest, clock.elapsed() - last);
}

class HungSoundServerTest : public Testing::RecorderHubTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
        ASSERT_TRUE(vevo::testsupport::makeToneVideo(media.filePath("clip.mp4"), "3", "320x240", 48000));
        startHub();
    }
    void TearDown() override { stopHub(); }

    // Chooses the clip with its sound on and waits until the recorder knows it has sound.
    void choose()
    {
        context->setVideoPath(media.filePath("clip.mp4"));
        context->setMuted(false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return context->videoHasAudio(); }, patienceMs))
            << qPrintable(context->videoDescription());
    }

    vevo::testsupport::PulseAudioServer server;
    QTemporaryDir media;
};

TEST_F(HungSoundServerTest,
       AfterAVideoWithSoundPlayedAHungServerHoldsNothingAndTheSoundComesBackWithTheServer)
{
    // The hub's connection has heard the server: one client of the program.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.listedOf(QStringLiteral("clients")) == 1; }, patienceMs));
    choose();
    context->start();
    ASSERT_TRUE(context->recording());
    EXPECT_EQ(model->trackingType(), AbstractTrackingSource::Video);
    // The video's sound plays, through the program's one connection.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return server.listedOf(QStringLiteral("sink-inputs")) >= 1 || !context->recording(); },
        patienceMs))
        << "the video's sound never reached the server";
    EXPECT_EQ(server.listedOf(QStringLiteral("clients")), 1)
        << "a second connection of the program to the server";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !context->recording(); }, patienceMs));
    model->clearTrackingSource();

    // The server goes, and a socket that never answers takes its place.
    const QString socket = server.socketPath();
    ASSERT_TRUE(server.kill());
    {
        HungSocket hung(socket);
        ASSERT_TRUE(hung.isListening());
        const qint64 still = longestStill(watchedMs);
        std::cout << "Beside the hung sound server the event loop stood still for " << still
                  << " ms at most in " << watchedMs / 1000 << " s" << std::endl;
        EXPECT_LT(still, longestStillMs);
    }

    // The real server is back: the program connects again, and the video's sound plays again.
    ASSERT_TRUE(server.restart());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.listedOf(QStringLiteral("clients")) == 1; }, patienceMs));
    context->start();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return server.listedOf(QStringLiteral("sink-inputs")) >= 1; }, patienceMs))
        << "the video's sound did not come back with the server";
    EXPECT_EQ(server.listedOf(QStringLiteral("clients")), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !context->recording(); }, patienceMs));
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
