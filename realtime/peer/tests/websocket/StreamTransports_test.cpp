// The stream transports against the relay stand-in: one table of protocols through the public peer
// (TCP, WebSocket, WebSocket over TLS with a certificate from a CA the test makes, and reliable UDP
// beside them), and the WebSocket connection's own order of events, early sends and server closes.

#include "../PeerRecorder.h"
#include "../RelayStandin.h"

#include "relay/peer/BeamPeer.h"
#include "relay/peer/StatusCode.h"
#include "relay/peer/TPeer.h"
#include "relay/peer/WebSocketConnect.h"

#include "relay/common/MemoryManagement.h"

#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QSslConfiguration>

#include <algorithm>
#include <iterator>
#include <memory>

using namespace Relay::Beam;
using namespace Relay::Beam::Internal;
using PeerTesting::PeerRecorder;
using PeerTesting::RelayStandin;
using Relay::Common::JString;
namespace MM = Relay::Common::MemoryManagement;
namespace Helpers = Relay::Common::Helpers;

namespace
{
// A CA, and a certificate it signed for 127.0.0.1, made with the openssl command; the CA is trusted
// through Qt's default TLS configuration of this process, and the stand-in serves the certificate.
class TestCertificates
{
public:
    static TestCertificates& get()
    {
        static TestCertificates certificates;
        return certificates;
    }
    bool ok() const { return mOk; }
    std::string certificate() const { return mDir.filePath(QStringLiteral("server.pem")).toStdString(); }
    std::string key() const { return mDir.filePath(QStringLiteral("server.key")).toStdString(); }
    std::string untrustedCertificate() const
    {
        return mDir.filePath(QStringLiteral("untrusted.pem")).toStdString();
    }
    std::string untrustedKey() const { return mDir.filePath(QStringLiteral("untrusted.key")).toStdString(); }

private:
    TestCertificates()
    {
        const QString ec = QStringLiteral("ec");
        const QString curve = QStringLiteral("ec_paramgen_curve:prime256v1");
        mOk = run({"req", "-x509", "-newkey", ec, "-pkeyopt", curve, "-nodes", "-keyout", path("ca.key"),
                   "-out", path("ca.pem"), "-days", "2", "-subj", "/CN=Relay Test CA"}) &&
              run({"req", "-newkey", ec, "-pkeyopt", curve, "-nodes", "-keyout", path("server.key"), "-out",
                   path("server.csr"), "-subj", "/CN=127.0.0.1"});
        QFile extensions(path("server.ext"));
        mOk = mOk && extensions.open(QIODevice::WriteOnly) &&
              extensions.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n") > 0;
        extensions.close();
        // Signed by nobody the process trusts, for the same address.
        mOk = mOk && run({"req", "-x509", "-newkey", ec, "-pkeyopt", curve, "-nodes", "-keyout",
                          path("untrusted.key"), "-out", path("untrusted.pem"), "-days", "2", "-subj",
                          "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
        mOk = mOk && run({"x509", "-req", "-in", path("server.csr"), "-CA", path("ca.pem"), "-CAkey",
                          path("ca.key"), "-CAcreateserial", "-out", path("server.pem"), "-days", "2",
                          "-extfile", path("server.ext")});
        if (!mOk)
            return;
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        mOk = configuration.addCaCertificates(path("ca.pem"));
        QSslConfiguration::setDefaultConfiguration(configuration);
    }
    QString path(const char* name) const { return mDir.filePath(QString::fromUtf8(name)); }
    static bool run(const QStringList& arguments)
    {
        QProcess openssl;
        openssl.start(QStringLiteral(OPENSSL_PROGRAM), arguments);
        return openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit &&
               openssl.exitCode() == 0;
    }

    QTemporaryDir mDir;
    bool mOk = false;
};

std::unique_ptr<RelayStandin> startStandin()
{
    const TestCertificates& tls = TestCertificates::get();
    return std::make_unique<RelayStandin>(
        std::vector<std::string>{"--wss-cert", tls.certificate(), "--wss-key", tls.key()});
}

struct Protocol
{
    const char* name;
    unsigned char code;
    const char* scheme;
};

class OpenBeamPeer : public BeamPeer
{
public:
    using BeamPeer::BeamPeer;
    using BeamPeer::getPeerBase;
};

// A peer on one protocol through the public interface, connected to the stand-in.
struct StreamPeer
{
    StreamPeer(const Protocol& protocol, RelayStandin& standin) : peer(listener, protocol.code, 1)
    {
        const std::string address = protocol.scheme + standin.address(protocol.name);
        connected =
            peer.connect(JString(address.c_str()), JString(L"vevo-test")) &&
            serviceUntil(
                [&] { return listener.saw(StatusCode::Connect) || listener.saw(StatusCode::Disconnect); }) &&
            listener.saw(StatusCode::Connect);
    }
    bool serviceUntil(const std::function<bool()>& done)
    {
        return PeerTesting::serviceUntil([this] { peer.service(); }, done);
    }
    bool send(int value, bool encrypt)
    {
        OperationRequest request(11);
        request.getParameters().getHashtable().put((unsigned char)1, value);
        return peer.opCustom(request, true, 0, encrypt);
    }

    PeerRecorder listener;
    OpenBeamPeer peer;
    bool connected = false;
};

// The WebSocket addresses carry another scheme or none: the peer puts its own in front. Reliable
// UDP goes through the same public peer for comparison.
const Protocol PROTOCOLS[] = {
    {"tcp", ConnectionProtocol::TCP, ""},
    {"ws", ConnectionProtocol::WS, ""},
    {"wss", ConnectionProtocol::WSS, "https://"},
    {"udp", ConnectionProtocol::UDP, ""},
};
} // namespace

TEST(PeerProtocols, RoundTripsKeyExchangeAndTimeOutOnEveryProtocol)
{
    ASSERT_TRUE(TestCertificates::get().ok());
    for (const Protocol& protocol : PROTOCOLS)
    {
        SCOPED_TRACE(protocol.name);
        auto standin = startStandin();
        ASSERT_TRUE(standin->ready());
        ASSERT_NE(standin->address(protocol.name), "127.0.0.1:0");
        StreamPeer c(protocol, *standin);
        ASSERT_TRUE(c.connected);
        EXPECT_EQ(c.peer.getPeerBase().getIsConnectionSecure(), protocol.code == ConnectionProtocol::WSS);

        // 1000 operations come back in the order they left.
        for (int i = 0; i < 1000; ++i)
        {
            ASSERT_TRUE(c.send(i, false));
            if (i % 50 == 0)
                c.peer.service();
        }
        ASSERT_TRUE(c.serviceUntil([&] { return c.listener.responses.size() >= 1000; }));
        std::vector<int> expected(1000);
        for (int i = 0; i < 1000; ++i)
            expected[size_t(i)] = i;
        EXPECT_EQ(c.listener.responseValues, expected);

        // The key exchange, then an encrypted operation (on TLS the body goes clear inside it).
        ASSERT_TRUE(c.peer.establishEncryption());
        ASSERT_TRUE(c.serviceUntil([&] { return c.listener.saw(StatusCode::EncryptionEstablished); }));
        ASSERT_TRUE(c.send(424242, true));
        ASSERT_TRUE(c.serviceUntil([&] { return c.listener.responses.size() == 1001; }));
        EXPECT_EQ(c.listener.responseValues.back(), 424242);
        EXPECT_FALSE(c.listener.saw(StatusCode::EncryptionFailedToEstablish));

        // A stand-in that stops answering ends the connection by the receive time-out.
        c.peer.setDisconnectTimeout(1500);
        standin->pause();
        ASSERT_TRUE(c.serviceUntil([&] { return c.listener.saw(StatusCode::Disconnect); }));
        EXPECT_TRUE(c.listener.saw(StatusCode::TimeoutDisconnect))
            << ::testing::PrintToString(c.listener.statuses) << " " << standin->fate();
        EXPECT_EQ(c.peer.getPeerState(), PeerState::DISCONNECTED);
    }
}

namespace
{
// Records the order of a bare connection's reports.
class EventOrder : public BeamConnectListener
{
public:
    void onConnect(int errorCode) override { events.push_back("connect " + std::to_string(errorCode)); }
    void onReceiveData(const unsigned char*, int length, int errorCode) override
    {
        events.push_back("data " + std::to_string(length) + " " + std::to_string(errorCode));
    }
    void onSendCommands(int errorCode) override { events.push_back("send " + std::to_string(errorCode)); }
    std::vector<std::string> events;
};
} // namespace

TEST(WebSocketConnect, EarlySendsFailAndDataComesAfterTheConnect)
{
    auto standin = startStandin();
    ASSERT_TRUE(standin->ready());
    EventOrder order;
    Relay::Common::Logger logger{Relay::Common::DebugLevel::WARNINGS};
    BeamConnect* connection = createWebSocketConnect(order, logger, VersionInfo(7, 1));
    const std::string address = "ws://" + standin->address("ws");
    ASSERT_TRUE(connection->startConnection(JString(address.c_str()), JString(L"vevo-test")));
    EXPECT_FALSE(connection->startConnection(JString(address.c_str()), JString(L"vevo-test")));
    const unsigned char bytes[] = {0xF3, 0x02, 0x01, 0x00};
    EXPECT_EQ(connection->sendPackage(bytes, 4), ConnectResult::CONNECTION_LOST);

    // The stand-in sends the init response as soon as the client is connected; both events wait in
    // the queue until service, which hands the connect over first.
    ASSERT_TRUE(PeerTesting::serviceUntil([] {}, [&] { return connection->getBytesIn() > 0; }));
    connection->service();
    EXPECT_EQ(order.events, (std::vector<std::string>{"connect 0", "send 540", "data 2 0"}));

    // A send once connected is reported done, once; the stand-in's answer to it may come in the
    // same services, before or after that report, as the socket's thread saw them.
    order.events.clear();
    EXPECT_EQ(connection->sendPackage(bytes, 4), 0);
    ASSERT_TRUE(PeerTesting::serviceUntil(
        [&] { connection->service(); },
        [&] { return std::find(order.events.begin(), order.events.end(), "send 0") != order.events.end(); }));
    std::vector<std::string> sends;
    std::copy_if(order.events.begin(), order.events.end(), std::back_inserter(sends),
                 [](const std::string& event) { return event.rfind("data ", 0) != 0; });
    EXPECT_EQ(sends, std::vector<std::string>{"send 0"}) << ::testing::PrintToString(order.events);
    EXPECT_EQ(connection->getBytesOut(), 4);
    connection->stopConnection();
    EXPECT_EQ(connection->getState(), BeamConnect::IDLE);
    connection->release();

    // An address that makes no URL is refused, and the connection stays refused.
    BeamConnect* broken = createWebSocketConnect(order, logger, VersionInfo(7, 1));
    EXPECT_FALSE(broken->startConnection(JString(L"ws://bad host:9090"), JString(L"vevo-test")));
    EXPECT_FALSE(broken->startConnection(JString(address.c_str()), JString(L"vevo-test")));
    broken->release();
}

TEST(WebSocketConnect, AServerCloseOrRefusalReachesThePeer)
{
    auto standin = startStandin();
    ASSERT_TRUE(standin->ready());
    StreamPeer c(PROTOCOLS[1], *standin);
    EXPECT_EQ(std::string(Relay::Common::UTF8String(c.peer.getServerAddress()).cstr()),
              "ws://" + standin->address("ws"));
    ASSERT_TRUE(c.connected);
    const std::string address = "ws://" + standin->address("ws");
    standin.reset();
    ASSERT_TRUE(c.serviceUntil([&] { return c.listener.saw(StatusCode::Disconnect); }));
    EXPECT_TRUE(c.listener.saw(StatusCode::InternalReceiveException));

    // Nothing listens there any more: the connect fails at once instead of waiting for ever.
    c.listener.statuses.clear();
    ASSERT_TRUE(c.peer.connect(JString(address.c_str()), JString(L"vevo-test")));
    ASSERT_TRUE(c.serviceUntil([&] { return c.listener.saw(StatusCode::Disconnect); }));
    EXPECT_TRUE(c.listener.saw(StatusCode::ExceptionOnConnect));
}

TEST(WebSocketConnect, ACertificateNoTrustedAuthoritySignedIsRefused)
{
    const TestCertificates& tls = TestCertificates::get();
    ASSERT_TRUE(tls.ok());
    RelayStandin standin({"--wss-cert", tls.untrustedCertificate(), "--wss-key", tls.untrustedKey()});
    ASSERT_TRUE(standin.ready());
    PeerRecorder listener;
    Relay::Common::Logger logger{Relay::Common::DebugLevel::WARNINGS};
    Helpers::SharedPointer<PeerData> data(MM::newObject<PeerData>(&listener, 1, false));
    TPeer* peer = MM::newObject<TPeer>(data, logger, ConnectionProtocol::WSS);
    const std::string address = "wss://" + standin.address("wss");
    ASSERT_TRUE(peer->connect(JString(address.c_str()), JString(L"vevo-test"), Relay::Common::Object()));
    EXPECT_TRUE(PeerTesting::serviceUntil([&] { peer->service(); },
                                          [&] { return listener.saw(StatusCode::Disconnect); }));
    EXPECT_TRUE(listener.saw(StatusCode::ExceptionOnConnect));
    EXPECT_FALSE(listener.saw(StatusCode::Connect));
    peer->release();
}

TEST(StreamTransports, PlainAndSecureWebSocketShareOneStreamPeer)
{
    auto standin = startStandin();
    ASSERT_TRUE(standin->ready());
    StreamPeer c(PROTOCOLS[1], *standin);
    ASSERT_TRUE(c.connected);
    const PeerBase* core = &c.peer.getPeerBase();
    c.peer.disconnect();
    c.peer.setConnectionProtocol(ConnectionProtocol::WSS);
    ASSERT_TRUE(c.peer.connect(JString(("ws://" + standin->address("wss")).c_str()), JString(L"vevo-test")));
    EXPECT_EQ(&c.peer.getPeerBase(), core);
    EXPECT_EQ(std::string(Relay::Common::UTF8String(c.peer.getServerAddress()).cstr()),
              "wss://" + standin->address("wss"));
    c.listener.statuses.clear();
    ASSERT_TRUE(c.serviceUntil([&] { return c.listener.saw(StatusCode::Connect); }));
    EXPECT_TRUE(c.peer.getPeerBase().getIsConnectionSecure());
}

TEST(StreamTransports, AWebSocketPeerPingsOverUdpOnTheFallbackPort)
{
    // The ping drops the address's port for the UDP one, so this stand-in needs that port. It
    // listens on a loopback address of this test's own, where no relay a program beside the test
    // runs (on 127.0.0.1) holds the port; another run of this test may hold it for a moment.
    std::unique_ptr<RelayStandin> standin;
    for (int attempt = 0; attempt < 300 && !(standin && standin->ready()); ++attempt)
    {
        if (attempt)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        standin = std::make_unique<RelayStandin>(
            std::vector<std::string>{"--bind", "127.0.5.55", "--udp-port", "5055"});
    }
    ASSERT_TRUE(standin->ready());
    StreamPeer c(PROTOCOLS[1], *standin);
    ASSERT_TRUE(c.connected);
    c.peer.pingServer(JString(("ws://" + standin->address("ws")).c_str()), 2);
    ASSERT_TRUE(c.serviceUntil([&] { return c.listener.pingTimes.size() == 2; }));
    for (unsigned int time : c.listener.pingTimes)
        EXPECT_LT(time, 800u);
    EXPECT_EQ(c.listener.pingAddresses[0], "ws://" + standin->address("ws"));
}
