#pragma once
// The tracking and parameter settings of one model, behind the parameter window. Made by the
// scene window's main context for its current model (and for the model of the item chosen for
// the item windows). GUI thread.

#include <framework/base/id.hpp>

#include <QObject>
#include <QPointer>
#include <QString>

namespace Tavrin::Selvo::Vevo
{
class Clipboard;
class Model;
} // namespace Tavrin::Selvo::Vevo

namespace Tavrin::Selvo::Vevo::Qml
{

class ParameterSettingsContext : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString modelName READ modelName CONSTANT)

public:
    ParameterSettingsContext(Model* model, Clipboard* clipboard, QObject* parent);

    // Invalid once the model is gone.
    Framework::ModelId modelId() const;
    QString modelName() const;
    Model* model() const;
    // Each open parameter detail panel's curve editor takes its curve as the initial one again.
    Q_INVOKABLE void resetInitialCurves();

private:
    QPointer<Model> m_model;
    QPointer<Clipboard> m_clipboard;
};

} // namespace Tavrin::Selvo::Vevo::Qml
