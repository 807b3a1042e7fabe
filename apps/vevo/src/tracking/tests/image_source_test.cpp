/*
 * Checks ImageSource on its own, as a camera and as a video, and then a FaceAnalyzerSource that
 * plays a video file. Videos are generated for each test and play only once restarted, so the
 * tests wait for signals with generous limits and use short waits to show that nothing more
 * arrives.
 */
#include "fake_trackers.hpp"
#include "settings/settings.hpp"
#include "settings/tests/memory_secret_store.hpp"
#include "tracking/analyzer_threads.hpp"
#include "tracking/face_analyzer_source.hpp"
#include "tracking/image_source.hpp"
#include "video_folder.hpp"

#include <QSignalSpy>
#include <QTest>

#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/test_videos.hpp>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo;
using Vevo::ImageSource;

TEST(ImageSource, ACameraCannotRestartAndAVideoPlaysFromItsFirstRestart)
{
    {
        ImageSource camera(ImageSource::Camera, QStringLiteral("image source camera"));
        EXPECT_TRUE(camera.isValid());
        vevo::testsupport::LogCapture log;
        camera.restart();
        EXPECT_EQ(log.warnings(), QStringList({"ImageSource::restart called on non-video source"}));
    }
    // A type value outside the known ones gives an invalid source.
    ImageSource none(ImageSource::Type(7), QStringLiteral("anything"));
    EXPECT_FALSE(none.isValid());

    Testing::VideoFolder folder;
    const QString path = folder.path(QStringLiteral("clip.webm"));
    ASSERT_TRUE(vevo::testsupport::makePatternVideo(path, 0.5));
    ImageSource video(ImageSource::Video, path);
    ASSERT_TRUE(video.isValid());
    QSignalSpy frames(&video, &ImageSource::updated);
    QSignalSpy finished(&video, &ImageSource::finished);
    // wait() returning false is the wanted result: 200 ms pass without a frame, since opening a
    // video does not start it.
    EXPECT_FALSE(frames.wait(200));
    video.restart();
    ASSERT_TRUE(finished.wait(15000));
    EXPECT_FALSE(frames.isEmpty());
    // Frames pass unchanged: the video's own size.
    EXPECT_EQ(frames.first().first().value<QImage>().size(), QSize(64, 64));
}

TEST(ImageSource, AFaceSourceSetToTheSameVideoAgainPlaysItFromTheStartAndFinishesOnce)
{
    Testing::VideoFolder folder;
    Vevo::Settings settings(nullptr, std::make_unique<Testing::MemorySecretStore>());
    const QString path = folder.path(QStringLiteral("clip.avi"));
    ASSERT_TRUE(vevo::testsupport::makePatternVideo(path, 0.5));
    auto tracker = std::make_shared<Testing::FakeFaceTracker>();
    {
        // The inner block destroys the source before the worker threads are told to quit below.
        Vevo::FaceAnalyzerSource source(&settings);
        source.setAnalyzer(tracker);
        QSignalSpy finished(&source, &Vevo::FaceAnalyzerSource::finished);
        ASSERT_TRUE(source.setVideoFile(path));
        EXPECT_EQ(source.typeName(), "Video");
        ASSERT_TRUE(finished.wait(15000));
        // Kept as a baseline: the second play must add frames to this count.
        const int analysed = tracker->frames().size();
        EXPECT_GT(analysed, 0);
        // Setting the path already in use is not ignored; it starts another play.
        ASSERT_TRUE(source.setVideoFile(path));
        ASSERT_TRUE(finished.wait(15000));
        // Leaves time for a surplus finished signal to arrive before the signals are counted.
        QTest::qWait(300);
        EXPECT_EQ(finished.size(), 2); // once for each play
        EXPECT_GT(tracker->frames().size(), analysed);
    }
    EXPECT_TRUE(Vevo::AnalyzerThreads::quitAndWait(10000));
}
