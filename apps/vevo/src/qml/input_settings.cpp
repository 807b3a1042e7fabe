/*
 * Presents the input, blink, physics and wind settings to QML as properties, together with the
 * names of the available cameras and mobile devices. Values are not cached: getters ask the
 * settings, setters hand the value on, and the change signals come back from the settings through
 * connections made once in the constructor. Without a core or its settings the getters return
 * neutral values and the setters do nothing. The object also remembers which key selector and
 * which text field are active at the moment, and these two are its own state.
 */
#include "qml/input_settings.hpp"

#include "collaboration/collaboration_manager.hpp"
#include "core/vevo_core.hpp"
#include "input/mobile_manager.hpp"
#include "settings/settings.hpp"
#include "tracking/camera.hpp"

#include <QMediaDevices>

namespace Tavrin::Selvo::Vevo::Qml
{

// Both the core and its settings may be null; m_settings is fixed here and not looked up again
// later.
InputSettings::InputSettings(VevoCore* core, QObject* parent)
    : QObject(parent), m_core(core), m_settings(core ? core->settings() : nullptr)
{
    // The setters below emit nothing themselves. These connections are what tells QML of a change,
    // whether it was made here or elsewhere in the program, so a property added without one would
    // keep showing its old value.
    if (m_settings)
    {
        connect(m_settings, &Settings::inputCorrectionLevelChanged, this,
                &InputSettings::correctionLevelChanged);
        connect(m_settings, &Settings::autoCameraChanged, this, &InputSettings::autoCameraChanged);
        connect(m_settings, &Settings::blinkSyncEnabledChanged, this,
                &InputSettings::blinkSyncEnabledChanged);
        connect(m_settings, &Settings::blinkSyncRangeChanged, this, &InputSettings::blinkSyncRangeChanged);
        connect(m_settings, &Settings::autoBlinkEnabledChanged, this,
                &InputSettings::autoBlinkEnabledChanged);
        connect(m_settings, &Settings::autoBlinkFrequencyChanged, this,
                &InputSettings::autoBlinkFrequencyChanged);
        connect(m_settings, &Settings::autoBlinkIfNoTrackingChanged, this,
                &InputSettings::autoBlinkIfNoTrackingChanged);
        connect(m_settings, &Settings::moveDelayMsChanged, this, &InputSettings::moveDelayMsChanged);
        connect(m_settings, &Settings::physicsWindChanged, this, &InputSettings::physicsWindEnabledChanged);
        connect(m_settings, &Settings::physicsGravityChanged, this,
                &InputSettings::physicsGravityEnabledChanged);
        connect(m_settings, &Settings::windEnabledChanged, this, &InputSettings::windEnabledChanged);
        connect(m_settings, &Settings::windDirectionChanged, this, &InputSettings::windDirectionChanged);
        connect(m_settings, &Settings::windStrengthChanged, this, &InputSettings::windStrengthChanged);
        connect(m_settings, &Settings::pluginNamesChanged, this, &InputSettings::faceAnalyzerNameListChanged);
        connect(m_settings, &Settings::currentPluginIndexChanged, this,
                &InputSettings::faceAnalyzerIndexChanged);
    }
    // videoInputsChanged belongs to an instance, so one has to stay alive as long as this object;
    // the parent sees to that. It does not depend on the core and is connected even without one.
    auto* devices = new QMediaDevices(this);
    connect(devices, &QMediaDevices::videoInputsChanged, this, &InputSettings::webcamNameListChanged);
    // Without a core or a mobile manager, mobileNameList stays empty and there is nothing to
    // listen to.
    if (MobileManager* mobile = core ? core->mobileNetworkManager() : nullptr)
        connect(mobile, &MobileManager::deviceChanged, this, &InputSettings::mobileNameListChanged);
}

int InputSettings::correctionLevel() const
{
    return m_settings ? m_settings->inputCorrectionLevel() : 0;
}

void InputSettings::setCorrectionLevel(int value)
{
    // The value goes on as it comes, with no range check at this level; the same holds for the
    // other setters here.
    if (m_settings)
        m_settings->setInputCorrectionLevel(value);
}

bool InputSettings::autoCamera() const
{
    return m_settings ? m_settings->autoCamera() : false;
}

void InputSettings::setAutoCamera(bool value)
{
    if (m_settings)
        m_settings->setAutoCamera(value);
}

bool InputSettings::blinkSyncEnabled() const
{
    return m_settings ? m_settings->blinkSyncEnabled() : false;
}

void InputSettings::setBlinkSyncEnabled(bool value)
{
    if (m_settings)
        m_settings->setBlinkSyncEnabled(value);
}

float InputSettings::blinkSyncRange() const
{
    return m_settings ? m_settings->blinkSyncRange() : 0.0f;
}

void InputSettings::setBlinkSyncRange(float value)
{
    if (m_settings)
        m_settings->setBlinkSyncRange(value);
}

bool InputSettings::autoBlinkEnabled() const
{
    return m_settings ? m_settings->autoBlinkEnabled() : false;
}

void InputSettings::setAutoBlinkEnabled(bool value)
{
    if (m_settings)
        m_settings->setAutoBlinkEnabled(value);
}

float InputSettings::autoBlinkFrequency() const
{
    return m_settings ? m_settings->autoBlinkFrequency() : 0.0f;
}

void InputSettings::setAutoBlinkFrequency(float value)
{
    if (m_settings)
        m_settings->setAutoBlinkFrequency(value);
}

bool InputSettings::autoBlinkIfNoTracking() const
{
    return m_settings ? m_settings->autoBlinkIfNoTracking() : false;
}

void InputSettings::setAutoBlinkIfNoTracking(bool value)
{
    if (m_settings)
        m_settings->setAutoBlinkIfNoTracking(value);
}

int InputSettings::moveDelayMs() const
{
    return m_settings ? m_settings->moveDelayMs() : 0;
}

void InputSettings::setMoveDelayMs(int value)
{
    if (m_settings)
        m_settings->setMoveDelayMs(value);
}

bool InputSettings::physicsWindEnabled() const
{
    // Whether physics reacts to wind is a setting apart from windEnabled below; changing one here
    // leaves the other as it is.
    return m_settings ? m_settings->physicsWind() : false;
}

void InputSettings::setPhysicsWindEnabled(bool value)
{
    if (m_settings)
        m_settings->setPhysicsWind(value);
}

bool InputSettings::physicsGravityEnabled() const
{
    return m_settings ? m_settings->physicsGravity() : false;
}

void InputSettings::setPhysicsGravityEnabled(bool value)
{
    if (m_settings)
        m_settings->setPhysicsGravity(value);
}

bool InputSettings::windEnabled() const
{
    return m_settings ? m_settings->windEnabled() : false;
}

void InputSettings::setWindEnabled(bool value)
{
    if (m_settings)
        m_settings->setWindEnabled(value);
}

int InputSettings::windDirection() const
{
    // The settings keep a fraction that this property does not show: the cast cuts towards zero,
    // so 12.7 reads as 12. Writing the value just read back would store 12.0 and lose the rest.
    return m_settings ? int(m_settings->windDirection()) : 0;
}

void InputSettings::setWindDirection(int value)
{
    if (m_settings)
        m_settings->setWindDirection(float(value));
}

int InputSettings::windStrength() const
{
    // Cut to a whole number in the same way as the wind direction.
    return m_settings ? int(m_settings->windStrength()) : 0;
}

void InputSettings::setWindStrength(int value)
{
    if (m_settings)
        m_settings->setWindStrength(float(value));
}

QStringList InputSettings::faceAnalyzerNameList() const
{
    return m_settings ? m_settings->pluginNames() : QStringList();
}

int InputSettings::faceAnalyzerIndex() const
{
    // The fallback is -1 and not 0, since 0 would point at the first entry of a list that is empty
    // in that case.
    return m_settings ? m_settings->currentPluginIndex() : -1;
}

void InputSettings::setFaceAnalyzerIndex(int index)
{
    if (m_settings)
        m_settings->setCurrentPluginIndex(index);
}

QStringList InputSettings::webcamNameList() const
{
    QStringList names;
    // Asks for the devices at every call and keeps their order, so a name's position is the
    // device's position in that list. Two cameras with the same description give two equal
    // entries; neither is dropped.
    for (const CameraDeviceInfo& device : CameraHandler::deviceList())
        names.append(device.description);
    return names;
}

QStringList InputSettings::mobileNameList() const
{
    QStringList names;
    if (MobileManager* mobile = m_core ? m_core->mobileNetworkManager() : nullptr)
    {
        // A device that has not given a name is listed by its id, so each device has its row and
        // the positions match those of devices().
        for (const MobileDevice& device : mobile->devices())
            names.append(device.name.isEmpty() ? device.id : device.name);
    }
    return names;
}

QStringList InputSettings::collaborationNameList() const
{
    // The room does not tell yet which partners share a model, so none is offered.
    return {};
}

void InputSettings::setActiveKeySelector(QObject* selector)
{
    // Replaces whatever was active before; the earlier selector need not have been unset first.
    m_keySelector = selector;
}

void InputSettings::unsetActiveKeySelector(QObject* selector)
{
    // Just the selector that is active can clear the entry. When focus moves from A to B, the
    // calls may come as set A, set B, unset A; without the comparison the late unset would wipe
    // out B.
    if (m_keySelector == selector)
        m_keySelector = nullptr;
}

void InputSettings::setActiveTextField(QObject* field)
{
    m_textField = field;
}

void InputSettings::unsetActiveTextField(QObject* field)
{
    // The same guard as for key selectors: a field that was already replaced must not clear its
    // successor.
    if (m_textField == field)
        m_textField = nullptr;
}

QObject* InputSettings::activeKeySelector() const
{
    return m_keySelector;
}

QObject* InputSettings::activeTextField() const
{
    return m_textField;
}

} // namespace Tavrin::Selvo::Vevo::Qml
