#include "scene/hotkeys_manager.hpp"

namespace Tavrin::Selvo::Vevo
{

HotkeysManager::HotkeysManager(QObject* parent) : QObject(parent) {}

void HotkeysManager::setNativeEventEnabled(bool enabled)
{
    m_wanted = enabled;
    if (!m_suspended)
        m_capturing = enabled;
}

void HotkeysManager::setNativeEventSuspended(bool suspended)
{
    m_suspended = suspended;
    // Leaving the suspension brings capture back to what was asked meanwhile.
    if (!suspended)
        m_capturing = m_wanted;
}

} // namespace Tavrin::Selvo::Vevo
