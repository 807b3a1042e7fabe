#pragma once
// The list of one model's expressions, behind the expression window; the scene window's main context keeps
// one for its current model and one for the model of the item chosen for the item windows, and
// points them at another model as those change. GUI thread.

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

class ExpressionContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString modelName READ modelName NOTIFY modelChanged)

public:
    // Either may be null.
    ExpressionContext(Scene* scene, Model* model, QObject* parent);

    // Null for none.
    void setModel(Model* model);
    Model* model() const;
    // Invalid without a model.
    Framework::ModelId modelId() const;
    QString modelName() const;
    // Reads the model's expressions again.
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void modelChanged();

private:
    QPointer<Scene> m_scene;
    QPointer<Model> m_model;
};

} // namespace Tavrin::Selvo::Vevo::Qml
