// The requests on scenes and models: lists, the current scene and model, the model library,
// adding, exchanging and removing models, colours, parts, hotkeys, moves, motions, expressions.

#include "core/vevo_core.hpp"
#include "pluginapi/api_plugin_manager_p.hpp"
#include "pluginapi/protocol/adapter.hpp"
#include "scene/clear_actions.hpp"
#include "scene/expression_action.hpp"
#include "scene/model.hpp"
#include "scene/motion_action.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"

#include <framework/loading/model_folder.hpp>
#include <framework/model/drawable.hpp>
#include <framework/model/part.hpp>

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <exception>
#include <optional>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// The two colours are handled independently. An invalid one removes the user colour instead of
// setting it, so a valid multiply colour with an invalid screen colour sets the first and clears
// the second.
void applyColor(Framework::Drawable* drawable, const PluginApi::DrawableColor& color)
{
    if (color.multiplyColor.isValid())
    {
        drawable->setUserMultiplyColor(color.multiplyColor);
    }
    else
    {
        drawable->clearUserMultiplyColor();
    }
    if (color.screenColor.isValid())
    {
        drawable->setUserScreenColor(color.screenColor);
    }
    else
    {
        drawable->clearUserScreenColor();
    }
}

// The bytes under folder, stopping as soon as limit is passed.
qint64 folderSize(const QString& folder, qint64 limit)
{
    qint64 total = 0;
    // Hidden files count towards the size, symbolic links do not.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    // The result is exact only up to the limit; beyond it, it merely tells that the limit was
    // passed. With limit 100 and files of 60, 50 and 70 bytes the loop ends at 110 without looking
    // at the third, so a huge folder is not walked to its end.
    while (it.hasNext() && total <= limit)
    {
        // The iterator starts before the first entry, so next() must come before fileInfo().
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

QString baseName(const QString& file)
{
    // Cuts at the first dot, not the last, so that double extensions vanish completely:
    // "motions/wave.motion3.json" gives "wave". A name that begins with a dot gives an empty
    // string.
    return QFileInfo(file).fileName().section(u'.', 0, 0);
}

} // namespace

void ApiPluginManager::getScenes(int id, const QString& token)
{
    if (d->isEnabled(id, token))
    {
        d->adapter->respondGetScenes(id, d->sceneInfoList());
    }
}

namespace
{

// The hub's current scene for an enabled plug-in's request; none after the one error answer.
Scene* currentScene(const ApiPluginManager::Private& d, int id, const QString& token)
{
    if (!d.isEnabled(id, token))
    {
        return nullptr;
    }
    // A hub that is already gone is answered like a hub without a current scene, so the plug-in
    // gets its reply in both cases.
    Scene* scene = d.hub ? d.hub->currentScene() : nullptr;
    if (!scene)
    {
        d.adapter->sendCurrentSceneUnavailable(id);
    }
    return scene;
}

} // namespace

void ApiPluginManager::getCurrentSceneId(int id, const QString& token)
{
    if (Scene* scene = currentScene(*d, id, token))
    {
        d->adapter->respondGetCurrentSceneId(id, quint64(scene->id().toInt()));
    }
}

void ApiPluginManager::getModels(int id, const QString& token)
{
    if (d->isEnabled(id, token))
    {
        d->adapter->respondGetModels(id, d->modelInfoList());
    }
}

void ApiPluginManager::getCurrentModelId(int id, const QString& token)
{
    Scene* scene = currentScene(*d, id, token);
    if (!scene)
    {
        return;
    }
    // A scene can be current without having a current model, hence an error of its own, separate
    // from the one currentScene sends.
    Model* model = scene->currentModel();
    if (!model)
    {
        d->adapter->sendCurrentModelUnavailable(id);
        return;
    }
    d->adapter->respondGetCurrentModelId(id, quint64(scene->id().toInt()), quint64(model->id().toInt()));
}

void ApiPluginManager::getRegisteredModels(int id, const QString& token)
{
    if (!d->isEnabled(id, token))
    {
        return;
    }
    QList<PluginApi::RegisteredModelInfo> models;
    // Without a hub or settings the loop below never runs and the plug-in gets an empty list, not
    // an error.
    Settings* settings = d->hub ? d->hub->settings() : nullptr;
    for (int i = 0; settings && i < settings->modelInfoCount(); ++i)
    {
        // The path given here is the key for getRegisteredModelIcons, which builds it the same way
        // and compares the strings exactly.
        models.append({settings->modelName(i), settings->modelUrl(i).toLocalFile(),
                       settings->modelIconUrl(i).toLocalFile()});
    }
    d->adapter->respondGetRegisteredModels(id, models);
}

void ApiPluginManager::getRegisteredModelIcons(int id, const QString& token, const QList<QString>& modelPaths)
{
    if (!d->isEnabled(id, token))
    {
        return;
    }
    QList<PluginApi::RegisteredModelIcon> icons;
    Settings* settings = d->hub ? d->hub->settings() : nullptr;
    for (int i = 0; settings && i < settings->modelInfoCount(); ++i)
    {
        const QString model = settings->modelUrl(i).toLocalFile();
        const QString icon = settings->modelIconUrl(i).toLocalFile();
        // Decided before the image is loaded, so icons nobody asked for cost no decoding. An empty
        // modelPaths asks for all models.
        if (icon.isEmpty() || (!modelPaths.isEmpty() && !modelPaths.contains(model)))
        {
            continue;
        }
        const QImage image(icon);
        // An icon file that cannot be read as an image is left out, so the answer may hold fewer
        // icons than models requested.
        if (!image.isNull())
        {
            icons.append({model, image});
        }
    }
    d->adapter->respondGetRegisteredModelIcons(id, icons);
}

// Copies a model into the library and optionally puts an icon beside it. Everything that goes
// wrong up to the registration is thrown and ends in the one handler below, so the plug-in gets a
// single kind of error while the log keeps the actual reason.
void ApiPluginManager::registerModel(int id, const QString& token, const QString& path, const QString& icon)
{
    if (!d->isEnabled(id, token))
    {
        return;
    }
    Settings* settings = d->hub ? d->hub->settings() : nullptr;
    try
    {
        if (!settings)
        {
            throw std::logic_error("No settings");
        }
        // The whole folder of the model is copied; a plug-in naming a huge folder must not fill
        // the disk with it.
        if (QFileInfo(path).isFile() &&
            folderSize(QFileInfo(path).absolutePath(), maxRegisteredModelBytes) > maxRegisteredModelBytes)
        {
            // Exactly 1073741824 bytes still pass; one byte more is refused. This has to happen
            // before registerModel, which does the copying.
            throw std::invalid_argument("Model folder too large");
        }
        // From here on the path inside the library counts, not the one the plug-in sent: it
        // decides the icon's place and name and is what the answer returns.
        const QString registered = settings->registerModel(path);
        if (!icon.isEmpty())
        {
            // The icon is named after the model file: for "hero/hero.model3.json" it becomes
            // "hero/ico_hero.png". The extension is fixed, whatever the source file is called.
            const QString target = QDir::toNativeSeparators(QFileInfo(registered).absolutePath() + u'/' +
                                                            QStringLiteral("ico_") + baseName(registered) +
                                                            QStringLiteral(".png"));
            // An icon already there is kept. A failed copy is only logged, because the model
            // itself is registered by now and the request has done its main work.
            if (!QFileInfo::exists(target) && !Framework::copyFileOverwrite(icon, target))
            {
                qWarning() << "Failed to copy the icon" << icon << "to" << target;
            }
        }
        d->adapter->respondRegisterModel(id, registered);
    }
    catch (const std::exception& e)
    {
        qWarning() << e.what();
        d->adapter->sendInvalidModelPathError(id, path);
    }
}

// Adds a model to the scene named by the request, or opens a new scene for it, and answers with
// the new model's id. The plug-in needs that id for its later requests on the model.
void ApiPluginManager::addModel(int id, const QString& token, quint64 sceneId, const QString& path)
{
    if (!d->isEnabled(id, token) || !d->hub)
    {
        return;
    }
    const QUrl url = QUrl::fromLocalFile(path);
    try
    {
        const Framework::SceneId number(sceneId);
        Scene* scene = number.isValid() ? d->hub->scene(number) : nullptr;
        Model* model = nullptr;
        // An invalid scene id and one that matches no scene are treated alike: neither is an
        // error, both lead to a new scene holding the model.
        if (!scene)
        {
            model = std::get<1>(d->hub->addScene(url));
        }
        else if (const Scene::ModelResult added = scene->addModel(url))
        {
            model = added.value();
        }
        // Both branches meet here, so a file that fails to load gives the same path error whether
        // a scene existed or not.
        if (!model)
        {
            d->adapter->sendInvalidModelPathError(id, path);
            return;
        }
        d->adapter->respondAddModel(id, quint64(model->id().toInt()));
    }
    catch (const std::exception& e)
    {
        qWarning() << e.what();
        d->adapter->sendInvalidModelPathError(id, path);
    }
}

void ApiPluginManager::changeModel(int id, const QString& token, quint64 modelId, const QString& path)
{
    if (!d->isEnabled(id, token))
    {
        return;
    }
    // The last argument restricts the lookup to a scene's own models, so the model of a model item
    // cannot be exchanged through this request.
    Model* model = d->model(id, modelId, true);
    if (!model)
    {
        return;
    }
    try
    {
        Scene* scene = model->scene();
        // The empty optional stands for a model without a scene, which keeps that case apart from
        // an exchange that was tried and failed.
        const std::optional<Scene::ModelResult> changed =
            scene ? std::optional(scene->changeModel(model->id(), QUrl::fromLocalFile(path))) : std::nullopt;
        // The order matters: the optional must be filled before its result is tested, and the
        // result must be good before its model is read.
        if (!changed || !*changed || !changed->value())
        {
            d->adapter->sendInvalidModelPathError(id, path);
            return;
        }
        // The id comes from the result, not from the old model pointer, which should not be relied
        // on once the exchange has happened.
        d->adapter->respondChangeModel(id, quint64(changed->value()->id().toInt()));
    }
    catch (const std::exception& e)
    {
        qWarning() << e.what();
        d->adapter->sendInvalidModelPathError(id, path);
    }
}

void ApiPluginManager::removeModel(int id, const QString& token, quint64 modelId)
{
    if (!d->isEnabled(id, token))
    {
        return;
    }
    // Passing false widens the lookup beyond a scene's own models, unlike in changeModel.
    if (Model* model = d->model(id, modelId, false))
    {
        // A model that belongs to no scene has nothing to be removed from, and the request still
        // succeeds.
        if (Scene* scene = model->scene())
        {
            scene->removeModel(model);
        }
        // Uses the request id alone; the model may be gone after removeModel and must not be
        // touched here.
        d->adapter->respondRemoveModel(id);
    }
}

void ApiPluginManager::setModelColor(int id, const QString& token, quint64 modelId,
                                     const PluginApi::DrawableColor& color)
{
    if (Model* model = d->enabledTavrin(id, token, modelId))
    {
        // Colours every drawable of the model. Because applyColor clears on an invalid colour,
        // sending two invalid colours takes all user colours off the model again.
        for (Framework::Drawable* drawable : model->drawables())
        {
            applyColor(drawable, color);
        }
        d->adapter->respondSetModelColor(id);
    }
}

void ApiPluginManager::getPartsTree(int id, const QString& token, quint64 modelId)
{
    if (Model* model = d->enabledTavrin(id, token, modelId))
    {
        d->adapter->respondGetPartsTree(id, Private::partsTree(model));
    }
}

void ApiPluginManager::getParts(int id, const QString& token, quint64 modelId)
{
    if (Model* model = d->enabledTavrin(id, token, modelId))
    {
        QList<PluginApi::PartInfo> parts;
        // A flat list without nesting; getPartsTree is the request that shows how parts and
        // drawables are nested.
        for (const Framework::Part* part : model->parts())
        {
            parts.append({part->id(), part->name()});
        }
        d->adapter->respondGetParts(id, parts);
    }
}

void ApiPluginManager::setPartsColor(int id, const QString& token, quint64 modelId,
                                     const QList<QString>& partIds, const PluginApi::DrawableColor& color)
{
    if (Model* model = d->enabledTavrin(id, token, modelId))
    {
        // Walks the model's parts instead of the requested ids, so an id named twice colours its
        // part once and unknown ids have no effect. The request succeeds even when nothing
        // matched.
        for (Framework::Part* part : model->parts())
        {
            if (partIds.contains(part->id()))
            {
                part->setUserMultiplyColor(color.multiplyColor);
                part->setUserScreenColor(color.screenColor);
            }
        }
        d->adapter->respondSetPartsColor(id);
    }
}

void ApiPluginManager::getDrawables(int id, const QString& token, quint64 modelId)
{
    if (Model* model = d->enabledTavrin(id, token, modelId))
    {
        QList<PluginApi::DrawableInfo> drawables;
        for (const Framework::Drawable* drawable : model->drawables())
        {
            drawables.append({drawable->id()});
        }
        d->adapter->respondGetDrawables(id, drawables);
    }
}

void ApiPluginManager::setDrawablesColor(int id, const QString& token, quint64 modelId,
                                         const QList<QString>& drawableIds,
                                         const PluginApi::DrawableColor& color)
{
    if (Model* model = d->enabledTavrin(id, token, modelId))
    {
        // Unknown ids are skipped without an error, and the ones that match are still coloured.
        for (const QString& drawableId : drawableIds)
        {
            if (Framework::Drawable* drawable = model->drawable(drawableId))
            {
                applyColor(drawable, color);
            }
        }
        d->adapter->respondSetDrawablesColor(id);
    }
}

void ApiPluginManager::triggerModelHotkey(int id, const QString& token, quint64 modelId,
                                          const QKeySequence& key)
{
    if (!d->isEnabled(id, token))
    {
        return;
    }
    // Every request gets its answer: an empty sequence is bad data rather than silence, which
    // would leave the plug-in waiting.
    if (key.isEmpty())
    {
        d->adapter->sendInvalidDataError(id);
        return;
    }
    // Looked up after the key check, so an empty sequence is reported as bad data even when the
    // model id is wrong too.
    if (Model* model = d->tavrin(id, modelId))
    {
        // A sequence can hold several combinations but only the first is used: "Ctrl+K, Ctrl+C"
        // triggers what Ctrl+K is bound to. The index is valid because empty sequences were turned
        // away above. The answer does not tell whether an action was bound to the key.
        model->triggerActions(key[0]);
        d->adapter->respondTriggerModelHotkey(id);
    }
}

void ApiPluginManager::moveModel(int id, const QString& token, quint64 modelId,
                                 const PluginApi::Transition& transition)
{
    if (!d->isEnabled(id, token))
    {
        return;
    }
    Model* model = d->model(id, modelId, false);
    if (!model)
    {
        return;
    }
    // The request is const, so the delay is changed on a copy.
    PluginApi::Transition move = transition;
    // For another user's model the requested delay is dropped; the rest of the transition applies
    // as sent.
    if (model->isOtherUserModel())
    {
        move.delay = 0;
    }
    // applyTransition expects the matrix of the space the model sits in, without the model's own
    // part. With mvp = P · L, multiplying by the inverse of L from the right leaves P; the order
    // cannot be swapped, as matrix products do not commute.
    if (!Private::applyTransition(&model->userControlTransform(),
                                  model->mvpMatrix() * model->localMatrix().inverted(), move))
    {
        // The model was found, so a refusal can only concern the requested target and is reported
        // as bad data.
        d->adapter->sendInvalidDataError(id);
        return;
    }
    d->adapter->respondMoveModel(id);
}

void ApiPluginManager::resetPose(int id, const QString& token, quint64 modelId)
{
    if (Model* model = d->enabledTavrin(id, token, modelId))
    {
        model->resetPose();
        d->adapter->respondResetPose(id);
    }
}

void ApiPluginManager::getMotions(int id, const QString& token, quint64 modelId)
{
    if (Model* model = d->enabledTavrin(id, token, modelId))
    {
        QList<PluginApi::MotionInfo> motions;
        for (const MotionAction* action : model->motionActions())
        {
            // A motion without a name is listed under its file's base name, so "wave.motion3.json"
            // shows as "wave". The path, not this label, is what startMotion looks up, so labels
            // may repeat without harm.
            motions.append(
                {action->name().isEmpty() ? baseName(action->file()) : action->name(), action->path()});
        }
        d->adapter->respondGetMotions(id, motions);
    }
}

void ApiPluginManager::startMotion(int id, const QString& token, quint64 modelId, const QString& path)
{
    Model* model = d->enabledTavrin(id, token, modelId);
    if (!model)
    {
        return;
    }
    // The path leads to the framework's motion, and that motion's index leads to the action that
    // plays it. A miss at either step ends in the same path error.
    const Framework::Motion* motion = model->findMotionFromPath(path);
    MotionAction* action = motion ? model->motion(motion->index()) : nullptr;
    if (!action)
    {
        d->adapter->sendInvalidMotionPath(id, path);
        return;
    }
    action->start();
    d->adapter->respondStartMotion(id);
}

void ApiPluginManager::stopMotion(int id, const QString& token, quint64 modelId)
{
    if (Model* model = d->enabledTavrin(id, token, modelId))
    {
        // A model may have no stop action; the request is then answered as done without doing
        // anything.
        if (StopMotionAction* stop = model->stopMotionAct())
        {
            stop->trigger();
        }
        d->adapter->respondStopMotion(id);
    }
}

void ApiPluginManager::getExpressions(int id, const QString& token, quint64 modelId)
{
    if (Model* model = d->enabledTavrin(id, token, modelId))
    {
        QList<PluginApi::ExpressionInfo> expressions;
        for (const ExpressionAction* action : model->expressionActions())
        {
            // Labels follow the same rule as for motions. The active state is added because
            // expressions are switched on and off individually, which the start and stop requests
            // do by path.
            expressions.append({action->name().isEmpty() ? baseName(action->file()) : action->name(),
                                action->path(), action->active()});
        }
        d->adapter->respondGetExpressions(id, expressions);
    }
}

void ApiPluginManager::startExpression(int id, const QString& token, quint64 modelId, const QString& path)
{
    // On false the error has been sent already, so only success is answered here.
    if (setExpressionActive(id, token, modelId, path, true))
    {
        d->adapter->respondStartExpression(id);
    }
}

void ApiPluginManager::stopExpression(int id, const QString& token, quint64 modelId, const QString& path)
{
    if (setExpressionActive(id, token, modelId, path, false))
    {
        d->adapter->respondStopExpression(id);
    }
}

// The shared part of starting and stopping. It sends the errors itself but leaves the success
// reply to its callers, since each of them has a different one.
bool ApiPluginManager::setExpressionActive(int id, const QString& token, quint64 modelId, const QString& path,
                                           bool active)
{
    Model* model = d->enabledTavrin(id, token, modelId);
    if (!model)
    {
        return false;
    }
    const Framework::Expression* expression = model->findExpressionFromPath(path);
    // Same two steps as for motions: the path finds the expression, its index finds the action.
    // Both must succeed before the state is changed.
    ExpressionAction* action = expression ? model->expression(expression->index()) : nullptr;
    if (!action)
    {
        d->adapter->sendInvalidExpressionPath(id, path);
        return false;
    }
    action->setActive(active);
    return true;
}

void ApiPluginManager::stopAllExpressions(int id, const QString& token, quint64 modelId)
{
    if (Model* model = d->enabledTavrin(id, token, modelId))
    {
        // Runs the model's own clear action instead of walking the expressions; if there is none,
        // the request still reports success.
        if (ClearExpressionAction* clear = model->clearExpressionAct())
        {
            clear->trigger();
        }
        d->adapter->respondStopAllExpressions(id);
    }
}

} // namespace Tavrin::Selvo::Vevo
