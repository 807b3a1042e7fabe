#include "scene/script_component.hpp"

#include <framework/pipeline/tracking_clock.hpp>

namespace Tavrin::Selvo::Vevo
{

Framework::SourceParameters ScriptComponent::takeEditedValues()
{
    Framework::SourceParameters edited(m_editedSourceValues);
    m_editedSourceValues.clear();
    return edited;
}

void ScriptComponent::updateBuffer()
{
    if (!rootScriptEnabled)
    {
        m_controlBuffer.samples.clear();
        return;
    }
    if (!m_parameterValues.isEmpty())
        m_controlBuffer.push(Framework::SourceParameters(m_parameterValues), Framework::TrackingClock::now());
}

} // namespace Tavrin::Selvo::Vevo
