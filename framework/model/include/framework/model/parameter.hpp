#pragma once

// One parameter of a loaded model: its live value in the core (always finite, clamped to its
// range), what the display information, the physics and the drawable analysis say about it, and
// three optional layers (base, pre-physics, override) that the model's frame update writes at
// fixed points of the frame.
//
// GUI thread only.

#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

namespace Vantor::Framework
{
class VantorId;
namespace Ex
{
class VantorCoreParameter;
class VantorUserModelEx;
} // namespace Ex
} // namespace Vantor::Framework

namespace Tavrin::Selvo::Framework
{

class Drawable;

class Parameter : public QObject
{
    Q_OBJECT

public:
    // The user model is not owned and must outlive the parameter.
    Parameter(std::uint64_t index, Vantor::Framework::Ex::VantorUserModelEx* userModel, QObject* parent);

    QString id() const;
    std::uint64_t index() const;
    float value() const;
    float defaultValue() const;
    float min() const;
    float max() const;
    // Non-finite values are logged ("Invalid Value!!") and written as 0; the value is clamped.
    void setValue(float value);
    void addValue(float delta);
    void reset();
    int keyCount() const;
    // std::runtime_error for an index outside 0 to keyCount() - 1.
    float keyValue(int i) const;
    bool isBlendShape() const;
    // The extension layer's handle of this parameter in the core snapshot.
    Vantor::Framework::Ex::VantorCoreParameter vantorParameter() const;
    // std::out_of_range beyond the user model's id table.
    const Vantor::Framework::VantorId* vantorIdHandle() const;

    // Without a base value this warns "Invalid Value!!" and answers 0.
    float baseValue() const;
    // std::bad_optional_access while the layer is off.
    float prePhysicsValue() const;
    float overrideValue() const;
    bool isBaseValueEnabled() const;
    bool isPrePhysicsValueEnabled() const;
    bool isOverrideValueEnabled() const;
    // Non-finite values become 0, then the range clamps; an unchanged enabled layer emits nothing.
    void setBaseValue(float value);
    void setPrePhysicsValue(float value);
    void setOverrideValue(float value);
    void resetBaseValue();
    void resetPrePhysicsValue();
    void resetOverrideValue();

    QString name() const;
    QString displayName() const;
    bool hasParameterInfo() const;
    QString parameterGroupId() const;
    QString combinedParameterId() const;

    bool isStandardId() const;
    bool isPhysicsOutput() const;
    float physicsWeight() const;
    void setPhysicsWeight(float weight);
    // Runs the model's drawable analysis on first use (shared with Drawable::relatedParameters).
    QList<Drawable*> relatedDrawables() const;

Q_SIGNALS:
    void baseValueChanged(float value);
    void prePhysicsValueChanged(float value);
    void overrideValueChanged(float value);

private:
    // True when the layer changed.
    bool storeLayer(std::optional<float>& layer, float value);

    std::uint64_t m_index;
    Vantor::Framework::Ex::VantorUserModelEx* m_userModel;
    std::optional<float> m_baseValue;
    std::optional<float> m_prePhysicsValue;
    std::optional<float> m_overrideValue;
};

// value when finite, else 0 with the warning "Invalid Value!!" and the value.
float finiteOrZero(float value);

} // namespace Tavrin::Selvo::Framework
