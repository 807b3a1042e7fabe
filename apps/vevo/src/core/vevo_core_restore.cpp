// The scene restore: the one scene that was open when the last scene was closed, rebuilt from the
// settings' snapshot. A record that fails costs only itself; at worst an empty scene remains.

#include "core/vevo_core.hpp"

#include "core/vevo_core_impl.hpp"
#include "scene/item.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "scene/scene_manager.hpp"
#include "script/script_manager.hpp"
#include "settings/settings.hpp"

#include <framework/pipeline/vevo_settings.hpp>

#include <QDebug>

#include <stdexcept>

namespace Tavrin::Selvo::Vevo
{

namespace
{

// Every model of the scene whose file is the one at `index` of the restored paths; an index
// beyond the paths names none.
QList<Model*> modelsAt(const Scene& scene, const QStringList& paths, int index)
{
    QList<Model*> found;
    // The callers pass an item's interlayer and wrap indices on unchecked, so a negative index has
    // to be caught here too, before `paths.at` is reached.
    if (index < 0 || index >= paths.size())
    {
        return found;
    }
    const QUrl url = QUrl::fromLocalFile(paths.at(index));
    for (Model* model : scene.modelsExcludeItem())
    {
        // Models are matched by file, not by position. With the paths a, b, a, index 0 and index 2
        // give the same list, holding both models made from a.
        if (model->url() == url)
        {
            found.append(model);
        }
    }
    return found;
}

// The phone link wins over the webcam: a record that has both only waits for the phone. Hand
// tracking and mocopi are judged apart from that choice, so one model can take up several sources.
void applyTracking(Model& model, const Ini::Model& record)
{
    if (record.usingMobile)
    {
        qDebug() << model.name() << "use mobile";
        model.setMobileWaiting();
    }
    else if (!record.cameraId.isEmpty())
    {
        qDebug() << model.name() << "use webcam" << record.cameraId;
        model.setCameraDeviceId(record.cameraId);
    }
    if (!record.handCameraId.isEmpty())
    {
        qDebug() << model.name() << "use hand tracking" << record.handCameraId;
        model.setHandTrackingDeviceId(record.handCameraId);
    }
    if (record.usingMocopi)
    {
        model.setMocopiWaiting();
    }
}

} // namespace

void VevoCore::restoreScene()
{
    // Held until the function returns, also by an exception, so the restore counts as a scene
    // being built from the first record to the last step.
    const SceneBuild building(this);
    Settings* settings = d->settings;
    const Settings::SceneDisplayInfo info = settings->sceneDisplayInfo();

    Scene* target = nullptr;
    QStringList modelPaths; // an item's model index counts records, not loaded models
    for (const Ini::Model& record : info.models)
    {
        try
        {
            // Added before the load, so a record that fails still keeps its place. With three
            // records of which the second fails, an item's model index 2 still names the third.
            modelPaths.append(record.path);
            Model* model = nullptr;
            if (!target)
            {
                // A scene is made for each record until one loads. If the first record fails, its
                // scene is rolled back, `target` stays null and the second record starts with a
                // new scene.
                auto* scene = new Scene(d->sceneManager);
                SceneRollback rollback(scene);
                model = loadedModel(
                    scene->restoreModel(record.url(), record.matrix, record.order, record.drawables));
                // Reached only when `loadedModel` has not thrown. From here the scene stays, even
                // if a later step for this model throws.
                rollback.disarm();
                target = scene;
                target->setLocalMatrix(info.matrix);
                addScene(target);
            }
            else
            {
                model = loadedModel(
                    target->restoreModel(record.url(), record.matrix, record.order, record.drawables));
            }
            // An exception from here on is logged like a failed load, but the model already stands
            // in the scene and items can still find it by its path.
            model->applyActions(record.actExpIndices, record.actMtnIndices);
            if (settings->autoCamera())
            {
                applyTracking(*model, record);
            }
            model->setLipSyncEnabled(record.lipSyncEnabled);
        }
        catch (const std::exception& e)
        {
            qWarning("Failed to load! %s", qUtf8Printable(record.url().toString()));
            qWarning("%s", e.what());
        }
    }
    // No record gave a model. The items and the effect below need a scene to go into, so an empty
    // one is added.
    if (!target)
    {
        target = addScene();
    }

    for (const Ini::Item& record : info.items)
    {
        const Scene::ItemResult restored = target->restoreItem(record.url(), record.matrix, record.order);
        // An item's failure comes back as a result and not as an exception, so it is logged and
        // skipped here.
        if (!restored)
        {
            qWarning("%s", errorText(restored.error()).c_str());
            continue;
        }
        Item* item = restored.value();

        Model* attachTo = nullptr;
        // A negative index marks an item that was attached to no model; it passes without a
        // warning.
        if (record.modelIndex >= 0)
        {
            if (record.drawableId.isEmpty())
            {
                qWarning("Invalid drawable ID!!");
            }
            else if (const QList<Model*> models = modelsAt(*target, modelPaths, record.modelIndex);
                     !models.isEmpty())
            {
                attachTo = models.last();
            }
            if (!attachTo)
            {
                qWarning("Failed to attach model!!");
            }
        }
        // No index check is needed here, since `modelsAt` gives an empty list for an index that
        // names no record. When several models share the file, the last call is for the last of
        // them, as with the attachment above.
        for (Model* model : modelsAt(*target, modelPaths, record.interlayerTargetModelIndex))
        {
            item->setInterlayerTargetModelId(model->id());
        }
        for (Model* model : modelsAt(*target, modelPaths, record.wrapTargetModelIndex))
        {
            item->setWrapTargetModelId(model->id());
        }
        item->load(record);
        if (attachTo)
        {
            qDebug("Attach from ini");
            attachTo->attach(item, record.drawableId, record.index, record.weight, record.controlWeight,
                             record.attachPosition, record.rotationCenter);
        }
        // Comes after the load and the attachment, so that an edited mark set by those steps does
        // not outlast the restore.
        if (Framework::VevoSettings* vevoSettings = item->vevoSettings())
        {
            vevoSettings->clearEdited();
        }
    }

    target->restoreEffect(info.effect);
    // Told last, when the models, the items and the effect are in place.
    if (d->scriptManager)
    {
        d->scriptManager->setReadyToStartEvent();
    }
}

} // namespace Tavrin::Selvo::Vevo
