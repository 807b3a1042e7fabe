#include "StunEndpoint.h"

#include "TcpEndpoint.h"

#include "relay/peer/Stun.h"

#include <sys/socket.h>
#include <unistd.h>

namespace RelayStandin
{

StunEndpoint::~StunEndpoint()
{
    if (mSocket != -1)
        ::close(mSocket);
}

bool StunEndpoint::start(const Options& options, std::string& error)
{
    mSocket = openServerSocket(options, options.stunPort, SOCK_DGRAM, mPort, error);
    return mSocket != -1;
}

void StunEndpoint::onReadable(int, int64_t)
{
    uint8_t request[1500];
    sockaddr_storage sender{};
    socklen_t senderLength = sizeof sender;
    const ssize_t received =
        ::recvfrom(mSocket, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&sender), &senderLength);
    if (received <= 0 || mSilent || !egstun_msg_verify(request, size_t(received)) ||
        egstun_msg_type(request) != EGSTUN_BINDING_REQUEST)
        return;
    uint8_t response[64];
    egstun_msg_hdr_init(response, EGSTUN_BINDING_RESPONSE, request + 8);
    if (egstun_attr_xor_sockaddr_add(response, EGSTUN_ATTR_XOR_MAPPED_ADDRESS,
                                     reinterpret_cast<const sockaddr*>(&sender)) != 0)
        return;
    ::sendto(mSocket, response, egstun_msg_len(response), MSG_NOSIGNAL,
             reinterpret_cast<const sockaddr*>(&sender), senderLength);
}

} // namespace RelayStandin
