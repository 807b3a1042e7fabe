/*
 * Tests the UDP connection and its send buffers against real sockets on the loopback interface. A
 * RecordingListener collects what the connection reports, serviceUntil drives service() until an
 * expected report is there, and UdpServer plays the remote end on the test's own thread. The tests
 * start a connection, wait for onConnect, exchange datagrams, then stop and release it. Address
 * parsing and the buffers are tested without any traffic.
 */
#include "relay/peer/BeamConnect.h"

#include "relay/common/MemoryManagement.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <functional>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace Relay::Beam::Internal;
using Relay::Common::JString;
namespace MM = Relay::Common::MemoryManagement;

namespace
{
// Sorts the reports into vectors so that tests can compare both their values and their number. It
// has to outlive the connection that reports to it.
class RecordingListener : public BeamConnectListener
{
public:
    void onConnect(int errorCode) override { connects.push_back(errorCode); }
    void onReceiveData(const unsigned char* data, int length, int errorCode) override
    {
        // The error code decides, not the length: an empty datagram without an error is stored in
        // received as an empty vector.
        if (errorCode == 0)
            received.emplace_back(data, data + length);
        else
            receiveErrors.push_back(errorCode);
    }
    void onSendCommands(int errorCode) override { sends.push_back(errorCode); }

    std::vector<int> connects;
    std::vector<std::vector<unsigned char>> received;
    std::vector<int> receiveErrors;
    std::vector<int> sends;
};

// Exposes the parser, which is otherwise only reached through startConnection.
class ParsingConnect : public EnetConnect
{
public:
    using EnetConnect::EnetConnect;
};

// Services until `done` holds or 30 s pass; the loop yields between rounds.
bool serviceUntil(BeamConnect& connection, const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is tested before the first service() call, so one that already holds returns
    // true without servicing.
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        connection.service();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// A UDP socket on the loopback address of one family, with a port picked by the system so that
// parallel test runs do not collide.
struct UdpServer
{
    explicit UdpServer(int family)
    {
        fd = ::socket(family, SOCK_DGRAM, 0);
        if (family == AF_INET)
        {
            // The zeroed structure leaves the port at 0, which asks the system for a free one;
            // getsockname then reads back which port it chose.
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            bound = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
            socklen_t len = sizeof a;
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
            port = ntohs(a.sin_port);
        }
        else
        {
            sockaddr_in6 a{};
            a.sin6_family = AF_INET6;
            a.sin6_addr = in6addr_loopback;
            // Fails on a machine without IPv6 loopback, which the tests read from bound.
            bound = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
            socklen_t len = sizeof a;
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
            port = ntohs(a.sin6_port);
        }
    }
    ~UdpServer() { ::close(fd); }
    // Receives one datagram (10 s at most) and answers it with `reply`.
    std::vector<unsigned char> receiveAndAnswer(const std::vector<unsigned char>& reply)
    {
        pollfd p{fd, POLLIN, 0};
        // On a timeout no reply is sent and the empty result fails the caller's comparison instead
        // of blocking the test.
        if (::poll(&p, 1, 10000) != 1)
            return {};
        unsigned char buffer[2048];
        sockaddr_storage from{};
        socklen_t len = sizeof from;
        // The sender's address is kept because the reply has to go back to the port the client's
        // socket was given.
        const ssize_t n = ::recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &len);
        ::sendto(fd, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
        // A failed receive returns -1, which is turned into an empty result rather than a negative
        // range.
        return std::vector<unsigned char>(buffer, buffer + (n > 0 ? n : 0));
    }
    int fd;
    bool bound = false;
    uint16_t port = 0;
};
} // namespace

TEST(BeamConnect, AddressForms)
{
    struct Case
    {
        const wchar_t* address;
        const char* host;
        uint16_t port;
    };
    // Covers a missing port, which becomes 5055, a scheme that is cut off, and IPv6 hosts, whose
    // brackets are removed so that their own colons are not taken for a port separator.
    const Case cases[] = {
        {L"relay.example.org:5056", "relay.example.org", 5056},
        {L"udp://relay.example.org", "relay.example.org", 5055},
        {L"localhost:7000", "localhost", 7000},
        {L"[::1]:5055", "::1", 5055},
        {L"[::1]", "::1", 5055},
        {L"plainhost", "plainhost", 5055},
    };
    RecordingListener listener;
    for (const Case& c : cases)
    {
        ParsingConnect connection(listener);
        connection.convertAddressToHostnameAndPort(JString(c.address));
        EXPECT_EQ(connection.getHostName(), c.host) << c.host;
        EXPECT_EQ(connection.getPort(), c.port) << c.host;
    }
}

TEST(BeamConnect, EmptyAddressAndUnresolvableHostFail)
{
    RecordingListener listener;
    EnetConnect* connection = MM::newObject<EnetConnect>(listener);
    EXPECT_FALSE(connection->startConnection(JString(), JString()));
    EXPECT_EQ(connection->getLastError(), ConnectResult::EMPTY_ADDRESS);
    // Although the start was refused, the failure is also reported through the listener, and it
    // arrives with service().
    connection->service();
    EXPECT_EQ(listener.connects, std::vector<int>{-1});

    // Without this the -1 of the first attempt would end the wait at once and hide the second
    // result.
    listener.connects.clear();
    // The start succeeds because the name is resolved later; the failure follows through
    // service(). The top-level name "invalid" is reserved, so it does not resolve.
    EXPECT_TRUE(connection->startConnection(JString(L"no-such-host.invalid:5055"), JString()));
    EXPECT_TRUE(serviceUntil(*connection, [&] { return !listener.connects.empty(); }));
    EXPECT_EQ(listener.connects, std::vector<int>{-1});
    EXPECT_EQ(connection->getLastError(), ConnectResult::NOT_RESOLVED);
    connection->release();
}

TEST(BeamConnect, StopWhileResolvingLeavesTheConnectionIdle)
{
    RecordingListener listener;
    EnetConnect* connection = MM::newObject<EnetConnect>(listener);
    ASSERT_TRUE(connection->startConnection(JString(L"127.0.0.1:5055"), JString()));
    // Stops straight after the start, with no service() call in between, so the resolver may still
    // be at work.
    connection->stopConnection();
    EXPECT_EQ(connection->getState(), BeamConnect::IDLE);
    // Whenever the resolver ends, it leaves the stopped connection alone and drops only its reference.
    for (int i = 0; i < 20; ++i)
    {
        connection->service();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(connection->getState(), BeamConnect::IDLE);
    EXPECT_TRUE(listener.connects.empty());
    connection->release();
}

TEST(BeamConnect, DatagramsRoundTripOverLoopback)
{
    for (int family : {AF_INET, AF_INET6})
    {
        UdpServer server(family);
        if (!server.bound)
        {
            // A failed bind skips the round for IPv6 but fails the test for IPv4.
            ASSERT_EQ(family, AF_INET6) << "IPv4 loopback must be there";
            continue;
        }
        RecordingListener listener;
        EnetConnect* connection = MM::newObject<EnetConnect>(listener);
        const std::wstring address = family == AF_INET ? L"127.0.0.1:" + std::to_wstring(server.port)
                                                       : L"[::1]:" + std::to_wstring(server.port);
        ASSERT_TRUE(connection->startConnection(JString(address.c_str()), JString()));
        ASSERT_TRUE(serviceUntil(*connection, [&] { return !listener.connects.empty(); }));
        // The sends below need an established connection, so the test ends here if connecting
        // failed.
        ASSERT_EQ(listener.connects, std::vector<int>{0});
        EXPECT_EQ(connection->getUsingIPv6(), family == AF_INET6);

        const std::vector<unsigned char> datagram = {1, 2, 3, 4, 5};
        EXPECT_EQ(connection->sendPackage(datagram.data(), int(datagram.size())), 0);
        // The server answers before the client is serviced again; the reply waits in the client's
        // socket buffer until serviceUntil reads it.
        EXPECT_EQ(server.receiveAndAnswer({9, 8, 7}), datagram);
        ASSERT_TRUE(serviceUntil(*connection, [&] { return !listener.received.empty(); }));
        EXPECT_EQ(listener.sends, std::vector<int>{0});
        EXPECT_EQ(listener.received[0], (std::vector<unsigned char>{9, 8, 7}));
        // Payload bytes alone are counted, without UDP or IP headers: 5 sent and 3 received.
        EXPECT_EQ(connection->getBytesOut(), 5);
        EXPECT_EQ(connection->getBytesIn(), 3);
        connection->stopConnection();
        EXPECT_EQ(connection->sendPackage(datagram.data(), 5), ConnectResult::NO_SOCKET);
        connection->release();
    }
}

// An empty datagram is legal on UDP: it is no lost connection, and the datagram behind it arrives.
TEST(BeamConnect, AnEmptyDatagramIsNoLostConnection)
{
    UdpServer server(AF_INET);
    ASSERT_TRUE(server.bound);
    RecordingListener listener;
    EnetConnect* connection = MM::newObject<EnetConnect>(listener);
    ASSERT_TRUE(connection->startConnection(JString((L"127.0.0.1:" + std::to_wstring(server.port)).c_str()),
                                            JString()));
    ASSERT_TRUE(serviceUntil(*connection, [&] { return !listener.connects.empty(); }));
    ASSERT_EQ(listener.connects, std::vector<int>{0});
    const unsigned char datagram[] = {1, 2, 3};
    EXPECT_EQ(connection->sendPackage(datagram, 3), 0);
    EXPECT_EQ(server.receiveAndAnswer({}).size(), 3u);
    EXPECT_EQ(connection->sendPackage(datagram, 3), 0);
    EXPECT_EQ(server.receiveAndAnswer({9, 8, 7}).size(), 3u);
    // Waits for a 3-byte datagram at the back, since the empty one may arrive first and would
    // otherwise end the wait too early. A receive error ends it as well, so a failure shows at
    // once instead of after 30 s.
    ASSERT_TRUE(serviceUntil(*connection,
                             [&]
                             {
                                 return !listener.receiveErrors.empty() ||
                                        (!listener.received.empty() && listener.received.back().size() == 3);
                             }));
    EXPECT_TRUE(listener.receiveErrors.empty());
    EXPECT_EQ(listener.received.back(), (std::vector<unsigned char>{9, 8, 7}));
    EXPECT_EQ(connection->getState(), BeamConnect::CONNECTED);
    connection->stopConnection();
    connection->release();
}

TEST(BeamConnect, SendBuffersKeepDatagramsWholeAndStreamTails)
{
    EnetSendBuffer datagrams;
    const unsigned char a[] = {1, 2, 3};
    const unsigned char b[] = {4, 5};
    datagrams.addElements(a, 3);
    datagrams.addElements(b, 2);
    // The size is that of the front datagram, 3, not the 5 bytes held in all.
    EXPECT_EQ(datagrams.getSize(), 3u);
    SocketSendBuffer* copy = datagrams.copy();
    // Asking for 1 byte removes the whole 3-byte datagram, because a datagram is sent whole or not
    // at all. The next one, {4, 5}, moves to the front.
    datagrams.removeElements(1);
    EXPECT_EQ(datagrams.getSize(), 2u);
    EXPECT_EQ(datagrams.getCArray()[0], 4);
    datagrams.removeElements(1);
    EXPECT_EQ(datagrams.getCArray(), nullptr);
    // The copy owns its data, so emptying the original leaves it at 3 bytes, and the caller has to
    // delete it.
    EXPECT_EQ(copy->getSize(), 3u);
    MM::deleteObject(copy);

    TSendBuffer stream;
    stream.addElements(a, 3);
    stream.addElements(b, 2);
    // The stream buffer joins its input: 3 + 2 = 5 bytes. Removing 2 leaves the tail {3, 4, 5}, as
    // after a partial send.
    EXPECT_EQ(stream.getSize(), 5u);
    stream.removeElements(2);
    ASSERT_EQ(stream.getSize(), 3u);
    EXPECT_EQ(stream.getCArray()[0], 3);
    // Removing 10 of the 3 remaining bytes empties the buffer, and an empty buffer returns a null
    // pointer.
    stream.removeElements(10);
    EXPECT_EQ(stream.getCArray(), nullptr);
}
