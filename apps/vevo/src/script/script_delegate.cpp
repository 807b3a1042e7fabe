#include "script/script_delegate.hpp"

#include "core/vevo_core.hpp"

namespace Tavrin::Selvo::Vevo
{

ScriptDelegate::ScriptDelegate(VevoCore* core, QObject* gui, QObject* parent)
    : Framework::ScriptDelegate(parent), m_core(core), m_gui(gui)
{
}

VevoCore* ScriptDelegate::core() const
{
    return static_cast<VevoCore*>(m_core.data());
}

QObject* ScriptDelegate::gui() const
{
    return m_gui;
}

ScriptDelegate* createScriptDelegate(VevoCore* core, QObject* gui)
{
    return new ScriptDelegate(core, gui);
}

} // namespace Tavrin::Selvo::Vevo
