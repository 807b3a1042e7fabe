#include "online/selvo_api_manager.hpp"

namespace Tavrin::Selvo::Vevo
{

SelvoApiManager::SelvoApiManager(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), m_network(network)
{
}

} // namespace Tavrin::Selvo::Vevo
