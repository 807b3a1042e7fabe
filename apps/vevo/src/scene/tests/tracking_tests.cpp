// The tracking set-up a model keeps, and the small managers of the scenes.

#include "scene_fixture.hpp"

#include "input/mobile_receive_source.hpp"
#include "scene/general_actions.hpp"
#include "scene/hotkeys_manager.hpp"

#include <QSignalSpy>

namespace scenetest
{
namespace
{

using Vevo::AbstractTrackingSource;
using Vevo::Model;

TEST_F(SceneTest, TrackingSetUpKeepsItsStateAndRefusesWhileLocked)
{
    Model model(nullptr, false, nullptr);
    QSignalSpy type(&model, &Model::trackingTypeChanged);
    EXPECT_EQ(model.trackingType(), AbstractTrackingSource::None);

    model.setCameraDeviceId(QStringLiteral("cam"));
    EXPECT_EQ(model.trackingType(), AbstractTrackingSource::WebCamera);
    EXPECT_EQ(model.cameraDeviceId(), QStringLiteral("cam"));
    model.setCameraDeviceId(QStringLiteral("cam"));
    EXPECT_EQ(type.count(), 1);
    model.setMobileWaiting();
    EXPECT_EQ(model.trackingType(), AbstractTrackingSource::MobileNetwork);
    EXPECT_TRUE(model.cameraDeviceId().isEmpty());
    model.setHandTrackingDeviceId(QStringLiteral("hands"));
    EXPECT_TRUE(model.isUsingHandTracking());
    model.setMocopiWaiting();
    EXPECT_TRUE(model.isMocopiWaiting());
    QSignalSpy lipSync(&model, &Model::lipSyncEnabledChanged);
    model.setLipSyncEnabled(false);
    model.setLipSyncEnabled(false);
    EXPECT_FALSE(model.lipSyncEnabled());
    EXPECT_EQ(lipSync.count(), 1);

    model.setTrackingLocked(true);
    LogCapture log;
    model.setCameraDeviceId(QStringLiteral("other"));
    model.setMobileWaiting();
    model.setHandTrackingDeviceId(QStringLiteral("other hands"));
    EXPECT_EQ(log.lines(QtWarningMsg), (QStringList{"Tracking Locked", "Tracking Locked"}));
    EXPECT_TRUE(log.contains(QtDebugMsg, QStringLiteral("Hand Tracking Device Locked")));
    EXPECT_EQ(model.trackingType(), AbstractTrackingSource::MobileNetwork);
    EXPECT_EQ(model.handTrackingDeviceId(), QStringLiteral("hands"));
    // Switching hand tracking off is allowed while locked.
    model.setHandTrackingDeviceId(QString());
    EXPECT_FALSE(model.isUsingHandTracking());
    EXPECT_TRUE(log.contains(QtInfoMsg, QStringLiteral("Set hand tracking device:")));
}

TEST_F(SceneTest, SceneManagerHotkeysAndGeneralActions)
{
    Vevo::SceneManager manager(nullptr);
    EXPECT_EQ(manager.objectName(), QStringLiteral("Scene Manager"));

    Vevo::HotkeysManager hotkeys(nullptr);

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
    return samples.isEmpty() ? -1.0f : samples.last().weight;
}

TEST_F(SceneTest, LipSyncSamplesOutweighTheCameraByTheirVowelSum)
{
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
        EXPECT_NEAR(pushedWeight(model, key, "LipSyncMouthA"), c.weight, 1e-5f);
    }
    EXPECT_EQ(model.estimator().inputs[key].correctionDuration(), 50.0f);

    // No lip sync, no samples.
    Vevo::Model silent(nullptr, false, nullptr);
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
    EXPECT_FLOAT_EQ(pushedWeight(model, key, "HandLeftFound"), 0.1f);
    EXPECT_FLOAT_EQ(pushedWeight(model, key, "HandRightFound"), 0.1f);
    EXPECT_FLOAT_EQ(pushedWeight(model, key, "HandBothFound"), 0.1f);

    // The left hand sure, the right one half; ids of other groups are dropped.
    model.pushHandsValues({{QStringLiteral("HandLeftFound"), 1.0f},
                           {QStringLiteral("HandRightFound"), 0.5f},
                           {QStringLiteral("Pitch"), 10.0f}});
    EXPECT_FLOAT_EQ(pushedWeight(model, key, "HandLeftFound"), 1.0f);
    EXPECT_FLOAT_EQ(pushedWeight(model, key, "HandRightFound"), 0.5f);
    EXPECT_FALSE(model.estimator().inputs[key].samples.contains(QStringLiteral("Pitch")));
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
    ASSERT_EQ(ids.count(), 2);
    EXPECT_EQ(ids.at(0).at(0).toString(), QString());
    EXPECT_EQ(ids.at(1).at(0).toString(), QStringLiteral("192.0.2.7"));
    EXPECT_EQ(model.mobileUserId(), QStringLiteral("192.0.2.7"));

    // Its samples go under the phone's key.
    Q_EMIT waiting->parametersChanged({{QStringLiteral("Yaw"), 3.0f}});
    EXPECT_TRUE(model.estimator().inputs.contains(QStringLiteral("Mobile192.0.2.7")));

    // The same phone again changes nothing; another one replaces the source.
    model.setMobileUserId(QStringLiteral("192.0.2.7"));
    EXPECT_EQ(ids.count(), 2);
    QPointer<Vevo::MobileReceiveSource> replaced(waiting);
    model.setMobileUserId(QStringLiteral("192.0.2.8"));
    flushDeletes();
    EXPECT_TRUE(replaced.isNull());
    auto* phone = model.findChild<Vevo::MobileReceiveSource*>();
    ASSERT_NE(phone, nullptr);

    // A source that fails mid-run is dropped and reported once.
    Q_EMIT phone->errorOccurred(QStringLiteral("the phone went away"));
    EXPECT_EQ(model.trackingType(), AbstractTrackingSource::None);
    EXPECT_EQ(model.mobileUserId(), QString());
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), QStringLiteral("the phone went away"));
    Q_EMIT phone->errorOccurred(QStringLiteral("again"));
    EXPECT_EQ(errors.count(), 1);
    flushDeletes();
    EXPECT_EQ(model.findChild<Vevo::MobileReceiveSource*>(), nullptr);

    // Locked, a phone is refused.
    model.setTrackingLocked(true);
    model.setMobileUserId(QStringLiteral("192.0.2.9"));
    EXPECT_EQ(model.trackingType(), AbstractTrackingSource::None);
}

} // namespace
} // namespace scenetest
