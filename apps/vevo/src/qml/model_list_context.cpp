#include "qml/model_list_context.hpp"

#include "scene/model.hpp"
#include "scene/scene.hpp"

namespace Tavrin::Selvo::Vevo::Qml
{

ModelListContext::ModelListContext(Scene* scene, Model* model, QObject* parent)
    : QObject(parent), m_scene(scene), m_model(model)
{
}

void ModelListContext::setModel(Model* model)
{
    m_model = model;
    Q_EMIT modelChanged();
}

Model* ModelListContext::model() const
{
    return m_model;
}

Framework::ModelId ModelListContext::modelId() const
{
    return m_model ? m_model->id() : Framework::ModelId();
}

QString ModelListContext::modelName() const
{
    return m_model ? m_model->name() : QString();
}

Scene* ModelListContext::scene() const
{
    return m_scene;
}

void ModelListContext::reset()
{
    // The list holds nothing of its own yet; the window reads the model through modelName.
    Q_EMIT modelChanged();
}

} // namespace Tavrin::Selvo::Vevo::Qml
