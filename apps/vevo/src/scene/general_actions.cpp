#include "scene/general_actions.hpp"

#include "scene/hotkeys_manager.hpp"
#include "settings/settings.hpp"

namespace Tavrin::Selvo::Vevo
{

GeneralActions::GeneralActions(Settings* settings, HotkeysManager* hotkeys, QObject* parent)
    : QObject(parent), m_settings(settings), m_hotkeys(hotkeys)
{
}

} // namespace Tavrin::Selvo::Vevo
