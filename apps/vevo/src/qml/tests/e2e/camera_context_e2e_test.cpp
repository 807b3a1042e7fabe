// The camera window's face reset as the application runs it: a sample character in a scene of the
// application core follows the stand-in camera, which plays a video of the upright astronaut,
// through the real face plug-in the host loads from the tree; the scene window's camera context
// watches the same camera. The reset stores the tracked roll as the neutral value under the
// plug-in's name and the camera's id, settings.ini keeps it, and the model's roll then reads as
// level.
#include "core/vevo_core.hpp"
#include "fixture_picture.hpp"
#include "interfaces/face_tracking_interface.hpp"
#include "qml/camera/adjuster_item.hpp"
#include "qml/camera/camera_context.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/folders.hpp"
#include "settings/ini_settings.hpp"
#include "settings/settings.hpp"
#include "settings/tests/app_environment.hpp"
#include "settings/tests/memory_secret_store.hpp"
#include "tracking/analyzer_threads.hpp"
#include "tracking/camera.hpp"

#include <framework/base/selvo_framework.hpp>

#include <vevo/testsupport/test_videos.hpp>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace Tavrin::Selvo;
using Vevo::Qml::AdjusterItem;

namespace
{

constexpr int patience = 120000;

AdjusterItem* row(const QList<QObject*>& rows, const QString& id)
{
    for (QObject* object : rows)
    {
        auto* item = qobject_cast<AdjusterItem*>(object);
        if (item && item->id() == id)
        {
            return item;
        }
    }
    return nullptr;
}

// Runs the scene's frames until the model's face values satisfy the test, or the time is up.
template <class Test> bool untilFace(Vevo::Scene& scene, Vevo::Model& model, Test test)
{
    return QTest::qWaitFor(
        [&]
        {
            scene.update(std::chrono::steady_clock::now());
            const Framework::SourceParameters values = model.sourceValues();
            return values.value(QStringLiteral("FaceFound")) > 0.5f && test(values);
        },
        patience);
}

TEST(CameraContextEndToEnd, TheFaceResetMakesTheTrackedRollTheStoredNeutral)
{
    Testing::AppEnvironment environment;
    ASSERT_TRUE(Framework::SelvoFramework::startUp());
    QDir().mkpath(Vevo::userCameraDir());
    const QString video = Vevo::userCameraDir() + QStringLiteral("/upright.avi");
    ASSERT_TRUE(vevo::testsupport::makeSlideVideo(
        video, {{Testing::fixturePicture(QStringLiteral("astronaut.png")), 3.0}}));
    const QString cameraId = Vevo::standInCameraId(video);

    // As the program sets it for its own browser; the tracker process inherits it.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    QNetworkAccessManager network;
    auto core = std::make_unique<Vevo::VevoCore>(&network, std::make_unique<Testing::MemorySecretStore>(),
                                                 QStringLiteral(VEVO_TREE_BIN "/plugins"));
    const auto plugin = core->currentFaceAnalyzer().lock();
    ASSERT_TRUE(plugin) << "the face plug-in loads from the tree";
    const QString pluginName = plugin->pluginName();
    Vevo::Scene* scene = core->addScene();
    Vevo::Model* model =
        scene->addModel(QUrl::fromLocalFile(QStringLiteral(VEVO_SAMPLE_MODEL_DIR "/vevo_sample.model3.json")))
            .value();
    ASSERT_NE(model, nullptr);
    scene->setSelection(model->id());
    ASSERT_TRUE(QTest::qWaitFor([&] { return Vevo::CameraHandler::findDeviceIndex(cameraId) >= 0; }, 10000));

    float tracked = 0.0f;
    {
        Vevo::Qml::CameraContext context(scene, nullptr);
        QSignalSpy previews(&context, &Vevo::Qml::CameraContext::previewUpdated);
        context.setWebCameraIndex(Vevo::CameraHandler::findDeviceIndex(cameraId));
        ASSERT_TRUE(context.usingWebCamera());
        AdjusterItem* roll = row(context.adjuster(), QStringLiteral("Roll"));
        AdjusterItem* found = row(context.adjuster(), QStringLiteral("FaceFound"));
        ASSERT_NE(roll, nullptr);
        ASSERT_NE(found, nullptr);

        // The rows show the monitoring source's values; no preview is painted while none is shown.
        ASSERT_TRUE(untilFace(*scene, *model, [](const auto&) { return true; }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return found->value() > 0.5f; }, patience));
        EXPECT_EQ(previews.count(), 0);
        QQuickItem output;
        context.setVideoOutput(&output);
        EXPECT_TRUE(QTest::qWaitFor([&] { return previews.count() > 0; }, patience))
            << "a shown preview repaints";

        tracked = roll->value();
        ASSERT_TRUE(context.calibrate());
        const Ini::Adjuster::Parameter stored =
            core->settings()->adjusterParameter(pluginName, cameraId, QStringLiteral("Roll"));
        EXPECT_NEAR(stored.defaultValue, tracked, 3.0f);
        EXPECT_EQ(roll->defaultValue(), stored.defaultValue);
        // The same picture gives the same roll: the shifted value the row shows is now level.
        QSignalSpy shown(roll, &AdjusterItem::valueChanged);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown.count() >= 5; }, patience));
        EXPECT_NEAR(roll->value(), 0.0f, 1.0f) << "tracked " << tracked;

        // The model's own source applies the stored neutral.
        EXPECT_TRUE(untilFace(*scene, *model,
                              [](const Framework::SourceParameters& values)
                              { return std::abs(values.value(QStringLiteral("Roll"))) < 3.0f; }));
        model->clearTrackingSource();
    }

    core.reset();
    EXPECT_TRUE(Vevo::AnalyzerThreads::quitAndWait(10000));
    // settings.ini keeps the neutral under the plug-in and the camera.
    QSettings file(Vevo::Settings::path(), QSettings::IniFormat);
    Ini::Settings written;
    Testing::MemorySecretStore secrets;
    written.load(file, QString(), secrets);
    const auto key = qMakePair(pluginName, cameraId);
    ASSERT_TRUE(written.adjusters.contains(key));
    bool rollFound = false;
    for (const Ini::Adjuster::Parameter& parameter : written.adjusters.value(key).parameters)
    {
        if (parameter.id == QStringLiteral("Roll"))
        {
            rollFound = true;
            EXPECT_NEAR(parameter.defaultValue, tracked, 3.0f);
        }
    }
    EXPECT_TRUE(rollFound);
    Framework::SelvoFramework::cleanUp();
}

} // namespace
