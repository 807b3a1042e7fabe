/*
 * Turns calls from QML into changes of one scene: most go straight on to the row list or the
 * drawable editor, the rest change the selection or the placement in the scene themselves. Calls
 * that take a row resolve it through rowObject, which gets an id from the list and the object from
 * the scene, and through rowItem where an item is needed. Both give null on failure, and the call
 * then ends with nothing changed. The scene is asked for through the list at each call and is not
 * stored here.
 */
#include "qml/sceneobject/scene_object_context.hpp"

#include "core/vevo_core.hpp"
#include "qml/sceneobject/drawable_list.hpp"
#include "qml/sceneobject/part_drawable_tree_model.hpp"
#include "qml/sceneobject/scene_object_list.hpp"
#include "scene/item.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <framework/scene/items.hpp>

#include <QDebug>

namespace Tavrin::Selvo::Vevo::Qml
{

SceneObjectContext::SceneObjectContext(VevoCore* core, Framework::SceneId sceneId, QObject* parent)
    : QObject(parent), m_list(new SceneObjectList(core, sceneId, this)), m_editor(this)
{
    setObjectName(QStringLiteral("Item Layer Window"));
    // scene() goes through m_list, so the list has to be built before this connect. The signal is
    // passed on only if a scene exists at this moment.
    if (Vevo::Scene* s = scene())
        connect(s, &Vevo::Scene::modelSelectionChanged, this, &SceneObjectContext::modelSelectionChanged);
}

Vevo::Scene* SceneObjectContext::scene() const
{
    return m_list ? m_list->scene() : nullptr;
}

QAbstractItemModel* SceneObjectContext::list() const
{
    return m_list;
}

SceneObjectList* SceneObjectContext::objectList() const
{
    return m_list;
}

QAbstractItemModel* SceneObjectContext::drawableList() const
{
    return m_editor.drawableList();
}

QAbstractItemModel* SceneObjectContext::partTree() const
{
    return m_editor.partTree();
}

QAbstractItemModel* SceneObjectContext::filterDrawableList() const
{
    return m_editor.filterDrawableList();
}

void SceneObjectContext::updateDrawableList(const QString& sceneObjectId)
{
    const Framework::SceneObjectId id = Framework::SceneObjectId::parseFuzzy(sceneObjectId);
    Vevo::Scene* s = scene();
    // The text may name an item or no object, so kind and validity are tested before modelId() is
    // taken.
    if (!s || !id.isModel() || !id.isValid())
        return;
    Vevo::Model* model = s->model(id.modelId());
    // Refused before the editor or the selection is touched, so a refused call leaves both as they
    // were.
    if (!model || model->isOtherUserModel())
        return;
    m_editor.update(model);
    s->clearPreSelection();
    s->setSelection(model->id());
}

void SceneObjectContext::moveData(int from, int to)
{
    if (m_list)
        m_list->moveData(from, to);
}

void SceneObjectContext::removeAllItems()
{
    if (m_list)
        m_list->removeAllItems();
}

void SceneObjectContext::removeSelectedItems()
{
    if (m_list)
        m_list->removeSelectedItems();
}

void SceneObjectContext::setAllItemVisible(bool visible)
{
    if (m_list)
        m_list->setAllItemVisible(visible);
}

void SceneObjectContext::setAllItemLocked(bool locked)
{
    if (m_list)
        m_list->setAllItemLocked(locked);
}

void SceneObjectContext::setAllExpand(bool expand)
{
    if (m_list)
        m_list->setAllExpand(expand);
}

QObject* SceneObjectContext::rowObject(int index) const
{
    const Vevo::Scene* s = scene();
    if (index < 0 || !s || !m_list)
        return nullptr;
    // Models and items are counted together, as the list's rows hold both. With 5 objects, rows 0
    // to 4 pass and row 5 warns; a negative row has already returned null silently.
    if (index >= s->count(Framework::Scene::All))
    {
        qWarning() << "Invalid index!!" << index;
        return nullptr;
    }
    return s->abstractSceneObject(m_list->id(index));
}

Vevo::Item* SceneObjectContext::rowItem(int index) const
{
    QObject* object = rowObject(index);
    if (!object)
        return nullptr;
    // Direct children only, so that an Item deeper in the object tree is not taken for this row's
    // own.
    auto* item = object->findChild<Vevo::Item*>(QString(), Qt::FindDirectChildrenOnly);
    if (!item)
        qWarning() << "Invalid Id!! maybe model's Id";
    return item;
}

void SceneObjectContext::selectAllItemsOfModel(int index)
{
    QObject* object = rowObject(index);
    if (!object)
        return;
    const auto* controller =
        object->findChild<Framework::ItemController*>(QString(), Qt::FindDirectChildrenOnly);
    if (!controller)
    {
        qWarning() << "Invalid Id!! maybe item's Id";
        return;
    }
    QList<Framework::SceneObjectId> ids;
    // Starts from an empty list, so what was selected before is not carried over.
    for (const Framework::SceneObject& child : controller->itemChildren())
        ids.append(Framework::SceneObjectHelper::getId(child));
    scene()->setSelection(ids);
}

void SceneObjectContext::selectAdditional(int index)
{
    const Vevo::Item* item = rowItem(index);
    if (!item)
        return;
    // Works as a toggle: with A and B selected, a call on B leaves A, and a call on C gives A, B,
    // C. scene() needs no null test, because rowItem finds an item only through a scene.
    QList<Framework::SceneObjectId> ids = scene()->selectedItemIds();
    const Framework::SceneObjectId id = item->id();
    if (ids.contains(id))
        ids.removeOne(id);
    else
        ids.append(id);
    scene()->setSelection(ids);
}

void SceneObjectContext::selectRangeTo(int index)
{
    const Vevo::Item* item = rowItem(index);
    if (!item)
        return;
    Vevo::Scene* s = scene();
    const Framework::SceneObjectId id = item->id();
    // The last entry of the selection serves as the anchor of the range; with nothing selected the
    // row's item is selected alone.
    const QList<Framework::SceneObjectId> selected = s->selectedItemIds();
    if (selected.isEmpty())
    {
        s->setSelection(id);
        return;
    }
    const QList<Framework::SceneObjectId> ordered = s->orderSortedItemIds();
    // An anchor no longer among the items counts as lying before the first.
    const qsizetype a = std::max<qsizetype>(ordered.indexOf(selected.last()), 0);
    const qsizetype b = ordered.indexOf(id);
    if (a == b)
        s->setSelection(id);
    else
        s->setSelection(ordered.mid(std::min(a, b), std::abs(a - b) + 1));
}

void SceneObjectContext::reset()
{
    if (m_list)
        m_list->reset();
    // Sent after the rebuild, so that listeners find the new rows.
    Q_EMIT objectsReset();
}

void SceneObjectContext::updateDrawableListDisplay()
{
    if (DrawableList* drawables = m_editor.drawableList())
        drawables->forceUpdate();
}

void SceneObjectContext::updatePartTreeDisplay()
{
    if (PartDrawableTreeModel* tree = m_editor.partTree())
        tree->forceUpdate();
}

void SceneObjectContext::resetScene()
{
    Vevo::Scene* s = scene();
    if (!s)
        return;
    // Selected items take precedence: the selected models are put back only when no item is
    // selected.
    const QList<Vevo::Item*> items = s->selectedItems();
    if (items.isEmpty())
        s->resetSelectedModelsPosition();
    for (Vevo::Item* item : items)
        item->resetUserControlTransform();
}

void SceneObjectContext::undoDrawableList()
{
    m_editor.undo();
}

void SceneObjectContext::storeColor()
{
    m_editor.storeColor();
}

void SceneObjectContext::restoreColor()
{
    m_editor.restoreColor();
    // Both views show colours and neither hears of the restored ones by itself, so each is told to
    // read again.
    updateDrawableListDisplay();
    updatePartTreeDisplay();
}

} // namespace Tavrin::Selvo::Vevo::Qml
