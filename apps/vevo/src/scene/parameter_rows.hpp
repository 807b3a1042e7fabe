#pragma once
// The rows through which editors list and watch a model's values: one control row per model
// parameter and per position control ("<X>", "<Y>", "<Z>"), one source row per tracking source
// id. A row keeps only its id and its model and reads everything when asked. Children of their
// model; the model tells them to refresh at most about 30 times a second. GUI thread only.

#include <QObject>
#include <QPointer>
#include <QString>

namespace Tavrin::Selvo::Vevo
{

class Model;

class ControlParameter : public QObject
{
    Q_OBJECT

public:
    // The kind a look-up searches for: rows of model parameters, position rows, or either.
    enum ParameterType : int
    {
        ModelParameter = 0,
        Transform = 1,
        Any = 2,
    };
    Q_ENUM(ParameterType)

    ControlParameter(const QString& id, Model* model);

    QString id() const { return m_id; }
    Model* model() const { return m_model; }
    virtual QString name() const;
    // The controlled value as the model holds it now; 0 once the model is gone.
    virtual float value() const = 0;

Q_SIGNALS:
    void valueChanged(float value);

private:
    QString m_id;
    QPointer<Model> m_model;
};

// A row of one model parameter.
class TavrinControlParameter : public ControlParameter
{
    Q_OBJECT

public:
    TavrinControlParameter(const QString& id, Model* model);

    // The parameter's display name, or the id when the model lacks the parameter.
    QString name() const override;
    float value() const override;
    // Whether the model has the parameter the row names.
    bool hasParameterInfo() const;
};

// A row of the model's position X, Y or Z ("<X>", "<Y>", "<Z>").
class TransformControlParameter : public ControlParameter
{
    Q_OBJECT

public:
    TransformControlParameter(const QString& id, Model* model);

    float value() const override;
};

// A row of one tracking source id; its object name is the id.
class SourceParameter : public QObject
{
    Q_OBJECT

public:
    SourceParameter(Model* model, const QString& id, QObject* parent);

    QString id() const { return objectName(); }
    // The model's current source value of the id (0 while it has none).
    float value() const;

Q_SIGNALS:
    void valueChanged(float value);

private:
    QPointer<Model> m_model;
};

} // namespace Tavrin::Selvo::Vevo
