// The tracking set-up a model keeps, and the small managers of the scenes.

#include "scene_fixture.hpp"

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
