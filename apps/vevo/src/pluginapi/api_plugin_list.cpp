#include "pluginapi/api_plugin_list.hpp"

namespace Tavrin::Selvo::Vevo
{

qsizetype ApiPluginList::size() const
{
    return m_plugins.size();
}

const ApiPluginData& ApiPluginList::get(qsizetype i) const
{
    return m_plugins.at(i);
}

void ApiPluginList::append(const ApiPluginData& data)
{
    m_plugins.append(data);
}

} // namespace Tavrin::Selvo::Vevo
