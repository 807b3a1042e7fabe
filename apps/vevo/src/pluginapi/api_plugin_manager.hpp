#pragma once
// The plug-in API host: the local server that external plug-ins connect to, their registration,
// connection and subscriptions, the answers to their requests, the events pushed to them, the
// launch of their programs and the official plug-ins offered for download. GUI thread.

#include "pluginapi/api_plugin_list.hpp"
#include "pluginapi/protocol/records.hpp"

#include <QJsonValue>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace Tavrin::Selvo::PluginApi
{
class Adapter;
class WebSocketServer;
} // namespace Tavrin::Selvo::PluginApi

namespace Tavrin::Selvo::Vevo
{

class ApiPluginDownloadList;
struct ApiPluginDownloadData;

class ApiPluginManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultPort = 22022;
    // Registrations the user has not approved yet; a further one drops the oldest unconnected.
    static constexpr qsizetype maxUnapprovedPlugins = 16;
    // A larger icon is scaled down to fit, keeping its proportions.
    static constexpr int maxIconSide = 256;
    // Live parameters plug-ins may add to the process-wide registry in one run.
    static constexpr int maxInsertedParameters = 1024;
    // A model folder larger than this is not copied into the library.
    static constexpr qint64 maxRegisteredModelBytes = qint64(1) << 30;

    struct Private;

    // The parent is normally the hub, whose scenes the requests read and change.
    explicit ApiPluginManager(QObject* parent = nullptr);
    ~ApiPluginManager() override;

    PluginApi::Adapter* adapter() const;
    PluginApi::WebSocketServer* server() const;

    const ApiPluginList& list() const;
    ApiPluginList* pluginList() const;
    ApiPluginDownloadList* downloadList() const;

    // Publishes a record's icon under the next "api_plugin/icon/%1" id when it has none yet,
    // then appends the record (a token listed already is ignored).
    void append(const ApiPluginData& data);
    void append(const ApiPluginDownloadData& data);

    // Follows the catalogue's plug-ins: the download list is rebuilt from them, and a downloaded
    // plug-in's row is marked downloaded without a pending update.
    void setupDownloadConnections();
    void createDownloadList();

    int port() const;
    // True without effect for the same port; refused (false) while listening; otherwise stores
    // the port for the next start and emits portChanged.
    bool setPort(int port);
    bool isListening() const;
    // Nothing while listening. Listens on 127.0.0.1, adopting the port the system gives when the
    // configured one is busy, then starts the programs marked to start with it.
    void start();
    void stop();

    // Starts the row's program with "-l", "-p" and the port, only when its file's SHA-256 equals
    // the digest stored when its path was registered.
    void launchPlugin(qint64 row) const;
    void openParentDirectory(qint64 row) const;
    void notifyLaunchButtonClicked(qint64 row);
    void downloadPlugin(qint64 row);
    void openDownloadDirectory(qint64 row);
    // Deletes the downloaded plug-in's folder, only when it lies inside the user plug-in folder.
    void removePlugin(qint64 row);

    // Registration, connection and subscriptions.
    void registerPlugin(int id, const PluginApi::PluginInfo& info);
    void establishConnection(int id, const PluginApi::PluginInfo& info);
    void getConnectionStatus(int id, const QString& token);
    void registerPluginPath(int id, const QString& token, const QString& path);
    void enableCurrentSceneChanged(int id, const QString& token, bool enabled);
    void enableCurrentModelChanged(int id, const QString& token, bool enabled);
    void enableFrameUpdated(int id, const QString& token, bool enabled);
    void enableScenesChanged(int id, const QString& token, bool enabled);
    void enableModelsChanged(int id, const QString& token, bool enabled);
    void enableItemsChanged(int id, const QString& token, bool enabled);

    // Events to every enabled, subscribed and connected plug-in, in row order.
    void notifyCurrentSceneChanged();
    void notifyCurrentModelChanged();
    void notifyFrameUpdated();
    void notifyScenesChanged();
    void notifyModelsChanged();
    void notifyItemsChanged();
    // Tells the plug-in of row, when it is connected, its enabled state.
    void notifyEnabledChanged(qsizetype row);

    // Live and model parameters.
    void getVevoParameters(int id, const QString& token);
    void getVevoParameterValues(int id, const QString& token, quint64 modelId,
                                const QList<QString>& paramIds);
    void setVevoParameterValues(int id, const QString& token, quint64 modelId,
                                const QHash<QString, float>& values, bool overwrite, qint64 time);
    void insertVevoParameters(int id, const QString& token,
                              const QList<PluginApi::VevoParameterInfo>& parameters);
    void getVantorParameters(int id, const QString& token, quint64 modelId);
    void getVantorParameterValues(int id, const QString& token, quint64 modelId,
                                  const QList<QString>& paramIds);
    void setVantorParameterValues(int id, const QString& token, quint64 modelId,
                                  const QHash<QString, float>& values);
    void resetVantorParameterValues(int id, const QString& token, quint64 modelId);

    // Scenes and models.
    void getScenes(int id, const QString& token);
    void getCurrentSceneId(int id, const QString& token);
    void getRegisteredModels(int id, const QString& token);
    void getRegisteredModelIcons(int id, const QString& token, const QList<QString>& modelPaths);
    void registerModel(int id, const QString& token, const QString& path, const QString& icon);
    void addModel(int id, const QString& token, quint64 sceneId, const QString& path);
    void changeModel(int id, const QString& token, quint64 modelId, const QString& path);
    void removeModel(int id, const QString& token, quint64 modelId);
    void getModels(int id, const QString& token);
    void getCurrentModelId(int id, const QString& token);
    void setModelColor(int id, const QString& token, quint64 modelId, const PluginApi::DrawableColor& color);
    void getPartsTree(int id, const QString& token, quint64 modelId);
    void getParts(int id, const QString& token, quint64 modelId);
    void setPartsColor(int id, const QString& token, quint64 modelId, const QList<QString>& partIds,
                       const PluginApi::DrawableColor& color);
    void getDrawables(int id, const QString& token, quint64 modelId);
    void setDrawablesColor(int id, const QString& token, quint64 modelId, const QList<QString>& drawableIds,
                           const PluginApi::DrawableColor& color);
    void triggerModelHotkey(int id, const QString& token, quint64 modelId, const QKeySequence& key);
    void moveModel(int id, const QString& token, quint64 modelId, const PluginApi::Transition& transition);
    void resetPose(int id, const QString& token, quint64 modelId);
    void getMotions(int id, const QString& token, quint64 modelId);
    void startMotion(int id, const QString& token, quint64 modelId, const QString& path);
    void stopMotion(int id, const QString& token, quint64 modelId);
    void getExpressions(int id, const QString& token, quint64 modelId);
    void startExpression(int id, const QString& token, quint64 modelId, const QString& path);
    void stopExpression(int id, const QString& token, quint64 modelId, const QString& path);
    void stopAllExpressions(int id, const QString& token, quint64 modelId);

    // Items and effects.
    void getRegisteredItems(int id, const QString& token);
    void addItem(int id, const QString& token, quint64 sceneId, const QString& path);
    void removeItem(int id, const QString& token, quint64 itemId);
    void getItems(int id, const QString& token);
    void moveItem(int id, const QString& token, quint64 itemId, const PluginApi::Transition& transition);
    void getEffects(int id, const QString& token);
    void getEffectParameters(int id, const QString& token, quint64 effectId);
    void setEffectParameterValues(int id, const QString& token, quint64 effectId,
                                  const QHash<QString, QJsonValue>& values);
    void getEffectGroups(int id, const QString& token);
    void enableEffectGroup(int id, const QString& token, quint64 groupId);
    void disableEffectGroup(int id, const QString& token, quint64 groupId);

    // A new token: 64 characters drawn uniformly from A–Z, a–z and 0–9.
    static QString generateToken();

    // The layer the request handlers stand on.
    Private& host() const;

Q_SIGNALS:
    void listeningChanged(bool listening);
    void portChanged(int port);
    void downloadRequested(QUrl url);

private:
    void connectRequests();
    bool subscribe(int id, const QString& token, bool EventFlags::*flag, bool enabled);
    // False after the one error answer.
    bool setExpressionActive(int id, const QString& token, quint64 modelId, const QString& path, bool active);

    std::unique_ptr<Private> d;
};

} // namespace Tavrin::Selvo::Vevo
