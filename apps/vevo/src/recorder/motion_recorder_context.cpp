#include "recorder/motion_recorder_context.hpp"

#include "core/vevo_core.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

MotionRecorderContext::MotionRecorderContext(VevoCore* core, Framework::SceneId sceneId, QObject* parent)
    : QObject(parent), m_core(core), m_sceneId(sceneId)
{
}

} // namespace Tavrin::Selvo::Vevo::Qml
