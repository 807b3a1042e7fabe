// The replies and events of registration, connection, subscriptions, parameters and scenes.

#include "pluginapi/protocol/adapter_p.hpp"
#include "pluginapi/protocol/json_writers.hpp"

namespace Tavrin::Selvo::PluginApi
{
void Adapter::respondRegisterPlugin(int id, const QString& token)
{
    if (auto out = d->reply(id))
    {
        // Stored before the reply leaves, so the connection already has its token when the plug-in
        // learns it. If the id is no longer pending, the connection's token stays as it was.
        out->connection().token = token;
        out->data().insert(QLatin1String("Token"), token);
    }
}

// The plug-in gets no token back; only the connection records it. Enabled may be false: the
// connection is established either way.
void Adapter::respondEstablishConnection(int id, const QString& token, bool enabled)
{
    if (auto out = d->reply(id))
    {
        out->connection().token = token;
        out->data().insert(QLatin1String("Enabled"), enabled);
    }
}

// The two flags are independent and both are sent, so the plug-in can tell an unestablished
// connection from a disabled one.
void Adapter::respondGetConnectionStatus(int id, bool established, bool enabled)
{
    if (auto out = d->reply(id))
    {
        out->data().insert(QLatin1String("Established"), established);
        out->data().insert(QLatin1String("Enabled"), enabled);
    }
}

void Adapter::respondRegisterPluginPath(int id)
{
    // The unused result is destroyed at the semicolon, and that sends the reply. Every one-line
    // d->reply(id) below relies on this.
    d->reply(id);
}

void Adapter::respondDelayTest(int id)
{
    d->reply(id);
}

// Only confirms that the subscription request was handled; it sends no scene id. The current scene
// reaches the plug-in through notifyCurrentSceneChanged().
void Adapter::respondNotifyCurrentSceneChanged(int id)
{
    d->reply(id);
}

void Adapter::respondNotifyCurrentModelChanged(int id)
{
    d->reply(id);
}

void Adapter::respondNotifyFrameUpdated(int id)
{
    d->reply(id);
}

void Adapter::respondNotifyScenesChanged(int id)
{
    d->reply(id);
}

void Adapter::respondNotifyModelsChanged(int id)
{
    d->reply(id);
}

void Adapter::respondNotifyItemsChanged(int id)
{
    d->reply(id);
}

void Adapter::respondSetVevoParameterValues(int id)
{
    d->reply(id);
}

void Adapter::respondInsertVevoParameters(int id)
{
    d->reply(id);
}

void Adapter::respondSetVantorParameterValues(int id)
{
    d->reply(id);
}

void Adapter::respondResetVantorParameterValues(int id)
{
    d->reply(id);
}

void Adapter::notifyLaunchButtonClicked(Connection* connection)
{
    // A null connection gives an empty optional, so nothing is sent; otherwise the event leaves at
    // the end of the statement without added Data.
    d->event(connection, Method::NotifyLaunchButtonClicked);
}

void Adapter::notifyEnabledChanged(Connection* connection, bool enabled)
{
    withValue(d->event(connection, Method::NotifyEnabledChanged), "Enabled", enabled);
}

void Adapter::notifyCurrentSceneChanged(Connection* connection, quint64 sceneId)
{
    withValue(d->event(connection, Method::NotifyCurrentSceneChanged), "SceneId", idText(sceneId));
}

void Adapter::notifyCurrentModelChanged(Connection* connection, quint64 modelId)
{
    withValue(d->event(connection, Method::NotifyCurrentModelChanged), "ModelId", idText(modelId));
}

void Adapter::notifyFrameUpdated(Connection* connection, const FrameData& frame)
{
    // Goes through the list version so that the limit on unsent data applies here too.
    notifyFrameUpdated(QList<Connection*>{connection}, frame);
}

void Adapter::notifyFrameUpdated(const QList<Connection*>& connections, const FrameData& frame)
{
    // Stays empty until a connection that can take the frame is found, so a list of null or
    // lagging connections costs no serialization. The text holds nothing specific to a connection,
    // which is why one copy serves them all.
    QByteArray text;
    for (Connection* connection : connections)
    {
        // A plug-in that does not read its frames would otherwise grow our send buffer without
        // end; it gets frames again once it has caught up.
        if (!connection || connection->unsentBytes() > maxUnsentForFrames)
        {
            // Skips this connection only; the others still get the frame. The limit is exclusive:
            // exactly 8388608 unsent bytes still pass, one more does not. The frame is dropped and
            // not queued for later.
            continue;
        }
        if (text.isEmpty())
        {
            Message envelope;
            envelope.type = Type::Event;
            envelope.method = Method::NotifyFrameUpdated;
            text = frameEventText(envelope, frame);
        }
        // Sent as finished text instead of through an Outgoing, which would build and serialize a
        // document again for each connection.
        connection->sendText(text);
    }
}

// The list is converted once per call, so notifying several connections repeats that work, unlike
// notifyFrameUpdated().
void Adapter::notifyScenesChanged(Connection* connection, const QList<SceneInfo>& scenes)
{
    withValue(d->event(connection, Method::NotifyScenesChanged), "Scenes", toJsonArray(scenes));
}

void Adapter::notifyModelsChanged(Connection* connection, const QList<ModelInfo>& models)
{
    withValue(d->event(connection, Method::NotifyModelsChanged), "Models", toJsonArray(models));
}

void Adapter::notifyItemsChanged(Connection* connection, const QList<ItemInfo>& items)
{
    withValue(d->event(connection, Method::NotifyItemsChanged), "Items", toJsonArray(items));
}

void Adapter::respondGetVevoParameters(int id, const QList<VevoParameterInfo>& parameters)
{
    withValue(d->reply(id), "VevoParameters", toJsonArray(parameters));
}

// The hash decides what is reported: a parameter the host leaves out is simply absent, and no
// error marks it.
void Adapter::respondGetVevoParameterValues(int id, const QHash<QString, float>& values)
{
    withValue(d->reply(id), "VevoParameterValues", toJsonArray(values));
}

void Adapter::respondGetVantorParameters(int id, const QList<VantorParameterInfo>& parameters)
{
    withValue(d->reply(id), "VantorParameters", toJsonArray(parameters));
}

void Adapter::respondGetVantorParameterValues(int id, const QHash<QString, float>& values)
{
    withValue(d->reply(id), "VantorParameterValues", toJsonArray(values));
}

void Adapter::respondGetScenes(int id, const QList<SceneInfo>& scenes)
{
    withValue(d->reply(id), "Scenes", toJsonArray(scenes));
}

// When there is no current scene, the host answers with sendCurrentSceneUnavailable() instead;
// either call uses up the request.
void Adapter::respondGetCurrentSceneId(int id, quint64 sceneId)
{
    withValue(d->reply(id), "SceneId", idText(sceneId));
}

void Adapter::respondGetRegisteredModels(int id, const QList<RegisteredModelInfo>& models)
{
    withValue(d->reply(id), "RegisteredModels", toJsonArray(models));
}

// The reply holds the icons the host passes, with no check against the paths that were requested.
void Adapter::respondGetRegisteredModelIcons(int id, const QList<RegisteredModelIcon>& icons)
{
    withValue(d->reply(id), "RegisteredModelIcons", toJsonArray(icons));
}

} // namespace Tavrin::Selvo::PluginApi
