#include "scene/scene.hpp"

#include "core/vevo_core.hpp"

#include <framework/geometry/transform.hpp>
#include <framework/loading/archive.hpp>
#include <framework/loading/image_load_manager.hpp>
#include <framework/loading/model_folder.hpp>
#include <framework/loading/url_paths.hpp>
#include <framework/model/drawable.hpp>
#include <framework/rendering/scene_renderer.hpp>
#include <framework/scene/image.hpp>
#include <framework/scene/items.hpp>

#include <QDebug>
#include <QEasingCurve>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <exception>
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
        model->update(now, system_clock::now());
    }
    bool remoteItems = false;
    for (Item* item : items())
    {
        item->update(now);
        remoteItems = remoteItems || item->collaborationParentModelId().isValid();
    }
    if (remoteItems)
        reorderRemoteItems();
}

void Scene::reorderRemoteItems()
{
    // A peer's items sit directly above the peer's model, in the order they came; everything
    // else keeps its place. Draw orders become 0, 1, 2, ...
    QList<std::pair<float, Framework::SceneObject>> entries;
    // The owners' draw orders, gathered with the models rather than looked up again per item.
    QHash<std::uint64_t, int> ownerDrawOrders;
    for (Model* model : modelsExcludeItem())
    {
        entries.append({static_cast<float>(model->drawOrder()), static_cast<Framework::Model*>(model)});
        ownerDrawOrders.insert(model->id().toInt(), model->drawOrder());
    }
    QHash<std::uint64_t, int> perOwner;
    for (Item* item : items())
    {
        const Framework::ModelId owner = item->collaborationParentModelId();
        float key = static_cast<float>(item->drawOrder());
        if (const auto ownerOrder =
                owner.isValid() ? ownerDrawOrders.constFind(owner.toInt()) : ownerDrawOrders.cend();
            ownerOrder != ownerDrawOrders.cend())
        {
            const int relative = ++perOwner[owner.toInt()];
            key = static_cast<float>(ownerOrder.value()) + static_cast<float>(relative) * 0.001f;
        }
        entries.append({key, item->sceneObject()});
    }
    std::sort(entries.begin(), entries.end());
    int order = 0;
    for (const auto& entry : entries)
        Framework::SceneObjectHelper::setDrawOrder(entry.second, order++);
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
    return model;
}

void Scene::addModelToScene(Model* model)
{
    Framework::Scene::add(model);
    setCurrentModel(model);
    Q_EMIT modelAdded(model);
}

void Scene::placeInFront(Model* model)
{
    model->setDrawOrder(foregroundDrawOrder() + 1);
    // A second model stands beside the first one rather than on top of it.
    const QList<Model*> models = modelsExcludeItem();
    if (models.size() > 1)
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

bool Scene::removeModel(Model* model)
{
    if (model == nullptr || model->parent() != this)
        return false;
    const Framework::ModelId id = model->id();
    if (model->isOtherUserModel())
    {
        // A peer's items go with the peer's model.
        for (Item* item : items())
        {
            if (item->collaborationParentModelId() == id)
                removeItem(item);
        }
    }
    model->detachAllItems();
    model->setParent(nullptr);
    model->deleteLater();
    Framework::Scene::remove(model);
    Q_EMIT modelRemoved(id);
    return true;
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
    const Framework::ModelId id = model != nullptr ? model->id() : Framework::ModelId();
    if (id == m_currentModelId)
        return;
    m_currentModelId = id;
    Q_EMIT currentModelChanged(model);
}

// ---- Collaboration --------------------------------------------------------------------------

Scene::ModelResult Scene::addCollaborationModel(const QByteArray& data, int userNo, const QMatrix4x4& matrix)
{
    ModelResult created = createModel(data);
    if (!created)
        return created;
    Model* model = created.value();
    placeInFront(model);
    model->setCollaborationModel(userNo, matrix);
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
    const int userNo = old->collaborationUserNo();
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
    Q_EMIT modelChanged(model->id(), model->id());
    addModelToScene(model);
    for (Item* item : kept)
    {
        if (item != nullptr)
            item->setCollaborationParentModel(model);
    }
    return model;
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
        auto* image = new Framework::Image(nullptr);
        item = new Item(image);
        image->setFiles(files.value());
    }
    m_items.append(item);
    connect(item, &QObject::destroyed, this,
            [this](QObject* gone) { m_items.removeIf([gone](Item* i) { return i == gone; }); });
    return item;
}

Scene::ItemResult Scene::restoreItem(const QUrl& url, const QMatrix4x4& matrix, int drawOrder)
{
    const QString path = Framework::toLocalFileOrQrc(url);
    if (path.isEmpty())
    {
        return ItemError(oneEntryError<Ex::UnknownLoadError>(
            url.path(QUrl::FullyDecoded), Ex::FileError::LoadFailed, Ex::FileType::Unknown));
    }
    ItemResult created = createItem(url, Framework::isModelJsonFile(QFileInfo(path)));
    if (!created)
        return created;
    Item* item = created.value();
    item->setDrawOrder(drawOrder);
    item->setMatrix(matrix);
    addItemToScene(item);
    return item;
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
        return ItemError(oneEntryError<Ex::UnknownLoadError>({}, Ex::FileError::LoadFailed,
                                                             Ex::FileType::Unknown, e.what()));
    }
    ItemResult created = createItem(bytes, modelItem);
    if (created)
        created.value()->setBytes(bytes);
    return created;
}

void Scene::addItemToScene(Item* item)
{
    if (Model* model = item->model())
        Framework::Scene::add(static_cast<Framework::Model*>(model));
    else if (Framework::Image* image = item->image())
        Framework::Scene::add(image);
    Q_EMIT itemAdded(item);
}

bool Scene::removeItem(Item* item)
{
    if (item == nullptr || !m_items.contains(item))
        return false;
    const Framework::SceneObjectId id = item->id();
    if (Model* parent = item->parentModel())
        Framework::ItemHelper::detach(parent, item->sceneObject());
    m_items.removeOne(item);
    QObject* object = Framework::ItemHelper::toQObject(item->sceneObject());
    if (Model* model = item->model())
        Framework::Scene::remove(static_cast<Framework::Model*>(model));
    else if (Framework::Image* image = item->image())
        Framework::Scene::remove(image);
    if (object != nullptr)
    {
        object->setParent(nullptr);
        object->deleteLater();
    }
    Q_EMIT itemRemoved(id);
    return true;
}

Item* Scene::item(Framework::SceneObjectId id) const
{
    for (Item* item : m_items)
    {
        if (item->id() == id)
            return item;
    }
    return nullptr;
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
        record.usingMocopi = model->isMocopiWaiting();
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
    return m_effect;
}

void Scene::restoreEffect(const QJsonObject& effect)
{
    m_effect = effect;
}

} // namespace Tavrin::Selvo::Vevo
