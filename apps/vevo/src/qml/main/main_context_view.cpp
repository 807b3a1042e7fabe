// The main context's ties between its scene and the window: the render item and the viewport
// size, the capture items and frame grabs, item attachment, model change, the item windows'
// model and the current scene.
#include "collaboration/collaboration_manager.hpp"
#include "core/qml_functions.hpp"
#include "develop/dialogs.hpp"
#include "output/spout2_manager.hpp"
#include "output/syphon_manager.hpp"
#include "output/vcam.hpp"
#include "qml/main/main_context.hpp"
#include "qml/main/main_context_private.hpp"
#include "qml/main/save_questions.hpp"
#include "qml/motion/expression_context.hpp"
#include "qml/motion/motion_context.hpp"
#include "scene/model.hpp"

#include <framework/model/physics.hpp>
#include <framework/rendering/rhi_texture_item.hpp>
#include <framework/rendering/scene_renderer.hpp>
#include <framework/scene/items.hpp>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>

#include <exception>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

using Vantor::Framework::Ex::FileError;
using Vantor::Framework::Ex::FileType;
using Vantor::Framework::Ex::ModelLoadError;

// The file a record names, when it is not there: the model file names the moc and the textures
// relative to its own folder, and a missing moc is recorded under the model file's kind, so the
// box must say which file is missing. Empty when the file exists or the model is no local file.
QString missingFile(const QUrl& modelUrl, const std::string& recordPath)
{
    if (!modelUrl.isLocalFile() || recordPath.empty())
        return {};
    const QString file = QFileInfo(modelUrl.toLocalFile()).dir().filePath(QString::fromStdString(recordPath));
    return QFileInfo::exists(file) ? QString() : QDir::toNativeSeparators(QDir::cleanPath(file));
}

// One box per record of the error, in the error's order; records of other file kinds show none. A
// file that could not be opened because it is not there is named in full.
void showLoadErrorBoxes(const ModelLoadError& error, const QUrl& modelUrl)
{
    const QString modelFile = modelUrl.isLocalFile()
                                  ? QDir::toNativeSeparators(QDir::cleanPath(modelUrl.toLocalFile()))
                                  : QString();
    const QString mocFailed = MainContext::tr("[L002]mocの読み込みに失敗しました\n");
    for (const auto& info : error.infos())
    {
        const QString missing =
            info.error == FileError::FailedToOpen ? missingFile(modelUrl, info.path) : QString();
        QString message;
        switch (info.type)
        {
        case FileType::ModelJson:
            // A missing moc is recorded under the model file's kind: a missing file that is not the
            // model file itself is the moc that it names.
            message = !missing.isEmpty() && missing != modelFile
                          ? mocFailed
                          : MainContext::tr("[L001]model.jsonの読み込みに失敗しました\n");
            break;
        case FileType::Moc:
            message = info.error == FileError::InvalidMocVersion
                          ? MainContext::tr("[L004]未対応のmocバージョンです\n")
                          : mocFailed;
            break;
        case FileType::Texture:
            message = MainContext::tr("[L003]テクスチャの読み込みに失敗しました\n");
            break;
        default:
            continue;
        }
        if (!missing.isEmpty())
            message += QStringLiteral("missing:") + missing + QStringLiteral(" \n");
        errorMessageBox(message + QString::fromStdString(info.errorString()));
    }
}

// The model loaded, but without physics when its physics file was missing, empty or unreadable:
// the load goes on, and the message area says so, with the file as the model names it. Empty
// when the model has its physics or names none.
QString missingPhysicsMessage(const Model* model)
{
    const QString path = model ? model->physicsPath() : QString();
    const Framework::Physics* physics = model ? model->physics() : nullptr;
    if (path.isEmpty() || (physics && !physics->outputIds().isEmpty()))
        return {};
    return MainContext::tr("物理演算ファイル %1 を読み込めなかったため、物理演算なしで読み込みました")
        .arg(QDir::toNativeSeparators(path.mid(model->homeDir().size())));
}

void showLoadFailureBox(const std::exception& e)
{
    qWarning() << e.what();
    QtEx::showWarningBox(QStringLiteral("Error"), MainContext::tr("[L000]読み込みに失敗しました"));
}

} // namespace

// ---- Viewport and current scene

void MainContext::setViewportWidth(int width)
{
    if (auto* scene = d->scene())
        scene->setViewportWidth(width);
}

void MainContext::setViewportHeight(int height)
{
    if (auto* scene = d->scene())
        scene->setViewportHeight(height);
}

void MainContext::setCurrentScene()
{
    if (d->scene())
        d->core->setCurrentSceneId(d->sceneId);
}

bool MainContext::isCurrent() const
{
    auto* scene = d->scene();
    return scene && d->core && scene == d->core->currentScene();
}

// ---- Render item

void MainContext::createRhiTextureItem(QQuickItem* parent)
{
    auto* scene = d->scene();
    if (!scene)
    {
        qWarning() << "Failed to setup RhiTextureItem! No scene!";
        return;
    }
    // An item without a parent item would never be shown, nor ever freed.
    if (!parent)
    {
        qWarning() << "Failed to setup RhiTextureItem! No parent item!";
        return;
    }
    auto* renderer =
        scene->findChild<Framework::Rendering::SceneRenderer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!renderer)
    {
        qWarning() << "Failed to setup RhiTextureItem! No SceneRenderer found!";
        return;
    }
    auto* item = new Framework::Rendering::RhiTextureItem(parent);
    connect(parent, &QQuickItem::widthChanged, item, [item, parent] { item->setWidth(parent->width()); });
    connect(parent, &QQuickItem::heightChanged, item, [item, parent] { item->setHeight(parent->height()); });
    connect(this, &MainContext::renderSizeFixedChanged, item,
            &Framework::Rendering::RhiTextureItem::setRenderSizeFixed);
    const auto width = [this, item] { setViewportWidth(int(item->viewportSize().width())); };
    const auto height = [this, item] { setViewportHeight(int(item->viewportSize().height())); };
    connect(item, &QQuickItem::widthChanged, this, width);
    connect(item, &QQuickItem::heightChanged, this, height);
    connect(item, &Framework::Rendering::RhiTextureItem::renderSizeFixedChanged, this,
            [width, height]
            {
                width();
                height();
            });
    item->setParentItem(parent);
    item->setSize(parent->size());
    if (item->setSceneRenderer(renderer))
        connect(d->core, &VevoCore::updated, item, &QQuickItem::update);
    else
        qWarning() << "Failed to setup RhiTextureItem! SceneRenderer is not set!";
}

// ---- Capture items and frames

void MainContext::setCaptureItems(QQuickItem* scene, QQuickItem* captureArea)
{
    if (scene)
        connect(this, &MainContext::afterSceneUpdating, scene, [this, scene] { grabFrame(scene); });
    else
        qWarning() << "Failed to set capture item!";
    const QString name = QStringLiteral("selvo VEVO %1").arg(id());
    auto* spout2 = d->core ? d->core->spout2Manager() : nullptr;
    if (!spout2 || !spout2->addCaptureItem(name, captureArea))
        qWarning() << "Failed to add capture item to Spout2!";
    auto* syphon = d->core ? d->core->syphonManager() : nullptr;
    if (!syphon || !syphon->addCaptureItem(name, captureArea))
        qWarning() << "Failed to add capture item to Syphon!";
}

void MainContext::grabFrame(QQuickItem* scene)
{
    // The streaming plug-in setting alone is no consumer: no output takes its frames here, and a
    // grab reads the picture back from the graphics card.
    const bool consumer = (m_vcam && m_vcam->isActive()) || isImageCaptureEnabled() || isRecording();
    if (!consumer)
        return;
    if (!scene->window() || !scene->window()->isVisible())
        return;
    const QSharedPointer<QQuickItemGrabResult> grab = scene->grabToImage(scene->size().toSize());
    if (!grab)
        return;
    connect(
        grab.data(), &QQuickItemGrabResult::ready, this,
        [this, grab]
        {
            if (!grab->image().isNull())
                sendImage(grab->image());
        },
        Qt::SingleShotConnection);
}

void MainContext::sendImage(QImage image)
{
    image.setDevicePixelRatio(1.0);
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (m_vcam && m_vcam->isActive())
        m_vcam->sendFrame(image.copy());
    while (!d->captureRequests.isEmpty())
        Q_EMIT imageCaptured(d->captureRequests.takeFirst(), image);
    if (d->recorder && d->recorder->running())
        d->recorder->appendVideoFrame(image);
}

// ---- Item attachment

void MainContext::updateItemAttach(const QPointF& ndc)
{
    auto* scene = d->scene();
    if (!scene || !qIsFinite(ndc.x()) || !qIsFinite(ndc.y()))
        return;
    try
    {
        Item* item = scene->currentItem();
        if (!item || item->isLocked() || !item->isVisible() || !item->attachable())
            return;
        qDebug() << "updateItemAttach" << ndc;
        if (Model* attached = scene->findAttachedModel(item->id()))
        {
            attached->detach(item);
            Q_EMIT itemAttachChanged();
        }
        const QVector2D point(float(ndc.x()), float(ndc.y()));
        for (const auto& object : scene->findSceneObject(Framework::Scene::Descending, Framework::Scene::All))
        {
            if (Framework::ItemHelper::isValid(object) || !std::holds_alternative<Framework::Model*>(object))
                continue;
            Model* model = scene->model(std::get<Framework::Model*>(object)->id());
            if (!model)
                continue;
            const QString drawable = model->tryAttach(item, point);
            if (!drawable.isEmpty())
            {
                qDebug() << "hit" << getDisplayName(model, d->core) << drawable;
                Q_EMIT itemAttachChanged();
                return;
            }
        }
    }
    catch (const std::exception& e)
    {
        qCritical() << e.what();
        qCritical() << "Failed to attach item!!";
    }
}

void MainContext::detachSelectedItems()
{
    auto* scene = d->scene();
    if (!scene)
        return;
    scene->detachSelectedItems();
    Q_EMIT itemAttachChanged();
}

// ---- Models

void MainContext::changeModel(const QUrl& url)
{
    auto* scene = d->scene();
    if (!scene)
        return;
    Model* current = scene->currentModel();
    if (!current)
    {
        qDebug() << "Failed to change model! No current model!";
        addModel(url);
        return;
    }
    if (current->isOtherUserModel())
    {
        qDebug() << "Failed to change model! Other user model!";
        return;
    }
    // The model asked about is the one replaced once the user has answered, whichever is current
    // by then; gone meanwhile, it is not replaced (the scene told that its edits were lost).
    const QPointer<Model> asked = current;
    const auto change = [this, asked, url]
    {
        auto* scene = d->scene();
        if (asked && scene && scene->holds(asked))
            replaceModel(asked, url);
    };
    if (!m_saveQuestions->ask(SaveQuestions::Step::ChangeModel, {current}, change))
        replaceModel(current, url);
}

void MainContext::replaceModel(Model* current, const QUrl& url)
{
    auto* scene = d->scene();
    if (!scene)
        return;
    // The room's peers see the model this one shares; read before the change, which removes it.
    CollaborationManager* collaboration = d->core ? d->core->collaborationManager() : nullptr;
    const bool shared = collaboration && collaboration->isCollaborating() &&
                        collaboration->isUsedParameter() && collaboration->sourceModelId() == current->id();
    const QPointer<Model> old = current;
    try
    {
        const Scene::ModelResult result = scene->changeModel(current->id(), url);
        if (!result)
        {
            // The scene keeps the old model when the new one fails to load, so its unsaved
            // edits survive and nothing needs adding back; the peers keep seeing it too. Edits the
            // user let go for the change are kept again, and asked about before the next step.
            current->keepEdits();
            showLoadErrorBoxes(result.error(), url);
            setUserMessage(tr("モデルの変更に失敗したため元のモデルに戻しました"), {}, MessageKind::Failure);
        }
        else
        {
            if (const QString physics = missingPhysicsMessage(result.value()); !physics.isEmpty())
                setUserMessage(physics, {}, MessageKind::Failure);
            if (shared)
                collaboration->changeModel(url);
        }
    }
    catch (const std::exception& e)
    {
        if (scene->holds(old))
            old->keepEdits();
        showLoadFailureBox(e);
    }
    Q_EMIT sceneNameChanged();
}

void MainContext::addModel(const QUrl& url)
{
    auto* scene = d->scene();
    if (!scene)
        return;
    try
    {
        const Scene::ModelResult result = scene->addModel(url);
        if (!result)
            showLoadErrorBoxes(result.error(), url);
        else if (const QString physics = missingPhysicsMessage(result.value()); !physics.isEmpty())
            setUserMessage(physics, {}, MessageKind::Failure);
    }
    catch (const std::exception& e)
    {
        showLoadFailureBox(e);
    }
    Q_EMIT sceneNameChanged();
}

// ---- The item windows' model

void MainContext::setCurrentItemModelId(int modelId)
{
    qDebug() << "setCurrentItemModelId" << modelId;
    if (modelId < 0)
    {
        qWarning() << "Invalid model ID!!" << modelId;
        return;
    }
    d->currentItemModelId = Framework::ModelId(std::uint64_t(modelId));
    auto* scene = d->scene();
    QObject* object =
        scene ? scene->abstractSceneObject(Framework::SceneObjectId(d->currentItemModelId)) : nullptr;
    Model* model = qobject_cast<Model*>(object);
    resetItemParameterSettingsWindow();
    if (m_itemMotionContext)
        m_itemMotionContext->setModel(model);
    else
    {
        m_itemMotionContext = new MotionContext(scene, model, this);
        Q_EMIT itemMotionContextChanged();
    }
    if (m_itemExpressionContext)
        m_itemExpressionContext->setModel(model);
    else
    {
        m_itemExpressionContext = new ExpressionContext(scene, model, this);
        Q_EMIT itemExpressionContextChanged();
    }
}

} // namespace Tavrin::Selvo::Vevo::Qml
