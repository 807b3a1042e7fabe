#pragma once
// Something a realtime server tells the client unasked: an event code and its parameters.

#include "relay/peer/OperationRequest.h"

namespace Relay::Beam
{

class EventData : public Internal::ParameterTable
{
public:
    explicit EventData(unsigned char code, const Parameters& parameters = Parameters())
        : ParameterTable(parameters), mCode(code)
    {
    }

    unsigned char getCode() const { return mCode; }

    Common::JString toString(bool withParameters = false, bool withParameterTypes = false) const;

private:
    unsigned char mCode;
};

} // namespace Relay::Beam
