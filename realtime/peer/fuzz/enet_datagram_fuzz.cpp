// Received datagrams through a connected reliable-UDP peer: the first input byte picks the CRC
// setting, the rest is split into datagrams that are received and then dispatched. Whatever they
// hold, the peer must neither crash nor read outside them, and must keep its queues consistent.
#include "../tests/ScriptedPeer.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace PeerTesting;
    if (size < 1)
        return 0;
    ScriptedSession session((data[0] & 1) != 0);
    if (!session.connect())
        return 0;
    session.peer->connection().keepSent = false;
    size_t offset = 1;
    while (offset + 2 <= size)
    {
        // Two bytes of length, then that many bytes of datagram, with the peer's challenge written
        // in when the datagram is long enough to hold it, so that its commands are reached.
        const size_t length =
            std::min<size_t>((size_t(data[offset]) << 8) | data[offset + 1], size - offset - 2);
        offset += 2;
        Bytes datagram(data + offset, data + offset + length);
        offset += length;
        if (datagram.size() >= Datagram::HEADER_SIZE && datagram[Datagram::FLAGS] != Datagram::FLAG_ENCRYPTED)
            writeUInt32(&datagram[Datagram::CHALLENGE], session.peer->challenge());
        if (datagram.size() >= Datagram::HEADER_SIZE_WITH_CRC &&
            datagram[Datagram::FLAGS] == Datagram::FLAG_CRC)
        {
            writeUInt32(&datagram[Datagram::CRC], 0);
            writeUInt32(&datagram[Datagram::CRC], calculateCRC(datagram.data(), int(datagram.size())));
        }
        session.peer->onReceiveData(datagram.data(), int(datagram.size()), 0);
        session.dispatchAll();
        session.drain();
    }
    return 0;
}
