/*
 * Runs one WebSocket listener, plain or TLS, on a worker QThread whose event loop drives the
 * server, its sockets and their timers. start() creates the thread and a host object living on it,
 * then binds the listener in a blocking call there, so the port or the failure is known on return.
 * serve() gives each connection its own MessageSession, held by the lambdas attached to the
 * socket, which send the session's replies straight back. The atomic silent flag is shared between
 * the caller's thread and this one. The destructor deletes the host on its own thread before
 * stopping it.
 */
#include "WebSocketEndpoint.h"

#include "MessageSession.h"
#include "PingAnswers.h"

#include "relay/peer/PeerBase.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>
#include <QtWebSockets/QWebSocket>
#include <QtWebSockets/QWebSocketServer>

namespace RelayStandin
{

using namespace Relay::Beam::Internal;

namespace
{
void ensureApplication()
{
    // Qt's threads and sockets want an application object; the stand-in never runs its loop.
    if (QCoreApplication::instance())
        return;
    // QCoreApplication keeps references to argc and argv, so they must outlive it and cannot be
    // ordinary locals.
    static int argc = 1;
    static char name[] = "vevo_relay_standin";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* application = new QCoreApplication(argc, argv);
    (void)application;
}

// Sets `configuration` only on success; every failure fills `error` and leaves it untouched.
bool loadTls(const Options& options, QSslConfiguration& configuration, std::string& error)
{
    QFile certificateFile(QString::fromStdString(options.wssCertificate));
    QFile keyFile(QString::fromStdString(options.wssKey));
    if (!certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
    {
        error = "cannot read the certificate or the key";
        return false;
    }
    // fromData returns every certificate in the file; the server's own must come first, followed
    // by its intermediates.
    const QList<QSslCertificate> chain = QSslCertificate::fromData(certificateFile.readAll(), QSsl::Pem);
    const QByteArray keyBytes = keyFile.readAll();
    // QSslKey must be told the algorithm, so RSA is tried first and EC if that gives a null key.
    // The bytes are kept because a second readAll() would find the file at its end.
    QSslKey key(keyBytes, QSsl::Rsa, QSsl::Pem);
    if (key.isNull())
        key = QSslKey(keyBytes, QSsl::Ec, QSsl::Pem);
    if (chain.isEmpty() || key.isNull())
    {
        error = "the certificate or the key is not PEM";
        return false;
    }
    configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(chain);
    configuration.setPrivateKey(key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return true;
}

void serve(QWebSocket* socket, const std::shared_ptr<std::atomic<bool>>& silent, const char* transport)
{
    auto session = std::make_shared<MessageSession>();
    session->setTransport(transport);
    const auto send = [socket](const std::vector<Reply>& replies)
    {
        for (const Reply& reply : replies)
            socket->sendBinaryMessage(QByteArray(reinterpret_cast<const char*>(reply.message.data()),
                                                 qsizetype(reply.message.size())));
    };
    // The address carried what a TCP client's init request says; the session learns the
    // serialisation protocol from an init head of that version and answers with the init response.
    const bool v16 = socket->subprotocol() == QStringLiteral("GpBinaryV16");
    // "GpBinaryV16" makes the last byte 6; any other subprotocol, or none, makes it 8.
    const uint8_t init[] = {MessageFrame::MAGIC, MessageType::INIT, 1, uint8_t(v16 ? 6 : 8)};
    std::vector<Reply> replies;
    // The session takes the init even in silence; only the response is held back.
    session->handle(init, sizeof init, true, replies);
    if (!silent->load())
        send(replies);
    QObject::connect(
        socket, &QWebSocket::binaryMessageReceived, socket,
        [session, silent, send](const QByteArray& message)
        {
            if (silent->load())
                return;
            const auto* bytes = reinterpret_cast<const uint8_t*>(message.constData());
            std::vector<uint8_t> answer;
            // Tried before the session, so a ping answered here never reaches handle(). It needs
            // the serialisation protocol that the init above gave the session.
            if (webSocketPingAnswer(session->serializationProtocol(), bytes, size_t(message.size()), answer))
            {
                send({Reply{answer, true}});
                return;
            }
            std::vector<Reply> replies;
            session->handle(bytes, size_t(message.size()), true, replies);
            send(replies);
        });
    // Events of a game room's other players wait in the session's outbox.
    auto* outbox = new QTimer(socket);
    QObject::connect(outbox, &QTimer::timeout, socket,
                     [session, silent, send]
                     {
                         // Taken even in silence and then discarded, so events do not pile up in
                         // the outbox.
                         const std::vector<Reply> pushed = session->takePushed();
                         if (!silent->load())
                             send(pushed);
                     });
    outbox->start(1);
    // Deleting the socket also ends its timer and lambdas, and with them the session. It is
    // deferred because the socket is still emitting the signal.
    QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
}
} // namespace

WebSocketEndpoint::~WebSocketEndpoint()
{
    // Null when start() returned before creating the thread.
    if (!mpThread)
        return;
    QObject* host = mpHost;
    // The server, sockets and timers under the host belong to this thread and must be deleted on
    // it. The call needs a running event loop, so it comes before quit().
    QMetaObject::invokeMethod(
        host, [host] { delete host; }, Qt::BlockingQueuedConnection);
    mpThread->quit();
    mpThread->wait();
    delete mpThread;
}

bool WebSocketEndpoint::start(const Options& options, std::string& error)
{
    // Counts as success: no thread is made, the port stays 0 and the caller goes on to its other
    // endpoints.
    if (mSecure && (options.wssCertificate.empty() || options.wssKey.empty()))
        return true;
    ensureApplication();
    QSslConfiguration tls;
    if (mSecure && !loadTls(options, tls, error))
        return false;
    mpThread = new QThread();
    mpHost = new QObject();
    mpHost->moveToThread(mpThread);
    mpThread->start();
    const uint16_t wanted = mSecure ? options.wssPort : options.wsPort;
    const QHostAddress address(QString::fromStdString(options.bindAddress));
    const bool secure = mSecure;
    QObject* host = mpHost;
    auto silent = mSilent;
    // protocol() returns a string literal, so the pointer stays valid for connections accepted
    // long after start() returns.
    const char* transport = protocol();
    QString failure;
    uint16_t bound = 0;
    // Capturing by reference works because this frame waits until the lambda has finished. The
    // newConnection lambda inside outlives the frame and therefore copies what it needs.
    QMetaObject::invokeMethod(
        host,
        [&]
        {
            auto* server = new QWebSocketServer(
                QStringLiteral("vevo_relay_standin"),
                secure ? QWebSocketServer::SecureMode : QWebSocketServer::NonSecureMode, host);
            server->setSupportedSubprotocols({QStringLiteral("GpBinaryV18"), QStringLiteral("GpBinaryV16")});
            if (secure)
                server->setSslConfiguration(tls);
            if (!server->listen(address, wanted))
            {
                failure = server->errorString();
                return;
            }
            // Asked of the server because a wanted port of 0 lets the system choose one.
            bound = server->serverPort();
            QObject::connect(server, &QWebSocketServer::newConnection, server,
                             [server, silent, transport]
                             {
                                 while (QWebSocket* socket = server->nextPendingConnection())
                                     serve(socket, silent, transport);
                             });
        },
        Qt::BlockingQueuedConnection);
    // The thread and host stay in place after a failed listen; the destructor clears them away.
    if (!failure.isEmpty())
    {
        error = "cannot listen: " + failure.toStdString();
        return false;
    }
    mPort = bound;
    return true;
}

} // namespace RelayStandin
