/*
 * Wires an action's signals to the work it starts and to the place its key is stored, through
 * connections that outlive the calls that make them. For a recorded hotkey, a change on the
 * trigger goes out through the model's setters, while a change announced by the settings document
 * comes back straight to the trigger. For toggle keys, the handlers put the same question at each
 * event and act on opposite answers, so one action serves both ways of using a key. No state is
 * kept here: the lambdas hold copies of the callbacks and pointers they need.
 */
#include "scene/action.hpp"

#include "scene/hotkey_action.hpp"
#include "scene/model.hpp"
#include "scene/trigger.hpp"

#include <framework/pipeline/vevo_settings.hpp>

#include <utility>

namespace Tavrin::Selvo::Vevo
{

Action::Action(QObject* parent) : QObject(parent) {}

void Action::trigger()
{
    Q_EMIT triggered();
}

void bindRecordHotkey(HotkeyAction* action, Model* model, RecordKind kind, std::function<QString()> key)
{
    using Document = Framework::VevoSettings;
    HotkeyTrigger* trigger = action->hotkey();
    const bool motion = kind == RecordKind::Motion;
    const QString stored = key();
    trigger->setKeyCombination(motion ? model->motionHotkey(stored) : model->expressionHotkey(stored));
    trigger->setBackgroundEnabled(motion ? model->motionHotkeyBackground(stored)
                                         : model->expressionHotkeyBackground(stored));

    QPointer<Model> owner(model);
    // The model is the context object, so Qt drops this connection when the model is destroyed,
    // and owner turns null as well.
    QObject::connect(trigger, &HotkeyTrigger::keyCombinationChanged, model,
                     [owner, motion, key](QKeyCombination combination)
                     {
                         if (!owner)
                             return;
                         if (motion)
                             owner->setMotionHotkey(key(), combination);
                         else
                             owner->setExpressionHotkey(key(), combination);
                     });
    QObject::connect(trigger, &HotkeyTrigger::backgroundEnabledChanged, model,
                     [owner, motion, key](bool enabled)
                     {
                         if (!owner)
                             return;
                         if (motion)
                             owner->setMotionHotkeyBackground(key(), enabled);
                         else
                             owner->setExpressionHotkeyBackground(key(), enabled);
                     });

    const Document* document = model->vevoSettingsOrNull();
    // Without a document there is nothing to listen to; the stored values and the write-back set
    // up above still hold.
    if (document == nullptr)
        return;
    const auto onCombination = [trigger, key](const QString& fileKey, QKeyCombination combination)
    {
        // The signal names the record it concerns, so an action bound to "a" ignores a change made
        // to "b".
        if (fileKey == key())
            trigger->setKeyCombination(combination);
    };
    const auto onBackground = [trigger, key](const QString& fileKey, bool enabled)
    {
        if (fileKey == key())
            trigger->setBackgroundEnabled(enabled);
    };
    if (motion)
    {
        // With the action as context, these connections end when either the action or the document
        // goes.
        QObject::connect(document, &Document::motionHotkeyChanged, action, onCombination);
        QObject::connect(document, &Document::motionHotkeyBackgroundChanged, action, onBackground);
    }
    else
    {
        QObject::connect(document, &Document::expressionHotkeyChanged, action, onCombination);
        QObject::connect(document, &Document::expressionHotkeyBackgroundChanged, action, onBackground);
    }
}

void connectToggleKeys(HotkeyAction* action, std::function<bool()> toggle, std::function<void()> pressed,
                       std::function<void()> held, std::function<void()> released)
{
    // A trigger() from code while the toggle is off runs nothing here, as held and released follow
    // only activated and deactivated.
    QObject::connect(action, &Action::triggered, action,
                     [toggle, pressed]
                     {
                         if (toggle())
                             pressed();
                     });
    QObject::connect(action, &HotkeyAction::activated, action,
                     [toggle, held]
                     {
                         if (!toggle())
                             held();
                     });
    QObject::connect(action, &HotkeyAction::deactivated, action,
                     [toggle, released]
                     {
                         if (!toggle())
                             released();
                     });
}

} // namespace Tavrin::Selvo::Vevo
