#pragma once
// An operation peer whose send queue only records: each request as "code: key=value ..." in the
// order the parameters were added, with the three send flags.

#include "relay/loadbalancing/Peer.h"

#include "relay/common/BaseCharString.h"

#include <string>
#include <vector>

namespace LbTesting
{

class LogListener : public Relay::Beam::BeamListener
{
public:
    void debugReturn(int, const Relay::Common::JString& message) override
    {
        log.push_back(Relay::Common::UTF8String(message).cstr());
    }
    void onOperationResponse(const Relay::Beam::OperationResponse&) override {}
    void onStatusChanged(int) override {}
    void onEvent(const Relay::Beam::EventData&) override {}
    std::string all() const
    {
        std::string text;
        for (const std::string& line : log)
            text += line + "\n";
        return text;
    }
    std::vector<std::string> log;
};

struct SentRequest
{
    std::string request;
    bool reliable;
    int channel;
    bool encrypt;
};

// The code and the parameters in their order, each as code=value.
inline std::string describe(int code, const Relay::Common::Hashtable& table)
{
    std::string text = std::to_string(code) + ":";
    for (unsigned int i = 0; i < table.getSize(); ++i)
        text += " " + std::string(Relay::Common::UTF8String(table.getKeys()[i].toString()).cstr()) + "=" +
                Relay::Common::UTF8String(table[i].toString()).cstr();
    return text;
}

inline std::string describe(const Relay::Beam::OperationRequest& request)
{
    return describe(request.getOperationCode(), request.getParameters().getHashtable());
}

class RecordingPeer : public Relay::LoadBalancing::Peer
{
public:
    explicit RecordingPeer(LogListener& listener) : Peer(listener, 0, 1) {}
    bool opCustom(const Relay::Beam::OperationRequest& request, bool reliable, uint8_t channel,
                  bool encrypt) override
    {
        sent.push_back({describe(request), reliable, channel, encrypt});
        return true;
    }
    std::vector<SentRequest> sent;
};

} // namespace LbTesting
