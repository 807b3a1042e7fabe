#pragma once
// The registered plug-ins, in registration order.

#include "pluginapi/api_plugin_data.hpp"

#include <QList>

namespace Tavrin::Selvo::Vevo
{

class ApiPluginList
{
public:
    qsizetype size() const;
    // i must be a position of the list.
    const ApiPluginData& get(qsizetype i) const;
    void append(const ApiPluginData& data);

private:
    QList<ApiPluginData> m_plugins;
};

} // namespace Tavrin::Selvo::Vevo
