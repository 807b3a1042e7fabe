#pragma once
// A realtime server's answer to one operation: its code, a return code (0 is success), the
// server's explanatory text and the parameters.

#include "relay/peer/OperationRequest.h"

namespace Relay::Beam
{

class OperationResponse
{
public:
    OperationResponse(unsigned char operationCode, short returnCode)
        : mOperationCode(operationCode), mReturnCode(returnCode)
    {
    }

    unsigned char getOperationCode() const { return mOperationCode; }
    short getReturnCode() const { return mReturnCode; }
    const Common::JString& getDebugMessage() const { return mDebugMessage; }
    void setDebugMessage(const wchar_t* debugMessage) { mDebugMessage = debugMessage; }
    const Parameters& getParameters() const { return mParameters; }
    // Replaces an entry under the same code.
    void addParameter(unsigned char parameterCode, const Common::Object& value)
    {
        mParameters.getHashtable().put(parameterCode, value);
    }
    Common::Object getParameterForCode(unsigned char parameterCode) const
    {
        return Internal::parameterForCode(mParameters, parameterCode);
    }
    const Common::Object& operator[](unsigned int index) const
    {
        return Internal::parameterAt(mParameters, index);
    }

    Common::JString toString(bool withDebugMessage = false, bool withParameters = false,
                             bool withParameterTypes = false) const;

private:
    unsigned char mOperationCode;
    short mReturnCode;
    Common::JString mDebugMessage;
    Parameters mParameters;
};

} // namespace Relay::Beam
