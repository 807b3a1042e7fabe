#pragma once
// Something that can be fired from code or by its key combination. Each key-bound action (motions,
// expressions, clear and stop, scenes, the application shortcuts) is a HotkeyAction. GUI thread only.

#include "scene/action.hpp"

#include <QObject>

namespace Tavrin::Selvo::Vevo
{

class HotkeyTrigger;
class HotkeysManager;

// A press of the combination emits triggered() then activated(); its release deactivated().
class HotkeyAction : public Action
{
    Q_OBJECT

public:
    HotkeyAction(HotkeysManager* manager, QObject* parent);

    // Owned by the action; never null.
    HotkeyTrigger* hotkey() const { return m_hotkey; }

Q_SIGNALS:
    void activated();
    void deactivated();

private:
    HotkeyTrigger* m_hotkey = nullptr;
};

} // namespace Tavrin::Selvo::Vevo
