// The replies of model contents (models, parts, drawables, colours, hotkeys, placement, motions,
// expressions), items and effects.

#include "pluginapi/protocol/adapter_p.hpp"
#include "pluginapi/protocol/json_writers.hpp"

namespace Tavrin::Selvo::PluginApi
{
// The Outgoing is moved into withValue() and is destroyed with that call, which is when the reply
// is sent. No further key can be added afterwards.
void Adapter::respondRegisterModel(int id, const QString& path)
{
    withValue(d->reply(id), "ModelPath", path);
}

void Adapter::respondAddModel(int id, quint64 modelId)
{
    withValue(d->reply(id), "ModelId", idText(modelId));
}

void Adapter::respondChangeModel(int id, quint64 modelId)
{
    withValue(d->reply(id), "ModelId", idText(modelId));
}

void Adapter::respondGetModels(int id, const QList<ModelInfo>& models)
{
    // The list is converted before withValue() checks for an answer, so the work is done even if
    // the id is no longer pending. An empty list still gets its reply.
    withValue(d->reply(id), "Models", toJsonArray(models));
}

void Adapter::respondGetCurrentModelId(int id, quint64 sceneId, quint64 modelId)
{
    // Two keys are needed, so the answer is held in a local and sent at the end of the block. Two
    // withValue() calls would not do: the first d->reply(id) takes the entry, and the second would
    // find none.
    if (auto out = d->reply(id))
    {
        out->data().insert(QLatin1String("SceneId"), idText(sceneId));
        out->data().insert(QLatin1String("ModelId"), idText(modelId));
    }
}

void Adapter::respondGetPartsTree(int id, const PartsTreeNode& root)
{
    if (auto out = d->reply(id))
    {
        // Replaces the whole Data object instead of adding a key, so anything inserted before this
        // line would be lost.
        out->data() = toJsonObject(root);
    }
}

void Adapter::respondGetParts(int id, const QList<PartInfo>& parts)
{
    withValue(d->reply(id), "Parts", toJsonArray(parts));
}

void Adapter::respondGetDrawables(int id, const QList<DrawableInfo>& drawables)
{
    withValue(d->reply(id), "Drawables", toJsonArray(drawables));
}

void Adapter::respondGetMotions(int id, const QList<MotionInfo>& motions)
{
    withValue(d->reply(id), "Motions", toJsonArray(motions));
}

void Adapter::respondGetExpressions(int id, const QList<ExpressionInfo>& expressions)
{
    withValue(d->reply(id), "Expressions", toJsonArray(expressions));
}

void Adapter::respondGetRegisteredItems(int id, const QList<RegisteredItemInfo>& items)
{
    withValue(d->reply(id), "RegisteredItems", toJsonArray(items));
}

// The id is already text and goes out as it is, without idText().
void Adapter::respondAddItem(int id, const QString& itemId)
{
    withValue(d->reply(id), "ItemId", itemId);
}

void Adapter::respondGetItems(int id, const QList<ItemInfo>& items)
{
    withValue(d->reply(id), "Items", toJsonArray(items));
}

void Adapter::respondGetEffects(int id, const QList<EffectInfo>& effects)
{
    withValue(d->reply(id), "Effects", toJsonArray(effects));
}

void Adapter::respondGetEffectParameters(int id, const QList<EffectParameterInfo>& parameters)
{
    withValue(d->reply(id), "EffectParameters", toJsonArray(parameters));
}

void Adapter::respondGetEffectGroups(int id, const QList<EffectGroupInfo>& groups)
{
    withValue(d->reply(id), "EffectGroups", toJsonArray(groups));
}

// The discarded result is what sends the reply: the temporary Outgoing is destroyed at the end of
// the statement. The slots below work the same way and confirm success without adding any Data.
void Adapter::respondRemoveModel(int id)
{
    d->reply(id);
}

void Adapter::respondSetModelColor(int id)
{
    d->reply(id);
}

void Adapter::respondSetPartsColor(int id)
{
    d->reply(id);
}

void Adapter::respondSetDrawablesColor(int id)
{
    d->reply(id);
}

void Adapter::respondTriggerModelHotkey(int id)
{
    d->reply(id);
}

void Adapter::respondMoveModel(int id)
{
    d->reply(id);
}

void Adapter::respondResetPose(int id)
{
    d->reply(id);
}

void Adapter::respondStartMotion(int id)
{
    d->reply(id);
}

void Adapter::respondStopMotion(int id)
{
    d->reply(id);
}

void Adapter::respondStartExpression(int id)
{
    d->reply(id);
}

void Adapter::respondStopExpression(int id)
{
    d->reply(id);
}

// Sends one confirmation for the whole request, however many expressions were stopped.
void Adapter::respondStopAllExpressions(int id)
{
    d->reply(id);
}

void Adapter::respondRemoveItem(int id)
{
    d->reply(id);
}

void Adapter::respondMoveItem(int id)
{
    d->reply(id);
}

void Adapter::respondSetEffectParameterValues(int id)
{
    d->reply(id);
}

void Adapter::respondEnableEffectGroup(int id)
{
    d->reply(id);
}

// Nothing tells the plug-in which group was meant; it matches the reply to its request by the
// message id that answer() copies.
void Adapter::respondDisableEffectGroup(int id)
{
    d->reply(id);
}

} // namespace Tavrin::Selvo::PluginApi
