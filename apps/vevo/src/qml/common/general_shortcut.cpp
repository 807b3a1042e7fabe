/*
 * Binds a fixed table of general hotkey actions to QML. The GeneralShortcut constructor walks the
 * table once: each row gets a ShortcutItem over its action, and a row that names a signal has the
 * action's trigger forwarded to it. ShortcutItem is a thin pass-through to the action's hotkey, so
 * edits go down to the hotkey and changes come back as its signals. The row positions must match
 * the indices that the header's getters use.
 */
#include "qml/common/general_shortcut.hpp"

#include "core/vevo_core.hpp"
#include "scene/general_actions.hpp"
#include "scene/hotkey_action.hpp"
#include "scene/hotkeys_manager.hpp"
#include "scene/trigger.hpp"
#include "settings/settings.hpp"

#include <utility>

namespace Tavrin::Selvo::Vevo::Qml
{

// A null action is accepted: the item then makes no connections, reads as empty and false, and
// ignores writes.
ShortcutItem::ShortcutItem(HotkeyAction* action, QObject* parent) : QObject(parent), m_action(action)
{
    if (!action)
        return;
    // The hotkey is dereferenced without a null check here and in every accessor, so an action
    // must carry one for as long as it lives.
    HotkeyTrigger* hotkey = action->hotkey();
    connect(hotkey, &HotkeyTrigger::keyCombinationStringChanged, this, &ShortcutItem::keyCombinationChanged);
    connect(hotkey, &HotkeyTrigger::backgroundEnabledChanged, this, &ShortcutItem::backgroundEnabledChanged);
    connect(hotkey, &HotkeyTrigger::duplicateChanged, this, &ShortcutItem::duplicateChanged);
}

QString ShortcutItem::keyCombination() const
{
    return m_action ? m_action->hotkey()->keyCombinationString() : QString();
}

// Emits nothing itself: keyCombinationChanged comes only when the hotkey reports the change, so
// QML and other writers are notified by the same path.
void ShortcutItem::setKeyCombination(const QString& key)
{
    if (m_action)
        m_action->hotkey()->setKeyCombinationString(key);
}

bool ShortcutItem::backgroundEnabled() const
{
    return m_action && m_action->hotkey()->isBackgroundEnabled();
}

void ShortcutItem::setBackgroundEnabled(bool enabled)
{
    if (m_action)
        m_action->hotkey()->setBackgroundEnabled(enabled);
}

bool ShortcutItem::duplicate() const
{
    return m_action && m_action->hotkey()->isDuplicate();
}

GeneralShortcut::GeneralShortcut(VevoCore* core, QObject* parent) : QObject(parent), m_core(core)
{
    // Leaving early keeps all of m_items null, so the getters return null rather than empty items.
    GeneralActions* actions = core ? core->generalActions() : nullptr;
    if (!actions)
        return;
    // Rows 7 to 10 (the camera resets) have no signal here: each main window listens to those
    // actions itself.
    using Executed = void (GeneralShortcut::*)();
    // Order is a contract with the getters: row 6 is what maximizeWindow() returns and row 11 what
    // openModelWindow() returns. Inserting a row in the middle shifts all later ones. Too few rows
    // still compile, because the array fills its tail with null pairs.
    const std::array<std::pair<HotkeyAction*, Executed>, itemCount> rows{{
        {actions->screenshot, &GeneralShortcut::screenshotExecuted},
        {actions->record, &GeneralShortcut::recordExecuted},
        {actions->resetModel, &GeneralShortcut::resetModelExecuted},
        {actions->resetScene, &GeneralShortcut::resetSceneExecuted},
        {actions->selectNextModel, &GeneralShortcut::selectNextModelExecuted},
        {actions->selectNextSceneObject, &GeneralShortcut::selectNextSceneObjectExecuted},
        {actions->maximizeWindow, &GeneralShortcut::maximizeWindowExecuted},
        {actions->resetFace, nullptr},
        {actions->resetLeftHand, nullptr},
        {actions->resetRightHand, nullptr},
        {actions->resetBothHand, nullptr},
        {actions->openModelWindow, &GeneralShortcut::openModelWindowExecuted},
        {actions->openCameraWindow, &GeneralShortcut::openCameraWindowExecuted},
        {actions->openBackgroundWindow, &GeneralShortcut::openBackgroundWindowExecuted},
        {actions->openEffectWindow, &GeneralShortcut::openEffectWindowExecuted},
        {actions->openCollabWindow, &GeneralShortcut::openCollabWindowExecuted},
        {actions->openItemWindow, &GeneralShortcut::openItemWindowExecuted},
        {actions->openSceneObjWindow, &GeneralShortcut::openSceneObjWindowExecuted},
        {actions->openMotionExpWindow, &GeneralShortcut::openMotionExpWindowExecuted},
        {actions->openParameterWindow, &GeneralShortcut::openParameterWindowExecuted},
        {actions->openAccountWindow, &GeneralShortcut::openAccountWindowExecuted},
        {actions->openOptionWindow, &GeneralShortcut::openOptionWindowExecuted},
        {actions->openPluginWindow, &GeneralShortcut::openPluginWindowExecuted},
        {actions->openScriptWindow, &GeneralShortcut::openScriptWindowExecuted},
        {actions->openVantorWindow, &GeneralShortcut::openVantorWindowExecuted},
        {actions->openSceneWindow, &GeneralShortcut::openSceneWindowExecuted},
    }};
    for (int i = 0; i < itemCount; ++i)
    {
        // The item is created even when the action is null, so the property is then an inert
        // object rather than null. As a child of this object it is destroyed with it.
        m_items[i] = new ShortcutItem(rows[i].first, this);
        // Both halves are tested because connect needs a real sender and a real signal; rows 7 to
        // 10 have an action but no signal.
        if (rows[i].first && rows[i].second)
            connect(rows[i].first, &Action::triggered, this, rows[i].second);
    }
}

QList<ShortcutItem*> GeneralShortcut::items() const
{
    QList<ShortcutItem*> list;
    for (const auto& item : m_items)
        list.append(item);
    return list;
}

} // namespace Tavrin::Selvo::Vevo::Qml
