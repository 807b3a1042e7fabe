/*
 * Fills the shared row list with one model's motions. Reads and writes first pick out the roles
 * that belong to motions, such as event name and running state, and pass the rest to the base's
 * shared helpers with motionRoles. Signals from each action are forwarded as changes of a role in
 * its row, so a change made outside the list is reported too. The casts to MotionAction hold
 * because actionsOf takes its rows from the model's motion actions alone.
 */
#include "qml/motion/motion_list.hpp"

#include "scene/model.hpp"
#include "scene/motion_action.hpp"
#include "scene/scene.hpp"

#include <QDebug>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

// Matched by position, in the same order as expressionTexts.
const ActionRowList::Texts motionTexts{
    "Failed to reset other user motions!!", "Failed to get motion data:",
    "Unknown role in MotionList:",          "Failed to set data:",
    "Invalid role in MotionList::setData:", "[X000] Failed to reset motions.",
    "[X000] Failed to get motion data.",    "[X000] Failed to set motion data."};

// Also positional: fade in, fade out, model JSON index, key, duplicate, background, toggle. A
// swapped pair would attach one role's number to another's data.
const ActionRowList::SharedRoles motionRoles{
    MotionList::FadeInRole, MotionList::FadeOutRole,   MotionList::ModelJsonIndexRole,
    MotionList::KeyRole,    MotionList::DuplicateRole, MotionList::BackgroundEnabledRole,
    MotionList::ToggleRole};

} // namespace

MotionList::MotionList(Scene* scene, Model* model, QObject* parent)
    : ActionRowList(motionTexts, scene, &Scene::motionCountChanged, model, parent)
{
    setObjectName(QStringLiteral("Motion List"));
    // Needs this class's overrides in place, which they are not while the base constructor runs.
    reset();
}

QHash<int, QByteArray> MotionList::roleNames() const
{
    QHash<int, QByteArray> names = sharedRoleNames(motionRoles);
    // Inserting a hash replaces the name of a role already present, so these numbers must differ
    // from the shared ones.
    names.insert({{DurationRole, "duration"},
                  {EventNameRole, "eventName"},
                  {RunningRole, "mtnRunning"},
                  {LoopCountRole, "loopCount"},
                  {OverridingPhysicsRole, "overridingPhysics"}});
    return names;
}

QList<HotkeyAction*> MotionList::actionsOf(const Model& model) const
{
    return hotkeyActions(model.motionActions());
}

void MotionList::connectRow(int row, HotkeyAction* hotkeyAction)
{
    auto* action = static_cast<MotionAction*>(hotkeyAction);
    connectShared(row, action, motionRoles);
    forward(action, &MotionAction::eventNameChanged, row, EventNameRole);
    // Two signals feed one role: whichever arrives, the new state is read from running(), not from
    // the signal.
    forward(action, &MotionAction::started, row, RunningRole);
    forward(action, &MotionAction::stopped, row, RunningRole);
    forward(action, &MotionAction::loopCountChanged, row, LoopCountRole);
    forward(action, &MotionAction::overridingPhysicsChanged, row, OverridingPhysicsRole);
}

std::optional<QVariant> MotionList::value(const Model& model, const HotkeyAction& hotkeyAction,
                                          int role) const
{
    const auto& action = static_cast<const MotionAction&>(hotkeyAction);
    switch (role)
    {
    case DurationRole:
        // The bare tick count, in the unit of the action's duration type, widened to a type
        // QVariant holds directly.
        return qint64(action.duration().count());
    case EventNameRole:
        return action.eventName();
    case RunningRole:
        return action.running();
    case LoopCountRole:
        return action.loopCount();
    case OverridingPhysicsRole:
        return action.isOverridingPhysics();
    default:
        return sharedValue(model, action, role, motionRoles);
    }
}

// The motion's own roles give true once the setter has been called, whether or not anything
// changed. Duration and loop count have no case here and are not in motionRoles either, though
// both can be read.
bool MotionList::write(HotkeyAction& hotkeyAction, const QModelIndex& index, int role, const QVariant& value)
{
    auto& action = static_cast<MotionAction&>(hotkeyAction);
    const auto log = [&](const char* label) { qDebug() << label << index << value << role; };
    switch (role)
    {
    case EventNameRole:
        log("set motion eventName:");
        action.setEventName(value.toString());
        return true;
    case RunningRole:
        log("set motion running:");
        // The current state is not checked first: writing true to a motion already running calls
        // start() again.
        if (value.toBool())
            action.start();
        else
            action.stop();
        return true;
    case OverridingPhysicsRole:
        log("set motion overridingPhysics:");
        action.setOverridingPhysics(value.toBool());
        return true;
    default:
        // "motion" takes the place that "expression" has in ExpressionList::write.
        return sharedWrite(action, index, role, value, motionRoles, "motion");
    }
}

} // namespace Tavrin::Selvo::Vevo::Qml
