#include "raw_plug_in.hpp"
#include "recording.hpp"

#include "pluginapi/protocol/web_socket_connection.hpp"
#include "pluginapi/protocol/web_socket_server.hpp"

#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

#include <vevo/testsupport/log_capture.hpp>

#include <gtest/gtest.h>

#include <sys/socket.h>

namespace Tavrin::Selvo::PluginApi
{
namespace
{

using Testing::maskedFrame;
using Testing::openRawSocket;
using Testing::request;
using Testing::serverFrames;

constexpr int longWait = 60000;

// Runs one of the outside clients; the event loop keeps serving while it runs.
class Client
{
public:
    Client(const QString& script, const QStringList& arguments)
    {
        process.setProgram(QStringLiteral(VEVO_PYTHON));
        process.setArguments(QStringList{script} + arguments);
        process.start();
    }
    ~Client()
    {
        if (process.state() != QProcess::NotRunning)
        {
            process.kill();
            process.waitForFinished(5000);
        }
    }

    // Every line it printed, once it has ended.
    QStringList finish()
    {
        const bool ended =
            QTest::qWaitFor([this] { return process.state() == QProcess::NotRunning; }, longWait);
        EXPECT_TRUE(ended);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return lines();
    }
    bool waitForOutput(const QString& text)
    {
        return QTest::qWaitFor(
                   [this, &text]
                   {
                       output += QString::fromUtf8(process.readAllStandardOutput());
                       return output.contains(text) || process.state() == QProcess::NotRunning;
                   },
                   longWait) &&
               output.contains(text);
    }
    QStringList lines()
    {
        output += QString::fromUtf8(process.readAllStandardOutput());
        return output.split('\n', Qt::SkipEmptyParts);
    }

    QProcess process;
    QString output;
};

QString client()
{
    return QStringLiteral(VEVO_PLUGINAPI_CLIENT);
}

class ServerTest : public ::testing::Test
{
protected:
    ServerTest()
    {
        server.start(0, true);
        EXPECT_TRUE(server.isListening());
        port = QString::number(server.port());
    }

    Adapter adapter;
    WebSocketServer* server_ = new WebSocketServer(&adapter);
    WebSocketServer& server = *server_;
    QString port;
};

TEST(ServerListenTest, AHeldPortFallsBackToOneTheSystemChooses)
{
    Adapter adapter;
    auto* server = new WebSocketServer(&adapter);
    EXPECT_FALSE(server->isListening());
    EXPECT_EQ(server->port(), 0);
    // Whoever holds 22022, this test or another program, the server must go elsewhere.
    QTcpServer holder;
    holder.listen(QHostAddress::LocalHost, 22022);
    server->start(22022, true);
    ASSERT_TRUE(server->isListening());
    EXPECT_NE(server->port(), 22022);
    const quint16 chosen = server->port();
    server->start(chosen + 1, false);
    EXPECT_EQ(server->port(), chosen);
    server->stop();
    EXPECT_FALSE(server->isListening());
    server->start(0, true);
    EXPECT_TRUE(server->isListening());
}

TEST_F(ServerTest, TheProbeGetsItsRepliesWithoutAToken)
{
    Client probe(QStringLiteral(VEVO_PLUGINAPI_PROBE), {"--port", port});
    QMap<QString, QPair<double, QJsonObject>> replies;
    for (const QString& line : probe.finish())
    {
        const QStringList fields = line.split('\t');
        ASSERT_EQ(fields.size(), 3) << line.toStdString();
        replies.insert(fields[0],
                       {fields[1].toDouble(), QJsonDocument::fromJson(fields[2].toUtf8()).object()});
    }
    const auto error = [&replies](const char* label)
    { return replies.value(label).second.value("Data").toObject().value("ErrorType").toString(); };
    ASSERT_EQ(replies.size(), 6);
    const QJsonObject notJson = replies.value("not-json").second;
    EXPECT_EQ(error("not-json"), "InvalidApi");
    EXPECT_EQ(notJson.value("Id").toString("missing"), "");
    EXPECT_EQ(notJson.value("Method").toString(), "Invalid");
    EXPECT_EQ(notJson.value("sLPlugin").toString(), "1.1.0");
    EXPECT_EQ(error("no-version"), "InvalidApi");
    EXPECT_EQ(error("version-2"), "UnsupportedVersion");
    EXPECT_EQ(replies.value("version-2").second.value("Data").toObject().value("Version").toString(),
              "2.0.0");
    EXPECT_EQ(error("kind-response"), "InvalidType");
    EXPECT_EQ(replies.value("kind-response").second.value("Id").toString(), "kind-response");
    EXPECT_EQ(error("unknown-method"), "InvalidMethod");
    const auto [delay, delayReply] = replies.value("delay-250");
    EXPECT_EQ(delayReply.value("Type").toString(), "Response");
    EXPECT_EQ(delayReply.value("Method").toString(), "DelayTest");
    // The timer never fires early; the upper bound allows for a loaded machine.
    EXPECT_GE(delay, 245.0);
    EXPECT_LT(delay, 3000.0);
}

TEST_F(ServerTest, RegistrationBindsTheTokenAndStopClosesNormally)
{
    QObject::connect(&adapter, &Adapter::registerPluginRequested, &adapter,
                     [this](int id, const PluginInfo& info)
                     {
                         EXPECT_EQ(info.name, "Probe");
                         EXPECT_TRUE(info.token.isEmpty());
                         adapter.respondRegisterPlugin(id, "token-of-probe");
                     });
    QStringList sent;
    QObject::connect(&adapter, &Adapter::messageSent,
                     [&sent](const QString& token, const QString& text)
                     { sent << token + " " + QString::number(text.count('\n') > 1); });
    Client plugin(client(), {"register", port});
    ASSERT_TRUE(plugin.waitForOutput("reply"));
    EXPECT_TRUE(plugin.output.contains(R"("Token":"token-of-probe")")) << plugin.output.toStdString();
    // One compact frame per reply, and messageSent with the indented text after it.
    EXPECT_TRUE(plugin.output.contains(R"(reply {"Data":{"Token":"token-of-probe"},)"))
        << plugin.output.toStdString();
    EXPECT_EQ(sent, QStringList{"token-of-probe 1"});
    ASSERT_TRUE(server.connection("token-of-probe"));
    server.stop();
    EXPECT_FALSE(server.connection("token-of-probe"));
    EXPECT_FALSE(server.isListening());
    EXPECT_TRUE(plugin.finish().contains("closed 1000"));
}

TEST_F(ServerTest, BrowserOriginsAreRefusedAndProgramsConnect)
{
    // Only a browser names an origin, for pages, local files and its extensions alike.
    const std::pair<QString, const char*> cases[] = {
        {"", "open"},
        {"null", "refused"},
        {"http://evil.example", "refused"},
        {"https://localhost:" + port, "refused"},
        {"http://localhost:8080", "refused"},
        {"http://127.0.0.1:" + port, "refused"},
        {"file://", "refused"},
        {"chrome-extension://abcdefghijklmnopabcdefghijklmnop", "refused"},
        {"moz-extension://0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0", "refused"},
    };
    for (const auto& [origin, outcome] : cases)
    {
        SCOPED_TRACE(origin.toStdString());
        Client plugin(client(), {"origin", port, origin});
        const QStringList lines = plugin.finish();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(lines.first().startsWith(outcome)) << lines.first().toStdString();
    }
}

TEST_F(ServerTest, AMessageOverTheLimitClosesTheConnectionWith1009)
{
    QSignalSpy disconnected(&adapter, &Adapter::disconnected);
    Client plugin(client(), {"big", port, QString::number(WebSocketServer::maxMessageSize + 1)});
    EXPECT_TRUE(plugin.finish().contains("closed 1009"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return disconnected.count() == 1; }, longWait));
    EXPECT_EQ(adapter.pendingRequestCount(), 0);
}

TEST_F(ServerTest, AFrameHeaderOverTheLimitClosesTheConnectionWith1009AtOnce)
{
    // A plain socket that speaks the handshake, then announces a frame of 1 GiB and sends none of
    // it: the server must refuse the header rather than wait for the payload.
    QTcpSocket socket;
    QByteArray received = openRawSocket(socket, port);
    ASSERT_FALSE(HasFailure());
    // Text, final; masked, 64-bit length 2^30; the mask.
    const QByteArray header = QByteArray::fromHex("81ff0000000040000000") + QByteArray::fromHex("01020304");
    socket.write(header);
    // The server's close frame: 0x88, a short length, then the code. A time-out of the read would
    // close with 1001 after some seconds instead.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            received += socket.readAll();
            return received.size() >= 4 || socket.state() != QAbstractSocket::ConnectedState;
        },
        longWait));
    ASSERT_GE(received.size(), 4) << received.toHex().toStdString();
    EXPECT_EQ(quint8(received[0]), 0x88);
    EXPECT_EQ((quint8(received[2]) << 8) | quint8(received[3]), 1009) << received.toHex().toStdString();
}

TEST_F(ServerTest, DisconnectedCarriesTheTokenBeforeTheConnectionGoes)
{
    QWebSocket first, second;
    for (QWebSocket* socket : {&first, &second})
    {
        QSignalSpy connected(socket, &QWebSocket::connected);
        socket->open(QUrl("ws://127.0.0.1:" + port));
        ASSERT_TRUE(connected.wait(longWait));
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.connection(QString()) != nullptr; }, longWait));
    Connection* firstConnection = server.connection(QString());
    firstConnection->token = "shared";
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.connection(QString()) != nullptr; }, longWait));
    server.connection(QString())->token = "shared";
    EXPECT_EQ(server.connection("shared"), firstConnection);

    QStringList seen;
    QObject::connect(&adapter, &Adapter::disconnected,
                     [&](const QString& token)
                     { seen << token + (server.connection(token) ? " still listed" : " gone"); });
    QPointer<Connection> watched = firstConnection;
    first.close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }, longWait));
    EXPECT_EQ(seen, QStringList{"shared still listed"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return watched.isNull(); }, longWait));
    EXPECT_NE(server.connection("shared"), nullptr);
    EXPECT_NE(server.connection("shared"), firstConnection);
}

TEST_F(ServerTest, FramesWaitForAPlugInThatDoesNotReadWhileRepliesGo)
{
    QWebSocket plugin;
    QSignalSpy connected(&plugin, &QWebSocket::connected);
    plugin.open(QUrl("ws://127.0.0.1:" + port));
    ASSERT_TRUE(connected.wait(longWait));
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.connection(QString()) != nullptr; }, longWait));
    Connection* connection = server.connection(QString());
    qint64 received = 0;
    QObject::connect(&plugin, &QWebSocket::textMessageReceived, [&received](const QString&) { ++received; });

    // About a mebibyte per frame; nothing is written while the event loop does not run.
    FrameData frame;
    FrameData::Model model;
    model.modelId = 1;
    for (int i = 0; i < 30000; ++i)
    {
        model.vantorParameterValues.insert(QString("Parameter%1").arg(i), float(i));
    }
    frame.models.append(model);
    int sent = 0;
    QObject::connect(&adapter, &Adapter::messageSent, [&sent] { ++sent; });
    for (int i = 0; i < 16; ++i)
    {
        adapter.notifyFrameUpdated(connection, frame);
    }
    EXPECT_GT(connection->unsentBytes(), Adapter::maxUnsentForFrames);
    EXPECT_LT(sent, 16);
    EXPECT_GE(sent, 8);
    const int framesSent = sent;
    adapter.notifyCurrentSceneChanged(connection, 3);
    EXPECT_EQ(sent, framesSent + 1);

    ASSERT_TRUE(QTest::qWaitFor([&] { return received == framesSent + 1; }, longWait));
    ASSERT_TRUE(QTest::qWaitFor([&] { return connection->unsentBytes() == 0; }, longWait));
    adapter.notifyFrameUpdated(connection, frame);
    EXPECT_EQ(sent, framesSent + 2);
}

} // namespace
} // namespace Tavrin::Selvo::PluginApi

namespace Tavrin::Selvo::PluginApi
{
namespace
{

// A plug-in over a QWebSocket that keeps the "Id" of every answer, in the order they came.
struct TestPlugIn
{
    explicit TestPlugIn(const QString& port)
    {
        QObject::connect(&socket, &QWebSocket::textMessageReceived,
                         [this](const QString& text)
                         { ids << QJsonDocument::fromJson(text.toUtf8()).object().value("Id").toString(); });
        QObject::connect(&socket, &QWebSocket::disconnected, [this] { closed = true; });
        QSignalSpy connected(&socket, &QWebSocket::connected);
        socket.open(QUrl("ws://127.0.0.1:" + port));
        EXPECT_TRUE(connected.wait(longWait));
    }
    // A plug-in that does not read leaves its socket unread: the web socket reads its socket only
    // when told that bytes came, so it is told nothing, and the socket reads no more than a byte.
    void setReading(bool reading)
    {
        auto* tcp = socket.findChild<QTcpSocket*>();
        ASSERT_TRUE(tcp);
        tcp->blockSignals(!reading);
        tcp->setReadBufferSize(reading ? 0 : 1);
        if (reading && tcp->bytesAvailable() > 0)
            Q_EMIT tcp->readyRead();
    }

    QWebSocket socket;
    QStringList ids;
    bool closed = false;
};

// A plug-in that the server tells apart by the token given to its connection there.
std::unique_ptr<TestPlugIn> namedPlugIn(WebSocketServer& server, const QString& port, const QString& name)
{
    auto made = std::make_unique<TestPlugIn>(port);
    EXPECT_TRUE(QTest::qWaitFor([&server] { return server.connection(QString()) != nullptr; }, longWait));
    if (Connection* connection = server.connection(QString()))
        connection->token = name;
    return made;
}

QString requestText(const QString& id)
{
    return QJsonDocument(
               QJsonObject{
                   {"sLPlugin", "1.1.0"}, {"Id", id}, {"Type", "Request"}, {"Method", "NoSuchMethod"}})
        .toJson(QJsonDocument::Compact);
}

TEST_F(ServerTest, ABurstIsAnsweredWholeAndInOrderWhileAPlugInThatNeverReadsIsClosedWith1008)
{
    vevo::testsupport::LogCapture log;
    const auto bursting = namedPlugIn(server, port, "bursting");
    const auto neverReading = namedPlugIn(server, port, "never reading");
    const auto waiting = namedPlugIn(server, port, "waiting");
    ASSERT_FALSE(HasFailure());
    const QPointer<WebSocketConnection> burstConnection =
        qobject_cast<WebSocketConnection*>(server.connection("bursting"));
    ASSERT_TRUE(burstConnection);

    // Answers of 64 KiB, which it never takes; it asks again whenever one went, so that it always
    // has some waiting.
    neverReading->setReading(false);
    const QString bigRequest = requestText(QString(64 * 1024, u'n'));
    QObject::connect(&adapter, &Adapter::messageSent,
                     [&](const QString& token)
                     {
                         if (token == "never reading")
                             neverReading->socket.sendTextMessage(bigRequest);
                     });
    for (int i = 0; i < 4; ++i)
        neverReading->socket.sendTextMessage(bigRequest);
    // Five thousand at once, all on their way before the server reads any.
    constexpr int burst = 5000;
    QStringList asked;
    for (int i = 0; i < burst; ++i)
    {
        asked << QString::number(i);
        bursting->socket.sendTextMessage(requestText(asked.last()));
    }
    bursting->socket.flush();
    neverReading->socket.flush();
    // One request at a time, each once the last is answered.
    constexpr int turns = 20;
    QObject::connect(&waiting->socket, &QWebSocket::textMessageReceived,
                     [&]
                     {
                         if (waiting->ids.size() < turns)
                             waiting->socket.sendTextMessage(requestText("waiting"));
                     });
    waiting->socket.sendTextMessage(requestText("waiting"));

    int mostUnread = 0;
    bool heldBack = false;
    QObject::connect(&adapter, &Adapter::messageReceived,
                     [&]
                     {
                         if (!burstConnection)
                             return;
                         mostUnread = std::max(mostUnread, burstConnection->unreadRequests());
                         heldBack = heldBack || burstConnection->isHeldBack();
                     });

    // Once closed, it reads again, and finds its answers and then the close frame with the reason.
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.hasWarning("it does not read its messages!!"); }, longWait));
    neverReading->setReading(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return neverReading->closed; }, longWait));
    EXPECT_EQ(neverReading->socket.closeCode(), QWebSocketProtocol::CloseCodePolicyViolated);
    EXPECT_EQ(neverReading->socket.closeReason(), "it does not read its messages");
    EXPECT_GT(neverReading->ids.size(), 0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return bursting->ids.size() == burst || bursting->closed; }, longWait));
    EXPECT_EQ(bursting->ids, asked);
    EXPECT_FALSE(bursting->closed);
    EXPECT_EQ(bursting->socket.state(), QAbstractSocket::ConnectedState);
    // Held back while it had the most waiting, by what TCP lets the socket read: the server waited
    // with little more than its bound.
    EXPECT_TRUE(heldBack);
    EXPECT_LE(mostUnread, 2 * WebSocketConnection::maxUnreadRequests);
    ASSERT_TRUE(QTest::qWaitFor([&] { return waiting->ids.size() == turns; }, longWait));
    EXPECT_FALSE(waiting->closed);

    // And after it, still answered.
    bursting->socket.sendTextMessage(requestText("after"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bursting->ids.size() == burst + 1; }, longWait));
    EXPECT_EQ(bursting->ids.last(), "after");
    EXPECT_EQ(log.countWarnings("Plug-in connection closed: "), 1);
}

TEST_F(ServerTest, APlugInThatNeverReadsIsClosedWithItsUnsentBytesBounded)
{
    // A raw client that asks and asks and, after the handshake, reads nothing more: each request
    // carries a mebibyte of "Id", which every error reply sends back. It asks again whenever an
    // answer went out, so that it never has more waiting than can be served.
    QTcpSocket socket;
    openRawSocket(socket, port);
    ASSERT_FALSE(HasFailure());
    socket.setReadBufferSize(1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.connection(QString()) != nullptr; }, longWait));
    const QPointer<Connection> connection = server.connection(QString());

    const QByteArray request = requestText(QString(1024 * 1024, u'i')).toUtf8();
    const QByteArray frame = maskedFrame(request);
    // Twice what the server may hold, more than the system's socket buffers can take.
    const int requests = int(2 * WebSocketConnection::maxUnsentBytes / request.size());
    int written = 0;
    const auto ask = [&]
    {
        if (written < requests)
        {
            socket.write(frame);
            ++written;
        }
    };

    qint64 mostUnsent = 0;
    int replies = 0;
    QObject::connect(&adapter, &Adapter::messageSent,
                     [&]
                     {
                         ++replies;
                         mostUnsent = std::max(mostUnsent, connection->unsentBytes());
                         ask();
                     });
    QSignalSpy disconnected(&adapter, &Adapter::disconnected);
    vevo::testsupport::LogCapture log;
    for (int i = 0; i < 4; ++i)
        ask();

    ASSERT_TRUE(QTest::qWaitFor([&] { return disconnected.count() == 1 || replies == requests; }, longWait));
    EXPECT_EQ(disconnected.count(), 1) << replies << " of " << requests << " replies sent, "
                                       << (connection ? connection->unsentBytes() : -1) << " bytes unsent";
    EXPECT_LT(replies, requests);
    // Its answers waited once a mebibyte was unsent, and then it was closed.
    EXPECT_LE(mostUnsent, WebSocketConnection::maxUntakenToServe + request.size() + 64);
    EXPECT_TRUE(log.hasWarning("Plug-in connection closed: it does not read its messages!!"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return server.connection(QString()) == nullptr; }, longWait));
}

TEST_F(ServerTest, FloodingPlugInsThatNeverReadAreClosedWhileOneThatWaitsForItsAnswersIsAnswered)
{
    // Slowed down (the sanitizer build), the server holds the flooders back for seconds at a time,
    // mostly in the middle of a frame: they are still closed by it, for not reading, and told so.
    vevo::testsupport::LogCapture log;
    // Each sends without end and reads nothing; closed, it connects again. Their answers are long,
    // so that a few dozen unread ones fill the system's buffers: twenty served in turn on a loaded
    // machine each get a few dozen answers a second.
    std::vector<std::unique_ptr<Client>> flooders;
    for (int i = 0; i < 20; ++i)
        flooders.push_back(std::make_unique<Client>(QStringLiteral(VEVO_PLUGINAPI_FLOOD),
                                                    QStringList{"--port", port, "--seconds", "240"}));

    // The probe asks one thing at a time, and waits for each answer, while they go on.
    Client probe(QStringLiteral(VEVO_PLUGINAPI_PROBE), {"--port", port});
    QStringList answered;
    for (const QString& line : probe.finish())
        answered << line.section(u'\t', 0, 0);
    EXPECT_EQ(answered, (QStringList{"not-json", "no-version", "version-2", "kind-response", "unknown-method",
                                     "delay-250"}));
    // The flooders were served, held back and then closed, as they never read; the log tells the
    // first close of a spell in full and counts the others.
    int closes = 0;
    for (const auto& flooder : flooders)
    {
        EXPECT_TRUE(flooder->waitForOutput("closed ")) << flooder->output.toStdString();
        closes += int(flooder->output.count(QStringLiteral("closed ")));
    }
    const int told = log.countWarnings("Plug-in connection closed: ");
    EXPECT_GE(told, 1);
    EXPECT_EQ(log.countWarnings("Plug-in connection closed: it does not read its messages!!"), told);
    // Those of a spell that it did not tell in full, it counted.
    if (told < closes)
    {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return log.hasWarning("Plug-in connections closed in the last second: "); }, longWait));
    }
}

TEST_F(ServerTest, WhatWaitsIsBoundedOverAllConnectionsAndEveryReaderIsAnsweredWhole)
{
    // Six plug-ins that read their answers, each with less waiting than its own bound, but more
    // than all together may have: each is held back at its share, and none is closed.
    constexpr int plugIns = 6;
    constexpr int each = WebSocketConnection::maxUnreadRequests - 24;
    static_assert(plugIns * each > WebSocketServer::maxUnreadRequestsInAll + 1000);
    vevo::testsupport::LogCapture log;
    const QString request = requestText("burst");
    std::vector<std::unique_ptr<TestPlugIn>> sockets;
    for (int i = 0; i < plugIns; ++i)
        sockets.push_back(namedPlugIn(server, port, QString::number(i)));
    ASSERT_FALSE(HasFailure());
    int mostInAll = 0;
    QObject::connect(
        &adapter, &Adapter::messageReceived,
        [&]
        {
            int inAll = 0;
            for (int i = 0; i < plugIns; ++i)
            {
                if (auto* c = qobject_cast<WebSocketConnection*>(server.connection(QString::number(i))))
                    inAll += c->unreadRequests();
            }
            mostInAll = std::max(mostInAll, inAll);
        });
    // All of it is on its way before the server reads any.
    for (const auto& socket : sockets)
    {
        for (int k = 0; k < each; ++k)
            socket->socket.sendTextMessage(request);
        socket->socket.flush();
    }
    const auto settled = [&]
    {
        return std::all_of(sockets.begin(), sockets.end(),
                           [&](const auto& s) { return s->closed || s->ids.size() >= each; });
    };
    ASSERT_TRUE(QTest::qWaitFor(settled, longWait));
    for (int i = 0; i < plugIns; ++i)
    {
        EXPECT_FALSE(sockets[i]->closed) << i;
        EXPECT_EQ(sockets[i]->ids.size(), each) << i;
    }
    // What the sockets had read when they were held back comes on top of the shares.
    EXPECT_LE(mostInAll, WebSocketServer::maxUnreadRequestsInAll + plugIns * 64 * 1024 / request.size());
    EXPECT_EQ(log.countWarnings("Plug-in connection closed: "), 0);
    EXPECT_EQ(adapter.pendingRequestCount(), 0);
}

} // namespace
} // namespace Tavrin::Selvo::PluginApi

namespace Tavrin::Selvo::PluginApi
{
namespace
{

TEST_F(ServerTest, APlugInThatEndsItsSideAndTakesNoneOfItsShortAnswersIsClosedWith1008)
{
    // Short answers: the system's buffers at both ends take all of them without a byte waiting
    // here, and the plug-in still reads none of them. Its end is seen only once it is read again.
    vevo::testsupport::LogCapture log;
    QTcpSocket socket;
    openRawSocket(socket, port);
    ASSERT_FALSE(HasFailure());
    socket.setReadBufferSize(1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return server.connection(QString()) != nullptr; }, longWait));
    QSignalSpy disconnected(&adapter, &Adapter::disconnected);
    // More than it may have waiting, so that it is held back and its end is not read either.
    constexpr int requests = 3 * WebSocketConnection::maxUnreadRequests;
    socket.write(maskedFrame(requestText("short").toUtf8()).repeated(requests));
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket.bytesToWrite() == 0; }, longWait));
    ASSERT_EQ(::shutdown(int(socket.socketDescriptor()), SHUT_WR), 0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return log.hasWarning("it does not read its messages!!"); }, longWait));
    // Read at last: its answers, then the close frame with the reason.
    socket.setReadBufferSize(0);
    QByteArray received;
    QList<std::pair<int, QByteArray>> frames;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            received += socket.readAll();
            frames = serverFrames(received);
            return (!frames.isEmpty() && frames.last().first == 0x8) ||
                   socket.state() != QAbstractSocket::ConnectedState;
        },
        longWait));
    received += socket.readAll();
    frames = serverFrames(received);
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_GT(frames.size(), 1);
    EXPECT_LT(frames.size(), requests);
    ASSERT_EQ(frames.last().first, 0x8);
    const QByteArray close = frames.last().second;
    ASSERT_GE(close.size(), 2);
    EXPECT_EQ(quint8(close[0]) << 8 | quint8(close[1]), 1008);
    EXPECT_EQ(close.mid(2), "it does not read its messages");
    EXPECT_TRUE(QTest::qWaitFor([&] { return disconnected.count() == 1; }, longWait));
    EXPECT_TRUE(QTest::qWaitFor([this] { return server.connection(QString()) == nullptr; }, longWait));
}

TEST_F(ServerTest, APlugInThatGoesWhileHeldBackIsReportedGone)
{
    // Held back by long requests, mostly in the middle of a frame: one never reads and is killed,
    // one reads its answers and closes the connection itself behind the requests it sent.
    for (const bool killed : {true, false})
    {
        SCOPED_TRACE(killed ? "killed" : "closed");
        vevo::testsupport::LogCapture log;
        QSignalSpy disconnected(&adapter, &Adapter::disconnected);
        constexpr int burst = 3000;
        int served = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&adapter, &Adapter::messageReceived, &adapter, [&served] { ++served; });
        Client plugIn(killed ? QStringLiteral(VEVO_PLUGINAPI_FLOOD) : client(),
                      killed ? QStringList{"--port", port, "--seconds", "240", "--id-bytes", "8192"}
                             : QStringList{"burst-close", port, QString::number(burst)});
        ASSERT_TRUE(QTest::qWaitFor([this] { return server.connection(QString()) != nullptr; }, longWait));
        const QPointer<WebSocketConnection> connection =
            qobject_cast<WebSocketConnection*>(server.connection(QString()));
        ASSERT_TRUE(connection);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !connection || connection->isHeldBack(); }, longWait));
        ASSERT_TRUE(connection);
        if (killed)
            plugIn.process.kill();
        else
            EXPECT_EQ(plugIn.finish(), QStringList{"closed 1000"});

        ASSERT_TRUE(QTest::qWaitFor([&] { return disconnected.count() == 1; }, longWait));
        EXPECT_TRUE(QTest::qWaitFor([&] { return connection.isNull(); }, longWait));
        EXPECT_EQ(server.connection(QString()), nullptr);
        if (!killed)
        {
            // What it sent before its close was all served, though the answers that were due once
            // its close had come were not sent.
            EXPECT_EQ(served, burst);
            EXPECT_EQ(log.countWarnings("Plug-in connection closed: "), 0);
        }
        // Qt's web socket has its wait for the rest of a frame where the server looks for it.
        EXPECT_FALSE(log.hasWarning("wait for the rest of a frame was not found"));
        QObject::disconnect(counting);
    }
}

// The server's clock, moved on by the test: each step is a short spell of serving time, and a jump
// is a stall of the program itself.
struct StepClock
{
    explicit StepClock(WebSocketServer& server)
    {
        server.setClock([this] { return now; });
    }
    void step() { now += std::chrono::milliseconds(20); }

    std::chrono::nanoseconds now{std::chrono::hours(1)};
};

// A plug-in over a plain socket that reads nothing after the handshake, and its connection there.
struct NeverReader
{
    NeverReader(WebSocketServer& server, const QString& port)
    {
        openRawSocket(socket, port);
        socket.setReadBufferSize(1);
        EXPECT_TRUE(QTest::qWaitFor([&] { return server.connection(QString()) != nullptr; }, longWait));
        connection = qobject_cast<WebSocketConnection*>(server.connection(QString()));
        EXPECT_TRUE(connection);
    }
    // Requests whose answers, which send the "Id" back, are about this long.
    void ask(int requests, int answerBytes)
    {
        for (int i = 0; i < requests; ++i)
            socket.write(
                maskedFrame(requestText(QString::number(asked++) + QString(answerBytes, u'a')).toUtf8()));
    }
    bool atTheBound() const
    {
        return connection && connection->unreadRequests() > 0 &&
               connection->untakenBytes() > WebSocketConnection::maxUntakenToServe;
    }
    bool closed() const { return !connection || connection->isDropped(); }

    QTcpSocket socket;
    QPointer<WebSocketConnection> connection;
    int asked = 0;
};

TEST_F(ServerTest, APlugInThatTakesNothingAtTheBoundIsClosedAfterFiveSecondsOfServingTimeNotOfAStall)
{
    StepClock clock(server);
    for (const bool stalled : {false, true})
    {
        SCOPED_TRACE(stalled ? "the program stalled" : "served throughout");
        vevo::testsupport::LogCapture log;
        NeverReader plugIn(server, port);
        ASSERT_FALSE(HasFailure());
        // Its taking is timed from its first answer.
        const std::chrono::nanoseconds asked = clock.now;
        plugIn.ask(40, 2048);
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                clock.step();
                return plugIn.atTheBound() || plugIn.closed();
            },
            longWait));
        if (stalled)
        {
            // Judged for a second, then ten seconds in which nothing was served count as hardly any.
            const auto servedFor = [&](std::chrono::seconds time)
            {
                return QTest::qWaitFor(
                    [&]
                    {
                        clock.step();
                        return clock.now - asked >= time || plugIn.closed();
                    },
                    longWait);
            };
            ASSERT_TRUE(servedFor(std::chrono::seconds(1)));
            clock.now += std::chrono::seconds(10);
            ASSERT_TRUE(servedFor(std::chrono::seconds(14)));
            EXPECT_FALSE(plugIn.closed());
        }
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                clock.step();
                return plugIn.closed();
            },
            longWait));
        EXPECT_GE(clock.now - asked, WebSocketConnection::readTimeout +
                                         (stalled ? std::chrono::seconds(10) : std::chrono::seconds(0)));
        EXPECT_TRUE(log.hasWarning("Plug-in connection closed: it does not read its messages!!"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.connection(QString()) == nullptr; }, longWait));
    }
}

TEST_F(ServerTest, APlugInBusySendingForLongerThanTheTimeOutIsNotCutAndGetsEveryAnswer)
{
    // It sends, and reads nothing while it does, for twice the time-out: as a plug-in does whose
    // sending loop does not give way to its reading until its socket is full.
    StepClock clock(server);
    vevo::testsupport::LogCapture log;
    NeverReader plugIn(server, port);
    ASSERT_FALSE(HasFailure());
    const std::chrono::nanoseconds start = clock.now;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            clock.step();
            plugIn.ask(1, 1024);
            return clock.now - start >= 2 * WebSocketConnection::readTimeout || plugIn.closed();
        },
        longWait));
    ASSERT_FALSE(plugIn.closed());
    EXPECT_TRUE(plugIn.atTheBound());

    // Then it reads, and everything comes, in order, and no close.
    plugIn.socket.setReadBufferSize(0);
    QByteArray received;
    QList<std::pair<int, QByteArray>> frames;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            clock.step();
            received += plugIn.socket.readAll();
            frames = serverFrames(received);
            return frames.size() >= plugIn.asked || plugIn.closed();
        },
        longWait));
    EXPECT_FALSE(plugIn.closed());
    ASSERT_EQ(frames.size(), plugIn.asked);
    for (int i = 0; i < plugIn.asked; ++i)
    {
        ASSERT_EQ(frames[i].first, 0x1) << i;
        const QString id = QJsonDocument::fromJson(frames[i].second).object().value("Id").toString();
        ASSERT_TRUE(id.startsWith(QString::number(i) + 'a')) << i;
    }
    EXPECT_EQ(log.countWarnings("Plug-in connection closed: "), 0);
}

TEST_F(ServerTest, ABurstTakesItsTurnsBesideAnotherPlugInsRequestsAndStarvesThemOfNone)
{
    // Both send theirs at once: while both have requests waiting, they are served one each in turn.
    // The other's answers are too few ever to bring it to its bound of answers not taken.
    const auto bursting = namedPlugIn(server, port, "bursting");
    const auto other = namedPlugIn(server, port, "other");
    ASSERT_FALSE(HasFailure());
    const QPointer<WebSocketConnection> burstConnection =
        qobject_cast<WebSocketConnection*>(server.connection("bursting"));
    const QPointer<WebSocketConnection> otherConnection =
        qobject_cast<WebSocketConnection*>(server.connection("other"));
    ASSERT_TRUE(burstConnection && otherConnection);
    constexpr int burst = 3000;
    constexpr int others = 50;
    QStringList asked, otherAsked;
    for (int i = 0; i < burst; ++i)
    {
        asked << QString::number(i);
        bursting->socket.sendTextMessage(requestText(asked.last()));
    }
    for (int i = 0; i < others; ++i)
    {
        otherAsked << "o" + QString::number(i);
        other->socket.sendTextMessage(requestText(otherAsked.last()));
    }
    bursting->socket.flush();
    other->socket.flush();

    // A request of the burst served after another of it, though the other plug-in had one waiting
    // all along and could be served, took that one's turn.
    QString last;
    bool otherWaited = false;
    int turnsTaken = 0, servedBoth = 0;
    QObject::connect(&adapter, &Adapter::messageReceived,
                     [&](const QString& token)
                     {
                         const bool otherWaits =
                             otherConnection && otherConnection->unreadRequests() > 0 &&
                             otherConnection->untakenBytes() <= WebSocketConnection::maxUntakenToServe;
                         if (token == "bursting" && last == "bursting" && otherWaited && otherWaits)
                             ++turnsTaken;
                         if (otherWaits && burstConnection && burstConnection->unreadRequests() > 0)
                             ++servedBoth;
                         last = token;
                         otherWaited = otherWaits;
                     });
    ASSERT_TRUE(QTest::qWaitFor([&] { return bursting->ids.size() == burst && other->ids.size() == others; },
                                longWait));
    EXPECT_EQ(bursting->ids, asked);
    EXPECT_EQ(other->ids, otherAsked);
    EXPECT_GT(servedBoth, 0);
    EXPECT_EQ(turnsTaken, 0);
}

} // namespace
} // namespace Tavrin::Selvo::PluginApi
