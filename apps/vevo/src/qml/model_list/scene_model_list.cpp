/*
 * Serves a stored list of model ids as rows and looks up everything else in the scene when asked.
 * Scene signals about models or draw order lead to updateModelIds, which swaps the list inside a
 * reset, while a selection signal just announces SelectRole. An id may outlast its model, so the
 * model is looked up again on use and may be null.
 */
#include "qml/model_list/scene_model_list.hpp"

#include "collaboration/collaboration_manager.hpp"
#include "core/vevo_core.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <QDebug>
#include <QUrl>

namespace Tavrin::Selvo::Vevo::Qml
{

SceneModelList::SceneModelList(VevoCore* core, Framework::SceneId sceneId, QObject* parent)
    : QAbstractListModel(parent), m_core(core), m_sceneId(sceneId)
{
    if (Scene* s = scene())
    {
        connect(s, &Scene::modelAdded, this, &SceneModelList::updateModelIds);
        connect(s, &Scene::modelChanged, this, &SceneModelList::updateModelIds);
        connect(s, &Scene::modelRemoved, this, &SceneModelList::updateModelIds);
        connect(s, &Framework::Scene::objectOrderChanged, this, &SceneModelList::updateModelIds);
    }
    // Loads the first rows; without it the strip would stay empty until the first scene signal.
    updateModelIds();
    if (Scene* s = scene())
    {
        connect(s, &Scene::modelSelectionChanged, this,
                [this]
                {
                    // An empty list has no last row, as size() - 1 would be -1; with 3 rows the
                    // range is 0 to 2.
                    if (!m_modelIds.isEmpty())
                        Q_EMIT dataChanged(index(0), index(int(m_modelIds.size()) - 1), {SelectRole});
                });
    }
}

int SceneModelList::rowCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent);
    return int(m_modelIds.size());
}

QVariant SceneModelList::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1, which modelId answers with an invalid id, so the lookup can
    // come before the checks.
    const Framework::ModelId id = modelId(index.row());
    Scene* s = scene();
    if (!index.isValid() || !id.isValid() || !s)
        return {};
    const Model* model = s->model(id);
    switch (role)
    {
    case ModelIdRole:
        return QVariant::fromValue<quint64>(id.toInt());
    case IconSrcRole:
        return model ? model->iconUrl().toString() : QVariant();
    case SelectRole:
        return s->isSelected(id);
    case UserNameRole:
    {
        if (!model || !model->isOtherUserModel() || !m_core || !m_core->collaborationManager())
            return {};
        const CollaborationManager* collaboration = m_core->collaborationManager();
        const int userIndex = collaboration->userIndex(model->collaborationUserNo());
        // A negative index gives an empty value instead of a name lookup.
        return userIndex >= 0 ? QVariant(collaboration->userName(userIndex)) : QVariant();
    }
    default:
        return {};
    }
}

bool SceneModelList::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // SelectRole is left out of the equal-value check, so setting a row that is already one of
    // several selected still narrows the selection to it.
    if (role != SelectRole && data(index, role) == value)
        return false;
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || !value.isValid())
    {
        qWarning() << "Invalid set data call!!";
        return false;
    }
    Scene* s = scene();
    const Framework::ModelId id = modelId(index.row());
    if (role != SelectRole || !s || !id.isValid() || !s->model(id))
        return false;
    s->setSelection(id);
    Q_EMIT dataChanged(index, index, {SelectRole});
    return true;
}

QHash<int, QByteArray> SceneModelList::roleNames() const
{
    return {{ModelIdRole, "modelId"},
            {IconSrcRole, "iconSrc"},
            {SelectRole, "selected"},
            {UserNameRole, "userName"}};
}

Framework::ModelId SceneModelList::modelId(int row) const
{
    if (row < 0 || row >= m_modelIds.size())
        return {};
    return m_modelIds.at(row);
}

Scene* SceneModelList::scene() const
{
    if (!m_core)
        return nullptr;
    return m_sceneId.isValid() ? m_core->scene(m_sceneId) : m_core->currentScene();
}

void SceneModelList::updateModelIds()
{
    // Views must be told before the ids change; row numbers and indexes taken earlier no longer
    // hold after the reset.
    beginResetModel();
    Scene* s = scene();
    m_modelIds = s ? s->orderSortedModelIds() : QList<Framework::ModelId>();
    endResetModel();
}

} // namespace Tavrin::Selvo::Vevo::Qml
