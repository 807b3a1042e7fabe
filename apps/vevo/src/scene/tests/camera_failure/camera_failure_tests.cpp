// A camera that fails while it streams, as an unplugged one does, under a model tracking its face
// and its hands from it. GStreamer's push of a frame fails through the hold-ups of tools/gststall,
// which this executable exports in place of GStreamer's own.

#include "scene_fixture.hpp"

#include "tracking/camera.hpp"
#include "tracking/face_analyzer_source.hpp"
#include "tracking/hands_analyzer_source.hpp"

#include <vevo/gststall/gst_stall.hpp>
#include <vevo/testsupport/test_videos.hpp>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace scenetest
{
namespace
{

using Vevo::AbstractTrackingSource;
using Vevo::Model;

// How long a camera's frames, failure and drop may take on a loaded machine.
constexpr int patienceMs = 20000;

class CameraFailureTest : public SceneTest
{
protected:
    void SetUp() override
    {
        // A GStreamer call on an object already gone tells a critical: it ends the test at once.
        ASSERT_TRUE(vevo::gststall::failOnCriticals());
        SceneTest::SetUp();
        scene = newTrackerScene();
        ASSERT_NE(scene, nullptr);
        const QString clip = home.filePath(QStringLiteral("desk.avi"));
        ASSERT_TRUE(vevo::testsupport::makePatternVideo(clip, 1.0));
        camera = Vevo::standInCameraId(clip);
    }
    void TearDown() override
    {
        vevo::gststall::release();
        SceneTest::TearDown();
    }

    // Face and hands on the camera; true once frames of it reach both sources.
    bool track(Model* model)
    {
        model->setCameraDeviceId(camera);
        model->setHandTrackingDeviceId(camera);
        auto* face = model->findChild<Vevo::FaceAnalyzerSource*>();
        auto* hands = model->findChild<Vevo::HandsAnalyzerSource*>();
        if (face == nullptr || hands == nullptr ||
            model->trackingType() != AbstractTrackingSource::WebCamera || !model->isUsingHandTracking())
            return false;
        // Each analysed frame tells its result, here that the test trackers found nothing.
        QSignalSpy faceValues(face, &AbstractTrackingSource::parametersChanged);
        QSignalSpy handValues(hands, &AbstractTrackingSource::parametersChanged);
        return QTest::qWaitFor([&] { return faceValues.count() >= 3 && handValues.count() >= 3; },
                               patienceMs);
    }

    Vevo::Scene* scene = nullptr;
    QString camera;
};

// Each round the camera's stream breaks after a few frames: GStreamer tells "Internal data stream
// error." while it handles the broken stream, and the model drops the face and the hands, tells
// the error for each and takes the camera again at the next choice.
TEST_F(CameraFailureTest, ACameraThatFailsWhileItStreamsIsDroppedAndCanBeChosenAgain)
{
    // VEVO_CAMERA_FAILURE_ROUNDS asks for more rounds than the 20 a test run can spare.
    const int asked = qEnvironmentVariableIntValue("VEVO_CAMERA_FAILURE_ROUNDS");
    const int rounds = asked > 0 ? asked : 20;
    auto* model = new Model(scene, false, scene);
    QSignalSpy errors(model, &Model::sourceErrorOccured);
    for (int round = 0; round < rounds; ++round)
    {
        SCOPED_TRACE(round);
        ASSERT_TRUE(track(model));
        const int failedBefore = vevo::gststall::failedPushes();
        const qsizetype errorsBefore = errors.count();
        vevo::gststall::failPushAfter("avidemux", 5);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return model->trackingType() == AbstractTrackingSource::None && !model->isUsingHandTracking();
            },
            patienceMs));
        EXPECT_EQ(vevo::gststall::failedPushes(), failedBefore + 1);
        // One shared camera failed: the face and the hands each tell it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return errors.count() == errorsBefore + 2; }, patienceMs));
        EXPECT_EQ(errors.last().first().toString(), QStringLiteral("Internal data stream error."));
        EXPECT_TRUE(model->cameraDeviceId().isEmpty());
        EXPECT_TRUE(model->handTrackingDeviceId().isEmpty());
        flushDeletes();
    }
    EXPECT_EQ(errors.count(), 2 * rounds);
    // After them all the camera tracks again.
    EXPECT_TRUE(track(model));
}

// A camera that breaks while it starts: the stream fails within its first frames, before the
// sources have had any, while the start of the run keeps the event loop busy.
TEST_F(CameraFailureTest, ACameraThatFailsWhileItStartsIsDroppedAndCanBeChosenAgain)
{
    auto* model = new Model(scene, false, scene);
    QSignalSpy errors(model, &Model::sourceErrorOccured);
    vevo::gststall::failPushAfter("avidemux", 5);
    model->setCameraDeviceId(camera);
    model->setHandTrackingDeviceId(camera);
    // The rest of the start keeps the GUI thread from its event loop once the stream has begun,
    // as a loaded machine does: the streaming threads meet the failure alone.
    ASSERT_TRUE(QTest::qWaitFor([] { return vevo::gststall::pushesSeen() >= 1; }, patienceMs));
    QElapsedTimer busy;
    busy.start();
    while (busy.elapsed() < 1500)
        ;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        { return model->trackingType() == AbstractTrackingSource::None && !model->isUsingHandTracking(); },
        patienceMs));
    // One shared camera failed: the face and the hands each tell it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return errors.count() == 2; }, patienceMs));
    EXPECT_FALSE(errors.last().first().toString().isEmpty());
    flushDeletes();
    EXPECT_TRUE(track(model));
}

// Scene switches, as the scene actions apply them: the scene's model goes, with its face tracking
// from one camera and its hand tracking from another, and the next scene's model tracks from them
// again. The cameras go at whatever point their streams have reached: still starting, with their
// first frames, or running.
TEST_F(CameraFailureTest, SceneSwitchesThatTurnTrackingOffAndOnAgainKeepTheCamerasTracking)
{
    const QString handClip = home.filePath(QStringLiteral("hand.avi"));
    ASSERT_TRUE(vevo::testsupport::makePatternVideo(handClip, 1.0));
    const QString handCamera = Vevo::standInCameraId(handClip);
    // VEVO_SCENE_SWITCH_ROUNDS asks for more switches than the 12 a test run can spare.
    const int asked = qEnvironmentVariableIntValue("VEVO_SCENE_SWITCH_ROUNDS");
    const int rounds = asked > 0 ? asked : 12;
    for (int round = 0; round < rounds; ++round)
    {
        SCOPED_TRACE(round);
        auto* model = new Model(scene, false, scene);
        model->setCameraDeviceId(camera);
        model->setHandTrackingDeviceId(handCamera);
        auto* face = model->findChild<Vevo::FaceAnalyzerSource*>();
        auto* hands = model->findChild<Vevo::HandsAnalyzerSource*>();
        ASSERT_NE(face, nullptr);
        ASSERT_NE(hands, nullptr);
        QSignalSpy faceValues(face, &AbstractTrackingSource::parametersChanged);
        QSignalSpy handValues(hands, &AbstractTrackingSource::parametersChanged);
        // Every reset starts undetected: values beyond that one come from the camera's frames.
        const int frames = round % 3 == 0 ? 0 : round % 3 == 1 ? 2 : 6;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return faceValues.count() >= frames && handValues.count() >= frames; }, patienceMs));
        ASSERT_TRUE(scene->removeModel(model));
        flushDeletes();
    }
    auto* model = new Model(scene, false, scene);
    EXPECT_TRUE(track(model));
}

} // namespace
} // namespace scenetest
