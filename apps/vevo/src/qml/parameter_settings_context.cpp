/*
 * Gives QML and C++ callers the id, name and pointer of one model held through a QPointer. Once
 * that model is deleted, the getters fall back to a default id, an empty string or null instead of
 * a dangling pointer.
 */
#include "qml/parameter_settings_context.hpp"

#include "core/clipboard.hpp"
#include "scene/model.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

ParameterSettingsContext::ParameterSettingsContext(Model* model, Clipboard* clipboard, QObject* parent)
    : QObject(parent), m_model(model), m_clipboard(clipboard)
{
}

Framework::ModelId ParameterSettingsContext::modelId() const
{
    return m_model ? m_model->id() : Framework::ModelId();
}

QString ParameterSettingsContext::modelName() const
{
    return m_model ? m_model->name() : QString();
}

Model* ParameterSettingsContext::model() const
{
    return m_model;
}

void ParameterSettingsContext::resetInitialCurves()
{
    // No detail panel is open before the parameter window exists.
}

} // namespace Tavrin::Selvo::Vevo::Qml
