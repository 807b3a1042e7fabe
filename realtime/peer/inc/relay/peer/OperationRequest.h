#pragma once
// What the client asks a realtime server: an operation code and its parameters by one-byte code.

#include "relay/common/Dictionary.h"

namespace Relay::Beam
{

using Parameters = Common::Dictionary<unsigned char, Common::Object>;

namespace Internal
{
// The parameter table the three records share, with the lookups, none of which inserts.
class ParameterTable
{
public:
    const Parameters& getParameters() const { return mParameters; }
    // A copy of the value under the code, or null.
    Common::Object getParameterForCode(unsigned char parameterCode) const
    {
        const Common::Object* value = mParameters.getHashtable().getValue(parameterCode);
        return value ? *value : Common::Object();
    }
    // The value at a position of the table, in its own order.
    const Common::Object& operator[](unsigned int index) const { return mParameters.getHashtable()[index]; }

protected:
    ParameterTable() = default;
    explicit ParameterTable(const Parameters& parameters) : mParameters(parameters) {}

    // One blank and the table's text, when it is asked for.
    Common::JString& appendParameters(Common::JString& text, bool withParameters,
                                      bool withParameterTypes) const
    {
        if (withParameters)
        {
            text += L" ";
            mParameters.toString(text, withParameterTypes);
        }
        return text;
    }

    Parameters mParameters;
};
} // namespace Internal

class OperationRequest : public Internal::ParameterTable
{
public:
    explicit OperationRequest(unsigned char operationCode, const Parameters& parameters = Parameters())
        : ParameterTable(parameters), mOperationCode(operationCode)
    {
    }

    unsigned char getOperationCode() const { return mOperationCode; }
    using ParameterTable::getParameters;
    Parameters& getParameters() { return mParameters; }
    void setParameters(const Parameters& parameters) { mParameters = parameters; }

    Common::JString toString(bool withParameters = false, bool withParameterTypes = false) const;

private:
    unsigned char mOperationCode;
};

} // namespace Relay::Beam
