#include "qml/mocopi_scene_context.hpp"

#include "input/mocopi_attributes.hpp"
#include "scene/scene.hpp"

#include <framework/pipeline/source_attributes.hpp>

namespace Tavrin::Selvo::Vevo::Qml
{

MocopiSceneContext::MocopiSceneContext(Scene* scene, QObject* parent) : QObject(parent), m_scene(scene) {}

QStringList MocopiSceneContext::ids()
{
    registerMocopiAttributes();
    QStringList result;
    for (const auto& attribute : Framework::SourceAttributes::attributes())
    {
        if (attribute.createdBy == QLatin1String("mocopi"))
            result.append(attribute.id);
    }
    return result;
}

QString MocopiSceneContext::device() const
{
    return m_device;
}

void MocopiSceneContext::setDevice(const QString& device)
{
    if (device == m_device)
        return;
    m_device = device;
    Q_EMIT deviceChanged();
}

} // namespace Tavrin::Selvo::Vevo::Qml
