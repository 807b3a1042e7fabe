/*
 * Wraps one parameter of the user model's core, addressed by index, and keeps three optional value
 * layers beside it. The live value sits in the core's array and is written by setValue(); the
 * base, pre-physics and override layers are members filled through storeLayer(), and nothing here
 * copies them into the core. Names, groups and pairs are looked up in the display information on
 * each call, and physics weights go through the Physics object under the same parent. The core
 * must exist before construction, because the constructor already reads the id and default value
 * from it.
 */
#include "framework/model/parameter.hpp"

#include "element_text.hpp"
#include "framework/model/drawable.hpp"
#include "framework/model/physics.hpp"

#include <vantor_standard_parameters.hpp>
#include <vantor_user_model.hpp>

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Tavrin::Selvo::Framework
{

namespace Ex = Vantor::Framework::Ex;

// Infinities become 0 as well, so they do not end up at the nearer limit: for a range of -30 to
// 30, +inf gives 0, not 30.
float finiteOrZero(float value)
{
    if (std::isfinite(value))
        return value;
    qWarning() << "Invalid Value!!" << value;
    return 0.0f;
}

Parameter::Parameter(std::uint64_t index, Ex::VantorUserModelEx* userModel, QObject* parent)
    : QObject(parent), m_index(index), m_userModel(userModel)
{
    setObjectName(id());
    // Assigned directly rather than through setBaseValue(), so the base layer starts out set and
    // no signal is sent.
    m_baseValue = defaultValue();
}

QString Parameter::id() const
{
    return fromUtf8View(vantorParameter().id());
}

std::uint64_t Parameter::index() const
{
    return m_index;
}

float Parameter::value() const
{
    return vantorParameter().value();
}

float Parameter::defaultValue() const
{
    return vantorParameter().defaultValue();
}

float Parameter::min() const
{
    return vantorParameter().min();
}

float Parameter::max() const
{
    return vantorParameter().max();
}

// The replacement 0 is still clamped: in a range of 1 to 10, NaN would end as 1.
void Parameter::setValue(float value)
{
    const float v = finiteOrZero(value);
    // Straight into the core's array: clamped, never wrapped, whatever the repeat setting.
    const Ex::VantorCoreParameter parameter = vantorParameter();
    m_userModel->core->parameters.values[m_index] = std::clamp(v, parameter.min(), parameter.max());
}

// Adds to the core's current value, not to a layer. With a range of -30 to 30 and a value of 30, a
// delta of -100 gives -70, which setValue() clamps to -30.
void Parameter::addValue(float delta)
{
    setValue(value() + delta);
}

// Restores the core value alone; the three layers keep what they hold.
void Parameter::reset()
{
    setValue(defaultValue());
}

int Parameter::keyCount() const
{
    return vantorParameter().keyCount();
}

float Parameter::keyValue(int i) const
{
    // Checked while i is still signed, since the cast below would turn -1 into a huge unsigned
    // index.
    if (i < 0 || i >= keyCount())
        throw std::runtime_error("Failed to get parameter-key value! (Invalid index)");
    return vantorParameter().keyValue(static_cast<std::uint64_t>(i));
}

bool Parameter::isBlendShape() const
{
    return vantorParameter().type() == 1;
}

// Built anew on each call from the core pointer and the index, so no view of the core is kept
// between calls.
Ex::VantorCoreParameter Parameter::vantorParameter() const
{
    return Ex::VantorCoreParameter(m_userModel->core.get(), m_index);
}

const Vantor::Framework::VantorId* Parameter::vantorIdHandle() const
{
    return m_userModel->parameterIdHandles.at(m_index);
}

float Parameter::baseValue() const
{
    // An empty base layer is reported and read as 0, whereas the other two layers throw
    // std::bad_optional_access when empty.
    if (!m_baseValue)
    {
        qWarning() << "Invalid Value!!";
        return 0.0f;
    }
    return *m_baseValue;
}

// Call isPrePhysicsValueEnabled() first: value() throws on an empty layer. The same goes for
// overrideValue().
float Parameter::prePhysicsValue() const
{
    return m_prePhysicsValue.value();
}

float Parameter::overrideValue() const
{
    return m_overrideValue.value();
}

bool Parameter::isBaseValueEnabled() const
{
    return m_baseValue.has_value();
}

bool Parameter::isPrePhysicsValueEnabled() const
{
    return m_prePhysicsValue.has_value();
}

bool Parameter::isOverrideValueEnabled() const
{
    return m_overrideValue.has_value();
}

// Returns whether the layer changed, which decides if the caller emits its signal.
bool Parameter::storeLayer(std::optional<float>& layer, float value)
{
    float v = finiteOrZero(value);
    const float maximum = max();
    const float minimum = min();
    if (v > maximum)
        v = maximum;
    else if (v < minimum)
        v = minimum;
    // Compared after clamping, so with a maximum of 30, setting 45 twice stores 30 once and
    // signals once. An empty layer counts as changed whatever the value.
    if (layer && *layer == v)
        return false;
    layer = v;
    return true;
}

void Parameter::setBaseValue(float value)
{
    // The signal carries the stored, clamped value, not the argument.
    if (storeLayer(m_baseValue, value))
        Q_EMIT baseValueChanged(*m_baseValue);
}

void Parameter::setPrePhysicsValue(float value)
{
    if (storeLayer(m_prePhysicsValue, value))
        Q_EMIT prePhysicsValueChanged(*m_prePhysicsValue);
}

void Parameter::setOverrideValue(float value)
{
    if (storeLayer(m_overrideValue, value))
        Q_EMIT overrideValueChanged(*m_overrideValue);
}

// Leaves the layer empty rather than at the default, and emits nothing. The next setBaseValue()
// therefore signals even when it brings back the same number.
void Parameter::resetBaseValue()
{
    m_baseValue.reset();
}

void Parameter::resetPrePhysicsValue()
{
    m_prePhysicsValue.reset();
}

void Parameter::resetOverrideValue()
{
    m_overrideValue.reset();
}

QString Parameter::name() const
{
    if (!m_userModel->displayInfo)
        return {};
    const auto* info = m_userModel->displayInfo->findParameterInfo(vantorParameter().id());
    return info == nullptr ? QString() : QString::fromStdString(info->name);
}

QString Parameter::displayName() const
{
    // Falls back to the id both when there is no entry and when the entry's name is empty.
    const QString text = name();
    return text.isEmpty() ? id() : text;
}

bool Parameter::hasParameterInfo() const
{
    return m_userModel->displayInfo &&
           m_userModel->displayInfo->findParameterInfo(vantorParameter().id()) != nullptr;
}

QString Parameter::parameterGroupId() const
{
    if (!m_userModel->displayInfo)
        return {};
    const auto* info = m_userModel->displayInfo->findParameterInfo(vantorParameter().id());
    return info == nullptr ? QString() : QString::fromStdString(info->groupId);
}

QString Parameter::combinedParameterId() const
{
    if (!m_userModel->displayInfo)
        return {};
    const std::string_view own = vantorParameter().id();
    const auto* pair = m_userModel->displayInfo->findCombinedParameterInfo(own);
    if (pair == nullptr)
        return {};
    // The lookup can match either side of the pair, so the other side is returned. For the pair
    // ParamA, ParamRange, each one yields the other.
    return QString::fromStdString(pair->parameterId1 == own ? pair->parameterId2 : pair->parameterId1);
}

bool Parameter::isStandardId() const
{
    return Ex::VantorStandardParameters::isStandard(vantorParameter().id());
}

namespace
{

// The class is matched by its full name as text, so renaming Model or its namespace without
// changing the string would make every parameter act as if it had no physics.
Physics* physicsOf(const QObject* parent)
{
    // As the model's physics(): the first one below it.
    if (parent == nullptr || !parent->inherits("Tavrin::Selvo::Framework::Model"))
        return nullptr;
    return parent->findChild<Physics*>();
}

} // namespace

bool Parameter::isPhysicsOutput() const
{
    const Physics* physics = physicsOf(parent());
    return physics != nullptr && physics->outputIds().contains(id());
}

// A result of 0 can also mean that there is no Physics object.
float Parameter::physicsWeight() const
{
    const Physics* physics = physicsOf(parent());
    return physics == nullptr ? 0.0f : physics->weight(static_cast<int>(m_index));
}

void Parameter::setPhysicsWeight(float weight)
{
    if (Physics* physics = physicsOf(parent()))
        physics->setWeight(static_cast<int>(m_index), weight);
}

QList<Drawable*> Parameter::relatedDrawables() const
{
    // The analysis runs on first use and its tables are kept in the user model, so later calls
    // reuse them.
    if (m_userModel->drawableParameterInfos.empty())
        m_userModel->analyzeDrawable();
    QList<Drawable*> result;
    const QObject* model = parent();
    const std::string_view own = vantorParameter().id();
    for (const Ex::ParameterDrawableInfo& info : m_userModel->parameterDrawableInfos)
    {
        if (info.id != own)
            continue;
        for (const std::string_view drawableId : info.drawableIds)
        {
            const QString name = fromUtf8View(drawableId);
            // Found by object name, so a drawable whose object was not made or has been deleted is
            // logged and left out of the result.
            Drawable* drawable = model == nullptr ? nullptr : model->findChild<Drawable*>(name);
            if (drawable == nullptr)
            {
                qWarning() << "Drawable not found!! ID:" << name;
                continue;
            }
            result.append(drawable);
        }
    }
    return result;
}

} // namespace Tavrin::Selvo::Framework
