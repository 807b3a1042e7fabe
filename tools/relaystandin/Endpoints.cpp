#include "Endpoint.h"
#include "StunEndpoint.h"
#include "TcpEndpoint.h"
#include "UdpEndpoint.h"
#ifdef RELAY_STANDIN_WEBSOCKETS
#include "WebSocketEndpoint.h"
#endif

namespace RelayStandin
{

std::vector<std::unique_ptr<Endpoint>> makeEndpoints()
{
    std::vector<std::unique_ptr<Endpoint>> endpoints;
    endpoints.push_back(std::make_unique<UdpEndpoint>());
    endpoints.push_back(std::make_unique<TcpEndpoint>());
    endpoints.push_back(std::make_unique<StunEndpoint>());
#ifdef RELAY_STANDIN_WEBSOCKETS
    endpoints.push_back(std::make_unique<WebSocketEndpoint>(false));
    endpoints.push_back(std::make_unique<WebSocketEndpoint>(true));
#endif
    return endpoints;
}

} // namespace RelayStandin
