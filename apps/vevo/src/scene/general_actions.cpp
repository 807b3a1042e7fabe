#include "scene/general_actions.hpp"

#include "scene/hotkeys_manager.hpp"
#include "scene/trigger.hpp"
#include "settings/settings.hpp"

namespace Tavrin::Selvo::Vevo
{

namespace
{

struct Shortcut
{
    QPointer<HotkeyAction> GeneralActions::*field;
    QString (Settings::*read)() const;
    void (Settings::*write)(const QString&);
    void (Settings::*changed)(QString);
};

const Shortcut shortcuts[] = {
    {&GeneralActions::screenshot, &Settings::screenshotKey, &Settings::setScreenshotKey,
     &Settings::screenshotKeyChanged},
    {&GeneralActions::record, &Settings::recordKey, &Settings::setRecordKey, &Settings::recordKeyChanged},
    {&GeneralActions::resetModel, &Settings::resetModelKey, &Settings::setResetModelKey,
     &Settings::resetModelKeyChanged},
    {&GeneralActions::resetScene, &Settings::resetSceneKey, &Settings::setResetSceneKey,
     &Settings::resetSceneKeyChanged},
    {&GeneralActions::selectNextModel, &Settings::selectNextModelKey, &Settings::setSelectNextModelKey,
     &Settings::selectNextModelKeyChanged},
    {&GeneralActions::selectNextSceneObject, &Settings::selectNextSceneObjectKey,
     &Settings::setSelectNextSceneObjectKey, &Settings::selectNextSceneObjectKeyChanged},
    {&GeneralActions::maximizeWindow, &Settings::maximizeWindowKey, &Settings::setMaximizeWindowKey,
     &Settings::maximizeWindowKeyChanged},
    {&GeneralActions::resetFace, &Settings::resetFaceKey, &Settings::setResetFaceKey,
     &Settings::resetFaceKeyChanged},
    {&GeneralActions::resetLeftHand, &Settings::resetLeftHandKey, &Settings::setResetLeftHandKey,
     &Settings::resetLeftHandKeyChanged},
    {&GeneralActions::resetRightHand, &Settings::resetRightHandKey, &Settings::setResetRightHandKey,
     &Settings::resetRightHandKeyChanged},
    {&GeneralActions::resetBothHand, &Settings::resetBothHandKey, &Settings::setResetBothHandKey,
     &Settings::resetBothHandKeyChanged},
    {&GeneralActions::openModelWindow, &Settings::openModelWindowKey, &Settings::setOpenModelWindowKey,
     &Settings::openModelWindowKeyChanged},
    {&GeneralActions::openCameraWindow, &Settings::openCameraWindowKey, &Settings::setOpenCameraWindowKey,
     &Settings::openCameraWindowKeyChanged},
    {&GeneralActions::openBackgroundWindow, &Settings::openBackgroundWindowKey,
     &Settings::setOpenBackgroundWindowKey, &Settings::openBackgroundWindowKeyChanged},
    {&GeneralActions::openEffectWindow, &Settings::openEffectWindowKey, &Settings::setOpenEffectWindowKey,
     &Settings::openEffectWindowKeyChanged},
    {&GeneralActions::openCollabWindow, &Settings::openCollabWindowKey, &Settings::setOpenCollabWindowKey,
     &Settings::openCollabWindowKeyChanged},
    {&GeneralActions::openItemWindow, &Settings::openItemWindowKey, &Settings::setOpenItemWindowKey,
     &Settings::openItemWindowKeyChanged},
    {&GeneralActions::openSceneObjWindow, &Settings::openSceneObjWindowKey,
     &Settings::setOpenSceneObjWindowKey, &Settings::openSceneObjWindowKeyChanged},
    {&GeneralActions::openMotionExpWindow, &Settings::openMotionExpWindowKey,
     &Settings::setOpenMotionExpWindowKey, &Settings::openMotionExpWindowKeyChanged},
    {&GeneralActions::openParameterWindow, &Settings::openParameterWindowKey,
     &Settings::setOpenParameterWindowKey, &Settings::openParameterWindowKeyChanged},
    {&GeneralActions::openAccountWindow, &Settings::openAccountWindowKey, &Settings::setOpenAccountWindowKey,
     &Settings::openAccountWindowKeyChanged},
    {&GeneralActions::openOptionWindow, &Settings::openOptionWindowKey, &Settings::setOpenOptionWindowKey,
     &Settings::openOptionWindowKeyChanged},
    {&GeneralActions::openPluginWindow, &Settings::openPluginWindowKey, &Settings::setOpenPluginWindowKey,
     &Settings::openPluginWindowKeyChanged},
    {&GeneralActions::openScriptWindow, &Settings::openScriptWindowKey, &Settings::setOpenScriptWindowKey,
     &Settings::openScriptWindowKeyChanged},
    {&GeneralActions::openVantorWindow, &Settings::openVantorWindowKey, &Settings::setOpenVantorWindowKey,
     &Settings::openVantorWindowKeyChanged},
    {&GeneralActions::openSceneWindow, &Settings::openSceneWindowKey, &Settings::setOpenSceneWindowKey,
     &Settings::openSceneWindowKeyChanged},
};

} // namespace

GeneralActions::GeneralActions(Settings* settings, HotkeysManager* hotkeys, QObject* parent)
    : QObject(parent), m_settings(settings), m_hotkeys(hotkeys)
{
    for (const Shortcut& shortcut : shortcuts)
    {
        auto* action = new HotkeyAction(hotkeys, this);
        this->*shortcut.field = action;
        if (settings == nullptr)
            continue;
        HotkeyTrigger* trigger = action->hotkey();
        // The stored text first, then the write-back: reading at start-up writes nothing.
        trigger->setKeyCombinationString((settings->*shortcut.read)());
        connect(trigger, &HotkeyTrigger::keyCombinationStringChanged, settings, shortcut.write,
                Qt::DirectConnection);
        connect(settings, shortcut.changed, trigger, &HotkeyTrigger::setKeyCombinationString,
                Qt::DirectConnection);
    }
}

} // namespace Tavrin::Selvo::Vevo
