// The error replies: "ErrorType" and, for ten of them, the offending id (decimal text) or path
// (exactly as the request gave it).

#include "pluginapi/protocol/adapter_p.hpp"
#include "pluginapi/protocol/json_writers.hpp"

#include <QDebug>

namespace Tavrin::Selvo::PluginApi
{
// Like every slot here, it removes the pending entry. A second error or a reply for the same id
// then finds nothing and sends nothing.
void Adapter::sendInvalidApiError(int id)
{
    d->error(id, QStringLiteral("InvalidApi"));
}

void Adapter::sendUnsupportedVersionError(int id)
{
    // The version has to be copied out before d->error() runs, since that call erases the entry it
    // is read from. For an unknown id the version stays empty, but it is never sent because
    // d->error() returns nothing.
    const auto entry = d->pendingRequests.constFind(id);
    const QString version = entry != d->pendingRequests.cend() ? entry->message.version : QString();
    withValue(d->error(id, QStringLiteral("UnsupportedVersion")), "Version", version);
}

void Adapter::sendInvalidTypeError(int id)
{
    d->error(id, QStringLiteral("InvalidType"));
}

void Adapter::sendInvalidMethodError(int id)
{
    d->error(id, QStringLiteral("InvalidMethod"));
}

void Adapter::sendInvalidPluginNameError(int id)
{
    d->error(id, QStringLiteral("InvalidPluginName"));
}

void Adapter::sendInvalidTokenError(int id)
{
    d->error(id, QStringLiteral("InvalidToken"));
}

void Adapter::sendInvalidDataError(int id)
{
    d->error(id, QStringLiteral("InvalidData"));
}

// The text sent ends in "Error", unlike the other types in this file. Plug-ins receive this exact
// string, so it is part of the protocol.
void Adapter::sendInvalidPluginPathError(int id)
{
    d->error(id, QStringLiteral("InvalidPluginPathError"));
}

void Adapter::sendNotImplementedError(int id)
{
    // The answer lives until the end of the if block, so the warning is logged before the message
    // leaves. An id that was already answered logs nothing.
    if (auto out = d->error(id, QStringLiteral("NotImplemented")))
    {
        qWarning() << "Not implemented method called from Plugin API!";
    }
}

void Adapter::sendPluginDisabledError(int id)
{
    d->error(id, QStringLiteral("PluginDisabled"));
}

void Adapter::sendCurrentSceneUnavailable(int id)
{
    d->error(id, QStringLiteral("CurrentSceneUnavailable"));
}

void Adapter::sendCurrentModelUnavailable(int id)
{
    d->error(id, QStringLiteral("CurrentModelUnavailable"));
}

// Ids travel as text because many JSON readers hold numbers as doubles, which are exact only up to
// 2^53: 9007199254740993 would arrive as 9007199254740992.
void Adapter::sendInvalidSceneIdError(int id, quint64 sceneId)
{
    withValue(d->error(id, QStringLiteral("InvalidSceneId")), "SceneId", idText(sceneId));
}

void Adapter::sendInvalidModelIdError(int id, quint64 modelId)
{
    withValue(d->error(id, QStringLiteral("InvalidModelId")), "ModelId", idText(modelId));
}

void Adapter::sendInvalidItemIdError(int id, quint64 itemId)
{
    withValue(d->error(id, QStringLiteral("InvalidItemId")), "ItemId", idText(itemId));
}

// The path goes back unchanged, so the plug-in can match it against the text it sent.
void Adapter::sendInvalidModelPathError(int id, const QString& path)
{
    withValue(d->error(id, QStringLiteral("InvalidModelPath")), "ModelPath", path);
}

void Adapter::sendInvalidItemPathError(int id, const QString& path)
{
    withValue(d->error(id, QStringLiteral("InvalidItemPath")), "ItemPath", path);
}

void Adapter::sendInvalidMotionPath(int id, const QString& path)
{
    withValue(d->error(id, QStringLiteral("InvalidMotionPath")), "MotionPath", path);
}

void Adapter::sendInvalidExpressionPath(int id, const QString& path)
{
    withValue(d->error(id, QStringLiteral("InvalidExpressionPath")), "ExpressionPath", path);
}

void Adapter::sendInvalidEffectIdError(int id, quint64 effectId)
{
    withValue(d->error(id, QStringLiteral("InvalidEffectId")), "EffectId", idText(effectId));
}

// The key is "GroupId", shorter than the error type suggests.
void Adapter::sendInvalidEffectGroupIdError(int id, quint64 groupId)
{
    withValue(d->error(id, QStringLiteral("InvalidEffectGroupId")), "GroupId", idText(groupId));
}

} // namespace Tavrin::Selvo::PluginApi
