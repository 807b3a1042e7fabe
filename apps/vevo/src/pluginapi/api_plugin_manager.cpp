/*
 * Connects plug-ins that talk over a web socket with the application. The adapter turns their
 * requests into signals that land in the handlers here, which check the token against the plug-in
 * list and answer through the adapter with the request's id. In the other direction, signals of
 * the core and changes of the list become events for the plug-ins that are connected, enabled and
 * subscribed. The same object starts the server, launches registered programs whose digest still
 * matches, and turns the update catalogue into the download list. The constructor does most of the
 * wiring, but the download side needs its own call to setupDownloadConnections.
 */
#include "pluginapi/api_plugin_manager.hpp"

#include "core/image_provider.hpp"
#include "core/vevo_core.hpp"
#include "online/download_manager.hpp"
#include "pluginapi/api_plugin_download_list.hpp"
#include "pluginapi/api_plugin_manager_p.hpp"
#include "pluginapi/protocol/adapter.hpp"
#include "pluginapi/protocol/web_socket_server.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"

#include <QDate>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include <atomic>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// Process-wide, so that ids stay unique across managers.
std::atomic<int> nextIconNumber{0};

// Compares text only, so both paths must already be canonical. The added slash keeps a sibling
// with the same beginning out: for the folder /a/plugins, /a/plugins2/x fails, /a/plugins/x passes
// and /a/plugins itself fails.
bool isInside(const QString& folder, const QString& path)
{
    const QString root = QDir::cleanPath(folder) + u'/';
    return path.startsWith(root) && path.size() > root.size();
}

// A catalogue's program path names a file inside the plug-in's folder: nothing absolute, no
// step up and no backslash, which some systems read as a separator.
bool isSafeRelativePath(const QString& path)
{
    if (path.isEmpty() || QDir::isAbsolutePath(path) || path.startsWith(u'/') || path.contains(u'\\'))
    {
        return false;
    }
    // Whole steps are compared, so bin/../x is refused while a name such as a..b is allowed.
    const QStringList steps = path.split(u'/');
    return !steps.contains(QStringLiteral(".."));
}

} // namespace

// Draws 64 characters from an alphabet of 62. The length is also a rule for establishConnection,
// which turns away tokens of another size, so the two must change together.
QString ApiPluginManager::generateToken()
{
    static const QString alphabet =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    // The token is a plug-in's only credential: drawn from the system's secure source, which no
    // other code of the process can seed, unlike the shared generator.
    QRandomGenerator* random = QRandomGenerator::system();
    QString token;
    token.reserve(64);
    for (int i = 0; i < 64; ++i)
    {
        token.append(alphabet.at(int(random->bounded(alphabet.size()))));
    }
    return token;
}

ApiPluginManager::ApiPluginManager(QObject* parent) : QObject(parent), d(std::make_unique<Private>())
{
    // Null when the parent is not a VevoCore; the code below and the notifiers then do without the
    // core.
    d->hub = qobject_cast<VevoCore*>(parent);
    d->list = new ApiPluginList(this);
    d->downloadList = new ApiPluginDownloadList(d->hub, this);
    d->adapter = new PluginApi::Adapter(nullptr);
    d->server = new PluginApi::WebSocketServer(d->adapter);

    using A = PluginApi::Adapter;
    connect(d->list, &ApiPluginList::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles)
            {
                // Other roles, such as the connection state, are of no interest to the plug-in. An
                // empty role list means that any may have changed, so it counts as a change of the
                // enabled role.
                if (!roles.isEmpty() && !roles.contains(int(ApiPluginList::Role::pluginEnabled)))
                {
                    return;
                }
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                {
                    notifyEnabledChanged(row);
                }
            });
    connect(d->adapter, &A::disconnected, this,
            [this](const QString& token) { d->list->setConnected(token, false); });
    connect(d->adapter, &A::registerPluginRequested, this, &ApiPluginManager::registerPlugin);
    connect(d->adapter, &A::establishConnectionRequested, this, &ApiPluginManager::establishConnection);
    connect(d->adapter, &A::getConnectionStatusRequested, this, &ApiPluginManager::getConnectionStatus);
    connect(d->adapter, &A::registerPluginPathRequested, this, &ApiPluginManager::registerPluginPath);
    connect(d->adapter, &A::notifyCurrentSceneChangedRequested, this,
            &ApiPluginManager::enableCurrentSceneChanged);
    connect(d->adapter, &A::notifyCurrentModelChangedRequested, this,
            &ApiPluginManager::enableCurrentModelChanged);
    connect(d->adapter, &A::notifyFrameUpdatedRequested, this, &ApiPluginManager::enableFrameUpdated);
    connect(d->adapter, &A::notifyScenesChangedRequested, this, &ApiPluginManager::enableScenesChanged);
    connect(d->adapter, &A::notifyModelsChangedRequested, this, &ApiPluginManager::enableModelsChanged);
    connect(d->adapter, &A::notifyItemsChangedRequested, this, &ApiPluginManager::enableItemsChanged);
    // A scene brings its models and items along, so adding or removing one also announces those
    // two lists.
    if (VevoCore* hub = d->hub)
    {
        connect(hub, &VevoCore::currentSceneChanged, this, &ApiPluginManager::notifyCurrentSceneChanged);
        connect(hub, &VevoCore::currentModelChanged, this, &ApiPluginManager::notifyCurrentModelChanged);
        connect(hub, &VevoCore::updated, this, &ApiPluginManager::notifyFrameUpdated);
        connect(hub, &VevoCore::sceneAdded, this, &ApiPluginManager::notifyScenesChanged);
        connect(hub, &VevoCore::sceneAdded, this, &ApiPluginManager::notifyModelsChanged);
        connect(hub, &VevoCore::sceneAdded, this, &ApiPluginManager::notifyItemsChanged);
        connect(hub, &VevoCore::sceneRemoved, this, &ApiPluginManager::notifyScenesChanged);
        connect(hub, &VevoCore::sceneRemoved, this, &ApiPluginManager::notifyModelsChanged);
        connect(hub, &VevoCore::sceneRemoved, this, &ApiPluginManager::notifyItemsChanged);
        connect(hub, &VevoCore::modelAdded, this, &ApiPluginManager::notifyModelsChanged);
        connect(hub, &VevoCore::modelRemoved, this, &ApiPluginManager::notifyModelsChanged);
        connect(hub, &VevoCore::modelChanged, this, &ApiPluginManager::notifyModelsChanged);
        connect(hub, &VevoCore::itemAdded, this, &ApiPluginManager::notifyItemsChanged);
        connect(hub, &VevoCore::itemRemoved, this, &ApiPluginManager::notifyItemsChanged);
    }
    connectRequests();
}

ApiPluginManager::~ApiPluginManager()
{
    // Unlike the two lists, the adapter does not have this object as its parent, so it is deleted
    // by hand, while the private data and the child objects still exist.
    delete d->adapter.data();
}

// Wires the requests that concern the application's content, from parameters to effects; those for
// registration, connection and event subscriptions are wired in the constructor.
void ApiPluginManager::connectRequests()
{
    using A = PluginApi::Adapter;
    using M = ApiPluginManager;
    A* a = d->adapter;
    connect(a, &A::getVevoParametersRequested, this, &M::getVevoParameters);
    connect(a, &A::getVevoParameterValuesRequested, this, &M::getVevoParameterValues);
    connect(a, &A::setVevoParameterValuesRequested, this, &M::setVevoParameterValues);
    connect(a, &A::insertVevoParametersRequested, this, &M::insertVevoParameters);
    connect(a, &A::getVantorParametersRequested, this, &M::getVantorParameters);
    connect(a, &A::getVantorParameterValuesRequested, this, &M::getVantorParameterValues);
    connect(a, &A::setVantorParameterValuesRequested, this, &M::setVantorParameterValues);
    connect(a, &A::resetVantorParameterValuesRequested, this, &M::resetVantorParameterValues);
    connect(a, &A::getScenesRequested, this, &M::getScenes);
    connect(a, &A::getCurrentSceneIdRequested, this, &M::getCurrentSceneId);
    connect(a, &A::getRegisteredModelsRequested, this, &M::getRegisteredModels);
    connect(a, &A::getRegisteredModelIconsRequested, this, &M::getRegisteredModelIcons);
    connect(a, &A::registerModelRequested, this, &M::registerModel);
    connect(a, &A::addModelRequested, this, &M::addModel);
    connect(a, &A::changeModelRequested, this, &M::changeModel);
    connect(a, &A::removeModelRequested, this, &M::removeModel);
    connect(a, &A::getModelsRequested, this, &M::getModels);
    connect(a, &A::getCurrentModelIdRequested, this, &M::getCurrentModelId);
    connect(a, &A::setModelColorRequested, this, &M::setModelColor);
    connect(a, &A::getPartsTreeRequested, this, &M::getPartsTree);
    connect(a, &A::getPartsRequested, this, &M::getParts);
    connect(a, &A::setPartsColorRequested, this, &M::setPartsColor);
    connect(a, &A::getDrawablesRequested, this, &M::getDrawables);
    connect(a, &A::setDrawablesColorRequested, this, &M::setDrawablesColor);
    connect(a, &A::triggerModelHotkeyRequested, this, &M::triggerModelHotkey);
    connect(a, &A::moveModelRequested, this, &M::moveModel);
    connect(a, &A::resetPoseRequested, this, &M::resetPose);
    connect(a, &A::getMotionsRequested, this, &M::getMotions);
    connect(a, &A::startMotionRequested, this, &M::startMotion);
    connect(a, &A::stopMotionRequested, this, &M::stopMotion);
    connect(a, &A::getExpressionsRequested, this, &M::getExpressions);
    connect(a, &A::startExpressionRequested, this, &M::startExpression);
    connect(a, &A::stopExpressionRequested, this, &M::stopExpression);
    connect(a, &A::stopAllExpressionsRequested, this, &M::stopAllExpressions);
    connect(a, &A::getRegisteredItemsRequested, this, &M::getRegisteredItems);
    connect(a, &A::addItemRequested, this, &M::addItem);
    connect(a, &A::removeItemRequested, this, &M::removeItem);
    connect(a, &A::getItemsRequested, this, &M::getItems);
    connect(a, &A::moveItemRequested, this, &M::moveItem);
    connect(a, &A::getEffectsRequested, this, &M::getEffects);
    connect(a, &A::getEffectParametersRequested, this, &M::getEffectParameters);
    connect(a, &A::setEffectParameterValuesRequested, this, &M::setEffectParameterValues);
    connect(a, &A::getEffectGroupsRequested, this, &M::getEffectGroups);
    connect(a, &A::enableEffectGroupRequested, this, &M::enableEffectGroup);
    connect(a, &A::disableEffectGroupRequested, this, &M::disableEffectGroup);
}

PluginApi::Adapter* ApiPluginManager::adapter() const
{
    return d->adapter;
}

PluginApi::WebSocketServer* ApiPluginManager::server() const
{
    return d->server;
}

const ApiPluginList& ApiPluginManager::list() const
{
    return *d->list;
}

ApiPluginList* ApiPluginManager::pluginList() const
{
    return d->list;
}

ApiPluginDownloadList* ApiPluginManager::downloadList() const
{
    return d->downloadList;
}

ApiPluginManager::Private& ApiPluginManager::host() const
{
    return *d;
}

// Gives an icon without an id its own one and registers the image before the row is inserted, so
// that a view which reads the new row at once can already ask for the picture. A record that
// brings an iconId keeps it. The list drops a record whose token it already holds.
void ApiPluginManager::append(const ApiPluginData& data)
{
    ApiPluginData record = data;
    if (!record.icon.isNull() && record.iconId.isEmpty())
    {
        record.iconId = QStringLiteral("api_plugin/icon/%1").arg(nextIconNumber++);
        if (d->hub && d->hub->imageProvider())
        {
            d->hub->imageProvider()->addImage(record.iconId, record.icon, this);
        }
    }
    d->list->append(record);
}

void ApiPluginManager::append(const ApiPluginDownloadData& data)
{
    d->downloadList->append(data);
}

// ---- Registration and connection

void ApiPluginManager::registerPlugin(int id, const PluginApi::PluginInfo& info)
{
    // Checked before anything changes, so a refused request leaves the list as it was.
    if (info.name.isEmpty())
    {
        d->adapter->sendInvalidPluginNameError(id);
        return;
    }
    // A plug-in that registers again is replaced, not updated: nothing of the old record is
    // carried over and it gets another token. The old row goes before the unapproved rows are
    // counted, so it does not take up a place.
    if (d->list->contains(info.token))
    {
        d->list->removeRows(int(d->list->indexOf(info.token)), 1);
    }
    // Anyone on the machine can register; the rows the user has not looked at yet are bounded,
    // the oldest one without an open connection making room (the oldest of all when every one
    // is connected).
    QList<qsizetype> unapproved;
    for (qsizetype row = 0; row < d->list->size(); ++row)
    {
        if (!d->list->get(row).approved)
        {
            unapproved.append(row);
        }
    }
    // Rows were gathered in registration order, so the first match is the oldest. Removing one at
    // the limit and appending one below leaves the number of unapproved rows at the limit.
    if (unapproved.size() >= maxUnapprovedPlugins)
    {
        const auto unconnected = std::find_if(unapproved.begin(), unapproved.end(),
                                              [this](qsizetype row) { return !d->list->get(row).connected; });
        d->list->removeRows(int(unconnected != unapproved.end() ? *unconnected : unapproved.first()), 1);
    }

    ApiPluginData record;
    record.name = info.name;
    record.developer = info.developer;
    record.version = info.version;
    record.apiVersion = info.apiVersion;
    // Only an icon that exceeds the bound on a side is scaled, and its proportions stay: one twice
    // as wide as the bound comes out at the full bound in width and half its former height.
    record.icon =
        info.icon.width() > maxIconSide || info.icon.height() > maxIconSide
            ? info.icon.scaled(maxIconSide, maxIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : info.icon;
    // Repeated until the token is unused, since the list would drop a record with a duplicate one.
    do
    {
        record.token = generateToken();
    } while (d->list->contains(record.token));
    append(record);
    // Has to follow the append, because the setter ignores a token that is not listed. The reply
    // comes last, so the plug-in learns its token only when the row exists.
    d->list->setConnected(record.token, true);
    d->adapter->respondRegisterPlugin(id, record.token);
}

void ApiPluginManager::establishConnection(int id, const PluginApi::PluginInfo& info)
{
    if (info.name.isEmpty())
    {
        d->adapter->sendInvalidPluginNameError(id);
        return;
    }
    // An unknown token yields a default record, whose empty name cannot equal the name sent, as
    // that was found non-empty above. A wrong length, an unknown token and a foreign name all get
    // the same error.
    if (info.token.size() != 64 || d->list->get(info.token).name != info.name)
    {
        d->adapter->sendInvalidTokenError(id);
        return;
    }
    // A missing version keeps the one on record, while the API version is always overwritten.
    if (!info.version.isEmpty())
    {
        d->list->setVersion(info.token, info.version);
    }
    d->list->setApiVersion(info.token, info.apiVersion);
    d->list->setConnected(info.token, true);
    // A disabled plug-in may connect as well; it learns its state from the reply, and later
    // changes through notifyEnabledChanged.
    d->adapter->respondEstablishConnection(id, info.token, d->list->get(info.token).enabled);
}

// A query, not a gate: an unknown or empty token is answered with false for both values and raises
// no error.
void ApiPluginManager::getConnectionStatus(int id, const QString& token)
{
    const bool established = !token.isEmpty() && d->list->contains(token);
    d->adapter->respondGetConnectionStatus(id, established, established && d->list->get(token).enabled);
}

void ApiPluginManager::registerPluginPath(int id, const QString& token, const QString& path)
{
    if (!d->isEnabled(id, token))
    {
        return;
    }
    const QFileInfo file(path);
    // One empty digest covers every reason to refuse: a relative path, no regular file, not
    // executable or not readable. The conditions come first, so that a file which fails them is
    // not read.
    const QByteArray digest = file.isFile() && file.isAbsolute() && file.isExecutable()
                                  ? fileHash(path, QCryptographicHash::Sha256)
                                  : QByteArray();
    if (digest.isEmpty())
    {
        d->adapter->sendInvalidPluginPathError(id);
        return;
    }
    // This digest is the one launchPlugin compares with before it runs the program.
    d->list->setProgramData(token, path, digest);
    d->adapter->respondRegisterPluginPath(id);
}

// Sends the error reply itself, so a caller that gets false must just return; a second reply would
// answer the same id twice. The token is looked up first, so that an unknown plug-in is told of
// its token and not that it is disabled.
bool ApiPluginManager::Private::isEnabled(int id, const QString& token) const
{
    if (token.isEmpty() || !list->contains(token))
    {
        adapter->sendInvalidTokenError(id);
        return false;
    }
    if (!list->get(token).enabled)
    {
        adapter->sendPluginDisabledError(id);
        return false;
    }
    return true;
}

// The shared part of the six enable methods, with the event chosen by a pointer to a member of
// EventFlags. On false the error has been sent already, and the caller must not confirm.
bool ApiPluginManager::subscribe(int id, const QString& token, bool EventFlags::*flag, bool enabled)
{
    if (!d->isEnabled(id, token))
    {
        return false;
    }
    // Changes one flag in a copy and writes the whole set back, so the other subscriptions stay:
    // with scenesChanged on, switching frameUpdated on leaves both on.
    EventFlags flags = d->list->eventFlags(token);
    flags.*flag = enabled;
    d->list->setEventFlags(token, flags);
    return true;
}

void ApiPluginManager::enableCurrentSceneChanged(int id, const QString& token, bool enabled)
{
    if (subscribe(id, token, &EventFlags::currentSceneChanged, enabled))
    {
        d->adapter->respondNotifyCurrentSceneChanged(id);
    }
}

void ApiPluginManager::enableCurrentModelChanged(int id, const QString& token, bool enabled)
{
    if (subscribe(id, token, &EventFlags::currentModelChanged, enabled))
    {
        d->adapter->respondNotifyCurrentModelChanged(id);
    }
}

void ApiPluginManager::enableFrameUpdated(int id, const QString& token, bool enabled)
{
    if (subscribe(id, token, &EventFlags::frameUpdated, enabled))
    {
        d->adapter->respondNotifyFrameUpdated(id);
    }
}

void ApiPluginManager::enableScenesChanged(int id, const QString& token, bool enabled)
{
    if (subscribe(id, token, &EventFlags::scenesChanged, enabled))
    {
        d->adapter->respondNotifyScenesChanged(id);
    }
}

void ApiPluginManager::enableModelsChanged(int id, const QString& token, bool enabled)
{
    if (subscribe(id, token, &EventFlags::modelsChanged, enabled))
    {
        d->adapter->respondNotifyModelsChanged(id);
    }
}

void ApiPluginManager::enableItemsChanged(int id, const QString& token, bool enabled)
{
    if (subscribe(id, token, &EventFlags::itemsChanged, enabled))
    {
        d->adapter->respondNotifyItemsChanged(id);
    }
}

// ---- Events

namespace
{

// Calls send(connection, record) for every enabled, subscribed, connected plug-in in row order;
// record() is built once, when the first receiver is found.
template <typename Build, typename Send>
void broadcast(const ApiPluginManager::Private& d, bool EventFlags::*flag, Build build, Send send)
{
    // Building may mean collecting whole lists, so it waits for a receiver. With three plug-ins of
    // which the first is disabled and the others qualify, build runs once, at the second, and send
    // runs twice.
    std::optional<decltype(build())> record;
    for (qsizetype row = 0; row < d.list->size(); ++row)
    {
        const ApiPluginData plugin = d.list->get(row);
        // Subscriptions stay in the record while a plug-in is disabled, so both conditions are
        // needed; events resume when it is enabled again.
        if (!plugin.enabled || !(plugin.eventFlags.*flag))
        {
            continue;
        }
        PluginApi::Connection* connection = d.server ? d.server->connection(plugin.token) : nullptr;
        if (!connection)
        {
            continue;
        }
        if (!record)
        {
            record = build();
        }
        send(connection, *record);
    }
}

} // namespace

void ApiPluginManager::notifyCurrentSceneChanged()
{
    Scene* scene = d->hub ? d->hub->currentScene() : nullptr;
    if (!scene)
    {
        return;
    }
    // The lambdas may capture the local scene by reference, because broadcast calls them before it
    // returns and does not keep them.
    broadcast(
        *d, &EventFlags::currentSceneChanged, [&] { return quint64(scene->id().toInt()); },
        [this](PluginApi::Connection* c, quint64 sceneId)
        { d->adapter->notifyCurrentSceneChanged(c, sceneId); });
}

void ApiPluginManager::notifyCurrentModelChanged()
{
    Model* model = d->hub ? d->hub->currentModel() : nullptr;
    if (!model)
    {
        return;
    }
    broadcast(
        *d, &EventFlags::currentModelChanged, [&] { return quint64(model->id().toInt()); },
        [this](PluginApi::Connection* c, quint64 modelId)
        { d->adapter->notifyCurrentModelChanged(c, modelId); });
}

void ApiPluginManager::notifyFrameUpdated()
{
    // One record and one written event for every receiver of this tick.
    QList<PluginApi::Connection*> receivers;
    // The record here is a dummy; this pass only gathers the connections.
    broadcast(
        *d, &EventFlags::frameUpdated, [] { return true; },
        [&](PluginApi::Connection* connection, bool) { receivers.append(connection); });
    // The frame data is put together only when someone receives it, which matters because this
    // runs on every update of the core.
    if (!receivers.isEmpty())
    {
        d->adapter->notifyFrameUpdated(receivers, d->frameData());
    }
}

// Receivers get the complete current list, not the difference; the notifiers for models and items
// work the same way.
void ApiPluginManager::notifyScenesChanged()
{
    broadcast(
        *d, &EventFlags::scenesChanged, [this] { return d->sceneInfoList(); },
        [this](PluginApi::Connection* c, const QList<PluginApi::SceneInfo>& scenes)
        { d->adapter->notifyScenesChanged(c, scenes); });
}

void ApiPluginManager::notifyModelsChanged()
{
    broadcast(
        *d, &EventFlags::modelsChanged, [this] { return d->modelInfoList(); },
        [this](PluginApi::Connection* c, const QList<PluginApi::ModelInfo>& models)
        { d->adapter->notifyModelsChanged(c, models); });
}

void ApiPluginManager::notifyItemsChanged()
{
    broadcast(
        *d, &EventFlags::itemsChanged, [this] { return d->itemInfoList(); },
        [this](PluginApi::Connection* c, const QList<PluginApi::ItemInfo>& items)
        { d->adapter->notifyItemsChanged(c, items); });
}

// Goes to any connected plug-in, enabled or not, since one that was just disabled must hear of it.
// It can repeat a known state, as a new program path also leads here.
void ApiPluginManager::notifyEnabledChanged(qsizetype row)
{
    const QString token = d->list->token(row);
    PluginApi::Connection* connection =
        token.isEmpty() || !d->server ? nullptr : d->server->connection(token);
    if (connection)
    {
        d->adapter->notifyEnabledChanged(connection, d->list->get(row).enabled);
    }
}

// ---- Server and programs

int ApiPluginManager::port() const
{
    return d->port;
}

bool ApiPluginManager::setPort(int port)
{
    // Asked before the listening check, so setting the port already in use succeeds even while the
    // server runs, without a signal.
    if (port == d->port)
    {
        return true;
    }
    // The port cannot change under open connections; stop has to come first.
    if (isListening())
    {
        return false;
    }
    d->port = port;
    Q_EMIT portChanged(port);
    return true;
}

bool ApiPluginManager::isListening() const
{
    return d->server && d->server->isListening();
}

void ApiPluginManager::start()
{
    if (!d->server || isListening())
    {
        return;
    }
    // A port no socket can have lets the system choose one.
    d->server->start(d->port >= 0 && d->port <= 65535 ? quint16(d->port) : quint16(0), true);
    if (!isListening())
    {
        return;
    }
    // The real port must be stored before the programs start, because launchPlugin passes it to
    // them. Listeners thus also hear of the port before they hear that the server is listening.
    if (int(d->server->port()) != d->port)
    {
        d->port = d->server->port();
        Q_EMIT portChanged(d->port);
    }
    Q_EMIT listeningChanged(true);
    // Only now can the programs connect. A call to start while the server is already listening
    // returns earlier, so it does not launch them a second time.
    for (qsizetype row = 0; row < d->list->size(); ++row)
    {
        const ApiPluginData plugin = d->list->get(row);
        if (plugin.enabled && plugin.programData.autoStart)
        {
            launchPlugin(row);
        }
    }
}

// Keeps the port, so the next start asks for the same one.
void ApiPluginManager::stop()
{
    if (!isListening())
    {
        return;
    }
    d->server->stop();
    Q_EMIT listeningChanged(false);
}

// A row outside the list gives a default record with an empty path, and nothing is launched.
void ApiPluginManager::launchPlugin(qint64 row) const
{
    const ProgramData program = d->list->get(qsizetype(row)).programData;
    if (program.path.isEmpty())
    {
        return;
    }
    // Reads the file afresh instead of using the digest cached by the list, so a program whose
    // content changed since it was registered is not started. A file that has vanished gives an
    // empty hash, which differs from any digest stored by registerPluginPath.
    if (fileHash(program.path, QCryptographicHash::Sha256) != program.hash)
    {
        qWarning() << "Failed to launch plugin";
        return;
    }
    // The program runs detached and outlives this process. With port 50001 its arguments are -l -p
    // 50001.
    QProcess::startDetached(program.path,
                            {QStringLiteral("-l"), QStringLiteral("-p"), QString::number(d->port)});
}

void ApiPluginManager::openParentDirectory(qint64 row) const
{
    const QString path = d->list->get(qsizetype(row)).programData.path;
    if (path.isEmpty() || !QFileInfo(path).isFile())
    {
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

// Does nothing for a plug-in without an open connection, because the event has no other way to
// reach it.
void ApiPluginManager::notifyLaunchButtonClicked(qint64 row)
{
    const QString token = d->list->token(qsizetype(row));
    PluginApi::Connection* connection =
        token.isEmpty() || !d->server ? nullptr : d->server->connection(token);
    if (connection)
    {
        d->adapter->notifyLaunchButtonClicked(connection);
    }
}

// ---- Downloads

void ApiPluginManager::downloadPlugin(qint64 row)
{
    const QUrl url = d->downloadList->get(qsizetype(row)).downloadPath;
    if (!url.isEmpty())
    {
        Q_EMIT downloadRequested(url);
    }
}

void ApiPluginManager::openDownloadDirectory(qint64 row)
{
    const QString path = d->downloadList->get(qsizetype(row)).programPath;
    // Empty for a catalogue entry whose path createDownloadList refused.
    if (!path.isEmpty())
    {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    }
}

void ApiPluginManager::removePlugin(qint64 row)
{
    const QString path = d->downloadList->get(qsizetype(row)).programPath;
    if (path.isEmpty())
    {
        return;
    }
    // Only a folder inside the user plug-in folder goes, judged by where it really lies, so that a
    // link or a crafted path cannot turn this into deleting something else (or the folder itself).
    const QString root = QFileInfo(userPluginDir()).canonicalFilePath();
    const QString folder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    // Looked at before resolving, because the canonical path no longer shows that the folder was a
    // link.
    const QFileInfo link(QFileInfo(path).absolutePath());
    // With the root /u/plugins, the program /u/plugins/p/app leads to /u/plugins/p, which passes.
    // A program lying directly in the root leads to the root itself, which isInside refuses.
    if (root.isEmpty() || folder.isEmpty() || link.isSymLink() || !isInside(root, folder))
    {
        qWarning() << "Refused to remove a plug-in folder outside the plug-in folder";
        return;
    }
    QDir(folder).removeRecursively();
    d->downloadList->setDownloaded(qsizetype(row), false);
}

// Call it once, when the core has its download manager: without one nothing is connected, and a
// second call would connect everything twice, so each signal would be handled twice.
void ApiPluginManager::setupDownloadConnections()
{
    DownloadManager* downloads = d->hub ? d->hub->downloadManager() : nullptr;
    if (!downloads)
    {
        qWarning() << "DownloadManager not available for ApiPluginManager";
        return;
    }
    connect(downloads, &DownloadManager::updateInfoChanged, this, &ApiPluginManager::createDownloadList);
    connect(downloads, &DownloadManager::pluginInfoDownloaded, this, &ApiPluginManager::createDownloadList);
    connect(downloads, &DownloadManager::pluginDownloaded, this,
            [this](const QUrl& url, const QByteArray&) { d->pluginDownloaded(url); });
    connect(this, &ApiPluginManager::downloadRequested, downloads, &DownloadManager::download);
    d->downloadList->setupConnections();
}

void ApiPluginManager::createDownloadList()
{
    DownloadManager* downloads = d->hub ? d->hub->downloadManager() : nullptr;
    const QList<PluginUpdateInfo> entries =
        downloads ? downloads->pluginUpdateInfo() : QList<PluginUpdateInfo>();
    // With no manager or no entries the present list stays, instead of being emptied.
    if (entries.isEmpty())
    {
        return;
    }
    d->downloadList->clear();
    const QDate today = QDate::currentDate();
    for (const PluginUpdateInfo& entry : entries)
    {
        ApiPluginDownloadData row;
        row.pluginName = entry.name;
        row.pluginIcon =
            entry.icon.isEmpty() ? QString() : QStringLiteral("data:image/png;base64,%1").arg(entry.icon);
        // Both values go into one arg call, so a percent sign followed by a digit in the base
        // address is not taken for a placeholder. The manager is not null here, since there are
        // entries.
        row.downloadPath = QUrl(QStringLiteral("%1/plugins/%2").arg(downloads->baseUrl(), entry.file));
        // The catalogue names where the program lands; a path that could point outside the
        // plug-in's own folder is not taken.
        const QString folder = entry.file.section(u'.', 0, 0);
        if (isSafeRelativePath(entry.program) && isSafeRelativePath(folder) && !folder.contains(u'/'))
        {
            // For the file tool.zip and the program bin/run this gives the user folder, then the
            // prefix joined with tool, then bin/run. When refused, the path stays empty and the
            // row is still listed, as not downloaded.
            row.programPath = userPluginDir() + u'/' + QLatin1String(DownloadManager::officialPluginPrefix) +
                              folder + u'/' + entry.program;
        }
        row.developer = entry.developer.isEmpty() ? QStringLiteral("Unknown") : entry.developer;
        row.description = entry.descriptions;
        row.version = entry.version.toString();
        row.isDownloaded = !row.programPath.isEmpty() && QFileInfo::exists(row.programPath);
        row.hasUpdate = entry.newVersion;
        // An entry counts as new for its first 30 days: 29 days old is new, 30 is not. A missing
        // date counts as 0 days and a future one is negative, so both are new.
        row.isNew = (entry.date.isValid() ? entry.date.daysTo(today) : 0) < 30;
        append(row);
    }
}

} // namespace Tavrin::Selvo::Vevo
