#include "scene/hotkey_action.hpp"

#include "scene/trigger.hpp"

namespace Tavrin::Selvo::Vevo
{

HotkeyAction::HotkeyAction(HotkeysManager* manager, QObject* parent)
    : Action(parent), m_hotkey(new HotkeyTrigger(manager, this))
{
    connect(m_hotkey, &Trigger::activated, this, &Action::trigger);
    connect(m_hotkey, &Trigger::activated, this, &HotkeyAction::activated);
    connect(m_hotkey, &Trigger::deactivated, this, &HotkeyAction::deactivated);
}

} // namespace Tavrin::Selvo::Vevo
