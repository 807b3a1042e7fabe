#pragma once
// A model's part in the scripts: the script object of the model, the source values scripts
// edited since the last frame, and the parameter values a running model script holds, which
// the frame update lays over the mapped values. GUI thread only.

#include <framework/pipeline/source_parameters.hpp>
#include <framework/pipeline/source_parameters_buffer.hpp>

#include <QHash>
#include <QPointer>
#include <QString>

namespace Tavrin::Selvo::Framework
{
class ScriptModel;
} // namespace Tavrin::Selvo::Framework

namespace Tavrin::Selvo::Vevo
{

class ScriptComponent
{
public:
    // Scripts see the model through this object (a child of the model).
    QPointer<Framework::ScriptModel> scriptModel;
    QString homeDir;
    // Whether the model's own script runs; its parameter values count only then.
    bool rootScriptEnabled = false;
    // A peer's model runs no scripts of its own.
    bool locked = false;

    // A script sets a source value for the next frame only.
    void editSourceValue(const QString& id, float value) { m_editedSourceValues.insert(id, value); }
    // The values scripts edited since the last call.
    Framework::SourceParameters takeEditedValues();
    // The tracking values of the frame, handed to the model's script.
    void updateTrackingEvent(const Framework::SourceParameters& values) { m_trackingValues = values; }
    const Framework::SourceParameters& trackingValues() const { return m_trackingValues; }

    // A model parameter value as the script holds it.
    void setParameterValue(const QString& id, float value) { m_parameterValues.insert(id, value); }
    // The script's parameter values into the control buffer while the script runs; otherwise
    // the buffer empties.
    void updateBuffer();
    // The latest unexpired value per id.
    Framework::SourceParameters controlValues() { return m_controlBuffer.get(); }

private:
    QHash<QString, float> m_editedSourceValues;
    QHash<QString, float> m_parameterValues;
    Framework::SourceParameters m_trackingValues;
    Framework::SourceParametersBuffer m_controlBuffer{1, 500};
};

} // namespace Tavrin::Selvo::Vevo
