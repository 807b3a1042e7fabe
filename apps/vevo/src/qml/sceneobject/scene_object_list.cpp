/*
 * Presents a scene's models and items as a flat list and carries edits of a row back to its
 * object. m_objects is a snapshot that fetchMore replaces whole; reset does that and then switches
 * off interlayer or wrap settings whose target is no longer directly beneath the item. Scene
 * signals drive reset, while a change of item selection only has the rows read again. For both
 * reads and writes, entry() resolves the row's object into model, image and item, and the role
 * decides which is used. The detail flags are held here, keyed by id so that they outlast a
 * rebuild.
 */
#include "qml/sceneobject/scene_object_list.hpp"

#include "core/qml_functions.hpp"
#include "core/vevo_core.hpp"
#include "scene/image.hpp"
#include "scene/item.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <framework/scene/items.hpp>

#include <QDebug>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <set>

namespace Tavrin::Selvo::Vevo::Qml
{

// One row's object as the scene sees it, built afresh for every read and write.
struct SceneObjectList::Entry
{
    Framework::SceneObject object;
    // Set for a plain model and also for an item that shows a model; item tells the two apart.
    Vevo::Model* model = nullptr;
    Vevo::Image* image = nullptr;
    // Null for a plain model, and also when the scene is gone or knows no item of this id, so it
    // is tested before use even where isItem() is true.
    Vevo::Item* item = nullptr;
    QPointer<Vevo::Scene> scene;

    bool isItem() const { return Framework::ItemHelper::isValid(object); }
    Framework::SceneObjectId id() const { return Framework::SceneObjectHelper::getId(object); }

    // Finds the plain model directly beneath this object by draw order, or an invalid id if there
    // is none. With models at 10, 20 and 30, an own order of 25 gives the one at 20, as does 20
    // itself, since an equal order counts as beneath; 5 gives the invalid id. The binary search
    // depends on the ascending order asked of findModels.
    Framework::ModelId underlyingModelId() const
    {
        if (!scene)
            return {};
        const int ownOrder = model ? model->drawOrder() : item ? item->drawOrder() : 0;
        const QList<Framework::Model*> candidates =
            scene->findModels(Framework::Scene::Ascending, Framework::Scene::ExcludeItems);
        // Ascending draw order: the last candidate not above the item is the one beneath it.
        const auto beyond =
            std::upper_bound(candidates.begin(), candidates.end(), ownOrder,
                             [](int order, const Framework::Model* m) { return order < m->drawOrder(); });
        return beyond == candidates.begin() ? Framework::ModelId() : (*(beyond - 1))->id();
    }

    bool interlayerEnabled() const { return item && item->interlayerTargetModelId().isValid(); }
    bool wrapEnabled() const { return item && item->wrapTargetModelId().isValid(); }

    // The item's place inside the model as a fraction, where 1 is the front. Interlayer order
    // counts towards the front and wrap order away from it: at depth 200, an order of 50 reads as
    // 0.25 for interlayer and 0.75 for wrap. Interlayer is asked first, so it decides if both are
    // on. A result of 0 also stands for neither mode, a missing target or a depth of 0.
    float insertNormOrder() const
    {
        if (interlayerEnabled())
        {
            const Framework::Model* target = item->interlayerTargetModel();
            if (!target)
                return 0.0f;
            if (target->depth() == 0)
            {
                qWarning() << "interlayerTargetModel totalCount is 0";
                return 0.0f;
            }
            return float(item->interlayerOrder()) / float(target->depth());
        }
        if (wrapEnabled() && model)
        {
            if (model->depth() == 0)
            {
                qWarning() << "model totalCount is 0";
                return 0.0f;
            }
            // Wrap is measured by the depth of the item's own model, not of the target, so an
            // image item has no wrap position and reads 0.
            return 1.0f - float(item->wrapOrder()) / float(model->depth());
        }
        return 0.0f;
    }

    // The inverse of insertNormOrder, rounded to the nearest whole order: at depth 200, 0.25
    // stores interlayer order 50, and 0.75 stores wrap order 50. The value is not clamped here, so
    // the caller keeps it within 0 to 1. With neither mode on, nothing is stored.
    void setInsertNormOrder(float x) const
    {
        if (interlayerEnabled())
        {
            if (const Framework::Model* target = item->interlayerTargetModel())
                item->setInterlayerOrder(int(std::round(x * float(target->depth()))));
        }
        else if (wrapEnabled() && model)
        {
            item->setWrapOrder(int(std::round((1.0f - x) * float(model->depth()))));
        }
    }

    // A fresh insertion lands in front of everything of the target unless it already had a place
    // inside it.
    void setInterlayerEnabled(bool on) const
    {
        if (!on)
        {
            // An invalid target id is what interlayerEnabled() reads as off. The interlayer order
            // is not written here.
            item->setInterlayerTargetModelId(Framework::ModelId());
            return;
        }
        const Framework::ModelId target = underlyingModelId();
        if (!target.isValid())
        {
            qWarning() << "Invalid Item Interlayer Parent!!";
            return;
        }
        // The target has to be set first: the position calls below look at it both to choose the
        // mode and to get the depth.
        item->setInterlayerTargetModelId(target);
        if (insertNormOrder() == 0.0f)
            setInsertNormOrder(1.0f);
        // An order kept from a deeper model may not fit the new target: order 150 in a model of
        // depth 100 is brought back to 100.
        const Framework::Model* targetModel = item->interlayerTargetModel();
        if (targetModel && item->interlayerOrder() >= targetModel->depth())
            setInsertNormOrder(1.0f);
    }

    // Same steps as for interlayer, but the stored number runs the other way: position 1 is wrap
    // order 0. For an image item only the target is set, since both position calls need a model.
    void setWrapEnabled(bool on) const
    {
        if (!on)
        {
            item->setWrapTargetModelId(Framework::ModelId());
            return;
        }
        const Framework::ModelId target = underlyingModelId();
        if (!target.isValid())
            return;
        item->setWrapTargetModelId(target);
        if (insertNormOrder() == 0.0f)
            setInsertNormOrder(1.0f);
        // A wrap order at or past the own model's depth, such as 120 at depth 100, has no place
        // inside it and becomes 0.
        if (model && item->wrapOrder() >= model->depth())
            setInsertNormOrder(1.0f);
    }
};

SceneObjectList::SceneObjectList(VevoCore* hub, Framework::SceneId sceneId, QObject* parent)
    : QAbstractListModel(parent), m_hub(hub), m_sceneId(sceneId)
{
    setObjectName(QStringLiteral("Scene Object List"));
    // The signals are connected only if the scene exists when the list is built.
    if (Vevo::Scene* s = scene())
    {
        // Whatever alters the set of objects or their order makes the snapshot stale, so each of
        // these rebuilds it.
        connect(s, &Vevo::Scene::modelAdded, this, &SceneObjectList::reset);
        connect(s, &Vevo::Scene::modelChanged, this, &SceneObjectList::reset);
        connect(s, &Vevo::Scene::modelRemoved, this, &SceneObjectList::reset);
        connect(s, &Vevo::Scene::itemAdded, this, &SceneObjectList::reset);
        connect(s, &Vevo::Scene::itemRemoved, this, &SceneObjectList::reset);
        connect(s, &Framework::Scene::objectOrderChanged, this, &SceneObjectList::reset);
        // Selection leaves the rows in place, so a rebuild is not needed; the empty role list
        // tells views that any role may have changed.
        connect(s, &Vevo::Scene::itemSelectionChanged, this, [this] { notifyAllRows({}); });
    }
    reset();
}

// A valid scene id pins the list to that scene. With an invalid one the list follows the hub's
// current scene, so two calls may give different scenes and the result should not be kept.
Vevo::Scene* SceneObjectList::scene() const
{
    if (!m_hub)
        return nullptr;
    return m_sceneId.isValid() ? m_hub->scene(m_sceneId) : m_hub->currentScene();
}

// The variant tells model from image, and the casts leave a null pointer where the object is of
// another class. Nothing is cached, so an entry reflects the scene at the time of the call.
SceneObjectList::Entry SceneObjectList::entry(const Framework::SceneObject& object) const
{
    Entry e;
    e.object = object;
    e.scene = scene();
    std::visit(
        [&e](auto* p)
        {
            using T = std::remove_pointer_t<decltype(p)>;
            if constexpr (std::is_same_v<T, Framework::Model>)
                e.model = qobject_cast<Vevo::Model*>(p);
            else
                e.image = qobject_cast<Vevo::Image*>(p);
        },
        object);
    // An item is looked up by the id of the model or image that shows it. A plain model skips the
    // lookup and keeps a null item.
    const bool isItem = e.model ? e.model->isItem() : e.image && e.image->isItem();
    if (isItem && e.scene)
        e.item = e.scene->item(e.id());
    return e;
}

int SceneObjectList::rowCount(const QModelIndex& parent) const
{
    // A flat list: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_objects.size());
}

// An invalid id stands for a row out of range or a missing scene, which lets moveData pass any row
// numbers and test the ids afterwards.
Framework::SceneObjectId SceneObjectList::id(int row) const
{
    if (!scene() || row < 0 || row >= m_objects.size())
        return {};
    return Framework::SceneObjectHelper::getId(m_objects.at(row));
}

// A role that does not apply to the row yields a neutral value, such as false, 0 or an empty URL,
// so a delegate can bind every role on models and items alike. An unknown role or a row out of
// range gives an empty QVariant.
QVariant SceneObjectList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_objects.size())
        return {};
    if (role == Qt::DisplayRole)
        role = NameRole;
    const Entry e = entry(m_objects.at(index.row()));
    Item* item = e.item;
    switch (role)
    {
    case SceneObjectIdRole:
        return int(e.id().toInt());
    case NameRole:
        return e.model ? e.model->listedName() : e.image ? e.image->name() : QString();
    case PathRole:
        return e.model ? e.model->url() : e.image ? e.image->url() : QUrl();
    case IconRole:
        return e.model ? e.model->iconUrl() : item ? item->iconUrl() : QUrl();
    case TypeRole:
        if (item)
            return itemTypeString(e.model                             ? ModelItem
                                  : e.image && e.image->isAnimation() ? AnimatedImageItem
                                                                      : StillImageItem);
        return e.model ? QStringLiteral("Model") : QString();
    case SelectedRole:
        // Items and plain models are each asked for by their own id, so an item can be selected
        // without the model beneath it.
        if (!e.scene)
            return false;
        if (item)
            return e.scene->isSelected(item->id());
        return e.model ? e.scene->isSelected(e.model->id()) : false;
    case VisibleRole:
        return item && item->isVisible();
    case LockedRole:
        return item && item->isLocked();
    case AttachedRole:
        return item && item->isAttached();
    case ReverseVRole:
        return item && item->isReverseVertical();
    case ReverseHRole:
        return item && item->isReverseHorizontal();
    case FpsRole:
        return item && e.image && e.image->isAnimation() ? int(e.image->fps()) : 0;
    case AttachedModelRole:
    {
        // Empty means not attached. An attached item whose model has no icon gets the placeholder
        // image instead, so the two cases stay apart.
        if (!item || !item->isAttached())
            return QUrl();
        const Vevo::Model* attachedTo = e.scene ? e.scene->findAttachedModel(e.id()) : nullptr;
        const QUrl icon = attachedTo ? attachedTo->iconUrl() : QUrl();
        return icon.isEmpty() ? QUrl(QStringLiteral("qrc:/qml/images/noimage.png")) : icon;
    }
    case AttachableRole:
        return item && item->attachable();
    case DetailRole:
        return m_detailVisible.value(e.id(), false);
    case IsLocalRole:
        // An item is local when it has no collaboration parent, a plain model when it is not
        // another user's. Removal and expanding all rows go by this role.
        if (item)
            return !item->collaborationParentModelId().isValid();
        return e.model ? !e.model->isOtherUserModel() : false;
    case HighlightRole:
    {
        const auto highlight = e.scene ? e.scene->highlightObjectId() : std::nullopt;
        return highlight.has_value() && *highlight == e.id();
    }
    case EffectorWeightRole:
    {
        if (!item)
            return 0.0;
        // The least weight a write stores stands for no smoothing at all.
        const float weight = item->effectorWeight();
        return weight == 0.01f ? 0.0 : double(weight);
    }
    case InterlayerEnabledRole:
        return e.interlayerEnabled();
    case WrapEnabledRole:
        return e.wrapEnabled();
    case InsertNormOrderRole:
        return double(e.insertNormOrder());
    default:
        return {};
    }
}

// Returns false when nothing is to change or the value is refused; otherwise the edit is made
// through the entry and announced at the end. Roles without a case, such as the name, cannot be
// written.
bool SceneObjectList::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // An unchanged value is dropped here, before any signal. Selection is exempt because it also
    // narrows: with A and B selected, writing to A has to leave A alone selected although A
    // already reads true.
    if (role != SelectedRole && data(index, role) == value)
        return false;
    if (!index.isValid() || index.row() >= m_objects.size() || !value.isValid())
    {
        qWarning() << "Invalid item edit value!!";
        return false;
    }
    const Entry e = entry(m_objects.at(index.row()));
    Item* item = e.item;
    switch (role)
    {
    case SelectedRole:
        if (item && e.scene)
            e.scene->setSelection(item->id());
        break;
    case HighlightRole:
        if (e.scene)
        {
            // True moves the highlight to this row's object; false clears the highlight
            // altogether.
            if (value.toBool())
                e.scene->resetHighlightObjectId(e.id());
            else
                e.scene->resetHighlightObjectId();
        }
        break;
    case VisibleRole:
        qDebug() << "change item visible" << value;
        if (item)
            item->setVisible(value.toBool());
        break;
    case LockedRole:
        qDebug() << "change item locked" << value;
        if (item)
            item->setLocked(value.toBool());
        break;
    case ReverseHRole:
        qDebug() << "change item reverse horizontal" << value;
        if (item)
            item->setReverseHorizontal(value.toBool());
        break;
    case ReverseVRole:
        qDebug() << "change item reverse vertical" << value;
        if (item)
            item->setReverseVertical(value.toBool());
        break;
    case FpsRole:
        qDebug() << "change item fps" << value;
        if (item && e.image)
            e.image->setFps(float(value.toInt()));
        break;
    case AttachableRole:
        qDebug() << "change item attachable" << value;
        if (item)
        {
            item->setAttachable(value.toBool());
            // Whichever value is written, an item that its parent model holds as attached is
            // detached.
            Vevo::Model* parentModel = item->parentModel();
            // A collaboration peer's model carries the item without holding it as attached.
            if (parentModel && parentModel->isAttached(item))
            {
                // Connected ahead of the detach, so that a signal sent by this very detach already
                // rebuilds the list. UniqueConnection keeps repeated edits on one model from
                // adding up to several rebuilds per signal.
                connect(parentModel, &Vevo::Model::detached, this, &SceneObjectList::reset,
                        Qt::UniqueConnection);
                parentModel->detach(item);
            }
        }
        break;
    case DetailRole:
        qDebug() << "change detail visible" << value;
        // Stored by object id rather than row, so it stays with the object when layers are
        // reordered. It works for plain models too.
        m_detailVisible.insert(e.id(), value.toBool());
        break;
    case EffectorWeightRole:
    {
        // From full smoothing, kept as the least weight 0.01, to none at 1; a value that is no
        // number changes nothing.
        bool number = false;
        const float weight = value.toFloat(&number);
        // NaN needs its own test, because it converts without failure and std::clamp would let it
        // through.
        if (!number || std::isnan(weight))
        {
            qWarning() << "Invalid item edit value!!";
            return false;
        }
        if (item)
        {
            // A locked item keeps its weight. The change is still announced below, so a view that
            // already shows the new value reads the kept one back.
            if (item->isLocked())
                qWarning() << "Failed to edit weight! (Locked)";
            else
                item->setEffectorWeight(std::clamp(weight, 0.01f, 1.0f));
        }
        break;
    }
    case InterlayerEnabledRole:
        qDebug() << "change interlayer enabled" << value;
        if (item)
        {
            e.setInterlayerEnabled(value.toBool());
            // Switching on may also move the insert position, so that role is announced as well.
            if (value.toBool())
                Q_EMIT dataChanged(index, index, {InsertNormOrderRole});
        }
        break;
    case WrapEnabledRole:
        qDebug() << "change wrap enabled" << value;
        if (item)
        {
            e.setWrapEnabled(value.toBool());
            if (value.toBool())
                Q_EMIT dataChanged(index, index, {InsertNormOrderRole});
        }
        break;
    case InsertNormOrderRole:
        if (item)
            e.setInsertNormOrder(value.toFloat());
        break;
    default:
        return false;
    }
    // Selecting or highlighting one row can take the mark from another, so all rows are announced;
    // other edits concern this row alone.
    if (role == SelectedRole || role == HighlightRole)
        notifyAllRows({role});
    else
        Q_EMIT dataChanged(index, index, {role});
    return true;
}

void SceneObjectList::notifyAllRows(const QList<int>& roles)
{
    // An empty list has no first or last row to form a range from.
    if (!m_objects.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_objects.size()) - 1), roles);
}

// Reads the whole list anew rather than adding rows, and leaves the target checks to reset.
// Between beginResetModel and endResetModel the snapshot is replaced, and without a scene it is
// emptied.
void SceneObjectList::fetchMore(const QModelIndex&)
{
    // A view that asks for more while the rebuild is being announced gets the rows just read
    // rather than a reset inside a reset.
    if (m_rebuilding)
        return;
    m_rebuilding = true;
    beginResetModel();
    const Vevo::Scene* s = scene();
    if (!s)
    {
        qWarning() << "Invalid Scene!!"
                   << "fetchMore";
        m_objects.clear();
    }
    else
    {
        // Descending draw order puts the front-most object in row 0.
        m_objects = s->findSceneObject(Framework::Scene::Descending, Framework::Scene::All);
    }
    // Drops the detail flags of objects that are gone, so the map does not grow with each removal.
    // erase returns the next iterator, which is why the loop header does not advance.
    for (auto it = m_detailVisible.begin(); it != m_detailVisible.end();)
    {
        const Framework::SceneObjectId key = it.key();
        const bool present = std::any_of(m_objects.begin(), m_objects.end(),
                                         [&key](const Framework::SceneObject& o)
                                         { return Framework::SceneObjectHelper::getId(o) == key; });
        it = present ? std::next(it) : m_detailVisible.erase(it);
    }
    endResetModel();
    m_rebuilding = false;
}

void SceneObjectList::reset()
{
    fetchMore(QModelIndex());
    const Vevo::Scene* s = scene();
    if (!s)
        return;
    // An interlayer or wrap target has to be the model directly beneath. If an item set into the
    // model at order 20 is moved down to 15, with another model at 10, the one at 10 is now
    // beneath, so the setting is switched off.
    for (const Framework::SceneObject& object : s->sceneObjects())
    {
        const Entry e = entry(object);
        if (!e.isItem() || !e.item)
            continue;
        const Framework::ModelId beneath = e.underlyingModelId();
        if (e.interlayerEnabled() && !(e.item->interlayerTargetModelId() == beneath))
        {
            e.setInterlayerEnabled(false);
            // The entry is changed directly, not through setData, so the change has to be
            // announced here.
            notifyAllRows({InterlayerEnabledRole});
        }
        if (e.wrapEnabled() && !(e.item->wrapTargetModelId() == beneath))
        {
            e.setWrapEnabled(false);
            notifyAllRows({WrapEnabledRole});
        }
    }
}

void SceneObjectList::moveData(int from, int to)
{
    Vevo::Scene* s = scene();
    const Framework::SceneObjectId idFrom = id(from);
    const Framework::SceneObjectId idTo = id(to);
    qDebug() << "scene object move" << from << to;
    if (!s || !idFrom.isValid() || !idTo.isValid())
        return;
    const Entry e = entry(s->sceneObject(idFrom));
    // Only a drag of a selected item takes others along: with A and B selected, dragging A hands
    // over both, while dragging an unselected C or a plain model moves that one alone.
    if (!e.isItem())
    {
        qDebug() << "move model layer";
        s->moveDrawOrder(idFrom, idTo);
    }
    else if (!s->isSelected(idFrom))
    {
        qDebug() << "move non selected item layer";
        s->moveDrawOrder(idFrom, idTo);
    }
    else
    {
        qDebug() << "move selected item layers";
        const QList<Framework::SceneObjectId> selected = s->selectedItemIds();
        s->moveDrawOrder(idFrom, idTo, std::set<Framework::SceneObjectId>(selected.begin(), selected.end()));
    }
}

// Plain models, locked items and items that are not local are passed over, even when selected.
void SceneObjectList::removeItems(bool selectedOnly)
{
    Vevo::Scene* s = scene();
    if (!s)
        return;
    // Ids are collected before anything is removed: each removal can trigger reset through
    // itemRemoved, which replaces m_objects and shifts the row numbers.
    QList<Framework::SceneObjectId> ids;
    for (int row = 0; row < m_objects.size(); ++row)
    {
        const QModelIndex i = index(row);
        if (entry(m_objects.at(row)).isItem() && data(i, IsLocalRole).toBool() &&
            !data(i, LockedRole).toBool() && (!selectedOnly || data(i, SelectedRole).toBool()))
            ids.append(id(row));
    }
    for (const Framework::SceneObjectId& itemId : ids)
        s->removeItem(itemId);
    fetchMore(QModelIndex());
}

void SceneObjectList::removeAllItems()
{
    removeItems(false);
}

void SceneObjectList::removeSelectedItems()
{
    removeItems(true);
}

void SceneObjectList::setAllItemVisible(bool visible)
{
    setOnItems(visible, VisibleRole);
}

void SceneObjectList::setAllItemLocked(bool locked)
{
    setOnItems(locked, LockedRole);
}

// Goes through setData, so rows that already have the value send no signal, and the rest are
// announced one by one.
void SceneObjectList::setOnItems(bool value, int role)
{
    for (int row = 0; row < m_objects.size(); ++row)
    {
        if (data(index(row), TypeRole).toString() != QStringLiteral("Model"))
            setData(index(row), value, role);
    }
}

void SceneObjectList::setAllExpand(bool expand)
{
    for (int row = 0; row < m_objects.size(); ++row)
    {
        // Covers models and items alike, but leaves out rows that belong to other users.
        if (data(index(row), IsLocalRole).toBool())
            setData(index(row), expand, DetailRole);
    }
}

// QML delegates reach the roles by these strings, so the compiler does not notice a rename that
// breaks a delegate.
QHash<int, QByteArray> SceneObjectList::roleNames() const
{
    return {
        {SceneObjectIdRole, "sceneObjectId"},
        {NameRole, "name"},
        {PathRole, "path"},
        {IconRole, "icon"},
        {TypeRole, "type"},
        {SelectedRole, "selected"},
        {VisibleRole, "sceneObjectVisible"},
        {LockedRole, "locked"},
        {AttachedRole, "attached"},
        {ReverseVRole, "reverseV"},
        {ReverseHRole, "reverseH"},
        {FpsRole, "fps"},
        {AttachedModelRole, "attachedModel"},
        {AttachableRole, "attachable"},
        {DetailRole, "detailVisible"},
        {IsLocalRole, "isLocal"},
        {HighlightRole, "highlight"},
        {EffectorWeightRole, "effectorWeight"},
        {InterlayerEnabledRole, "_interlayerEnabled"},
        {WrapEnabledRole, "_wrapEnabled"},
        {InsertNormOrderRole, "insertNormOrder"},
    };
}

} // namespace Tavrin::Selvo::Vevo::Qml
