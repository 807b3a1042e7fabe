#pragma once
// Everything a peer reports reaches one listener: responses, status changes, events, messages and
// ping results, all on the thread that services the peer.

#include "relay/common/Logger.h"
#include "relay/peer/EventData.h"
#include "relay/peer/OperationResponse.h"

namespace Relay::Beam
{

class BeamListener : public virtual Common::BaseListener
{
public:
    ~BeamListener() override = default;

    virtual void onOperationResponse(const OperationResponse& operationResponse) = 0;
    // One of StatusCode.
    virtual void onStatusChanged(int statusCode) = 0;
    virtual void onEvent(const EventData& eventData) = 0;
    virtual void onMessage(const Common::Object&) {}
    virtual void onRawMessage(const unsigned char*, int) {}
    virtual void onPingResponse(const Common::JString&, unsigned int) {}
};

} // namespace Relay::Beam
