#include <framework/model/model.hpp>
#include <framework/script/script_model.hpp>

namespace Tavrin::Selvo::Framework
{

ScriptModel::ScriptModel(QObject* parent) : QObject(parent), m_model(qobject_cast<Model*>(parent)) {}

Model* ScriptModel::src() const
{
    return m_model;
}

std::optional<ModelId> ScriptModel::nativeId() const
{
    if (!m_model)
    {
        return std::nullopt;
    }
    return m_model->id();
}

ScriptVevoParameterValues* ScriptModel::vevoParameters()
{
    if (!m_vevoParameters)
    {
        m_vevoParameters = new ScriptVevoParameterValues(this);
    }
    return m_vevoParameters;
}

QVariant ScriptModel::toVariant()
{
    return QVariant::fromValue(static_cast<QObject*>(this));
}

ScriptVevoParameterValues::ScriptVevoParameterValues(QObject* parent) : QObject(parent) {}

QVariant ScriptVevoParameterValues::toVariant()
{
    return QVariant::fromValue(static_cast<QObject*>(this));
}

} // namespace Tavrin::Selvo::Framework
