#include "scene/action.hpp"

#include "scene/expression_action.hpp"
#include "scene/model.hpp"
#include "scene/motion_action.hpp"

namespace Tavrin::Selvo::Vevo
{

Action::Action(QObject* parent) : QObject(parent) {}

void Action::trigger()
{
    Q_EMIT triggered();
}

namespace
{

void stopMotions(Model* model)
{
    if (model == nullptr)
        return;
    for (MotionAction* action : model->motionActions())
    {
        if (action->running())
            action->stop();
    }
}

} // namespace

ClearMotionAction::ClearMotionAction(Model* model) : Action(model), m_model(model)
{
    connect(this, &Action::triggered, this, &ClearMotionAction::run);
}

void ClearMotionAction::run()
{
    stopMotions(m_model);
    if (m_model != nullptr)
    {
        m_model->resetParameters();
        m_model->resetPose();
    }
}

StopMotionAction::StopMotionAction(Model* model) : Action(model), m_model(model)
{
    connect(this, &Action::triggered, this, &StopMotionAction::run);
}

void StopMotionAction::run()
{
    stopMotions(m_model);
}

ClearExpressionAction::ClearExpressionAction(Model* model) : Action(model), m_model(model)
{
    connect(this, &Action::triggered, this, &ClearExpressionAction::run);
}

void ClearExpressionAction::run()
{
    if (m_model == nullptr)
        return;
    for (ExpressionAction* action : m_model->expressionActions())
        action->setActive(false);
}

} // namespace Tavrin::Selvo::Vevo
