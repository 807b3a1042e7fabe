// The tracking set-up a model keeps, and the small managers of the scenes.

#include "scene_fixture.hpp"

#include "collaboration/collaboration_receive_source.hpp"
#include "input/mobile_receive_source.hpp"
#include "scene/general_actions.hpp"
#include "scene/hotkeys_manager.hpp"
#include "tracking/face_analyzer_source.hpp"

#include <QSignalSpy>

namespace scenetest
{
namespace
{

using Vevo::AbstractTrackingSource;
using Vevo::Model;

TEST_F(SceneTest, TrackingSetUpWithoutAFaceAnalyserKeepsItsState)
{
    Model model(nullptr, false, nullptr);
    QSignalSpy type(&model, &Model::trackingTypeChanged);
    QSignalSpy cameras(&model, &Model::cameraDeviceIdChanged);
    EXPECT_EQ(model.trackingType(), AbstractTrackingSource::None);

    // Without a face analyser the face source cannot use the camera: no source is left.
    {
        // The capture lives only inside this block, so the warning it finds must come from this
        // one call.
        LogCapture log;
        model.setCameraDeviceId(QStringLiteral("cam"));
        EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("Failed to set camera device id")));
    }
    // Runs deferred deletions before the search below, because a dropped source stays a child of
    // the model until it is really deleted and findChild would still return it.
    flushDeletes();
    EXPECT_EQ(model.trackingType(), AbstractTrackingSource::None);
    EXPECT_EQ(model.findChild<Vevo::FaceAnalyzerSource*>(), nullptr);
    // A refused camera is invisible to listeners: the type starts and ends as None and neither
    // signal fires. The count of 1 after setMobileWaiting relies on this too, as the same spy is
    // still counting.
    EXPECT_EQ(type.count(), 0);
    EXPECT_EQ(cameras.count(), 0);

    model.setMobileWaiting();
    EXPECT_EQ(model.trackingType(), AbstractTrackingSource::MobileNetwork);
    EXPECT_EQ(type.count(), 1);
    model.setMocopiWaiting();
    EXPECT_TRUE(model.isMocopiWaiting());
    QSignalSpy lipSync(&model, &Model::lipSyncEnabledChanged);
    model.setLipSyncEnabled(false);
    // Setting the value it already has must not emit, so the two calls together give one signal.
    model.setLipSyncEnabled(false);
    EXPECT_FALSE(model.lipSyncEnabled());
    EXPECT_EQ(lipSync.count(), 1);
    model.setLipSyncEnabled(true);
}

TEST_F(SampleModelTest, AnotherUsersModelFollowsItsPeerAndRefusesOtherSources)
{
    QSignalSpy peers(model, &Model::collaborationUserNoChanged);
    // Unlike setCollaborationUserNo, this marks the model as another user's: it selects peer 3 as
    // the source, locks that choice and turns lip sync off. The setters below run against that
    // lock.
    model->setCollaborationModel(3, QMatrix4x4());
    EXPECT_TRUE(model->isTrackingSourceLocked());
    EXPECT_EQ(model->trackingType(), AbstractTrackingSource::CollaborationNetwork);
    EXPECT_EQ(model->collaborationUserNo(), 3);
    EXPECT_EQ(peers.count(), 1);
    EXPECT_FALSE(model->lipSyncEnabled());
    // With lip sync off the push is discarded before it reaches the estimator, so not even an
    // empty "Microphone" input appears.
    model->pushLipSyncValues({{QStringLiteral("LipSyncMouthA"), 1.0f}});
    EXPECT_FALSE(model->estimator().inputs.contains(QStringLiteral("Microphone")));

    LogCapture log;
    model->setCollaborationUserNo(3); // unchanged: not even a warning
    model->setCameraDeviceId(QStringLiteral("other"));
    model->setVideoFile(QStringLiteral("/video.avi"));
    model->setMobileWaiting();
    model->setMobileUserId(QStringLiteral("192.0.2.1"));
    model->setCollaborationUserNo(4);
    model->clearTrackingSource();
    model->setHandTrackingDeviceId(QStringLiteral("other hands"));
    model->setMocopiAddress(QStringLiteral("192.0.2.2"));
    // The match is exact, so an extra warning from the unchanged user number 3 would fail it. The
    // six calls from setCameraDeviceId to clearTrackingSource leave five warnings in all, so the
    // number of warnings is not the number of refused calls. Hand tracking and mocopi report their
    // refusal at debug level and are checked separately.
    EXPECT_EQ(log.lines(QtWarningMsg), QStringList(5, QStringLiteral("Tracking Locked")));
    EXPECT_TRUE(log.contains(QtDebugMsg, QStringLiteral("Hand Tracking Device Locked")));
    EXPECT_TRUE(log.contains(QtDebugMsg, QStringLiteral("Mocopi Device Locked")));
    EXPECT_EQ(model->trackingType(), AbstractTrackingSource::CollaborationNetwork);
    EXPECT_EQ(model->collaborationUserNo(), 3);
    EXPECT_TRUE(model->mocopiAddress().isEmpty());
    // Still the one signal from setCollaborationModel; neither the repeated 3 nor the refused 4
    // added another.
    EXPECT_EQ(peers.count(), 1);
    // Switching hand tracking and motion capture off is allowed.
    QSignalSpy hands(model, &Model::handTrackingDeviceIdChanged);
    model->clearHandTrackingSource();
    model->setMocopiAddress(QString());
    EXPECT_EQ(hands.count(), 1);
    EXPECT_TRUE(log.contains(QtInfoMsg, QStringLiteral("Set hand tracking device:")));

    // A peer that leaves does not take another user's model's source.
    auto* peer = model->findChild<Vevo::CollaborationReceiveSource*>();
    ASSERT_NE(peer, nullptr);
    // Emitting the source's own signal plays a peer going offline without any network. On a locked
    // model the number stays 3; the next test sends the same signal to an unlocked model, which
    // lets go of its peer.
    Q_EMIT peer->enabledChanged(false);
    EXPECT_EQ(model->collaborationUserNo(), 3);
}

TEST_F(SceneTest, AnOwnModelFollowingAPeerDropsItWhenThePeerLeaves)
{
    Model model(nullptr, false, nullptr);
    QSignalSpy types(&model, &Model::trackingTypeChanged);
    // Following a peer this way also switches lip sync off, but only for as long as the peer is
    // the source; it is back on at the end of the test.
    model.setCollaborationUserNo(5);
    EXPECT_EQ(model.collaborationUserNo(), 5);
    EXPECT_FALSE(model.lipSyncEnabled());
    auto* peer = model.findChild<Vevo::CollaborationReceiveSource*>();
    ASSERT_NE(peer, nullptr);
    QSignalSpy removals(&model, &Model::requestRemoveCollaborationItems);
    // The model passes the source's request on under its own signal, with the user number as first
    // argument.
    Q_EMIT peer->requestRemoveCollaborationItems(5, {});
    ASSERT_EQ(removals.count(), 1);
    EXPECT_EQ(removals.first().first().toInt(), 5);
    // Only the change to false ends the following; true leaves peer 5 in place.
    Q_EMIT peer->enabledChanged(true);
    EXPECT_EQ(model.collaborationUserNo(), 5);
    Q_EMIT peer->enabledChanged(false);
    // -1 is the number of a model that follows nobody.
    EXPECT_EQ(model.collaborationUserNo(), -1);
    EXPECT_EQ(model.trackingType(), AbstractTrackingSource::None);
    EXPECT_TRUE(model.lipSyncEnabled());
    // One change from None to the peer and one back to None.
    EXPECT_EQ(types.count(), 2);
}

TEST_F(SceneTest, SceneManagerHotkeysAndGeneralActions)
{
    Vevo::SceneManager manager(nullptr);
    EXPECT_EQ(manager.objectName(), QStringLiteral("Scene Manager"));

    Vevo::HotkeysManager hotkeys(nullptr);

    // The manager is the QObject parent of these actions, so they must be declared after it.
    // Locals are destroyed in reverse order, which lets the actions leave the parent first; the
    // other way round the manager would delete an object that lives on the stack.
    Vevo::GeneralActions actions(settings, &hotkeys, &manager);
    EXPECT_EQ(actions.settings(), settings);
    EXPECT_EQ(actions.hotkeysManager(), &hotkeys);
    EXPECT_EQ(actions.parent(), &manager);
}

} // namespace
} // namespace scenetest

namespace scenetest
{
namespace
{

// The weight of the newest sample of one id under one key of the model's estimator.
float pushedWeight(Vevo::Model& model, const QString& key, const char* id)
{
    const auto& samples = model.estimator().inputs[key].samples[QLatin1String(id)];
    // -1 stands for "no sample", so a missing id fails the caller's comparison instead of calling
    // last() on an empty list.
    return samples.isEmpty() ? -1.0f : samples.last().weight;
}

TEST_F(SceneTest, LipSyncSamplesOutweighTheCameraByTheirVowelSum)
{
    // One round: two vowel values and the weight their sum must give. The expected weights fit
    // 10^(2 * sum - 1) with the sum capped at 1: 0 gives 0.1, 0.25 + 0.25 gives 1, 0.5 + 0.5 gives
    // 10, and 1 + 1 stays at 10.
    struct Case
    {
        float a;
        float o;
        float weight;
    };
    Vevo::Model model(nullptr, false, nullptr);
    const QString key = QStringLiteral("Microphone");
    for (const Case& c :
         {Case{0.0f, 0.0f, 0.1f}, Case{0.25f, 0.25f, 1.0f}, Case{0.5f, 0.5f, 10.0f}, Case{1.0f, 1.0f, 10.0f}})
    {
        const Framework::SourceParameters vowels{{QStringLiteral("LipSyncMouthA"), c.a},
                                                 {QStringLiteral("LipSyncMouthO"), c.o}};
        EXPECT_NEAR(Vevo::Model::lipSyncSampleWeight(vowels), c.weight, 1e-5f);
        model.pushLipSyncValues(vowels);
        // The pushed sample must carry the weight the static function computed. All rounds share
        // one model, which is why the helper reads the last sample.
        EXPECT_NEAR(pushedWeight(model, key, "LipSyncMouthA"), c.weight, 1e-5f);
    }
    EXPECT_EQ(model.estimator().inputs[key].correctionDuration(), 50.0f);

    // No lip sync, no samples.
    Vevo::Model silent(nullptr, false, nullptr);
    // Needs a fresh model, since the first one already holds the "Microphone" input.
    silent.setLipSyncEnabled(false);
    silent.pushLipSyncValues({{QStringLiteral("LipSyncMouthA"), 1.0f}});
    EXPECT_FALSE(silent.estimator().inputs.contains(key));
}

TEST_F(SceneTest, HandsSamplesGoUnderOneKeyWeightedPerHand)
{
    Vevo::Model model(nullptr, false, nullptr);
    const QString key = QStringLiteral("Hands");
    // No hand found: every group counts 0.1.
    model.pushHandsValues({{QStringLiteral("HandLeftFound"), 0.0f},
                           {QStringLiteral("HandRightFound"), 0.0f},
                           {QStringLiteral("HandBothFound"), 0.0f}});
    // A found value of 0 still yields a weight of 0.1, not 0.
    EXPECT_FLOAT_EQ(pushedWeight(model, key, "HandLeftFound"), 0.1f);
    EXPECT_FLOAT_EQ(pushedWeight(model, key, "HandRightFound"), 0.1f);
    EXPECT_FLOAT_EQ(pushedWeight(model, key, "HandBothFound"), 0.1f);

    // The left hand sure, the right one half; ids of other groups are dropped.
    model.pushHandsValues({{QStringLiteral("HandLeftFound"), 1.0f},
                           {QStringLiteral("HandRightFound"), 0.5f},
                           {QStringLiteral("Pitch"), 10.0f}});
    // Each hand is weighted by its own found value, so 1.0 and 0.5 arrive side by side from one
    // push.
    EXPECT_FLOAT_EQ(pushedWeight(model, key, "HandLeftFound"), 1.0f);
    EXPECT_FLOAT_EQ(pushedWeight(model, key, "HandRightFound"), 0.5f);
    EXPECT_FALSE(model.estimator().inputs[key].samples.contains(QStringLiteral("Pitch")));
    // The dropped "Pitch" must not open an input of its own either.
    EXPECT_EQ(model.estimator().inputs.size(), 1);
}

} // namespace
} // namespace scenetest

namespace scenetest
{
namespace
{

TEST_F(SceneTest, AWaitingPhoneSourceNamesThePhoneOnceItConnectsAndAnErrorDropsIt)
{
    Vevo::Model model(nullptr, false, nullptr);
    QSignalSpy ids(&model, &Vevo::Model::mobileUserIdChanged);
    QSignalSpy errors(&model, &Vevo::Model::sourceErrorOccured);
    model.setMobileWaiting();
    auto* waiting = model.findChild<Vevo::MobileReceiveSource*>();
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(model.isMobileWaiting());
    waiting->acceptPhone(QStringLiteral("192.0.2.7"));
    // The first signal comes from setMobileWaiting and carries an empty id, the second from the
    // phone being accepted. Both spies are therefore created before the waiting starts.
    ASSERT_EQ(ids.count(), 2);
    EXPECT_EQ(ids.at(0).at(0).toString(), QString());
    EXPECT_EQ(ids.at(1).at(0).toString(), QStringLiteral("192.0.2.7"));
    EXPECT_EQ(model.mobileUserId(), QStringLiteral("192.0.2.7"));

    // Its samples go under the phone's key.
    Q_EMIT waiting->parametersChanged({{QStringLiteral("Yaw"), 3.0f}});
    // The key is "Mobile" followed by the phone's id, so it depends on the id having been set by
    // the acceptance above.
    EXPECT_TRUE(model.estimator().inputs.contains(QStringLiteral("Mobile192.0.2.7")));

    // The same phone again changes nothing; another one replaces the source.
    model.setMobileUserId(QStringLiteral("192.0.2.7"));
    EXPECT_EQ(ids.count(), 2);
    // A QPointer turns null when its object is destroyed, which proves the deletion; the raw
    // pointer dangles after the flush and must not be used again.
    QPointer<Vevo::MobileReceiveSource> replaced(waiting);
    model.setMobileUserId(QStringLiteral("192.0.2.8"));
    // Has to come before findChild, which could otherwise return the replaced source instead of
    // the new one.
    flushDeletes();
    EXPECT_TRUE(replaced.isNull());
    auto* phone = model.findChild<Vevo::MobileReceiveSource*>();
    ASSERT_NE(phone, nullptr);

    // The phone's buttons reach the model's key-bound actions.
    {
        LogCapture log;
        // An unknown key makes each action log its own warning, so the log shows which action a
        // signal reached without any hotkey being set up. Clicked triggers, pressed activates and
        // released deactivates, and the list below expects that order.
        const QKeyCombination none(Qt::Key_unknown);
        Q_EMIT phone->keyClicked(none);
        Q_EMIT phone->keyPressed(none);
        Q_EMIT phone->keyReleased(none);
        EXPECT_EQ(log.lines(QtWarningMsg), (QStringList{"trigger action with unknown key!",
                                                        "activate hotkey trigger with unknown key!",
                                                        "deactivate hotkey trigger with unknown key!"}));
    }

    // A source that fails mid-run is dropped and reported once.
    Q_EMIT phone->errorOccurred(QStringLiteral("the phone went away"));
    EXPECT_EQ(model.trackingType(), AbstractTrackingSource::None);
    EXPECT_EQ(model.mobileUserId(), QString());
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), QStringLiteral("the phone went away"));
    // The failed source is only scheduled for deletion, so it can still emit here. The model no
    // longer listens to it, and the error count stays at 1. After the flush below this pointer is
    // no longer valid.
    Q_EMIT phone->errorOccurred(QStringLiteral("again"));
    EXPECT_EQ(errors.count(), 1);
    flushDeletes();
    EXPECT_EQ(model.findChild<Vevo::MobileReceiveSource*>(), nullptr);

    // A new phone after the failure.
    model.setMobileUserId(QStringLiteral("192.0.2.9"));
    // A failure does not block the model: the next phone becomes the source as usual.
    EXPECT_EQ(model.trackingType(), AbstractTrackingSource::MobileNetwork);
}

} // namespace
} // namespace scenetest
