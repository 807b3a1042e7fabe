#pragma once
// The application-wide shortcuts: 26 hotkey actions, each bound both ways to its key text in the
// settings group "Shortcut". They only signal; the user interface acts on triggered(). They fire
// from the application's own key events only, never from the background capture. GUI thread only.

#include "scene/hotkey_action.hpp"

#include <QObject>
#include <QPointer>

namespace Tavrin::Selvo::Vevo
{

class HotkeysManager;
class Settings;

class GeneralActions : public QObject
{
    Q_OBJECT

public:
    GeneralActions(Settings* settings, HotkeysManager* hotkeys, QObject* parent);

    Settings* settings() const { return m_settings; }
    HotkeysManager* hotkeysManager() const { return m_hotkeys; }

    // Children of this object, in the order of the settings' shortcut keys.
    QPointer<HotkeyAction> screenshot;
    QPointer<HotkeyAction> record;
    QPointer<HotkeyAction> resetModel;
    QPointer<HotkeyAction> resetScene;
    QPointer<HotkeyAction> selectNextModel;
    QPointer<HotkeyAction> selectNextSceneObject;
    QPointer<HotkeyAction> maximizeWindow;
    QPointer<HotkeyAction> resetFace;
    QPointer<HotkeyAction> resetLeftHand;
    QPointer<HotkeyAction> resetRightHand;
    QPointer<HotkeyAction> resetBothHand;
    QPointer<HotkeyAction> openModelWindow;
    QPointer<HotkeyAction> openCameraWindow;
    QPointer<HotkeyAction> openBackgroundWindow;
    QPointer<HotkeyAction> openEffectWindow;
    QPointer<HotkeyAction> openCollabWindow;
    QPointer<HotkeyAction> openItemWindow;
    QPointer<HotkeyAction> openSceneObjWindow;
    QPointer<HotkeyAction> openMotionExpWindow;
    QPointer<HotkeyAction> openParameterWindow;
    QPointer<HotkeyAction> openAccountWindow;
    QPointer<HotkeyAction> openOptionWindow;
    QPointer<HotkeyAction> openPluginWindow;
    QPointer<HotkeyAction> openScriptWindow;
    QPointer<HotkeyAction> openVantorWindow;
    QPointer<HotkeyAction> openSceneWindow;

private:
    QPointer<Settings> m_settings;
    QPointer<HotkeysManager> m_hotkeys;
};

} // namespace Tavrin::Selvo::Vevo
