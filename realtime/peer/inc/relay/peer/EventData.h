#pragma once
// Something a realtime server tells the client unasked: an event code and its parameters.

#include "relay/peer/OperationRequest.h"

namespace Relay::Beam
{

class EventData
{
public:
    explicit EventData(unsigned char code, const Parameters& parameters = Parameters())
        : mCode(code), mParameters(parameters)
    {
    }

    unsigned char getCode() const { return mCode; }
    const Parameters& getParameters() const { return mParameters; }
    Common::Object getParameterForCode(unsigned char parameterCode) const
    {
        return Internal::parameterForCode(mParameters, parameterCode);
    }
    const Common::Object& operator[](unsigned int index) const
    {
        return Internal::parameterAt(mParameters, index);
    }

    Common::JString toString(bool withParameters = false, bool withParameterTypes = false) const;

private:
    unsigned char mCode;
    Parameters mParameters;
};

} // namespace Relay::Beam
