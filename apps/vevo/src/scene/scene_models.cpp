// The scene's models: loading, restoring, changing and removing them, the base and current model,
// the signals the scene passes on for each, and the models and items of collaboration peers.
#include "collaboration/collaboration_manager.hpp"
#include "core/vevo_core.hpp"
#include "scene/item.hpp"
#include "scene/scene.hpp"
#include "scene/scene_private.hpp"

#include <framework/model/drawable.hpp>
#include <framework/pipeline/vevo_settings.hpp>
#include <framework/scene/items.hpp>

#include <QDebug>

#include <algorithm>
#include <exception>
#include <utility>

namespace Tavrin::Selvo::Vevo
{

namespace Ex = Vantor::Framework::Ex;
using SceneDetail::oneEntryError;

// ---- Models ---------------------------------------------------------------------------------

template <typename Source> Scene::ModelResult Scene::createModel(const Source& source, bool isItem)
{
    // The scene is the parent from the start, so a model counts in modelsIncludeItem() before
    // addModelToScene() has run. Callers that look at the other models have to allow for the new
    // one among them.
    auto* model = new Model(this, isItem, this);
    if (std::optional<Ex::ModelLoadError> error = model->load(source))
    {
        // Clearing the parent takes the failed model out of the scene's lists at once; the
        // deletion itself waits for the event loop.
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
    // Connected before the selection changes and before modelAdded, so whoever reacts to either
    // finds a model whose signals are already passed on. The current model is set here only if
    // there is none after the selection.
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
    // The model being placed is already a child of the scene and counts itself, so a size of 1
    // means it stands alone. With two or more, first() is the one that became a child earliest.
    if (models.size() <= 1)
        model->resetUserControlTransform(mvpMatrix());
    else
        model->alignRight(models.first());
}

Scene::ModelResult Scene::addModel(const QUrl& url)
{
    // Models of peers count towards the limit and models of items do not. The check comes before
    // the load, so a refused file is never opened.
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
    // Draw order and matrix are set before the model is added, so listeners of modelAdded see it
    // in its restored place.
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
        // The record's fields are optional and an absent one leaves the loaded value alone: a
        // record with only visible = false hides the drawable and keeps its colours.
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
    // An unknown id is an ordinary error result, but a peer's model here is a caller's mistake and
    // throws; changeCollaborationModel() is the way to swap one.
    if (old->isOtherUserModel())
        throw std::logic_error("Other user model!!");
    // The new model loads before the old one goes, so a file that fails to load leaves the old
    // model with its edits and items in place.
    ModelResult created = createModel(url);
    if (!created)
        return created;
    Model* replacement = created.value();

    // All that the replacement takes over is copied now, because removeModel() below detaches the
    // old model's items and gives the model up for deletion.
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
    // The replacement is already a child of the scene, so even when the only model is swapped
    // removeModel() finds one left to select. The true reaches listeners through unsavedEditsLost.
    removeModel(old, true);

    // Just the source in use is carried over: a camera id remembered by a model that tracks
    // through a phone is not applied, since setting it would choose the wrong source.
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
    // The scene connects to the replacement's signals only in this call, so the settings made
    // above are not passed on as changes.
    addModelToScene(replacement);
    // removeModel() has announced the base model already, but before the replacement was added to
    // the framework's scene, so it is announced again now that the swap is complete.
    Q_EMIT baseModelChanged(baseModel());
    return replacement;
}

bool Scene::removeModel(Model* model)
{
    return removeModel(model, false);
}

bool Scene::removeModel(Model* model, bool replaced)
{
    // A removed model has lost its parent, so removing it again before it is deleted returns false
    // and emits nothing.
    if (model == nullptr || model->parent() != this)
        return false;
    const Framework::ModelId id = model->id();
    // Read before the model leaves: told once the scene is whole again.
    const bool editsLost = model->holdsUnansweredEdits();
    const QString name = model->displayName();
    if (model->isOtherUserModel())
    {
        // A peer's items go with the peer's model.
        QList<Item*> owned;
        // The items are collected first and removed afterwards, because removeItem() changes the
        // very list this loop walks.
        for (Item* item : items())
        {
            if (item->collaborationParentModelId() == id)
                owned.append(item);
        }
        for (Item* item : std::as_const(owned))
            removeItem(item);
    }
    model->detachAllItems();
    // Noted before the selection below changes, since that can already name another current model.
    const bool wasCurrent = m_currentModelId == id;
    // This has to come before modelsExcludeItem() is asked below; as a child the leaving model
    // would still be listed and could be selected again.
    model->setParent(nullptr);
    model->deleteLater();
    if (isSelected(id))
    {
        // With models A, B, C and A leaving: a selection of A and B shrinks to B, a selection of A
        // alone moves to B as the first one left, and with no model left the selection is cleared.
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
    if (editsLost)
        Q_EMIT unsavedEditsLost(name, replaced);
    return true;
}

Model* Scene::baseModel() const
{
    // Children are kept in the order they were added, so the base model is the earliest own model
    // still present. If A and B are own models and A is swapped, its replacement comes after B and
    // B becomes the base. With peers' models only, or none, the result is null.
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
        // Spreads the models evenly between -1 and 1, the ends left free: one model gets 0, two
        // get -1/3 and 1/3, three get -0.5, 0 and 0.5, each times k.
        const float x = ((static_cast<float>(i) + 1.0f) * 2.0f / (count + 1.0f) - 1.0f) * k;
        const Framework::Transform2D placed = Framework::Transform2D().moved(QVector2D(x, 0.0f));
        // The place is worked out in view coordinates; the inverse of the view turns it into the
        // model's own transform, so that applying the view again lands on x.
        model->userControlTransform().set(
            Framework::Transform2D::fromMatrix(view.inverted() * placed.scaledMatrix(k)), 0.0f,
            QEasingCurve::Linear);
    }
}

Model* Scene::findAttachedModel(Framework::SceneObjectId id) const
{
    // The id is turned into an item first, so an item already taken out of the scene has no
    // attached model to find.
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
    // The child list is the scene's record of its models. It includes one that createModel() has
    // made but that is not yet added, and leaves out one whose parent was cleared though it is not
    // deleted yet.
    for (QObject* child : children())
    {
        if (auto* model = qobject_cast<Model*>(child))
            models.append(model);
    }
    return models;
}

QList<Model*> Scene::editedModels() const
{
    QList<Model*> models = modelsIncludeItem();
    models.removeIf(
        [](const Model* model)
        {
            // A peer's copy is the peer's to edit: nothing of it is saved here.
            const Framework::VevoSettings* settings = model->vevoSettingsOrNull();
            return model->isOtherUserModel() || !settings || !settings->isEdited();
        });
    return models;
}

QList<Model*> Scene::unansweredEditedModels() const
{
    QList<Model*> models = editedModels();
    models.removeIf([](const Model* model) { return !model->holdsUnansweredEdits(); });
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
    // The models of items are passed over, so the id of such a model gives null here, just as the
    // id of a removed model does.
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

void Scene::connectModelSignals(Model* model)
{
    // The lambdas hold the id and not the pointer, and receivers look the model up with it. Until
    // a removed model is deleted its signals still pass through, with an id that model() no longer
    // finds. Call this once per model: a second call would send each signal twice.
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
    // These two are passed on unchanged, without the model's id in front.
    connect(model, &Model::sourceErrorOccured, this, &Scene::sourceErrorOccured);
    connect(model, &Model::videoFileFailed, this, &Scene::videoFileFailed);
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
    // The peer's number and matrix are set before the model is added, so listeners of modelAdded
    // already see whose model it is.
    model->setCollaborationModel(userNo, matrix);
    // The next two connections are made for peers' models alone and are not part of
    // connectModelSignals(), so changeCollaborationModel() has to make them again for its new
    // model.
    connect(model, &Model::requestRemoveCollaborationItems, this, &Scene::removeCollaborationItems);
    connect(model, &Model::collaborationExpired, this, &Scene::expireCollaborationModel);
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
            // removeModel() takes away the items whose parent id is the old model's, so clearing
            // the parent is what keeps these alive.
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
    connect(model, &Model::collaborationExpired, this, &Scene::expireCollaborationModel);
    Q_EMIT modelChanged(model->id(), model->id());
    addModelToScene(model);
    for (Item* item : kept)
    {
        if (item != nullptr)
            item->setCollaborationParentModel(model);
    }
    return model;
}

void Scene::expireCollaborationModel(Framework::ModelId id)
{
    // The peer's items go along with the model. By the time collaborationExpired is sent the id
    // finds nothing in the scene and only tells which model it was.
    removeModel(id);
    Q_EMIT collaborationExpired(id);
}

void Scene::removeCollaborationItems(int userNo, QList<QPointer<Item>> collabItems)
{
    // The list is the function's own copy, so the loop is unaffected if the sender's list changes
    // while items are removed.
    for (const QPointer<Item>& item : collabItems)
    {
        if (item == nullptr)
            continue;
        qDebug() << "Remove collaboration item:" << userNo << item->name();
        CollaborationManager* collaboration = m_core ? m_core->collaborationManager() : nullptr;
        // The link id is optional. Where there is one, the manager is told while the item can
        // still be asked for it, before removeItem() gives the item up.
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
    // Has to precede addItemToScene(), which reads the collaboration parent to decide whether the
    // item's model follows the scene's base model.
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
        // An own model that follows the participant is no copy of the participant's model.
        if (model->isOtherUserModel() &&
            model->trackingType() == AbstractTrackingSource::CollaborationNetwork &&
            model->collaborationUserNo() == userNo)
            found.append(model);
    }
    return found;
}

} // namespace Tavrin::Selvo::Vevo
