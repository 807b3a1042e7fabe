/*
 * Recognises pings and answers them from one clock, answerTime, without keeping any state between
 * calls. A region ping goes straight back over its socket, while the TCP and WebSocket answers are
 * built as bytes for the caller to send.
 */
#include "PingAnswers.h"

#include "Faults.h"

#include "relay/peer/PeerBase.h"

#include "relay/common/ObjectConversion.h"
#include "relay/common/Protocol16.h"
#include "relay/common/Protocol18.h"

#include <algorithm>
#include <memory>
#include <sys/socket.h>

namespace RelayStandin
{

using namespace Relay::Beam::Internal;
namespace Common = Relay::Common;
namespace Helpers = Relay::Common::Helpers;

namespace
{
constexpr unsigned char PING_OPERATION = 1;
constexpr unsigned char CLIENT_TIME = 1;
constexpr unsigned char SERVER_TIME = 2;

bool isProtocol18(unsigned char protocol)
{
    return protocol == Common::SerializationProtocol::Protocol18;
}
} // namespace

// True means that the datagram was a region ping, not that the echo was delivered: the result of
// sendto is not looked at.
bool answerRegionPing(int socket, const Packet& datagram)
{
    if (!isRegionPing(datagram.bytes.data(), datagram.bytes.size()))
        return false;
    ::sendto(socket, datagram.bytes.data(), datagram.bytes.size(), MSG_NOSIGNAL,
             reinterpret_cast<const sockaddr*>(&datagram.peer), datagram.peerLength);
    return true;
}

// Keeps the low 32 bits of the clock, so the time wraps to 0 after 4294967295.
uint32_t answerTime()
{
    return uint32_t(monotonicMs());
}

bool isRegionPing(const uint8_t* bytes, size_t length)
{
    // The length test comes first, so a shorter buffer is never indexed.
    return length == REGION_PING_SIZE && bytes[REGION_PING_SIZE - 1] == 0x00 &&
           std::all_of(bytes, bytes + REGION_PING_SIZE - 1, [](uint8_t b) { return b == 0x7D; });
}

std::vector<uint8_t> tcpPingAnswer(uint32_t clientTime)
{
    const uint32_t server = answerTime();
    return {0xF0,
            uint8_t(server >> 24),
            uint8_t(server >> 16),
            uint8_t(server >> 8),
            uint8_t(server),
            uint8_t(clientTime >> 24),
            uint8_t(clientTime >> 16),
            uint8_t(clientTime >> 8),
            uint8_t(clientTime)};
}

bool webSocketPingAnswer(unsigned char protocol, const uint8_t* message, size_t length,
                         std::vector<uint8_t>& answer)
{
    if (length < 3 || message[0] != MessageFrame::MAGIC ||
        message[1] != MessageType::INTERNAL_OPERATION_REQUEST || message[2] != PING_OPERATION)
        return false;
    std::unique_ptr<Helpers::DeserializerImplementation> reader;
    if (isProtocol18(protocol))
        reader = std::make_unique<Helpers::DeserializerImplementationProtocol18>(message + 3,
                                                                                 uint32_t(length - 3));
    else
        reader = std::make_unique<Helpers::DeserializerImplementationProtocol16>(message + 3,
                                                                                 uint32_t(length - 3));
    // The parameter count is one byte in Protocol18 and a short in Protocol16, and the writer
    // below makes the same distinction. The wrong width would shift the keys and values that
    // follow.
    const int count = isProtocol18(protocol) ? reader->readByte() : reader->readShort();
    int clientTime = 0;
    for (int i = 0; i < count; ++i)
    {
        const unsigned char key = reader->readByte();
        Common::Object value;
        // A value has to be popped even if its key is not wanted, since that moves the reader on
        // to the next key. An unreadable value ends in false with `answer` unchanged; a ping
        // without a client time is answered with 0.
        if (!reader->pop(value))
            return false;
        if (key == CLIENT_TIME)
            clientTime = Common::ValueObject<int>(&value).getDataCopy();
    }
    std::unique_ptr<Helpers::SerializerImplementation> writer;
    if (isProtocol18(protocol))
        writer = std::make_unique<Helpers::SerializerImplementationProtocol18>();
    else
        writer = std::make_unique<Helpers::SerializerImplementationProtocol16>();
    // The body is the operation code, return code 0, an empty object, the parameter count and the
    // pairs. The count is fixed at 2 and must change with the pairs pushed below.
    writer->push(PING_OPERATION, false);
    writer->push(short(0), false);
    writer->push(Common::Object(), true);
    if (isProtocol18(protocol))
        writer->push((unsigned char)2, false);
    else
        writer->push(short(2), false);
    writer->push(CLIENT_TIME, false);
    writer->push(Common::ValueObject<int>(clientTime), true);
    writer->push(SERVER_TIME, false);
    // A time above 2147483647 goes out as a negative int with the same 32 bits.
    writer->push(Common::ValueObject<int>(int(answerTime())), true);
    // Replaces whatever `answer` held. The two header bytes are added here because the writer was
    // given only the body.
    answer = {MessageFrame::MAGIC, MessageType::INTERNAL_OPERATION_RESPONSE};
    answer.insert(answer.end(), writer->getData(), writer->getData() + writer->getDataOffset());
    return true;
}

} // namespace RelayStandin
