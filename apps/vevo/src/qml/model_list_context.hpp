#pragma once
// What the motion and expression list contexts share: the one model whose list they show, which
// the scene window's main context points at another model (or none) as the user's choice moves.
// GUI thread.

#include <framework/base/id.hpp>

#include <QObject>
#include <QPointer>
#include <QString>

namespace Tavrin::Selvo::Vevo
{
class Model;
class Scene;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class ModelListContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString modelName READ modelName NOTIFY modelChanged)

public:
    // Either may be null.
    ModelListContext(Scene* scene, Model* model, QObject* parent);

    // Null for none.
    void setModel(Model* model);
    Model* model() const;
    // Invalid without a model.
    Framework::ModelId modelId() const;
    QString modelName() const;
    // Reads the model's list again.
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void modelChanged();

protected:
    Scene* scene() const;

private:
    QPointer<Scene> m_scene;
    QPointer<Model> m_model;
};

} // namespace Tavrin::Selvo::Vevo::Qml
