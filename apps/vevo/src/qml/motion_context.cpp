/*
 * Passes scene, model and parent unchanged to the base list context.
 */
#include "qml/motion_context.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

MotionContext::MotionContext(Scene* scene, Model* model, QObject* parent)
    : ModelListContext(scene, model, parent)
{
}

} // namespace Tavrin::Selvo::Vevo::Qml
