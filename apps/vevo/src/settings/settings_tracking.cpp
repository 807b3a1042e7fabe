// Tracking and its corrections, blinking, physics and wind, the links to phones, the editor and
// the motion capture.
#include "settings.hpp"
#include "settings_impl.hpp"
#include "settings_private.hpp"

namespace Tavrin::Selvo::Vevo
{

using namespace detail;

int Settings::inputCorrectionLevel() const
{
    return d->ini.inputCorrectionLevel;
}

void Settings::setInputCorrectionLevel(int value)
{
    // No limits are applied to the level: an int that differs from the held one is stored as
    // given, then signalled. Bounds, where needed, belong to the caller or to the code that reads
    // the level.
    changeSetting(this, *d, &Ini::Settings::inputCorrectionLevel, value,
                  &Settings::inputCorrectionLevelChanged);
}

bool Settings::autoCamera() const
{
    return d->ini.autoCamera;
}

void Settings::setAutoCamera(bool value)
{
    changeSetting(this, *d, &Ini::Settings::autoCamera, value, &Settings::autoCameraChanged);
}

bool Settings::blinkSyncEnabled() const
{
    return d->ini.blinkSyncEnabled;
}

void Settings::setBlinkSyncEnabled(bool value)
{
    changeSetting(this, *d, &Ini::Settings::blinkSyncEnabled, value, &Settings::blinkSyncEnabledChanged);
}

float Settings::blinkSyncRange() const
{
    return d->ini.blinkSyncRange;
}

void Settings::setBlinkSyncRange(float value)
{
    // Floats are compared exactly, without a tolerance: going from 0.5 to 0.5000001 is a change. A
    // slider that sends many tiny steps therefore asks for a write and signals at each of them.
    changeSetting(this, *d, &Ini::Settings::blinkSyncRange, value, &Settings::blinkSyncRangeChanged);
}

bool Settings::autoBlinkEnabled() const
{
    return d->ini.autoBlinkEnabled;
}

// This switch, the frequency and autoBlinkIfNoTracking are held independently. Switching off
// leaves the frequency as it was, so switching on again brings the former pace back.
void Settings::setAutoBlinkEnabled(bool value)
{
    changeSetting(this, *d, &Ini::Settings::autoBlinkEnabled, value, &Settings::autoBlinkEnabledChanged);
}

float Settings::autoBlinkFrequency() const
{
    return d->ini.autoBlinkFrequency;
}

void Settings::setAutoBlinkFrequency(float value)
{
    changeSetting(this, *d, &Ini::Settings::autoBlinkFrequency, value, &Settings::autoBlinkFrequencyChanged);
}

bool Settings::autoBlinkIfNoTracking() const
{
    return d->ini.autoBlinkIfNoTracking;
}

void Settings::setAutoBlinkIfNoTracking(bool value)
{
    // Setting this does not look at autoBlinkEnabled. How the two switches combine is up to the
    // code that reads them, which should listen to both signals.
    changeSetting(this, *d, &Ini::Settings::autoBlinkIfNoTracking, value,
                  &Settings::autoBlinkIfNoTrackingChanged);
}

int Settings::moveDelayMs() const
{
    return d->ini.moveDelayMs;
}

void Settings::setMoveDelayMs(int value)
{
    changeSetting(this, *d, &Ini::Settings::moveDelayMs, value, &Settings::moveDelayMsChanged);
}

QSize Settings::maskTextureSize() const
{
    return d->ini.maskTextureSize;
}

void Settings::setMaskTextureSize(const QSize& value)
{
    // Width and height are compared and stored as one value. Going from 1024x512 to 512x1024 is
    // one change with one signal, so a listener never meets a half-updated size.
    changeSetting(this, *d, &Ini::Settings::maskTextureSize, value, &Settings::maskTextureSizeChanged);
}

bool Settings::physicsWind() const
{
    return d->ini.physicsWind;
}

void Settings::setPhysicsWind(bool value)
{
    // physicsWind and windEnabled further down are two separate fields; changing one neither
    // changes nor signals the other.
    changeSetting(this, *d, &Ini::Settings::physicsWind, value, &Settings::physicsWindChanged);
}

bool Settings::physicsGravity() const
{
    return d->ini.physicsGravity;
}

void Settings::setPhysicsGravity(bool value)
{
    changeSetting(this, *d, &Ini::Settings::physicsGravity, value, &Settings::physicsGravityChanged);
}

bool Settings::windEnabled() const
{
    return d->ini.windEnabled;
}

void Settings::setWindEnabled(bool value)
{
    changeSetting(this, *d, &Ini::Settings::windEnabled, value, &Settings::windEnabledChanged);
}

float Settings::windDirection() const
{
    return d->ini.windDirection;
}

void Settings::setWindDirection(float value)
{
    // The number is not wrapped or normalised. 0 and 360 are different values here, so moving
    // between them is stored and signalled even where they would mean the same direction.
    changeSetting(this, *d, &Ini::Settings::windDirection, value, &Settings::windDirectionChanged);
}

float Settings::windStrength() const
{
    return d->ini.windStrength;
}

void Settings::setWindStrength(float value)
{
    changeSetting(this, *d, &Ini::Settings::windStrength, value, &Settings::windStrengthChanged);
}

int Settings::port() const
{
    return d->ini.port;
}

void Settings::setPort(int value)
{
    // The three ports in this file (port, vantorPort and mocopiPort) are not checked against each
    // other or against the range of valid port numbers. The setter itself opens no socket;
    // reacting to the new number is left to what listens to portChanged.
    changeSetting(this, *d, &Ini::Settings::port, value, &Settings::portChanged);
}

bool Settings::wifiMobileEnabled() const
{
    return d->ini.wifiMobileEnabled;
}

void Settings::setWifiMobileEnabled(bool value)
{
    changeSetting(this, *d, &Ini::Settings::wifiMobileEnabled, value, &Settings::wifiMobileEnabledChanged);
}

bool Settings::usbMobileEnabled() const
{
    return d->ini.usbMobileEnabled;
}

void Settings::setUsbMobileEnabled(bool value)
{
    changeSetting(this, *d, &Ini::Settings::usbMobileEnabled, value, &Settings::usbMobileEnabledChanged);
}

bool Settings::wifiMobileBeaconEnabled() const
{
    return d->ini.wifiMobileBeaconEnabled;
}

void Settings::setWifiMobileBeaconEnabled(bool value)
{
    // The beacon has its own switch: turning wifiMobileEnabled off leaves this one as it was, and
    // the reverse holds too.
    changeSetting(this, *d, &Ini::Settings::wifiMobileBeaconEnabled, value,
                  &Settings::wifiMobileBeaconEnabledChanged);
}

int Settings::vantorPort() const
{
    return d->ini.vantorPort;
}

void Settings::setVantorPort(int value)
{
    changeSetting(this, *d, &Ini::Settings::vantorPort, value, &Settings::vantorPortChanged);
}

QString Settings::vantorToken() const
{
    return d->ini.vantorToken;
}

void Settings::setVantorToken(const QString& value)
{
    // As with other strings, a null and an empty token are equal, so clearing an empty token
    // signals nothing.
    changeSetting(this, *d, &Ini::Settings::vantorToken, value, &Settings::vantorTokenChanged);
}

bool Settings::vantorActive() const
{
    return d->ini.vantorActive;
}

void Settings::setVantorActive(bool value)
{
    // The signal goes out at once, within this call. When port, token and this switch change
    // together, set the switch last, so that a slot starting the link on vantorActiveChanged reads
    // the new port and token.
    changeSetting(this, *d, &Ini::Settings::vantorActive, value, &Settings::vantorActiveChanged);
}

bool Settings::vantorSendingParameters() const
{
    return d->ini.vantorSendingParameters;
}

void Settings::setVantorSendingParameters(bool value)
{
    changeSetting(this, *d, &Ini::Settings::vantorSendingParameters, value,
                  &Settings::vantorSendingParametersChanged);
}

bool Settings::vantorIncludesPhysics() const
{
    return d->ini.vantorIncludesPhysics;
}

void Settings::setVantorIncludesPhysics(bool value)
{
    changeSetting(this, *d, &Ini::Settings::vantorIncludesPhysics, value,
                  &Settings::vantorIncludesPhysicsChanged);
}

bool Settings::vantorPhysicsWindowOnly() const
{
    return d->ini.vantorPhysicsWindowOnly;
}

void Settings::setVantorPhysicsWindowOnly(bool value)
{
    changeSetting(this, *d, &Ini::Settings::vantorPhysicsWindowOnly, value,
                  &Settings::vantorPhysicsWindowOnlyChanged);
}

bool Settings::vantorInsertDelay() const
{
    return d->ini.vantorInsertDelay;
}

void Settings::setVantorInsertDelay(bool value)
{
    // The switch and the length of the delay are kept apart. With vantorDelayMs at 250, switching
    // off and on again leaves 250 in place, so readers must look at the switch before they use the
    // number.
    changeSetting(this, *d, &Ini::Settings::vantorInsertDelay, value, &Settings::vantorInsertDelayChanged);
}

int Settings::vantorDelayMs() const
{
    return d->ini.vantorDelayMs;
}

void Settings::setVantorDelayMs(int value)
{
    changeSetting(this, *d, &Ini::Settings::vantorDelayMs, value, &Settings::vantorDelayMsChanged);
}

bool Settings::vantorNotifyExported() const
{
    return d->ini.vantorNotifyExported;
}

void Settings::setVantorNotifyExported(bool value)
{
    changeSetting(this, *d, &Ini::Settings::vantorNotifyExported, value,
                  &Settings::vantorNotifyExportedChanged);
}

bool Settings::vantorForceOverwriting() const
{
    return d->ini.vantorForceOverwriting;
}

void Settings::setVantorForceOverwriting(bool value)
{
    // Only the choice is recorded here. A reader asks vantorForceOverwriting() when it needs it or
    // follows the signal.
    changeSetting(this, *d, &Ini::Settings::vantorForceOverwriting, value,
                  &Settings::vantorForceOverwritingChanged);
}

bool Settings::mocopiEnabled() const
{
    return d->ini.mocopiEnabled;
}

void Settings::setMocopiEnabled(bool value)
{
    changeSetting(this, *d, &Ini::Settings::mocopiEnabled, value, &Settings::mocopiEnabledChanged);
}

int Settings::mocopiPort() const
{
    return d->ini.mocopiPort;
}

void Settings::setMocopiPort(int value)
{
    changeSetting(this, *d, &Ini::Settings::mocopiPort, value, &Settings::mocopiPortChanged);
}

float Settings::mocopiWeight() const
{
    return d->ini.mocopiWeight;
}

void Settings::setMocopiWeight(float value)
{
    // The weight is stored without limits or rounding: 1.5 stays 1.5. Code that blends with it has
    // to bound it where it needs a fixed range.
    changeSetting(this, *d, &Ini::Settings::mocopiWeight, value, &Settings::mocopiWeightChanged);
}
} // namespace Tavrin::Selvo::Vevo
