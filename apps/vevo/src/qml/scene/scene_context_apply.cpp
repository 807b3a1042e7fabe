// Applying a scene file: the checks that leave the scene untouched, then clearing it and bringing
// back the file's models, items, effect, window settings and enabled scripts.

#include "collaboration/collaboration_manager.hpp"
#include "core/qml_functions.hpp"
#include "core/vevo_core.hpp"
#include "develop/freed_memory.hpp"
#include "qml/scene/scene_context.hpp"
#include "scene/expression_action.hpp"
#include "scene/motion_action.hpp"
#include "scene/scene.hpp"
#include "scene/scene_document.hpp"
#include "script/script_manager.hpp"
#include "settings/settings.hpp"

#include <framework/pipeline/vevo_settings.hpp>
#include <framework/script/script_context.hpp>

#include <QDebug>
#include <QJsonValue>
#include <QPointer>
#include <QUrl>

#include <algorithm>
#include <exception>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

// Only reported: a scene of another version is applied all the same.
void checkSceneVersion(const QJsonObject& root, const QString& path)
{
    const QJsonValue major = root.value(QLatin1String("major"));
    const QJsonValue minor = root.value(QLatin1String("minor"));
    if (!major.isDouble())
    {
        qWarning().noquote() << "Invalid major version!!" << path << major;
        errorMessageBox(QStringLiteral("Invalid major version!! ") + major.toString() + QLatin1Char('\n') +
                        path);
        return;
    }
    const double majorNumber = major.toDouble();
    if (majorNumber < SceneDocument::majorVersion)
    {
        qWarning().noquote() << "Old major version!!" << path << majorNumber;
        errorMessageBox(QStringLiteral("Old major version!! ") + numberText(majorNumber) + QLatin1Char('\n') +
                        path);
        return;
    }
    if (majorNumber > SceneDocument::majorVersion)
    {
        qWarning().noquote() << "Future major version!!" << path << majorNumber;
        errorMessageBox(QStringLiteral("Future major version!! ") + numberText(majorNumber) +
                        QLatin1Char('\n') + path);
        return;
    }
    if (!minor.isDouble())
        qWarning().noquote() << "Invalid minor version!!" << path << majorNumber << minor;
    else if (minor.toDouble() < SceneDocument::minorVersion)
        qInfo().noquote() << "Old minor version!!" << path << majorNumber << minor.toDouble();
    else if (minor.toDouble() > SceneDocument::minorVersion)
        qInfo().noquote() << "Future minor version!!" << path << majorNumber << minor.toDouble();
}

// A peer's shared model carries no path: a file must name at least one model file that exists.
bool namesAModelFile(const Settings::SceneDisplayInfo& info)
{
    return std::any_of(info.models.cbegin(), info.models.cend(),
                       [](const Ini::Model& model)
                       { return !model.path.isEmpty() && fileExists(model.path); });
}

bool validateSceneModels(const Settings::SceneDisplayInfo& info, const QString& path)
{
    if (info.models.isEmpty())
    {
        qWarning().noquote() << "No model data!!" << path;
        errorMessageBox(QStringLiteral("No model data!!\n") + path);
        return false;
    }
    if (namesAModelFile(info))
        return true;
    qWarning().noquote() << "model3.json not found!!" << path;
    errorMessageBox(QStringLiteral("model3.json not found!!\n") + path);
    return false;
}

void clearScene(Scene& scene)
{
    for (Item* item : scene.items())
    {
        if (!item)
        {
            qWarning() << "Invalid item!!";
            continue;
        }
        qDebug().noquote() << "remove item" << item->name();
        scene.removeItem(item);
    }
    for (Model* model : scene.modelsExcludeItem())
    {
        if (!model)
        {
            qWarning() << "Invalid model!!";
            continue;
        }
        qDebug().noquote() << "remove model" << model->name();
        scene.removeModel(model);
    }
}

// A loop motion of the record plays on; any other only gets its event name back.
void restoreMotions(Model& model, const QList<Ini::Motion>& motions, bool logStart)
{
    for (const Ini::Motion& record : motions)
    {
        MotionAction* motion = model.motion(record.index);
        if (!motion)
            continue;
        motion->setEventName(record.eventName);
        if (record.eventName == QLatin1String("Loop") && record.running)
        {
            if (logStart)
                qDebug() << "Mtn" << record.index;
            motion->start();
        }
    }
}

void restoreModelState(Model& model, const Ini::Model& record, const Settings* settings)
{
    for (const int index : record.actExpIndices)
    {
        if (ExpressionAction* expression = model.expression(index))
            expression->setActive(true);
    }
    restoreMotions(model, record.motions, false);
    if (!settings || !settings->autoCamera())
        return;
    if (record.usingMobile)
    {
        qDebug().noquote() << model.name() << "use mobile";
        model.setMobileWaiting();
    }
    else if (!record.cameraId.isEmpty())
    {
        qDebug().noquote() << model.name() << "use webcam";
        model.setCameraDeviceId(record.cameraId);
    }
    if (!record.handCameraId.isEmpty())
    {
        qDebug().noquote() << model.name() << "use hand tracking";
        model.setHandTrackingDeviceId(record.handCameraId);
    }
    if (record.usingMocopi)
        model.setMocopiWaiting();
}

// What one apply learns about the file's models while loading them.
struct LoadedModels
{
    // One entry per model record of the file, so that item indices keep their meaning; a
    // record that loaded nothing has an empty entry.
    QStringList positions;
    QString firstLocalPath;
    QString firstCollaborationPath;
};

// The first own model, in the scene's order, loaded from the file at place i of the file's models.
Model* resolveModel(const Scene& scene, const LoadedModels& loaded, int i)
{
    if (i < 0 || i >= loaded.positions.size() || loaded.positions.at(i).isEmpty())
        return nullptr;
    const QUrl url = QUrl::fromLocalFile(loaded.positions.at(i));
    for (Model* model : scene.modelsExcludeItem())
    {
        if (model && model->url() == url)
            return model;
    }
    return nullptr;
}

Model* loadModelFile(Scene& scene, const Ini::Model& record)
{
    if (record.path.isEmpty())
    {
        qWarning() << "Invalid model path!!";
        return nullptr;
    }
    const Scene::ModelResult result =
        scene.restoreModel(QUrl::fromLocalFile(record.path), record.matrix, record.order, record.drawables);
    if (!result)
    {
        qWarning().noquote() << "Failed to add model!!" << record.path;
        return nullptr;
    }
    qDebug().noquote() << "add model" << result.value()->name();
    return result.value();
}

// A peer's shared model in this scene with the stored transform and order, the peer's transform
// locked. The room's display request places a model already received at once; one not received
// yet (the peer came back, or we joined again, since the file was saved) it asks the peer for,
// and places when it has come.
void showPeerModel(const Scene& scene, CollaborationManager& manager, int userIndex, int userNo,
                   const Ini::Model& record)
{
    manager.setTransformLock(userIndex, true);
    if (!manager.isModelDownloaded(userNo))
        qInfo() << "Collaboration model not received yet:" << userNo;
    manager.displayOtherModel(userNo, false, record.matrix, record.order, scene.id());
}

void placeItem(Scene& scene, const LoadedModels& loaded, const Ini::Item& record)
{
    if (record.path.isEmpty())
    {
        qWarning() << "Invalid item path!!";
        return;
    }
    const Scene::ItemResult result =
        scene.restoreItem(QUrl::fromLocalFile(record.path), record.matrix, record.order);
    if (!result)
    {
        qWarning().noquote() << "Failed to add item!!" << record.path;
        return;
    }
    Item* item = result.value();
    qDebug().noquote() << "add item" << item->name();
    Ini::Item copy = record;
    copy.actMtnIndices.clear();
    item->load(copy);
    if (item->isTavrinItem() && item->model())
        restoreMotions(*item->model(), record.motions, true);

    if (record.modelIndex >= 0)
    {
        if (record.drawableId.isEmpty())
        {
            qWarning() << "Invalid drawable ID!!";
        }
        else
        {
            Model* target = resolveModel(scene, loaded, record.modelIndex);
            const bool attached =
                target && target->isValid() &&
                target->attach(item, record.drawableId, record.index, record.weight, record.controlWeight,
                               record.attachPosition, record.rotationCenter);
            if (!attached)
                qWarning() << "Failed to attach model!!";
        }
    }
    if (record.interlayerTargetModelIndex >= 0)
    {
        Model* target = resolveModel(scene, loaded, record.interlayerTargetModelIndex);
        if (target && target->isValid())
            item->setInterlayerTargetModelId(target->id());
    }
    else
    {
        Model* target = resolveModel(scene, loaded, record.wrapTargetModelIndex);
        if (target && target->isValid())
            item->setWrapTargetModelId(target->id());
    }
    if (Framework::VevoSettings* document = item->vevoSettings())
        document->clearEdited();
}

// The file's scripts on, every other off; a listed script that is not loaded is not added.
void applyEnabledScripts(const Settings* settings, ScriptManager* manager, const QJsonObject& root)
{
    const QJsonValue paths =
        root.value(QLatin1String("general")).toObject().value(QLatin1String("enabledScriptPaths"));
    if (!settings || !paths.isArray())
        return;
    const QStringList enabled = SceneDocument::readEnabledScriptPaths(root);
    if (!manager)
        return;
    for (const QPointer<Framework::ScriptContext>& context : manager->scriptContexts())
    {
        if (context)
            context->setEnabled(enabled.contains(context->path()));
    }
}

} // namespace

QString SceneContext::unreadableSceneText(const SceneDocument::ReadResult& read, const QString& path)
{
    using Problem = SceneDocument::ReadResult::Problem;
    switch (read.problem)
    {
    case Problem::CannotOpen:
        return tr("読み込めるシーンファイルではありません: 開けません (%1)\n%2").arg(read.error, path);
    case Problem::TooLarge:
        return tr("読み込めるシーンファイルではありません: %1 MiB より大きいファイルです\n%2")
            .arg(SceneDocument::maximumFileSize / (1024 * 1024))
            .arg(path);
    case Problem::Empty:
        return tr("読み込めるシーンファイルではありません: ファイルが空です\n%1").arg(path);
    case Problem::NotJson:
    case Problem::NoObject:
    case Problem::None:
        break;
    }
    return tr("読み込めるシーンファイルではありません: JSON ではありません\n%1").arg(path);
}

void SceneContext::applyScene(const QString& filePath)
{
    if (m_busy)
        return;
    setBusy(true);
    qInfo().noquote() << "Apply scene:" << filePath;
    // Guarded: the scene may go while the apply is under way.
    const QPointer<Scene> scene = m_scene;
    if (!scene)
    {
        setBusy(false);
        return;
    }
    const SceneDocument::ReadResult read = SceneDocument::read(filePath);
    if (read.problem != SceneDocument::ReadResult::Problem::None)
    {
        // One box that says what is wrong with the file; the checks of a scene's contents would
        // only add misleading ones.
        errorMessageBox(unreadableSceneText(read, filePath));
        setBusy(false);
        return;
    }
    const QJsonObject& root = read.root;
    const Settings::SceneDisplayInfo info = SceneDocument::readDisplayInfo(root);
    // Asked before the version's and models' boxes, which the apply after the answer shows; a
    // file whose model files are all missing, which leaves the scene as it is, asks nothing.
    if (!scene->unansweredEditedModels().isEmpty() && namesAModelFile(info))
    {
        qInfo().noquote() << "Scene waits for the save question:" << filePath;
        setBusy(false);
        Q_EMIT saveQuestionRequested(filePath);
        return;
    }
    checkSceneVersion(root, filePath);
    if (!validateSceneModels(info, filePath))
    {
        setBusy(false);
        return;
    }
    if (!scene)
    {
        qWarning().noquote() << "The scene was closed before it could be applied!!" << filePath;
        setBusy(false);
        return;
    }

    // Until the file's models and items are all in, the half-built scene is not stored.
    const VevoCore::SceneBuild building(m_core);
    clearScene(*scene);
    if (root.value(QLatin1String("mainWindow")).isObject())
        Q_EMIT requestUpdateSettings(SceneDocument::readMainWindowObject(root));

    const Settings* settings = m_core ? m_core->settings() : nullptr;
    CollaborationManager* collaboration = m_core ? m_core->collaborationManager() : nullptr;
    LoadedModels loaded;
    for (const Ini::Model& record : info.models)
    {
        Model* model = nullptr;
        if (record.collaborationUserName.isEmpty())
        {
            loaded.positions.append(record.path);
            if (loaded.firstLocalPath.isEmpty())
                loaded.firstLocalPath = record.path;
            model = loadModelFile(*scene, record);
        }
        else
        {
            // A skipped peer keeps its place, so that later item indices still match the file.
            const QString& name = record.collaborationUserName;
            int userIndex = -1;
            for (int i = 0; collaboration && i < collaboration->otherUserCount(); ++i)
            {
                if (collaboration->userName(i) == name)
                {
                    userIndex = i;
                    break;
                }
            }
            const int userNo = userIndex >= 0 ? collaboration->userNo(userIndex) : -1;
            if (!collaboration)
                qWarning() << "Collaboration manager not found!!";
            else if (userIndex < 0)
            {
                Q_EMIT userMessageRequested(tr("コラボユーザー %1 が見つかりません").arg(name), QString(),
                                            MessageKind::Failure);
                qWarning().noquote() << "Collaboration user not found!!" << name;
            }
            else if (userNo < 0)
                qWarning().noquote() << "Collaboration user no not found!!" << name << userIndex;
            if (!collaboration || userIndex < 0 || userNo < 0)
            {
                loaded.positions.append(QString());
                continue;
            }
            if (record.path.isEmpty())
            {
                const bool wasUnlocked = !collaboration->transformLock(userIndex);
                loaded.positions.append(QString());
                showPeerModel(*scene, *collaboration, userIndex, userNo, record);
                if (wasUnlocked)
                    Q_EMIT userMessageRequested(tr("コラボユーザー %1 をロックします").arg(name));
                continue;
            }
            loaded.positions.append(record.path);
            if (loaded.firstCollaborationPath.isEmpty())
                loaded.firstCollaborationPath = record.path;
            model = loadModelFile(*scene, record);
            if (model)
                model->setCollaborationUserNo(userNo);
        }
        if (model)
            restoreModelState(*model, record, settings);
    }

    if (collaboration && collaboration->isCollaborating() && collaboration->isUsedParameter())
    {
        const QString& shared =
            !loaded.firstLocalPath.isEmpty() ? loaded.firstLocalPath : loaded.firstCollaborationPath;
        if (shared.isEmpty())
            qInfo().noquote() << "Cannot notify model change: no local model found:" << filePath;
        else
        {
            try
            {
                collaboration->changeModel(QUrl::fromLocalFile(shared));
            }
            catch (const std::exception& error)
            {
                qWarning() << "Cannot notify model change:" << error.what();
            }
        }
    }

    for (const Ini::Item& record : info.items)
        placeItem(*scene, loaded, record);
    scene->restoreEffect(info.effect);
    if (root.value(QLatin1String("general")).isObject())
        applyEnabledScripts(settings, m_core ? m_core->scriptManager() : nullptr, root);
    // What the scene before held (its models' pictures, its cameras' frames) goes back to the system
    // a moment later, some of it freed only once the event loop has run again: scene keys pressed
    // all evening leave the resident size as it was.
    QtEx::returnFreedMemorySoon();
    // For a user reading the log after a key that seemed to do nothing.
    qInfo().noquote() << "Scene applied:" << filePath;
    setBusyLater(false);
}

} // namespace Tavrin::Selvo::Vevo::Qml
