/*
 * Wraps a single motion, expression or physics object for scripts, and registers the conversion
 * from script values to 2D vectors. Starting and stopping go through throughDelegate, which
 * receives one function for the delegate and one for the direct route. The delegate is told its
 * target by model id, read from the ScriptModel that must be the wrapper's parent, and, except
 * when stopping a motion, by path. Physics values are set directly on the object and then
 * announced by a signal.
 */
#include "script_delegate_call.hpp"

#include <framework/model/expression.hpp>
#include <framework/model/motion.hpp>
#include <framework/model/physics.hpp>
#include <framework/script/script_delegate_interface.hpp>
#include <framework/script/script_guard.hpp>
#include <framework/script/script_model.hpp>
#include <framework/script/script_motion.hpp>
#include <framework/script/script_shared_data.hpp>

#include <QDebug>
#include <QJSValue>
#include <QMetaType>

#include <cmath>
#include <stdexcept>

namespace Tavrin::Selvo::Framework
{

namespace
{

ModelId modelIdOf(const QObject* wrapper)
{
    // Only the direct parent is examined. With no parent, or one of another class, the result is a
    // default ModelId.
    const auto* model = qobject_cast<const ScriptModel*>(wrapper->parent());
    return model ? model->nativeId() : ModelId();
}

bool isFinite(const QVector2D& vector)
{
    // One bad component is enough: (1, NaN) is refused as a whole.
    return std::isfinite(vector.x()) && std::isfinite(vector.y());
}

} // namespace

// ---- motion

ScriptMotion::ScriptMotion(Motion* motion, QObject* parent) : QObject(parent), m_motion(motion)
{
    if (motion)
    {
        // The file name serves as object name, so the wrapper can be found among its siblings by
        // it. A wrapper without a motion stays unnamed.
        setObjectName(motion->fileName());
    }
}

Motion* ScriptMotion::src() const
{
    return requireObject(m_motion, "Motion is null");
}

QString ScriptMotion::path() const
{
    // Has no guard of its own, so callers that need one add it, as findByPathOrName does.
    return src()->path();
}

ModelId ScriptMotion::parentModelId() const
{
    return modelIdOf(this);
}

QString ScriptMotion::name() const
{
    return guarded([&] { return src()->name(); });
}

bool ScriptMotion::start()
{
    return throughDelegate([&](ScriptDelegateInterface& delegate)
                           { return delegate.startMotion(parentModelId(), path()); },
                           [&] { return src()->start(); });
}

void ScriptMotion::stop()
{
    // The delegate gets the model id and no path, so the request does not say which motion is
    // meant. The second function only logs a warning.
    throughDelegate([&](ScriptDelegateInterface& delegate) { delegate.stopMotion(parentModelId()); },
                    [] { qWarning() << "Not Impl!"; });
}

bool ScriptMotion::isPlaying()
{
    // Asks the wrapped motion itself, even when the start went through the delegate.
    return guarded([&] { return src()->isPlaying(); });
}

// ---- expression

ScriptExpression::ScriptExpression(Expression* expression, QObject* parent)
    : QObject(parent), m_expression(expression)
{
    if (expression)
    {
        setObjectName(expression->fileName());
    }
}

Expression* ScriptExpression::src() const
{
    return requireObject(m_expression, "Expression is null");
}

QString ScriptExpression::path() const
{
    return src()->path();
}

ModelId ScriptExpression::parentModelId() const
{
    return modelIdOf(this);
}

QString ScriptExpression::name() const
{
    return guarded([&] { return src()->name(); });
}

bool ScriptExpression::start()
{
    return throughDelegate([&](ScriptDelegateInterface& delegate)
                           { return delegate.startExpression(parentModelId(), path()); },
                           [&] { return src()->start(); });
}

void ScriptExpression::stop()
{
    // Unlike a motion, an expression is named by its path here, so others on the same model can
    // stay active. On the direct route the expression is reset.
    throughDelegate([&](ScriptDelegateInterface& delegate)
                    { delegate.stopExpression(parentModelId(), path()); },
                    [&] { src()->reset(); });
}

// ---- physics

ScriptPhysics::ScriptPhysics(Physics* physics, QObject* parent) : QObject(parent), m_physics(physics)
{
    // Needed so that a script can assign gravity or wind as {x: 0, y: -1} or [0, -1].
    registerScriptVectorConversion();
}

Physics* ScriptPhysics::src() const
{
    return requireObject(m_physics, "Physics is null");
}

QVector2D ScriptPhysics::gravity() const
{
    return guarded([&] { return src()->gravity(); });
}

void ScriptPhysics::setGravity(const QVector2D& gravity)
{
    guarded(
        [&]
        {
            // Fetched before the value is checked, so a missing physics object shows up even when
            // the vector is bad too.
            Physics* physics = src();
            // A script that writes {x: 1} ends up here: the missing y converts to NaN. The old
            // gravity then stays and no signal is sent.
            if (!isFinite(gravity))
            {
                qWarning() << "Invalid Value!!" << gravity;
                return;
            }
            physics->setGravity(gravity);
            Q_EMIT gravityEdited(gravity);
        });
}

QVector2D ScriptPhysics::wind() const
{
    return guarded([&] { return src()->wind(); });
}

void ScriptPhysics::setWind(const QVector2D& wind)
{
    guarded(
        [&]
        {
            Physics* physics = src();
            // Same rule as for gravity: a vector with a NaN or infinite part changes nothing.
            if (!isFinite(wind))
            {
                qWarning() << "Invalid Value!!" << wind;
                return;
            }
            physics->setWind(wind);
            Q_EMIT windEdited(wind);
        });
}

void registerScriptVectorConversion()
{
    // The static local makes the registration happen once per process, however many wrappers call
    // this function; Qt refuses a second converter for the same pair of types.
    static const bool registered = QMetaType::registerConverter<QJSValue, QVector2D>(
        [](const QJSValue& value)
        {
            // [3, 4] is read through the keys "0" and "1", {x: 3, y: 4} through "x" and "y"; both
            // give (3, 4). A missing key is undefined, which toNumber() turns into NaN, so users
            // of the vector have to check it.
            const QString first = value.isArray() ? QStringLiteral("0") : QStringLiteral("x");
            const QString second = value.isArray() ? QStringLiteral("1") : QStringLiteral("y");
            return QVector2D(static_cast<float>(value.property(first).toNumber()),
                             static_cast<float>(value.property(second).toNumber()));
        });
    Q_UNUSED(registered);
}

} // namespace Tavrin::Selvo::Framework
