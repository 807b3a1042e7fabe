// A plug-in that connects again, as one does that was restarted or lost its network for a moment,
// while the program still holds its old connection: the old one's end heard, or unheard while it
// was held back, with what it sent before still being served; or its plug-in gone (killed) while
// it was held back with an answer half sent, a reset that the program's socket meets unheard. The
// new connection has the next scene event; the old one whose plug-in went is ended at once,
// nothing more that it sent is served and nothing is written into its closed socket. On an
// offscreen hub, over the real server.
#include "../protocol/tests/raw_plug_in.hpp"
#include "hub_fixture.hpp"
#include "plugin_client.hpp"
#include "pluginapi/api_plugin_manager.hpp"
#include "pluginapi/protocol/adapter.hpp"
#include "pluginapi/protocol/web_socket_connection.hpp"
#include "pluginapi/protocol/web_socket_server.hpp"
#include "scene/scene.hpp"

#include <vevo/testsupport/log_capture.hpp>

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include <sys/socket.h>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using PluginApi::WebSocketConnection;
using PluginApi::Testing::maskedFrame;
using PluginApi::Testing::openRawSocket;
using Testing::PluginClient;

QByteArray requestFrame(const QString& method, const QJsonObject& data, const QString& id)
{
    return maskedFrame(QJsonDocument(QJsonObject{{"sLPlugin", "1.1.0"},
                                                 {"Timestamp", 0},
                                                 {"Id", id},
                                                 {"Type", "Request"},
                                                 {"Method", method},
                                                 {"Data", data}})
                           .toJson(QJsonDocument::Compact));
}

class ReconnectTest : public Testing::HubTest
{
protected:
    ReconnectTest() : manager(hub->apiPluginManager())
    {
        manager->setPort(0);
        manager->start();
        EXPECT_TRUE(manager->isListening());
        port = QString::number(manager->port());
        ApiPluginData plugin;
        plugin.token = token;
        plugin.name = QStringLiteral("Lights");
        plugin.approved = plugin.enabled = true;
        manager->append(plugin);
        // The server's serving time, moved on by the test.
        manager->server()->setClock([this] { return now; });
    }

    ApiPluginManager* manager;
    QString port;
    const QString token = QString(64, u'L');
    std::chrono::nanoseconds now{std::chrono::hours(1)};
};

TEST_F(ReconnectTest, APlugInThatConnectsAgainHasTheNextSceneEventOnItsNewConnection)
{
    Scene* first = hub->addScene();
    Scene* second = hub->addScene();
    ASSERT_TRUE(first && second);
    hub->setCurrentSceneId(first->id());
    for (const bool killed : {false, true})
    {
        SCOPED_TRACE(killed ? "its plug-in killed while held back" : "closed, what it sent still served");
        vevo::testsupport::LogCapture log;
        // The old connection: it binds the token and subscribes to the scene events.
        QTcpSocket old;
        openRawSocket(old, port);
        ASSERT_FALSE(HasFailure());
        old.write(requestFrame("EstablishConnection", {{"Token", token}, {"Name", "Lights"}}, "establish"));
        old.write(requestFrame("NotifyCurrentSceneChanged", {{"Enabled", true}}, "subscribe"));
        PluginApi::WebSocketServer* server = manager->server();
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            { return server->connection(token) && manager->list().eventFlags(token).currentSceneChanged; },
            PluginClient::longWait));
        const QPointer<WebSocketConnection> oldConnection =
            qobject_cast<WebSocketConnection*>(server->connection(token));
        ASSERT_TRUE(oldConnection);
        Scene* next = hub->currentScene() == first ? second : first;
        std::optional<PluginClient> again;
        const auto connectAgain = [&]
        {
            again.emplace(quint16(port.toUShort()));
            EXPECT_EQ(again->request("EstablishConnection", {{"Token", token}, {"Name", "Lights"}})
                          .value("Type")
                          .toString(),
                      QStringLiteral("Response"));
        };

        if (!killed)
        {
            // Connected again, it sends on the old connection more than is read at once, reading
            // the answers, and ends that side: the scene changes while what it sent before its end
            // is still served there.
            connectAgain();
            bool changed = false;
            const QMetaObject::Connection changing =
                QObject::connect(manager->adapter(), &PluginApi::Adapter::messageReceived, manager,
                                 [&]
                                 {
                                     if (!changed && oldConnection && !oldConnection->isLive() &&
                                         oldConnection->unreadRequests() > 0)
                                     {
                                         changed = true;
                                         hub->setCurrentSceneId(next->id());
                                     }
                                 });
            for (int i = 0; i < 3 * WebSocketConnection::maxUnreadRequests; ++i)
                old.write(requestFrame("NoSuchMethod", {}, QString::number(i)));
            ASSERT_TRUE(QTest::qWaitFor([&] { return old.bytesToWrite() == 0; }, PluginClient::longWait));
            ASSERT_EQ(::shutdown(int(old.socketDescriptor()), SHUT_WR), 0);
            ASSERT_TRUE(QTest::qWaitFor([&] { return changed || !oldConnection; }, PluginClient::longWait));
            QObject::disconnect(changing);
            ASSERT_TRUE(changed) << "the old connection went before it was seen served after its end";
        }
        else
        {
            // Reading nothing, it is sent an answer of a megabyte, half of it still to be written,
            // and sends more than it may have waiting: it is held back with its requests unserved.
            old.setReadBufferSize(1);
            int served = 0;
            const QMetaObject::Connection counting =
                QObject::connect(manager->adapter(), &PluginApi::Adapter::messageReceived, manager,
                                 [&](const QString& from) { served += from == token ? 1 : 0; });
            QSignalSpy gone(manager->adapter(), &PluginApi::Adapter::disconnected);
            old.write(requestFrame("NoSuchMethod", {}, QString(1024 * 1024, u'b')));
            for (int i = 0; i < 2 * WebSocketConnection::maxUnreadRequests; ++i)
                old.write(requestFrame("NoSuchMethod", {}, QString::number(i)));
            ASSERT_TRUE(QTest::qWaitFor(
                [&] {
                    return !oldConnection ||
                           (oldConnection->isHeldBack() && oldConnection->unsentBytes() > 0);
                },
                PluginClient::longWait));
            ASSERT_TRUE(oldConnection);
            const int servedBefore = served;
            // Killed: its socket goes with answers unread, so the program's end meets a reset.
            old.abort();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !gone.isEmpty(); }, PluginClient::longWait));
            EXPECT_EQ(served, servedBefore) << "what a plug-in that went had sent was served";
            QObject::disconnect(counting);
            connectAgain();
            hub->setCurrentSceneId(next->id());
        }

        const QJsonObject event = again->event("NotifyCurrentSceneChanged");
        EXPECT_EQ(event.value("Data").toObject().value("SceneId").toString(),
                  QString::number(next->id().toInt()))
            << "the new connection had no scene event";
        again->socket.close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !oldConnection && !server->connection(token); },
                                    PluginClient::longWait));
        EXPECT_FALSE(log.hasWarning("device not open")) << log.warnings().join('\n').toStdString();
    }
}

} // namespace
} // namespace Tavrin::Selvo::Vevo
