// The hub's start-up wiring: settings pushed into the managers and the pipeline's process-wide
// tuning values, the native plug-ins activated, settings.ini read, and the change signals
// connected so that most settings take effect at once while the phone link and the video outputs
// write their state back. Two-way pairs come to rest because every setter on either side does
// nothing when the value is unchanged.

#include "core/vevo_core_impl.hpp"

#include "collaboration/network_updater.hpp"
#include "input/lip_sync_manager.hpp"
#include "input/mobile_manager.hpp"
#include "input/mocopi_manager.hpp"
#include "online/download_manager.hpp"
#include "output/spout2_manager.hpp"
#include "output/syphon_manager.hpp"
#include "scene/hotkeys_manager.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "scene/scene_manager.hpp"
#include "script/script_manager.hpp"
#include "settings/folders.hpp"
#include "settings/settings.hpp"
#include "tracking/native_plugin_manager.hpp"
#include "tracking/plugin_activation.hpp"

#include <framework/pipeline/auto_blinker.hpp>
#include <framework/pipeline/source_parameters_estimator.hpp>
#include <framework/script/script_template_list.hpp>

namespace Tavrin::Selvo::Vevo
{

namespace
{

using Framework::AutoBlinker;
using Framework::SourceParametersEstimator;

// The phone link and its settings, both ways.
void setupMobileConnections(MobileManager* mobile, Settings* settings)
{
    // Without either side there is nothing to connect and no state to push.
    if (!mobile || !settings)
    {
        return;
    }
    // Say the link runs on port 5000 and the setting becomes 6000: the link refuses, the setting
    // is put back to 5000, and the signal this raises brings the link a port it already has, which
    // ends the exchange.
    QObject::connect(settings, &Settings::portChanged, mobile,
                     [mobile, settings](int port)
                     {
                         // The running link refuses a new port: the setting goes back to the link's.
                         if (!mobile->setUdpPort(port))
                         {
                             settings->setPort(mobile->udpPort());
                         }
                     });
    QObject::connect(settings, &Settings::wifiMobileEnabledChanged, mobile,
                     [mobile](bool enabled)
                     {
                         // Compared with the link's real state, so a setting that was only written
                         // back from the link does not start or stop it again.
                         if (enabled != mobile->isUdpRunning())
                         {
                             enabled ? mobile->startUdp() : mobile->stopUdp();
                         }
                     });
    QObject::connect(settings, &Settings::usbMobileEnabledChanged, mobile,
                     [mobile](bool enabled)
                     {
                         if (enabled != mobile->isUsbmuxRunning())
                         {
                             enabled ? mobile->startUsbmux() : mobile->stopUsbmux();
                         }
                     });
    QObject::connect(settings, &Settings::wifiMobileBeaconEnabledChanged, mobile,
                     &MobileManager::setUdpBeaconEnabled);
    QObject::connect(mobile, &MobileManager::udpPortChanged, settings, &Settings::setPort);
    // The handler asks the link whether it runs instead of trusting the last request, so a link
    // that stops by itself also switches its setting off.
    QObject::connect(mobile, &MobileManager::udpStatusChanged, settings,
                     [settings, mobile] { settings->setWifiMobileEnabled(mobile->isUdpRunning()); });
    QObject::connect(mobile, &MobileManager::usbmuxStatusChanged, settings,
                     [settings, mobile] { settings->setUsbMobileEnabled(mobile->isUsbmuxRunning()); });
    QObject::connect(mobile, &MobileManager::udpBeaconEnabledChanged, settings,
                     &Settings::setWifiMobileBeaconEnabled);

    // The port goes in before the start, because a running link refuses a new one. The connections
    // above already stand, so whatever the link reports while starting reaches the settings.
    mobile->setUdpPort(settings->port());
    if (settings->wifiMobileEnabled())
    {
        mobile->startUdp();
    }
    if (settings->usbMobileEnabled())
    {
        mobile->startUsbmux();
    }
    mobile->setUdpBeaconEnabled(settings->wifiMobileBeaconEnabled());
}

} // namespace

void VevoCore::Impl::wire(VevoCore& hub)
{
    NetworkUpdater::interval = settings->collaborationFrameTime();
    Model::setLoadManager(modelLoadManager);
    // Before settings.ini is read: its model documents may need the converter.
    activateNativePlugins(*pluginManager);
    settings->setupDownload(downloadManager);
    // The pushes below take their values from the settings as read here; moved above this call,
    // they would hand on the values from before the file was read.
    settings->init();
    settings->setupLipSync(lipSyncManager);
    scriptManager->scriptTemplateList()->update(userApplicationScriptDir());
    sceneManager->setObjectName(QStringLiteral("Scene Manager"));
    offerFaceAnalyzers(*pluginManager, *settings);

    QObject::connect(settings, &Settings::inputCorrectionLevelChanged, settings,
                     [](int level) { SourceParametersEstimator::inputCorrectionLevel = level; });
    // The signal tells only of later changes, so the present value is set once by hand. The other
    // settings below follow the same pattern of connecting and then pushing.
    SourceParametersEstimator::inputCorrectionLevel = settings->inputCorrectionLevel();

    // The handlers read the settings at each call, through the guarded pointer.
    const auto updateBlinkSync = [this]
    {
        // Switch and range share one tuning value, where 0 stands for off. With a range of 0.3 the
        // value is 0.3 while the switch is on and 0 while it is off; the range itself stays in the
        // settings, so switching on again brings it back.
        if (settings)
        {
            SourceParametersEstimator::blinkSync =
                settings->blinkSyncEnabled() ? settings->blinkSyncRange() : 0.0f;
        }
    };
    QObject::connect(settings, &Settings::blinkSyncEnabledChanged, &hub, updateBlinkSync);
    QObject::connect(settings, &Settings::blinkSyncRangeChanged, &hub, updateBlinkSync);
    updateBlinkSync();

    const auto updateAutoBlink = [this]
    {
        if (settings)
        {
            // Built like the blink sync: the frequency counts only while the switch is on,
            // otherwise 0 is set. Both signals run the same handler, so the order in which the two
            // settings change does not matter.
            AutoBlinker::frequency = settings->autoBlinkEnabled() ? settings->autoBlinkFrequency() : 0.0f;
        }
    };
    QObject::connect(settings, &Settings::autoBlinkEnabledChanged, &hub, updateAutoBlink);
    QObject::connect(settings, &Settings::autoBlinkFrequencyChanged, &hub, updateAutoBlink);
    updateAutoBlink();

    QObject::connect(settings, &Settings::autoBlinkIfNoTrackingChanged, &hub,
                     [](bool enabled) { AutoBlinker::enableIfNoTracking = enabled; });
    AutoBlinker::enableIfNoTracking = settings->autoBlinkIfNoTracking();

    // Has to follow the reading of settings.ini, since it may start the phone link at once on the
    // stored port.
    setupMobileConnections(mobileManager, settings);

    // This value is taken from the lip-sync manager and not from the settings, both at each change
    // and for the first push, which therefore comes after `setupLipSync`.
    QObject::connect(lipSyncManager, &LipSyncManager::blendWithCameraChanged, &hub,
                     [](bool blend) { SourceParametersEstimator::mouthToLipSync = blend; });
    SourceParametersEstimator::mouthToLipSync = lipSyncManager->blendWithCamera();

    QObject::connect(settings, &Settings::backgroundHotkeyChanged, &hub,
                     [this](bool enabled)
                     {
                         // Checked at each call because the signal can come at a time when the
                         // manager is already gone.
                         if (hotkeysManager)
                         {
                             hotkeysManager->setNativeEventEnabled(enabled);
                         }
                     });
    // Needs no check: `wire` runs right after the managers were created.
    hotkeysManager->setNativeEventEnabled(settings->backgroundHotkey());

    // Both values go in before `storeScripts` is connected. Otherwise a change told by
    // `setEnabled` would store the scripts enabled at that moment over the saved list, which the
    // next line has yet to read.
    scriptManager->setEnabled(settings->scriptEnabled());
    scriptManager->setLastEnabledScriptPaths(settings->enabledScriptPaths());
    // The scripts' main switch and each script switched on or off are stored as they change.
    const auto storeScripts = [stored = settings.data(), scripts = scriptManager.data()]
    {
        // The whole list is written at each change, whichever script it was, so the stored list
        // needs no merging.
        stored->setEnabledScriptPaths(scripts->currentEnabledScriptPaths());
        stored->setScriptEnabled(scripts->enabled());
    };
    // The settings are the context and the script manager is the sender, so the connection ends
    // with whichever goes first. That is why the handler can hold plain pointers to both.
    QObject::connect(scriptManager, &Framework::ScriptManager::enabledChanged, settings, storeScripts);
    QObject::connect(scriptManager, &Framework::ScriptManager::contextEnabledChanged, settings, storeScripts);
    // Pushed once at start-up; no change signal is connected to it here.
    mocopiManager->setListening(settings->mocopiEnabled());

    // Switched on in the settings, the manager is enabled and reports it, and the setting then
    // finds its value unchanged, which ends the round. Started from the manager, the same round
    // runs the other way.
    QObject::connect(spout2Manager, &Spout2::Manager::enabledChanged, settings, &Settings::setSpout2Enabled);
    QObject::connect(settings, &Settings::spout2EnabledChanged, spout2Manager, &Spout2::Manager::setEnabled);
    spout2Manager->setEnabled(settings->spout2Enabled());

    QObject::connect(syphonManager, &Syphon::Manager::enabledChanged, settings, &Settings::setSyphonEnabled);
    QObject::connect(settings, &Settings::syphonEnabledChanged, syphonManager, &Syphon::Manager::setEnabled);
    // As with Spout2, the stored state goes in after both connections, so a state the manager
    // reports in answer is written back to the settings.
    syphonManager->setEnabled(settings->syphonEnabled());
}

} // namespace Tavrin::Selvo::Vevo
