#pragma once
// A peer core over a connection that only records, for the tests of the core and the key exchange:
// the tests play the connection's reports themselves and read what the core queued.

#include "relay/peer/PeerBase.h"
#include "relay/peer/StatusCode.h"

#include "relay/common/MemoryManagement.h"

#include <vector>

namespace PeerTesting
{
using namespace Relay::Beam;
using namespace Relay::Beam::Internal;
using Relay::Common::JString;
namespace Helpers = Relay::Common::Helpers;
namespace MM = Relay::Common::MemoryManagement;

// A connection that only records: the tests play its reports themselves.
class StillConnect : public BeamConnect
{
public:
    using BeamConnect::BeamConnect;
    void service() override {}
    int stopConnection() override { return 0; }
    int sendPackage(const unsigned char*, int) override { return 0; }
    int getBytesOut() const override { return 0; }
    int getBytesIn() const override { return 0; }
    bool getUsingIPv6() const override { return v6; }
    using BeamConnect::startConnection;
    bool startConnection(const JString&, const JString&, const JString&) override { return starts; }
    bool v6 = false;
    bool starts = true;
};

class TestPeer : public PeerBase
{
public:
    TestPeer(const Helpers::SharedPointer<PeerData>& data, const Relay::Common::Logger& logger)
        : PeerBase(data, logger, ConnectionProtocol::UDP, 12)
    {
    }
    void onReceiveData(const unsigned char*, int, int) override {}
    void disconnect() override { ++disconnects; }
    bool sendOutgoingCommands() override { return false; }
    bool dispatchIncomingCommands() override { return false; }
    void fetchServerTimestamp() override {}
    void send(unsigned char commandType, const unsigned char* message, unsigned int length,
              unsigned char channelID) override
    {
        sent.emplace_back(message, message + length);
        sentTypes.push_back(commandType);
        sentChannels.push_back(channelID);
    }
    StillConnect* connection() { return static_cast<StillConnect*>(mpConnection); }
    void setState(int state) { mPeerState = state; }

    std::vector<std::vector<unsigned char>> sent;
    std::vector<int> sentTypes;
    std::vector<int> sentChannels;
    int disconnects = 0;

protected:
    BeamConnect* allocateConnection(BeamConnectListener& listener) const override
    {
        return MM::newObject<StillConnect>(listener);
    }
};

} // namespace PeerTesting
