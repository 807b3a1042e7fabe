/*
 * Turns the panel's properties into calls on one control parameter. Reads go through readOr and
 * writes through writeTo, which cope with a row that is gone and with standard exceptions, so QML
 * gets a fallback value or a logged warning instead of an error. A setter signals after its write
 * even when that failed, which makes bindings read back what the row really holds.
 */
#include "qml/curve/parameter_detail_panel.hpp"

#include "qml/curve/curve_editor.hpp"
#include "scene/model.hpp"
#include "scene/parameter_rows.hpp"

#include <QDebug>

#include <algorithm>
#include <exception>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{
// The follow rate never reaches 0, or the parameter would stop following its source.
constexpr float maxStoredDelay = 0.99f;

// The row reads the model's live settings document, which a model without one lacks.
template <typename T, typename Read>
T readOr(const QPointer<ControlParameter>& parameter, T fallback, Read read)
{
    if (parameter == nullptr)
        return fallback;
    try
    {
        return read(*parameter);
    }
    catch (const std::exception&)
    {
        return fallback;
    }
}

template <typename Write> void writeTo(const QPointer<ControlParameter>& parameter, Write write)
{
    // The caller is not told of a failure: a missing row is passed over silently, an exception is
    // logged with the row's id.
    if (parameter == nullptr)
        return;
    try
    {
        write(*parameter);
    }
    catch (const std::exception& error)
    {
        qWarning().noquote() << "Failed to set parameter settings value!" << error.what() << parameter->id();
    }
}
} // namespace

ParameterDetailPanel::ParameterDetailPanel(ControlParameter* parameter, CurvePainter* painter,
                                           QObject* parent)
    : QObject(parent), m_parameter(parameter)
{
    // The panel owns the editor as its QObject child and keeps no pointer to it; curveEditor()
    // finds it by type, so a second CurveEditor below this panel would make that lookup ambiguous.
    new CurveEditor(parameter, painter, this);
}

ControlParameter* ParameterDetailPanel::parameterControl() const
{
    return m_parameter;
}

CurveEditor* ParameterDetailPanel::curveEditor() const
{
    return findChild<CurveEditor*>();
}

QObject* ParameterDetailPanel::curveEditorObject() const
{
    return curveEditor();
}

QString ParameterDetailPanel::name() const
{
    return readOr(m_parameter, QString(), [](const ControlParameter& p) { return p.name(); });
}

QString ParameterDetailPanel::vantorId() const
{
    return readOr(m_parameter, QString(), [](const ControlParameter& p) { return p.id(); });
}

float ParameterDetailPanel::weight() const
{
    return readOr(m_parameter, 0.0f, [](const ControlParameter& p) { return p.weight().value_or(0.0f); });
}

void ParameterDetailPanel::setWeight(float weight)
{
    writeTo(m_parameter, [&](ControlParameter& p) { p.setWeight(weight); });
    emit weightChanged();
}

float ParameterDetailPanel::delay() const
{
    return readOr(m_parameter, 0.0f,
                  [](const ControlParameter& p)
                  {
                      const std::optional<float> delay = p.delay();
                      if (!delay)
                          return 0.0f;
                      // The exact comparison relies on the row handing back the very float that
                      // setDelay stored. Setting 1 stores 0.99 and reads as 1, while 0.5 passes
                      // through unchanged.
                      return *delay == maxStoredDelay ? 1.0f : *delay;
                  });
}

void ParameterDetailPanel::setDelay(float delay)
{
    // Only the upper end is limited here; smaller values go to the row as they are.
    writeTo(m_parameter, [&](ControlParameter& p) { p.setDelay(std::min(delay, maxStoredDelay)); });
    emit delayChanged();
}

int ParameterDetailPanel::speed() const
{
    // A row without a cycle reads as 0 milliseconds.
    return readOr(m_parameter, 0,
                  [](const ControlParameter& p)
                  { return int(p.cycle().value_or(std::chrono::milliseconds(0)).count()); });
}

void ParameterDetailPanel::setSpeed(int milliseconds)
{
    writeTo(m_parameter, [&](ControlParameter& p) { p.setCycle(std::chrono::milliseconds(milliseconds)); });
    emit speedChanged();
}

bool ParameterDetailPanel::invert() const
{
    return readOr(m_parameter, false, [](const ControlParameter& p) { return p.invert().value_or(false); });
}

void ParameterDetailPanel::setInvert(bool invert)
{
    writeTo(m_parameter, [&](ControlParameter& p) { p.setInvert(invert); });
    emit invertChanged();
}

bool ParameterDetailPanel::breathMode() const
{
    return readOr(m_parameter, false, [](const ControlParameter& p) { return p.isBreathMode(); });
}

void ParameterDetailPanel::setBreathMode(bool on)
{
    // Switching off writes and signals nothing, so a control that unchecks itself when the other
    // mode is picked does not disturb that choice.
    if (!on)
        return;
    writeTo(m_parameter, [](ControlParameter& p) { p.setBreathMode(); });
    emit breathModeChanged();
    // Read again after the write, so the signal carries the state that the new mode leaves behind.
    emit hasCurveChanged(hasCurve());
}

bool ParameterDetailPanel::repeatMode() const
{
    return readOr(m_parameter, false, [](const ControlParameter& p) { return p.isRepeatMode(); });
}

void ParameterDetailPanel::setRepeatMode(bool on)
{
    // Follows the same rule as setBreathMode: only true selects a mode.
    if (!on)
        return;
    writeTo(m_parameter, [](ControlParameter& p) { p.setRepeatMode(); });
    emit repeatModeChanged();
    emit hasCurveChanged(hasCurve());
}

bool ParameterDetailPanel::hasVantorId() const
{
    return readOr(m_parameter, false, [](const ControlParameter& p) { return p.hasVantorId(); });
}

bool ParameterDetailPanel::hasWeight() const
{
    // Not written as the negation of hasAutoType(), because with the row gone both have to be
    // false.
    return readOr(m_parameter, false, [](const ControlParameter& p) { return !p.isAutoType(); });
}

bool ParameterDetailPanel::hasCurve() const
{
    return readOr(m_parameter, false, [](const ControlParameter& p) { return p.hasCurve(); });
}

bool ParameterDetailPanel::hasDelay() const
{
    // A row without a vantor id has a delay with or without a curve; one with an id has it only
    // together with a curve.
    return readOr(m_parameter, false,
                  [](const ControlParameter& p) { return p.hasVantorId() ? p.hasCurve() : true; });
}

bool ParameterDetailPanel::hasAutoType() const
{
    return readOr(m_parameter, false, [](const ControlParameter& p) { return p.isAutoType(); });
}

bool ParameterDetailPanel::hasSpeed() const
{
    return hasAutoType();
}

bool ParameterDetailPanel::hasInvert() const
{
    // Does not ask the row, so it stays true even when the row is gone.
    return true;
}

} // namespace Tavrin::Selvo::Vevo::Qml
