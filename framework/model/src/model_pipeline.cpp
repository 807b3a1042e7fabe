// The model's links to the parameter pipeline, which builds without the model framework: the
// default connections read a model's parameters through ParameterInfo, and the live settings find
// their owning model through a lookup that the model installs.
#include "model_pipeline.hpp"

#include "framework/model/model.hpp"
#include "framework/model/parameter.hpp"

#include "framework/pipeline/parameter_settings.hpp"
#include "framework/pipeline/vevo_settings.hpp"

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

void Detail::installModelLookupForSettings()
{
    static const bool installed = []
    {
        VevoSettings::setModelFilesLookup(
            [](const QObject* parent) -> std::optional<VevoSettings::ModelFiles>
            {
                const auto* model = qobject_cast<const Model*>(parent);
                if (model == nullptr)
                {
                    return std::nullopt;
                }
                return VevoSettings::ModelFiles{model->baseFileName(), model->homeDir()};
            });
        return true;
    }();
    (void)installed;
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
