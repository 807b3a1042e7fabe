#include "scene/clear_actions.hpp"

#include "scene/action.hpp"
#include "scene/expression_action.hpp"
#include "scene/model.hpp"
#include "scene/motion_action.hpp"

namespace Tavrin::Selvo::Vevo
{

namespace
{

const QString clearKey = QStringLiteral("Clear");
const QString stopKey = QStringLiteral("Stop");

// Stops the running motions in list order; a running "Idle" motion ends the walk at once, so
// the idle playback is left alone. True when the walk reached the end.
bool stopMotions(Model* model)
{
    if (model == nullptr)
        return false;
    for (MotionAction* action : model->motionActions())
    {
        if (!action->running())
            continue;
        if (action->eventName() == QLatin1String("Idle"))
            return false;
        action->stop();
    }
    return true;
}

} // namespace

ClearMotionAction::ClearMotionAction(Model* model)
    : HotkeyAction(model->hotkeysManager(), model), m_model(model)
{
    connect(this, &Action::triggered, this, &ClearMotionAction::run);
    bindRecordHotkey(this, model, RecordKind::Motion, [] { return clearKey; });
}

void ClearMotionAction::run()
{
    if (!stopMotions(m_model))
        return;
    m_model->resetParameters();
    m_model->resetPose();
}

StopMotionAction::StopMotionAction(Model* model)
    : HotkeyAction(model->hotkeysManager(), model), m_model(model)
{
    connect(this, &Action::triggered, this, &StopMotionAction::run);
    bindRecordHotkey(this, model, RecordKind::Motion, [] { return stopKey; });
}

void StopMotionAction::run()
{
    stopMotions(m_model);
}

ClearExpressionAction::ClearExpressionAction(Model* model)
    : HotkeyAction(model->hotkeysManager(), model), m_model(model)
{
    connect(this, &Action::triggered, this, &ClearExpressionAction::run);
    bindRecordHotkey(this, model, RecordKind::Expression, [] { return clearKey; });
}

void ClearExpressionAction::run()
{
    if (m_model == nullptr)
        return;
    for (ExpressionAction* action : m_model->expressionActions())
    {
        if (action->active())
            action->setActive(false);
    }
    m_model->resetAllExpression();
}

} // namespace Tavrin::Selvo::Vevo
