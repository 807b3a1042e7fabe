/*
 * Rebuilds the record of a local model in place, so that it can be encoded afterwards. The model's
 * matrix, parameters and part opacities come first, then the known item entries are refreshed,
 * hidden or erased, and last the newly attached visible items get a slot. Each step reports
 * whether the record's layout changed, and these answers are gathered into at most one step of the
 * revision per update. Signals go out during the update, so their receivers can see a list that is
 * still being worked on.
 */
#include "collaboration/tavrin_data.hpp"

#include "scene/item.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <framework/model/parameter.hpp>
#include <framework/model/part.hpp>

#include <QHash>
#include <QSet>

namespace Tavrin::Selvo::Vevo::Collaboration
{
namespace
{

void copyMatrix(const QMatrix4x4& matrix, Beam::Matrix& out)
{
    matrix.copyDataTo(out.data());
}

// Resizes the list to `count`, telling whether that changed its length.
bool resize(std::vector<int16_t>& values, size_t count)
{
    const bool changed = values.size() != count;
    values.resize(count);
    return changed;
}

bool takeParts(const Framework::Model& model, std::vector<int16_t>& opacities)
{
    const QList<Framework::Part*> parts = model.parts();
    const bool changed = resize(opacities, size_t(parts.size()));
    for (qsizetype i = 0; i < parts.size(); ++i)
    {
        opacities[size_t(i)] = toInt16(parts.at(i)->opacity(), 0, 1);
    }
    return changed;
}

bool takeItemParameters(const Item& item, std::vector<int16_t>& values)
{
    const std::vector<Item::Parameter> parameters = item.parameters();
    const bool changed = resize(values, parameters.size());
    for (size_t i = 0; i < parameters.size(); ++i)
    {
        values[i] = toInt16(parameters[i].value, parameters[i].min, parameters[i].max);
    }
    return changed;
}

// The item's parameters and, for a model item, its parts' opacities.
bool takeItemValues(const Item& item, ItemData& entry)
{
    bool changed = takeItemParameters(item, entry.parameterValues);
    if (item.isTavrinItem() && item.model())
    {
        // takeParts() stands left of the || so that it runs in every case; the other way round, a
        // changed parameter count would skip the copying of the opacities.
        changed = takeParts(*item.model(), entry.partOpacities) || changed;
    }
    return changed;
}

} // namespace

TavrinData::TavrinData(const CommonData& data)
{
    modelRecordFromCommonData(data, *this);
}

void TavrinData::update(Model* model)
{
    bool changed = false;
    // Read once and used for the items too, so that the model and its items are recorded for the
    // same pose.
    const QMatrix4x4 modelMatrix = model->localMatrix();
    copyMatrix(modelMatrix, modelData.matrix);

    const QList<Framework::Parameter*> parameters = model->parameters();
    changed = resize(modelData.parameterValues, size_t(parameters.size())) || changed;
    for (qsizetype i = 0; i < parameters.size(); ++i)
    {
        const Framework::Parameter* parameter = parameters.at(i);
        modelData.parameterValues[size_t(i)] =
            toInt16(parameter->value(), parameter->min(), parameter->max());
    }
    changed = takeParts(*model, modelData.partOpacities) || changed;

    // Attached items by link id. The loop over the entries takes out those already known, which
    // leaves the new ones.
    QHash<int, Item*> attached;
    for (Item* item : model->attachedItems())
    {
        if (item && item->id().isValid())
        {
            attached.insert(int(item->id().toInt()), item);
        }
    }
    // Tells an item that left the scene from one that is merely detached: the first loses its
    // entry, the second is only hidden. Without a scene the set stays empty and every entry goes.
    QSet<int> inScene;
    if (Scene* scene = model->scene())
    {
        for (const Framework::SceneObjectId& id : scene->itemIds())
        {
            if (id.isValid())
            {
                inScene.insert(int(id.toInt()));
            }
        }
    }

    for (auto entry = items.begin(); entry != items.end();)
    {
        if (!inScene.contains(entry->linkId))
        {
            changed = true;
            // Copied first, because erase() destroys the entry and the signal still needs its id.
            const int linkId = entry->linkId;
            entry = items.erase(entry);
            Q_EMIT itemRemoved(linkId);
            continue;
        }
        Item* item = attached.take(entry->linkId);
        if (item && item->isVisible())
        {
            entry->setVisible(true);
            entry->setReverseHorizontal(item->isReverseHorizontal());
            entry->setReverseVertical(item->isReverseVertical());
            entry->relativeOrder = int16_t(item->relativeOrder());
            copyMatrix(item->calcCompositedMatrix(modelMatrix), entry->matrix);
            changed = takeItemValues(*item, *entry) || changed;
        }
        else
        {
            // The entry keeps its place and last values, and hiding alone does not raise the
            // revision.
            entry->setVisible(false);
        }
        ++entry;
    }

    for (Item* item : std::as_const(attached))
    {
        if (!item->isVisible())
        {
            continue;
        }
        ItemData* slot = nullptr;
        // With 10 entries and one of them hidden, the new item takes over that slot; with all 10
        // visible it is passed over and tried again at the next update.
        if (items.size() >= maxItems)
        {
            for (ItemData& entry : items)
            {
                if (!entry.isVisible())
                {
                    slot = &entry;
                    break;
                }
            }
            if (!slot)
            {
                continue;
            }
        }
        else
        {
            slot = &items.emplace_back();
        }
        // Set for a reused slot too: the list's length stays the same, but the slot now stands for
        // another item. The result of takeItemValues() below is therefore not needed.
        changed = true;
        slot->linkId = int16_t(item->id().toInt());
        slot->relativeOrder = int16_t(item->relativeOrder());
        slot->setVisible(true);
        // The item's own matrix until the next refresh composes it with the model's.
        copyMatrix(item->matrix(), slot->matrix);
        takeItemValues(*item, *slot);
        Q_EMIT itemAdded(item);
    }

    // Values alone do not count: a parameter moving from 0.2 to 0.3 leaves the revision as it is,
    // while one parameter more raises it.
    if (changed)
    {
        ++revision;
    }
}

} // namespace Tavrin::Selvo::Vevo::Collaboration
