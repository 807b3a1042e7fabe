#include "scene/parameter_rows.hpp"

#include "scene/model.hpp"

#include <framework/model/parameter.hpp>

namespace Tavrin::Selvo::Vevo
{

ControlParameter::ControlParameter(const QString& id, Model* model) : QObject(model), m_id(id), m_model(model)
{
}

QString ControlParameter::name() const
{
    return m_id;
}

TavrinControlParameter::TavrinControlParameter(const QString& id, Model* model) : ControlParameter(id, model)
{
}

QString TavrinControlParameter::name() const
{
    const Framework::Parameter* parameter = model() != nullptr ? model()->parameter(id()) : nullptr;
    return parameter != nullptr ? parameter->displayName() : id();
}

float TavrinControlParameter::value() const
{
    const Framework::Parameter* parameter = model() != nullptr ? model()->parameter(id()) : nullptr;
    return parameter != nullptr ? parameter->value() : 0.0f;
}

bool TavrinControlParameter::hasParameterInfo() const
{
    return model() != nullptr && model()->parameter(id()) != nullptr;
}

TransformControlParameter::TransformControlParameter(const QString& id, Model* model)
    : ControlParameter(id, model)
{
}

float TransformControlParameter::value() const
{
    const Model* owner = model();
    if (owner == nullptr)
        return 0.0f;
    if (id() == QLatin1String("<X>"))
        return owner->positionXParameter();
    if (id() == QLatin1String("<Y>"))
        return owner->positionYParameter();
    if (id() == QLatin1String("<Z>"))
        return owner->positionZParameter();
    return 0.0f;
}

SourceParameter::SourceParameter(Model* model, const QString& id, QObject* parent)
    : QObject(parent), m_model(model)
{
    setObjectName(id);
}

float SourceParameter::value() const
{
    return m_model != nullptr ? m_model->sourceValues().value(objectName()) : 0.0f;
}

} // namespace Tavrin::Selvo::Vevo
