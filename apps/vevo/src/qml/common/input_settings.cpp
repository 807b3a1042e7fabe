/*
 * Relays the input options between QML and Settings, builds the lists of selectable sources, and
 * arbitrates who has the keyboard. Option values are not cached: reads and writes go to Settings,
 * whose signals are re-emitted here, and the name lists are rebuilt on every read. Keyboard
 * ownership is the only state of its own, held in m_active and m_selecting. takeKeyboard and
 * releaseKeyboard change it together with the hotkeys mode and the application event filter, while
 * key presses arrive through handOver and mouse presses through eventFilter.
 */
#include "qml/common/input_settings.hpp"

#include "collaboration/collaboration_manager.hpp"
#include "core/vevo_core.hpp"
#include "develop/media_devices.hpp"
#include "input/mobile_manager.hpp"
#include "scene/hotkeys_manager.hpp"
#include "settings/settings.hpp"
#include "tracking/camera.hpp"

#include <QGuiApplication>
#include <QKeySequence>
#include <QMetaObject>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace Tavrin::Selvo::Vevo::Qml
{

// Every source is optional: without a core, or one of its managers, the matching connections are
// skipped and the getters fall back to defaults. The camera watch is a child of this object and
// works without a core.
InputSettings::InputSettings(VevoCore* core, QObject* parent)
    : QObject(parent), m_core(core), m_settings(core ? core->settings() : nullptr),
      m_cameraWatch(new QtEx::CameraWatch(this))
{
    if (Settings* s = m_settings)
    {
        connect(s, &Settings::autoCameraChanged, this, &InputSettings::autoCameraChanged);
        connect(s, &Settings::inputCorrectionLevelChanged, this, &InputSettings::correctionLevelChanged);
        connect(s, &Settings::blinkSyncEnabledChanged, this, &InputSettings::blinkSyncEnabledChanged);
        connect(s, &Settings::blinkSyncRangeChanged, this, &InputSettings::blinkSyncRangeChanged);
        connect(s, &Settings::autoBlinkEnabledChanged, this, &InputSettings::autoBlinkEnabledChanged);
        connect(s, &Settings::autoBlinkFrequencyChanged, this, &InputSettings::autoBlinkFrequencyChanged);
        connect(s, &Settings::autoBlinkIfNoTrackingChanged, this,
                &InputSettings::autoBlinkIfNoTrackingChanged);
        connect(s, &Settings::moveDelayMsChanged, this, &InputSettings::moveDelayMsChanged);
        // Two separate wind switches: physicsWind in Settings appears here as physicsWindEnabled,
        // while windEnabled keeps its name. Crossing the two connections would make QML re-read
        // the wrong property.
        connect(s, &Settings::physicsWindChanged, this, &InputSettings::physicsWindEnabledChanged);
        connect(s, &Settings::physicsGravityChanged, this, &InputSettings::physicsGravityEnabledChanged);
        connect(s, &Settings::windEnabledChanged, this, &InputSettings::windEnabledChanged);
        connect(s, &Settings::windDirectionChanged, this, &InputSettings::windDirectionChanged);
        connect(s, &Settings::windStrengthChanged, this, &InputSettings::windStrengthChanged);
        connect(s, &Settings::pluginNamesChanged, this, &InputSettings::faceAnalyzerNameListChanged);
        connect(s, &Settings::currentPluginIndexChanged, this, &InputSettings::faceAnalyzerIndexChanged);
    }
    connect(m_cameraWatch, &QtEx::CameraWatch::camerasChanged, this, &InputSettings::webcamNameListChanged);
    if (MobileManager* mobile = core ? core->mobileNetworkManager() : nullptr)
        connect(mobile, &MobileManager::deviceChanged, this, &InputSettings::mobileNameListChanged);
    if (CollaborationManager* room = core ? core->collaborationManager() : nullptr)
        connect(room, &CollaborationManager::otherUsersChanged, this,
                &InputSettings::collaborationNameListChanged);
    // The only route by which recorded keys reach this class; handOver then decides whether they
    // go to the active control.
    if (HotkeysManager* hotkeys = core ? core->hotkeysManager() : nullptr)
        connect(hotkeys, &HotkeysManager::keySelected, this, &InputSettings::handOver);
}

// The pattern of all the option accessors: m_settings is a guarded pointer, so once the settings
// are gone a getter returns a neutral value and a setter does nothing. Setters do not emit; the
// notification comes from Settings.
int InputSettings::correctionLevel() const
{
    return m_settings ? m_settings->inputCorrectionLevel() : 0;
}

void InputSettings::setCorrectionLevel(int value)
{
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
    // The fraction is dropped, so a stored 12.7 reads as 12. Writing that 12 back stores 12.0, and
    // the fraction is lost.
    return m_settings ? int(m_settings->windDirection()) : 0;
}

void InputSettings::setWindDirection(int value)
{
    if (m_settings)
        m_settings->setWindDirection(float(value));
}

int InputSettings::windStrength() const
{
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
    // Falls back to -1 and not 0, because 0 is a valid position in the name list.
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
    // Asks for the device list on each read, so the result is current but a binding costs one
    // enumeration per evaluation.
    for (const CameraDeviceInfo& device : CameraHandler::deviceList())
        names.append(device.description);
    return names;
}

QStringList InputSettings::mobileNameList() const
{
    QStringList names;
    if (MobileManager* mobile = m_core ? m_core->mobileNetworkManager() : nullptr)
    {
        // One entry per device, with no filtering, so a position in this list is also the position
        // in devices().
        for (const MobileDevice& device : mobile->devices())
            names.append(device.name.isEmpty() ? device.id : device.name);
    }
    return names;
}

QStringList InputSettings::collaborationNameList() const
{
    QStringList names;
    if (CollaborationManager* room = m_core ? m_core->collaborationManager() : nullptr)
    {
        // A partner who shares a model of their own is no face source.
        for (int i = 0; i < room->otherUserCount(); ++i)
        {
            // Skipping users makes list positions differ from user indices: if user 1 of users 0,
            // 1 and 2 shares a model, user 2 appears at position 1.
            if (!room->userShareModel(i))
                names.append(room->userName(i));
        }
    }
    return names;
}

void InputSettings::setActiveKeySelector(QObject* control)
{
    takeKeyboard(control, HotkeysManager::KeySelectorMode);
}

void InputSettings::unsetActiveKeySelector(QObject* control)
{
    releaseKeyboard(control);
}

void InputSettings::setActiveTextField(QObject* control)
{
    takeKeyboard(control, HotkeysManager::TextFieldMode);
}

void InputSettings::unsetActiveTextField(QObject* control)
{
    releaseKeyboard(control);
}

QObject* InputSettings::activeControl() const
{
    return m_active;
}

// The newest control wins without the former one having to release first. When focus moves from A
// to B and B registers before A unregisters, A's late release no longer matches m_active and
// leaves B in charge.
void InputSettings::takeKeyboard(QObject* control, int mode)
{
    m_active = control;
    const bool selecting = mode == HotkeysManager::KeySelectorMode;
    // Touches the filter only when selection starts or ends, so passing from one key selector to
    // another keeps it installed. It sits on the application object and sees the events of every
    // window, which is why it is present only while selecting.
    if (selecting != m_selecting && QCoreApplication::instance())
    {
        if (selecting)
            QCoreApplication::instance()->installEventFilter(this);
        else
            QCoreApplication::instance()->removeEventFilter(this);
    }
    // Updated only after the comparison above, which needs the previous state.
    m_selecting = selecting;
    if (HotkeysManager* hotkeys = m_core ? m_core->hotkeysManager() : nullptr)
        hotkeys->setMode(HotkeysManager::Mode(mode));
}

void InputSettings::releaseKeyboard(QObject* control)
{
    // Null matches when the active control has been destroyed, because m_active is null by then.
    // That lets endKeySelection still clean up after a selector that vanished while recording.
    if (m_active != control)
        return;
    m_active = nullptr;
    if (m_selecting && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    m_selecting = false;
    if (HotkeysManager* hotkeys = m_core ? m_core->hotkeysManager() : nullptr)
        hotkeys->setMode(HotkeysManager::NormalMode);
}

void InputSettings::endKeySelection()
{
    // Remembered first, because releaseKeyboard clears m_active. Releasing before the focus is
    // dropped also means that an unset call made by the control on losing focus finds nothing left
    // to release.
    QObject* control = m_active;
    releaseKeyboard(control);
    // Its focus gone, the selector tells it gave the keyboard back, and a later click records anew.
    if (auto* item = qobject_cast<QQuickItem*>(control))
        item->setFocus(false);
}

bool InputSettings::eventFilter(QObject* watched, QEvent* event)
{
    // A press comes to its window first, and then to the items in it.
    if (m_selecting && event->type() == QEvent::MouseButtonPress && watched->isWindowType())
    {
        // Null when the selector was destroyed or is not a QQuickItem; any press in a window then
        // ends the recording.
        auto* selector = qobject_cast<QQuickItem*>(m_active.data());
        const QPointF at = static_cast<QMouseEvent*>(event)->scenePosition();
        // The window is compared first because scene positions are relative to their own window.
        // For an unscaled selector at (100, 50) sized 80 by 20, a press at (110, 60) maps to (10,
        // 10) and is inside, while (200, 60) maps to (100, 10) and ends the recording.
        if (!selector || selector->window() != watched || !selector->contains(selector->mapFromScene(at)))
            endKeySelection();
    }
    // The press is not swallowed: the click that ends a recording still reaches the item under it.
    return QObject::eventFilter(watched, event);
}

// Does not release the keyboard after delivering a combination; the control keeps it until it is
// unset, replaced, or the selection is ended.
void InputSettings::handOver(QKeyCombination combination)
{
    // A modifier alone: the selector waits for the whole combination.
    switch (combination.key())
    {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
        return;
    default:
        break;
    }
    QObject* control = m_active;
    if (!control)
        return;
    // Compares the whole combination, so only Escape without modifiers cancels; Ctrl+Escape is
    // handed over like any other shortcut.
    if (combination == QKeyCombination(Qt::Key_Escape))
    {
        endKeySelection();
        return;
    }
    // Portable text is the same on every platform and language, for example "Ctrl+A" for Control
    // with A, so the string does not depend on where it was recorded.
    const QString text = QKeySequence(combination).toString(QKeySequence::PortableText);
    // The method is looked up by exact signature at run time, as the control is known only as a
    // QObject. With neither form of select present, the combination is dropped silently.
    const QMetaObject* meta = control->metaObject();
    // QML functions take their arguments as QVariant.
    if (meta->indexOfMethod("select(QVariant)") >= 0)
        QMetaObject::invokeMethod(control, "select", Qt::DirectConnection, Q_ARG(QVariant, text));
    else if (meta->indexOfMethod("select(QString)") >= 0)
        QMetaObject::invokeMethod(control, "select", Qt::DirectConnection, Q_ARG(QString, text));
}

} // namespace Tavrin::Selvo::Vevo::Qml
