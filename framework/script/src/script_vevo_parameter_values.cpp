/*
 * Keeps parameter values by key and remembers apart which ones were edited. Single writes go
 * through write(), which records both, while setValues replaces the values without marking edits.
 * The generated setters also emit a change signal.
 */
#include <framework/script/script_vevo_parameter_values.hpp>

namespace Tavrin::Selvo::Framework
{

ScriptVevoParameterValues::ScriptVevoParameterValues(QObject* parent) : QObject(parent) {}

bool ScriptVevoParameterValues::contains(const QString& key) const
{
    return m_values.contains(key);
}

float ScriptVevoParameterValues::value(const QString& key) const
{
    // A missing key reads as 0; use contains() to tell it from a stored 0.
    return m_values.value(key, 0.0f);
}

void ScriptVevoParameterValues::setValue(const QString& key, float value)
{
    write(key, value);
}

void ScriptVevoParameterValues::setValues(const QHash<QString, float>& values)
{
    m_values = values;
}

QHash<QString, float> ScriptVevoParameterValues::takeEditedValues()
{
    // Hands over the edits and leaves the set empty, so each edit is taken once.
    return std::exchange(m_editedValues, {});
}

QVariant ScriptVevoParameterValues::toVariant()
{
    // The variant holds a pointer, not a copy, so this object must outlive it.
    return QVariant::fromValue(static_cast<QObject*>(this));
}

void ScriptVevoParameterValues::write(const QString& key, float value)
{
    m_values.insert(key, value);
    m_editedValues.insert(key, value);
}

// An entry (Foo, foo) yields foo(), setFoo(v) and the signal call fooChanged(v), stored under
// "Foo". The signal is emitted even when the value is unchanged.
#define SFW_SCRIPT_VEVO_DEFINE(Id, getter)                                                                   \
    float ScriptVevoParameterValues::getter() const                                                          \
    {                                                                                                        \
        return value(QStringLiteral(#Id));                                                                   \
    }                                                                                                        \
    void ScriptVevoParameterValues::set##Id(float v)                                                         \
    {                                                                                                        \
        write(QStringLiteral(#Id), v);                                                                       \
        Q_EMIT getter##Changed(v);                                                                           \
    }
SFW_SCRIPT_VEVO_PARAMETER_IDS(SFW_SCRIPT_VEVO_DEFINE)
#undef SFW_SCRIPT_VEVO_DEFINE

} // namespace Tavrin::Selvo::Framework
