#pragma once
// What the files of the load-balancing client share: the names they use, the response and event
// parameters it reads, and the readers of a response's parameters.

#include "relay/loadbalancing/Client.h"
#include "relay/loadbalancing/Codes.h"

#include "relay/peer/StatusCode.h"

#include "relay/common/MemoryManagement.h"
#include "relay/common/ObjectConversion.h"

namespace Relay::LoadBalancing
{

using Beam::OperationRequest;
using Beam::OperationResponse;
using Common::Hashtable;
using Common::JString;
using Common::JVector;
using Common::Object;
using Common::ValueObject;
namespace Code = ParameterCode;
namespace Status = Beam::StatusCode;
namespace Level = Common::DebugLevel;
namespace MM = Common::MemoryManagement;
using Beam::ConnectionProtocol;

namespace Internal::ClientParts
{
const wchar_t SOURCE[] = L"Client.cpp";

// Response parameters the client reads but never sends.
enum : uint8_t
{
    ENCRYPTION_DATA = 192,
    CLUSTER = 196,
    NICKNAME = 202,
    ADDRESS = 230,
    LOCAL_PLAYER_NUMBER = 254,
    // Events.
    MASTER_CLIENT = 203,
    PLAYERS_ON_MASTER = 227,
    ROOMS = 228,
    PLAYERS = 229,
    INACTIVE = 233,
    TARGET = 253,
    ONLINE = 1,
    ROOM_NAMES = 2,
    WEB_RESULT = 207,
    WEB_DATA = 208,
    ROOM_LIST = 222,
    REMOVED = 251
};

JString stringParameter(const Beam::Internal::ParameterTable& response, uint8_t code);

// An array parameter as a list; an absent or mistyped one gives an empty list.
template <typename T> JVector<T> listParameter(const Beam::Internal::ParameterTable& response, uint8_t code)
{
    const Object value = response.getParameterForCode(code);
    T* elements = ValueObject<T*>(&value).getDataCopy();
    JVector<T> list;
    if (elements)
    {
        for (unsigned int i = 0; i < MM::getArrayCount(elements); ++i)
            list.addElement(elements[i]);
        MM::deleteArray(elements);
    }
    return list;
}

Hashtable tableParameter(const Beam::Internal::ParameterTable& response, uint8_t code);
int intParameter(const Beam::Internal::ParameterTable& response, uint8_t code);
// What the application is shown of a property table: the string keys with a value.
Hashtable reduced(const Hashtable& properties);
} // namespace Internal::ClientParts

} // namespace Relay::LoadBalancing
