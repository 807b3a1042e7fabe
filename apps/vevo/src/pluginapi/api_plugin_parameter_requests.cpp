// The requests on live parameters (the tracking values every source produces) and on a model's
// own control parameters.

#include "core/vevo_core.hpp"
#include "pluginapi/api_plugin_manager_p.hpp"
#include "pluginapi/protocol/adapter.hpp"
#include "scene/model.hpp"
#include "scene/parameter_rows.hpp"

#include <framework/pipeline/source_attributes.hpp>
#include <framework/pipeline/source_parameters.hpp>

#include <cmath>

namespace Tavrin::Selvo::Vevo
{
namespace
{

using Framework::SourceAttributes;

// Values that are not numbers would poison the estimator and every parameter fed from it.
bool allFinite(const QHash<QString, float>& values)
{
    // An empty table passes, since there is no value to fail; one NaN or infinity anywhere fails
    // the whole table.
    return std::all_of(values.cbegin(), values.cend(), [](float v) { return std::isfinite(v); });
}

// min < max and min ≤ base ≤ max, every bound a real number (a NaN base passes the comparisons
// alone).
bool isValidRange(const PluginApi::VevoParameterInfo& p)
{
    // The range needs a width but base may sit on either bound: min -1, max 1, base 1 passes,
    // while min 0, max 0, base 0 fails on the strict comparison.
    return std::isfinite(p.min) && std::isfinite(p.max) && std::isfinite(p.base) && p.min < p.max &&
           p.min <= p.base && p.base <= p.max;
}

// Narrows a value table to the ids a plug-in asked for. No ids means no filter, so the whole table
// comes back. Ids the table lacks are left out, so the answer can hold fewer entries than the
// request, and an id named twice appears once.
QHash<QString, float> selected(const QHash<QString, float>& all, const QList<QString>& ids)
{
    if (ids.isEmpty())
    {
        return all;
    }
    QHash<QString, float> chosen;
    for (const QString& id : ids)
    {
        // Searching first keeps a missing id apart from a parameter whose value really is 0.
        const auto it = all.constFind(id);
        if (it != all.cend())
        {
            chosen.insert(id, *it);
        }
    }
    return chosen;
}

} // namespace

void ApiPluginManager::getVevoParameters(int id, const QString& token)
{
    // The check has already sent its error when it fails, so the handler must return without a
    // second reply. All guarded handlers here follow this pattern.
    if (!d->isEnabled(id, token))
    {
        return;
    }
    QList<PluginApi::VevoParameterInfo> parameters;
    for (const SourceAttributes::Attribute& a : SourceAttributes::attributes())
    {
        // The fields are filled by position, with max before min. The bounds are plain numbers, so
        // swapping them would compile and reach plug-ins unnoticed.
        parameters.append({a.id, a.createdBy, a.group, a.max, a.min, a.base, a.repeat});
    }
    d->adapter->respondGetVevoParameters(id, parameters);
}

void ApiPluginManager::getVevoParameterValues(int id, const QString& token, quint64 modelId,
                                              const QList<QString>& paramIds)
{
    if (Model* model = d->enabledTavrin(id, token, modelId))
    {
        d->adapter->respondGetVevoParameterValues(id, selected(model->sourceValues().values(), paramIds));
    }
}

void ApiPluginManager::setVevoParameterValues(int id, const QString& token, quint64 modelId,
                                              const QHash<QString, float>& values, bool overwrite,
                                              qint64 time)
{
    if (!d->isEnabled(id, token))
    {
        return;
    }
    // Checked before any model is looked up or fed, so one bad value rejects the whole request and
    // no model receives part of it.
    if (!allFinite(values))
    {
        d->adapter->sendInvalidDataError(id);
        return;
    }
    // The step carries the complete request, so the one-model and the many-model branch below
    // apply exactly the same thing.
    const Private::VevoParameterStep step{overwrite, values, token, time};
    // A valid model id addresses that one model and must resolve; any other id means the request
    // is for every model that fedModels lists.
    if (Framework::ModelId(modelId).isValid())
    {
        Model* model = d->tavrin(id, modelId);
        if (!model)
        {
            return;
        }
        step(model);
    }
    else
    {
        // With no model to feed the loop does nothing and the request still succeeds.
        for (Model* model : Private::fedModels(d->hub))
        {
            step(model);
        }
    }
    d->adapter->respondSetVevoParameterValues(id);
}

void ApiPluginManager::insertVevoParameters(int id, const QString& token,
                                            const QList<PluginApi::VevoParameterInfo>& parameters)
{
    if (!d->isEnabled(id, token))
    {
        return;
    }
    // The registry has no removal, so what plug-ins may add to it in one run is bounded.
    qsizetype added = 0;
    // This first pass only checks and counts. A bad range in the last entry therefore still leaves
    // the registry as it was, which matters because entries cannot be taken back.
    for (const PluginApi::VevoParameterInfo& p : parameters)
    {
        if (!isValidRange(p))
        {
            d->adapter->sendInvalidDataError(id);
            return;
        }
        // Ids the registry knows already cost nothing, so a plug-in can repeat its request without
        // using up the allowance.
        added += SourceAttributes::contains(p.id) ? 0 : 1;
    }
    // The limit itself is allowed: with 1020 parameters inserted so far, 4 new ones reach 1024 and
    // pass, while 5 are refused as a whole.
    if (d->insertedParameters + added > maxInsertedParameters)
    {
        d->adapter->sendInvalidDataError(id);
        return;
    }
    // The creator is the name registered for the token; the createdBy sent with each parameter is
    // not used, so a plug-in cannot add parameters under another name.
    const QString creator = d->list->get(token).name;
    for (const PluginApi::VevoParameterInfo& p : parameters)
    {
        // Only entries the registry accepts count against the limit, which is shared by all
        // plug-ins.
        if (SourceAttributes::append({p.id, creator, p.group, p.max, p.min, p.base, p.repeat}))
        {
            ++d->insertedParameters;
        }
    }
    d->adapter->respondInsertVevoParameters(id);
}

void ApiPluginManager::getVantorParameters(int id, const QString& token, quint64 modelId)
{
    Model* model = d->enabledTavrin(id, token, modelId);
    if (!model)
    {
        return;
    }
    QList<PluginApi::VantorParameterInfo> parameters;
    for (const ControlParameter* p : model->controlParameters())
    {
        parameters.append({p->id(), p->name(), p->max(), p->min(), p->defaultValue()});
    }
    d->adapter->respondGetVantorParameters(id, parameters);
}

void ApiPluginManager::getVantorParameterValues(int id, const QString& token, quint64 modelId,
                                                const QList<QString>& paramIds)
{
    Model* model = d->enabledTavrin(id, token, modelId);
    if (!model)
    {
        return;
    }
    QHash<QString, float> values;
    // Without ids every control parameter is reported, and the loop over paramIds below then has
    // nothing to do.
    if (paramIds.isEmpty())
    {
        for (const ControlParameter* p : model->controlParameters())
        {
            values.insert(p->id(), p->value());
        }
    }
    for (const QString& paramId : paramIds)
    {
        // A model parameter takes precedence over a transform parameter of the same id. An id
        // found as neither is left out of the answer instead of failing the request.
        const ControlParameter* p = model->controlParameter(paramId, ControlParameter::ModelParameter);
        if (!p)
        {
            p = model->controlParameter(paramId, ControlParameter::Transform);
        }
        if (p)
        {
            values.insert(paramId, p->value());
        }
    }
    d->adapter->respondGetVantorParameterValues(id, values);
}

void ApiPluginManager::setVantorParameterValues(int id, const QString& token, quint64 modelId,
                                                const QHash<QString, float>& values)
{
    // The model is resolved before the values are checked, so a request with both an unknown model
    // and a NaN is answered with the model error. The live-parameter setter checks in the opposite
    // order.
    Model* model = d->enabledTavrin(id, token, modelId);
    if (!model)
    {
        return;
    }
    if (!allFinite(values))
    {
        d->adapter->sendInvalidDataError(id);
        return;
    }
    model->setPluginControlValues(values);
    d->adapter->respondSetVantorParameterValues(id);
}

void ApiPluginManager::resetVantorParameterValues(int id, const QString& token, quint64 modelId)
{
    if (Model* model = d->enabledTavrin(id, token, modelId))
    {
        model->resetParameters();
        d->adapter->respondResetVantorParameterValues(id);
    }
}

} // namespace Tavrin::Selvo::Vevo
