/*
 * Links the application to a model editor through a WebSocket on the local machine. While the link
 * is active it connects, registers with the stored token and polls until the editor approves;
 * losing the connection resets the session and starts a timed retry. Each hub update then sends
 * the linked model's parameter values, as they are or from a short history when a delay is set.
 * Export events from the editor end in an offer to the user or a direct import. The link's options
 * live in the settings: setters write there, and the settings' change signals come back as the
 * context's own.
 */
#include "qml/vantor/vantor_context.hpp"

#include "core/vevo_core.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/folders.hpp"
#include "settings/settings.hpp"

#include <framework/model/model.hpp>
#include <framework/model/parameter.hpp>
#include <framework/model/physics.hpp>

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTimer>
#include <QWebSocket>

#include <algorithm>
#include <deque>
#include <exception>
#include <utility>

namespace Tavrin::Selvo::Vevo::Qml
{
namespace
{

// Compared with case, and its length is what gets cut off a file name to obtain the model's name.
const QString mocSuffix = QStringLiteral(".moc3");
constexpr int pollInterval = 100;
// As long as the largest delay the context offers, 5000 ms. A shorter history would cut the
// longest delays short.
constexpr qint64 historyMs = 5000;
// A failed or lost connection is retried after a pause that doubles up to a limit, so an editor
// that is not running costs a few attempts a second instead of a busy loop.
constexpr int firstRetryMs = 250;
constexpr int lastRetryMs = 5000;

// A missing key or a value that is not a string gives an empty string, so callers need no check of
// their own.
QString text(const QJsonObject& data, QLatin1String key)
{
    return data.value(key).toString();
}

} // namespace

// The time is handed in and not read here, so the same arguments give the same bytes.
QByteArray editorRequest(const QString& method, const QJsonObject& data, qint64 timestamp)
{
    const QJsonObject request{{QStringLiteral("Version"), QStringLiteral("0.9.3")},
                              {QStringLiteral("Timestamp"), timestamp},
                              {QStringLiteral("Type"), QStringLiteral("Request")},
                              {QStringLiteral("Method"), method},
                              {QStringLiteral("Data"), data}};
    return QJsonDocument(request).toJson(QJsonDocument::Indented);
}

// One object for each parameter, leaving out those driven by physics unless they are asked for.
// With A = 0.5, B = 1 and B a physics output, the result without physics is [{"Id": "A", "Value":
// 0.5}]. A model without physics sends all its parameters.
QJsonArray editorParameterFrame(const Framework::Model& model, bool includesPhysics)
{
    // The physics outputs once per frame, rather than a physics lookup for every parameter.
    const Framework::Physics* physics = includesPhysics ? nullptr : model.physics();
    const QList<QString> physicsOutputs = physics ? physics->outputIds() : QList<QString>();
    QJsonArray frame;
    for (const Framework::Parameter* parameter : model.parameters())
    {
        const QString id = parameter->id();
        if (physicsOutputs.contains(id))
        {
            continue;
        }
        frame.append(
            QJsonObject{{QStringLiteral("Id"), id}, {QStringLiteral("Value"), double(parameter->value())}});
    }
    return frame;
}

// Holds the connection, the editor session and the link to a model. The socket and timers are
// children of the owner, so they are still there when this object is destroyed.
struct VantorContext::Private
{
    struct Frame
    {
        // Milliseconds of the monotonic clock started in the constructor, so a change of the
        // system time does not disturb the delay.
        quint64 time;
        QJsonArray parameters;
    };

    explicit Private(VantorContext* owner, VevoCore* core)
        : q(owner), socket(new QWebSocket(QString(), QWebSocketProtocol::Version13)),
          approvalTimer(new QTimer(owner)), retryTimer(new QTimer(owner)), hub(core)
    {
        socket->setParent(owner);
        clock.start();
        approvalTimer->setInterval(pollInterval);
        // One shot for each lost connection; the next one is armed only when the socket is
        // unconnected again.
        retryTimer->setSingleShot(true);
    }

    Settings* settings() const { return hub ? hub->settings() : nullptr; }

    // A request made without a connection is dropped, not queued, so nothing out of date goes out
    // after a reconnect.
    void sendRequest(const QString& method, const QJsonObject& data = {})
    {
        if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        {
            return;
        }
        socket->sendTextMessage(
            QString::fromUtf8(editorRequest(method, data, QDateTime::currentMSecsSinceEpoch())));
    }

    void open()
    {
        if (socket && q->active())
        {
            // The port is read at each attempt, so a new port counts from the next attempt and
            // leaves an open connection alone.
            socket->open(QUrl(QStringLiteral("ws://localhost:%1").arg(q->port())));
        }
    }

    void switchLink()
    {
        // A pending retry would otherwise still fire after the link is switched. Resetting the
        // pause lets a link switched on again begin with the short one.
        retryTimer->stop();
        retryMs = firstRetryMs;
        if (q->active())
        {
            // A socket still closing is left alone: once it reaches the unconnected state,
            // stateChanged finds the link active and arms the retry.
            if (socket->state() == QAbstractSocket::UnconnectedState)
            {
                open();
            }
        }
        else if (socket->state() == QAbstractSocket::ConnectedState)
        {
            socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
        }
        else
        {
            socket->abort(); // an attempt under way has no session to close
        }
    }

    void stateChanged(QAbstractSocket::SocketState state)
    {
        if (state == QAbstractSocket::ConnectedState)
        {
            retryMs = firstRetryMs;
            qDebug() << "Vantor connected.";
            // Registration opens the session; the approval polling starts only when its answer
            // arrives.
            sendRequest(QStringLiteral("RegisterPlugin"),
                        {{QStringLiteral("Name"), QStringLiteral("selvo VEVO")},
                         {QStringLiteral("Token"), q->token()}});
        }
        else if (state == QAbstractSocket::UnconnectedState)
        {
            approvalTimer->stop();
            // Has to be reset with the session. The subscriptions are sent only when the approval
            // changes, so a value left true would keep a reconnected editor from getting them.
            approved = false;
            modelUid.clear();
            editMode.clear();
            if (q->active())
            {
                retryTimer->start(retryMs);
                // Successive failures wait 250, 500, 1000, 2000, 4000 and then 5000 ms, where it
                // stays until a connection succeeds.
                retryMs = std::min(retryMs * 2, lastRetryMs);
            }
        }
    }

    // Asks about approval on every tick, even once it is given, so a withdrawal is noticed. The
    // model is asked for only while approved, and repeatedly, so a switch to another model in the
    // editor is followed.
    void poll()
    {
        if (socket->state() != QAbstractSocket::ConnectedState)
        {
            return;
        }
        sendRequest(QStringLiteral("GetIsApproval"));
        if (approved)
        {
            sendRequest(QStringLiteral("GetCurrentModelUID"));
        }
    }

    void receive(const QString& message)
    {
        // Text that is not a JSON object becomes an empty object, whose empty type matches no
        // branch.
        const QJsonObject object = QJsonDocument::fromJson(message.toUtf8()).object();
        const QString type = text(object, QLatin1String("Type"));
        const QString method = text(object, QLatin1String("Method"));
        const QJsonObject data = object.value(QLatin1String("Data")).toObject();
        if (type == QLatin1String("Response"))
        {
            if (method == QLatin1String("RegisterPlugin"))
            {
                // Kept in the settings, so the next registration presents the token the editor
                // handed out.
                q->setToken(text(data, QLatin1String("Token")));
                approvalTimer->start(pollInterval);
            }
            else if (method == QLatin1String("GetIsApproval"))
            {
                const bool answer = data.value(QLatin1String("Result")).toBool();
                // The same answer comes back about ten times a second; acting only on a change
                // keeps the requests below from being repeated each time.
                if (answer != approved)
                {
                    approved = answer;
                    const QJsonObject enabled{{QStringLiteral("Enabled"), true}};
                    // Asked once for the starting value; after that the NotifyChangeEditMode
                    // events keep it up to date.
                    sendRequest(QStringLiteral("GetCurrentEditMode"));
                    sendRequest(QStringLiteral("NotifyPhysicsFileExported"), enabled);
                    sendRequest(QStringLiteral("NotifyMocFileExported"), enabled);
                    sendRequest(QStringLiteral("NotifyMotionFileExported"), enabled);
                    sendRequest(QStringLiteral("NotifyMotionSyncFileExported"), enabled);
                    sendRequest(QStringLiteral("NotifyChangeEditMode"), enabled);
                }
            }
            else if (method == QLatin1String("GetCurrentModelUID"))
            {
                modelUid = text(data, QLatin1String("ModelUID"));
            }
            else if (method == QLatin1String("GetCurrentEditMode"))
            {
                editMode = text(data, QLatin1String("EditMode"));
            }
        }
        else if (type == QLatin1String("Event"))
        {
            if (method == QLatin1String("NotifyMocFileExported"))
            {
                q->handleExported(QFileInfo(text(data, QLatin1String("Path"))).filePath());
            }
            else if (method == QLatin1String("NotifyChangeEditMode"))
            {
                editMode = text(data, QLatin1String("EditMode"));
            }
        }
    }

    // Runs on each hub update. Approval, a linked model and the editor's model identifier are all
    // needed, as the values are addressed to that identifier.
    void sendParameters()
    {
        if (!q->sendingParameters() || !approved || !linkedModel || modelUid.isEmpty())
        {
            return;
        }
        // This returns before recording, so the history does not grow while the editor is in
        // another mode.
        if (q->physicsWindowOnly() && editMode != QLatin1String("Physics"))
        {
            return;
        }
        const quint64 now = quint64(clock.elapsed());
        history.push_back({now, editorParameterFrame(*linkedModel, q->includesPhysics())});
        // Frames lie in time order, so only the front needs checking. At 12000 ms a frame of 6999
        // is dropped and one of 7000 stays. The frame just added always remains, so back() below
        // has something to return.
        while (!history.empty() && history.front().time + historyMs < now)
        {
            history.pop_front();
        }
        // Recorded either way, so the delay can be switched on with frames at hand; not sent
        // while an editor that does not read still has a backlog.
        if (socket->bytesToWrite() > maximumUnsentBytes)
        {
            return;
        }
        const QJsonArray* chosen = &history.back().parameters;
        if (q->insertDelay())
        {
            // A negative delay counts as zero; converted to unsigned as it is, it would become a
            // huge number.
            const quint64 delay = quint64(std::max(0, q->delayMs()));
            // Picks the oldest frame that is no older than the delay. With frames at 1000, 1016
            // and 1033, now 1033 and a delay of 20, 1016 is chosen, as 1000 + 20 falls short of
            // 1033. Until the history spans the whole delay, its oldest frame is sent.
            const auto frame = std::find_if(history.begin(), history.end(),
                                            [&](const Frame& f) { return f.time + delay >= now; });
            if (frame == history.end())
            {
                return;
            }
            chosen = &frame->parameters;
        }
        sendRequest(QStringLiteral("SetParameterValues"),
                    {{QStringLiteral("ModelUID"), modelUid}, {QStringLiteral("Parameters"), *chosen}});
    }

    // Makes the hub's current model the linked one, unless a lock holds a model that still exists.
    // Called when the current model changes, when the lock changes and when the linked model is
    // destroyed.
    void resetModel()
    {
        if (!hub || (linkedModel && q->modelLocked()))
        {
            return;
        }
        Model* current = hub->currentModel();
        if (linkedModel == current)
        {
            return;
        }
        // The former model may live on; its later destruction must not clear a link that has moved
        // to another one.
        QObject::disconnect(destroyedLink);
        linkedModel = current;
        if (current)
        {
            // Replaced by the current model even while locked: a locked link to nothing would
            // stream nothing for good.
            destroyedLink = QObject::connect(current, &QObject::destroyed, q,
                                             [this]
                                             {
                                                 linkedModel.clear();
                                                 resetModel();
                                             });
        }
        // Emitted after the link has moved, because the values sent are read through it.
        Q_EMIT q->modelIconChanged(q->modelIcon());
        Q_EMIT q->modelNameChanged(q->modelName());
    }

    VantorContext* q;
    QPointer<QWebSocket> socket;
    QPointer<QTimer> approvalTimer;
    QPointer<QTimer> retryTimer;
    QPointer<VevoCore> hub;
    // Not owned. It becomes null when the model is destroyed, which also ends the hold of a lock.
    QPointer<Model> linkedModel;
    bool approved = false;
    // Empty until the editor names a model, and nothing is sent while it is empty.
    QString modelUid;
    QString editMode;
    QElapsedTimer clock;
    std::deque<Frame> history;
    // The pause before the next attempt, not the one last waited.
    int retryMs = firstRetryMs;
    QMetaObject::Connection destroyedLink;
};

// Wires the settings, the hub, the timers and the socket together, and only then starts the link,
// so the first state change is already heard. Without a hub the link counts as inactive and does
// not connect.
VantorContext::VantorContext(VevoCore* core, QObject* parent)
    : QObject(parent), m_core(core), d(std::make_unique<Private>(this, core))
{
    connect(d->approvalTimer, &QTimer::timeout, this, [this] { d->poll(); });
    connect(d->retryTimer, &QTimer::timeout, this, [this] { d->open(); });
    if (Settings* s = d->settings())
    {
        connect(s, &Settings::vantorPortChanged, this, &VantorContext::portChanged);
        connect(s, &Settings::vantorTokenChanged, this, &VantorContext::tokenChanged);
        connect(s, &Settings::vantorActiveChanged, this, &VantorContext::activeChanged);
        connect(s, &Settings::vantorSendingParametersChanged, this, &VantorContext::sendingParametersChanged);
        connect(s, &Settings::vantorIncludesPhysicsChanged, this, &VantorContext::includesPhysicsChanged);
        connect(s, &Settings::vantorPhysicsWindowOnlyChanged, this, &VantorContext::physicsWindowOnlyChanged);
        connect(s, &Settings::vantorInsertDelayChanged, this, &VantorContext::insertDelayChanged);
        connect(s, &Settings::vantorDelayMsChanged, this, &VantorContext::delayMsChanged);
        connect(s, &Settings::vantorNotifyExportedChanged, this, &VantorContext::notifyExportedChanged);
        connect(s, &Settings::vantorForceOverwritingChanged, this, &VantorContext::forceOverwritingChanged);
    }
    if (core)
    {
        connect(core, &VevoCore::currentModelChanged, this, [this] { d->resetModel(); });
    }
    // Unlocking has to catch up: if the link was held on one model while another became current,
    // it moves to the current one now.
    connect(this, &VantorContext::modelLockedChanged, this, [this] { d->resetModel(); });
    // Listens to the context's own signal, which repeats the settings' one, so switching the link
    // elsewhere in the program works the same way.
    connect(this, &VantorContext::activeChanged, this, [this] { d->switchLink(); });
    connect(d->socket, &QWebSocket::stateChanged, this,
            [this](QAbstractSocket::SocketState state) { d->stateChanged(state); });
    // The overload has to be picked by its argument, as QWebSocket also has a getter of this name.
    // Errors are only logged; the retry hangs on the state change.
    connect(d->socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [](QAbstractSocket::SocketError error) { qWarning() << "Vantor socket error:" << error; });
    connect(d->socket, &QWebSocket::textMessageReceived, this,
            [this](const QString& message) { d->receive(message); });
    if (core)
    {
        connect(core, &VevoCore::updated, this, [this] { d->sendParameters(); });
    }
    d->switchLink();
}

VantorContext::~VantorContext()
{
    // The socket's last state change must not reach a half-destroyed context.
    if (d->socket)
    {
        // The private part goes before the QObject base deletes the socket, and the socket's
        // handlers all reach through it.
        d->socket->disconnect(this);
    }
}

QUrl VantorContext::modelIcon() const
{
    return d->linkedModel ? d->linkedModel->iconUrl() : QUrl();
}

QString VantorContext::modelName() const
{
    return d->linkedModel ? d->linkedModel->name() : QString();
}

bool VantorContext::modelLocked() const
{
    return m_modelLocked;
}

void VantorContext::setModelLocked(bool locked)
{
    if (locked != m_modelLocked)
    {
        // Stored first, because the handler of the signal reads the lock to decide whether the
        // link may move.
        m_modelLocked = locked;
        Q_EMIT modelLockedChanged(locked);
    }
}

namespace
{

// The settings' value, or the type's default without a hub.
template <typename T> T read(const VevoCore* core, T (Settings::*getter)() const)
{
    // Without a hub or settings this gives 0, false or an empty string.
    return core && core->settings() ? (core->settings()->*getter)() : T();
}

// The setter's argument type and the value's type are deduced apart, so setters taking a value and
// those taking a reference both fit. Without settings the value is dropped.
template <typename A, typename T>
void write(const VevoCore* core, void (Settings::*setter)(A), const T& value)
{
    if (core && core->settings())
    {
        (core->settings()->*setter)(value);
    }
}

} // namespace

int VantorContext::port() const
{
    return read(m_core, &Settings::vantorPort);
}

void VantorContext::setPort(int value)
{
    // No signal is emitted here: portChanged follows from the settings' change signal, and the
    // other setters that write a setting work alike.
    write(m_core, &Settings::setVantorPort, value);
}

QString VantorContext::token() const
{
    return read(m_core, &Settings::vantorToken);
}

void VantorContext::setToken(const QString& value)
{
    // Also called by the link itself, with the token from the editor's registration answer.
    write(m_core, &Settings::setVantorToken, value);
}

bool VantorContext::active() const
{
    return read(m_core, &Settings::vantorActive);
}

void VantorContext::setActive(bool value)
{
    write(m_core, &Settings::setVantorActive, value);
}

bool VantorContext::sendingParameters() const
{
    return read(m_core, &Settings::vantorSendingParameters);
}

void VantorContext::setSendingParameters(bool value)
{
    write(m_core, &Settings::setVantorSendingParameters, value);
}

bool VantorContext::includesPhysics() const
{
    return read(m_core, &Settings::vantorIncludesPhysics);
}

void VantorContext::setIncludesPhysics(bool value)
{
    write(m_core, &Settings::setVantorIncludesPhysics, value);
}

bool VantorContext::physicsWindowOnly() const
{
    return read(m_core, &Settings::vantorPhysicsWindowOnly);
}

void VantorContext::setPhysicsWindowOnly(bool value)
{
    write(m_core, &Settings::setVantorPhysicsWindowOnly, value);
}

bool VantorContext::insertDelay() const
{
    return read(m_core, &Settings::vantorInsertDelay);
}

void VantorContext::setInsertDelay(bool value)
{
    write(m_core, &Settings::setVantorInsertDelay, value);
}

int VantorContext::delayMs() const
{
    return read(m_core, &Settings::vantorDelayMs);
}

void VantorContext::setDelayMs(int value)
{
    // Stored as given; a negative value is treated as zero only when a frame is chosen.
    write(m_core, &Settings::setVantorDelayMs, value);
}

bool VantorContext::notifyExported() const
{
    return read(m_core, &Settings::vantorNotifyExported);
}

void VantorContext::setNotifyExported(bool value)
{
    write(m_core, &Settings::setVantorNotifyExported, value);
}

bool VantorContext::forceOverwriting() const
{
    return read(m_core, &Settings::vantorForceOverwriting);
}

void VantorContext::setForceOverwriting(bool value)
{
    write(m_core, &Settings::setVantorForceOverwriting, value);
}

// Registers the model that belongs to an exported ".moc3" and shows it in a scene. It can be
// called directly, so it checks the suffix itself.
void VantorContext::importFile(const QString& filePath)
{
    Settings* settings = d->settings();
    if (!filePath.endsWith(mocSuffix) || !settings)
    {
        return;
    }
    // "/x/cat.moc3" leads to "/x/cat.model3.json" beside it. Without that file there is no model
    // to register, and nothing happens.
    const QString json = filePath.left(filePath.size() - mocSuffix.size()) + QStringLiteral(".model3.json");
    if (!QFileInfo(json).isFile())
    {
        return;
    }
    try
    {
        // Comes before the search for a scene, so the model is registered even when no scene is
        // there to show it.
        const QString copy = settings->registerModel(json);
        Model* linked = d->linkedModel;
        // A linked model decides the scene, even if another scene is current; the current one
        // serves only when nothing is linked.
        Scene* scene = linked ? linked->scene() : (m_core ? m_core->currentScene() : nullptr);
        if (!scene)
        {
            return;
        }
        const QUrl url = QUrl::fromLocalFile(copy);
        // If the registered copy is the file the linked model was loaded from, that model was
        // exported again and is exchanged under its id. Any other export joins the scene as a
        // further model.
        const Scene::ModelResult result = linked && copy == linked->modelJsonPath()
                                              ? scene->changeModel(linked->id(), url)
                                              : scene->addModel(url);
        if (!result)
        {
            qWarning() << "Failed to load the exported model" << url;
        }
    }
    catch (const std::exception& e)
    {
        // Ends here with a log entry, since this may run inside a socket handler, and an exception
        // must not travel through Qt's event loop.
        qWarning() << e.what();
    }
}

// The notify setting is the main switch: while it is off, even a forced import does not run.
// Forcing then skips the offer altogether.
void VantorContext::handleExported(const QString& filePath)
{
    if (!notifyExported())
    {
        return;
    }
    if (forceOverwriting())
    {
        importFile(filePath);
        return;
    }
    // Anything but a ".moc3" would be offered only to import nothing.
    const QString fileName = QFileInfo(filePath).fileName();
    if (!fileName.endsWith(mocSuffix))
    {
        return;
    }
    // A model folder of that name in the user's model folder would be replaced by loading it.
    const QString name = fileName.left(fileName.size() - mocSuffix.size());
    // "vevo_sample.moc3" asks about the folder "vevo_sample". A file named just ".moc3" leaves an
    // empty name, and the path would then be the model folder itself, which says nothing about a
    // model being replaced.
    const bool overwrite = !name.isEmpty() && QFileInfo::exists(userModelDir() + u'/' + name);
    Q_EMIT modelExported(filePath, overwrite);
}

} // namespace Tavrin::Selvo::Vevo::Qml
