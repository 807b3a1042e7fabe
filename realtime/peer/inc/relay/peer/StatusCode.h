#pragma once
// The peer's vocabulary on the wire and toward its listener: status codes, connection protocol
// codes and the servers' default ports.

#include <cstdint>

namespace Relay::Beam
{

namespace StatusCode
{
enum : int
{
    ExceptionOnConnect = 1023,
    Connect = 1024,
    Disconnect = 1025,
    Exception = 1026,
    QueueOutgoingReliableWarning = 1027,
    QueueOutgoingUnreliableWarning = 1029,
    SendError = 1030,
    QueueOutgoingAcksWarning = 1031,
    QueueIncomingReliableWarning = 1033,
    QueueIncomingUnreliableWarning = 1035,
    QueueSentWarning = 1037,
    InternalReceiveException = 1039,
    TimeoutDisconnect = 1040,
    DisconnectByServer = 1041,
    DisconnectByServerUserLimit = 1042,
    DisconnectByServerLogic = 1043,
    EncryptionEstablished = 1048,
    EncryptionFailedToEstablish = 1049
};
} // namespace StatusCode

class ConnectionProtocol
{
public:
    static constexpr uint8_t UDP = 0;
    static constexpr uint8_t TCP = 1;
    static constexpr uint8_t WS = 4;
    static constexpr uint8_t WSS = 5;
    static constexpr uint8_t DEFAULT = UDP;

    static constexpr bool getIsUDP(uint8_t protocol) { return protocol == UDP; }
    static constexpr bool getIsTCP(uint8_t protocol) { return protocol == TCP; }
    static constexpr bool getIsWebSocket(uint8_t protocol) { return (protocol & ~1u) == WS; }
    static constexpr bool getIsSecure(uint8_t protocol) { return protocol == WSS; }
};

namespace NetworkPort
{
// The default ports of one connection protocol, by server role.
class Protocol
{
public:
    constexpr Protocol(uint16_t master, uint16_t game, uint16_t name)
        : mMaster(master), mGame(game), mName(name)
    {
    }
    constexpr uint16_t getMaster() const { return mMaster; }
    constexpr uint16_t getGame() const { return mGame; }
    constexpr uint16_t getName() const { return mName; }

private:
    uint16_t mMaster;
    uint16_t mGame;
    uint16_t mName;
};

template <uint16_t Master, uint16_t Game, uint16_t Name> class Ports : public Protocol
{
public:
    static constexpr uint16_t MASTER = Master;
    static constexpr uint16_t GAME = Game;
    static constexpr uint16_t NAME = Name;
    constexpr Ports() : Protocol(MASTER, GAME, NAME) {}
};

class UDP : public Ports<5055, 5056, 5058>
{
};
class UDPAlternative : public Ports<27001, 27002, 27000>
{
};
class TCP : public Ports<4530, 4531, 4533>
{
};
class WS : public Ports<9090, 9091, 9093>
{
};
class WSS : public Ports<19090, 19091, 19093>
{
};
} // namespace NetworkPort

} // namespace Relay::Beam
