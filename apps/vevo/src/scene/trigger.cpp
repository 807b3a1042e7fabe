/*
 * Turns two kinds of input into one on/off state. A source trigger gets it by testing a model's
 * tracking values on each change, a hotkey trigger by forwarding the press and release of a hotkey
 * registered with the manager. Both go through Trigger::setActive, which drops calls that change
 * nothing, so listeners hear transitions and no repeats.
 */
#include "scene/trigger.hpp"

#include "scene/hotkeys_manager.hpp"
#include "scene/model.hpp"

#include <framework/pipeline/source_parameters.hpp>

#include <QKeySequence>

namespace Tavrin::Selvo::Vevo
{

Trigger::Trigger(QObject* parent) : QObject(parent) {}

void Trigger::setActive(bool active)
{
    if (active == m_active)
        return;
    // Stored before the signals go out, so a slot that asks active() already gets the new state.
    m_active = active;
    Q_EMIT activeChanged(active);
    if (active)
        Q_EMIT activated();
    else
        Q_EMIT deactivated();
}

bool SourceTrigger::RangeCond::operator()(const Framework::SourceParameters& values) const
{
    // An id missing from the values fails the condition; it does not count as 0.
    if (!values.contains(id))
        return false;
    const float v = values.value(id);
    return min <= v && v <= max; // false for NaN
}

SourceTrigger::SourceTrigger(QObject* parent, QList<RangeCond> conditions)
    : Trigger(parent), m_conditions(std::move(conditions))
{
}

SourceTrigger::SourceTrigger(Model* model, QList<RangeCond> conditions)
    : SourceTrigger(static_cast<QObject*>(model), std::move(conditions))
{
    // Runs for each set of values the model announces; a trigger without a model changes only
    // through direct calls.
    if (model != nullptr)
        connect(model, &Model::sourceValuesChanged, this, &SourceTrigger::update);
}

void SourceTrigger::update(const Framework::SourceParameters& values)
{
    // The first failed condition decides. With one range from 0.5 to 1, the values 0.4, 0.6, 0.7,
    // 0.3 give activated() at 0.6 and deactivated() at 0.3, since setActive ignores the repeat at
    // 0.7.
    for (const RangeCond& condition : std::as_const(m_conditions))
    {
        if (!condition(values))
        {
            deactivate();
            return;
        }
    }
    activate();
}

HotkeyTrigger::HotkeyTrigger(HotkeysManager* manager, QObject* parent) : Trigger(parent), m_manager(manager)
{
}

QKeyCombination HotkeyTrigger::keyCombination() const
{
    return m_hotkey ? m_hotkey->combination() : QKeyCombination(Qt::Key_unknown);
}

void HotkeyTrigger::setKeyCombination(QKeyCombination combination)
{
    // Without a hotkey the getter gives Qt::Key_unknown, so asking for that again does nothing,
    // while the zero combination of an empty text differs from it and goes on.
    if (combination == keyCombination())
        return;
    bool wasDuplicate = false;
    if (m_hotkey)
    {
        // The old registration ends when the event loop deletes it; until then it may still fire,
        // but its duplicate flag no longer speaks for this trigger.
        wasDuplicate = m_hotkey->isDuplicate();
        disconnect(m_hotkey, &Hotkey::duplicateChanged, this, &HotkeyTrigger::duplicateChanged);
        m_hotkey->deleteLater();
    }
    m_hotkey = m_manager ? m_manager->create(combination, this) : nullptr;
    if (m_hotkey)
    {
        connect(this, &HotkeyTrigger::backgroundEnabledChanged, m_hotkey, &Hotkey::setBackgroundEnabled);
        connect(m_hotkey, &Hotkey::pressed, this, &Trigger::activate);
        connect(m_hotkey, &Hotkey::released, this, &Trigger::deactivate);
        connect(m_hotkey, &Hotkey::duplicateChanged, this, &HotkeyTrigger::duplicateChanged);
        // The connection above carries later changes only; the present setting has to be handed
        // over once.
        m_hotkey->setBackgroundEnabled(m_backgroundEnabled);
    }
    Q_EMIT keyCombinationChanged(combination);
    Q_EMIT keyCombinationStringChanged(combination.toCombined() == 0
                                           ? QString()
                                           : QKeySequence(combination).toString(QKeySequence::PortableText));
    // Compared with the old hotkey's flag, so replacing one duplicate by another stays silent.
    if (isDuplicate() != wasDuplicate)
        Q_EMIT duplicateChanged(isDuplicate());
}

QString HotkeyTrigger::keyCombinationString() const
{
    return m_hotkey ? QKeySequence(m_hotkey->combination()).toString(QKeySequence::PortableText) : QString();
}

void HotkeyTrigger::setKeyCombinationString(const QString& text)
{
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::NativeText);
    setKeyCombination(sequence.isEmpty() ? QKeyCombination::fromCombined(0) : sequence[0]);
}

void HotkeyTrigger::setBackgroundEnabled(bool enabled)
{
    if (enabled == m_backgroundEnabled)
        return;
    m_backgroundEnabled = enabled;
    Q_EMIT backgroundEnabledChanged(enabled);
}

bool HotkeyTrigger::isDuplicate() const
{
    return m_hotkey && m_hotkey->isDuplicate();
}

} // namespace Tavrin::Selvo::Vevo
