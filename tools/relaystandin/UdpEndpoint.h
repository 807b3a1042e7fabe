#pragma once
// The server half of reliable UDP: connect and verify-connect, acknowledgements that echo the sent
// times, per-channel sequence numbers from 1, fragments both ways, resends, the challenge echo,
// pings and server time. Whole messages go to each session's MessageSession.

#include "Endpoint.h"
#include "Faults.h"
#include "MessageSession.h"

#include <deque>
#include <map>
#include <memory>
#include <string>

namespace RelayStandin
{

class UdpEndpoint : public Endpoint
{
public:
    UdpEndpoint();
    ~UdpEndpoint() override;

    const char* protocol() const override { return "udp"; }
    bool start(const Options& options, std::string& error) override;
    uint16_t port() const override { return mPort; }
    std::vector<int> descriptors() const override { return {mSocket}; }
    void onReadable(int descriptor, int64_t nowMs) override;
    void tick(int64_t nowMs) override;
    void silence() override { mSilent = true; }

    struct Session;

private:
    void receive(const Packet& datagram, int64_t nowMs);
    void flush(Session& session, int64_t nowMs);
    // `tries`: the latest try the datagram carries (see Packet::tries).
    void transmit(Session& session, std::vector<uint8_t> datagram, int tries, int64_t nowMs);

    int mSocket = -1;
    uint16_t mPort = 0;
    bool mSilent = false;
    // A session that hears nothing for this long, or whose command stays unacknowledged this
    // long, is forgotten.
    int64_t mSessionTimeoutMs = 60000;
    uint16_t mNextPeerID = 1;
    int mDatagramsSent = 0;
    DirectionFaults mOutFaults;
    std::unique_ptr<FaultyLink> mIn;
    std::unique_ptr<FaultyLink> mOut;
    std::map<std::string, std::unique_ptr<Session>> mSessions;
};

} // namespace RelayStandin
