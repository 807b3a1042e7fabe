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

#include "../recorder_hub_fixture.hpp"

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

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <algorithm>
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

class VideoFailureTest : public Testing::RecorderHubTest
{
protected:
    static void SetUpTestSuite()
    {
        media = new QTemporaryDir;
        // VEVO_VIDEO_CLIP_SECONDS asks for a longer clip than the 3 s a test run can spare.
        const int asked = qEnvironmentVariableIntValue("VEVO_VIDEO_CLIP_SECONDS");
        seconds = asked > 3 ? asked : 3;
        // A test picture with a tone, as a phone records it: an .mp4 of video and sound.
        clipMade = vevo::testsupport::makeToneVideo(media->filePath("clip.mp4"), QString::number(seconds),
                                                    "640x360", 48000);
    }
    // As a camera records it: H.264 pictures and AAC sound, as long as the clip; whether it was made.
    static bool makeCameraClip(const QString& path)
    {
        return vevo::testsupport::runFfmpeg({"-f",        "lavfi",
                                             "-i",        "testsrc=size=1280x720:rate=30",
                                             "-f",        "lavfi",
                                             "-i",        "sine=frequency=440:sample_rate=48000",
                                             "-t",        QString::number(seconds),
                                             "-c:v",      "libx264",
                                             "-preset",   "veryfast",
                                             "-pix_fmt",  "yuv420p",
                                             "-c:a",      "aac",
                                             "-shortest", path});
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
        startHub();
    }
    void TearDown() override
    {
        vevo::gststall::release();
        stopHub();
    }

    // Chooses the clip and waits until the recorder knows it has sound.
    void choose(const QString& path)
    {
        context->setVideoPath(path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return context->videoHasAudio(); }, patienceMs))
            << qPrintable(context->videoDescription());
    }

    enum class Break
    {
        None,
        // Once the face has tracked the video.
        WhileTheFaceTracks,
        // While lip sync's sound of the file is decoded, beside the playing.
        WhileTheSoundDecodes,
    };

    // The recording from start to stop, and the end of the last recorded curve; the face tracks
    // the video meanwhile, and the file's stream may break: the player's, whose demuxer is named
    // player, or lip sync's own.
    std::chrono::milliseconds record(Break at = Break::None, const std::string& player = "qtdemux")
    {
        // Lip sync's sound of the file is decoded by a demuxer of its own, the next one made.
        if (at == Break::WhileTheSoundDecodes)
            vevo::gststall::failPushAfter(nextDemuxerName(), 20);
        context->start();
        EXPECT_TRUE(context->recording());
        EXPECT_EQ(model->trackingType(), AbstractTrackingSource::Video);
        auto* face = model->findChild<FaceAnalyzerSource*>();
        EXPECT_NE(face, nullptr);
        QSignalSpy faceValues(face, &AbstractTrackingSource::parametersChanged);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return faceValues.count() >= 3 || !context->recording(); }, patienceMs))
            << "the face did not track the video";
        if (at == Break::WhileTheFaceTracks)
            vevo::gststall::failPushAfter(player, 5);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !context->recording(); }, patienceMs));
        if (!context->data() || context->data()->curves.isEmpty() ||
            context->data()->curves.front().points.isEmpty())
            return {};
        return context->data()->curves.front().points.back().time;
    }

    // The name GStreamer gives the next demuxer of this kind made in the process: it numbers the
    // elements of a kind in the order they are made.
    static std::string nextDemuxerName()
    {
        GstElement* probe = gst_element_factory_make("qtdemux", nullptr);
        if (!probe)
            return "qtdemux";
        gchar* name = gst_object_get_name(GST_OBJECT(probe));
        const std::string made = name ? name : "";
        g_free(name);
        gst_object_unref(gst_object_ref_sink(probe));
        const std::string kind = "qtdemux";
        if (made.rfind(kind, 0) != 0)
            return kind;
        return kind + std::to_string(std::stoi(made.substr(kind.size())) + 1);
    }

    static QString clip() { return media->filePath(QStringLiteral("clip.mp4")); }

    static inline QTemporaryDir* media = nullptr;
    static inline bool clipMade = false;
    static inline int seconds = 3;
    // Recorded up to about the clip's end.
    static std::chrono::milliseconds nearTheEnd() { return std::chrono::milliseconds(seconds * 1000 - 500); }
};

// With and without lip sync from the file's sound, the recording follows the clip to its end; a
// stream of the player that breaks mid-play ends it with the file's failure told and the face
// tracking of the video dropped, lip sync goes back to the microphone, and the file chosen again
// plays to its end. The break of lip sync's own decoding of the sound ends lip sync's hearing of
// the file alone, told once: it goes back to the microphone, and the recording plays on to its end.
TEST_F(VideoFailureTest, ARecordingFromAVideoPlaysToItsEndOrEndsWithTheBreakOfItsFile)
{
    struct Case
    {
        const char* name;
        bool lipSync;
        Break at;
    };
    for (const Case& c :
         {Case{"to its end", false, Break::None}, Case{"to its end, lip sync", true, Break::None},
          Case{"broken", false, Break::WhileTheFaceTracks},
          Case{"broken, lip sync", true, Break::WhileTheFaceTracks},
          Case{"its sound broken, lip sync", true, Break::WhileTheSoundDecodes}})
    {
        SCOPED_TRACE(c.name);
        LipSyncManager* lipSync = hub->lipSyncManager();
        ASSERT_TRUE(lipSync);
        // Off first, so that no file input of an earlier case keeps the clip's player.
        lipSync->setLipSyncEnabled(false);
        lipSync->setLipSyncEnabled(c.lipSync);
        ASSERT_EQ(lipSync->lipSyncEnabled(), c.lipSync);
        // Lip sync decodes the file's sound with a demuxer of its own: the break is set on the
        // player's, the one the choice makes.
        std::string player = nextDemuxerName();
        choose(clip());
        QSignalSpy failures(model, &Model::videoFileFailed);
        vevo::testsupport::LogCapture log;
        std::chrono::milliseconds end = record(c.at, player);
        // A round whose break never landed (on a loaded machine the demuxer may have handed on the
        // whole short clip before the break is set, or the break met a buffer GStreamer was
        // flushing anyway) proves nothing and is played again, a few times at most.
        const auto missedItsBreak = [&]
        {
            return c.at != Break::None && (vevo::gststall::failedPushes() == 0 ||
                                           (c.at == Break::WhileTheFaceTracks && failures.isEmpty()));
        };
        for (int missed = 0; missedItsBreak();)
        {
            ASSERT_LT(++missed, 3) << "the break never landed";
            std::cout << "The clip ended before its break (" << vevo::gststall::pushesSeen()
                      << " pushes of the demuxer seen); the round is played again" << std::endl;
            vevo::gststall::release();
            context->setVideoPath(QString());
            player = nextDemuxerName();
            choose(clip());
            failures.clear();
            log.clear();
            end = record(c.at, player);
        }
        if (c.at == Break::WhileTheSoundDecodes)
        {
            EXPECT_EQ(vevo::gststall::failedPushes(), 1);
            EXPECT_TRUE(log.hasWarning("the file's sound could not be decoded"));
            EXPECT_FALSE(log.hasWarning("Video file error:")) << qPrintable(log.warnings().join(u'\n'));
            EXPECT_TRUE(failures.isEmpty());
            EXPECT_GE(end, nearTheEnd());
            EXPECT_EQ(log.countWarnings(QStringLiteral("LipSync: the file")), 1)
                << qPrintable(log.warnings().join(u'\n'));
            EXPECT_TRUE(log.contains(QtInfoMsg, "LipSync start(Mic Mode)"))
                << qPrintable(log.all().join(u'\n'));
            EXPECT_TRUE(lipSync->lipSyncEnabled());
        }
        else if (c.at == Break::None)
        {
            EXPECT_FALSE(log.hasWarning("Video file error:")) << qPrintable(log.warnings().join(u'\n'));
            EXPECT_TRUE(failures.isEmpty()) << qPrintable(failures.first().first().toString());
            EXPECT_GE(end, nearTheEnd());
        }
        else
        {
            EXPECT_EQ(vevo::gststall::failedPushes(), 1);
            // The player's break ends the recording, and the file's failure is told.
            EXPECT_TRUE(log.hasWarning("Video file error:")) << qPrintable(log.warnings().join(u'\n'));
            EXPECT_LT(end, nearTheEnd());
            EXPECT_TRUE(QTest::qWaitFor([&] { return model->trackingType() == AbstractTrackingSource::None; },
                                        patienceMs));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !failures.isEmpty(); }, patienceMs));
            if (!failures.isEmpty())
            {
                EXPECT_EQ(failures.last().first().toString(), clip());
            }
            if (c.lipSync)
            {
                // Lip sync waits for no more of the file's sound: it hears the microphone again.
                EXPECT_TRUE(QTest::qWaitFor(
                    [&] { return log.contains(QtInfoMsg, "LipSync start(Mic Mode)"); }, patienceMs))
                    << qPrintable(log.all().join(u'\n'));
                EXPECT_TRUE(lipSync->lipSyncEnabled());
            }
            vevo::gststall::release();
            // Chosen again, the same file is opened afresh and plays to its end.
            context->setVideoPath(QString());
            choose(clip());
            EXPECT_GE(record(), nearTheEnd());
        }
        context->setVideoPath(QString());
        model->clearTrackingSource();
        Testing::flushDeletes();
    }
}

// A good H.264/AAC clip recorded with lip sync on its sound, round after round (VEVO_VIDEO_ROUNDS,
// 2 unless set; with VEVO_VIDEO_CLIP_SECONDS=20 and 20 rounds beside busy loops on every core it
// measures that a loaded machine never breaks a good file): each round plays to the clip's end,
// with no error of the file, and lip sync hears the file to its end.
TEST_F(VideoFailureTest, AGoodClipPlaysToItsEndRoundAfterRound)
{
    const QString camera = media->filePath(QStringLiteral("h264.mp4"));
    ASSERT_TRUE(makeCameraClip(camera));
    bool set = false;
    const int rounds = std::max(1, qEnvironmentVariableIntValue("VEVO_VIDEO_ROUNDS", &set));
    const int wanted = set ? rounds : 2;
    LipSyncManager* lipSync = hub->lipSyncManager();
    ASSERT_TRUE(lipSync);
    int playedToTheEnd = 0;
    for (int round = 0; round < wanted; ++round)
    {
        SCOPED_TRACE(round);
        lipSync->setLipSyncEnabled(false);
        lipSync->setLipSyncEnabled(true);
        choose(camera);
        QSignalSpy failures(model, &Model::videoFileFailed);
        vevo::testsupport::LogCapture log;
        const std::chrono::milliseconds end = record();
        const bool whole = end >= nearTheEnd() && failures.isEmpty() &&
                           !log.hasWarning("Video file error:") &&
                           !log.contains(QtInfoMsg, "LipSync start(Mic Mode)");
        EXPECT_TRUE(whole) << "ended at " << end.count() << " ms: " << qPrintable(log.warnings().join(u'\n'));
        playedToTheEnd += whole ? 1 : 0;
        context->setVideoPath(QString());
        model->clearTrackingSource();
        Testing::flushDeletes();
    }
    std::cout << playedToTheEnd << " of " << wanted << " rounds of a " << seconds
              << " s clip played to its end" << std::endl;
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
        // The failure is told as the source is dropped. A clip that played to its end instead had
        // handed on its last buffers before the break (or the break met a buffer GStreamer was
        // flushing anyway, which fails nothing).
        if (failures.count() == round)
        {
            ASSERT_LT(++missed, 3) << "the break never landed";
            std::cout << "The clip ended before its break (" << vevo::gststall::pushesSeen()
                      << " pushes of the demuxer seen, " << vevo::gststall::failedPushes()
                      << " failed); the round is played again" << std::endl;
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
