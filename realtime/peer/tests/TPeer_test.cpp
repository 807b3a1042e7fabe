// The TCP transport against a raw loopback server that the test drives byte by byte: the frames
// on the wire, frames rebuilt from split reads, the keep-alive ping and its clock arithmetic, the
// receive time-out, and what a malformed unit from the server does.

#include "PeerRecorder.h"

#include "relay/peer/StatusCode.h"
#include "relay/peer/TConnect.h"
#include "relay/peer/TPeer.h"

#include "relay/common/MemoryManagement.h"
#include "relay/common/Protocol18.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Relay::Beam;
using namespace Relay::Beam::Internal;
using PeerTesting::PeerRecorder;
using Relay::Common::JString;
namespace MM = Relay::Common::MemoryManagement;
namespace Helpers = Relay::Common::Helpers;
using Bytes = std::vector<unsigned char>;

namespace
{
// One listening socket on 127.0.0.1 and the one client it accepts; reads never block.
class RawServer
{
public:
    RawServer()
    {
        mListener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(mListener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(mListener, 4);
        socklen_t length = sizeof address;
        ::getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length);
        mPort = ntohs(address.sin_port);
    }
    ~RawServer()
    {
        if (mClient >= 0)
            ::close(mClient);
        ::close(mListener);
    }
    std::wstring address() const { return L"127.0.0.1:" + std::to_wstring(mPort); }
    // True once `count` bytes have come; they are then taken into `out`.
    bool take(size_t count, Bytes& out)
    {
        pump();
        if (mPending.size() < count)
            return false;
        out.assign(mPending.begin(), mPending.begin() + std::ptrdiff_t(count));
        mPending.erase(mPending.begin(), mPending.begin() + std::ptrdiff_t(count));
        return true;
    }
    bool nothingMore()
    {
        pump();
        return mPending.empty();
    }
    bool closedByClient()
    {
        pump();
        return mClosed;
    }
    void write(const Bytes& bytes) { ::send(mClient, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void hangUp() { ::shutdown(mClient, SHUT_RDWR); }

private:
    void pump()
    {
        if (mClient < 0)
        {
            pollfd ready{mListener, POLLIN, 0};
            if (::poll(&ready, 1, 0) != 1)
                return;
            mClient = ::accept(mListener, nullptr, nullptr);
        }
        unsigned char buffer[4096];
        for (;;)
        {
            const ssize_t got = ::recv(mClient, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got == 0)
                mClosed = true;
            if (got <= 0)
                return;
            mPending.insert(mPending.end(), buffer, buffer + got);
        }
    }
    int mListener = -1;
    int mClient = -1;
    uint16_t mPort = 0;
    Bytes mPending;
    bool mClosed = false;
};

Bytes framed(const Bytes& message)
{
    Bytes frame{0xFB, 0, 0, 0, 0, 0, 0x01};
    TcpFrame::writeUint32(&frame[1], uint32_t(message.size() + 7));
    frame.insert(frame.end(), message.begin(), message.end());
    return frame;
}

Bytes eventMessage(unsigned char code, int value)
{
    Helpers::SerializerImplementationProtocol18 writer;
    writer.push(code, false);
    writer.push((unsigned char)1, false);
    writer.push((unsigned char)1, false);
    writer.push(Relay::Common::ValueObject<int>(value), true);
    Bytes message(writer.getData(), writer.getData() + writer.getDataOffset());
    message.insert(message.begin(), {0xF3, 0x04});
    return message;
}

// A TCP peer on a clock that only the test moves, connected to a raw server through its init.
struct Connected
{
    Connected() : data(MM::newObject<PeerData>(&listener, 1, false))
    {
        logger.setListener(listener);
        peer = MM::newObject<TPeer>(data, logger, ConnectionProtocol::TCP);
        peer->setClock([this] { return clock; });
        ok = handshake(server);
    }
    // Connects to `to` and plays the server's half of the init.
    bool handshake(RawServer& to)
    {
        listener.statuses.clear();
        bool done = peer->connect(JString(to.address().c_str()), JString(L"app"), Relay::Common::Object());
        Bytes header;
        done = done && serviceUntil([&] { return to.take(7, header); });
        initFrame = header;
        const uint32_t length = done ? TcpFrame::readUint32(&header[1]) : 0;
        Bytes rest;
        done = done && length > 7 && serviceUntil([&] { return to.take(length - 7, rest); });
        initFrame.insert(initFrame.end(), rest.begin(), rest.end());
        to.write(framed({0xF3, 0x01}));
        return done && serviceUntil([&] { return listener.saw(StatusCode::Connect); });
    }
    ~Connected() { peer->release(); }
    bool serviceUntil(const std::function<bool()>& done)
    {
        return PeerTesting::serviceUntil([this] { peer->service(); }, done);
    }

    PeerRecorder listener;
    Relay::Common::Logger logger{Relay::Common::DebugLevel::ALL};
    Helpers::SharedPointer<PeerData> data;
    RawServer server;
    int clock = 1000000;
    TPeer* peer = nullptr;
    Bytes initFrame;
    bool ok = false;
};
} // namespace

TEST(TcpTransport, FramesLeaveWithTheirLengthAndTheInitRequestFirst)
{
    Connected c;
    ASSERT_TRUE(c.ok);
    ASSERT_EQ(c.initFrame.size(), 7u + PeerData::INIT_HEADER_SIZE);
    EXPECT_EQ(Bytes(c.initFrame.begin(), c.initFrame.begin() + 7), (Bytes{0xFB, 0, 0, 0, 48, 0, 1}));
    EXPECT_EQ(c.initFrame[7], 0xF3);

    // A parameter sized so that the message is 20 bytes.
    OperationRequest request(9);
    request.getParameters().getHashtable().put((unsigned char)1, JString(L"abcdefghijklm"));
    ASSERT_TRUE(c.peer->opCustom(&request, true, 0, false));
    EXPECT_EQ(c.peer->getByteCountLastOperation(), 27);
    Bytes frame;
    ASSERT_TRUE(c.serviceUntil([&] { return c.server.take(27, frame); }));
    EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 7), (Bytes{0xFB, 0x00, 0x00, 0x00, 0x1B, 0x00, 0x01}));
    EXPECT_EQ(frame[7], 0xF3);
    EXPECT_EQ(frame[8], MessageType::OPERATION);
    EXPECT_TRUE(c.server.nothingMore());
}

TEST(TcpTransport, AFrameSplitOverReadsArrivesOnceWhole)
{
    Connected c;
    ASSERT_TRUE(c.ok);
    const Bytes frame = framed(eventMessage(42, 123456));
    const std::vector<std::pair<size_t, size_t>> pieces = {{0, 3}, {3, 4}, {7, 3}, {10, frame.size() - 10}};
    for (const auto& piece : pieces)
    {
        c.server.write(Bytes(frame.begin() + std::ptrdiff_t(piece.first),
                             frame.begin() + std::ptrdiff_t(piece.first + piece.second)));
        // Each piece is read on its own before the next is sent.
        for (int i = 0; i < 20; ++i)
        {
            c.peer->service();
            usleep(1000);
        }
    }
    ASSERT_TRUE(c.serviceUntil([&] { return !c.listener.events.empty(); }));
    for (int i = 0; i < 20; ++i)
        c.peer->service();
    EXPECT_EQ(c.listener.events, std::vector<int>{42});
    EXPECT_EQ(c.listener.eventValues, std::vector<int>{123456});
}

TEST(TcpTransport, PingsAtMostOncePerIntervalAndReadsTheAnswer)
{
    Connected c;
    ASSERT_TRUE(c.ok);
    // Connecting asks for the server time, but the interval has not passed yet.
    for (int i = 0; i < 50; ++i)
        c.peer->service();
    c.peer->fetchServerTimestamp();
    c.peer->service();
    EXPECT_TRUE(c.server.nothingMore());

    c.clock += 2001;
    for (int i = 0; i < 50; ++i)
        c.peer->service();
    c.peer->fetchServerTimestamp();
    Bytes ping;
    ASSERT_TRUE(c.serviceUntil([&] { return c.server.take(5, ping); }));
    EXPECT_EQ(ping[0], 0xF0);
    const uint32_t sent = TcpFrame::readUint32(&ping[1]);
    EXPECT_EQ(sent, uint32_t(c.clock));
    for (int i = 0; i < 50; ++i)
        c.peer->service();
    EXPECT_TRUE(c.server.nothingMore()) << "a second ping inside the interval";

    // S = 5000000, C = the sent clock, read at T = C + 40.
    Bytes answer{0xF0, 0, 0, 0, 0, 0, 0, 0, 0};
    TcpFrame::writeUint32(&answer[1], 5000000);
    TcpFrame::writeUint32(&answer[5], sent);
    c.clock = int(sent) + 40;
    c.server.write(answer);
    ASSERT_TRUE(c.serviceUntil([&] { return c.peer->getRoundTripTime() == 40; }));
    EXPECT_EQ(c.peer->getServerTimeOffset(), 5000000 + 20 - c.clock);
}

TEST(TcpTransport, NothingReceivedForTheTimeOutEndsTheConnection)
{
    Connected c;
    ASSERT_TRUE(c.ok);
    c.clock += 10000;
    c.peer->service();
    EXPECT_FALSE(c.listener.saw(StatusCode::TimeoutDisconnect));
    c.clock += 1;
    c.peer->service();
    EXPECT_TRUE(c.listener.saw(StatusCode::TimeoutDisconnect));
    EXPECT_TRUE(c.listener.saw(StatusCode::Disconnect));
    EXPECT_EQ(c.peer->getPeerState(), PeerState::DISCONNECTED);
}

TEST(TcpTransport, AnUnknownMagicByteOrACutPingAnswerIsLoggedAndDropped)
{
    Connected c;
    ASSERT_TRUE(c.ok);
    c.server.write(framed({0x42, 0x01, 0x02}));
    c.server.write(framed({0xF0, 0x01, 0x02}));
    c.server.write(framed(eventMessage(7, 1)));
    ASSERT_TRUE(c.serviceUntil([&] { return !c.listener.events.empty(); }));
    EXPECT_TRUE(c.listener.logged("Magic number should be 0xF0 or 0xF3, but it is: 0x42"));
    EXPECT_TRUE(c.listener.logged("A ping answer (0xF0) takes 9 bytes, but this one has 3; it is dropped"));
    EXPECT_FALSE(c.listener.logged("but it is: 0xF0"));
    EXPECT_EQ(c.listener.events, std::vector<int>{7});
    EXPECT_EQ(c.peer->getPeerState(), PeerState::CONNECTED);
}

TEST(TcpTransport, AFrameLengthOutOfRangeEndsTheConnection)
{
    // Below the header would read backwards; above 1 MiB is never allocated.
    for (const uint32_t length : {0u, 6u, TcpFrame::MAX_FRAME_LENGTH + 1, 0xFFFFFFFFu})
    {
        Connected c;
        ASSERT_TRUE(c.ok);
        Bytes header{0xFB, 0, 0, 0, 0, 0, 0x01};
        TcpFrame::writeUint32(&header[1], length);
        c.server.write(header);
        ASSERT_TRUE(c.serviceUntil([&] { return c.listener.saw(StatusCode::Disconnect); })) << length;
        EXPECT_TRUE(c.listener.saw(StatusCode::InternalReceiveException)) << length;
        EXPECT_EQ(c.peer->getPeerState(), PeerState::DISCONNECTED);
        EXPECT_TRUE(PeerTesting::serviceUntil([] {}, [&] { return c.server.closedByClient(); })) << length;
    }
}

TEST(TcpTransport, AServerCloseIsAReceiveError)
{
    Connected c;
    ASSERT_TRUE(c.ok);
    c.server.hangUp();
    ASSERT_TRUE(c.serviceUntil([&] { return c.listener.saw(StatusCode::Disconnect); }));
    EXPECT_TRUE(c.listener.saw(StatusCode::InternalReceiveException));
}

TEST(TcpTransport, AUnitReadHalfwayEndsWithItsConnection)
{
    Connected c;
    ASSERT_TRUE(c.ok);
    c.server.write({0xFB, 0x00, 0x00});
    for (int i = 0; i < 20; ++i)
    {
        c.peer->service();
        usleep(1000);
    }
    c.peer->disconnect();
    // The next stream starts with a header of its own.
    RawServer next;
    EXPECT_TRUE(c.handshake(next));
}
