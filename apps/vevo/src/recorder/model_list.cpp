/*
 * Answers a view's row and role queries from a list of weak pointers to a scene's models. The
 * constructor connects updateModels to the scene's model signals and also runs it once, so the
 * list is filled before any signal arrives. Each run replaces the whole list.
 */
#include "recorder/model_list.hpp"

#include "core/vevo_core.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <QPointer>

namespace Tavrin::Selvo::Vevo::Qml
{

struct ModelList::Private
{
    QPointer<VevoCore> core;
    Framework::SceneId sceneId;
    QList<QPointer<Model>> models;

    Scene* scene() const
    {
        // The hub may be destroyed before this list; callers must expect null.
        if (!core)
            return nullptr;
        return sceneId.isValid() ? core->scene(sceneId) : core->currentScene();
    }
};

ModelList::ModelList(VevoCore* core, Framework::SceneId sceneId, QObject* parent)
    : QAbstractListModel(parent), d(std::make_unique<Private>())
{
    d->core = core;
    d->sceneId = sceneId;
    if (Scene* scene = d->scene())
    {
        connect(scene, &Scene::modelAdded, this, &ModelList::updateModels);
        connect(scene, &Scene::modelRemoved, this, &ModelList::updateModels);
        connect(scene, &Scene::modelChanged, this, &ModelList::updateModels);
    }
    updateModels();
}

ModelList::~ModelList() = default;

int ModelList::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is one of its rows, which has no children.
    if (parent.isValid())
        return 0;
    return static_cast<int>(d->models.size());
}

QVariant ModelList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= d->models.size())
        return {};
    const Model* model = d->models[index.row()];
    // A model destroyed since the last reload still occupies its row, but yields no data.
    if (!model)
        return {};
    switch (role)
    {
    case NameRole:
        return model->listedName();
    case ModelIdRole:
        return QVariant::fromValue<qulonglong>(model->id().toInt());
    default:
        return {};
    }
}

QHash<int, QByteArray> ModelList::roleNames() const
{
    return {{NameRole, "name"}, {ModelIdRole, "modelId"}};
}

void ModelList::updateModels()
{
    beginResetModel();
    d->models.clear();
    if (Scene* scene = d->scene())
    {
        for (Model* model : scene->modelsExcludeItem())
            d->models.append(model);
    }
    endResetModel();
    // Sent after the reset has ended, so listeners already see the new rows.
    Q_EMIT modelsUpdated();
}

} // namespace Tavrin::Selvo::Vevo::Qml
