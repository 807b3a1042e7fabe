#include "relay/peer/EventData.h"
#include "relay/peer/Operation.h"
#include "relay/peer/OperationResponse.h"

#include "relay/common/MemoryManagement.h"
#include "relay/common/TypeName.h"

#include <cstring>
#include <typeinfo>

namespace Relay::Beam
{
using Common::JString;

JString OperationRequest::toString(bool withParameters, bool withParameterTypes) const
{
    JString text = L"OperationRequest - operationCode: ";
    text += static_cast<int>(mOperationCode);
    return appendParameters(text, withParameters, withParameterTypes);
}

JString OperationResponse::toString(bool withDebugMessage, bool withParameters, bool withParameterTypes) const
{
    JString text = L"OperationResponse - operationCode: ";
    text += static_cast<int>(mOperationCode);
    text += L", returnCode: ";
    text += static_cast<int>(mReturnCode);
    if (withDebugMessage && mDebugMessage.length())
    {
        text += L" (";
        text += mDebugMessage;
        text += L")";
    }
    return appendParameters(text, withParameters, withParameterTypes);
}

JString EventData::toString(bool withParameters, bool withParameterTypes) const
{
    JString text = L"EventData - code: ";
    text += static_cast<int>(mCode);
    return appendParameters(text, withParameters, withParameterTypes);
}

namespace Internal
{

namespace
{
unsigned char* copyBytes(const unsigned char* data, uint32_t size)
{
    if (!data)
        return nullptr;
    unsigned char* copy = Common::MemoryManagement::newArray<unsigned char>(size);
    if (size)
        std::memcpy(copy, data, size);
    return copy;
}
} // namespace

Operation::Operation(const Operation& other)
    : mpData(copyBytes(other.mpData, other.mSize)), mSize(other.mSize)
{
}

Operation& Operation::operator=(const Operation& other)
{
    if (this == &other)
        return *this;
    unsigned char* copy = copyBytes(other.mpData, other.mSize);
    Common::MemoryManagement::deleteArray(mpData);
    mpData = copy;
    mSize = other.mSize;
    return *this;
}

Operation::~Operation()
{
    Common::MemoryManagement::deleteArray(mpData);
}

void Operation::setData(const unsigned char* data, uint32_t size)
{
    unsigned char* copy = copyBytes(data, size);
    Common::MemoryManagement::deleteArray(mpData);
    mpData = copy;
    mSize = size;
}

JString& Operation::toString(JString& text, bool) const
{
    text += L"{";
    text += Common::Helpers::TypeName::cut(typeid(*this).name());
    text += L". Size=";
    text += mSize;
    return text += L"}";
}

} // namespace Internal
} // namespace Relay::Beam
