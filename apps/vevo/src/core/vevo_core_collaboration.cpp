// A collaboration participant's model and item archives entering every scene that shows that
// participant. The archives are a peer's data: a model that does not load is reported per model,
// an item that does not load is logged, and neither ends the pass for the other scenes.

#include "core/vevo_core.hpp"

#include "core/vevo_core_impl.hpp"
#include "scene/item.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <QDebug>

namespace Tavrin::Selvo::Vevo
{

void VevoCore::onCollaborationModelReceived(int userNo, const QByteArray& zipData, const QMatrix4x4& matrix)
{
    // Each model shown is loaded from the archive on its own.
    const QList<Scene*> list = scenes();
    for (Scene* scene : list)
    {
        const QList<Model*> models = scene->findCollaborationModels(userNo);
        for (Model* model : models)
        {
            const Scene::ModelResult changed = scene->changeCollaborationModel(model->id(), zipData, matrix);
            if (!changed)
            {
                Q_EMIT collaborationSceneFailed();
                continue;
            }
            // The scene gave the new model the old one's participant; the announcement's own
            // number and placement are what it shows.
            changed.value()->setCollaborationModel(userNo, matrix);
        }
    }
}

void VevoCore::onCollaborationItemReceived(int userNo, int itemLinkId, const QByteArray& zipData,
                                           const QMatrix4x4&)
{
    try
    {
        const QList<Scene*> list = scenes();
        for (Scene* scene : list)
        {
            const QList<Model*> models = scene->findCollaborationModels(userNo);
            for (Model* model : models)
            {
                const Scene::ItemResult added = scene->addCollaborationItem(zipData, itemLinkId, model);
                if (!added)
                {
                    qWarning("Failed to add item from zip!! %s", errorText(added.error()).c_str());
                }
            }
        }
    }
    catch (const std::exception& e)
    {
        qWarning("%s", e.what());
    }
}

} // namespace Tavrin::Selvo::Vevo
