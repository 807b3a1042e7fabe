#include "tracking/plugin_activation.hpp"

#include "interfaces/vevo_json_compatibility_interface.hpp"
#include "settings/settings.hpp"
#include "tracking/native_plugin_manager.hpp"
#include "tracking/vevo_json_converter.hpp"

#include <framework/pipeline/vevo_settings.hpp>

#include <QDebug>

namespace Tavrin::Selvo::Vevo
{

void activateNativePlugins(NativePluginManager& host)
{
    host.init();

    const auto jsonPlugins = host.vevoJsonPlugins();
    if (!jsonPlugins.isEmpty())
    {
        if (jsonPlugins.size() > 1)
        {
            qWarning() << "Too many live json plugins" << jsonPlugins.size();
        }
        auto converter = std::make_shared<VevoJsonConverter>();
        converter->plugin = jsonPlugins.first();
        Framework::VevoSettings::setConverter(converter);
    }
    if (host.faceAnalyzerCount() == 0)
    {
        qWarning() << "Face Analyzer Plugin Not Found!!";
    }
    if (host.handsAnalyzerCount() == 0)
    {
        qWarning() << "Hands Analyzer Plugin Not Found!!";
    }
}

void offerFaceAnalyzers(const NativePluginManager& host, Settings& settings)
{
    settings.setPluginNames(host.faceAnalyzerNames());
    if (settings.currentPluginIndex() == -1)
    {
        settings.setCurrentPluginIndex(0);
    }
}

} // namespace Tavrin::Selvo::Vevo
