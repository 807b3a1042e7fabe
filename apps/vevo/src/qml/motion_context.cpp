#include "qml/motion_context.hpp"

#include "scene/model.hpp"
#include "scene/scene.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

MotionContext::MotionContext(Scene* scene, Model* model, QObject* parent)
    : QObject(parent), m_scene(scene), m_model(model)
{
}

void MotionContext::setModel(Model* model)
{
    m_model = model;
    Q_EMIT modelChanged();
}

Model* MotionContext::model() const
{
    return m_model;
}

Framework::ModelId MotionContext::modelId() const
{
    return m_model ? m_model->id() : Framework::ModelId();
}

QString MotionContext::modelName() const
{
    return m_model ? m_model->name() : QString();
}

void MotionContext::reset()
{
    // The list holds nothing of its own yet; the window reads the model through modelName.
    Q_EMIT modelChanged();
}

} // namespace Tavrin::Selvo::Vevo::Qml
