// The model's face-level source through the face analyser, its hands source and its followers,
// under an application core that loads the test trackers.

#include "scene_fixture.hpp"

#include "input/lip_sync_manager.hpp"
#include "input/mocopi_source.hpp"
#include "settings/settings.hpp"
#include "tracking/face_analyzer_source.hpp"
#include "tracking/hands_analyzer_source.hpp"

#include <framework/model/motion_sync.hpp>
#include <framework/model/parameter.hpp>

#include <vevo/testsupport/test_videos.hpp>

#include <QSignalSpy>

namespace scenetest
{
namespace
{

using Vevo::AbstractTrackingSource;
using Vevo::Model;

// Exercises a model's tracking inputs by setting a camera, video file, hand camera or
// motion-capture address on it, finding the source among its child objects and emitting that
// source's signals by hand in place of real tracking results. The effects are read from the
// estimator's inputs, from parameters after frames have run, or from signal spies. SetUp gives
// each test a tracker scene and a short grey video. newModel is enough where only the sources
// matter; tests that need parameters or motion sync load the sample character.
class FaceSourceTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        scene = newTrackerScene();
        // A failed assertion in SetUp keeps the test body from running, so the tests can use the
        // scene without a null check.
        ASSERT_NE(scene, nullptr);
        QImage slide(64, 48, QImage::Format_RGB32);
        slide.fill(Qt::gray);
        video = home.filePath(QStringLiteral("clip.avi"));
        ASSERT_TRUE(vevo::testsupport::makeSlideVideo(video, {{slide, 1.0}}));
    }
    Model* newModel() { return new Model(scene, false, scene); }
    Vevo::VevoCore* core() const { return trackerCore.get(); }
    // Returns null when the model has no face source. A source that was dropped is still found
    // until its deferred delete has run, so call flushDeletes() before relying on the result after
    // a change.
    static Vevo::FaceAnalyzerSource* face(Model* model)
    {
        return model->findChild<Vevo::FaceAnalyzerSource*>();
    }
    // The key is a prefix joined to the device without a separator: "Face" and "test camera A"
    // give "Facetest camera A". The entry appears once values have been pushed, so a test emits
    // parametersChanged first.
    static bool pushedUnder(Model* model, const QString& key)
    {
        return model->estimator().inputs.contains(key);
    }

    Vevo::Scene* scene = nullptr;
    QString video;
};

TEST_F(FaceSourceTest, CamerasAndVideoFilesShareOneFaceSourceThatKeepsItsKey)
{
    Model* model = newModel();
    // The spies stay for the whole test and their counts add up over all the steps below.
    QSignalSpy types(model, &Model::trackingTypeChanged);
    QSignalSpy cameras(model, &Model::cameraDeviceIdChanged);
    QSignalSpy videos(model, &Model::videoFileChanged);

    // A camera; the same one again changes nothing.
    model->setCameraDeviceId(QStringLiteral("test camera A"));
    EXPECT_EQ(model->trackingType(), AbstractTrackingSource::WebCamera);
    EXPECT_EQ(model->cameraDeviceId(), QStringLiteral("test camera A"));
    model->setCameraDeviceId(QStringLiteral("test camera A"));
    EXPECT_EQ(types.count(), 1);
    EXPECT_EQ(cameras.count(), 1);
    Vevo::FaceAnalyzerSource* source = face(model);
    ASSERT_NE(source, nullptr);
    Q_EMIT source->parametersChanged({{QStringLiteral("Roll"), 5.0f}});
    EXPECT_TRUE(pushedUnder(model, QStringLiteral("Facetest camera A")));

    // Another camera keeps the source and the type.
    model->setCameraDeviceId(QStringLiteral("test camera B"));
    // The same pointer shows that only the camera changed inside the source. That is also why the
    // tracking type is not signalled a second time.
    EXPECT_EQ(face(model), source);
    EXPECT_EQ(types.count(), 1);
    EXPECT_EQ(cameras.count(), 2);

    // A fresh source for a video file pushes under the video's key, and keeps it for a camera.
    model->clearTrackingSource();
    // Without the flush, face() could return the old source below in place of the one made for the
    // video.
    flushDeletes();
    model->setVideoFile(video);
    EXPECT_EQ(model->trackingType(), AbstractTrackingSource::Video);
    EXPECT_EQ(model->videoFile(), video);
    EXPECT_TRUE(model->cameraDeviceId().isEmpty());
    ASSERT_EQ(videos.count(), 1);
    source = face(model);
    ASSERT_NE(source, nullptr);
    model->setCameraDeviceId(QStringLiteral("test camera C"));
    EXPECT_EQ(face(model), source);
    EXPECT_EQ(model->trackingType(), AbstractTrackingSource::WebCamera);
    EXPECT_TRUE(model->videoFile().isEmpty());
    Q_EMIT source->parametersChanged({{QStringLiteral("Roll"), 5.0f}});
    // The key was fixed when the source was made for the video, so values from camera C still
    // arrive under the video's path and no entry for the camera appears.
    EXPECT_TRUE(pushedUnder(model, QStringLiteral("Video") + video));
    EXPECT_FALSE(pushedUnder(model, QStringLiteral("Facetest camera C")));
    // ... and its end-of-video connection.
    LogCapture log;
    // The source is on a camera by now, but the connection made for the video still ends the
    // tracking.
    Q_EMIT source->finished();
    EXPECT_TRUE(log.contains(QtDebugMsg, QStringLiteral("Video file tracking finished:")));
    EXPECT_EQ(model->trackingType(), AbstractTrackingSource::None);
    EXPECT_EQ(types.count(), 5); // WebCamera, None, Video, WebCamera, None
    EXPECT_EQ(types.last().first().value<AbstractTrackingSource::Type>(), AbstractTrackingSource::None);
}

TEST_F(FaceSourceTest, AnInputTheFaceSourceCannotOpenLeavesNoSource)
{
    struct Case
    {
        const char* name;
        std::function<void(Model*)> set;
        const char* warning;
    };
    // Each entry gives an input that cannot be opened, a missing file or an empty camera id, with
    // the warning it must log.
    const Case cases[] = {
        {"no such video", [](Model* m) { m->setVideoFile(QStringLiteral("/no/such/clip.avi")); },
         "Failed to set video file"},
        {"no camera", [](Model* m) { m->setCameraDeviceId(QString()); }, "Failed to set camera device id"},
    };
    for (const Case& c : cases)
    {
        Model* model = newModel();
        // Starting from a working camera makes the failure visible: the type has to go from
        // WebCamera to None, and the old source must not stay behind.
        model->setCameraDeviceId(QStringLiteral("test camera A"));
        ASSERT_EQ(model->trackingType(), AbstractTrackingSource::WebCamera) << c.name;
        // Created after the camera is set, so that the one change counted is the drop to None.
        QSignalSpy types(model, &Model::trackingTypeChanged);
        LogCapture log;
        c.set(model);
        EXPECT_TRUE(log.contains(QtWarningMsg, QLatin1String(c.warning))) << c.name;
        EXPECT_EQ(model->trackingType(), AbstractTrackingSource::None) << c.name;
        ASSERT_EQ(types.count(), 1) << c.name;
        flushDeletes();
        EXPECT_EQ(face(model), nullptr) << c.name;
    }
}

TEST_F(FaceSourceTest, ASourceThatBreaksOffIsDroppedAndReportedOnceWhileThePoseStays)
{
    Model* model = scene->addModel(sampleUrl()).value();
    ASSERT_NE(model, nullptr);
    model->setVideoFile(video);
    Vevo::FaceAnalyzerSource* source = face(model);
    ASSERT_NE(source, nullptr);
    Framework::Parameter* roll = model->parameter(QStringLiteral("ParamAngleZ"));
    ASSERT_NE(roll, nullptr);
    // The values are pushed again before every frame, so that the face counts as found throughout
    // and the head has ten frames to turn towards 20.
    for (int i = 0; i < 10; ++i)
    {
        Q_EMIT source->parametersChanged(
            {{QStringLiteral("FaceFound"), 1.0f}, {QStringLiteral("Roll"), 20.0f}});
        runFrames(scene, 1);
    }
    const float held = roll->value();
    EXPECT_GT(held, 5.0f);

    // A video's failure is told as that file's, not as a camera's.
    QSignalSpy errors(model, &Model::videoFileFailed);
    QSignalSpy cameraErrors(model, &Model::sourceErrorOccured);
    Q_EMIT source->errorOccurred(QStringLiteral("the video broke off"));
    // The second emission must go unheard: the first one has already made the model drop the
    // source. The object itself can still be used here, as no deferred deletes run in between.
    Q_EMIT source->errorOccurred(QStringLiteral("the video broke off"));
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.first().at(0).toString(), video);
    EXPECT_EQ(errors.first().at(1).toString(), QStringLiteral("the video broke off"));
    EXPECT_TRUE(cameraErrors.isEmpty());
    EXPECT_EQ(model->trackingType(), AbstractTrackingSource::None);
    // These frames run without any input. A pose that was reset would drift from the held value
    // towards the parameter's default.
    runFrames(scene, 5);
    EXPECT_NEAR(roll->value(), held, 1.0f);
}

TEST_F(FaceSourceTest, HandsFollowTheirCameraAndAnErrorStopsThem)
{
    Model* model = newModel();
    QSignalSpy used(model, &Model::isUsingHandTrackingChanged);
    QSignalSpy devices(model, &Model::handTrackingDeviceIdChanged);
    model->setHandTrackingDeviceId(QStringLiteral("test camera H"));
    EXPECT_TRUE(model->isUsingHandTracking());
    EXPECT_EQ(model->handTrackingDeviceId(), QStringLiteral("test camera H"));
    ASSERT_EQ(used.count(), 1);
    ASSERT_EQ(devices.count(), 1);
    EXPECT_EQ(devices.last().first().toString(), QStringLiteral("test camera H"));

    auto* hands = model->findChild<Vevo::HandsAnalyzerSource*>();
    ASSERT_NE(hands, nullptr);
    Q_EMIT hands->parametersChanged({{QStringLiteral("HandLeftFound"), 1.0f}});
    EXPECT_TRUE(pushedUnder(model, QStringLiteral("Handstest camera H")));

    QSignalSpy errors(model, &Model::sourceErrorOccured);
    // An error switches hand tracking off and reports an empty device id, so the use has changed
    // twice by then, on and off. Unlike the face source, the hands source object is kept.
    Q_EMIT hands->errorOccurred(QStringLiteral("camera unplugged"));
    EXPECT_EQ(errors.count(), 1);
    EXPECT_FALSE(model->isUsingHandTracking());
    EXPECT_EQ(used.count(), 2);
    EXPECT_EQ(devices.last().first().toString(), QString());
    // The hands source lives as long as the model.
    EXPECT_EQ(model->findChild<Vevo::HandsAnalyzerSource*>(), hands);
}

TEST_F(FaceSourceTest, TheFaceSourceTakesTheCurrentAnalyserAgainOnAReset)
{
    Model* model = newModel();
    model->setCameraDeviceId(QStringLiteral("test camera A"));
    Vevo::FaceAnalyzerSource* source = face(model);
    ASSERT_NE(source, nullptr);
    // An empty weak pointer stands for an analyser that has gone away, which leaves the source
    // with nothing to lock.
    source->setAnalyzer({});
    EXPECT_TRUE(source->analyzer().expired());
    model->resetTrackingPlugin();
    EXPECT_EQ(source->analyzer().lock(), core()->currentFaceAnalyzer().lock());
    // Needed besides the comparison above, which would also hold if both pointers were null.
    EXPECT_NE(source->analyzer().lock(), nullptr);
}

TEST_F(FaceSourceTest, MotionCaptureSamplesCountAsTheSettingsWeighThem)
{
    Model* model = newModel();
    // The weight is set before the sample arrives, and the sample has to carry it.
    core()->settings()->setMocopiWeight(0.4f);
    QSignalSpy addresses(model, &Model::mocopiAddressChanged);
    model->setMocopiAddress(QStringLiteral("192.0.2.3"));
    ASSERT_EQ(addresses.count(), 1);
    EXPECT_EQ(addresses.first().first().toString(), QStringLiteral("192.0.2.3"));
    auto* mocopi = model->findChild<Vevo::MocopiSource*>();
    ASSERT_NE(mocopi, nullptr);
    Q_EMIT mocopi->parametersChanged({{QStringLiteral("Yaw"), 4.0f}});
    // The key follows the same pattern as for the other sources, here the prefix "Mocopi" and the
    // sender's address.
    const auto& input = model->estimator().inputs[QStringLiteral("Mocopi192.0.2.3")];
    ASSERT_EQ(input.samples.value(QStringLiteral("Yaw")).size(), 1);
    EXPECT_FLOAT_EQ(input.samples.value(QStringLiteral("Yaw")).first().weight, 0.4f);
    EXPECT_EQ(input.correctionDuration(), 50.0f);
    // Waiting only marks the source: it keeps its address until the next sender is adopted.
    model->setMocopiWaiting();
    EXPECT_TRUE(model->isMocopiWaiting());
    EXPECT_EQ(addresses.count(), 1);
    EXPECT_EQ(model->mocopiAddress(), QStringLiteral("192.0.2.3"));
}

TEST_F(FaceSourceTest, FollowingAPeerSwitchesTheMotionSyncOffAtTheNextAudioBuffer)
{
    {
        LogCapture log;
        // A model without a loaded character has no motion sync, so switching it on only logs a
        // warning.
        newModel()->setMotionSyncEnabled(true);
        EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("Failed to set motion sync! No motion sync!")));
    }
    Model* model = scene->addModel(sampleUrl()).value();
    ASSERT_NE(model, nullptr);
    Framework::MotionSync* sync = model->motionSync();
    ASSERT_NE(sync, nullptr);
    model->setMotionSyncEnabled(true);
    EXPECT_TRUE(model->motionSyncEnabled());
    // The model's setting and the state of the sync object are separate. The object is enabled by
    // hand so that its later switch to off can be seen.
    sync->setEnabled(true);
    ASSERT_TRUE(sync->enabled());
    model->setCollaborationUserNo(2);
    EXPECT_FALSE(model->motionSyncEnabled());
    // Following a peer clears the model's setting at once, but the sync object takes it over only
    // when a buffer arrives. The signal is what matters here, not the bytes.
    Q_EMIT core()->lipSyncManager()->audioBufferChanged(QByteArray(64, '\0'));
    EXPECT_FALSE(sync->enabled());
}

TEST_F(FaceSourceTest, TheMotionSyncHearsTheMicrophoneOnlyAboveItsThreshold)
{
    Model* model = scene->addModel(sampleUrl()).value();
    ASSERT_NE(model, nullptr);
    Framework::MotionSync* sync = model->motionSync();
    ASSERT_NE(sync, nullptr);
    model->setMotionSyncEnabled(true);
    Vevo::LipSyncManager* lipSync = core()->lipSyncManager();
    // Without a microphone the level is 0: a threshold below it lets the buffer through.
    lipSync->setThreshold(-1.0f);
    Q_EMIT lipSync->audioBufferChanged(QByteArray(64, '\0'));
    EXPECT_TRUE(sync->enabled());
    // The level of 0 is now below the threshold, so the next buffer switches the sync off.
    lipSync->setThreshold(0.5f);
    Q_EMIT lipSync->audioBufferChanged(QByteArray(64, '\0'));
    EXPECT_FALSE(sync->enabled());
    // Switched off in the live settings, the level no longer matters.
    lipSync->setThreshold(-1.0f);
    model->setMotionSyncEnabled(false);
    Q_EMIT lipSync->audioBufferChanged(QByteArray(64, '\0'));
    EXPECT_FALSE(sync->enabled());
}

TEST_F(FaceSourceTest, AFollowerTakesItsParentsCameraButNotItsVideo)
{
    Model* parent = newModel();
    Model* follower = newModel();
    parent->setCameraDeviceId(QStringLiteral("test camera P"));
    parent->setHandTrackingDeviceId(QStringLiteral("test camera Q"));
    parent->setMocopiAddress(QStringLiteral("192.0.2.5"));
    // The parent's inputs are set before the link is made, so the follower has to take over what
    // is already there and not only later changes.
    follower->setTrackingParent(parent);
    EXPECT_EQ(follower->cameraDeviceId(), QStringLiteral("test camera P"));
    EXPECT_EQ(follower->handTrackingDeviceId(), QStringLiteral("test camera Q"));
    EXPECT_EQ(follower->mocopiAddress(), QStringLiteral("192.0.2.5"));

    parent->setCameraDeviceId(QStringLiteral("test camera R"));
    EXPECT_EQ(follower->cameraDeviceId(), QStringLiteral("test camera R"));
    parent->setVideoFile(video);
    EXPECT_EQ(parent->trackingType(), AbstractTrackingSource::Video);
    // The follower does not stay on camera R either: when the parent leaves its camera for a
    // video, the follower is left without a face source.
    EXPECT_EQ(follower->trackingType(), AbstractTrackingSource::None);
    parent->setMobileUserId(QStringLiteral("192.0.2.6"));
    EXPECT_EQ(follower->mobileUserId(), QStringLiteral("192.0.2.6"));

    // Stopped following, the follower keeps what it has.
    follower->setTrackingParent(nullptr);
    parent->setCameraDeviceId(QStringLiteral("test camera S"));
    // The id taken over while following is still there, although the parent has since moved on to
    // another camera.
    EXPECT_EQ(follower->mobileUserId(), QStringLiteral("192.0.2.6"));
}

} // namespace
} // namespace scenetest
