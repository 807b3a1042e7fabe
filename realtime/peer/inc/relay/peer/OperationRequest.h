#pragma once
// What the client asks a realtime server: an operation code and its parameters by one-byte code.

#include "relay/common/Dictionary.h"

namespace Relay::Beam
{

using Parameters = Common::Dictionary<unsigned char, Common::Object>;

namespace Internal
{
// The lookups the three records share; none of them inserts.
inline Common::Object parameterForCode(const Parameters& parameters, unsigned char parameterCode)
{
    const Common::Object* value = parameters.getHashtable().getValue(parameterCode);
    return value ? *value : Common::Object();
}

inline const Common::Object& parameterAt(const Parameters& parameters, unsigned int index)
{
    return parameters.getHashtable()[index];
}

// One blank and the table's text, when it is asked for.
inline Common::JString& appendParameters(Common::JString& text, const Parameters& parameters,
                                         bool withParameters, bool withParameterTypes)
{
    if (withParameters)
    {
        text += L" ";
        parameters.toString(text, withParameterTypes);
    }
    return text;
}
} // namespace Internal

class OperationRequest
{
public:
    explicit OperationRequest(unsigned char operationCode, const Parameters& parameters = Parameters())
        : mOperationCode(operationCode), mParameters(parameters)
    {
    }

    unsigned char getOperationCode() const { return mOperationCode; }
    const Parameters& getParameters() const { return mParameters; }
    Parameters& getParameters() { return mParameters; }
    void setParameters(const Parameters& parameters) { mParameters = parameters; }
    // A copy of the value under the code, or null; the code is never added.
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
    unsigned char mOperationCode;
    Parameters mParameters;
};

} // namespace Relay::Beam
