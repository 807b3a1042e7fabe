#include "pluginapi/protocol/connection.hpp"

#include "pluginapi/protocol/adapter.hpp"

namespace Tavrin::Selvo::PluginApi
{

Connection::Connection(Adapter* adapter) : QObject(adapter) {}

} // namespace Tavrin::Selvo::PluginApi
