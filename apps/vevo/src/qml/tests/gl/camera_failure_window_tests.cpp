// A camera that fails while the character tracks its face and hands from it, as an unplugged one
// does, in the signed-in program's first window on either render loop: the camera is chosen for
// both in the tracking menu with clicks, its stream breaks (GStreamer's push of a frame fails
// through the hold-ups of tools/gststall, which this executable exports in place of GStreamer's
// own), and the window tells the failure in its message area and goes on drawing; the camera
// chosen again in the menu streams again.
#include "core/render_loop.hpp"
#include "core/vevo_core.hpp"
#include "qml/camera/camera_context.hpp"
#include "qml/main/main_context.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/folders.hpp"
#include "signed_in_window_fixture.hpp"
#include "tracking/face_analyzer_source.hpp"
#include "tracking/hands_analyzer_source.hpp"
#include "tracking/tests/plugin_folder.hpp"
#include "window_pictures.hpp"

#include <vevo/gststall/gst_stall.hpp>
#include <vevo/testsupport/patience.hpp>
#include <vevo/testsupport/test_videos.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

using namespace Tavrin::Selvo;
using namespace Tavrin::Selvo::Vevo;
using Tavrin::Selvo::Vevo::Testing::clickSettled;
using Tavrin::Selvo::Vevo::Testing::freshPicture;
using Tavrin::Selvo::Vevo::Testing::shown;
using vevo::testsupport::windowPatienceMs;

namespace
{

// The tracking plug-ins of the start: a face and a hand tracker, as the program ships them.
QString trackerFolder()
{
    static Tavrin::Selvo::Testing::PluginFolder folder;
    static const QString root = []
    {
        folder.add(QStringLiteral("vevo_test_face_mesh"));
        folder.add(QStringLiteral("vevo_test_hands"));
        return folder.root();
    }();
    return root;
}

// The case's Qt Quick render loop, set before the fixture's start chooses the loop of the process
// (a loop set so wins over the start's own choice).
class RenderLoopOfTheCase
{
protected:
    RenderLoopOfTheCase()
    {
        qputenv("QSG_RENDER_LOOP", ::testing::WithParamInterface<const char*>::GetParam());
    }
};

class CameraFailureWindowTest : private RenderLoopOfTheCase,
                                public Vevo::Testing::SignedInWindowTest,
                                public ::testing::WithParamInterface<const char*>
{
protected:
    CameraFailureWindowTest() : SignedInWindowTest(trackerFolder()) {}

    void SetUp() override
    {
        // The threaded loop draws each window from a thread of its own, and the tracking menu's
        // lists are windows of their own beside the main window: two threads drawing at once,
        // which Mesa's software rasterisers do not survive (the program itself never runs them
        // so, see core/render_loop.hpp). That case needs a GPU. llvmpipe without rasteriser
        // threads of its own (LP_NUM_THREADS=0 from the start of the process) does not survive it
        // either: a render thread crashed in its flush in one run of ten beside busy loops.
        if (std::string(GetParam()) == "threaded" &&
            RenderLoop::isSoftwareRasteriser(RenderLoop::probeRenderer()))
            GTEST_SKIP()
                << "the threaded render loop with several windows needs a GPU, not a software rasteriser";
        // A GStreamer call on an object already gone tells a critical: it ends the test at once.
        ASSERT_TRUE(vevo::gststall::failOnCriticals());
        ASSERT_TRUE(QDir().mkpath(userCameraDir()));
        ASSERT_TRUE(
            vevo::testsupport::makePatternVideo(userCameraDir() + QStringLiteral("/desk camera.avi"), 1.0));
    }
    void TearDown() override { vevo::gststall::release(); }

    // Face and hands chosen on the camera in the tracking menu; a success once frames of it reach
    // both.
    ::testing::AssertionResult trackFromTheCamera(Model* model)
    {
        if (!chooseInTrackingMenu(QStringLiteral("faceEntry"), QStringLiteral("desk camera.avi")))
            return ::testing::AssertionFailure() << "the camera was not chosen for the face";
        if (!QTest::qWaitFor([model] { return model->trackingType() == AbstractTrackingSource::WebCamera; },
                             windowPatienceMs))
            return ::testing::AssertionFailure() << "the face does not track from a camera";
        if (!chooseInTrackingMenu(QStringLiteral("handEntry"), QStringLiteral("desk camera.avi")))
            return ::testing::AssertionFailure() << "the camera was not chosen for the hands";
        if (!QTest::qWaitFor([model] { return model->isUsingHandTracking(); }, windowPatienceMs))
            return ::testing::AssertionFailure() << "the hands do not track";
        auto* face = model->findChild<FaceAnalyzerSource*>();
        auto* hands = model->findChild<HandsAnalyzerSource*>();
        if (face == nullptr || hands == nullptr)
            return ::testing::AssertionFailure() << "no face or hands source";
        // Each analysed frame tells its result, here that the test trackers found nothing.
        QSignalSpy faceValues(face, &AbstractTrackingSource::parametersChanged);
        QSignalSpy handValues(hands, &AbstractTrackingSource::parametersChanged);
        if (!QTest::qWaitFor([&] { return faceValues.count() >= 3 && handValues.count() >= 3; },
                             windowPatienceMs))
            return ::testing::AssertionFailure() << "frames reached the face " << faceValues.count()
                                                 << " times and the hands " << handValues.count() << " times";
        return ::testing::AssertionSuccess();
    }
};

} // namespace

TEST_P(CameraFailureWindowTest, ACameraThatFailsWhileItStreamsIsToldAndCanBeChosenAgain)
{
    signIn();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_FALSE(hub->scenes().isEmpty());
    Scene* scene = hub->scenes().first();
    Model* model = scene->currentModel();
    ASSERT_NE(model, nullptr);
    QQuickItem* area = main->findChild<QQuickItem*>(QStringLiteral("messageArea"));
    QQuickItem* text = main->findChild<QQuickItem*>(QStringLiteral("messageText"));
    QQuickItem* cross = main->findChild<QQuickItem*>(QStringLiteral("messageCloseArea"));
    ASSERT_TRUE(area && text && cross);
    const QString told =
        QCoreApplication::translate("Tavrin::Selvo::Vevo::Qml::MainContext", "カメラの取得に失敗しました");
    QSignalSpy errors(scene, &Scene::sourceErrorOccured);

    constexpr int rounds = 3;
    for (int round = 0; round < rounds; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_TRUE(trackFromTheCamera(model));
        const qsizetype errorsBefore = errors.count();
        vevo::gststall::failPushAfter("avidemux", 5);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return model->trackingType() == AbstractTrackingSource::None && !model->isUsingHandTracking();
            },
            windowPatienceMs));
        // One shared camera failed: the face and the hands each tell it, and the window says so.
        ASSERT_TRUE(QTest::qWaitFor([&] { return errors.count() == errorsBefore + 2; }, windowPatienceMs));
        EXPECT_EQ(errors.last().first().toString(), QStringLiteral("Internal data stream error."));
        EXPECT_TRUE(model->cameraDeviceId().isEmpty());
        EXPECT_TRUE(model->handTrackingDeviceId().isEmpty());
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown(area) && text->property("text").toString() == told; },
                                    windowPatienceMs))
            << text->property("text").toString().toStdString();
        EXPECT_EQ(area->state(), QStringLiteral("failure"));
        // The window goes on drawing; the person closes the message as they read it.
        EXPECT_FALSE(freshPicture(main).isNull());
        clickSettled(main, cross);
        ASSERT_TRUE(QTest::qWaitFor([area] { return !shown(area); }, windowPatienceMs));
    }
    EXPECT_EQ(errors.count(), 2 * rounds);
    // After them all the camera tracks again.
    EXPECT_TRUE(trackFromTheCamera(model));
}

INSTANTIATE_TEST_SUITE_P(RenderLoops, CameraFailureWindowTest, ::testing::Values("basic", "threaded"),
                         [](const ::testing::TestParamInfo<const char*>& info)
                         { return std::string(info.param); });
