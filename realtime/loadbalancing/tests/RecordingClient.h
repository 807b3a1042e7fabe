#pragma once
// A load-balancing client stand-in for the room and player records: it records every property
// request and master-client notice, and hands requests on only while `joined` is set.

#include "relay/loadbalancing/Mutable.h"

#include "relay/common/BaseCharString.h"

#include <string>
#include <vector>

namespace LbTesting
{
using namespace Relay::LoadBalancing;
using Relay::Common::Hashtable;
using Relay::Common::JString;
using Relay::Common::JVector;
using Relay::Common::Object;

inline std::string text(const JString& value)
{
    return Relay::Common::UTF8String(value).cstr();
}

struct PropertyRequest
{
    int player; // -1 for the room
    std::string properties;
    std::string expected;
    int webFlags;
};

class RecordingClient : public Internal::MutableRecordsClient
{
public:
    bool opSetPropertiesOfPlayer(int number, const Hashtable& properties, const Hashtable& expected,
                                 WebFlags webFlags) override
    {
        requests.push_back(
            {number, text(properties.toString()), text(expected.toString()), webFlags.getFlags()});
        return joined;
    }
    bool opSetPropertiesOfRoom(const Hashtable& properties, const Hashtable& expected,
                               WebFlags webFlags) override
    {
        requests.push_back({-1, text(properties.toString()), text(expected.toString()), webFlags.getFlags()});
        return joined;
    }
    void onMasterClientChanged(int id, int oldID) override
    {
        masterChanges.push_back({id, oldID, room ? room->getMasterClientID() : -1});
    }

    struct MasterChange
    {
        int id;
        int oldID;
        int storedWhenTold;
    };
    bool joined = true;
    const MutableRoom* room = nullptr;
    std::vector<PropertyRequest> requests;
    std::vector<MasterChange> masterChanges;
};

} // namespace LbTesting
