#include "relay/loadbalancing/ServerAddress.h"

#include "relay/loadbalancing/ConnectOptions.h"

#include "relay/peer/StatusCode.h"

namespace Relay::LoadBalancing::Internal::ServerAddress
{

using Common::JString;
namespace Port = Beam::NetworkPort;
using Beam::ConnectionProtocol;

uint16_t getDefaultPort(uint8_t connectionProtocol, uint8_t serverType, bool useAlternativePorts)
{
    Port::Protocol ports =
        useAlternativePorts ? Port::Protocol(Port::UDPAlternative()) : Port::Protocol(Port::UDP());
    if (connectionProtocol == ConnectionProtocol::TCP)
        ports = Port::TCP();
    else if (connectionProtocol == ConnectionProtocol::WS)
        ports = Port::WS();
    else if (connectionProtocol == ConnectionProtocol::WSS)
        ports = Port::WSS();
    return serverType == ServerType::NAME_SERVER ? ports.getName() : ports.getMaster();
}

JString addPort(const JString& address, uint16_t defaultPort)
{
    JString port(L":");
    port += static_cast<unsigned int>(defaultPort);
    if (address.indexOf(L'.') >= 0 || address.indexOf(JString(L"localhost")) >= 0)
        return address.indexOf(L':') >= 0 ? address : address + port;
    const int bracket = address.lastIndexOf(L']');
    if (bracket >= 0 && address.indexOf(L':', static_cast<unsigned int>(bracket)) > bracket)
        return address;
    return JString(L"[") + address + L"]" + port;
}

JString withoutScheme(const JString& address)
{
    const int scheme = address.indexOf(JString(L"://"));
    return scheme < 0 ? address : address.substring(static_cast<unsigned int>(scheme) + 3);
}

JString toAlternativeGamePort(const JString& address)
{
    return address.replace(JString(L":5056"), JString(L":27002"));
}

JString toAlternativeMasterPort(const JString& address)
{
    return address.replace(JString(L":5055"), JString(L":27001"));
}

JString withoutDashes(const JString& appID)
{
    return appID.replace(JString(L"-"), JString());
}

} // namespace Relay::LoadBalancing::Internal::ServerAddress
