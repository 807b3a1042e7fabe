#pragma once
// The script-side object of one model: what a script receives for it (its global "model", the
// argument of "onModelAdd"). A child of the framework model it stands for, found there by type.
// GUI thread.

#include <framework/base/id.hpp>

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <optional>

namespace Tavrin::Selvo::Framework
{

class Model;
class ScriptVevoParameterValues;

class ScriptModel : public QObject
{
    Q_OBJECT

public:
    // The model is the parent when the parent is a framework model.
    explicit ScriptModel(QObject* parent = nullptr);

    // Null once the model is gone, or when the binding stands for none.
    Model* src() const;
    // The model's id; none without a model.
    std::optional<ModelId> nativeId() const;
    // The live tracking values that a model script's update receives; made on first use.
    ScriptVevoParameterValues* vevoParameters();
    QVariant toVariant();

private:
    QPointer<Model> m_model;
    ScriptVevoParameterValues* m_vevoParameters = nullptr;
};

// A model's live tracking values as model scripts see them. GUI thread.
class ScriptVevoParameterValues : public QObject
{
    Q_OBJECT

public:
    explicit ScriptVevoParameterValues(QObject* parent = nullptr);

    QVariant toVariant();
};

} // namespace Tavrin::Selvo::Framework
