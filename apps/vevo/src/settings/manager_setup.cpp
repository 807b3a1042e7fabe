// Binding of the lip-sync and plug-in API managers to the stored settings.

#include "settings.hpp"
#include "settings_impl.hpp"

#include "input/lip_sync_manager.hpp"
#include "pluginapi/api_plugin_data.hpp"
#include "pluginapi/api_plugin_manager.hpp"

namespace Tavrin::Selvo::Vevo
{
namespace
{

// Stores a manager's value; an equal one changes nothing and asks for no write.
template <typename T> void store(SettingsImpl& d, T Ini::Settings::*field, const T& value)
{
    if (!(d.ini.*field == value))
    {
        d.edit().*field = value;
    }
}

// The records settings.ini keeps of the registered plug-ins, in the list's order.
QList<Ini::ApiPlugin> storedPlugins(const ApiPluginList& list)
{
    QList<Ini::ApiPlugin> plugins;
    for (qsizetype i = 0; i < list.size(); ++i)
    {
        const ApiPluginData data = list.get(i);
        Ini::ApiPlugin record;
        record.token = data.token;
        record.name = data.name;
        record.developer = data.developer;
        record.version = data.version;
        record.icon = data.icon;
        record.approved = data.approved;
        record.enabled = data.enabled;
        record.autoStart = data.programData.autoStart;
        record.programPath = data.programData.path;
        record.programHash = data.programData.hash;
        plugins.append(record);
    }
    return plugins;
}

} // namespace

void Settings::setupLipSync(LipSyncManager* manager)
{
    // The manager holds the live state; what it changes is stored, and so reaches the file. Of the
    // switch, what the user chose is stored, not whether capture runs: a start that found no
    // microphone waits for one, and so does the next run.
    SettingsImpl& impl = *d;
    connect(manager, &LipSyncManager::lipSyncWantedChanged, this,
            [&impl](bool value) { store(impl, &Ini::Settings::lipSyncEnabled, value); });
    // No device at all is no choice: the one chosen before is kept for when it comes.
    connect(manager, &LipSyncManager::inputDeviceIdChanged, this,
            [&impl](const QByteArray& value)
            {
                if (!value.isEmpty())
                    store(impl, &Ini::Settings::lipSyncDeviceId, value);
            });
    connect(manager, &LipSyncManager::scaleChanged, this,
            [&impl](float value) { store(impl, &Ini::Settings::lipSyncScale, value); });
    connect(manager, &LipSyncManager::thresholdChanged, this,
            [&impl](float value) { store(impl, &Ini::Settings::lipSyncThreshold, value); });
    connect(manager, &LipSyncManager::offDelayMSecsChanged, this,
            [&impl](int value) { store(impl, &Ini::Settings::lipSyncOffDelayMSecs, value); });
    connect(manager, &LipSyncManager::blendWithCameraChanged, this,
            [&impl](bool value) { store(impl, &Ini::Settings::lipSyncBlendWithCamera, value); });
    connect(manager, &LipSyncManager::vowelScalesChanged, this,
            [&impl, manager]
            {
                const QList<float> scales = manager->vowelScales();
                if (scales.size() < LipSyncManager::vowelCount)
                {
                    return;
                }
                store(impl, &Ini::Settings::lipSyncAScale, scales[0]);
                store(impl, &Ini::Settings::lipSyncIScale, scales[1]);
                store(impl, &Ini::Settings::lipSyncUScale, scales[2]);
                store(impl, &Ini::Settings::lipSyncEScale, scales[3]);
                store(impl, &Ini::Settings::lipSyncOScale, scales[4]);
            });

    const Ini::Settings& ini = d->ini;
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
    SettingsImpl& impl = *d;
    connect(manager, &ApiPluginManager::listeningChanged, this,
            [&impl](bool listening) { store(impl, &Ini::Settings::pluginApiEnabled, listening); });
    connect(manager, &ApiPluginManager::portChanged, this,
            [&impl](int port) { store(impl, &Ini::Settings::pluginApiPort, port); });

    const Ini::Settings& ini = d->ini;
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

    // From here on, every change of the list (a registration, an approval, a switch, a removal)
    // is stored; a change of what the file does not keep (a connection) stores an equal list.
    ApiPluginList* list = manager->pluginList();
    const auto storeList = [this, list] { setApiPluginList(storedPlugins(*list)); };
    storeList();
    connect(list, &QAbstractItemModel::dataChanged, this, storeList);
    connect(list, &QAbstractItemModel::rowsInserted, this, storeList);
    connect(list, &QAbstractItemModel::rowsRemoved, this, storeList);
    connect(list, &QAbstractItemModel::modelReset, this, storeList);

    manager->setPort(ini.pluginApiPort);
    if (ini.pluginApiEnabled)
    {
        manager->start();
    }
}

void Settings::setApiPluginList(const QList<Ini::ApiPlugin>& list)
{
    store(*d, &Ini::Settings::apiPlugins, list);
}

} // namespace Tavrin::Selvo::Vevo
