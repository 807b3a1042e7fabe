/*
 * Presents the motions of one model as the rows of a Qt item model, one MotionAction to a row.
 * actionsOf supplies the rows, connectRow turns the signals of an action and its hotkey into role
 * changes, and value and write translate between roles and the action's getters and setters. This
 * class caches nothing: a write goes straight to the action, and a view learns of the result
 * through the forwarded signal. The casts from HotkeyAction to MotionAction hold only because
 * actionsOf puts nothing else into the list.
 */
#include "qml/motion_list.hpp"

#include "scene/model.hpp"
#include "scene/motion_action.hpp"
#include "scene/scene.hpp"
#include "scene/trigger.hpp"

#include <QDebug>

namespace Tavrin::Selvo::Vevo::Qml
{

namespace
{

// The strings are matched to the fields of Texts by position, so inserting or reordering one would
// shift the messages after it.
const ActionRowList::Texts motionTexts{
    "Failed to reset other user motions!!", "Failed to get motion data:",
    "Unknown role in MotionList:",          "Failed to set data:",
    "Invalid role in MotionList::setData:", "[X000]Failed to reset motions.",
    "[X000]Failed to get motion data.",     "[X000]Failed to set motion data."};

} // namespace

MotionList::MotionList(Scene* scene, Model* model, QObject* parent)
    : ActionRowList(motionTexts, model, parent)
{
    setObjectName(QStringLiteral("Motion List"));
    if (scene)
        connect(scene, &Scene::motionCountChanged, this, &MotionList::follow);
    // Called from this constructor's body because only here do virtual calls made on the way reach
    // the overrides of this class; during the base constructor they would not.
    reset();
}

QHash<int, QByteArray> MotionList::roleNames() const
{
    // QML delegates bind to these names, so renaming one breaks them. "keySequence" and "key" are
    // two names for the same value. Names from the base are not merged in, so a role missing here
    // has no name.
    return {{Qt::DisplayRole, "display"},
            {Qt::UserRole, "path"},
            {FileRole, "relativeFile"},
            {IndexRole, "originIndex"},
            {KeySequenceRole, "keySequence"},
            {NameRole, "displayName"},
            {FadeInRole, "fadeIn"},
            {FadeOutRole, "fadeOut"},
            {DurationRole, "duration"},
            {EventNameRole, "eventName"},
            {RunningRole, "mtnRunning"},
            {LoopCountRole, "loopCount"},
            {ModelJsonIndexRole, "modelJsonIndex"},
            {KeyRole, "key"},
            {DuplicateRole, "duplicate"},
            {BackgroundEnabledRole, "backgroundEnabled"},
            {OverridingPhysicsRole, "overridingPhysics"},
            {ToggleRole, "toggle"}};
}

QList<HotkeyAction*> MotionList::actionsOf(const Model& model) const
{
    // Built element by element because a container of MotionAction pointers does not convert to
    // one of HotkeyAction pointers. The order is the model's own, and only pointers are copied.
    QList<HotkeyAction*> actions;
    for (MotionAction* action : model.motionActions())
        actions.append(action);
    return actions;
}

void MotionList::connectRow(int row, HotkeyAction* hotkeyAction)
{
    auto* action = static_cast<MotionAction*>(hotkeyAction);
    HotkeyTrigger* hotkey = action->hotkey();
    // The key combination is shown under two roles, so its one signal is forwarded twice, here and
    // for KeyRole; without either, delegates bound to that name would keep the old keys.
    forward(hotkey, &HotkeyTrigger::keyCombinationChanged, row, KeySequenceRole);
    forward(action, &MotionAction::nameChanged, row, NameRole);
    forward(action, &MotionAction::fadeInChanged, row, FadeInRole);
    forward(action, &MotionAction::fadeOutChanged, row, FadeOutRole);
    forward(action, &MotionAction::eventNameChanged, row, EventNameRole);
    forward(action, &MotionAction::started, row, RunningRole);
    forward(action, &MotionAction::stopped, row, RunningRole);
    forward(action, &MotionAction::loopCountChanged, row, LoopCountRole);
    forward(hotkey, &HotkeyTrigger::keyCombinationChanged, row, KeyRole);
    forward(hotkey, &HotkeyTrigger::duplicateChanged, row, DuplicateRole);
    forward(hotkey, &HotkeyTrigger::backgroundEnabledChanged, row, BackgroundEnabledRole);
    forward(action, &MotionAction::overridingPhysicsChanged, row, OverridingPhysicsRole);
    forward(action, &MotionAction::hotkeyToggleChanged, row, ToggleRole);
}

std::optional<QVariant> MotionList::value(const Model& model, const HotkeyAction& hotkeyAction,
                                          int role) const
{
    const auto& action = static_cast<const MotionAction&>(hotkeyAction);
    switch (role)
    {
    case Qt::DisplayRole:
        return action.file();
    case Qt::UserRole:
        return action.path();
    case FileRole:
        return relativePath(model, action.path());
    case IndexRole:
        return action.index();
    case KeySequenceRole:
    case KeyRole:
        return action.hotkey()->keyCombinationString();
    case NameRole:
        return shownName(action.name(), action.file());
    case FadeInRole:
        // The cast settles on a type QVariant can be built from; the count of a chrono duration
        // may be a plain long, which has no QVariant constructor.
        return qint64(action.fadeIn().count());
    case FadeOutRole:
        return qint64(action.fadeOut().count());
    case DurationRole:
        return qint64(action.duration().count());
    case EventNameRole:
        return action.eventName();
    case RunningRole:
        return action.running();
    case LoopCountRole:
        return action.loopCount();
    case ModelJsonIndexRole:
        return action.modelJsonIndex();
    case DuplicateRole:
        return action.hotkey()->isDuplicate();
    case BackgroundEnabledRole:
        return action.hotkey()->isBackgroundEnabled();
    case OverridingPhysicsRole:
        return action.isOverridingPhysics();
    case ToggleRole:
        return action.isHotkeyToggle();
    default:
        // An empty optional marks a role this list does not know, as distinct from a known role
        // with an empty value.
        return std::nullopt;
    }
}

bool MotionList::write(HotkeyAction& hotkeyAction, const QModelIndex& index, int role, const QVariant& value)
{
    auto& action = static_cast<MotionAction&>(hotkeyAction);
    const auto log = [&](const char* label) { qDebug() << label << index << value << role; };
    switch (role)
    {
    case KeySequenceRole:
    case KeyRole:
        log("set motion hotkey:");
        action.hotkey()->setKeyCombinationString(value.toString());
        return true;
    case NameRole:
        log("set motion name:");
        action.setName(value.toString());
        return true;
    case FadeInRole:
        log("set motion fadeIn:");
        // toInt() gives 0 for a value that is no number, so such input sets a fade of 0 ms.
        action.setFadeIn(std::chrono::milliseconds(value.toInt()));
        return true;
    case FadeOutRole:
        log("set motion fadeOut:");
        action.setFadeOut(std::chrono::milliseconds(value.toInt()));
        return true;
    case EventNameRole:
        log("set motion eventName:");
        action.setEventName(value.toString());
        return true;
    case RunningRole:
        log("set motion running:");
        // The current state is not compared first, so true on a running motion calls start()
        // again.
        if (value.toBool())
            action.start();
        else
            action.stop();
        return true;
    case BackgroundEnabledRole:
        log("set motion background:");
        action.hotkey()->setBackgroundEnabled(value.toBool());
        return true;
    case OverridingPhysicsRole:
        log("set motion overridingPhysics:");
        action.setOverridingPhysics(value.toBool());
        return true;
    case ToggleRole:
        log("set motion toggle:");
        action.setHotkeyToggle(value.toBool());
        return true;
    default:
        // Reached for roles that can be read but not set, such as path, duration, loop count and
        // duplicate, and for unknown ones.
        return false;
    }
}

} // namespace Tavrin::Selvo::Vevo::Qml
