// Live scenes: the sample character loaded and animated, loads that fail leaving nothing behind,
// restore with placement and drawable overrides, snapshots, and a participant's model and items.

#include "scene_fixture.hpp"

#include "scene/expression_action.hpp"
#include "scene/motion_action.hpp"

#include <framework/model/drawable.hpp>
#include <framework/model/parameter.hpp>
#include <framework/pipeline/source_attributes.hpp>
#include <framework/pipeline/vevo_settings.hpp>
#include <framework/rendering/scene_renderer.hpp>
#include <framework/script/script_model.hpp>

#include <modelkit/modelkit.h>
#include <vantor_user_model.hpp>

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>

namespace scenetest
{
namespace
{

using Vevo::Model;
using Vevo::Scene;

// Loads the sample character into live scenes and follows it through frames, snapshots and
// exchange with other participants. The small helpers at the top build placement matrices and
// compare matrices and parameter values. One group of tests checks loading and its failures,
// another restores a scene from its own snapshot, and another adds a participant's model and items
// from archives. Near the end, Frames drives a model directly with clocks of its own, so that
// tracking and blinking run on known time steps.
QMatrix4x4 placement(float x, float y, float scale)
{
    QMatrix4x4 m;
    // Qt multiplies each step on the right, so translating first keeps the offset unscaled: x =
    // 0.25 with scale 0.8 stays 0.25. In the other order it would become 0.2.
    m.translate(x, y);
    m.scale(scale, scale);
    return m;
}

// Placements are two-dimensional: the x and y rows and columns and the translation count.
void expectNear(const QMatrix4x4& actual, const QMatrix4x4& expected)
{
    // constData is column-major: 0, 1 and 4, 5 are the x and y rows of the first two columns, and
    // 12, 13 hold the translation.
    for (int i : {0, 1, 4, 5, 12, 13})
        EXPECT_NEAR(actual.constData()[i], expected.constData()[i], 1e-4f) << "element " << i;
}

// Copies the values, so a list taken before some frames can be compared with one taken after them.
QList<float> parameterValues(const Model& model)
{
    QList<float> values;
    for (const Framework::Parameter* p : model.parameters())
        values << p->value();
    return values;
}

TEST_F(SceneTest, IsNamedAndDrawsThroughItsRendererAtTheSettingsMaskSize)
{
    // Set before the scene exists, to show that a new renderer starts from the settings. The
    // second change below shows that it also follows them later.
    settings->setMaskTextureSize(QSize(1024, 1024));
    Scene* scene = newScene();
    EXPECT_EQ(scene->objectName(), QStringLiteral("selvo VEVO Scene"));
    EXPECT_EQ(scene->settings(), settings);
    // A scene from newScene has settings but no core; tests that need a core use newTrackerScene.
    EXPECT_EQ(scene->core(), nullptr);
    const auto renderers = scene->findChildren<Framework::Rendering::SceneRenderer*>();
    ASSERT_EQ(renderers.size(), 1);
    EXPECT_EQ(renderers.first()->modelMaskSize(), QSize(1024, 1024));
    settings->setMaskTextureSize(QSize(512, 256));
    EXPECT_EQ(renderers.first()->modelMaskSize(), QSize(512, 256));
}

TEST_F(SceneTest, SampleCharacterLoadsBecomesCurrentAndAnimatesOverFrames)
{
    Scene* scene = newScene();
    QStringList order;
    QObject::connect(scene, &Scene::currentModelChanged, [&order](Model*) { order << "current"; });
    QObject::connect(scene, &Scene::modelAdded, [&order](Model*) { order << "added"; });

    const Scene::ModelResult added = scene->addModel(sampleUrl());
    ASSERT_TRUE(added.has_value()) << added.error().errorString();
    Model* model = added.value();
    // Only these two signals are recorded here. The model is current before it is announced as
    // added.
    EXPECT_EQ(order, (QStringList{"current", "added"}));
    EXPECT_EQ(scene->currentModel(), model);
    EXPECT_EQ(scene->modelsExcludeItem(), QList<Model*>{model});
    EXPECT_EQ(model->drawOrder(), 0);
    EXPECT_EQ(model->url(), sampleUrl());
    EXPECT_FALSE(model->name().isEmpty());
    EXPECT_EQ(model->scene(), scene);
    EXPECT_EQ(model->findChildren<Framework::ScriptModel*>().size(), 1);

    // Without a mapping of its own the model follows the default connections.
    const Framework::VevoSettingsDocument* document = model->vevoSettings()->data();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->parameter.has_value());
    EXPECT_FALSE(document->parameter->trackingConnections.isEmpty());

    // The folder names the same model.
    const Scene::ModelResult fromFolder = scene->addModel(QUrl::fromLocalFile(sampleDir()));
    ASSERT_TRUE(fromFolder.has_value());
    // The folder is resolved to the model file inside it, so the URL read back is that of the file
    // and not the one passed in.
    EXPECT_EQ(fromFolder.value()->url(), sampleUrl());
    EXPECT_EQ(fromFolder.value()->drawOrder(), 1);
    // Takes the second copy out again, so the frames below run with one model in the scene.
    scene->removeModel(fromFolder.value());

    const QList<float> before = parameterValues(*model);
    runFrames(scene, 45);
    EXPECT_NE(parameterValues(*model), before) << "the idle motion moves the character";
    EXPECT_TRUE(model->userModel().modelTime > 1000.0f);
}

TEST_F(SceneTest, WithoutSettingsTheModelIsNotAdvanced)
{
    // A plain object as parent gives the manager nowhere to find settings, which is why settings()
    // is null on its scene.
    QObject bare;
    auto* manager = new Vevo::SceneManager(&bare);
    auto* scene = new Scene(manager);
    EXPECT_EQ(scene->settings(), nullptr);
    const Scene::ModelResult added = scene->addModel(sampleUrl());
    ASSERT_TRUE(added.has_value());
    const QList<float> before = parameterValues(*added.value());
    runFrames(scene, 10);
    // Loading works without settings, but the frames leave each parameter as it was, so even the
    // idle motion does not run.
    EXPECT_EQ(parameterValues(*added.value()), before);
    // Deleted by hand while its parent still lives. A QObject leaves its parent's child list when
    // destroyed, so bare does not delete it a second time.
    delete manager;
    flushDeletes();
}

TEST_F(SceneTest, ModelsThatFailToLoadLeaveNoModelAndNoSignal)
{
    // A sample folder whose moc3 is cut short and one whose moc3 is not a moc at all.
    const QString truncated = home.filePath(QStringLiteral("truncated"));
    const QString garbage = home.filePath(QStringLiteral("garbage"));
    for (const QString& folder : {truncated, garbage})
    {
        // The folders are built from the JSON files and the pictures, without the moc3, so that
        // the damaged moc3 is the one fault the loader meets in them.
        for (const modelkit::SampleFile& f : modelkit::sampleJsonFiles())
            writeBytes(folder + u'/' + QString::fromStdString(f.path), bytesOf(f.bytes));
        for (const QString& png : QDir(sampleDir()).entryList({QStringLiteral("*.png")}, QDir::Files))
            QFile::copy(sampleDir() + u'/' + png, folder + u'/' + png);
        for (const QString& sub : QDir(sampleDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        {
            for (const QString& file : QDir(sampleDir() + u'/' + sub).entryList({QStringLiteral("*.png")}))
            {
                // Runs only when a picture is found, so folders that hold none are not made here.
                QDir().mkpath(folder + u'/' + sub);
                QFile::copy(sampleDir() + u'/' + sub + u'/' + file, folder + u'/' + sub + u'/' + file);
            }
        }
    }
    const std::vector<uint8_t> moc = modelkit::writeMoc3(modelkit::sampleCharacter(), {.version = 6});
    const QString mocName = QDir(sampleDir()).entryList({QStringLiteral("*.moc3")}, QDir::Files).value(0);
    ASSERT_FALSE(mocName.isEmpty());
    // Keeps the first 900 bytes of a valid moc3, so the beginning reads well and the data ends too
    // early.
    writeBytes(truncated + u'/' + mocName, QByteArray(reinterpret_cast<const char*>(moc.data()), 900));
    // 4096 equal bytes, long enough that the content is refused and not merely the length.
    writeBytes(garbage + u'/' + mocName, QByteArray(4096, '\x5a'));
    const QString json = QFileInfo(sampleJson()).fileName();

    const struct
    {
        const char* what;
        QUrl url;
    } cases[] = {
        {"missing file", QUrl::fromLocalFile(home.filePath(QStringLiteral("nowhere/none.model3.json")))},
        {"folder without a model", QUrl::fromLocalFile(truncated + QStringLiteral("/motions"))},
        {"truncated moc3", QUrl::fromLocalFile(truncated + u'/' + json)},
        {"garbage moc3", QUrl::fromLocalFile(garbage + u'/' + json)},
    };
    Scene* scene = newScene();
    QSignalSpy added(scene, &Scene::modelAdded);
    QSignalSpy current(scene, &Scene::currentModelChanged);
    for (const auto& c : cases)
    {
        const Scene::ModelResult result = scene->addModel(c.url);
        ASSERT_FALSE(result.has_value()) << c.what;
        EXPECT_FALSE(result.error().errorString().empty()) << c.what;
        // Each URL goes through both ways of loading, adding and restoring, and neither may leave
        // a trace.
        const Scene::ModelResult restored = scene->restoreModel(c.url, QMatrix4x4(), 3, {});
        EXPECT_FALSE(restored.has_value()) << c.what;
    }
    // Neither is an archive of a model.
    EXPECT_FALSE(scene->addCollaborationModel(QByteArray("not an archive"), 1, QMatrix4x4()).has_value());
    EXPECT_FALSE(
        scene->addCollaborationModel(readBytes(garbage + u'/' + mocName), 1, QMatrix4x4()).has_value());

    // Half-built models may only be waiting for deletion, so the queue is emptied before the scene
    // is checked.
    flushDeletes();
    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(current.count(), 0);
    EXPECT_TRUE(scene->modelsIncludeItem().isEmpty());
    // Counts objects of each kind, so a leftover that is missing from the model lists would still
    // show.
    EXPECT_EQ(scene->count(Framework::Scene::All), 0);
    EXPECT_EQ(scene->currentModel(), nullptr);
}

TEST_F(SceneTest, WithoutTheLoaderALoadIsAnError)
{
    // The load manager is static and thus shared by all models, so it is cleared before the load
    // begins. Its absence is reported as an error value and not by a crash.
    Model::setLoadManager(nullptr);
    const Scene::ModelResult result = newScene()->addModel(sampleUrl());
    ASSERT_FALSE(result.has_value());
    EXPECT_NE(result.error().errorString().find("No model loader!"), std::string::npos);
}

TEST_F(SceneTest, RestoreTakesMatrixDrawOrderAndDrawableOverrides)
{
    Scene* scene = newScene();
    const QMatrix4x4 matrix = placement(0.25f, -0.1f, 0.8f);
    Ini::Model::Drawable hidden;
    Ini::Model::Drawable coloured;
    Ini::Model::Drawable missing;
    missing.id = QStringLiteral("NoSuchDrawable");
    missing.visible = false;
    {
        // A model outside any scene, loaded only to learn two drawable ids. The block ends its
        // life before the scene restores the same file.
        Model probe(nullptr, false, nullptr);
        // load returns an optional error, so no value means success.
        ASSERT_FALSE(probe.load(sampleUrl()).has_value());
        ASSERT_GE(probe.drawableCount(), 2);
        hidden.id = probe.drawable(0)->id();
        coloured.id = probe.drawable(1)->id();
    }
    // Each record sets only what it changes. The fields left unset must not touch the drawable:
    // coloured stays visible and gets no screen colour.
    hidden.visible = false;
    coloured.multiplyColor = QColor(200, 100, 50);
    coloured.itemAttachEnabled = false;

    LogCapture log;
    // The third record names a drawable the model lacks. It costs a warning, but the restore still
    // succeeds and the other two records apply.
    const Scene::ModelResult restored =
        scene->restoreModel(sampleUrl(), matrix, 7, {hidden, coloured, missing});
    ASSERT_TRUE(restored.has_value());
    Model* model = restored.value();
    EXPECT_EQ(model->drawOrder(), 7);
    expectNear(model->localMatrix(), matrix);
    EXPECT_FALSE(model->drawable(hidden.id)->isUserVisible());
    EXPECT_TRUE(model->drawable(coloured.id)->isUserVisible());
    EXPECT_EQ(model->drawable(coloured.id)->userMultiplyColor(), QColor(200, 100, 50));
    EXPECT_FALSE(model->drawable(coloured.id)->itemAttachEnabled());
    EXPECT_FALSE(model->drawable(coloured.id)->userScreenColor().has_value());
    EXPECT_TRUE(
        log.contains(QtWarningMsg, QStringLiteral("Drawable not found: \"NoSuchDrawable\" in model")));
}

TEST_F(SceneTest, SnapshotRoundTripRebuildsModelsItemsAndEffect)
{
    const QString picture = home.filePath(QStringLiteral("items/star.png"));
    QDir().mkpath(QFileInfo(picture).path());
    QImage star(16, 8, QImage::Format_ARGB32);
    star.fill(QColor(255, 220, 0));
    ASSERT_TRUE(star.save(picture));

    Scene* first = newTrackerScene();
    first->setLocalMatrix(placement(0.1f, 0.0f, 1.5f));
    const QMatrix4x4 modelMatrix = placement(-0.3f, 0.2f, 0.9f);
    Model* model = first->restoreModel(sampleUrl(), modelMatrix, 2, {}).value();
    ASSERT_NE(model->expression(1), nullptr);
    // Index 1 and not 0, so the recorded list {1} cannot be mistaken for a default.
    model->expression(1)->setActive(true);
    model->setCameraDeviceId(QStringLiteral("/dev/video0"));
    model->setHandTrackingDeviceId(QStringLiteral("/dev/video1"));
    // Waiting is enough for the snapshot to record motion capture as in use; no address is set
    // here.
    model->setMocopiWaiting();
    model->setLipSyncEnabled(false);
    // The one drawable that differs from its defaults. Only changed drawables are recorded, so the
    // list below has a single entry.
    model->drawable(0)->setUserVisible(false);
    const QMatrix4x4 itemMatrix = placement(0.4f, 0.4f, 0.25f);
    Vevo::Item* item = first->restoreItem(QUrl::fromLocalFile(picture), itemMatrix, 5).value();
    item->setLocked(true);
    const QJsonArray colour{
        QJsonObject{{"id", "Colorize"},
                    {"value", QJsonObject{{"blendMode", "Colorize"}, {"color", "#80ff0000"}}}},
        QJsonObject{{"id", "Brightness"}, {"value", QJsonObject{{"brightness", 0.5}, {"contrast", 0}}}},
        QJsonObject{{"id", "Saturation"}, {"value", QJsonObject{{"saturation", 1}}}}};
    const QJsonObject effect{{"major", 2},
                             {"minor", 1},
                             {"type", "selvo VEVO Effect"},
                             {"overall", QJsonObject{{"colorCorrection", colour}}}};
    first->restoreEffect(effect);

    const Vevo::Settings::SceneDisplayInfo info = first->createDisplayInfo();
    expectNear(info.matrix, first->localMatrix());
    ASSERT_EQ(info.models.size(), 1);
    const Ini::Model& m = info.models.first();
    EXPECT_EQ(m.path, sampleJson());
    expectNear(m.matrix, modelMatrix);
    EXPECT_EQ(m.order, 2);
    // Active expressions are recorded by index, which is what applyActions takes when the scene is
    // rebuilt.
    EXPECT_EQ(m.actExpIndices, QList<int>{1});
    EXPECT_EQ(m.motions.size(), model->motionCount());
    EXPECT_FALSE(m.usingMobile);
    EXPECT_EQ(m.cameraId, QStringLiteral("/dev/video0"));
    EXPECT_EQ(m.handCameraId, QStringLiteral("/dev/video1"));
    EXPECT_TRUE(m.usingMocopi);
    EXPECT_FALSE(m.lipSyncEnabled);
    ASSERT_EQ(m.drawables.size(), 1);
    EXPECT_EQ(m.drawables.first().id, model->drawable(0)->id());
    EXPECT_EQ(m.drawables.first().visible, std::optional<bool>(false));
    ASSERT_EQ(info.items.size(), 1);
    EXPECT_EQ(info.items.first().path, picture);
    EXPECT_EQ(info.items.first().order, 5);
    EXPECT_TRUE(info.items.first().locked);
    expectNear(info.items.first().matrix, itemMatrix);
    // The effect must come back equal key for key, so nothing may be added to or dropped from the
    // JSON passed to restoreEffect.
    EXPECT_EQ(info.effect, effect);

    // What the core does at the next start, record by record.
    Scene* second = newTrackerScene();
    // The second scene is built from info alone and never looks at the first scene, so a value
    // missing from the records would be missing from the second snapshot.
    second->setLocalMatrix(info.matrix);
    for (const Ini::Model& record : info.models)
    {
        // Matrix, order and drawables go in with the restore; actions, devices and switches are
        // applied afterwards, as they need the loaded model.
        Model* again =
            second->restoreModel(record.url(), record.matrix, record.order, record.drawables).value();
        again->applyActions(record.actExpIndices, record.actMtnIndices);
        again->setCameraDeviceId(record.cameraId);
        again->setHandTrackingDeviceId(record.handCameraId);
        if (record.usingMocopi)
            again->setMocopiWaiting();
        again->setLipSyncEnabled(record.lipSyncEnabled);
    }
    // The restore sets picture, placement and order, and load then brings the rest of the record,
    // such as the lock.
    for (const Ini::Item& record : info.items)
        second->restoreItem(record.url(), record.matrix, record.order).value()->load(record);
    second->restoreEffect(info.effect);

    // Taking a snapshot of the rebuilt scene and comparing it with the first closes the round
    // trip, so both directions are covered.
    const Vevo::Settings::SceneDisplayInfo back = second->createDisplayInfo();
    expectNear(back.matrix, info.matrix);
    ASSERT_EQ(back.models.size(), 1);
    EXPECT_EQ(back.models.first().path, m.path);
    expectNear(back.models.first().matrix, m.matrix);
    EXPECT_EQ(back.models.first().order, m.order);
    EXPECT_EQ(back.models.first().actExpIndices, m.actExpIndices);
    EXPECT_EQ(back.models.first().cameraId, m.cameraId);
    EXPECT_EQ(back.models.first().handCameraId, m.handCameraId);
    EXPECT_EQ(back.models.first().usingMocopi, m.usingMocopi);
    EXPECT_EQ(back.models.first().lipSyncEnabled, m.lipSyncEnabled);
    ASSERT_EQ(back.models.first().drawables.size(), 1);
    EXPECT_EQ(back.models.first().drawables.first().id, m.drawables.first().id);
    ASSERT_EQ(back.items.size(), 1);
    EXPECT_EQ(back.items.first().path, picture);
    EXPECT_EQ(back.items.first().order, 5);
    EXPECT_TRUE(back.items.first().locked);
    expectNear(back.items.first().matrix, itemMatrix);
    EXPECT_EQ(back.effect, effect);
}

TEST_F(SceneTest, ItemsAttachToADrawableAndRecordWhere)
{
    const QString picture = home.filePath(QStringLiteral("pin.png"));
    QImage pin(8, 8, QImage::Format_ARGB32);
    pin.fill(Qt::red);
    ASSERT_TRUE(pin.save(picture));
    Scene* scene = newScene();
    Model* model = scene->addModel(sampleUrl()).value();
    QSignalSpy itemAdded(scene, &Scene::itemAdded);
    Vevo::Item* item = scene->restoreItem(QUrl::fromLocalFile(picture), QMatrix4x4(), 3).value();
    ASSERT_EQ(itemAdded.count(), 1);
    EXPECT_EQ(scene->item(item->id()), item);
    EXPECT_EQ(scene->items(), QList<Vevo::Item*>{item});
    EXPECT_FALSE(scene->modelsIncludeItem().isEmpty());

    // A triangle of the first drawable with a drawable mesh.
    Framework::Drawable* drawable = model->drawable(0);
    ASSERT_NE(drawable, nullptr);
    const QList<unsigned short> indices = drawable->indices();
    // The next line reads three indices, so a drawable without a triangle has to stop the test
    // here.
    ASSERT_GE(indices.size(), 3);
    const std::array<int, 3> triangle{indices[0], indices[1], indices[2]};
    ASSERT_TRUE(model->attach(item, drawable->id(), triangle, QVector3D(0.2f, 0.3f, 0.5f),
                              QVector3D(0.2f, 0.3f, 0.5f), QVector2D(0.0f, 0.0f), QVector3D(1, 2, 3)));
    EXPECT_TRUE(model->isAttached(item));
    EXPECT_EQ(item->parentModel(), model);
    const Ini::Item record = item->save();
    // The record names the model by its index and not by its id; the only model in the scene has
    // index 0.
    EXPECT_EQ(record.modelIndex, 0);
    EXPECT_EQ(record.drawableId, drawable->id());
    EXPECT_EQ(record.index, triangle);
    // The last attachment value is not used, and records carry no rotation centre.
    EXPECT_EQ(record.rotationCenter, QVector3D());

    // An unknown drawable is refused with a warning.
    LogCapture log;
    EXPECT_FALSE(model->attach(item, QStringLiteral("Nope"), triangle, {}, {}, {}, {}));
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("Failed to attach")));

    QSignalSpy itemRemoved(scene, &Scene::itemRemoved);
    // Copied before the removal, because the signal carries the id and the item itself is about to
    // go.
    const Framework::SceneObjectId id = item->id();
    EXPECT_TRUE(scene->removeItem(item));
    EXPECT_FALSE(model->isAttached(item));
    ASSERT_EQ(itemRemoved.count(), 1);
    EXPECT_EQ(itemRemoved.first().first().value<Framework::SceneObjectId>(), id);
    // The removal is announced and the attachment undone first; the item list is checked after the
    // pending deletions have run.
    flushDeletes();
    EXPECT_TRUE(scene->items().isEmpty());
    EXPECT_FALSE(scene->removeItem(nullptr));
}

TEST_F(SceneTest, AParticipantsModelAndItemsFollowTheParticipant)
{
    const QByteArray zip = zipFolder(sampleDir());
    ASSERT_FALSE(zip.isEmpty());
    const QString pictures = home.filePath(QStringLiteral("hat"));
    QImage hat(8, 4, QImage::Format_ARGB32);
    hat.fill(Qt::blue);
    QDir().mkpath(pictures);
    ASSERT_TRUE(hat.save(pictures + QStringLiteral("/hat.png")));
    const QByteArray hatZip = zipFolder(pictures);

    Scene* scene = newScene();
    // The own model takes order 0, which is why the guest added next is expected at order 1.
    Model* own = scene->addModel(sampleUrl()).value();
    QSignalSpy changed(scene, &Scene::modelChanged);
    const QMatrix4x4 seat = placement(0.5f, 0.0f, 1.0f);
    const Scene::ModelResult peer = scene->addCollaborationModel(zip, 7, seat);
    ASSERT_TRUE(peer.has_value()) << peer.error().errorString();
    Model* guest = peer.value();
    ASSERT_EQ(changed.count(), 1);
    // For a model that replaces nothing, the signal carries the new id in both arguments.
    EXPECT_EQ(changed.first().at(0).value<Framework::ModelId>(), guest->id());
    EXPECT_EQ(changed.first().at(1).value<Framework::ModelId>(), guest->id());
    EXPECT_EQ(guest->trackingType(), Vevo::AbstractTrackingSource::CollaborationNetwork);
    EXPECT_EQ(guest->collaborationUserNo(), 7);
    // Remote models do not drive themselves: with events off as well, their state is expected from
    // the participant.
    EXPECT_EQ(guest->updateMode(), Model::UpdateMode::Remote);
    EXPECT_FALSE(guest->eventEnabled());
    EXPECT_EQ(guest->collaborationMatrix(), seat);
    EXPECT_EQ(guest->drawOrder(), 1);
    EXPECT_EQ(guest->findChildren<Framework::ScriptModel*>().size(), 1);
    EXPECT_EQ(scene->findCollaborationModels(7), QList<Model*>{guest});
    EXPECT_TRUE(scene->findCollaborationModels(3).isEmpty());
    EXPECT_FALSE(own->isOtherUserModel());
    // An own model that follows the participant is none of its copies.
    own->setCollaborationUserNo(7);
    EXPECT_EQ(scene->findCollaborationModels(7), QList<Model*>{guest});
    // Undone so that own is an ordinary model again in the steps that follow.
    own->clearTrackingSource();

    // The item is linked to the guest when it is added, so no call to setCollaboration is needed.
    const Scene::ItemResult shared = scene->addCollaborationItem(hatZip, 11, guest);
    ASSERT_TRUE(shared.has_value());
    Vevo::Item* item = shared.value();
    EXPECT_TRUE(item->isImageItem());
    EXPECT_EQ(item->linkId(), 11);
    EXPECT_EQ(item->collaborationParentModelId(), guest->id());
    EXPECT_EQ(item->bytes(), hatZip);
    // The guest's item sits directly above the guest after a frame.
    guest->setDrawOrder(0);
    own->setDrawOrder(4);
    // The frame packs the orders: the guest keeps 0, its item follows at 1, and own moves from 4
    // down to 2.
    runFrames(scene, 1);
    EXPECT_EQ(guest->drawOrder(), 0);
    EXPECT_EQ(item->drawOrder(), 1);
    EXPECT_EQ(own->drawOrder(), 2);
    // A peer's item is not part of the snapshot.
    EXPECT_TRUE(scene->createDisplayInfo().items.isEmpty());

    // The participant switches models: a new model in the old one's place, keeping the item.
    QSignalSpy removed(scene, &Scene::modelRemoved);
    // The id is kept to check the signal and, at the end, to serve as an id that no longer names a
    // model.
    const Framework::ModelId oldId = guest->id();
    const Scene::ModelResult swapped =
        scene->changeCollaborationModel(oldId, zip, placement(0.6f, 0.0f, 1.0f));
    ASSERT_TRUE(swapped.has_value());
    Model* newGuest = swapped.value();
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.first().first().value<Framework::ModelId>(), oldId);
    EXPECT_EQ(newGuest->collaborationUserNo(), 7);
    // The new model takes over the draw order 0, not the top place that an added model would get.
    EXPECT_EQ(newGuest->drawOrder(), 0);
    // The item refers to its owner by id, so the swap has to give it the new one. Otherwise it
    // would lose its place above the guest in the next frame.
    EXPECT_EQ(item->collaborationParentModelId(), newGuest->id());
    EXPECT_EQ(scene->findCollaborationModels(7), QList<Model*>{newGuest});

    // Bytes that hold no model: the old model is gone, the item stays without an owner.
    const Scene::ModelResult broken =
        scene->changeCollaborationModel(newGuest->id(), QByteArray("junk"), seat);
    EXPECT_FALSE(broken.has_value());
    flushDeletes();
    EXPECT_TRUE(scene->findCollaborationModels(7).isEmpty());
    EXPECT_EQ(scene->items(), QList<Vevo::Item*>{item});
    // The owner id is cleared, so the item does not point at a model that is gone.
    EXPECT_FALSE(item->collaborationParentModelId().isValid());
    // An id that names no model changes nothing.
    EXPECT_FALSE(scene->changeCollaborationModel(oldId, zip, seat).has_value());
    EXPECT_EQ(scene->modelsExcludeItem(), QList<Model*>{own});
}

TEST_F(SceneTest, ActionsAnswerForTheirIndicesOnly)
{
    Model* model = newScene()->addModel(sampleUrl()).value();
    ASSERT_GE(model->expressionCount(), 1);
    ASSERT_GE(model->motionCount(), 1);
    // Indices run from 0 to count - 1. Both -1 and the count itself give null rather than an
    // assertion, so callers must check the result.
    EXPECT_EQ(model->expression(-1), nullptr);
    EXPECT_EQ(model->expression(model->expressionCount()), nullptr);
    EXPECT_EQ(model->motion(-1), nullptr);
    EXPECT_EQ(model->motion(model->motionCount()), nullptr);
    Vevo::ExpressionAction* expression = model->expression(0);
    QSignalSpy active(expression, &Vevo::ExpressionAction::activeChanged);
    expression->setActive(true);
    // Setting the same state again is silent: two calls, one signal.
    expression->setActive(true);
    EXPECT_EQ(active.count(), 1);
    EXPECT_TRUE(expression->expression()->playing());
    expression->setActive(false);
    EXPECT_FALSE(expression->expression()->playing());
    // The last valid index, one below the index that gave null above.
    Vevo::MotionAction* motion = model->motion(model->motionCount() - 1);
    motion->start();
    EXPECT_TRUE(motion->running());
}

} // namespace
} // namespace scenetest

namespace scenetest
{
namespace
{

// Frames driven straight into the model, with a wall clock of their own.
struct Frames
{
    Vevo::Model* model;
    // The monotonic time passed to update. Its start is arbitrary, as only the steps between
    // frames are controlled.
    std::chrono::steady_clock::time_point now{std::chrono::seconds(500)};
    // Far from zero, like a real date: 500000 hours are 1.8 billion seconds, which still fit a
    // 64-bit count of nanoseconds.
    std::chrono::system_clock::time_point wall{std::chrono::hours(500000)};

    // Time stamp for pushed tracking samples, on the same clock that step hands to the model.
    // Samples stamped with the real time would not match the model's time.
    qint64 wallMs() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(wall.time_since_epoch()).count();
    }
    void step()
    {
        // Both clocks must move by the same amount. 33 ms is close to 30 frames a second.
        now += std::chrono::milliseconds(33);
        wall += std::chrono::milliseconds(33);
        model->update(now, wall);
    }
};

TEST_F(SceneTest, TrackedValuesReachTheParametersThroughTheDefaultMapping)
{
    Vevo::Model* model = newScene()->addModel(sampleUrl()).value();
    const Framework::VevoSettingsDocument* document = model->vevoSettings()->data();
    ASSERT_TRUE(document->parameter.has_value());
    // The head's pitch, mapped by the default connections onto an angle parameter.
    const auto& connections = document->parameter->trackingConnections;
    const auto found = std::find_if(connections.begin(), connections.end(),
                                    [](const auto& c) { return c.sourceId == QLatin1String("Pitch"); });
    ASSERT_NE(found, connections.end());
    // The connection names its target by id, so the test follows whatever parameter the default
    // mapping uses.
    Framework::Parameter* parameter = model->parameter(found->controlId);
    ASSERT_NE(parameter, nullptr);

    Frames frames{model};
    const auto follow = [&](float value)
    {
        // 30 steps of 33 ms make 990 ms, time for the smoothed value to come near the one pushed.
        for (int i = 0; i < 30; ++i)
        {
            // The sample is pushed before the step and stamped with the time before it, so it is
            // 33 ms old when the model reads it.
            model->estimator().inputs[QStringLiteral("camera")].push(
                frames.wallMs(), Framework::SourceParameters{{QStringLiteral("Pitch"), value}}, 1.0f);
            frames.step();
        }
        return parameter->baseValue();
    };
    // The two runs share one model and one clock, and the order matters: the check below expects
    // the last pushed value, 25.
    const float down = follow(-25.0f);
    const float up = follow(25.0f);
    // The estimator's prediction, near what was pushed.
    EXPECT_NEAR(model->sourceValues().value(QStringLiteral("Pitch")), 25.0f, 2.0f);
    // Compares the travel with the parameter's range, so the test does not depend on its units: a
    // range from -30 to 30 would ask for more than 12.
    EXPECT_GT(std::abs(up - down), 0.2f * (parameter->max() - parameter->min())) << down << " " << up;
}

TEST_F(SceneTest, TheAutomaticBlinkerClosesTheEyesOnlyWhenSwitchedOn)
{
    Vevo::Model* model = newScene()->addModel(sampleUrl()).value();
    Frames frames{model};
    // Seven seconds hold at least one blink: the longest pause at the default frequency is six.
    const auto lowestEye = [&]
    {
        float lowest = 1.0f;
        // 7000 / 33 is 212 in whole numbers, so 212 frames cover 6996 ms.
        for (int i = 0; i < 7000 / 33; ++i)
        {
            frames.step();
            // A missing value counts as fully open, since operator-like lookup with value() would
            // give 0 and look like a blink.
            lowest = std::min(lowest, model->sourceValues().contains(QStringLiteral("EyeOpenLeft"))
                                          ? model->sourceValues().value(QStringLiteral("EyeOpenLeft"))
                                          : 1.0f);
        }
        return lowest;
    };
    // The blinker is off at first, so the eye never goes below the starting value of 1.
    EXPECT_EQ(lowestEye(), 1.0f);
    // Nothing drives the eyes: they stay at their registered resting value.
    EXPECT_EQ(model->sourceValues().value(QStringLiteral("EyeOpenLeft")),
              Framework::SourceAttributes::defaultValues().value(QStringLiteral("EyeOpenLeft")));
    // The model is not reloaded, so the switch has to take effect while it runs. The second run
    // goes on from where the clocks stand.
    settings->setAutoBlinkEnabled(true);
    // Below one half is enough: steps of 33 ms may miss the moment when the eye is fully closed.
    EXPECT_LT(lowestEye(), 0.5f);
}

} // namespace
} // namespace scenetest

namespace scenetest
{
namespace
{

TEST_F(SceneTest, ANinthOwnModelIsRefusedWithoutASignal)
{
    Vevo::Scene* scene = newScene();
    // Fills the scene exactly to its limit, and each of these additions must succeed.
    for (int i = 0; i < Vevo::Scene::maxModelCount; ++i)
        ASSERT_TRUE(scene->addModel(sampleUrl()).has_value()) << i;
    // Made after the loop, so a count of 0 speaks for the refused model alone.
    QSignalSpy added(scene, &Vevo::Scene::modelAdded);
    const Vevo::Scene::ModelResult refused = scene->addModel(sampleUrl());
    ASSERT_FALSE(refused.has_value());
    // The size is checked first, because front() on an empty list is undefined.
    ASSERT_EQ(refused.error().infos().size(), 1u);
    EXPECT_EQ(refused.error().infos().front().error, Vantor::Framework::Ex::FileError::TooManyModels);
    EXPECT_EQ(refused.error().infos().front().type, Vantor::Framework::Ex::FileType::ModelJson);
    // The error names the file as a plain path, not as the URL that was passed in.
    EXPECT_EQ(QString::fromStdString(refused.error().infos().front().path), sampleJson());
    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(scene->modelsExcludeItem().size(), Vevo::Scene::maxModelCount);
    // A participant's model is not counted against the limit.
    EXPECT_TRUE(scene->addCollaborationModel(zipFolder(sampleDir()), 2, QMatrix4x4()).has_value());
}

} // namespace
} // namespace scenetest
