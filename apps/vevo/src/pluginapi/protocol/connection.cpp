#include "pluginapi/protocol/connection.hpp"

#include "pluginapi/protocol/adapter.hpp"

namespace Tavrin::Selvo::PluginApi
{

Connection::Connection(Adapter* adapter) : QObject(adapter) {}

void Connection::sendText(const QByteArray& compactJson)
{
    send(QJsonDocument::fromJson(compactJson));
}

} // namespace Tavrin::Selvo::PluginApi
