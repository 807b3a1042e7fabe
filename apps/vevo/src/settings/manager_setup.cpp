// Binding of the lip-sync and plug-in API managers to the stored settings.

#include "settings.hpp"
#include "settings_impl.hpp"

#include "input/lip_sync_manager.hpp"
#include "pluginapi/api_plugin_data.hpp"
#include "pluginapi/api_plugin_manager.hpp"

namespace Tavrin::Selvo::Vevo
{

void Settings::setupLipSync(LipSyncManager* manager)
{
    // The handlers only store: the manager holds the live state, the file keeps it for the next run.
    Ini::Settings& ini = d->ini;
    connect(manager, &LipSyncManager::lipSyncEnabledChanged, this,
            [&ini](bool value) { ini.lipSyncEnabled = value; });
    connect(manager, &LipSyncManager::inputDeviceIdChanged, this,
            [&ini](const QByteArray& value) { ini.lipSyncDeviceId = value; });
    connect(manager, &LipSyncManager::scaleChanged, this, [&ini](float value) { ini.lipSyncScale = value; });
    connect(manager, &LipSyncManager::thresholdChanged, this,
            [&ini](float value) { ini.lipSyncThreshold = value; });
    connect(manager, &LipSyncManager::offDelayMSecsChanged, this,
            [&ini](int value) { ini.lipSyncOffDelayMSecs = value; });
    connect(manager, &LipSyncManager::blendWithCameraChanged, this,
            [&ini](bool value) { ini.lipSyncBlendWithCamera = value; });
    connect(manager, &LipSyncManager::vowelScalesChanged, this,
            [&ini, manager]
            {
                const QList<float> scales = manager->vowelScales();
                if (scales.size() < LipSyncManager::vowelCount)
                {
                    return;
                }
                ini.lipSyncAScale = scales[0];
                ini.lipSyncIScale = scales[1];
                ini.lipSyncUScale = scales[2];
                ini.lipSyncEScale = scales[3];
                ini.lipSyncOScale = scales[4];
            });

    manager->setInputDeviceId(ini.lipSyncDeviceId);
    manager->setScale(ini.lipSyncScale);
    manager->setThreshold(ini.lipSyncThreshold);
    manager->setOffDelayMSecs(ini.lipSyncOffDelayMSecs);
    manager->setBlendWithCamera(ini.lipSyncBlendWithCamera);
    manager->setVowelScales(
        {ini.lipSyncAScale, ini.lipSyncIScale, ini.lipSyncUScale, ini.lipSyncEScale, ini.lipSyncOScale});
    manager->setLipSyncEnabled(ini.lipSyncEnabled);
}

void Settings::setupApiPlugin(ApiPluginManager* manager)
{
    // A port the server picks itself when the stored one is busy, and the listening state after a
    // start or stop, are stored so that the next run asks for them first.
    Ini::Settings& ini = d->ini;
    connect(manager, &ApiPluginManager::listeningChanged, this,
            [&ini](bool listening) { ini.pluginApiEnabled = listening; });
    connect(manager, &ApiPluginManager::portChanged, this, [&ini](int port) { ini.pluginApiPort = port; });

    for (const Ini::ApiPlugin& stored : ini.apiPlugins)
    {
        ApiPluginData data;
        // The list is keyed by token. A stored entry whose token the keychain did not give back
        // (or that repeats one) keeps its row under a token of its own, which no plug-in holds: it
        // has to register again, but the user's choices about it are not dropped.
        data.token = stored.token.isEmpty() || manager->list().contains(stored.token)
                         ? ApiPluginManager::generateToken()
                         : stored.token;
        data.name = stored.name;
        data.developer = stored.developer;
        data.version = stored.version;
        data.icon = stored.icon;
        data.approved = stored.approved;
        data.enabled = stored.enabled;
        data.programData = {stored.autoStart, stored.programPath, stored.programHash};
        manager->append(data);
    }
    manager->setPort(ini.pluginApiPort);
    if (ini.pluginApiEnabled)
    {
        manager->start();
    }
}

void Settings::setApiPluginList(const QList<Ini::ApiPlugin>& list)
{
    d->ini.apiPlugins = list;
    scheduleSave();
}

} // namespace Tavrin::Selvo::Vevo
