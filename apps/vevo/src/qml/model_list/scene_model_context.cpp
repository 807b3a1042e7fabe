/*
 * Turns row numbers from the QML strip into model ids and calls the scene to reorder, select or
 * remove them. The scene is fetched anew through the list on each operation, and without a scene
 * no model is touched. modelAt is the common gate for the single-row calls: it reads the scene's
 * current draw order, while moveData takes its ids from the list's snapshot, which reset renews.
 */
#include "qml/model_list/scene_model_context.hpp"

#include "qml/model_list/scene_model_list.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <QDebug>

#include <algorithm>
#include <set>

namespace Tavrin::Selvo::Vevo::Qml
{

SceneModelContext::SceneModelContext(VevoCore* core, Framework::SceneId sceneId, QObject* parent)
    : QObject(parent), m_list(new SceneModelList(core, sceneId, this))
{
    // addable depends on the number of models, so a count change has to be announced again to QML
    // bindings.
    if (Scene* s = scene())
        connect(s, &Framework::Scene::countChanged, this, &SceneModelContext::addableChanged);
}

QAbstractListModel* SceneModelContext::list() const
{
    return m_list;
}

bool SceneModelContext::addable() const
{
    const Scene* s = scene();
    return s && s->modelsExcludeItem().size() < Scene::maxModelCount;
}

void SceneModelContext::moveData(int from, int to)
{
    Scene* s = scene();
    const int n = m_list ? m_list->rowCount() : 0;
    // Both rows are checked against the list's row count: with 3 rows, 0 to 2 pass and 3 is
    // refused. No branch returns early, so they all meet at reset().
    if (from < 0 || from >= n || to < 0 || to >= n || !s)
    {
        qWarning() << "invalid move:" << from << to << n;
    }
    else if (from == to)
    {
        qDebug() << "no move";
    }
    else
    {
        qDebug() << "move data" << from << to;
        const Framework::ModelId fromId = m_list->modelId(from);
        const Framework::ModelId toId = m_list->modelId(to);
        const QList<Framework::ModelId> ordered = s->orderSortedModelIds();
        if (from < ordered.size() && s->isSelected(ordered.at(from)))
        {
            qDebug() << "move selected model icons";
            std::set<Framework::SceneObjectId> group;
            for (const Framework::ModelId id : s->selectedModelIds())
                group.insert(Framework::SceneObjectId(id));
            s->moveDrawOrder(Framework::SceneObjectId(fromId), Framework::SceneObjectId(toId), group);
        }
        else
        {
            qDebug() << "move non selected model icon";
            s->moveDrawOrder(Framework::SceneObjectId(fromId), Framework::SceneObjectId(toId));
        }
    }
    reset();
}

void SceneModelContext::removeData(int index)
{
    const Framework::ModelId id = modelAt(index, "removeData");
    // A valid id proves that there is a scene, since modelAt returns an invalid one without it.
    if (id.isValid())
        scene()->removeModel(id);
}

void SceneModelContext::removeSelectedModels()
{
    Scene* s = scene();
    if (!s)
        return;
    QList<Framework::ModelId> ids = s->selectedModelIds();
    // With A, B and C all selected and B current, B is taken out of the list and A and C are
    // removed.
    if (ids.size() == s->modelCount(Framework::Scene::ExcludeItems))
    {
        if (const Model* current = s->currentModel())
            ids.removeAll(current->id());
    }
    // ids is a separate list, so changes to the scene's selection during removal do not disturb
    // the loop.
    for (const Framework::ModelId id : ids)
        s->removeModel(id);
    Q_EMIT modelsRemoved();
}

void SceneModelContext::unselectedAll()
{
    if (Scene* s = scene())
    {
        s->clearSelection();
        s->clearPreSelection();
    }
}

void SceneModelContext::selectAdditional(int index)
{
    const Framework::ModelId id = modelAt(index, "selectAdditional");
    if (!id.isValid())
        return;
    Scene* s = scene();
    QList<Framework::ModelId> selection = s->selectedModelIds();
    // With A and B selected, toggling B leaves A; toggling A when it is alone changes nothing. A
    // newly added model is appended last, and selectRangeTo takes the last entry as its anchor.
    if (!selection.contains(id))
        selection.append(id);
    else if (selection.size() == 1)
        return;
    else
        selection.removeAll(id);
    s->setSelection(selection);
}

void SceneModelContext::selectRangeTo(int index)
{
    const Framework::ModelId id = modelAt(index, "selectRangeTo");
    if (!id.isValid())
        return;
    Scene* s = scene();
    const QList<Framework::ModelId> selection = s->selectedModelIds();
    if (selection.isEmpty())
    {
        s->setSelection(id);
        return;
    }
    const QList<Framework::ModelId> ordered = s->orderSortedModelIds();
    // A last selection outside the own models (an item's model) starts the range at the front.
    const int anchor = int(std::max<qsizetype>(ordered.indexOf(selection.last()), 0));
    const int first = std::min(anchor, index);
    const int last = std::max(anchor, index);
    // With the last selected model at 4 and index 2, first is 2 and last is 4, so mid(2, 3) takes
    // rows 2, 3 and 4.
    s->setSelection(ordered.mid(first, last - first + 1));
}

void SceneModelContext::reset()
{
    if (m_list)
        m_list->updateModelIds();
    Q_EMIT addableChanged();
}

Scene* SceneModelContext::scene() const
{
    return m_list ? m_list->scene() : nullptr;
}

Framework::ModelId SceneModelContext::modelAt(int index, const char* operation) const
{
    const Scene* s = scene();
    const QList<Framework::ModelId> ordered = s ? s->orderSortedModelIds() : QList<Framework::ModelId>();
    if (index < 0 || index >= ordered.size())
    {
        qWarning() << operation << "ignores row" << index << "outside the" << ordered.size() << "models";
        return {};
    }
    return ordered.at(index);
}

} // namespace Tavrin::Selvo::Vevo::Qml
