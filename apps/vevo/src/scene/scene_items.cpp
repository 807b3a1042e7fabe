// The scene's items: pictures and item models made from files and archives, added, restored,
// removed and attached, and the errors the scene's models and items report.
#include "scene/image.hpp"
#include "scene/item.hpp"
#include "scene/scene.hpp"
#include "scene/scene_private.hpp"

#include <framework/loading/archive.hpp>
#include <framework/loading/image_load_manager.hpp>
#include <framework/loading/model_folder.hpp>
#include <framework/loading/url_paths.hpp>
#include <framework/pipeline/vevo_settings.hpp>
#include <framework/scene/image.hpp>
#include <framework/scene/items.hpp>

#include <QDebug>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

namespace Tavrin::Selvo::Vevo
{

namespace Ex = Vantor::Framework::Ex;
using SceneDetail::idsByDrawOrder;
using SceneDetail::oneEntryError;

namespace
{

// One matching entry is enough to make the archive an item model. An empty list gives false, so
// such an archive goes on to the image loader.
bool holdsModelJson(const std::vector<QString>& entries)
{
    return std::any_of(entries.begin(), entries.end(),
                       [](const QString& e) { return Framework::isModelJsonPath(e); });
}

} // namespace

// ---- Items ----------------------------------------------------------------------------------

template <typename Source> Scene::ItemResult Scene::createItem(const Source& source, bool isModelItem)
{
    // Both branches load the source before an Item exists, so a failed load returns its error and
    // leaves nothing in m_items. The item is only made here: addItem(), restoreItem() and
    // addCollaborationItem() set it up and then call addItemToScene().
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
    // Keeps m_items free of dangling pointers when an item dies without removeItem(). By the time
    // destroyed fires the Item part is already gone, so the lambda only compares addresses.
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
        // The archive's entry names are read first because createItem() must be told beforehand
        // whether to build a model or a picture.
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
    // The view times this matrix is a plain scaling by `scale`: the inverse cancels the view's
    // shift and turn, which leaves the item centred and upright whatever the view is.
    Framework::Transform2D placed =
        Framework::Transform2D::fromMatrix(view.inverted() * Framework::Transform2D().scaledMatrix(scale));
    // Zooming about the item's own translation halves the size without moving it; another pivot
    // would shift it away from the centre.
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
    // Stored values are looked up by local path. An index of -1 stands for no entry or no
    // settings, and the item then keeps what it was loaded with.
    if (const int index = m_settings != nullptr ? m_settings->itemIndex(path) : -1; index >= 0)
    {
        if (Image* image = item->image(); image != nullptr && image->isAnimation())
            image->setFps(static_cast<float>(m_settings->itemFps(index)));
        if (Framework::VevoSettings* settings = item->vevoSettings())
            settings->setItemEffectorWeight(m_settings->itemEffectorWeight(index));
    }
    const bool registered = m_settings != nullptr && m_settings->isRegisteredItem(path);
    // A local picture the settings do not know starts from an empty document and is named after
    // its file. For a path that is no file the directory part gives the name: QFileInfo::dir()
    // drops what follows the last slash, so "x/walk/" becomes "walk".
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
        // A peer's item must have its collaboration parent before this call, as
        // addCollaborationItem() sees to; without one it would be tied to the base model here.
        if (!item->collaborationParentModelId().isValid())
        {
            model->setTrackingParent(baseModel());
            // The base model can change while the item lives, through a removal or a swap, and the
            // item follows it as long as it has no parent model. With the item as context, the
            // connection ends when the item is destroyed.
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
    // A second removal of the same item finds it gone from m_items, returns false and emits
    // nothing.
    if (item == nullptr || !m_items.contains(item))
        return false;
    const Framework::SceneObjectId id = item->id();
    // Read before the item leaves: told once the scene is whole again.
    const Model* own = item->model();
    const bool editsLost = own && own->holdsUnansweredEdits();
    const QString name = own ? own->displayName() : QString();
    // findAttachedModel() looks the item up by its id among the scene's items, so the detaching
    // has to come before the item leaves m_items.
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
    // modelsIncludeItem() walks the scene's children, so an item's model drops out of that list as
    // soon as its parent is cleared, even though the deletion waits for the event loop.
    object->setParent(nullptr);
    object->deleteLater();
    Q_EMIT itemRemoved(id);
    Q_EMIT itemCountChanged(itemCount());
    if (editsLost)
        Q_EMIT unsavedEditsLost(name, false);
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
        // With two items of the same file the first in the list is returned. An empty path matches
        // the first item without a local file.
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
        // An item with an error adds two lines, " - " with its name and then the error text; one
        // without an error adds none, as with the models above.
        if (const QString e = item->checkError(); !e.isEmpty())
            items << QStringLiteral(" - ") + item->name() << e;
    }
    return models.join(u'\n') + items.join(u'\n');
}

} // namespace Tavrin::Selvo::Vevo
