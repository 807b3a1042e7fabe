/*
 * Runs a real EnetPeer without a socket, with the caller acting as the server. A session owns the
 * listener, the peer data and the peer, and the peer creates a scripted connection that stores
 * outgoing datagrams. Server commands are built as bytes, wrapped in a datagram and given to the
 * peer, whose replies are parsed back into commands when the queue is drained. The session has to
 * start a connection before anything reads the challenge or the sent datagrams, since these come
 * from the peer and its connection. Time stands still unless the caller changes the session's
 * clock.
 */
#pragma once
// A reliable-UDP peer over a connection that a test or a benchmark plays itself: the datagrams the
// peer sends are kept (or dropped), queued datagrams arrive inside the connection's service, and
// the peer reads a clock the caller moves.

#include "relay/peer/Encryption.h"
#include "relay/peer/EnetPeer.h"
#include "relay/peer/StatusCode.h"

#include "relay/common/BaseCharString.h"
#include "relay/common/MemoryManagement.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace PeerTesting
{
using namespace Relay::Beam;
using namespace Relay::Beam::Internal;
using namespace Relay::Beam::Internal::EnetLayout;
using Relay::Common::JString;
using Relay::Common::Object;
namespace MM = Relay::Common::MemoryManagement;
namespace Helpers = Relay::Common::Helpers;
using Bytes = std::vector<uint8_t>;

// Records what a peer reports: statuses, responses, raw messages and log lines.
class Listener : public BeamListener
{
public:
    // The level is dropped; the text is kept as UTF-8 so that logged() can search it for a plain
    // substring.
    void debugReturn(int, const JString& message) override
    {
        logs.push_back(message.UTF8Representation().cstr());
    }
    void onOperationResponse(const OperationResponse& response) override { responses.push_back(response); }
    void onStatusChanged(int statusCode) override
    {
        // Recorded before the callback runs, so a callback that asks has() already finds this
        // status.
        statuses.push_back(statusCode);
        if (onStatus)
            onStatus(statusCode);
    }
    void onEvent(const EventData&) override {}
    void onRawMessage(const unsigned char* data, int length) override
    {
        // Copies the bytes, so the record does not depend on the buffer behind data after the
        // call.
        raw.emplace_back(data, data + length);
    }

    bool has(int status) const { return std::count(statuses.begin(), statuses.end(), status) > 0; }
    bool logged(const std::string& text) const
    {
        return std::any_of(logs.begin(), logs.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    std::vector<int> statuses;
    std::vector<OperationResponse> responses;
    std::vector<Bytes> raw;
    std::vector<std::string> logs;
    // Called after each status is recorded, as a client's listener acts on it.
    std::function<void(int)> onStatus;
};

class ScriptedConnect : public BeamConnect
{
public:
    using BeamConnect::BeamConnect;
    int stopConnection() override { return 0; }
    void service() override
    {
        while (!incoming.empty())
        {
            // The datagram is taken off the queue before delivery, so the peer's reaction may
            // queue more without disturbing this one. Anything added that way is delivered by the
            // same loop.
            const Bytes datagram = std::move(incoming.front());
            incoming.pop_front();
            mListener.onReceiveData(datagram.data(), int(datagram.size()), 0);
        }
    }
    int sendPackage(const unsigned char* data, int length) override
    {
        // With keepSent off the bytes are discarded but the peer still sees success, which keeps a
        // long run from piling up datagrams.
        if (keepSent)
            sent.emplace_back(data, data + length);
        return 0;
    }
    int getBytesOut() const override { return 0; }
    int getBytesIn() const override { return 0; }
    bool getUsingIPv6() const override { return false; }
    using BeamConnect::startConnection;
    // Counts the attempt and returns true. Nothing reports the socket as open from here;
    // completeConnection() does that by calling onConnect().
    bool startConnection(const JString&, const JString&, const JString&) override { return ++starts > 0; }

    std::vector<Bytes> sent;
    bool keepSent = true;
    // Handed to the peer, in order, by the next service.
    std::deque<Bytes> incoming;
    int starts = 0;
};

class ScriptedPeer : public EnetPeer
{
public:
    using EnetPeer::EnetPeer;
    // The cast holds because allocateConnection() creates this type. A connection must already
    // exist, as the pointer is dereferenced.
    ScriptedConnect& connection() { return *static_cast<ScriptedConnect*>(mpConnection); }
    uint32_t challenge() const { return uint32_t(mChallenge); }

protected:
    BeamConnect* allocateConnection(BeamConnectListener& listener) const override
    {
        return MM::newObject<ScriptedConnect>(listener);
    }
};

// One command as a server writes it: header, the type's own fields, payload.
inline Bytes wire(uint8_t type, uint8_t channel, uint8_t flags, uint32_t sequence,
                  const std::vector<uint32_t>& fields = {}, const Bytes& payload = {},
                  uint8_t reserved = Command::RESERVED_DEFAULT)
{
    // Each field takes four bytes after the header, so the two fields of an acknowledgement add 8.
    // The buffer starts zeroed, and the payload is appended behind the fields.
    Bytes out(Command::HEADER_SIZE + 4 * fields.size());
    out[Command::TYPE] = type;
    out[Command::CHANNEL] = channel;
    out[Command::FLAGS] = flags;
    out[Command::RESERVED] = reserved;
    writeUInt32(&out[Command::RELIABLE_SEQUENCE], sequence);
    for (size_t i = 0; i < fields.size(); ++i)
        writeUInt32(&out[Command::HEADER_SIZE + 4 * i], fields[i]);
    out.insert(out.end(), payload.begin(), payload.end());
    // Written last because the length covers header, fields and payload together.
    writeUInt32(&out[Command::LENGTH], uint32_t(out.size()));
    return out;
}

struct SentDatagram
{
    std::vector<EnetCommand> commands;
};

// The peer that EnetCommand needs as context when parse() reads bytes back. It reports itself
// connected and ignores a new peer ID, so parsing leaves the peer under test alone.
class ReadOnlyPeer : public EnetCommandPeer
{
public:
    ReadOnlyPeer() : data(nullptr, 1, false) {}
    int getEnetPeerState() const override { return PeerState::CONNECTED; }
    const PeerData& getEnetPeerData() const override { return data; }
    uint16_t getEnetPeerID() const override { return 0; }
    void setEnetPeerID(uint16_t) override {}
    PeerData data;
};

// The commands of a datagram the peer sent.
inline SentDatagram parse(const Bytes& bytes)
{
    // Static, so it outlives the returned commands, which were constructed with a reference to it.
    static ReadOnlyPeer reader;
    SentDatagram datagram;
    // The commands start after the header, whose size depends on whether the datagram carries a
    // CRC.
    size_t offset =
        bytes[Datagram::FLAGS] == Datagram::FLAG_CRC ? Datagram::HEADER_SIZE_WITH_CRC : Datagram::HEADER_SIZE;
    while (offset < bytes.size())
    {
        uint32_t consumed = 0;
        EnetCommand command(reader, &bytes[offset], uint32_t(bytes.size() - offset), 0, consumed);
        // Nothing consumed means no further command could be read. Stopping here prevents an
        // endless loop and keeps the commands already parsed.
        if (!consumed)
            break;
        offset += consumed;
        datagram.commands.push_back(std::move(command));
    }
    return datagram;
}

// A complete peer with its surroundings. The members are declared in the order they are needed:
// the listener before the data that points to it, and the logger and data before the peer built
// from them.
struct ScriptedSession
{
    explicit ScriptedSession(bool crc = false)
        : data(MM::newObject<PeerData>(&listener, 1, false)),
          peer(MM::newObject<ScriptedPeer>(data, logger, ConnectionProtocol::UDP))
    {
        data->setCRCEnabled(crc);
        // The lambda reads the member on each call, so assigning to clock takes effect at the
        // peer's next reading.
        peer->setClock([this] { return clock; });
    }
    // The peer is released in the destructor's body, while the listener, logger and clock it uses
    // still exist.
    ~ScriptedSession() { peer->release(); }

    // Connect, verify-connect and the init response, with the clock standing still.
    bool connect() { return peer->connect(L"127.0.0.1:5055", L"app", Object()) && completeConnection(); }

    // The rest of a connection the peer has started: the socket, verify-connect, init response.
    bool completeConnection()
    {
        // Counted rather than tested with has(), because a reconnect finds an earlier Connect in
        // the list: with one already there, only a second proves success.
        const auto connects =
            std::count(listener.statuses.begin(), listener.statuses.end(), StatusCode::Connect);
        // Reports the socket as open; the send that follows lets the peer's first commands out
        // before the server answers them.
        peer->onConnect(0);
        peer->sendOutgoingCommands();
        Bytes verify = wire(CT_VERIFYCONNECT, INTERNAL_CHANNEL, Command::FLAG_RELIABLE, 1, {}, Bytes(32));
        // Gives the peer the ID 17 inside the otherwise zeroed 32-byte payload.
        writeUInt16(&verify[Command::VERIFY_PEER_ID], 17);
        receive({verify, wire(CT_ACK, INTERNAL_CHANNEL, 0, 0, {1, 0})});
        receive({wire(CT_SENDRELIABLE, 0, Command::FLAG_RELIABLE, 1, {}, Bytes{0xF3, 1})});
        // The init response is only queued by receive(); dispatching it is what lets the Connect
        // status be reported before the check below.
        peer->dispatchIncomingCommands();
        if (std::count(listener.statuses.begin(), listener.statuses.end(), StatusCode::Connect) == connects)
            return false;
        // The init request and the server-time request go out and are acknowledged.
        drain();
        // Sequences count per channel: the init request is 1 on channel 0, while the server-time
        // request is 2 on the internal channel, where 1 was acknowledged above.
        receive({wire(CT_ACK, 0, 0, 0, {1, 0}), wire(CT_ACK, INTERNAL_CHANNEL, 0, 0, {2, 0})});
        drain();
        return peer->getPeerState() == PeerState::CONNECTED;
    }

    // A datagram of the commands as the server sends it; `stated` replaces their count.
    Bytes datagram(const std::vector<Bytes>& commands, int stated = -1) const
    {
        Bytes datagram(data->getCRCEnabled() ? Datagram::HEADER_SIZE_WITH_CRC : Datagram::HEADER_SIZE);
        datagram[Datagram::FLAGS] = data->getCRCEnabled() ? Datagram::FLAG_CRC : Datagram::FLAG_PLAIN;
        // A negative stated means the real number of commands. Any other value is written as
        // given, so a test can claim more or fewer than follow.
        datagram[Datagram::COMMAND_COUNT] = uint8_t(stated >= 0 ? stated : int(commands.size()));
        writeUInt32(&datagram[Datagram::CHALLENGE], peer->challenge());
        for (const Bytes& c : commands)
            datagram.insert(datagram.end(), c.begin(), c.end());
        // Must come last: the sum covers the finished datagram, with its own CRC field still zero
        // from the buffer's construction.
        if (data->getCRCEnabled())
            writeUInt32(&datagram[Datagram::CRC], calculateCRC(datagram.data(), int(datagram.size())));
        return datagram;
    }
    // Hands the datagram straight to the peer, bypassing the connection's incoming queue, so it
    // has been taken in when this returns.
    void receive(const std::vector<Bytes>& commands, int stated = -1)
    {
        const Bytes bytes = datagram(commands, stated);
        peer->onReceiveData(bytes.data(), int(bytes.size()), 0);
    }

    void dispatchAll()
    {
        while (peer->dispatchIncomingCommands())
            ;
    }

    // Sends everything queued; returns the datagrams that went out.
    std::vector<SentDatagram> drain()
    {
        // Only datagrams sent from here on are returned; earlier ones stay in the list. An index
        // is used because sending can reallocate the vector. With keepSent off the result is
        // empty.
        const size_t before = peer->connection().sent.size();
        while (peer->sendOutgoingCommands())
            ;
        std::vector<SentDatagram> out;
        for (size_t i = before; i < peer->connection().sent.size(); ++i)
            out.push_back(parse(peer->connection().sent[i]));
        return out;
    }

    std::vector<uint8_t> dispatchedValues() const
    {
        std::vector<uint8_t> values;
        // Keeps the first byte of each raw message, in order of arrival. An empty message gives 0,
        // just like one that starts with 0.
        for (const Bytes& message : listener.raw)
            values.push_back(message.empty() ? 0 : message[0]);
        return values;
    }

    Listener listener;
    Relay::Common::Logger logger{-1};
    Helpers::SharedPointer<PeerData> data;
    ScriptedPeer* peer;
    int clock = 50000;
};

} // namespace PeerTesting
