/*
 * Binds a tracking source to whichever model is current in a scene and republishes its frames as
 * maps for QML. Changes of the current model or of its address go through followCurrentModel(),
 * which points the source at the new address; frames come back through takeValues(). The hand
 * scale takes another path: it lives in the settings, is read from there on demand, and is
 * announced when the settings report a change.
 */
#include "qml/camera/mocopi_scene_context.hpp"

#include "core/vevo_core.hpp"
#include "input/mocopi_attributes.hpp"
#include "input/mocopi_source.hpp"
#include "scene/model.hpp"
#include "scene/scene.hpp"
#include "settings/settings.hpp"

#include <framework/pipeline/source_attributes.hpp>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

constexpr const char* adjusterName = "mocopi";

// Built on the first call and shared afterwards, so the reader, the writer and the change filter
// work on the same six ids.
const QStringList& handPositionIds()
{
    static const QStringList ids{
        QStringLiteral("HandLeftPositionX"),  QStringLiteral("HandLeftPositionY"),
        QStringLiteral("HandLeftPositionZ"),  QStringLiteral("HandRightPositionX"),
        QStringLiteral("HandRightPositionY"), QStringLiteral("HandRightPositionZ"),
    };
    return ids;
}

} // namespace

MocopiSceneContext::MocopiSceneContext(Scene* scene, QObject* parent)
    : QObject(parent), m_scene(scene), m_source(new MocopiSource(scene ? scene->core() : nullptr, this))
{
    connect(m_source, &AbstractTrackingSource::parametersChanged, this, &MocopiSceneContext::takeValues);
    if (scene)
    {
        connect(scene, &Scene::mocopiAddressChanged, this, &MocopiSceneContext::followCurrentModel);
        connect(scene, &Scene::currentModelChanged, this, &MocopiSceneContext::followCurrentModel);
    }
    if (Settings* stored = settings())
    {
        connect(stored, &Settings::adjusterParameterChanged, this,
                [this](const QString& name, const QString&, const Ini::Adjuster::Parameter& parameter)
                {
                    // Other adjusters and other ids pass through this signal too; without the
                    // filter they would announce a scale that had not moved.
                    if (name == QLatin1String(adjusterName) && handPositionIds().contains(parameter.id))
                        Q_EMIT handPositionScaleChanged();
                });
    }
    // The connections report only later changes, so a model that is already current has to be
    // picked up here.
    followCurrentModel();
}

QStringList MocopiSceneContext::ids()
{
    return mocopiParameterIds();
}

Settings* MocopiSceneContext::settings() const
{
    VevoCore* core = m_scene ? m_scene->core() : nullptr;
    return core ? core->settings() : nullptr;
}

Model* MocopiSceneContext::currentModel() const
{
    return m_scene ? m_scene->currentModel() : nullptr;
}

QString MocopiSceneContext::device() const
{
    Model* model = currentModel();
    return model ? model->mocopiAddress() : QString();
}

void MocopiSceneContext::setDevice(const QString& device)
{
    if (Model* model = currentModel())
        model->setMocopiAddress(device);
}

float MocopiSceneContext::handPositionScale() const
{
    Settings* stored = settings();
    if (!stored)
        return 1.0f;
    float sum = 0.0f;
    for (const QString& id : handPositionIds())
    {
        const Ini::Adjuster::Parameter parameter = stored->adjusterParameter(adjusterName, QString(), id);
        sum += parameter.lowerScale + parameter.upperScale;
    }
    // Six ids with two scales each make the divisor 12. With every lower scale at 1 and every
    // upper scale at 2 the sum is 18 and the result 1.5.
    return sum / float(2 * handPositionIds().size());
}

void MocopiSceneContext::setHandPositionScale(float scale)
{
    Settings* stored = settings();
    if (!stored)
        return;
    for (const QString& id : handPositionIds())
    {
        // Reads the stored entry first, because the whole parameter is written back and its other
        // fields must survive.
        Ini::Adjuster::Parameter parameter = stored->adjusterParameter(adjusterName, QString(), id);
        parameter.lowerScale = scale;
        parameter.upperScale = scale;
        stored->setAdjusterParameter(adjusterName, QString(), parameter);
    }
}

QVariantMap MocopiSceneContext::valuesMap() const
{
    return m_values;
}

QVariantMap MocopiSceneContext::normalizedValuesMap() const
{
    return m_normalizedValues;
}

void MocopiSceneContext::followCurrentModel()
{
    // Without a model the source keeps its last address, while device() already reads empty; the
    // signal below is sent in both cases.
    if (Model* model = currentModel())
        m_source->setAddress(model->mocopiAddress());
    Q_EMIT deviceChanged();
}

void MocopiSceneContext::takeValues(const Framework::SourceParameters& parameters)
{
    for (const QString& id : mocopiParameterIds())
    {
        const float value = parameters.value(id);
        m_values.insert(id, value);
        m_normalizedValues.insert(id, Framework::SourceAttributes::attribute(id).normalized(value));
    }
    // Sent once per frame after both maps are filled, since both properties share this
    // notification.
    Q_EMIT valuesChanged();
}

} // namespace Tavrin::Selvo::Vevo::Qml
