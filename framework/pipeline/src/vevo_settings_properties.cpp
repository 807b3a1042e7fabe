// The descriptive properties of the live settings and the per-file settings of motions and
// expressions: compare, store, then announce through the edited flag and a change signal.
#include "framework/pipeline/vevo_settings.hpp"

#include <QKeySequence>

#include <stdexcept>

namespace Tavrin::Selvo::Framework
{

namespace
{

// The order in which a change is announced: the motion setters emit before they raise the
// edited flag, everything else raises it first.
enum class Order
{
    // A directly connected slot runs after setEdited(true) has returned.
    FlagFirst,
    // A directly connected slot runs before setEdited(true) is called, so choosing the other order
    // is visible to listeners.
    SignalFirst,
};

// Stores value into field unless it already holds it; then announces the change.
template <typename T, typename Emit>
void change(VevoSettings& settings, T& field, const T& value, Order order, Emit emitSignal)
{
    // The comparison is exact and uses the field's own operator==. For the float weights this
    // means the smallest difference counts as a change, and a NaN, which equals nothing, is stored
    // and announced on each call.
    if (field == value)
    {
        return;
    }
    // The store comes before both announcements, so a slot that calls the matching getter already
    // reads the new value. The field is a reference into the document and is not touched after
    // this line, so a slot may alter the list that holds it.
    field = value;
    if (order == Order::SignalFirst)
    {
        emitSignal();
        settings.setEdited(true);
    }
    else
    {
        settings.setEdited(true);
        emitSignal();
    }
}

// The document keeps a hotkey as text, so the hotkey setters compare and store this string rather
// than the key combination.
QString hotkeyText(QKeyCombination hotkey)
{
    return QKeySequence(hotkey).toString(QKeySequence::PortableText);
}

QKeyCombination hotkeyOf(const QString& text)
{
    const QKeySequence sequence = QKeySequence::fromString(text, QKeySequence::NativeText);
    // A text without keys yields a default-constructed combination. Only the first chord of a
    // sequence is used: one that reads as Ctrl+K, Ctrl+C gives Ctrl+K.
    return sequence.isEmpty() ? QKeyCombination() : sequence[0];
}

// Linear search by exact, case-sensitive key. With duplicate keys the first record wins, and later
// ones are out of reach for the getters and setters built on it. The pointer leads into the list's
// own storage, so it must not be kept across an insertion or removal.
template <typename Record> Record* find(QList<Record>& records, const QString& fileKey)
{
    for (Record& record : records)
    {
        if (record.fileKey == fileKey)
        {
            return &record;
        }
    }
    // Null is the answer for an unlisted key; the callers decide whether that becomes a default
    // value or an exception.
    return nullptr;
}

template <typename Record> const Record* find(const QList<Record>& records, const QString& fileKey)
{
    return find(const_cast<QList<Record>&>(records), fileKey);
}

// The record of the file key; std::runtime_error with the text for an unlisted key.
template <typename List> auto& record(List& records, const QString& fileKey, const char* error)
{
    // List deduces as const for a const list, which picks the const overload of find() and makes
    // auto& a reference to a const record. One template can therefore serve reading and writing.
    auto* found = find(records, fileKey);
    // In the setters this runs while the arguments of change() are evaluated, so an unlisted key
    // throws before anything is stored, flagged or emitted.
    if (!found)
    {
        throw std::runtime_error(error);
    }
    return *found;
}

} // namespace

// Defines a getter and a setter for one text of the document. The getter tests data() and answers
// an empty string when it is null; the setter goes through document() without that test. The
// member and field names are pasted into the access path, so they must match the document's own.
#define VEVO_TEXT_PROPERTY(getter, setter, member, field, signal)                                            \
    QString VevoSettings::getter() const                                                                     \
    {                                                                                                        \
        return data() ? data()->member.field : QString();                                                    \
    }                                                                                                        \
    void VevoSettings::setter(const QString& value)                                                          \
    {                                                                                                        \
        change(*this, document().member.field, value, Order::FlagFirst, [&] { emit signal(value); });        \
    }

// For example, setModelDescription("a") on a model described as "b" stores "a", calls
// setEdited(true) and then emits modelDescriptionChanged("a"). A second identical call does
// nothing.
VEVO_TEXT_PROPERTY(modelDescription, setModelDescription, model, description, modelDescriptionChanged)
VEVO_TEXT_PROPERTY(modelIconPath, setModelIconPath, model, icon, modelIconPathChanged)
VEVO_TEXT_PROPERTY(itemDescription, setItemDescription, item, description, itemDescriptionChanged)
VEVO_TEXT_PROPERTY(itemIconPath, setItemIconPath, item, icon, itemIconPathChanged)
#undef VEVO_TEXT_PROPERTY

void VevoSettings::setModelName(const QString& name)
{
    // Spelled out because the macro above would define a getter along with the setter.
    change(*this, document().model.name, name, Order::FlagFirst, [&] { emit modelNameChanged(name); });
}

void VevoSettings::setItemName(const QString& name)
{
    change(*this, document().item.name, name, Order::FlagFirst, [&] { emit itemNameChanged(name); });
}

// The model's icon takes precedence and the item's is the fallback: a model path of "" and an item
// path of "b.png" give "b.png". When data() is null both parts are empty, and so is the result.
QString VevoSettings::iconPath() const
{
    const QString model = modelIconPath();
    return model.isEmpty() ? itemIconPath() : model;
}

float VevoSettings::itemEffectorWeight() const
{
    // Reads through document() and, unlike physicsWeightWhole(), has no default for a null data().
    return document().item.moveWeight;
}

void VevoSettings::setItemEffectorWeight(float weight)
{
    change(*this, document().item.moveWeight, weight, Order::FlagFirst,
           [&] { emit itemEffectorWeightChanged(weight); });
}

bool VevoSettings::hasItemProperty() const
{
    return !document().item.isEmpty();
}

bool VevoSettings::motionSyncEnabled() const
{
    // Motion sync counts as enabled while data() is null, so callers can't tell that state from a
    // document that enables it.
    return data() ? data()->motionSync.enabled : true;
}

void VevoSettings::setMotionSyncEnabled(bool enabled)
{
    change(*this, document().motionSync.enabled, enabled, Order::FlagFirst,
           [&] { emit motionSyncEnabledChanged(enabled); });
}

float VevoSettings::physicsWeightWhole() const
{
    // Zero stands in while data() is null; a stored weight of zero reads the same.
    return data() ? data()->physicsWeight.whole : 0.0f;
}

void VevoSettings::setPhysicsWeightWhole(float weight)
{
    // The signal carries no value. Listeners have to call physicsWeightWhole(), which works
    // because change() stores the weight before it announces it.
    change(*this, document().physicsWeight.whole, weight, Order::FlagFirst,
           [&] { emit physicsWeightWholeChanged(); });
}

void VevoSettings::setPhysicsWeight(const std::vector<float>& weights)
{
    // Nothing is compared here: passing the weights already stored still raises the flag and
    // emits. The whole list is replaced, whatever its length, while the separate whole weight
    // stays as it is.
    document().physicsWeight.values = weights;
    setEdited(true);
    emit physicsWeightChanged();
}

// Motion and expression accessors. The getter texts say "get", the setter texts "set".
#define VEVO_FILE_PROPERTY(list, order, Getter, Setter, Type, field, signal, getError, setError)             \
    Type VevoSettings::Getter(const QString& fileKey) const                                                  \
    {                                                                                                        \
        return record(document().list, fileKey, getError).field;                                             \
    }                                                                                                        \
    void VevoSettings::Setter(const QString& fileKey, Type value)                                            \
    {                                                                                                        \
        change(*this, record(document().list, fileKey, setError).field, value, order,                        \
               [&] { emit signal(fileKey, value); });                                                        \
    }

// Traced for a motion whose toggle is false: setMotionHotkeyToggle(key, true) stores true, emits
// motionHotkeyToggleChanged(key, true), then calls setEdited(true). Repeating the call does
// nothing. The expression lines differ in the order argument, which raises the flag first.
VEVO_FILE_PROPERTY(motions, Order::SignalFirst, motionHotkeyBackground, setMotionHotkeyBackground, bool,
                   hotkey.backgroundEnabled, motionHotkeyBackgroundChanged,
                   "Failed to get motion hotkey background! Not exists!",
                   "Failed to set motion hotkey background! Not exists!")
VEVO_FILE_PROPERTY(motions, Order::SignalFirst, motionHotkeyToggle, setMotionHotkeyToggle, bool,
                   hotkey.shortcutToggle, motionHotkeyToggleChanged,
                   "Failed to get motion hotkey toggle! Not exists!",
                   "Failed to set motion hotkey toggle! Not exists!")
VEVO_FILE_PROPERTY(expressions, Order::FlagFirst, expressionHotkeyBackground, setExpressionHotkeyBackground,
                   bool, hotkey.backgroundEnabled, expressionHotkeyBackgroundChanged,
                   "Failed to get expression hotkey background! Not exists!",
                   "Failed to set expression hotkey background! Not exists!")
VEVO_FILE_PROPERTY(expressions, Order::FlagFirst, expressionHotkeyToggle, setExpressionHotkeyToggle, bool,
                   hotkey.shortcutToggle, expressionHotkeyToggleChanged,
                   "Failed to get expression hotkey toggle! Not exists!",
                   "Failed to set expression hotkey toggle! Not exists!")
#undef VEVO_FILE_PROPERTY

QString VevoSettings::motionName(const QString& fileKey) const
{
    // An unlisted key throws here, while motionEvent() and the fade getters answer it with an
    // empty value. Callers unsure of the key can ask hasMotionProperty() first.
    return record(document().motions, fileKey, "Failed to get motion name! Not exists!").name;
}

void VevoSettings::setMotionName(const QString& fileKey, const QString& name)
{
    change(*this, record(document().motions, fileKey, "Failed to set motion name! Not exists!").name, name,
           Order::SignalFirst, [&] { emit motionNameChanged(fileKey, name); });
}

QString VevoSettings::expressionName(const QString& fileKey) const
{
    return record(document().expressions, fileKey, "Failed to get expression name! Not exists!").name;
}

void VevoSettings::setExpressionName(const QString& fileKey, const QString& name)
{
    change(*this, record(document().expressions, fileKey, "Failed to set expression name! Not exists!").name,
           name, Order::FlagFirst, [&] { emit expressionNameChanged(fileKey, name); });
}

QKeyCombination VevoSettings::motionHotkey(const QString& fileKey) const
{
    // An empty stored shortcut comes back as a default combination, whereas an unlisted key
    // throws, so "no hotkey" and "no such motion" stay distinct.
    return hotkeyOf(
        record(document().motions, fileKey, "Failed to get motion hotkey! Not exists!").hotkey.shortcut);
}

void VevoSettings::setMotionHotkey(const QString& fileKey, QKeyCombination hotkey)
{
    // Whether the hotkey changed is decided on its text form, yet the signal hands on the key
    // combination itself. The temporary text lives until change() returns, so binding it to a
    // const reference there is valid.
    change(*this,
           record(document().motions, fileKey, "Failed to set motion hotkey! Not exists!").hotkey.shortcut,
           hotkeyText(hotkey), Order::SignalFirst, [&] { emit motionHotkeyChanged(fileKey, hotkey); });
}

QKeyCombination VevoSettings::expressionHotkey(const QString& fileKey) const
{
    return hotkeyOf(record(document().expressions, fileKey, "Failed to get expression hotkey! Not exists!")
                        .hotkey.shortcut);
}

void VevoSettings::setExpressionHotkey(const QString& fileKey, QKeyCombination hotkey)
{
    change(*this,
           record(document().expressions, fileKey, "Failed to set expression hotkey! Not exists!")
               .hotkey.shortcut,
           hotkeyText(hotkey), Order::FlagFirst, [&] { emit expressionHotkeyChanged(fileKey, hotkey); });
}

QString VevoSettings::motionEvent(const QString& fileKey) const
{
    // Uses find() instead of record(), so an unlisted key reads as an empty event. The setter
    // below still throws for such a key.
    const MotionProperty* motion = find(document().motions, fileKey);
    return motion ? motion->event : QString();
}

void VevoSettings::setMotionEvent(const QString& fileKey, const QString& event)
{
    change(*this, record(document().motions, fileKey, "Failed to set motion event! Not exists!").event, event,
           Order::SignalFirst, [&] { emit motionEventChanged(fileKey, event); });
}

bool VevoSettings::motionOverridingPhysics(const QString& fileKey) const
{
    const MotionProperty* motion = find(document().motions, fileKey);
    // False covers two cases: the motion is listed without the override, or it isn't listed at
    // all.
    return motion && motion->overridingPhysics;
}

void VevoSettings::setMotionOverridingPhysics(const QString& fileKey, bool enabled)
{
    change(*this,
           record(document().motions, fileKey, "Failed to set motion overriding physics! Not exists!")
               .overridingPhysics,
           enabled, Order::SignalFirst, [&] { emit motionOverridingPhysicsChanged(fileKey, enabled); });
}

// Fades read as unset for an unlisted key; a fade that was never set differs from every value.
#define VEVO_FADE_PROPERTY(list, order, Getter, Setter, field, signal, setError)                             \
    std::optional<std::chrono::milliseconds> VevoSettings::Getter(const QString& fileKey) const              \
    {                                                                                                        \
        const auto* found = find(document().list, fileKey);                                                  \
        return found ? found->field : std::nullopt;                                                          \
    }                                                                                                        \
    void VevoSettings::Setter(const QString& fileKey, std::chrono::milliseconds fade)                        \
    {                                                                                                        \
        change(*this, record(document().list, fileKey, setError).field,                                      \
               std::optional<std::chrono::milliseconds>(fade), order, [&] { emit signal(fileKey, fade); });  \
    }

// An unset fade and a fade of 0 ms are different states: setting 0 ms on an unset fade is stored
// and announced. The setter wraps its argument in an optional because change() deduces one type
// from both field and value. It takes plain milliseconds, so it can't turn a fade back to unset.
VEVO_FADE_PROPERTY(motions, Order::SignalFirst, motionFadeIn, setMotionFadeIn, fadeIn, motionFadeInChanged,
                   "Failed to set motion fade-in! Not exists!")
VEVO_FADE_PROPERTY(motions, Order::SignalFirst, motionFadeOut, setMotionFadeOut, fadeOut,
                   motionFadeOutChanged, "Failed to set motion fade-out! Not exists!")
VEVO_FADE_PROPERTY(expressions, Order::FlagFirst, expressionFadeIn, setExpressionFadeIn, fadeIn,
                   expressionFadeInChanged, "Failed to set expression fade-in! Not exists!")
VEVO_FADE_PROPERTY(expressions, Order::FlagFirst, expressionFadeOut, setExpressionFadeOut, fadeOut,
                   expressionFadeOutChanged, "Failed to set expression fade-out! Not exists!")
#undef VEVO_FADE_PROPERTY

bool VevoSettings::hasMotionProperty(const QString& fileKey) const
{
    return document().containsMotionProperty(fileKey);
}

void VevoSettings::addMotionProperty(const QString& fileKey)
{
    // No test for an already listed key is made here; the signal and the flag follow whenever this
    // call returns normally. hasMotionProperty() tells beforehand whether the key is listed.
    document().addMotionProperty(fileKey);
    emit motionPropertyAdded(fileKey);
    setEdited(true);
}

void VevoSettings::removeMotionProperty(const QString& fileKey)
{
    document().removeMotionProperty(fileKey);
    // Emitted after the document call, so a slot that looks the key up meets the document as the
    // removal left it. The key in the signal is what listeners have to identify the motion by.
    emit motionPropertyRemoved(fileKey);
    setEdited(true);
}

bool VevoSettings::hasExpressionProperty(const QString& fileKey) const
{
    return document().containsExpressionProperty(fileKey);
}

void VevoSettings::addExpressionProperty(const QString& fileKey)
{
    document().addExpressionProperty(fileKey);
    // The signal precedes the flag here and in the removal below, although the expression setters
    // raise the flag first. Listeners that check the edited state see this difference.
    emit expressionPropertyAdded(fileKey);
    setEdited(true);
}

void VevoSettings::removeExpressionProperty(const QString& fileKey)
{
    document().removeExpressionProperty(fileKey);
    emit expressionPropertyRemoved(fileKey);
    setEdited(true);
}

} // namespace Tavrin::Selvo::Framework
