// A live recording from a video file, as the recorder window makes one: the model's face tracks
// the video, lip sync may hear its sound, and the recorder plays it. The file breaks while it
// plays (GStreamer's push out of its demuxer fails through the hold-ups of tools/gststall, which
// this executable exports in place of GStreamer's own), or plays to its end. GLib criticals end
// the test where they are told.
#include "core/vevo_core.hpp"
#include "input/lip_sync_manager.hpp"
#include "recorder/motion_recorder_context.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "tracking/face_analyzer_source.hpp"

#include "app_environment.hpp"
#include "hub_fixture.hpp"
#include "memory_secret_store.hpp"
#include "plugin_folder.hpp"

#include <framework/base/selvo_framework.hpp>

#include <vevo/gststall/gst_stall.hpp>
#include <vevo/microphone/virtual_microphone.hpp>
#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/pulse_audio_server.hpp>
#include <vevo/testsupport/test_videos.hpp>

#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <iostream>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// How long a file's playback, failure and drop may take on a loaded machine.
constexpr int patienceMs = 60000;

// A sound server with a microphone, so that lip sync runs and the file's sound has somewhere to go.
class SoundEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        server = std::make_unique<vevo::testsupport::PulseAudioServer>();
        ASSERT_TRUE(server->isRunning()) << server->error().toStdString();
        microphone = std::make_unique<vevo::microphone::VirtualMicrophone>(*server, QStringLiteral("mic"));
        ASSERT_TRUE(microphone->isReady());
    }
    void TearDown() override
    {
        microphone.reset();
        server.reset();
    }
    std::unique_ptr<vevo::testsupport::PulseAudioServer> server;
    std::unique_ptr<vevo::microphone::VirtualMicrophone> microphone;
};
const auto* const sound = ::testing::AddGlobalTestEnvironment(new SoundEnvironment);

class VideoFailureTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        media = new QTemporaryDir;
        // VEVO_VIDEO_CLIP_SECONDS asks for a longer clip than the 3 s a test run can spare.
        const int asked = qEnvironmentVariableIntValue("VEVO_VIDEO_CLIP_SECONDS");
        seconds = asked > 3 ? asked : 3;
        // A test picture with a tone, as a phone records it: an .mp4 of video and sound.
        clipMade = vevo::testsupport::runFfmpeg({"-f", "lavfi", "-i", "testsrc=size=640x360:rate=30", "-f",
                                                 "lavfi", "-i", "sine=frequency=440:sample_rate=48000", "-t",
                                                 QString::number(seconds), "-c:v", "mpeg4", "-q:v", "5",
                                                 "-c:a", "aac", "-shortest", media->filePath("clip.mp4")});
    }
    static void TearDownTestSuite()
    {
        delete media;
        media = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(clipMade);
        ASSERT_TRUE(vevo::gststall::failOnCriticals());
        ASSERT_TRUE(Framework::SelvoFramework::startUp());
        plugins.add(QStringLiteral("vevo_test_face_mesh"));
        hub = std::make_unique<VevoCore>(&network, std::make_unique<Testing::MemorySecretStore>(),
                                         plugins.root());
        std::tie(scene, model) = hub->addScene(Testing::sampleUrl());
        ASSERT_TRUE(model);
        context = std::make_unique<Qml::MotionRecorderContext>(hub.get(), scene->id(), nullptr);
        context->setClock([] { return std::chrono::steady_clock::now(); });
        QObject::connect(&frames, &QTimer::timeout, hub.get(), [this] { Q_EMIT hub->updated(); });
        frames.start(16);
    }
    void TearDown() override
    {
        vevo::gststall::release();
        frames.stop();
        context.reset();
        hub.reset();
        Testing::flushDeletes();
        Framework::SelvoFramework::cleanUp();
    }

    // Chooses the clip and waits until the recorder knows it has sound.
    void choose(const QString& path)
    {
        context->setVideoPath(path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return context->videoHasAudio(); }, patienceMs))
            << qPrintable(context->videoDescription());
    }

    // The recording from start to stop, and the end of the last recorded curve; the face tracks
    // the video meanwhile. When `breaks`, the file's stream breaks once the face has tracked it.
    std::chrono::milliseconds record(bool breaks = false)
    {
        context->start();
        EXPECT_TRUE(context->recording());
        EXPECT_EQ(model->trackingType(), AbstractTrackingSource::Video);
        auto* face = model->findChild<FaceAnalyzerSource*>();
        EXPECT_NE(face, nullptr);
        QSignalSpy faceValues(face, &AbstractTrackingSource::parametersChanged);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return faceValues.count() >= 3 || !context->recording(); }, patienceMs))
            << "the face did not track the video";
        if (breaks)
            vevo::gststall::failPushAfter("qtdemux", 5);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !context->recording(); }, patienceMs));
        if (!context->data() || context->data()->curves.isEmpty() ||
            context->data()->curves.front().points.isEmpty())
            return {};
        return context->data()->curves.front().points.back().time;
    }

    static QString clip() { return media->filePath(QStringLiteral("clip.mp4")); }

    static inline QTemporaryDir* media = nullptr;
    static inline bool clipMade = false;
    static inline int seconds = 3;
    // Recorded up to about the clip's end.
    static std::chrono::milliseconds nearTheEnd() { return std::chrono::milliseconds(seconds * 1000 - 500); }
    Testing::AppEnvironment environment;
    QNetworkAccessManager network;
    Testing::PluginFolder plugins;
    std::unique_ptr<VevoCore> hub;
    Scene* scene = nullptr;
    Model* model = nullptr;
    std::unique_ptr<Qml::MotionRecorderContext> context;
    QTimer frames;
};

// With and without lip sync from the file's sound, the recording follows the clip to its end; a
// stream that breaks mid-play ends it with the error told and the face tracking of the video
// dropped (a break of the sound's own decoding leaves the video playing to its end), and the file
// chosen again plays to its end.
TEST_F(VideoFailureTest, ARecordingFromAVideoPlaysToItsEndOrEndsWithTheBreakOfItsFile)
{
    struct Case
    {
        const char* name;
        bool lipSync;
        bool breaks;
    };
    for (const Case& c : {Case{"to its end", false, false}, Case{"to its end, lip sync", true, false},
                          Case{"broken", false, true}, Case{"broken, lip sync", true, true}})
    {
        SCOPED_TRACE(c.name);
        LipSyncManager* lipSync = hub->lipSyncManager();
        ASSERT_TRUE(lipSync);
        lipSync->setLipSyncEnabled(c.lipSync);
        ASSERT_EQ(lipSync->lipSyncEnabled(), c.lipSync);
        choose(clip());
        QSignalSpy failures(model, &Model::videoFileFailed);
        vevo::testsupport::LogCapture log;
        const std::chrono::milliseconds end = record(c.breaks);
        if (c.breaks)
        {
            EXPECT_EQ(vevo::gststall::failedPushes(), 1);
            // The demuxer that breaks is the player's, or with lip sync the one that decodes the
            // file's sound for it: then the video plays on to its end.
            const bool playerBroke = log.hasWarning("Video file error:");
            EXPECT_TRUE(playerBroke || c.lipSync);
            if (playerBroke)
            {
                EXPECT_LT(end, nearTheEnd());
                // The face tracking of the broken video is dropped and told.
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return model->trackingType() == AbstractTrackingSource::None; }, patienceMs));
                EXPECT_TRUE(QTest::qWaitFor([&] { return !failures.isEmpty(); }, patienceMs));
                EXPECT_EQ(failures.last().first().toString(), clip());
            }
            else
            {
                EXPECT_GE(end, nearTheEnd());
            }
            vevo::gststall::release();
            // Chosen again, the same file is opened afresh and plays to its end.
            context->setVideoPath(QString());
            choose(clip());
            EXPECT_GE(record(), nearTheEnd());
        }
        else
        {
            EXPECT_FALSE(log.hasWarning("Video file error:")) << qPrintable(log.warnings().join(u'\n'));
            EXPECT_TRUE(failures.isEmpty()) << qPrintable(failures.first().first().toString());
            EXPECT_GE(end, nearTheEnd());
        }
        context->setVideoPath(QString());
        model->clearTrackingSource();
        Testing::flushDeletes();
    }
}

// The face tracking of a video alone, with no recording holding the file: a stream that breaks
// mid-play drops the source from inside the media framework's error, and the file tracks again.
TEST_F(VideoFailureTest, AVideoTrackedAloneThatBreaksIsDroppedAndTracksAgain)
{
    // Told as the video's failure, not as a camera's.
    QSignalSpy failures(model, &Model::videoFileFailed);
    QSignalSpy cameraFailures(model, &Model::sourceErrorOccured);
    // A round whose break never lands (on a loaded machine the demuxer may have handed on the whole
    // short clip before the break is set) proves nothing and is played again, a few times at most.
    int missed = 0;
    for (int round = 0; round < 3; ++round)
    {
        SCOPED_TRACE(round);
        model->setVideoFile(clip());
        ASSERT_EQ(model->trackingType(), AbstractTrackingSource::Video);
        vevo::gststall::failPushAfter("qtdemux", 10);
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->trackingType() == AbstractTrackingSource::None; },
                                    patienceMs));
        if (vevo::gststall::failedPushes() == 0 && failures.count() == round)
        {
            ASSERT_LT(++missed, 3) << "the break never landed";
            std::cout << "The clip ended before its break (" << vevo::gststall::pushesSeen()
                      << " pushes of the demuxer seen); the round is played again" << std::endl;
            vevo::gststall::release();
            --round;
            continue;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return failures.count() == round + 1; }, patienceMs));
        EXPECT_EQ(failures.last().at(0).toString(), clip());
        EXPECT_EQ(failures.last().at(1).toString(), QStringLiteral("Internal data stream error."));
        vevo::gststall::release();
    }
    // Played to its end, the video's end ends the source.
    model->setVideoFile(clip());
    auto* face = model->findChild<FaceAnalyzerSource*>();
    ASSERT_NE(face, nullptr);
    QSignalSpy finished(face, &AbstractTrackingSource::finished);
    QSignalSpy values(face, &AbstractTrackingSource::parametersChanged);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !finished.isEmpty(); }, patienceMs));
    EXPECT_GE(values.count(), 30);
    EXPECT_EQ(failures.count(), 3);
    EXPECT_TRUE(cameraFailures.isEmpty());
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
