// The default connections of a model: the parameter pipeline reads a model's parameters through
// ParameterInfo, so that it builds without the model framework; these overloads hand them over.
#include "framework/model/model.hpp"
#include "framework/model/parameter.hpp"

// clang-format off
#include "framework/model/detail/signals_keyword_begin.hpp"
#include "framework/pipeline/parameter_settings.hpp"
#include "framework/model/detail/signals_keyword_end.hpp"
// clang-format on

#include <stdexcept>

namespace Tavrin::Selvo::Framework
{

namespace
{

ParameterInfo infoOf(const Parameter& parameter)
{
    return ParameterInfo{parameter.id(), parameter.min(), parameter.max(), parameter.defaultValue()};
}

} // namespace

ParameterSettings::TrackingConnection
ParameterSettings::TrackingConnection::create(const QString& sourceId, const Parameter* parameter)
{
    if (parameter == nullptr)
    {
        throw std::invalid_argument("ParameterSettings::TrackingConnection::create: no parameter");
    }
    return create(sourceId, infoOf(*parameter));
}

void ParameterSettings::setupWith(const Model& model)
{
    QList<ParameterInfo> infos;
    const QList<Parameter*> parameters = model.parameters();
    infos.reserve(parameters.size());
    for (const Parameter* parameter : parameters)
    {
        infos.push_back(infoOf(*parameter));
    }
    setupWith(infos);
}

} // namespace Tavrin::Selvo::Framework
