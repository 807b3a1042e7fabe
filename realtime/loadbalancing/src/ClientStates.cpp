#include "relay/loadbalancing/ClientStates.h"

#include "relay/peer/StatusCode.h"

namespace Relay::LoadBalancing::DisconnectCause
{

int forStatus(int statusCode, int current)
{
    namespace Status = Beam::StatusCode;
    switch (statusCode)
    {
    case Status::DisconnectByServerUserLimit:
        return DISCONNECT_BY_SERVER_USER_LIMIT;
    case Status::ExceptionOnConnect:
        return EXCEPTION_ON_CONNECT;
    case Status::DisconnectByServer:
        return DISCONNECT_BY_SERVER;
    case Status::DisconnectByServerLogic:
        return DISCONNECT_BY_SERVER_LOGIC;
    case Status::TimeoutDisconnect:
        return TIMEOUT_DISCONNECT;
    case Status::Exception:
    case Status::InternalReceiveException:
        return EXCEPTION;
    default:
        return current;
    }
}

int forAuthenticationFailure(int returnCode, int current)
{
    switch (returnCode)
    {
    case 32767:
        return INVALID_AUTHENTICATION;
    case 32757:
        return MAX_CCU_REACHED;
    case 32756:
        return INVALID_REGION;
    case -3:
        return AUTH_RETURN_CODE_M3;
    case 32755:
        return CUSTOM_AUTHENTICATION_FAILED;
    case 32667:
        return AUTH_RETURN_CODE_32667;
    case 32666:
        return AUTH_RETURN_CODE_32666;
    case 32665:
        return AUTH_RETURN_CODE_32665;
    default:
        return current;
    }
}

} // namespace Relay::LoadBalancing::DisconnectCause
