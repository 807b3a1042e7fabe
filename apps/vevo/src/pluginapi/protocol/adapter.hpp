/*
 * Ties each decoded plug-in request to its later answer through an int id. The id goes out with
 * the request signal, and the host hands it back to one of the respond or send slots. That slot
 * takes the stored request out of the table in Private, copies the plug-in's own message id and
 * method into the answer, and sends it on the connection the request came from. Events carry no
 * such id: the host names the connection instead. Subscriptions are not remembered here, so the
 * host has to know which connections want which events.
 */
#pragma once
// The one object through which the plug-in API talks to the application: parse() checks each
// received envelope, decodes its Data and emits exactly one request signal (DelayTest it answers
// itself); the host answers through the error, reply and event writers below, each of which
// answers a request at most once. GUI thread; the plug-in manager owns it.

#include "pluginapi/protocol/message.hpp"
#include "pluginapi/protocol/records.hpp"

#include <QHash>
#include <QJsonDocument>
#include <QJsonValue>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QScopedPointer>
#include <QString>

namespace Tavrin::Selvo::PluginApi
{

class Connection;

class Adapter : public QObject
{
    Q_OBJECT

public:
    // At most this many unanswered requests per connection; the oldest goes first.
    static constexpr int maxPendingPerConnection = 256;
    // DelayTest needs no token, so its timers are bounded: the delay and their number.
    static constexpr int maxDelayMs = 60000;
    // Counted per connection in Private::delayTests, whose entry goes when the connection is
    // destroyed. Together with maxDelayMs this bounds one connection to 16 timers of at most a
    // minute each.
    static constexpr int maxDelayTestsPerConnection = 16;
    // An "Icon" text longer than this is not decoded.
    static constexpr qsizetype maxIconTextSize = 1024 * 1024;
    // A connection with more than this unsent gets no frame events until it drains.
    static constexpr qint64 maxUnsentForFrames = 8 * 1024 * 1024;

    explicit Adapter(QObject* parent = nullptr);
    // Must be defined in a source file that sees the full Private, because QScopedPointer cannot
    // delete an incomplete type.
    ~Adapter() override;

    // Handles one received message of the connection (never null). True when a request signal was
    // emitted or the DelayTest timer started, false when an error was sent instead.
    bool parse(Connection* connection, const QJsonDocument& document);

    // Requests decoded and not answered yet, of every connection.
    int pendingRequestCount() const;

    // Emits messageSent for a message a connection has just sent, when anyone listens.
    void reportSent(const QString& token, const QByteArray& compactJson);

    // NotifyFrameUpdated to each connection (skipping those that lag), written once for all.
    void notifyFrameUpdated(const QList<Connection*>& connections, const FrameData& frame);

Q_SIGNALS:
    void messageReceived(const QString& token, const QString& message);
    // The text comes from the compact JSON handed to reportSent(), so a listener here adds a
    // conversion to QString for each reported message.
    void messageSent(const QString& token, const QString& message);
    // In this and every other request signal, id is the key of the pending entry and not the id
    // the plug-in wrote in its message. Parameter types are spelled with their full namespace
    // because moc records them as written and string-based connections compare that text.
    void registerPluginRequested(int id, const Tavrin::Selvo::PluginApi::PluginInfo& info);
    // No token is passed separately; the host supplies the one to keep on the connection when it
    // calls respondEstablishConnection().
    void establishConnectionRequested(int id, const Tavrin::Selvo::PluginApi::PluginInfo& info);
    // Carries no id, so there is nothing to answer.
    void disconnected(const QString& token);
    void getConnectionStatusRequested(int id, const QString& token);
    void registerPluginPathRequested(int id, const QString& token, const QString& path);

    // This and the next five signals switch an event on or off. The handler has to do two things:
    // confirm with the matching respondNotify slot, and remember the choice itself, since Private
    // holds no subscription state. The signal gives a token while the notify slots take a
    // Connection, so the host also needs a way from one to the other.
    void notifyCurrentSceneChangedRequested(int id, const QString& token, bool enabled);
    void notifyCurrentModelChangedRequested(int id, const QString& token, bool enabled);
    void notifyFrameUpdatedRequested(int id, const QString& token, bool enabled);
    void notifyScenesChangedRequested(int id, const QString& token, bool enabled);
    void notifyModelsChangedRequested(int id, const QString& token, bool enabled);
    void notifyItemsChangedRequested(int id, const QString& token, bool enabled);
    void getVevoParametersRequested(int id, const QString& token);
    // The answer is a hash keyed by parameter name, so an id listed twice in paramIds still yields
    // a single value.
    void getVevoParameterValuesRequested(int id, const QString& token, quint64 modelId,
                                         const QList<QString>& paramIds);
    // A hash holds one value per parameter name, so one request cannot set the same parameter
    // twice. The overwrite and time arguments have no counterpart in
    // setVantorParameterValuesRequested().
    void setVevoParameterValuesRequested(int id, const QString& token, quint64 modelId,
                                         const QHash<QString, float>& values, bool overwrite, qint64 time);
    void insertVevoParametersRequested(int id, const QString& token,
                                       const QList<Tavrin::Selvo::PluginApi::VevoParameterInfo>& parameters);
    // Listing these parameters needs a model id, whereas getVevoParametersRequested() lists its
    // own without one.
    void getVantorParametersRequested(int id, const QString& token, quint64 modelId);
    void getVantorParameterValuesRequested(int id, const QString& token, quint64 modelId,
                                           const QList<QString>& paramIds);
    void setVantorParameterValuesRequested(int id, const QString& token, quint64 modelId,
                                           const QHash<QString, float>& values);
    // Names no parameters, so it concerns the model as a whole and cannot be limited to a few of
    // them.
    void resetVantorParameterValuesRequested(int id, const QString& token, quint64 modelId);
    void getScenesRequested(int id, const QString& token);
    void getCurrentSceneIdRequested(int id, const QString& token);
    // Registered models are known by path and models in a scene by a quint64 id. A plug-in gets
    // from one to the other through addModelRequested(), which takes a path, and
    // respondAddModel(), which returns the id that the later model requests expect.
    void getRegisteredModelsRequested(int id, const QString& token);
    void getRegisteredModelIconsRequested(int id, const QString& token, const QList<QString>& modelPaths);
    void registerModelRequested(int id, const QString& token, const QString& path, const QString& icon);
    void addModelRequested(int id, const QString& token, quint64 sceneId, const QString& path);
    // The reply carries a model id of its own, so the host states which id is valid after the
    // change, whether or not it equals modelId.
    void changeModelRequested(int id, const QString& token, quint64 modelId, const QString& path);
    void removeModelRequested(int id, const QString& token, quint64 modelId);
    void getModelsRequested(int id, const QString& token);
    void getCurrentModelIdRequested(int id, const QString& token);
    void setModelColorRequested(int id, const QString& token, quint64 modelId,
                                const Tavrin::Selvo::PluginApi::DrawableColor& color);
    void getPartsTreeRequested(int id, const QString& token, quint64 modelId);
    void getPartsRequested(int id, const QString& token, quint64 modelId);
    // One colour applies to the whole list; giving two parts different colours takes two requests.
    void setPartsColorRequested(int id, const QString& token, quint64 modelId, const QList<QString>& partIds,
                                const Tavrin::Selvo::PluginApi::DrawableColor& color);
    void getDrawablesRequested(int id, const QString& token, quint64 modelId);
    void setDrawablesColorRequested(int id, const QString& token, quint64 modelId,
                                    const QList<QString>& drawableIds,
                                    const Tavrin::Selvo::PluginApi::DrawableColor& color);
    // The key arrives already converted to a QKeySequence, so the handler compares sequences and
    // does not parse text.
    void triggerModelHotkeyRequested(int id, const QString& token, quint64 modelId, const QKeySequence& key);
    void moveModelRequested(int id, const QString& token, quint64 modelId,
                            const Tavrin::Selvo::PluginApi::Transition& transition);
    void resetPoseRequested(int id, const QString& token, quint64 modelId);
    void getMotionsRequested(int id, const QString& token, quint64 modelId);
    void startMotionRequested(int id, const QString& token, quint64 modelId, const QString& path);
    // Needs only the model, unlike stopExpressionRequested(), which names one expression by path
    // and therefore has a separate signal for stopping them all.
    void stopMotionRequested(int id, const QString& token, quint64 modelId);
    void getExpressionsRequested(int id, const QString& token, quint64 modelId);
    void startExpressionRequested(int id, const QString& token, quint64 modelId, const QString& path);
    void stopExpressionRequested(int id, const QString& token, quint64 modelId, const QString& path);
    void stopAllExpressionsRequested(int id, const QString& token, quint64 modelId);
    void getRegisteredItemsRequested(int id, const QString& token);
    void addItemRequested(int id, const QString& token, quint64 sceneId, const QString& path);
    void removeItemRequested(int id, const QString& token, quint64 itemId);
    void getItemsRequested(int id, const QString& token);
    void moveItemRequested(int id, const QString& token, quint64 itemId,
                           const Tavrin::Selvo::PluginApi::Transition& transition);
    void getEffectsRequested(int id, const QString& token);
    void getEffectParametersRequested(int id, const QString& token, quint64 effectId);
    void setEffectParameterValuesRequested(int id, const QString& token, quint64 effectId,
                                           const QHash<QString, QJsonValue>& values);
    void getEffectGroupsRequested(int id, const QString& token);
    void enableEffectGroupRequested(int id, const QString& token, quint64 groupId);
    void disableEffectGroupRequested(int id, const QString& token, quint64 groupId);

public Q_SLOTS:
    // Error replies.
    void sendInvalidApiError(int id);
    // Takes no version argument because the rejected one is read from the pending request, which
    // therefore must still be unanswered.
    void sendUnsupportedVersionError(int id);
    void sendInvalidTypeError(int id);
    void sendInvalidMethodError(int id);
    void sendInvalidPluginNameError(int id);
    void sendInvalidTokenError(int id);
    void sendInvalidDataError(int id);
    void sendInvalidPluginPathError(int id);
    // Also writes a warning to the log, but only when the error is really going out.
    void sendNotImplementedError(int id);
    void sendPluginDisabledError(int id);
    void sendCurrentSceneUnavailable(int id);
    void sendCurrentModelUnavailable(int id);
    // From here to the end of the error slots, the second argument is echoed to the plug-in, so
    // pass the value it asked for, not a corrected one.
    void sendInvalidSceneIdError(int id, quint64 sceneId);
    void sendInvalidModelIdError(int id, quint64 modelId);
    void sendInvalidItemIdError(int id, quint64 itemId);
    void sendInvalidModelPathError(int id, const QString& path);
    void sendInvalidItemPathError(int id, const QString& path);
    void sendInvalidMotionPath(int id, const QString& path);
    void sendInvalidExpressionPath(int id, const QString& path);
    void sendInvalidEffectIdError(int id, quint64 effectId);
    void sendInvalidEffectGroupIdError(int id, quint64 groupId);

    // Registration, connection, subscriptions and their events.
    void respondRegisterPlugin(int id, const QString& token);
    // The token is stored on the connection and is not part of the reply; the plug-in is told only
    // whether it is enabled.
    void respondEstablishConnection(int id, const QString& token, bool enabled);
    void respondGetConnectionStatus(int id, bool established, bool enabled);
    void respondRegisterPluginPath(int id);
    void respondDelayTest(int id);
    // The notify slots take a connection instead of an id, may be called any number of times, and
    // send nothing when the connection is null.
    void notifyLaunchButtonClicked(Tavrin::Selvo::PluginApi::Connection* connection);
    void notifyEnabledChanged(Tavrin::Selvo::PluginApi::Connection* connection, bool enabled);
    // Confirms the subscription request. The event itself is sent by notifyCurrentSceneChanged();
    // the same pairing holds for the other five respondNotify slots.
    void respondNotifyCurrentSceneChanged(int id);
    void respondNotifyCurrentModelChanged(int id);
    void respondNotifyFrameUpdated(int id);
    void respondNotifyScenesChanged(int id);
    void respondNotifyModelsChanged(int id);
    void respondNotifyItemsChanged(int id);
    void notifyCurrentSceneChanged(Tavrin::Selvo::PluginApi::Connection* connection, quint64 sceneId);
    void notifyCurrentModelChanged(Tavrin::Selvo::PluginApi::Connection* connection, quint64 modelId);
    // Skipped while the connection has more than maxUnsentForFrames unsent.
    void notifyFrameUpdated(Tavrin::Selvo::PluginApi::Connection* connection,
                            const Tavrin::Selvo::PluginApi::FrameData& frame);
    // The list is sent as given. No difference from an earlier list is worked out, so the caller
    // decides what the plug-in sees.
    void notifyScenesChanged(Tavrin::Selvo::PluginApi::Connection* connection,
                             const QList<Tavrin::Selvo::PluginApi::SceneInfo>& scenes);
    void notifyModelsChanged(Tavrin::Selvo::PluginApi::Connection* connection,
                             const QList<Tavrin::Selvo::PluginApi::ModelInfo>& models);
    void notifyItemsChanged(Tavrin::Selvo::PluginApi::Connection* connection,
                            const QList<Tavrin::Selvo::PluginApi::ItemInfo>& items);

    // Parameters and scenes.
    void respondGetVevoParameters(int id,
                                  const QList<Tavrin::Selvo::PluginApi::VevoParameterInfo>& parameters);
    void respondGetVevoParameterValues(int id, const QHash<QString, float>& values);
    void respondSetVevoParameterValues(int id);
    void respondInsertVevoParameters(int id);
    void respondGetVantorParameters(int id,
                                    const QList<Tavrin::Selvo::PluginApi::VantorParameterInfo>& parameters);
    void respondGetVantorParameterValues(int id, const QHash<QString, float>& values);
    void respondSetVantorParameterValues(int id);
    void respondResetVantorParameterValues(int id);
    void respondGetScenes(int id, const QList<Tavrin::Selvo::PluginApi::SceneInfo>& scenes);
    void respondGetCurrentSceneId(int id, quint64 sceneId);
    void respondGetRegisteredModels(int id,
                                    const QList<Tavrin::Selvo::PluginApi::RegisteredModelInfo>& models);
    void respondGetRegisteredModelIcons(int id,
                                        const QList<Tavrin::Selvo::PluginApi::RegisteredModelIcon>& icons);

    // Model contents, items and effects.
    void respondRegisterModel(int id, const QString& path);
    // The method in a reply is copied from the stored request, not chosen by the slot. Calling the
    // wrong respond slot for an id would send this slot's Data under the other method's name, and
    // use up the entry.
    void respondAddModel(int id, quint64 modelId);
    void respondChangeModel(int id, quint64 modelId);
    void respondRemoveModel(int id);
    void respondGetModels(int id, const QList<Tavrin::Selvo::PluginApi::ModelInfo>& models);
    void respondGetCurrentModelId(int id, quint64 sceneId, quint64 modelId);
    void respondSetModelColor(int id);
    // The root's own fields become the reply's Data, with no key around them.
    void respondGetPartsTree(int id, const Tavrin::Selvo::PluginApi::PartsTreeNode& root);
    void respondGetParts(int id, const QList<Tavrin::Selvo::PluginApi::PartInfo>& parts);
    void respondSetPartsColor(int id);
    void respondGetDrawables(int id, const QList<Tavrin::Selvo::PluginApi::DrawableInfo>& drawables);
    void respondSetDrawablesColor(int id);
    void respondTriggerModelHotkey(int id);
    void respondMoveModel(int id);
    void respondResetPose(int id);
    void respondGetMotions(int id, const QList<Tavrin::Selvo::PluginApi::MotionInfo>& motions);
    void respondStartMotion(int id);
    void respondStopMotion(int id);
    void respondGetExpressions(int id, const QList<Tavrin::Selvo::PluginApi::ExpressionInfo>& expressions);
    void respondStartExpression(int id);
    void respondStopExpression(int id);
    void respondStopAllExpressions(int id);
    void respondGetRegisteredItems(int id, const QList<Tavrin::Selvo::PluginApi::RegisteredItemInfo>& items);
    // Takes the id as text, unlike respondAddModel(), so the caller does the formatting.
    void respondAddItem(int id, const QString& itemId);
    void respondRemoveItem(int id);
    void respondGetItems(int id, const QList<Tavrin::Selvo::PluginApi::ItemInfo>& items);
    void respondMoveItem(int id);
    void respondGetEffects(int id, const QList<Tavrin::Selvo::PluginApi::EffectInfo>& effects);
    void respondGetEffectParameters(int id,
                                    const QList<Tavrin::Selvo::PluginApi::EffectParameterInfo>& parameters);
    void respondSetEffectParameterValues(int id);
    void respondGetEffectGroups(int id, const QList<Tavrin::Selvo::PluginApi::EffectGroupInfo>& groups);
    void respondEnableEffectGroup(int id);
    void respondDisableEffectGroup(int id);

private:
    // The request must already be pending under id, because the answer at the end of the delay
    // goes through the same table as every other reply.
    void startDelayTest(int id, Connection* connection, int delayMs);
    void decodeSceneAndModelRequest(int id, const QString& token, Method::Enum method,
                                    const QJsonObject& data);

    // Defined in adapter_p.hpp, so the pending tables can change without touching the users of
    // this header.
    struct Private;
    QScopedPointer<Private> d;
};

} // namespace Tavrin::Selvo::PluginApi
