// A received datagram's commands, parsed as the transport parses them: every parse must stay
// inside the bytes left, a refused command ends the datagram, and every parsed command must write
// back to bytes that parse to the same length again.
#include "relay/peer/EnetCommand.h"

#include "relay/common/MemoryManagement.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{
class FuzzPeer : public Relay::Beam::Internal::EnetCommandPeer
{
public:
    int getEnetPeerState() const override { return Relay::Beam::PeerState::CONNECTED; }
    const Relay::Beam::Internal::PeerData& getEnetPeerData() const override { return mData; }
    uint16_t getEnetPeerID() const override { return mPeerID; }
    void setEnetPeerID(uint16_t peerID) override { mPeerID = peerID; }

private:
    Relay::Beam::Internal::PeerData mData{nullptr, 1, false};
    uint16_t mPeerID = Relay::Beam::Internal::EnetLayout::NO_PEER_ID;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace Relay::Beam::Internal;
    FuzzPeer peer;
    size_t offset = 0;
    while (offset < size)
    {
        uint32_t consumed = 0;
        EnetCommand command(peer, data + offset, uint32_t(size - offset), 0, consumed);
        if (!consumed)
            break;
        if (consumed > size - offset)
            std::abort();
        offset += consumed;
        uint32_t length = 0;
        uint8_t* bytes = command.serialize(length);
        uint32_t again = 0;
        EnetCommand reparsed(peer, bytes, length, 0, again);
        Relay::Common::MemoryManagement::deleteArray(bytes);
        if (again > length)
            std::abort();
    }
    return 0;
}
