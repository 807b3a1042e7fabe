/*
 * Turns JSON messages from plug-ins into typed signals. parse() numbers and registers each
 * message, checks its envelope and then emits the signal for its method. The signal carries the
 * id, by which the answer is later matched to the request, so answers need not be given inside
 * parse(). Delay tests are the exception, as they are answered from here by a timer. Signals that
 * mirror the traffic are emitted only while somebody is connected to them.
 */
#include "pluginapi/protocol/adapter.hpp"

#include "pluginapi/protocol/adapter_p.hpp"
#include "pluginapi/protocol/request_decoding.hpp"

#include <QMetaMethod>
#include <QTimer>
#include <QVersionNumber>

#include <algorithm>

namespace Tavrin::Selvo::PluginApi
{
namespace
{

// One counter for the whole process: every received message takes the next id, valid or not.
int requestCounter = 0;

} // namespace

Adapter::Adapter(QObject* parent) : QObject(parent), d(new Private) {}

Adapter::~Adapter()
{
    // The server and the connections go while the table they report to is still here. Closing
    // sockets reports disconnections at once; nobody is told of those while the adapter goes.
    blockSignals(true);
    // A copy of the list, because each deleted child removes itself from the adapter's own list
    // during the loop.
    const QObjectList children = this->children();
    for (QObject* child : children)
    {
        delete child;
    }
}

int Adapter::pendingRequestCount() const
{
    return int(d->pendingRequests.size());
}

// Parsing the text again and indenting it costs time on every message, so it is done only if
// messageSent has a listener.
void Adapter::reportSent(const QString& token, const QByteArray& compactJson)
{
    if (isSignalConnected(QMetaMethod::fromSignal(&Adapter::messageSent)))
    {
        Q_EMIT messageSent(
            token, QString::fromUtf8(QJsonDocument::fromJson(compactJson).toJson(QJsonDocument::Indented)));
    }
}

// Returns false once an error has been sent for a bad envelope or for too many delay tests. True
// means only that the request was passed on; its answer may still be to come.
bool Adapter::parse(Connection* connection, const QJsonDocument& document)
{
    // A copy, so all signals below carry the token the connection had on arrival, even if a slot
    // changes it meanwhile.
    const QString token = connection->token;
    if (isSignalConnected(QMetaMethod::fromSignal(&Adapter::messageReceived)))
    {
        Q_EMIT messageReceived(token, QString::fromUtf8(document.toJson(QJsonDocument::Indented)));
    }
    // This number is the adapter's own and separate from the Id the plug-in chose. The request is
    // registered before any check because the error senders below are given nothing but this id.
    const int id = ++requestCounter;
    const Message message = Message::fromJson(document.object());
    d->registerRequest(this, id, connection, message);

    if (message.version.isEmpty())
    {
        sendInvalidApiError(id);
        return false;
    }
    // Only the major number has to match: with a current major of 1, "1.9.3" passes and "2.0.0" is
    // refused. Text that does not start with a number parses to a null version, whose major is 0.
    const QVersionNumber version = QVersionNumber::fromString(message.version);
    if (version.majorVersion() != QVersionNumber::fromString(Message::currentVersion).majorVersion())
    {
        sendUnsupportedVersionError(id);
        return false;
    }
    if (message.type != Type::Request)
    {
        sendInvalidTypeError(id);
        return false;
    }
    const Method::Enum method = message.method;
    // Relies on the order of the enum: whatever lies outside RegisterPlugin to DisableEffectGroup
    // is refused. The two notifications named here lie within that range but cannot be requested,
    // so they are excluded one by one.
    if (method < Method::RegisterPlugin || method > Method::DisableEffectGroup ||
        method == Method::NotifyLaunchButtonClicked || method == Method::NotifyEnabledChanged)
    {
        sendInvalidMethodError(id);
        return false;
    }

    const QJsonObject& data = message.data;
    switch (method)
    {
    case Method::RegisterPlugin:
    {
        PluginInfo info;
        // Registration uses the token held by the connection, whereas EstablishConnection below
        // takes the one the plug-in presents in its data.
        info.token = token;
        info.name = readText(data, dataKey("Name"));
        info.developer = readText(data, dataKey("Developer"));
        info.version = readText(data, dataKey("Version"));
        info.apiVersion = message.version;
        info.icon = readIcon(data, dataKey("Icon"), maxIconTextSize);
        Q_EMIT registerPluginRequested(id, info);
        break;
    }
    case Method::EstablishConnection:
    {
        PluginInfo info;
        info.token = readText(data, dataKey("Token"));
        info.name = readText(data, dataKey("Name"));
        info.version = readText(data, dataKey("Version"));
        info.apiVersion = message.version;
        Q_EMIT establishConnectionRequested(id, info);
        break;
    }
    case Method::GetConnectionStatus:
        Q_EMIT getConnectionStatusRequested(id, token);
        break;
    case Method::RegisterPluginPath:
        Q_EMIT registerPluginPathRequested(id, token, readText(data, dataKey("PluginPath")));
        break;
    case Method::DelayTest:
        // value() gives 0 for a connection with no entry and does not create one. The test comes
        // before the timer is made, so a refused request leaves nothing behind.
        if (d->delayTests.value(connection) >= maxDelayTestsPerConnection)
        {
            sendInvalidDataError(id);
            return false;
        }
        startDelayTest(id, connection, readWholeNumber32(data, dataKey("Delay"), 1000));
        break;
    // This and the next five cases share one shape: the same request switches a notification on or
    // off through its "Enabled" flag.
    case Method::NotifyCurrentSceneChanged:
        Q_EMIT notifyCurrentSceneChangedRequested(id, token, readFlag(data, dataKey("Enabled"), true));
        break;
    case Method::NotifyCurrentModelChanged:
        Q_EMIT notifyCurrentModelChangedRequested(id, token, readFlag(data, dataKey("Enabled"), true));
        break;
    case Method::NotifyFrameUpdated:
        Q_EMIT notifyFrameUpdatedRequested(id, token, readFlag(data, dataKey("Enabled"), true));
        break;
    case Method::NotifyScenesChanged:
        Q_EMIT notifyScenesChangedRequested(id, token, readFlag(data, dataKey("Enabled"), true));
        break;
    case Method::NotifyModelsChanged:
        Q_EMIT notifyModelsChangedRequested(id, token, readFlag(data, dataKey("Enabled"), true));
        break;
    case Method::NotifyItemsChanged:
        Q_EMIT notifyItemsChangedRequested(id, token, readFlag(data, dataKey("Enabled"), true));
        break;
    case Method::GetVevoParameters:
        Q_EMIT getVevoParametersRequested(id, token);
        break;
    case Method::GetVevoParameterValues:
        Q_EMIT getVevoParameterValuesRequested(id, token, readId(data, dataKey("ModelId")),
                                               readTextList(data, dataKey("VevoParameterIds")));
        break;
    case Method::SetVevoParameterValues:
    {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        bool overwrite = true;
        qint64 time = now;
        // The two fields count only from 1.0.1 on. A "1.0.0" plug-in gets overwrite = true and the
        // current time even if its data contains those keys, while "1.1.0" has them read. Times
        // are milliseconds since the epoch.
        if (version >= QVersionNumber(1, 0, 1))
        {
            overwrite = readFlag(data, dataKey("Overwrite"), true);
            time = readWholeNumber64(data, dataKey("Time"), now);
        }
        Q_EMIT setVevoParameterValuesRequested(id, token, readId(data, dataKey("ModelId")),
                                               readValueMap(data, dataKey("VevoParameterValues")), overwrite,
                                               time);
        break;
    }
    case Method::InsertVevoParameters:
        Q_EMIT insertVevoParametersRequested(id, token, readVevoParameters(data, dataKey("VevoParameters")));
        break;
    case Method::GetVantorParameters:
        Q_EMIT getVantorParametersRequested(id, token, readId(data, dataKey("ModelId")));
        break;
    case Method::GetVantorParameterValues:
        Q_EMIT getVantorParameterValuesRequested(id, token, readId(data, dataKey("ModelId")),
                                                 readTextList(data, dataKey("VantorParameterIds")));
        break;
    case Method::SetVantorParameterValues:
        Q_EMIT setVantorParameterValuesRequested(id, token, readId(data, dataKey("ModelId")),
                                                 readValueMap(data, dataKey("VantorParameterValues")));
        break;
    case Method::ResetVantorParameterValues:
        Q_EMIT resetVantorParameterValuesRequested(id, token, readId(data, dataKey("ModelId")));
        break;
    default:
        // Takes every accepted method without a case above, so a method added to the enum's range
        // ends up here unless it gets its own case.
        decodeSceneAndModelRequest(id, token, method, data);
        break;
    }
    return true;
}

void Adapter::startDelayTest(int id, Connection* connection, int delayMs)
{
    // The timer lives on the connection, so it goes when the plug-in does, and answers through
    // this adapter, so it never fires after the adapter is gone.
    auto* timer = new QTimer(connection);
    timer->setSingleShot(true);
    // Qt's default coarse timer may be off by about 5 percent, which would blur a test of delays.
    timer->setTimerType(Qt::PreciseTimer);
    // A delay of -50 becomes 0 and a too large one becomes maxDelayMs. Even at 0 the timer fires
    // from the event loop, so the answer comes after this method has returned.
    timer->setInterval(std::clamp(delayMs, 0, maxDelayMs));
    // operator[] creates a missing entry with 0, so the first test of a connection counts as 1.
    ++d->delayTests[connection];
    connect(timer, &QTimer::timeout, this,
            [this, id, timer, connection]
            {
                // With two tests running, the first timeout lowers the count from 2 to 1 and the
                // second erases the entry, so idle connections take no room in the table. The
                // connection serves only as a key here.
                const auto count = d->delayTests.find(connection);
                if (count != d->delayTests.end() && --count.value() <= 0)
                {
                    d->delayTests.erase(count);
                }
                // The timer is still emitting its signal at this point, so it must not be deleted
                // directly.
                timer->deleteLater();
                respondDelayTest(id);
            });
    timer->start();
}

} // namespace Tavrin::Selvo::PluginApi
