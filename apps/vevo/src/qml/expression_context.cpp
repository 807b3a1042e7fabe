/*
 * Forwards scene, model and parent unchanged to the ModelListContext base.
 */
#include "qml/expression_context.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

ExpressionContext::ExpressionContext(Scene* scene, Model* model, QObject* parent)
    : ModelListContext(scene, model, parent)
{
}

} // namespace Tavrin::Selvo::Vevo::Qml
