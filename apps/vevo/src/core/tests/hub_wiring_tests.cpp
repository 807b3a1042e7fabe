/*
 * Checks the connections the hub makes between its parts: settings to process-wide static values,
 * managers to their settings in both directions, and a stored scene snapshot or a collaboration
 * signal to scenes and models. The tests change one end, through a setter or by emitting a
 * manager's signal directly, and read the other end straight afterwards. Restore tests first put a
 * snapshot into the settings and then call restoreScene(). Several of the values are static, so a
 * change made here lasts until something sets them again.
 */
#include "core/vevo_core.hpp"

#include "hub_fixture.hpp"

#include "collaboration/collaboration_manager.hpp"
#include "collaboration/network_updater.hpp"
#include "input/lip_sync_manager.hpp"
#include "input/mobile_manager.hpp"
#include "interfaces/vevo_json_compatibility_interface.hpp"
#include "online/download_manager.hpp"
#include "output/syphon_manager.hpp"
#include "scene/item.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"
#include "tracking/analyzer_threads.hpp"
#include "tracking/tests/plugin_folder.hpp"
#include "tracking/vevo_json_converter.hpp"

#include <framework/loading/model_folder.hpp>
#include <framework/pipeline/auto_blinker.hpp>
#include <framework/pipeline/source_parameters_estimator.hpp>
#include <framework/pipeline/vevo_settings.hpp>

#include <QDate>
#include <QSignalSpy>

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using Framework::AutoBlinker;
using Framework::SourceParametersEstimator;
using vevo::testsupport::LogCapture;

// Case-sensitive substring match; false for an empty list.
bool hasText(const QStringList& texts, const QString& part)
{
    return std::any_of(texts.begin(), texts.end(), [&](const QString& text) { return text.contains(part); });
}

// Counts texts, not occurrences: a text that has the part twice adds 1.
int countText(const QStringList& texts, const QString& part)
{
    return int(
        std::count_if(texts.begin(), texts.end(), [&](const QString& text) { return text.contains(part); }));
}

class HubWiringTest : public Testing::HubTest
{
protected:
    // The own models of the one scene there is.
    QList<Model*> restoredModels() const
    {
        // Any other number of scenes gives an empty list, so a test that expects one model also
        // fails when the scene is missing or doubled.
        const QList<Scene*> scenes = hub->scenes();
        return scenes.size() == 1 ? scenes.first()->modelsExcludeItem() : QList<Model*>();
    }

    // A copy of the sample character in a folder of its own, so that records can tell models apart.
    QString copySample(const QString& name)
    {
        const QString folder = environment.home.filePath(name);
        Testing::AppEnvironment::copyTree(QStringLiteral(VEVO_SAMPLE_MODEL_DIR), folder);
        // The file name is the same in each copy; the folder name alone makes the path unique.
        return folder + QStringLiteral("/vevo_sample.model3.json");
    }
};

TEST_F(HubWiringTest, ProcessWideValuesFollowTheSettings)
{
    Settings* settings = hub->settings();
    EXPECT_EQ(NetworkUpdater::interval, std::chrono::milliseconds(33));

    settings->setInputCorrectionLevel(42);
    EXPECT_EQ(SourceParametersEstimator::inputCorrectionLevel, 42);

    // Blink sync off is 0 whatever the range; on again brings the stored range back.
    settings->setBlinkSyncRange(0.4f);
    settings->setBlinkSyncEnabled(true);
    EXPECT_FLOAT_EQ(SourceParametersEstimator::blinkSync, 0.4f);
    settings->setBlinkSyncEnabled(false);
    EXPECT_FLOAT_EQ(SourceParametersEstimator::blinkSync, 0.0f);
    // Set while off: the new range is stored but the static value stays 0 until the switch goes
    // on, when 0.6 and not the earlier 0.4 appears.
    settings->setBlinkSyncRange(0.6f);
    EXPECT_FLOAT_EQ(SourceParametersEstimator::blinkSync, 0.0f);
    settings->setBlinkSyncEnabled(true);
    EXPECT_FLOAT_EQ(SourceParametersEstimator::blinkSync, 0.6f);

    // A frequency changed while automatic blinking is off is applied once it is switched on.
    settings->setAutoBlinkEnabled(false);
    settings->setAutoBlinkFrequency(0.9f);
    EXPECT_FLOAT_EQ(AutoBlinker::frequency, 0.0f);
    settings->setAutoBlinkEnabled(true);
    EXPECT_FLOAT_EQ(AutoBlinker::frequency, 0.9f);

    // Flipping the current value guarantees a change whatever the default is, so the values can't
    // agree just because nothing moved.
    settings->setAutoBlinkIfNoTracking(!settings->autoBlinkIfNoTracking());
    EXPECT_EQ(AutoBlinker::enableIfNoTracking, settings->autoBlinkIfNoTracking());

    hub->lipSyncManager()->setBlendWithCamera(!hub->lipSyncManager()->blendWithCamera());
    EXPECT_EQ(SourceParametersEstimator::mouthToLipSync, hub->lipSyncManager()->blendWithCamera());
}

TEST_F(HubWiringTest, SyphonOutputAndItsSettingFollowEachOther)
{
    Settings* settings = hub->settings();
    Syphon::Manager* syphon = hub->syphonManager();
    settings->setSyphonEnabled(true);
    EXPECT_TRUE(syphon->enabled());
    // From here each step flips the state left by the one before, first twice through the manager
    // and then through the setting, so a link missing in either direction would show.
    syphon->setEnabled(false);
    EXPECT_FALSE(settings->syphonEnabled());
    syphon->setEnabled(true);
    EXPECT_TRUE(settings->syphonEnabled());
    settings->setSyphonEnabled(false);
    EXPECT_FALSE(syphon->enabled());
}

TEST_F(HubWiringTest, APhonePortChangeRefusedWhileTheLinkRunsLeavesTheRunningPort)
{
    Settings* settings = hub->settings();
    MobileManager* mobile = hub->mobileNetworkManager();
    EXPECT_EQ(mobile->udpPort(), settings->port());

    settings->setWifiMobileEnabled(true);
    ASSERT_TRUE(mobile->isUdpRunning());
    // A busy port moves the link to a free one, and the setting follows.
    const int running = mobile->udpPort();
    EXPECT_EQ(settings->port(), running);
    settings->setWifiMobileEnabled(true); // already running: nothing starts twice
    // While the link runs the request is refused, and the setting is put back to the port in use
    // instead of keeping a number nothing listens on.
    settings->setPort(running + 1);
    EXPECT_EQ(settings->port(), running);
    EXPECT_EQ(mobile->udpPort(), running);

    // Stopping the link through the manager turns the setting off; a new port is then taken.
    mobile->stopUdp();
    EXPECT_FALSE(settings->wifiMobileEnabled());
    // The same number as the refused one, which shows that the running link was the reason and not
    // the port itself.
    settings->setPort(running + 1);
    EXPECT_EQ(mobile->udpPort(), running + 1);
    EXPECT_EQ(settings->port(), running + 1);

    mobile->setUdpBeaconEnabled(!settings->wifiMobileBeaconEnabled());
    EXPECT_EQ(settings->wifiMobileBeaconEnabled(), mobile->udpBeaconEnabled());
}

TEST_F(HubWiringTest, TheCataloguesNewEntriesRaiseTheirFlagsAndDownloadsAreInstalled)
{
    Settings* settings = hub->settings();
    const QString today = QDate::currentDate().toString("yyyyMMdd");
    // arg() replaces every %1, so three entries carry today's date and the others one from 2020.
    // Entries of today count as new, and the flags are kept per type.
    const QByteArray catalogue = QStringLiteral(R"({
        "models": [{"name": "Old model", "file": "old_model.zip", "date": "20200101"}],
        "items": [{"name": "Still", "file": "still.zip", "date": "%1", "type": "still"},
                  {"name": "Old tavrin", "file": "tavrin.zip", "date": "20200101", "type": "tavrin"}],
        "backgrounds": [{"name": "Clip", "file": "clip.mp4", "date": "%1", "type": "video"}],
        "effects": [{"name": "Glow", "file": "glow.zip", "date": "%1"}]
    })")
                                     .arg(today)
                                     .toUtf8();
    ASSERT_TRUE(hub->downloadManager()->setUpdateInfoJson(catalogue));
    EXPECT_TRUE(settings->hasNewStillItem());
    // An old entry raises no flag (tavrin, model), and neither does a type without an entry
    // (animated, image).
    EXPECT_FALSE(settings->hasNewTavrinItem());
    EXPECT_FALSE(settings->hasNewAnimatedItem());
    EXPECT_FALSE(settings->hasNewModel());
    EXPECT_TRUE(settings->hasNewVideoBackground());
    EXPECT_FALSE(settings->hasNewImageBackground());
    EXPECT_TRUE(settings->hasNewEffect());

    QSignalSpy registered(settings, &Settings::backgroundRegistered);
    const QByteArray png = Testing::pngBytes(4, 4, QImage::Format_RGB32);
    // Emitting the signal by hand takes the place of a finished download, so no network is used
    // and the hub's handler gets the bytes directly.
    emit hub->downloadManager()->backgroundDownloaded(QUrl("https://example.invalid/backgrounds/sky.png"),
                                                      png);
    EXPECT_EQ(registered.count(), 1);
}

TEST_F(HubWiringTest, AConverterThatThrowsIsAFailedDocumentOfTheModelLoadNotACrash)
{
    // A compatibility plug-in that reads 2.0, writes 3.0 and fails on every document.
    class Throwing : public Plugin::VevoJsonCompatibilityInterface
    {
    public:
        Plugin::Version version() const override { return {}; }
        QString pluginName() const override { return QStringLiteral("throwing"); }
        // Throws for any document, so the exception has to be stopped somewhere between here and
        // addScene(). Its text is looked for in the log below.
        QByteArray convert(const QByteArray&, FormatVersion) const override
        {
            throw std::runtime_error("conversion went wrong");
        }
        QList<FormatVersion> readableFormatVersions() const override { return {{2, 0}}; }
        QList<FormatVersion> writableFormatVersions() const override { return {{3, 0}}; }
    };
    auto converter = std::make_shared<VevoJsonConverter>();
    converter->plugin = std::make_shared<Throwing>();
    Framework::VevoSettings::setConverter(converter);

    const QString path = copySample("old_format");
    QFile document(QFileInfo(path).dir().filePath("vevo_sample.vevo.json"));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Version 2.0 is in the plug-in's readable list, so the document goes to convert(). The file
    // is rewritten in the copy, leaving the sample as it is.
    document.write(R"({"major":2,"minor":0})");
    document.close();

    LogCapture log;
    Model* model = nullptr;
    EXPECT_NO_THROW(model = std::get<1>(hub->addScene(QUrl::fromLocalFile(path))));
    // The converter is process-wide, so it is taken out right after the load, before the results
    // are looked at.
    Framework::VevoSettings::setConverter(nullptr);
    // The failure costs the one document: the model itself still loads.
    EXPECT_NE(model, nullptr);
    EXPECT_TRUE(hasText(log.lines(QtWarningMsg), "conversion went wrong"));
}

TEST_F(HubWiringTest, RestoreCountsRecordsNotLoadedModels)
{
    // Record 0: the sample with a broken moc3; records 1 and 2: two intact copies.
    const QString corrupt = copySample("corrupt");
    {
        QFile moc(QFileInfo(corrupt).dir().filePath("vevo_sample.moc3"));
        ASSERT_TRUE(moc.open(QIODevice::ReadWrite));
        const QByteArray bytes = moc.readAll();
        // Empties the file and writes back the first third, for example 100 of 300 bytes, so the
        // moc3 exists but is cut short.
        moc.resize(0);
        moc.seek(0);
        moc.write(bytes.left(bytes.size() / 3));
    }
    const QString first = copySample("first");
    const QString second = copySample("second");
    const QString picture = environment.home.filePath("pin.png");
    QImage pin(8, 8, QImage::Format_ARGB32);
    pin.fill(Qt::red);
    ASSERT_TRUE(pin.save(picture));

    // A drawable of the sample and a triangle of it, for the attachment.
    QString drawableId;
    std::array<int, 3> triangle{0, 0, 0};
    {
        // A throwaway scene loads the copy to learn a real drawable ID and three vertex indices
        // that form its first triangle. It is removed before the restore, after which exactly one
        // scene is expected.
        Scene* probe = hub->addScene();
        Model* model = probe->addModel(QUrl::fromLocalFile(first)).value();
        Framework::Drawable* drawable = model->drawable(0);
        ASSERT_NE(drawable, nullptr);
        drawableId = drawable->id();
        const QList<unsigned short> indices = drawable->indices();
        triangle = {indices[0], indices[1], indices[2]};
        ASSERT_TRUE(hub->removeScene(probe));
        Testing::flushDeletes();
    }

    Settings::SceneDisplayInfo info;
    info.matrix.translate(1, 2);
    // The order sets the record numbers: corrupt is 0, first is 1, second is 2. The last two load,
    // and they become models[0] and models[1].
    for (const QString& path : {corrupt, first, second})
    {
        Ini::Model record;
        record.path = path;
        record.lipSyncEnabled = false;
        info.models.append(record);
    }
    Ini::Item attached;
    attached.path = picture;
    // Means record 1, the copy named first. Counting loaded models instead would pick second.
    attached.modelIndex = 1;
    attached.drawableId = drawableId;
    attached.index = triangle;
    // The three weights sum to 1 (0.2 + 0.3 + 0.5), which gives a point inside the triangle.
    attached.weight = QVector3D(0.2f, 0.3f, 0.5f);
    attached.controlWeight = attached.weight;
    attached.wrapTargetModelIndex = 2;
    attached.interlayerTargetModelIndex = 2;
    Ini::Item noDrawable = attached;
    noDrawable.drawableId.clear();
    Ini::Item pastTheEnd = attached;
    // Records run from 0 to 2, so 3 is the first index past the end.
    pastTheEnd.modelIndex = 3;
    Ini::Item missing = attached;
    missing.path = environment.home.filePath("gone.png");
    info.items = {attached, noDrawable, pastTheEnd, missing};
    info.effect = QJsonObject{{"name", "restored"}};
    // Stored after the probe scene is removed, because removing a scene leaves its own snapshot in
    // the settings.
    hub->settings()->setSceneDisplayInfo(info);

    QSignalSpy added(hub.get(), &VevoCore::sceneAdded);
    LogCapture log;
    hub->restoreScene();

    ASSERT_EQ(hub->scenes().size(), 1);
    ASSERT_EQ(added.count(), 1);
    Scene* scene = hub->scenes().first();
    EXPECT_EQ(scene->localMatrix(), info.matrix);
    const QList<Model*> models = scene->modelsExcludeItem();
    ASSERT_EQ(models.size(), 2);
    EXPECT_EQ(models[0]->url(), QUrl::fromLocalFile(first));
    EXPECT_EQ(models[1]->url(), QUrl::fromLocalFile(second));
    EXPECT_FALSE(models[0]->lipSyncEnabled());

    const QStringList warnings = log.lines(QtWarningMsg);
    EXPECT_TRUE(hasText(warnings, "Failed to load! " + QUrl::fromLocalFile(corrupt).toString()));
    EXPECT_TRUE(hasText(warnings, "Failed to load model!"));
    EXPECT_EQ(countText(warnings, "Invalid drawable ID!!"), 1);
    // Two attachments fail, for the cleared drawable ID and for the index past the end. Both items
    // stay in the scene without a parent. The one whose file is missing is not created, so four
    // records give three items.
    EXPECT_EQ(countText(warnings, "Failed to attach model!!"), 2);

    // Index 1 is the first intact copy, though it is the scene's first model.
    const QList<Item*> items = scene->items();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0]->parentModel(), models[0]);
    EXPECT_EQ(items[0]->interlayerTargetModelId(), models[1]->id());
    // Pictures have no wrap option.
    EXPECT_FALSE(items[0]->wrapTargetModelId().isValid());
    EXPECT_EQ(items[1]->parentModel(), nullptr);
    EXPECT_EQ(items[2]->parentModel(), nullptr);
    // Restoring must not count as an edit. An item without settings passes as well.
    EXPECT_FALSE(items[0]->vevoSettings() && items[0]->vevoSettings()->isEdited());
}

TEST_F(HubWiringTest, WithoutAutoCameraOnlyTheLipSyncSwitchIsRestored)
{
    // A hub whose face and hands trackers are the test plug-ins, which track nothing.
    Tavrin::Selvo::Testing::PluginFolder trackers;
    trackers.add(QStringLiteral("vevo_test_face_mesh"));
    trackers.add(QStringLiteral("vevo_test_hands"));
    // Without this reset the assignment below would build the new hub before destroying the old
    // one, and two would exist at once.
    hub.reset();
    Testing::flushDeletes();
    hub =
        std::make_unique<VevoCore>(&network, std::make_unique<Testing::MemorySecretStore>(), trackers.root());
    const QString path = copySample("model");
    Ini::Model record;
    record.path = path;
    // The record asks for a phone, a camera, a hand camera and motion capture at once, so the two
    // passes below show which of them are applied.
    record.usingMobile = true;
    record.cameraId = "cam0";
    record.handCameraId = "hands0";
    record.usingMocopi = true;
    record.lipSyncEnabled = false;
    Settings::SceneDisplayInfo info;
    info.models = {record};
    hub->settings()->setSceneDisplayInfo(info);

    hub->settings()->setAutoCamera(false);
    hub->restoreScene();
    ASSERT_EQ(restoredModels().size(), 1);
    Model* model = restoredModels().first();
    EXPECT_EQ(model->trackingType(), AbstractTrackingSource::None);
    EXPECT_TRUE(model->cameraDeviceId().isEmpty());
    EXPECT_TRUE(model->handTrackingDeviceId().isEmpty());
    EXPECT_FALSE(model->isMocopiWaiting());
    EXPECT_FALSE(model->lipSyncEnabled());

    // With it, the phone wins over the camera; hands and motion capture still apply.
    hub->settings()->setAutoCamera(true);
    hub->removeScene(hub->scenes().first()); // leaves that scene's snapshot: put the record back
    hub->settings()->setSceneDisplayInfo(info);
    hub->restoreScene();
    ASSERT_EQ(restoredModels().size(), 1);
    model = restoredModels().first();
    EXPECT_EQ(model->trackingType(), AbstractTrackingSource::MobileNetwork);
    EXPECT_TRUE(model->cameraDeviceId().isEmpty());
    EXPECT_EQ(model->handTrackingDeviceId(), "hands0");
    EXPECT_TRUE(model->isMocopiWaiting());
    // The hub goes before trackers leaves scope, because its tracker plug-ins come from that
    // folder; then the analyzer threads are waited for.
    hub.reset();
    EXPECT_TRUE(AnalyzerThreads::quitAndWait(10000));
}

TEST_F(HubWiringTest, AnEmptySnapshotGivesAnEmptySceneWithTheEffect)
{
    Settings::SceneDisplayInfo info;
    info.matrix.translate(5, 5, 5);
    hub->settings()->setSceneDisplayInfo(info);
    hub->restoreScene();
    ASSERT_EQ(hub->scenes().size(), 1);
    EXPECT_TRUE(hub->scenes().first()->modelsExcludeItem().isEmpty());
    // With no models or items in the snapshot its matrix is not applied, unlike in the restore
    // with models above.
    EXPECT_NE(hub->scenes().first()->localMatrix(), info.matrix);
}

TEST_F(HubWiringTest, CollaborationArchivesEnterEveryScenesShowingTheParticipant)
{
    const QByteArray good = Framework::zip(QFileInfo(copySample("peer")));
    ASSERT_FALSE(good.isEmpty());
    QByteArray broken = good;
    broken.truncate(broken.size() / 2);

    QMatrix4x4 placement;
    placement.translate(0.5f, 0, 0);
    // Two scenes show participant 7, so a signal for that number is expected to act twice.
    auto [first, firstModel] = hub->addCollaborationScene(good, 7, placement);
    auto [second, secondModel] = hub->addCollaborationScene(good, 7, placement);
    Scene* other = hub->addScene();
    other->addModel(QUrl::fromLocalFile(copySample("own"))).value(); // not a participant's model
    CollaborationManager* collaboration = hub->collaborationManager();
    QSignalSpy failed(hub.get(), &VevoCore::collaborationSceneFailed);

    // Nobody shows participant 8: nothing happens.
    emit collaboration->tavrinModelReceived(8, good, placement);
    EXPECT_EQ(failed.count(), 0);
    EXPECT_EQ(first->findCollaborationModels(7), QList<Model*>{firstModel});

    // A placement unlike the first one, so collaborationMatrix() tells whether the new value
    // arrived.
    QMatrix4x4 moved;
    moved.translate(0, 0.25f, 0);
    emit collaboration->tavrinModelReceived(7, good, moved);
    EXPECT_EQ(failed.count(), 0);
    // One model and not two: the received model takes the old one's place.
    ASSERT_EQ(first->findCollaborationModels(7).size(), 1);
    ASSERT_EQ(second->findCollaborationModels(7).size(), 1);
    Model* replaced = first->findCollaborationModels(7).first();
    EXPECT_NE(replaced, firstModel);
    EXPECT_EQ(replaced->collaborationUserNo(), 7);
    EXPECT_EQ(replaced->collaborationMatrix(), moved);

    // A broken item archive is logged once per model shown; the models stay.
    {
        LogCapture log;
        QSignalSpy itemAdded(hub.get(), &VevoCore::itemAdded);
        emit collaboration->itemReceived(7, 1, broken, moved);
        EXPECT_EQ(countText(log.lines(QtWarningMsg), "Failed to add item from zip!!"), 2);
        EXPECT_EQ(itemAdded.count(), 0);
    }

    // A good item archive is attached to the participant's model in each scene.
    {
        const QString picture = environment.home.filePath("badge.png");
        QImage badge(8, 8, QImage::Format_ARGB32);
        badge.fill(Qt::green);
        ASSERT_TRUE(badge.save(picture));
        QSignalSpy itemAdded(hub.get(), &VevoCore::itemAdded);
        emit collaboration->itemReceived(7, 1, Framework::zip(QFileInfo(picture)), moved);
        ASSERT_EQ(itemAdded.count(), 2);
        // at(0).at(0) is the first argument of the first signal, which belongs to the item in the
        // first scene.
        EXPECT_EQ(itemAdded.at(0).at(0).value<Item*>()->collaborationParentModelId(), replaced->id());
    }

    // A broken model archive fails in both scenes, each reported; the other scene is untouched.
    emit collaboration->tavrinModelReceived(7, broken, moved);
    EXPECT_EQ(failed.count(), 2);
    // Unlike a broken item, a broken model costs the scene its participant: the earlier model is
    // gone and nothing replaces it.
    EXPECT_TRUE(first->findCollaborationModels(7).isEmpty());
    EXPECT_TRUE(second->findCollaborationModels(7).isEmpty());
    EXPECT_EQ(other->modelsExcludeItem().size(), 1);
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
