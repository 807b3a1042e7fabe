#include "online/maintenance_tool.hpp"

namespace Tavrin::Selvo::Vevo
{

MaintenanceTool::MaintenanceTool(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), m_network(network)
{
}

} // namespace Tavrin::Selvo::Vevo
