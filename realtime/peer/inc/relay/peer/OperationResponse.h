#pragma once
// A realtime server's answer to one operation: its code, a return code (0 is success), the
// server's explanatory text and the parameters.

#include "relay/peer/OperationRequest.h"

namespace Relay::Beam
{

class OperationResponse : public Internal::ParameterTable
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
    // Replaces an entry under the same code.
    void addParameter(unsigned char parameterCode, const Common::Object& value)
    {
        mParameters.getHashtable().put(parameterCode, value);
    }

    Common::JString toString(bool withDebugMessage = false, bool withParameters = false,
                             bool withParameterTypes = false) const;

private:
    unsigned char mOperationCode;
    short mReturnCode;
    Common::JString mDebugMessage;
};

} // namespace Relay::Beam
