/*
 * Holds one device string for QML to bind to and passes on the parameter id list from
 * mocopiParameterIds.
 */
#include "qml/mocopi_scene_context.hpp"

#include "input/mocopi_attributes.hpp"
#include "scene/scene.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

MocopiSceneContext::MocopiSceneContext(Scene* scene, QObject* parent) : QObject(parent), m_scene(scene) {}

QStringList MocopiSceneContext::ids()
{
    return mocopiParameterIds();
}

QString MocopiSceneContext::device() const
{
    return m_device;
}

void MocopiSceneContext::setDevice(const QString& device)
{
    // Without this check a two-way binding could keep signalling itself.
    if (device == m_device)
        return;
    m_device = device;
    Q_EMIT deviceChanged();
}

} // namespace Tavrin::Selvo::Vevo::Qml
