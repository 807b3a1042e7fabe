#include "scene/scene.hpp"

#include "collaboration/collaboration_manager.hpp"
#include "core/vevo_core.hpp"
#include "effects/effect.hpp"
#include "scene/hotkeys_manager.hpp"
#include "scene/image.hpp"

#include <framework/geometry/transform.hpp>
#include <framework/loading/archive.hpp>
#include <framework/loading/image_load_manager.hpp>
#include <framework/loading/model_folder.hpp>
#include <framework/loading/url_paths.hpp>
#include <framework/model/drawable.hpp>
#include <framework/pipeline/tracking_clock.hpp>
#include <framework/pipeline/vevo_settings.hpp>
#include <framework/pipeline/vevo_settings_document.hpp>
#include <framework/rendering/scene_renderer.hpp>
#include <framework/scene/image.hpp>
#include <framework/scene/items.hpp>

#include <QDebug>
#include <QDir>
#include <QEasingCurve>
#include <QFileInfo>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace Tavrin::Selvo::Vevo
{

namespace Ex = Vantor::Framework::Ex;
using namespace std::chrono;

namespace
{

template <typename Error>
Error oneEntryError(const QString& path, Ex::FileError error, Ex::FileType type,
                    const std::string& message = {})
{
    Error result;
    result.add(path.toStdString(), error, type, message);
    return result;
}

// Equal draw orders come in no particular order.
template <typename Id, typename Object> QList<Id> idsByDrawOrder(QList<Object*> objects)
{
    std::sort(objects.begin(), objects.end(),
              [](const Object* a, const Object* b) { return a->drawOrder() < b->drawOrder(); });
    QList<Id> ids;
    for (const Object* object : std::as_const(objects))
        ids.append(object->id());
    return ids;
}

bool holdsModelJson(const std::vector<QString>& entries)
{
    return std::any_of(entries.begin(), entries.end(),
                       [](const QString& e) { return Framework::isModelJsonPath(e); });
}

} // namespace

Scene::Scene(QObject* parent) : Framework::Scene(parent)
{
    m_imageLoadManager = new Framework::ImageLoadManager(this);
    m_renderer = new Framework::Rendering::SceneRenderer(this);
    m_renderer->setScene(this);
    m_backgroundEffect = new Qml::Effect(this);
    m_modelEffect = new Qml::Effect(this);
    m_overallEffect = new Qml::Effect(this);

    // The core creates every scene under its scene manager, so the core is the grandparent,
    // and its settings are its own child. Told by the meta-object's class name, the core needs
    // none of its code linked for that; a scene under another owner (a tool, a test) finds
    // settings held there the same way.
    QObject* owner = parent != nullptr ? parent->parent() : nullptr;
    if (owner != nullptr && owner->inherits("Tavrin::Selvo::Vevo::VevoCore"))
        m_core = static_cast<VevoCore*>(owner);
    if (owner != nullptr)
        m_settings = owner->findChild<Settings*>(QString(), Qt::FindDirectChildrenOnly);
    if (m_settings != nullptr)
    {
        m_renderer->setModelMaskSize(m_settings->maskTextureSize());
        connect(m_settings, &Settings::maskTextureSizeChanged, m_renderer.data(),
                &Framework::Rendering::SceneRenderer::setModelMaskSize);
    }
    setObjectName(QLatin1String(objectNameText));
}

Scene::~Scene()
{
    // The children go while this part still lives: the item list follows their destruction.
    const QObjectList children = this->children();
    for (QObject* child : children)
        delete child;
}

VevoCore* Scene::core() const
{
    return m_core;
}

HotkeysManager* Scene::hotkeysManager() const
{
    if (m_core != nullptr)
        return m_core->hotkeysManager();
    QObject* owner = parent() != nullptr ? parent()->parent() : nullptr;
    return owner != nullptr ? owner->findChild<HotkeysManager*>(QString(), Qt::FindDirectChildrenOnly)
                            : nullptr;
}

Settings* Scene::settings() const
{
    return m_settings;
}

Framework::Rendering::SceneRenderer* Scene::renderer() const
{
    return m_renderer;
}

void Scene::update(steady_clock::time_point now)
{
    for (Model* model : modelsExcludeItem())
    {
        // Each model samples the wall clock just before its own update.
        model->update(now, Framework::TrackingClock::now());
    }
    bool remoteItems = false;
    for (Item* item : items())
    {
        item->update(now);
        remoteItems = remoteItems || item->collaborationParentModelId().isValid();
    }
    if (remoteItems)
        reorderRemoteItems();
    Q_EMIT afterUpdating();
}

void Scene::reorderRemoteItems()
{
    // A peer's items sit directly above the model they hang on, in their relative orders;
    // everything else keeps its place. Draw orders become 0, 1, 2, ...
    using Entry = std::pair<float, Framework::SceneObject>;
    QList<Entry> entries;
    for (Model* model : modelsExcludeItem())
        entries.append({static_cast<float>(model->drawOrder()), static_cast<Framework::Model*>(model)});
    for (Item* item : items())
    {
        const Model* parent = item->collaborationParentModelId().isValid() ? item->parentModel() : nullptr;
        const float key = parent != nullptr ? static_cast<float>(parent->drawOrder()) +
                                                  static_cast<float>(item->relativeOrder()) * 0.001f
                                            : static_cast<float>(item->drawOrder());
        entries.append({key, item->sceneObject()});
    }
    std::sort(entries.begin(), entries.end());
    int order = 0;
    for (const Entry& entry : std::as_const(entries))
        Framework::SceneObjectHelper::setDrawOrder(entry.second, order++);
}

void Scene::stopTracking()
{
    for (Model* model : modelsExcludeItem())
        model->clearTrackingSource();
}

// ---- Models ---------------------------------------------------------------------------------

template <typename Source> Scene::ModelResult Scene::createModel(const Source& source, bool isItem)
{
    auto* model = new Model(this, isItem, this);
    if (std::optional<Ex::ModelLoadError> error = model->load(source))
    {
        model->setParent(nullptr);
        model->deleteLater();
        return std::move(*error);
    }
    // An item's model takes no mapping file of its own and no rebuild on document loads.
    if (isItem)
        model->setupUiObjects();
    else
        model->initAnimationGraph();
    return model;
}

void Scene::addModelToScene(Model* model)
{
    Framework::Scene::add(model);
    connectModelSignals(model);
    setSelection(model->id());
    if (currentModel() == nullptr)
        setCurrentModel(model);
    Q_EMIT modelAdded(model);
}

void Scene::placeInFront(Model* model)
{
    model->setDrawOrder(foregroundDrawOrder() + 1);
    // The first model stands centred in the view, a further one beside the first.
    const QList<Model*> models = modelsExcludeItem();
    if (models.size() <= 1)
        model->resetUserControlTransform(mvpMatrix());
    else
        model->alignRight(models.first());
}

Scene::ModelResult Scene::addModel(const QUrl& url)
{
    if (modelsExcludeItem().size() >= maxModelCount)
    {
        return oneEntryError<Ex::ModelLoadError>(url.path(QUrl::FullyDecoded), Ex::FileError::TooManyModels,
                                                 Ex::FileType::ModelJson);
    }
    ModelResult created = createModel(url);
    if (!created)
        return created;
    Model* model = created.value();
    placeInFront(model);
    addModelToScene(model);
    return model;
}

Scene::ModelResult Scene::restoreModel(const QUrl& url, const QMatrix4x4& matrix, int drawOrder,
                                       const QList<Ini::Model::Drawable>& drawables)
{
    ModelResult created = createModel(url);
    if (!created)
        return created;
    Model* model = created.value();
    model->setDrawOrder(drawOrder);
    model->setMatrix(matrix);
    addModelToScene(model);
    for (const Ini::Model::Drawable& record : drawables)
    {
        Framework::Drawable* drawable = model->drawable(record.id);
        if (drawable == nullptr)
        {
            qWarning() << "Drawable not found:" << record.id << "in model" << model->name();
            continue;
        }
        if (record.visible)
            drawable->setUserVisible(*record.visible);
        if (record.itemAttachEnabled)
            drawable->setItemAttachEnabled(*record.itemAttachEnabled);
        if (record.multiplyColor)
            drawable->setUserMultiplyColor(*record.multiplyColor);
        if (record.screenColor)
            drawable->setUserScreenColor(*record.screenColor);
    }
    return model;
}

Scene::ModelResult Scene::changeModel(Framework::ModelId id, const QUrl& url)
{
    Model* old = model(id);
    if (old == nullptr)
    {
        return oneEntryError<Ex::ModelLoadError>(url.path(QUrl::FullyDecoded), Ex::FileError::LoadFailed,
                                                 Ex::FileType::ModelJson, "No such model in the scene");
    }
    if (old->isOtherUserModel())
        throw std::logic_error("Other user model!!");
    // The new model loads before the old one goes, so a file that fails to load leaves the old
    // model with its edits and items in place.
    ModelResult created = createModel(url);
    if (!created)
        return created;
    Model* replacement = created.value();

    const AbstractTrackingSource::Type tracking = old->trackingType();
    const QString cameraId = old->cameraDeviceId();
    const bool handTracking = old->isUsingHandTracking();
    const QString handDeviceId = old->handTrackingDeviceId();
    const int drawOrder = old->drawOrder();
    const Framework::Transform2D transform = old->userControlTransform().get();
    // A phone source that still waits for its first phone has no id yet: the new one waits too.
    const QString phoneId = old->mobileUserId();
    const QString mocopiAddress = old->mocopiAddress();
    const bool mocopiWaiting = old->isMocopiWaiting();
    removeModel(old);

    if (tracking == AbstractTrackingSource::WebCamera)
        replacement->setCameraDeviceId(cameraId);
    else if (tracking == AbstractTrackingSource::MobileNetwork && phoneId.isEmpty())
        replacement->setMobileWaiting();
    else if (tracking == AbstractTrackingSource::MobileNetwork)
        replacement->setMobileUserId(phoneId);
    if (handTracking)
        replacement->setHandTrackingDeviceId(handDeviceId);
    replacement->setDrawOrder(drawOrder);
    replacement->userControlTransform().set(transform, 0.0f, QEasingCurve::Linear);
    replacement->setMocopiAddress(mocopiAddress);
    if (mocopiWaiting)
        replacement->setMocopiWaiting();
    addModelToScene(replacement);
    Q_EMIT baseModelChanged(baseModel());
    return replacement;
}

bool Scene::removeModel(Model* model)
{
    if (model == nullptr || model->parent() != this)
        return false;
    const Framework::ModelId id = model->id();
    if (model->isOtherUserModel())
    {
        // A peer's items go with the peer's model.
        QList<Item*> owned;
        for (Item* item : items())
        {
            if (item->collaborationParentModelId() == id)
                owned.append(item);
        }
        for (Item* item : std::as_const(owned))
            removeItem(item);
    }
    model->detachAllItems();
    const bool wasCurrent = m_currentModelId == id;
    model->setParent(nullptr);
    model->deleteLater();
    if (isSelected(id))
    {
        QList<Framework::ModelId> remaining = m_selection.modelIds;
        remaining.removeOne(id);
        const QList<Model*> models = modelsExcludeItem();
        if (models.isEmpty())
        {
            clearSelection();
        }
        else if (remaining.isEmpty())
        {
            qDebug() << "remove" << models.size();
            setSelection(models.first()->id());
        }
        else
        {
            setSelection(remaining);
        }
    }
    Framework::Scene::remove(model);
    // The selection above names a new current model when another one is left selected; otherwise
    // the current model is gone without a successor, and the windows that follow it must hear so.
    if (wasCurrent && currentModel() == nullptr)
        Q_EMIT currentModelChanged(nullptr);
    Q_EMIT baseModelChanged(baseModel());
    Q_EMIT modelRemoved(id);
    return true;
}

Model* Scene::baseModel() const
{
    for (Model* model : modelsExcludeItem())
    {
        if (!model->isOtherUserModel())
            return model;
    }
    return nullptr;
}

void Scene::resetSelectedModelsPosition()
{
    const QList<Model*> selected = selectedModels();
    const float count = static_cast<float>(selected.size());
    const QMatrix4x4 view = mvpMatrix();
    for (qsizetype i = 0; i < selected.size(); ++i)
    {
        Model* model = selected[i];
        // k evens out the view's x and y scales; the models stand at equal distances across it.
        const float k =
            Framework::Transform2D::fromScaledMatrix(view * model->userControlTransform().matrix()).second;
        const float x = ((static_cast<float>(i) + 1.0f) * 2.0f / (count + 1.0f) - 1.0f) * k;
        const Framework::Transform2D placed = Framework::Transform2D().moved(QVector2D(x, 0.0f));
        model->userControlTransform().set(
            Framework::Transform2D::fromMatrix(view.inverted() * placed.scaledMatrix(k)), 0.0f,
            QEasingCurve::Linear);
    }
}

Model* Scene::findAttachedModel(Framework::SceneObjectId id) const
{
    const Item* attached = item(id);
    if (attached == nullptr)
        return nullptr;
    for (Model* model : modelsExcludeItem())
    {
        if (model->isAttached(attached))
            return model;
    }
    return nullptr;
}

QList<Model*> Scene::modelsIncludeItem() const
{
    QList<Model*> models;
    for (QObject* child : children())
    {
        if (auto* model = qobject_cast<Model*>(child))
            models.append(model);
    }
    return models;
}

QList<Model*> Scene::modelsExcludeItem() const
{
    QList<Model*> models = modelsIncludeItem();
    models.removeIf([](const Model* model) { return model->isItem(); });
    return models;
}

Model* Scene::model(Framework::ModelId id) const
{
    for (Model* model : modelsExcludeItem())
    {
        if (model->id() == id)
            return model;
    }
    return nullptr;
}

Model* Scene::currentModel() const
{
    return m_currentModelId.isValid() ? model(m_currentModelId) : nullptr;
}

void Scene::setCurrentModel(Model* model)
{
    if (model == currentModel())
        return;
    // A null model keeps the id, so that a model selection naming no model changes nothing.
    if (model != nullptr)
        m_currentModelId = model->id();
    Q_EMIT currentModelChanged(model);
}

// ---- Selection ------------------------------------------------------------------------------

int Scene::modelIndex(const Model* model) const
{
    return static_cast<int>(modelsExcludeItem().indexOf(model));
}

QList<Framework::ModelId> Scene::orderSortedModelIds() const
{
    return idsByDrawOrder<Framework::ModelId>(modelsExcludeItem());
}

namespace
{

template <typename Id> void checkIds(const QList<Id>& ids, const char* text)
{
    for (const Id& id : ids)
    {
        if (!id.isValid())
            throw std::logic_error(text);
    }
}

} // namespace

void Scene::setSelection(const QList<Framework::ModelId>& ids)
{
    if (ids == m_selection.modelIds)
        return;
    checkIds(ids, "Invalid model ID!!");
    m_selection.modelIds = ids;
    const QList<Model*> models = modelsExcludeItem();
    const Model* current = currentModel();
    if (models.isEmpty())
        setCurrentModel(nullptr);
    else if (current == nullptr || !ids.contains(current->id()))
        setCurrentModel(ids.isEmpty() ? models.first() : model(ids.first()));
    Q_EMIT modelSelectionChanged(m_selection.modelIds);
}

void Scene::setSelection(const QList<Framework::SceneObjectId>& ids)
{
    if (ids == m_selection.sceneObjectIds)
        return;
    // Checked before storing, so that the scene and its listeners never disagree.
    checkIds(ids, "Invalid item ID!! (selection)");
    m_selection.sceneObjectIds = ids;
    Q_EMIT itemSelectionChanged(m_selection.sceneObjectIds);
}

void Scene::clearSelection()
{
    setSelection(QList<Framework::ModelId>());
    setSelection(QList<Framework::SceneObjectId>());
}

void Scene::setPreSelection(const QList<Framework::ModelId>& ids)
{
    if (ids == m_preSelection.modelIds)
        return;
    checkIds(ids, "Invalid item ID!! (preSelection)");
    m_preSelection.modelIds = ids;
    Q_EMIT modelPreSelectionChanged(m_preSelection.modelIds);
}

void Scene::setPreSelection(const QList<Framework::SceneObjectId>& ids)
{
    if (ids == m_preSelection.sceneObjectIds)
        return;
    m_preSelection.sceneObjectIds = ids;
    Q_EMIT itemPreSelectionChanged(m_preSelection.sceneObjectIds);
}

void Scene::clearPreSelection()
{
    setPreSelection(QList<Framework::ModelId>());
    setPreSelection(QList<Framework::SceneObjectId>());
}

void Scene::updateSelect()
{
    if (!m_preSelection.modelIds.isEmpty())
        setSelection(m_preSelection.modelIds);
    setSelection(m_preSelection.sceneObjectIds);
}

QList<Model*> Scene::selectedModels() const
{
    QList<Model*> selected;
    for (const Framework::ModelId& id : m_selection.modelIds)
    {
        if (Model* found = model(id))
            selected.append(found);
    }
    return selected;
}

QList<Item*> Scene::selectedItems() const
{
    QList<Item*> selected;
    for (Item* item : items())
    {
        if (m_selection.contains(item->id()))
            selected.append(item);
    }
    return selected;
}

void Scene::resetHighlightObjectId()
{
    m_highlight.reset();
    Q_EMIT highlightObjectIdChanged();
}

void Scene::resetHighlightObjectId(Framework::SceneObjectId id)
{
    m_highlight = id;
    Q_EMIT highlightObjectIdChanged();
}

QString Scene::name() const
{
    if (!m_name.isEmpty())
        return m_name;
    const Model* current = currentModel();
    return current != nullptr ? current->name() : QStringLiteral("Empty Scene");
}

void Scene::setName(const QString& name)
{
    if (this->name() == name)
        return;
    m_name = name;
    Q_EMIT nameChanged(name);
}

// ---- Collaboration --------------------------------------------------------------------------

Scene::ModelResult Scene::addCollaborationModel(const QByteArray& data, int userNo, const QMatrix4x4& matrix)
{
    ModelResult created = createModel(data);
    if (!created)
        return created;
    Model* model = created.value();
    model->setDrawOrder(foregroundDrawOrder() + 1);
    // A peer alone in the scene stands where its own matrices put it, else beside the first model.
    const QList<Model*> models = modelsExcludeItem();
    if (models.isEmpty())
        model->resetUserControlTransform();
    else
        model->alignRight(models.first());
    model->setCollaborationModel(userNo, matrix);
    connect(model, &Model::requestRemoveCollaborationItems, this, &Scene::removeCollaborationItems);
    Q_EMIT modelChanged(model->id(), model->id());
    addModelToScene(model);
    return model;
}

Scene::ModelResult Scene::changeCollaborationModel(Framework::ModelId id, const QByteArray& zipData,
                                                   const QMatrix4x4& matrix)
{
    Model* old = model(id);
    if (old == nullptr)
    {
        return oneEntryError<Ex::ModelLoadError>({}, Ex::FileError::LoadFailed, Ex::FileType::ModelJson,
                                                 "No such model in the scene");
    }
    const int drawOrder = old->drawOrder();
    const Framework::Transform2D transform = old->userControlTransform().get();
    const int userNo = old->permanentCollaborationUserNo();
    // The peer's items outlive the swap: released from the old model so that its removal leaves
    // them in the scene, and given to the new one.
    QList<QPointer<Item>> kept;
    for (Item* item : items())
    {
        if (item->collaborationParentModelId() == id)
        {
            kept.append(item);
            item->setCollaborationParentModel(nullptr);
        }
    }
    removeModel(old);

    ModelResult created = createModel(zipData);
    if (!created)
        return created;
    Model* model = created.value();
    model->setDrawOrder(drawOrder);
    model->userControlTransform().set(transform, 0.0f, QEasingCurve::Linear);
    model->setCollaborationModel(userNo, matrix);
    connect(model, &Model::requestRemoveCollaborationItems, this, &Scene::removeCollaborationItems);
    Q_EMIT modelChanged(model->id(), model->id());
    addModelToScene(model);
    for (Item* item : kept)
    {
        if (item != nullptr)
            item->setCollaborationParentModel(model);
    }
    return model;
}

void Scene::removeCollaborationItems(int userNo, QList<QPointer<Item>> collabItems)
{
    for (const QPointer<Item>& item : collabItems)
    {
        if (item == nullptr)
            continue;
        qDebug() << "Remove collaboration item:" << userNo << item->name();
        CollaborationManager* collaboration = m_core ? m_core->collaborationManager() : nullptr;
        if (collaboration != nullptr && item->linkId())
            collaboration->removeDownloadedItem(userNo, *item->linkId());
        removeItem(item);
    }
}

Scene::ItemResult Scene::addCollaborationItem(const QByteArray& zipData, int itemLinkId, Model* parent)
{
    ItemResult created = createItemFromArchive(zipData);
    if (!created)
        return created;
    Item* item = created.value();
    item->setDrawOrder(foregroundDrawOrder() + 1);
    item->setCollaboration(itemLinkId, parent);
    addItemToScene(item);
    // A model shows or hides only once it is in the scene: the peer's item stays hidden until
    // the peer says otherwise.
    item->setVisible(false);
    return item;
}

QList<Model*> Scene::findCollaborationModels(int userNo) const
{
    QList<Model*> found;
    for (Model* model : modelsExcludeItem())
    {
        if (model->trackingType() == AbstractTrackingSource::CollaborationNetwork &&
            model->collaborationUserNo() == userNo)
            found.append(model);
    }
    return found;
}

// ---- Items ----------------------------------------------------------------------------------

template <typename Source> Scene::ItemResult Scene::createItem(const Source& source, bool isModelItem)
{
    Item* item = nullptr;
    if (isModelItem)
    {
        ModelResult model = createModel(source, true);
        if (!model)
            return ItemError(std::move(model).error());
        item = new Item(model.value());
    }
    else
    {
        Framework::ImageLoadResult files = m_imageLoadManager->load(source, nullptr);
        if (!files)
            return ItemError(std::move(files).error());
        auto* image = new Image(this, nullptr);
        item = new Item(image);
        image->setFiles(files.value());
    }
    m_items.append(item);
    connect(item, &QObject::destroyed, this,
            [this](QObject* gone) { m_items.removeIf([gone](Item* i) { return i == gone; }); });
    return item;
}

Scene::ItemResult Scene::createItemFromUrl(const QUrl& url)
{
    if (!url.isLocalFile() && url.scheme() != QLatin1String("qrc"))
    {
        return ItemError(oneEntryError<Ex::UnknownLoadError>(
            url.path(QUrl::FullyDecoded), Ex::FileError::LoadFailed, Ex::FileType::Unknown));
    }
    return createItem(url, Framework::isModelJsonFile(QFileInfo(Framework::toLocalFileOrQrc(url))));
}

Scene::ItemResult Scene::createItemFromArchive(const QByteArray& bytes)
{
    bool modelItem = false;
    try
    {
        modelItem = holdsModelJson(Framework::entries(bytes));
    }
    catch (const std::exception& e)
    {
        // Bytes that are no archive at all ("Failed to open zip") are a load error like any other.
        return ItemError(oneEntryError<Ex::UnknownLoadError>({}, Ex::FileError::LoadFailed,
                                                             Ex::FileType::Unknown, e.what()));
    }
    ItemResult created = createItem(bytes, modelItem);
    if (created)
        created.value()->setBytes(bytes);
    return created;
}

Scene::ItemResult Scene::addItem(const QUrl& url)
{
    ItemResult created = createItemFromUrl(url);
    if (!created)
        return created;
    Item* item = created.value();
    item->setDrawOrder(foregroundDrawOrder() + 1);
    // In the middle of the view, upright on the screen, at half size.
    const QMatrix4x4 view = mvpMatrix();
    const float scale = Framework::Transform2D::fromScaledMatrix(view).second;
    Framework::Transform2D placed =
        Framework::Transform2D::fromMatrix(view.inverted() * Framework::Transform2D().scaledMatrix(scale));
    placed = placed.zoomed(0.5f, placed.translation);
    item->userControlTransform().set(placed, 0.0f, QEasingCurve::Linear);
    addItemToScene(item);
    return item;
}

Scene::ItemResult Scene::restoreItem(const QUrl& url, const QMatrix4x4& matrix, int drawOrder)
{
    ItemResult created = createItemFromUrl(url);
    if (!created)
        return created;
    Item* item = created.value();
    item->setDrawOrder(drawOrder);
    item->setMatrix(matrix);
    addItemToScene(item);
    return item;
}

int Scene::itemCount() const
{
    return count(Framework::Scene::ItemsOnly);
}

void Scene::addItemToScene(Item* item)
{
    const QString path = item->url().toLocalFile();
    if (const int index = m_settings != nullptr ? m_settings->itemIndex(path) : -1; index >= 0)
    {
        if (Image* image = item->image(); image != nullptr && image->isAnimation())
            image->setFps(static_cast<float>(m_settings->itemFps(index)));
        if (Framework::VevoSettings* settings = item->vevoSettings())
            settings->setItemEffectorWeight(m_settings->itemEffectorWeight(index));
    }
    const bool registered = m_settings != nullptr && m_settings->isRegisteredItem(path);
    if (item->url().isLocalFile() && !registered && item->isImageItem())
    {
        if (Framework::VevoSettings* settings = item->vevoSettings())
        {
            settings->setDocument(Framework::VevoSettingsDocument());
            const QFileInfo info(path);
            settings->setItemName(info.isFile() ? info.fileName() : info.dir().dirName());
        }
    }
    if (Model* model = item->model())
    {
        Framework::Scene::add(static_cast<Framework::Model*>(model));
        connectModelSignals(model);
        if (!item->collaborationParentModelId().isValid())
        {
            model->setTrackingParent(baseModel());
            connect(this, &Scene::baseModelChanged, item,
                    [item](Model* base)
                    {
                        if (item->parentModel() == nullptr)
                            item->model()->setTrackingParent(base);
                    });
        }
    }
    else if (Image* image = item->image())
    {
        Framework::Scene::add(static_cast<Framework::Image*>(image));
    }
    Q_EMIT itemAdded(item);
    Q_EMIT itemCountChanged(itemCount());
}

bool Scene::removeItem(Item* item)
{
    if (item == nullptr || !m_items.contains(item))
        return false;
    const Framework::SceneObjectId id = item->id();
    if (Model* parent = findAttachedModel(id))
        parent->detach(item);
    m_items.removeOne(item);
    item->setParent(nullptr);
    item->deleteLater();
    QObject* object = item->abstractSceneObject();
    if (Model* model = item->model())
        Framework::Scene::remove(static_cast<Framework::Model*>(model));
    else if (Image* image = item->image())
        Framework::Scene::remove(static_cast<Framework::Image*>(image));
    object->setParent(nullptr);
    object->deleteLater();
    Q_EMIT itemRemoved(id);
    Q_EMIT itemCountChanged(itemCount());
    return true;
}

Item* Scene::item(Framework::SceneObjectId id) const
{
    for (Item* item : items())
    {
        if (item->id() == id)
            return item;
    }
    return nullptr;
}

Item* Scene::currentItem() const
{
    return m_selection.sceneObjectIds.isEmpty() ? nullptr : item(m_selection.sceneObjectIds.first());
}

QList<Framework::SceneObjectId> Scene::itemIds() const
{
    QList<Framework::SceneObjectId> ids;
    for (const Item* item : items())
        ids.append(item->id());
    return ids;
}

QList<Framework::SceneObjectId> Scene::orderSortedItemIds() const
{
    return idsByDrawOrder<Framework::SceneObjectId>(items());
}

Item* Scene::findItem(const QString& path) const
{
    for (Item* item : items())
    {
        if (item->url().toLocalFile() == path)
            return item;
    }
    return nullptr;
}

bool Scene::isAttached(Framework::ModelId modelId, Framework::SceneObjectId itemId) const
{
    const Model* found = model(modelId);
    return found != nullptr && found->isAttached(item(itemId));
}

void Scene::detachSelectedItems()
{
    for (Item* item : selectedItems())
        item->tryDetach();
}

QString Scene::checkError() const
{
    QStringList models;
    for (const Model* model : modelsExcludeItem())
    {
        if (const QString e = model->checkError(); !e.isEmpty())
            models << QStringLiteral(" - ") + model->name() << e;
    }
    QStringList items;
    for (const Item* item : this->items())
    {
        if (const QString e = item->checkError(); !e.isEmpty())
            items << QStringLiteral(" - ") + item->name() << e;
    }
    return models.join(u'\n') + items.join(u'\n');
}

void Scene::connectModelSignals(Model* model)
{
    const Framework::ModelId id = model->id();
    connect(model, &Model::trackingTypeChanged, this,
            [this, id](AbstractTrackingSource::Type type) { Q_EMIT trackingTypeChanged(id, type); });
    connect(model, &Model::cameraDeviceIdChanged, this,
            [this, id](const QString& camera) { Q_EMIT cameraDeviceIdChanged(id, camera); });
    connect(model, &Model::mobileUserIdChanged, this,
            [this, id](const QString& user) { Q_EMIT mobileUserIdChanged(id, user); });
    connect(model, &Model::collaborationUserNoChanged, this,
            [this, id](int userNo) { Q_EMIT collaborationUserNoChanged(id, userNo); });
    connect(model, &Model::isUsingHandTrackingChanged, this,
            [this, id](bool used) { Q_EMIT isUsingHandTrackingChanged(id, used); });
    connect(model, &Model::handTrackingDeviceIdChanged, this,
            [this, id](const QString& camera) { Q_EMIT handTrackingDeviceIdChanged(id, camera); });
    connect(model, &Model::mocopiAddressChanged, this,
            [this, id](const QString& address) { Q_EMIT mocopiAddressChanged(id, address); });
    connect(model, &Model::nameChanged, this, [this, id]() { Q_EMIT modelPropertyChanged(id); });
    connect(model, &Model::motionCountChanged, this, [this, id]() { Q_EMIT motionCountChanged(id); });
    connect(model, &Model::expressionCountChanged, this, [this, id]() { Q_EMIT expressionCountChanged(id); });
    connect(model, &Model::vevoJsonEdited, this, [this, id]() { Q_EMIT documentEdited(id); });
    connect(model, &Model::attached, this, [this, id](Item* item) { Q_EMIT itemAttached(id, item->id()); });
    connect(model, &Model::detached, this, [this, id](Item* item) { Q_EMIT itemDetached(id, item->id()); });
    connect(model, &Model::sourceErrorOccured, this, &Scene::sourceErrorOccured);
}

// ---- Snapshot -------------------------------------------------------------------------------

Settings::SceneDisplayInfo Scene::createDisplayInfo() const
{
    Settings::SceneDisplayInfo info;
    info.matrix = localMatrix();
    for (const Model* model : modelsExcludeItem())
    {
        Ini::Model record;
        record.path = model->url().toLocalFile();
        record.matrix = model->localMatrix();
        record.order = model->drawOrder();
        record.actExpIndices = model->activeExpressionIndices();
        record.motions = model->motionRecords();
        record.actMtnIndices = model->runningLoopIndices();
        record.usingMobile = model->trackingType() == AbstractTrackingSource::MobileNetwork;
        record.cameraId = model->cameraDeviceId();
        record.handCameraId = model->handTrackingDeviceId();
        const QString mocopiAddress = model->mocopiAddress();
        record.usingMocopi =
            model->isMocopiWaiting() || (!mocopiAddress.isEmpty() && mocopiAddress != QLatin1String("OFF"));
        for (const Framework::Drawable* drawable : model->drawables())
        {
            Ini::Model::Drawable overrides;
            overrides.id = drawable->id();
            if (!drawable->isUserVisible())
                overrides.visible = false;
            if (!drawable->itemAttachEnabled())
                overrides.itemAttachEnabled = false;
            overrides.multiplyColor = drawable->userMultiplyColor();
            overrides.screenColor = drawable->userScreenColor();
            if (overrides.hasValue())
                record.drawables.append(overrides);
        }
        record.lipSyncEnabled = model->lipSyncEnabled();
        const CollaborationManager* collaboration = m_core ? m_core->collaborationManager() : nullptr;
        if (collaboration && (model->isOtherUserModel() || model->collaborationUserNo() != -1))
        {
            const int userIndex = collaboration->userIndex(model->collaborationUserNo());
            if (userIndex >= 0)
                record.collaborationUserName = collaboration->userName(userIndex);
        }
        info.models.append(record);
    }
    for (const Item* item : m_items)
    {
        // A peer's items come back with the peer, not from the snapshot.
        if (!item->collaborationParentModelId().isValid())
            info.items.append(item->save());
    }
    info.effect = createEffectObject();
    return info;
}

QJsonObject Scene::createEffectObject() const
{
    QJsonObject effect{{QStringLiteral("major"), 2},
                       {QStringLiteral("minor"), 1},
                       {QStringLiteral("type"), QStringLiteral("selvo VEVO Effect")}};
    const std::pair<const char*, Qml::Effect*> groups[] = {
        {"background", m_backgroundEffect}, {"model", m_modelEffect}, {"overall", m_overallEffect}};
    for (const auto& [key, group] : groups)
    {
        const QJsonObject object = group != nullptr ? group->exportObj() : QJsonObject();
        if (!object.isEmpty())
            effect.insert(QLatin1String(key), object);
    }
    return effect;
}

void Scene::restoreEffect(const QJsonObject& effect)
{
    Q_EMIT effectLoaded(effect);
    if (m_effectLoader == nullptr)
        Qml::loadSceneEffect(effect, m_backgroundEffect, m_modelEffect, m_overallEffect);
}

// ---- Background ----------------------------------------------------------------------------

void Scene::setBackgroundMode(BackgroundMode mode)
{
    m_lastBackgroundMode = m_backgroundMode;
    if (mode == m_backgroundMode)
        return;
    if (mode == BackgroundMode::Invisible)
    {
        m_lastBackgroundImagePath = m_backgroundImagePath;
        m_lastBackgroundColor = backgroundColor();
        m_backgroundImagePath.clear();
        if (m_renderer != nullptr)
        {
            m_renderer->setBackgroundImageVisible(false);
            m_renderer->setBackgroundColor(Qt::transparent);
        }
    }
    m_backgroundMode = mode;
    Q_EMIT backgroundModeChanged(mode, *m_lastBackgroundMode);
}

QColor Scene::backgroundColor() const
{
    // The renderer keeps the colour premultiplied for drawing; what comes back here goes back
    // into setBackgroundColor, so it is the colour as given.
    return m_renderer != nullptr ? QColor(qUnpremultiply(m_renderer->backgroundColor().rgba64())) : QColor();
}

void Scene::setBackgroundColor(const QColor& color)
{
    if (m_backgroundMode != BackgroundMode::Color)
        return;
    m_lastBackgroundImagePath = m_backgroundImagePath;
    m_lastBackgroundColor = backgroundColor();
    m_backgroundImagePath.clear();
    if (m_renderer != nullptr)
    {
        m_renderer->setBackgroundImageVisible(false);
        m_renderer->setBackgroundColor(color);
    }
}

void Scene::setBackgroundImagePath(const QString& path)
{
    if (m_backgroundMode != BackgroundMode::Image || path == m_backgroundImagePath)
        return;
    const QImage picture(path);
    if (picture.isNull())
    {
        qWarning().noquote() << "Failed to load background image from path:" << path;
        return;
    }
    m_lastBackgroundImagePath = m_backgroundImagePath;
    m_lastBackgroundColor = backgroundColor();
    m_backgroundImagePath = path;
    if (m_renderer != nullptr)
    {
        m_renderer->setBackgroundImage(picture);
        m_renderer->setBackgroundImageVisible(true);
        m_renderer->setBackgroundColor(Qt::transparent);
    }
    Q_EMIT backgroundImagePathChanged(path);
}

} // namespace Tavrin::Selvo::Vevo
