/*
 * Picks a model's label from the first source that applies: the collaboration user's name, the
 * model's own name, then its JSON location; otherwise the result is empty.
 */
#include "core/qml_functions.hpp"

#include "collaboration/collaboration_manager.hpp"
#include "core/vevo_core.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <QFileInfo>

namespace Tavrin::Selvo::Vevo::Qml
{

QString getDisplayName(Model* model, VevoCore* core)
{
    if (!model)
    {
        return {};
    }
    // Without a core, a room or a matching user, a network-tracked model falls through to its own
    // name.
    if (model->trackingType() == AbstractTrackingSource::CollaborationNetwork && core)
    {
        if (const CollaborationManager* room = core->collaborationManager())
        {
            const int index = room->userIndex(model->collaborationUserNo());
            if (index >= 0)
            {
                return room->userName(index);
            }
        }
    }
    if (const QString name = model->name(); !name.isEmpty())
    {
        return name;
    }
    const QUrl url = model->modelJsonUrl();
    if (url.isEmpty())
    {
        return {};
    }
    // A local /a/b/x.json gives "x.json"; other URLs are shown whole.
    return url.isLocalFile() ? QFileInfo(url.toLocalFile()).fileName() : url.toString();
}

} // namespace Tavrin::Selvo::Vevo::Qml
