// A scene's own models: the frame step and its draw orders, placement and selection when models
// come and go, replacing a model, and the live settings files of a model.

#include "scene_fixture.hpp"

#include "scene/model_load_profiler.hpp"
#include "settings/file_copies.hpp"

#include <framework/model/drawable.hpp>
#include <framework/model/parameter.hpp>
#include <framework/model/physics.hpp>
#include <framework/pipeline/parameter_settings.hpp>
#include <framework/pipeline/vevo_settings.hpp>
#include <framework/script/script_model.hpp>

#include <vevo/testsupport/thrown_text.hpp>

#include <QSignalSpy>

namespace scenetest
{
namespace
{

using Vevo::Model;
using Vevo::Scene;
using vevo::testsupport::thrownText;

// Exercises the models of one scene through its public calls, on copies of the sample character
// where the test changes files. The fixture supplies a private model folder and a small picture,
// and each test makes its own scene unless it needs none. Adding, removing and changing models are
// checked for what they do to selection, current and base model, draw orders and signals. The
// later tests follow a model's settings document from load through export, import and paste, and
// check that bad input leaves the previous state in place.
class SceneModelsTest : public SceneTest
{
protected:
    // A copy of the sample character in a folder of its own, without a .vevo.json.
    QUrl ownCopy(const QString& name)
    {
        const QString folder = home.filePath(name);
        EXPECT_TRUE(QtEx::copyRecursively(sampleDir(), folder));
        // The result is not checked, because a sample that has no such file serves just as well.
        // Callers pass a different name for each copy they need within a test.
        QFile::remove(folder + QStringLiteral("/vevo_sample.vevo.json"));
        return QUrl::fromLocalFile(folder + QStringLiteral("/vevo_sample.model3.json"));
    }

    QString picture()
    {
        // The path is the same on each call, so a second call in a test rewrites the same file.
        const QString path = home.filePath(QStringLiteral("pin.png"));
        QImage pin(8, 8, QImage::Format_ARGB32);
        pin.fill(Qt::red);
        EXPECT_TRUE(pin.save(path));
        return path;
    }
};

TEST_F(SceneModelsTest, FrameStepKeepsOrdersWithoutRemoteItemsAndSignalsOnce)
{
    Scene* scene = newScene();
    Model* a = scene->addModel(sampleUrl()).value();
    Model* b = scene->addModel(sampleUrl()).value();
    b->setDrawOrder(5);
    QSignalSpy after(scene, &Scene::afterUpdating);
    runFrames(scene, 1);
    EXPECT_EQ(after.count(), 1);
    EXPECT_EQ(a->drawOrder(), 0);
    // The gap between 0 and 5 survives the frame. Orders are packed to 0, 1, 2 and so on in the
    // next test, where a remote item is present.
    EXPECT_EQ(b->drawOrder(), 5);
    EXPECT_EQ(scene->viewportSize(), QSize(-1, -1));
    scene->setViewportWidth(800);
    // Width and height are set apart: after setting only the width, the height is still the
    // initial -1.
    EXPECT_EQ(scene->viewportSize(), QSize(800, -1));
}

TEST_F(SceneModelsTest, ARemoteItemSitsAboveItsOwnerByItsRelativeOrder)
{
    Scene* scene = newScene();
    Model* a = scene->addModel(sampleUrl()).value();
    Model* b = scene->addModel(sampleUrl()).value();
    const QString path = picture();
    Vevo::Item* remote = scene->restoreItem(QUrl::fromLocalFile(path), QMatrix4x4(), 7).value();
    Vevo::Item* local = scene->restoreItem(QUrl::fromLocalFile(path), QMatrix4x4(), 1).value();
    Framework::Drawable* drawable = a->drawable(0);
    // Three entries of the index list name the corners of one triangle of the drawable, to which
    // the picture is attached.
    const QList<unsigned short> indices = drawable->indices();
    ASSERT_TRUE(a->attach(remote, drawable->id(), {indices[0], indices[1], indices[2]},
                          QVector3D(0.2f, 0.3f, 0.5f), QVector3D(0.2f, 0.3f, 0.5f), QVector2D(),
                          QVector3D()));
    // This makes the picture a remote item owned by a. From here its place comes from the owner's
    // order and the relative order, and no longer from the 7 given on restore.
    remote->setCollaboration(5, a);
    remote->setRelativeOrder(2);
    a->setDrawOrder(0);
    b->setDrawOrder(1);
    runFrames(scene, 1);
    // Keys 0, 1, 0.002 and 1: the model before the picture at the same key.
    EXPECT_EQ(a->drawOrder(), 0);
    // The picture's key is 0.002, from owner order 0 and relative order 2. Sorted, the keys are 0,
    // 0.002, 1 and 1, and the frame step numbers them 0, 1, 2, 3.
    EXPECT_EQ(remote->drawOrder(), 1);
    EXPECT_EQ(b->drawOrder(), 2);
    EXPECT_EQ(local->drawOrder(), 3);
}

TEST_F(SceneModelsTest, FirstModelCentredTheNextBesideItSelectedBeforeAdded)
{
    Scene* scene = newScene();
    QStringList order;
    QObject::connect(scene, &Scene::modelSelectionChanged, [&order](const auto&) { order << "selection"; });
    QObject::connect(scene, &Scene::currentModelChanged, [&order](Model*) { order << "current"; });
    QObject::connect(scene, &Scene::modelAdded, [&order](Model*) { order << "added"; });
    Model* first = scene->addModel(sampleUrl()).value();
    // The model is already current and selected when modelAdded arrives, so a slot on that signal
    // can rely on the selection.
    EXPECT_EQ(order, (QStringList{"current", "selection", "added"}));
    EXPECT_EQ(first->drawOrder(), 0);
    // Centred: the model's origin lands on the view's centre, upright.
    const QMatrix4x4 placed = scene->mvpMatrix() * first->userControlTransform().matrix();
    EXPECT_NEAR(placed(0, 3), 0.0f, 1e-4f);
    EXPECT_NEAR(placed(1, 3), 0.0f, 1e-4f);
    EXPECT_NEAR(placed(0, 1), 0.0f, 1e-4f);

    Model* second = scene->addModel(sampleUrl()).value();
    EXPECT_EQ(second->drawOrder(), 1);
    EXPECT_GT(second->userControlTransform().get().translation.x(),
              first->userControlTransform().get().translation.x());
    // A new model is selected alone and becomes current, while the base model stays the first one.
    EXPECT_EQ(scene->selectedModelIds(), QList<Framework::ModelId>{second->id()});
    EXPECT_EQ(scene->currentModel(), second);
    EXPECT_EQ(scene->baseModel(), first);
    // A default id names no model, and selecting it is treated as a programming error rather than
    // ignored.
    EXPECT_THROW(scene->setSelection(Framework::ModelId()), std::logic_error);
}

TEST_F(SceneModelsTest, SelectedModelsSpreadAcrossTheView)
{
    Scene* scene = newScene();
    QList<Framework::ModelId> ids;
    for (int i = 0; i < 3; ++i)
        ids << scene->addModel(sampleUrl()).value()->id();
    scene->setSelection(ids);
    scene->resetSelectedModelsPosition();
    const QList<Model*> models = scene->selectedModels();
    ASSERT_EQ(models.size(), 3);
    for (int i = 0; i < 3; ++i)
    {
        // The decomposition returns the placement together with a factor k, and the spacing is
        // expected in units of k: for i = 0, 1, 2 the x positions are -k/2, 0 and k/2.
        const auto [placed, k] = Framework::Transform2D::fromScaledMatrix(
            scene->mvpMatrix() * models[i]->userControlTransform().matrix());
        EXPECT_NEAR(placed.scale, 1.0f, 1e-4f) << i;
        EXPECT_NEAR(placed.translation.x(), (float(i) - 1.0f) * k / 2.0f, 1e-4f) << i;
        EXPECT_NEAR(placed.translation.y(), 0.0f, 1e-4f) << i;
    }
}

TEST_F(SceneModelsTest, BaseModelSkipsOtherUsersModels)
{
    Scene* scene = newScene();
    const QByteArray zip = zipFolder(sampleDir());
    // The guest is added before the own model, so taking simply the first model of the list as
    // base would fail below.
    Model* guest = scene->addCollaborationModel(zip, 1, QMatrix4x4()).value();
    EXPECT_EQ(scene->baseModel(), nullptr);
    Model* own = scene->addModel(sampleUrl()).value();
    EXPECT_EQ(scene->modelsExcludeItem(), (QList<Model*>{guest, own}));
    EXPECT_EQ(scene->baseModel(), own);
    // changeModel is for own models only and throws for a participant's; those are exchanged
    // through changeCollaborationModel.
    EXPECT_THROW(scene->changeModel(guest->id(), sampleUrl()), std::logic_error);
}

TEST_F(SceneModelsTest, RemovalHandsTheSelectionOn)
{
    Scene* scene = newScene();
    Model* a = scene->addModel(sampleUrl()).value();
    Model* b = scene->addModel(sampleUrl()).value();
    Model* c = scene->addModel(sampleUrl()).value();
    // Both spies are made after the three additions, so they count the removals alone.
    QSignalSpy base(scene, &Scene::baseModelChanged);
    QSignalSpy removed(scene, &Scene::modelRemoved);
    // The only selected model goes: the first remaining one is selected alone.
    EXPECT_TRUE(scene->removeModel(c->id()));
    EXPECT_EQ(scene->selectedModelIds(), QList<Framework::ModelId>{a->id()});
    EXPECT_EQ(base.count(), 1);
    EXPECT_EQ(removed.count(), 1);
    // Of two selected, the other stays selected.
    scene->setSelection(QList<Framework::ModelId>{a->id(), b->id()});
    EXPECT_TRUE(scene->removeModel(a));
    EXPECT_EQ(scene->selectedModelIds(), QList<Framework::ModelId>{b->id()});
    EXPECT_EQ(scene->currentModel(), b);
    // The last one: the item selection empties as well.
    const QString path = picture();
    Vevo::Item* item = scene->restoreItem(QUrl::fromLocalFile(path), QMatrix4x4(), 4).value();
    // The list's element type picks the overload: scene object ids select items, model ids select
    // models.
    scene->setSelection(QList<Framework::SceneObjectId>{item->id()});
    QSignalSpy current(scene, &Scene::currentModelChanged);
    EXPECT_TRUE(scene->removeModel(b));
    EXPECT_TRUE(scene->selectedModelIds().isEmpty());
    EXPECT_TRUE(scene->selectedItemIds().isEmpty());
    // The current model went without a successor: said once, with no model.
    ASSERT_EQ(current.count(), 1);
    EXPECT_EQ(current.at(0).at(0).value<Model*>(), nullptr);
    EXPECT_EQ(scene->currentModel(), nullptr);
    // removeModel takes a pointer or an id, so the cast says which one is meant. A null pointer
    // and the id of a removed model both return false and emit nothing.
    EXPECT_FALSE(scene->removeModel(static_cast<Model*>(nullptr)));
    EXPECT_FALSE(scene->removeModel(a->id()));
    EXPECT_EQ(current.count(), 1);
}

TEST_F(SceneModelsTest, ChangeModelKeepsCameraHandsOrderAndPlacement)
{
    Scene* scene = newTrackerScene();
    // This model stays in the scene, which puts the changed one at second place and makes the
    // final count 2.
    scene->addModel(sampleUrl()).value();
    Model* old = scene->addModel(sampleUrl()).value();
    old->setCameraDeviceId(QStringLiteral("cam0"));
    old->setHandTrackingDeviceId(QStringLiteral("cam1"));
    old->setDrawOrder(6);
    Framework::Transform2D placed = old->userControlTransform().get();
    placed.translation = QVector2D(0.3f, -0.2f);
    placed.scale = 0.7f;
    // No frame runs before the change, so the placement has to hold as soon as set returns.
    old->userControlTransform().set(placed, 0.0f, QEasingCurve::Linear);

    QSignalSpy removed(scene, &Scene::modelRemoved);
    // The id is copied first, because the old model is no longer in the scene after the change and
    // can only be asked for by id.
    const Framework::ModelId oldId = old->id();
    const Scene::ModelResult changed = scene->changeModel(oldId, ownCopy(QStringLiteral("other")));
    ASSERT_TRUE(changed.has_value()) << changed.error().errorString();
    Model* replacement = changed.value();
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(scene->model(oldId), nullptr);
    // Nothing set the tracking type directly; it follows from the camera id that was carried over.
    EXPECT_EQ(replacement->trackingType(), Vevo::AbstractTrackingSource::WebCamera);
    EXPECT_EQ(replacement->cameraDeviceId(), QStringLiteral("cam0"));
    EXPECT_EQ(replacement->handTrackingDeviceId(), QStringLiteral("cam1"));
    EXPECT_EQ(replacement->drawOrder(), 6);
    EXPECT_EQ(replacement->userControlTransform().get().translation, placed.translation);
    EXPECT_FLOAT_EQ(replacement->userControlTransform().get().scale, 0.7f);
    EXPECT_EQ(scene->modelsExcludeItem().size(), 2);
}

TEST_F(SceneModelsTest, ChangeModelKeepsThePhoneAndTheMotionCaptureSender)
{
    struct Case
    {
        const char* phone;
        const char* mocopi;
        bool mocopiWaiting;
    };
    // An empty phone id is a phone source that still waits for its first phone.
    for (const Case& c : {Case{"192.0.2.7", "192.0.2.8", false}, Case{"", "192.0.2.9", true}})
    {
        // Names the running case in a failure message. For the waiting case the text is empty.
        SCOPED_TRACE(c.phone);
        Scene* scene = newTrackerScene();
        Model* old = scene->addModel(sampleUrl()).value();
        // Waiting for a first phone is a state of its own, entered by its own call and not by
        // setting an empty id.
        if (*c.phone == '\0')
            old->setMobileWaiting();
        else
            old->setMobileUserId(QString::fromLatin1(c.phone));
        old->setMocopiAddress(QString::fromLatin1(c.mocopi));
        // The waiting flag is set after the address, and the checks below need the address to
        // survive that call.
        if (c.mocopiWaiting)
            old->setMocopiWaiting();
        ASSERT_EQ(old->trackingType(), Vevo::AbstractTrackingSource::MobileNetwork);
        ASSERT_EQ(old->mocopiAddress(), QString::fromLatin1(c.mocopi));

        const Scene::ModelResult changed =
            scene->changeModel(old->id(), ownCopy(QStringLiteral("other") + QString::fromLatin1(c.mocopi)));
        ASSERT_TRUE(changed.has_value()) << changed.error().errorString();
        Model* replacement = changed.value();
        EXPECT_EQ(replacement->trackingType(), Vevo::AbstractTrackingSource::MobileNetwork);
        EXPECT_EQ(replacement->mobileUserId(), QString::fromLatin1(c.phone));
        EXPECT_EQ(replacement->isMobileWaiting(), *c.phone == '\0');
        EXPECT_EQ(replacement->mocopiAddress(), QString::fromLatin1(c.mocopi));
        // The replacement takes over the waiting flag as well as the last address, not one of the
        // two.
        EXPECT_EQ(replacement->isMocopiWaiting(), c.mocopiWaiting);
    }
}

TEST_F(SceneModelsTest, AFailedOrUnknownChangeLeavesTheOldModel)
{
    Scene* scene = newScene();
    Model* old = scene->addModel(sampleUrl()).value();
    old->setDrawOrder(3);
    QSignalSpy removed(scene, &Scene::modelRemoved);
    QSignalSpy added(scene, &Scene::modelAdded);
    const Scene::ModelResult missing = scene->changeModel(
        old->id(), QUrl::fromLocalFile(home.filePath(QStringLiteral("none/x.model3.json"))));
    EXPECT_FALSE(missing.has_value());
    // An id that names no model comes back as an error value, whereas a participant's model makes
    // the same call throw.
    const Scene::ModelResult unknown = scene->changeModel(Framework::ModelId(), sampleUrl());
    EXPECT_FALSE(unknown.has_value());
    // Objects waiting for deletion are destroyed before the checks, so a late removal of the old
    // model would show here.
    flushDeletes();
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(scene->modelsExcludeItem(), QList<Model*>{old});
    EXPECT_EQ(old->drawOrder(), 3);
}

TEST_F(SceneModelsTest, AFolderModelWithoutDocumentGetsTheDefaultMappingAndItsFile)
{
    Scene* scene = newScene();
    const QUrl url = ownCopy(QStringLiteral("fresh"));
    const QString file = QFileInfo(url.toLocalFile()).dir().filePath(QStringLiteral("vevo_sample.vevo.json"));
    Model* model = scene->addModel(url).value();
    EXPECT_TRUE(model->vevoSettings()->data()->parameter.has_value());
    // The document was deleted from the copy, so these connections can only come from the default
    // mapping.
    EXPECT_FALSE(model->vevoSettings()->data()->parameter->trackingConnections.isEmpty());
    // Loading alone writes the file; the test never saves. The model still counts as not edited.
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(model->vevoSettings()->modelName(), QStringLiteral("vevo_sample"));
    EXPECT_FALSE(model->isEdited());
}

TEST_F(SceneModelsTest, ABrokenDocumentGivesTheDefaultMappingAndStaysUntouched)
{
    Scene* scene = newScene();
    const QUrl url = ownCopy(QStringLiteral("broken"));
    const QString file = QFileInfo(url.toLocalFile()).dir().filePath(QStringLiteral("vevo_sample.vevo.json"));
    // The JSON breaks off after a key. Here, unlike for a folder without the file, loading must
    // not write the default mapping to disk, as that would destroy what the user had.
    writeBytes(file, QByteArray("{\"Version\": "));
    LogCapture log;
    Model* model = scene->addModel(url).value();
    EXPECT_FALSE(model->vevoSettings()->data()->parameter->trackingConnections.isEmpty());
    EXPECT_EQ(readBytes(file), QByteArray("{\"Version\": "));
    // The profiler is a child object of the model and holds the warnings of its load, which is how
    // the broken document is reported.
    const auto profiler = model->findChild<Vevo::ModelLoadSimpleProfiler*>();
    ASSERT_NE(profiler, nullptr);
    EXPECT_FALSE(profiler->warnings().empty());
}

TEST_F(SceneModelsTest, LiveSettingsFilesExportImportAndRefuseBadInput)
{
    Scene* scene = newScene();
    Model* model = scene->addModel(ownCopy(QStringLiteral("files"))).value();
    Framework::VevoSettings* document = model->vevoSettings();
    const QString exported = home.filePath(QStringLiteral("out.vevo.json"));
    QSignalSpy saved(model, &Model::vevoJsonSaved);
    // The new name marks the export, so the test can find it in the written file and tell a later
    // reset of the document.
    document->setModelName(QStringLiteral("Renamed"));
    model->exportVevoSettings(QUrl::fromLocalFile(exported));
    EXPECT_EQ(saved.count(), 1);
    EXPECT_FALSE(model->isEdited());
    EXPECT_TRUE(readBytes(exported).contains("Renamed"));
    // A qrc URL is not a local file, and the call throws with this exact text before anything is
    // written.
    EXPECT_EQ(thrownText([&] { model->exportVevoSettings(QUrl(QStringLiteral("qrc:/x.vevo.json"))); }),
              "Path is not local file");

    // A file that does not parse: the document, its path and the physics weights stay.
    const QString pathBefore = document->path();
    const QString broken = home.filePath(QStringLiteral("broken.vevo.json"));
    writeBytes(broken, QByteArray("not json"));
    // 0.5 differs from the value 1 that the good import brings later, so a failed import that
    // touched the weights would be seen.
    model->physics()->setWeightToAll(0.5f);
    const std::vector<float> weights = model->physics()->exportWeightValues();
    ASSERT_FALSE(weights.empty());
    EXPECT_THROW(model->importVevoSettings(QUrl::fromLocalFile(broken)), std::exception);
    EXPECT_EQ(document->path(), pathBefore);
    EXPECT_EQ(document->modelName(), QStringLiteral("Renamed"));
    EXPECT_EQ(model->physics()->exportWeightValues(), weights);
    EXPECT_EQ(
        thrownText([&] { model->importVevoSettings(QUrl::fromLocalFile(home.filePath("gone.vevo.json"))); }),
        "File not found!!");

    // A good one replaces it, and later saves go to its path.
    QSignalSpy loaded(model, &Model::vevoJsonLoaded);
    // The QPointer turns null if the row is destroyed. After the import the old row has lost its
    // parent, so code must not hold on to rows across an import.
    const QPointer<QObject> oldRow = model->controlParameters().first();
    model->importVevoSettings(QUrl::fromLocalFile(exported));
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(document->path(), exported);
    EXPECT_EQ(oldRow->parent(), nullptr);
    // The export was written before the weights were set to 0.5, so importing it puts each weight
    // back to 1.
    EXPECT_EQ(model->physics()->exportWeightValues(), std::vector<float>(weights.size(), 1.0f));
}

TEST_F(SceneModelsTest, ExportWithoutADocumentLeavesTheFileWhole)
{
    // A model that never loaded has no document to write: the file keeps its content.
    Model model(nullptr, false, nullptr);
    const QString file = home.filePath(QStringLiteral("kept.vevo.json"));
    writeBytes(file, QByteArray("{\"kept\": true}"));
    // The missing document has to be noticed before the file is opened for writing, since opening
    // would already cut its content.
    EXPECT_THROW(model.exportVevoSettings(QUrl::fromLocalFile(file)), std::logic_error);
    EXPECT_EQ(readBytes(file), QByteArray("{\"kept\": true}"));
}

TEST_F(SceneModelsTest, PasteTakesWhatFitsAndRefusesWhatIsNoDocument)
{
    Scene* scene = newScene();
    Model* model = scene->addModel(sampleUrl()).value();
    Framework::VevoSettings* document = model->vevoSettings();
    const QString existing = model->parameters().first()->id();

    // Works on a copy of the document, so the model is unchanged until the paste.
    Framework::VevoSettingsDocument copied = *document->data();
    Framework::ParameterSettings connections;
    connections.addConnection(
        Framework::VevoSettings::TrackingConnection::create(QStringLiteral("Yaw"), existing));
    // Both connections have the same source, but this one names a parameter the model lacks. It is
    // dropped and the rest of the document is applied.
    connections.addConnection(Framework::VevoSettings::TrackingConnection::create(
        QStringLiteral("Yaw"), QStringLiteral("ParamMissing")));
    copied.parameter = connections;
    copied.physicsWeight.whole = 0.25f;
    // Serves only to turn the edited copy into JSON, the form in which paste takes it.
    Framework::VevoSettings other(nullptr);
    other.setDocument(copied);

    LogCapture log;
    QSignalSpy loaded(model, &Model::vevoJsonLoaded);
    model->pasteVevoSettings(other.toJson());
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(document->trackingConnection(existing)->sourceId, QStringLiteral("Yaw"));
    EXPECT_FALSE(document->trackingConnection(QStringLiteral("ParamMissing")).has_value());
    EXPECT_FLOAT_EQ(document->physicsWeightWhole(), 0.25f);

    const QByteArray before = document->toJson();
    // Unlike a failed import, a failed paste does not throw. It logs a warning, leaves the
    // document alone and sends no loaded signal.
    model->pasteVevoSettings(QByteArray("no json at all"));
    EXPECT_TRUE(log.hasWarning(QStringLiteral("Failed to copy settings. Invalid vevo.json!")));
    EXPECT_EQ(document->toJson(), before);
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_TRUE(model->checkError().isEmpty());
}

TEST_F(SceneModelsTest, AReceivedModelWithoutDocumentGetsTheDefaultAndLockedScripts)
{
    // The loader hands every archive a document (a default one when it carries none), so the
    // model always has one to run on.
    Scene* scene = newScene();
    // ownCopy has removed the document from this folder, so the archive carries none.
    const QByteArray zip = zipFolder(QFileInfo(ownCopy(QStringLiteral("peer")).toLocalFile()).path());
    Model* peer = scene->addCollaborationModel(zip, 2, QMatrix4x4()).value();
    // A participant's model gets its script model, but locked and without script contexts.
    EXPECT_TRUE(peer->scriptComponent().scriptModel->locked());
    EXPECT_TRUE(peer->scriptComponent().contexts.isEmpty());
    EXPECT_NE(peer->vevoSettings()->data(), nullptr);
}

} // namespace
} // namespace scenetest
