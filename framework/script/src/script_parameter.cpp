/*
 * Wraps a model's parameters, parts and drawables as QObjects that scripts read and change.
 * Accessors that reach the model do so through src(), which demands a non-null object, inside
 * guarded. Wrappers find one another as direct children of a common parent, by comparing ids, so
 * the part tree is visible only among wrappers made under the same binding. A parameter's setValue
 * and setScriptValue just store a number in the wrapper, while its base, override, pre-physics and
 * vantor setters go to the model at once, with NaN meaning reset.
 */
#include <framework/model/drawable.hpp>
#include <framework/model/parameter.hpp>
#include <framework/model/part.hpp>
#include <framework/script/script_guard.hpp>
#include <framework/script/script_parameter.hpp>

#include <QDebug>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vantor_user_model.hpp>

namespace Tavrin::Selvo::Framework
{

namespace
{

// The siblings of a wrapper among its model binding's children, in creation order.
template <typename Wrapper> QList<Wrapper*> siblings(const QObject* wrapper)
{
    const QObject* model = wrapper->parent();
    // A wrapper without a parent has no siblings, so searches from it end with an empty list. The
    // wrapper itself is part of the result when its type matches.
    return model ? model->findChildren<Wrapper*>(Qt::FindDirectChildrenOnly) : QList<Wrapper*>();
}

// An empty id stands for "no parent part" and is answered before the search, so it can't match a
// part whose own id is empty.
ScriptPart* findPart(const QObject* wrapper, const QString& id)
{
    if (id.isEmpty())
    {
        return nullptr;
    }
    for (ScriptPart* part : siblings<ScriptPart>(wrapper))
    {
        if (part->id() == id)
        {
            return part;
        }
    }
    return nullptr;
}

// Scripts see a colour that isn't set as an invalid QColor. The drawable setters take the same
// form back, so a value that was read can be written again unchanged.
QColor orInvalid(const std::optional<QColor>& color)
{
    return color.value_or(QColor());
}

} // namespace

// ---- parameter

ScriptParameter::ScriptParameter(Parameter* parameter, QObject* parent)
    : QObject(parent), m_parameter(parameter), m_scriptValue(std::numeric_limits<float>::quiet_NaN())
{
    // A null parameter is accepted here; it matters only once an accessor calls src(). The object
    // name lets the wrapper be looked up by id with findChild.
    if (parameter)
    {
        setObjectName(parameter->id());
    }
}

Parameter* ScriptParameter::src() const
{
    return requireObject(m_parameter, "Parameter is null");
}

QString ScriptParameter::id() const
{
    return guarded([&] { return src()->id(); });
}

QString ScriptParameter::name() const
{
    return guarded([&] { return src()->name(); });
}

// Reads the model, not the number stored by setValue. After setValue(5) this still returns the
// parameter's current value until something else changes the parameter.
float ScriptParameter::value() const
{
    return guarded([&] { return src()->value(); });
}

// Stores the number in the wrapper without touching the parameter. NaN, which is also the state
// after construction, means that the script has set nothing.
void ScriptParameter::setValue(float value)
{
    m_scriptValue = value;
}

float ScriptParameter::max() const
{
    return guarded([&] { return src()->max(); });
}

float ScriptParameter::min() const
{
    return guarded([&] { return src()->min(); });
}

float ScriptParameter::defaultValue() const
{
    return guarded([&] { return src()->defaultValue(); });
}

QString ScriptParameter::parameterGroupId() const
{
    return guarded([&] { return src()->parameterGroupId(); });
}

QString ScriptParameter::combinedParameterId() const
{
    return guarded([&] { return src()->combinedParameterId(); });
}

int ScriptParameter::keyCount() const
{
    return guarded([&] { return src()->keyCount(); });
}

bool ScriptParameter::autoReset() const
{
    return m_autoReset;
}

void ScriptParameter::setAutoReset(bool on)
{
    m_autoReset = on;
}

// While no base value is enabled, the parameter's current value stands in for it, so scripts get a
// number in both cases. The override and pre-physics getters work the same way.
float ScriptParameter::baseValue() const
{
    return guarded(
        [&]
        {
            Parameter* parameter = src();
            return parameter->isBaseValueEnabled() ? parameter->baseValue() : parameter->value();
        });
}

// NaN removes the base value, whereas 0 is an ordinary value: it enables a base of 0 rather than
// resetting.
void ScriptParameter::setBaseValue(float value)
{
    guarded([&] { std::isnan(value) ? src()->resetBaseValue() : src()->setBaseValue(value); });
}

float ScriptParameter::overrideValue() const
{
    return guarded(
        [&]
        {
            Parameter* parameter = src();
            return parameter->isOverrideValueEnabled() ? parameter->overrideValue() : parameter->value();
        });
}

void ScriptParameter::setOverrideValue(float value)
{
    guarded([&] { std::isnan(value) ? src()->resetOverrideValue() : src()->setOverrideValue(value); });
}

float ScriptParameter::prePhysicsValue() const
{
    return guarded(
        [&]
        {
            Parameter* parameter = src();
            return parameter->isPrePhysicsValueEnabled() ? parameter->prePhysicsValue() : parameter->value();
        });
}

void ScriptParameter::setPrePhysicsValue(float value)
{
    guarded([&] { std::isnan(value) ? src()->resetPrePhysicsValue() : src()->setPrePhysicsValue(value); });
}

float ScriptParameter::vantorValue() const
{
    return value();
}

// Unlike setValue, this writes to the parameter straight away, and NaN calls the parameter's own
// reset.
void ScriptParameter::setVantorValue(float value)
{
    guarded([&] { std::isnan(value) ? src()->reset() : src()->setValue(value); });
}

float ScriptParameter::scriptValue() const
{
    return m_scriptValue;
}

void ScriptParameter::setScriptValue(float value)
{
    m_scriptValue = value;
}

// Forgets the number stored by setValue or setScriptValue. The parameter in the model isn't reset;
// setVantorValue with NaN does that.
void ScriptParameter::reset()
{
    setValue(std::numeric_limits<float>::quiet_NaN());
}

float ScriptParameter::keyValue(int keyIndex)
{
    return guarded([&] { return src()->keyValue(keyIndex); });
}

// ---- part

ScriptPart::ScriptPart(Part* part, QObject* parent) : QObject(parent), m_part(part)
{
    if (part)
    {
        setObjectName(part->id());
    }
}

Part* ScriptPart::src() const
{
    return requireObject(m_part, "Part is null");
}

// Empty for a part at the top of the tree. It calls src() without guarded of its own, and the
// callers here wrap it in theirs.
QString ScriptPart::parentPartId() const
{
    const Part* parent = src()->parentPart();
    return parent ? parent->id() : QString();
}

QString ScriptPart::id() const
{
    return guarded([&] { return src()->id(); });
}

QString ScriptPart::name() const
{
    return guarded([&] { return src()->name(); });
}

float ScriptPart::opacity() const
{
    return guarded([&] { return src()->opacity(); });
}

void ScriptPart::setOpacity(float opacity)
{
    guarded(
        [&]
        {
            Part* part = src();
            // Infinity and NaN are reported and dropped, leaving the old opacity. Finite values
            // are passed on without clamping. The part is fetched first, so a missing part is
            // noticed before a bad number.
            if (!std::isfinite(opacity))
            {
                qWarning() << "Invalid Value!!" << opacity;
                return;
            }
            part->setOpacity(opacity);
        });
}

ScriptPart* ScriptPart::parentPart() const
{
    return guarded([&] { return findPart(this, parentPartId()); });
}

QColor ScriptPart::userMultiplyColor() const
{
    return guarded([&] { return src()->userMultiplyColor(); });
}

void ScriptPart::setUserMultiplyColor(const QColor& color)
{
    guarded([&] { src()->setUserMultiplyColor(color); });
}

QColor ScriptPart::userScreenColor() const
{
    return guarded([&] { return src()->userScreenColor(); });
}

void ScriptPart::setUserScreenColor(const QColor& color)
{
    guarded([&] { src()->setUserScreenColor(color); });
}

// Lists the drawables directly inside this part. Those in nested parts have another parent id and
// are left out; reach them through parts().
QList<ScriptDrawable*> ScriptPart::drawables() const
{
    return guarded(
        [&]
        {
            const QString own = src()->id();
            QList<ScriptDrawable*> result;
            for (ScriptDrawable* drawable : siblings<ScriptDrawable>(this))
            {
                if (drawable->parentPartId() == own)
                {
                    result.append(drawable);
                }
            }
            return result;
        });
}

QList<ScriptPart*> ScriptPart::parts() const
{
    return guarded(
        [&]
        {
            const QString own = src()->id();
            QList<ScriptPart*> result;
            for (ScriptPart* part : siblings<ScriptPart>(this))
            {
                // A part is never listed as its own child, so a script that walks down the tree
                // can't loop on a single part.
                if (part != this && part->parentPartId() == own)
                {
                    result.append(part);
                }
            }
            return result;
        });
}

// ---- drawable

ScriptDrawable::ScriptDrawable(Drawable* drawable, QObject* parent) : QObject(parent), m_drawable(drawable)
{
    if (drawable)
    {
        setObjectName(drawable->id());
    }
}

Drawable* ScriptDrawable::src() const
{
    return requireObject(m_drawable, "Drawable is null");
}

QString ScriptDrawable::parentPartId() const
{
    const Part* parent = src()->parentPart();
    return parent ? parent->id() : QString();
}

QString ScriptDrawable::id() const
{
    return guarded([&] { return src()->id(); });
}

float ScriptDrawable::opacity() const
{
    return guarded([&] { return src()->opacity(); });
}

int ScriptDrawable::drawOrder() const
{
    return guarded([&] { return src()->drawOrder(); });
}

int ScriptDrawable::renderOrder() const
{
    return guarded([&] { return src()->renderOrder(); });
}

bool ScriptDrawable::isCulling() const
{
    return guarded([&] { return src()->isCulling(); });
}

bool ScriptDrawable::isVisible() const
{
    return guarded([&] { return src()->isVisible(); });
}

QColor ScriptDrawable::userMultiplyColor() const
{
    return guarded([&] { return orInvalid(src()->userMultiplyColor()); });
}

void ScriptDrawable::setUserMultiplyColor(const QColor& color)
{
    // An invalid colour takes the drawable's user colour away, instead of being stored as a
    // colour.
    guarded([&] { color.isValid() ? src()->setUserMultiplyColor(color) : src()->clearUserMultiplyColor(); });
}

QColor ScriptDrawable::userScreenColor() const
{
    return guarded([&] { return orInvalid(src()->userScreenColor()); });
}

void ScriptDrawable::setUserScreenColor(const QColor& color)
{
    guarded([&] { color.isValid() ? src()->setUserScreenColor(color) : src()->clearUserScreenColor(); });
}

QColor ScriptDrawable::multiplyColor() const
{
    return guarded([&] { return src()->multiplyColor(); });
}

QColor ScriptDrawable::screenColor() const
{
    return guarded([&] { return src()->screenColor(); });
}

ScriptPart* ScriptDrawable::parentPart() const
{
    // Without a parent there are no siblings to search, so the answer is null before src() is
    // asked for anything.
    return guarded([&] { return parent() ? findPart(this, parentPartId()) : nullptr; });
}

QString ScriptDrawable::userData() const
{
    return guarded(
        [&]
        {
            const std::optional<std::string_view> text = src()->vantorDrawable().userData();
            // The view carries its own length and needn't end in a zero byte, so the size is
            // passed along. Without user data the result is a null string.
            return text ? QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())) : QString();
        });
}

} // namespace Tavrin::Selvo::Framework
