// The model's frame update, from the base values through motions, expressions, physics and pose
// to the overrides, and the resets of its parameters, pose, expressions and motions.
#include "model_private.hpp"

#include "framework/model/expression.hpp"
#include "framework/model/motion.hpp"
#include "framework/model/motion_sync.hpp"
#include "framework/model/parameter.hpp"
#include "framework/model/part.hpp"
#include "framework/model/physics.hpp"
#include "framework/model/pose.hpp"

#include <VantorFramework.hpp>

#include <algorithm>

namespace Tavrin::Selvo::Framework
{

// Does nothing until the moc, the model and the core are all present; then even the model time
// stands still.
void Model::update(std::chrono::nanoseconds dt, float physicsRate)
{
    Ex::VantorUserModelEx& user = d->userModel;
    if (user.moc == nullptr || user.model == nullptr || !user.core)
        return;
    // Time does not run backwards.
    dt = std::max(dt, std::chrono::nanoseconds(0));
    const float seconds = static_cast<float>(dt.count()) * 1e-9f;
    // The fraction of a millisecond is carried to the next frame so that it is not lost. With
    // frames of 16.6 ms the first takes 16 and keeps 0.6, the next has 17.2, takes 17 and keeps
    // 0.2. Motions, expressions and physics get the unrounded seconds instead.
    const std::chrono::nanoseconds carried = d->remainder + dt;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(carried);
    d->remainder = carried - ms;

    Vantor::Framework::VantorModel* model = user.model;
    // Brings back the values of the last SaveParameters, so that what expressions and overrides
    // added in the previous frame does not pile up.
    model->LoadParameters();
    const QList<Parameter*> parameters = d->parameters;
    for (Parameter* parameter : parameters)
    {
        if (parameter->isBaseValueEnabled())
            parameter->setValue(parameter->baseValue());
    }
    if (user.motionSync && user.motionSync->enabled())
        user.motionSync->update(model, ms);
    if (d->eventEnabled)
        idleRule();

    bool motionsRan = false;
    bool physicsOverridden = false;
    // Only a motion whose update returned true counts here, so an idle motion with the override
    // flag does not move the physics step.
    for (Motion* motion : d->motions)
    {
        if (motion->update(seconds))
        {
            motionsRan = true;
            physicsOverridden = physicsOverridden || motion->isOverridingPhysics();
        }
    }
    // The motions' result becomes the base value from which the next frame starts; otherwise that
    // frame would write the old base value over it.
    if (motionsRan)
    {
        for (Parameter* parameter : parameters)
        {
            if (parameter->isBaseValueEnabled())
                parameter->setBaseValue(parameter->value());
        }
    }
    // Runs once per frame, either before the expressions or after them, depending on
    // physicsOverridden.
    const auto physicsStep = [&]
    {
        for (Parameter* parameter : parameters)
        {
            if (parameter->isPrePhysicsValueEnabled())
                parameter->setValue(parameter->prePhysicsValue());
        }
        if (user.physics)
            user.physics->update(model, seconds, physicsRate);
    };
    if (physicsOverridden)
    {
        physicsStep();
        // Physics has just written over the motions' values. A second update with zero time
        // applies them again without advancing the play time.
        for (Motion* motion : d->motions)
        {
            if (motion->isOverridingPhysics())
                motion->update(0.0f);
        }
    }
    // Must come before the expressions, whose effect would otherwise be saved and applied again in
    // each frame.
    model->SaveParameters();
    for (auto& [key, expression] : user.expressions)
    {
        if (expression.data() != nullptr)
            expression->motionManager().data()->UpdateMotion(model, seconds);
    }
    if (!physicsOverridden)
        physicsStep();
    if (user.pose)
        user.pose->update(model, ms.count());
    for (Part* part : d->parts)
    {
        if (part->isOverrideOpacityEnabled())
            part->setOpacity(part->overrideOpacity());
    }
    // The overrides come after every other writer, and before the model's Update works with the
    // values.
    for (Parameter* parameter : parameters)
    {
        if (parameter->isOverrideValueEnabled())
            parameter->setValue(parameter->overrideValue());
    }
    model->Update();
    d->transform.update(static_cast<float>(ms.count()));
    user.modelTime += ms.count();
    Q_EMIT modelTimeChanged(std::chrono::milliseconds(user.modelTime));
}

void Model::resetParameters()
{
    for (Parameter* parameter : d->parameters)
    {
        parameter->setBaseValue(parameter->defaultValue());
        parameter->reset();
    }
    // Without this save the next update would load the values from before the reset.
    if (d->userModel.model != nullptr)
        d->userModel.model->SaveParameters();
}

void Model::resetPose()
{
    if (d->userModel.pose && d->userModel.model != nullptr)
        d->userModel.pose->reset(d->userModel.model);
}

void Model::resetAllExpression()
{
    for (Expression* expression : d->expressions)
        expression->reset();
}

void Model::stopMotion()
{
    for (Motion* motion : d->motions)
    {
        // A motion that was never loaded has no queue to stop (and stop would throw).
        if (motion->motionManager() != nullptr)
            motion->stop();
    }
}

} // namespace Tavrin::Selvo::Framework
