#include "qml/expression_context.hpp"

#include "scene/model.hpp"
#include "scene/scene.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

ExpressionContext::ExpressionContext(Scene* scene, Model* model, QObject* parent)
    : QObject(parent), m_scene(scene), m_model(model)
{
}

void ExpressionContext::setModel(Model* model)
{
    m_model = model;
    Q_EMIT modelChanged();
}

Model* ExpressionContext::model() const
{
    return m_model;
}

Framework::ModelId ExpressionContext::modelId() const
{
    return m_model ? m_model->id() : Framework::ModelId();
}

QString ExpressionContext::modelName() const
{
    return m_model ? m_model->name() : QString();
}

void ExpressionContext::reset()
{
    // The list holds nothing of its own yet; the window reads the model through modelName.
    Q_EMIT modelChanged();
}

} // namespace Tavrin::Selvo::Vevo::Qml
