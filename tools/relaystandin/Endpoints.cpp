#include "Endpoint.h"
#include "UdpEndpoint.h"

namespace RelayStandin
{

std::vector<std::unique_ptr<Endpoint>> makeEndpoints()
{
    std::vector<std::unique_ptr<Endpoint>> endpoints;
    endpoints.push_back(std::make_unique<UdpEndpoint>());
    return endpoints;
}

} // namespace RelayStandin
