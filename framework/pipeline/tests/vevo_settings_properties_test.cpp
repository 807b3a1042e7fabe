/*
 * Checks the property getters and setters of VevoSettings by recording which signals come and in
 * what order. A test connects the signals it watches to one string list through logSignal, changes
 * a value and compares the list with what it expects. Between changes it calls take, which hands
 * back the list and lowers the edited flag; without that the next change would find the flag up
 * and log no "edited". The three tests cover the texts, the numbers and switches, and the motions
 * and expressions keyed by file name, with the error texts for unlisted keys.
 */
#include "framework/pipeline/vevo_settings.hpp"
#include "thrown_text.hpp"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Tavrin::Selvo::Framework;
using std::chrono::milliseconds;

namespace
{

// Appends name to order whenever the signal comes.
template <typename... Args>
void logSignal(VevoSettings& settings, void (VevoSettings::*signal)(Args...), QStringList& order,
               const QString& name)
{
    // The lambda accepts the signal's own arguments and drops them, so one helper fits signals of
    // different signatures. order is captured by reference, so the list must be there whenever a
    // signal comes; name is copied, because callers pass temporaries.
    QObject::connect(&settings, signal, &settings, [&order, name](Args...) { order.append(name); });
}

// Settings that already hold a default document, together with the log of their signals. "edited"
// is connected for every test; the other signals are added by the test that needs them.
struct Logged
{
    VevoSettings settings{nullptr};
    QStringList order;

    Logged()
    {
        settings.setupDefault();
        // Connected after setupDefault, so anything emitted while the default document is set up
        // stays out of the log.
        logSignal(settings, &VevoSettings::edited, order, "edited");
    }
    // The signals since the last call; clears the edited flag without logging it.
    QStringList take()
    {
        // Copied before the list is emptied, so the caller gets the names in the order in which
        // they came.
        const QStringList result = order;
        QSignalBlocker block(settings);
        settings.clearEdited();
        order.clear();
        return result;
    }
};

} // namespace

TEST(VevoSettingsProperties, TextsFlagFirstAndNoSignalForTheSameValue)
{
    Logged l;
    VevoSettings& s = l.settings;
    logSignal(s, &VevoSettings::modelNameChanged, l.order, "modelName");
    logSignal(s, &VevoSettings::modelDescriptionChanged, l.order, "modelDescription");
    logSignal(s, &VevoSettings::modelIconPathChanged, l.order, "modelIconPath");
    logSignal(s, &VevoSettings::itemNameChanged, l.order, "itemName");
    logSignal(s, &VevoSettings::itemDescriptionChanged, l.order, "itemDescription");
    logSignal(s, &VevoSettings::itemIconPathChanged, l.order, "itemIconPath");

    // One row for each text property: its getter, its setter and the name its signal is logged
    // under. The member pointers let a single loop put all six through the same steps.
    struct Text
    {
        QString (VevoSettings::*get)() const;
        void (VevoSettings::*set)(const QString&);
        const char* signal;
    };
    const Text texts[] = {
        {&VevoSettings::modelName, &VevoSettings::setModelName, "modelName"},
        {&VevoSettings::modelDescription, &VevoSettings::setModelDescription, "modelDescription"},
        {&VevoSettings::modelIconPath, &VevoSettings::setModelIconPath, "modelIconPath"},
        {&VevoSettings::itemName, &VevoSettings::setItemName, "itemName"},
        {&VevoSettings::itemDescription, &VevoSettings::setItemDescription, "itemDescription"},
        {&VevoSettings::itemIconPath, &VevoSettings::setItemIconPath, "itemIconPath"},
    };
    // These settings never get a document. The text getters then answer with an empty string,
    // while the setters have nowhere to write and throw.
    VevoSettings empty(nullptr);
    for (const Text& t : texts)
    {
        SCOPED_TRACE(t.signal);
        EXPECT_TRUE((empty.*t.get)().isEmpty());
        EXPECT_THROW((empty.*t.set)("x"), std::logic_error);
        (s.*t.set)("");
        // The default document's texts are empty, so setting an empty one is no change: no signal
        // and no edited flag.
        EXPECT_TRUE(l.take().isEmpty());
        (s.*t.set)("new");
        EXPECT_EQ((s.*t.get)(), "new");
        // The flag goes up before the property's own signal, so a slot on that signal already sees
        // the settings as edited.
        EXPECT_EQ(l.take(), (QStringList{"edited", t.signal}));
        (s.*t.set)("new");
        EXPECT_TRUE(l.take().isEmpty());
        s.setEdited(true);
        // take has lowered the flag, so setEdited(true) logs an "edited" of its own. The list is
        // cleared by hand here because take would lower the flag again, and this step needs it up.
        l.order.clear();
        (s.*t.set)("newer");
        EXPECT_EQ(l.order, QStringList{t.signal}); // the flag was already up
        // Lowers the flag, so the next property in the table again starts from unedited settings.
        l.take();
    }

    // The model's icon, else the item's.
    s.setModelIconPath("");
    // The loop left "newer" in all six texts. With the model's path emptied, iconPath falls back
    // to the item's path, which still holds that value.
    EXPECT_EQ(s.iconPath(), "newer");
    s.setModelIconPath("model.png");
    EXPECT_EQ(s.iconPath(), "model.png");
    // The loop filled in the item's texts, so there is an item property. A fresh default document
    // has none, and without a document the question itself throws.
    EXPECT_TRUE(s.hasItemProperty());
    VevoSettings fresh(nullptr);
    fresh.setupDefault();
    EXPECT_FALSE(fresh.hasItemProperty());
    EXPECT_THROW(empty.hasItemProperty(), std::logic_error);
}

TEST(VevoSettingsProperties, NumbersAndSwitches)
{
    Logged l;
    VevoSettings& s = l.settings;
    logSignal(s, &VevoSettings::itemEffectorWeightChanged, l.order, "effector");
    logSignal(s, &VevoSettings::motionSyncEnabledChanged, l.order, "sync");
    logSignal(s, &VevoSettings::physicsWeightWholeChanged, l.order, "whole");
    logSignal(s, &VevoSettings::physicsWeightChanged, l.order, "weights");
    logSignal(s, &VevoSettings::itemFpsChanged, l.order, "fps");

    VevoSettings empty(nullptr);
    // Without a document the getters differ: motion sync reads as on and the whole physics weight
    // as 0, but the effector weight throws.
    EXPECT_TRUE(empty.motionSyncEnabled());
    EXPECT_EQ(empty.physicsWeightWhole(), 0.0f);
    EXPECT_THROW(empty.itemEffectorWeight(), std::logic_error);

    // Written straight into the document, so nothing is logged for it. The 29.5 that follows
    // differs from the stored 29 and counts as a change, although the getter still answers 29
    // afterwards.
    s.dataDev()->item.fps = 29;
    s.setItemFps(29.5f);
    EXPECT_EQ(l.take(), (QStringList{"edited", "fps"}));
    EXPECT_EQ(s.itemFps(), 29.0f);

    // The default weight is 1, so setting 1 is no change and the first logged one is 0.5.
    EXPECT_EQ(s.itemEffectorWeight(), 1.0f);
    s.setItemEffectorWeight(1.0f);
    EXPECT_TRUE(l.take().isEmpty());
    s.setItemEffectorWeight(0.5f);
    EXPECT_EQ(l.take(), (QStringList{"edited", "effector"}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    s.setItemEffectorWeight(nan);
    s.setItemEffectorWeight(nan); // a NaN is never the same
    // Both NaN calls log "effector", but "edited" comes once, because the flag was already up at
    // the second call.
    EXPECT_EQ(l.take(), (QStringList{"edited", "effector", "effector"}));

    EXPECT_TRUE(s.motionSyncEnabled());
    s.setMotionSyncEnabled(true);
    EXPECT_TRUE(l.take().isEmpty());
    s.setMotionSyncEnabled(false);
    EXPECT_FALSE(s.motionSyncEnabled());
    EXPECT_EQ(l.take(), (QStringList{"edited", "sync"}));

    // With a default document the whole weight is 1, not the 0 answered without a document.
    EXPECT_EQ(s.physicsWeightWhole(), 1.0f);
    s.setPhysicsWeightWhole(1.0f);
    EXPECT_TRUE(l.take().isEmpty());
    s.setPhysicsWeightWhole(0.25f);
    EXPECT_EQ(l.take(), (QStringList{"edited", "whole"}));

    s.setPhysicsWeight({0.5f, 1.0f});
    s.setPhysicsWeight({0.5f, 1.0f}); // always a change
    EXPECT_EQ(l.take(), (QStringList{"edited", "weights", "weights"}));
    // The list is stored as given, value for value.
    EXPECT_EQ(s.data()->physicsWeight.values, (std::vector<float>{0.5f, 1.0f}));
}

// The order of signals is part of what is checked. Motion setters send their own signal and then
// raise the flag, while expression setters raise the flag first. Adding and removing entries puts
// the own signal first in both families, so the difference lies in the setters alone.
TEST(VevoSettingsProperties, MotionsSignalFirstExpressionsFlagFirst)
{
    Logged l;
    VevoSettings& s = l.settings;
    logSignal(s, &VevoSettings::motionPropertyAdded, l.order, "motionAdded");
    logSignal(s, &VevoSettings::motionPropertyRemoved, l.order, "motionRemoved");
    logSignal(s, &VevoSettings::expressionPropertyAdded, l.order, "expressionAdded");
    logSignal(s, &VevoSettings::expressionPropertyRemoved, l.order, "expressionRemoved");
    // The motion setters' signals share the label "motion", and the expression setters' share
    // "expression". One expected list then fits each family, and it shows that exactly one such
    // signal came and on which side of "edited".
    logSignal(s, &VevoSettings::motionNameChanged, l.order, "motion");
    logSignal(s, &VevoSettings::motionHotkeyChanged, l.order, "motion");
    logSignal(s, &VevoSettings::motionHotkeyBackgroundChanged, l.order, "motion");
    logSignal(s, &VevoSettings::motionHotkeyToggleChanged, l.order, "motion");
    logSignal(s, &VevoSettings::motionEventChanged, l.order, "motion");
    logSignal(s, &VevoSettings::motionFadeInChanged, l.order, "motion");
    logSignal(s, &VevoSettings::motionFadeOutChanged, l.order, "motion");
    logSignal(s, &VevoSettings::motionOverridingPhysicsChanged, l.order, "motion");
    logSignal(s, &VevoSettings::expressionNameChanged, l.order, "expression");
    logSignal(s, &VevoSettings::expressionHotkeyChanged, l.order, "expression");
    logSignal(s, &VevoSettings::expressionHotkeyBackgroundChanged, l.order, "expression");
    logSignal(s, &VevoSettings::expressionHotkeyToggleChanged, l.order, "expression");
    logSignal(s, &VevoSettings::expressionFadeInChanged, l.order, "expression");
    logSignal(s, &VevoSettings::expressionFadeOutChanged, l.order, "expression");

    s.addMotionProperty("idle.motion3.json");
    EXPECT_EQ(l.take(), (QStringList{"motionAdded", "edited"}));
    s.addExpressionProperty("smile.exp3.json");
    EXPECT_EQ(l.take(), (QStringList{"expressionAdded", "edited"}));
    // The file name is the key and must be unique. Adding it a second time throws and leaves no
    // trace in the log.
    EXPECT_EQ(thrownText([&] { s.addMotionProperty("idle.motion3.json"); }),
              "Failed to add motion-property! Already exists!");
    EXPECT_EQ(thrownText([&] { s.addExpressionProperty("smile.exp3.json"); }),
              "Failed to add expression-property! Already exists!");
    EXPECT_TRUE(l.take().isEmpty());

    const QString m = "idle.motion3.json";
    const QString e = "smile.exp3.json";
    const QKeyCombination ctrlShiftA(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_A);
    // Each change with its getter, for the motion and then the expression family.
    const std::vector<std::pair<const char*, std::function<void()>>> motionChanges = {
        {"name", [&] { s.setMotionName(m, "Idle"); }},
        {"hotkey", [&] { s.setMotionHotkey(m, ctrlShiftA); }},
        {"background", [&] { s.setMotionHotkeyBackground(m, false); }},
        {"toggle", [&] { s.setMotionHotkeyToggle(m, false); }},
        {"event", [&] { s.setMotionEvent(m, "wave"); }},
        {"fade in", [&] { s.setMotionFadeIn(m, milliseconds(0)); }},
        {"fade out", [&] { s.setMotionFadeOut(m, milliseconds(300)); }},
        {"physics", [&] { s.setMotionOverridingPhysics(m, true); }},
    };
    // Two rows fewer than for motions: the event and the overriding of physics are set on motions
    // only.
    const std::vector<std::pair<const char*, std::function<void()>>> expressionChanges = {
        {"name", [&] { s.setExpressionName(e, "Smile"); }},
        {"hotkey", [&] { s.setExpressionHotkey(e, ctrlShiftA); }},
        {"background", [&] { s.setExpressionHotkeyBackground(e, false); }},
        {"toggle", [&] { s.setExpressionHotkeyToggle(e, false); }},
        {"fade in", [&] { s.setExpressionFadeIn(e, milliseconds(0)); }},
        {"fade out", [&] { s.setExpressionFadeOut(e, milliseconds(300)); }},
    };
    // A new motion has no fade-in, which is not the same as a fade-in of 0 ms. That is why setting
    // 0 ms in the loop below counts as a change.
    EXPECT_FALSE(s.motionFadeIn(m));
    for (const auto& [name, set] : motionChanges)
    {
        SCOPED_TRACE(name);
        set();
        // Exactly one of the motion signals, then the flag. take lowers the flag again, so each
        // row gets its own "edited".
        EXPECT_EQ(l.take(), (QStringList{"motion", "edited"}));
        set();
        // The same call with the same value is silent, which also holds for the key combination
        // and the fade times.
        EXPECT_TRUE(l.take().isEmpty());
    }
    for (const auto& [name, set] : expressionChanges)
    {
        SCOPED_TRACE(name);
        set();
        // Here the flag comes before the property's signal, the reverse of the motion loop above.
        EXPECT_EQ(l.take(), (QStringList{"edited", "expression"}));
        set();
        EXPECT_TRUE(l.take().isEmpty());
    }
    EXPECT_EQ(s.motionName(m), "Idle");
    EXPECT_EQ(s.motionHotkey(m), ctrlShiftA);
    // The document keeps the shortcut as text, while the getter and setter deal in key
    // combinations, so a hotkey has to survive the trip to text and back.
    EXPECT_EQ(s.data()->motions[0].hotkey.shortcut, "Ctrl+Shift+A");
    EXPECT_FALSE(s.motionHotkeyBackground(m));
    EXPECT_FALSE(s.motionHotkeyToggle(m));
    EXPECT_EQ(s.motionEvent(m), "wave");
    EXPECT_EQ(s.motionFadeIn(m), milliseconds(0));
    EXPECT_EQ(s.motionFadeOut(m), milliseconds(300));
    EXPECT_TRUE(s.motionOverridingPhysics(m));
    EXPECT_EQ(s.expressionName(e), "Smile");
    EXPECT_EQ(s.expressionHotkey(e), ctrlShiftA);
    EXPECT_FALSE(s.expressionHotkeyBackground(e));
    EXPECT_FALSE(s.expressionHotkeyToggle(e));
    EXPECT_EQ(s.expressionFadeIn(e), milliseconds(0));
    EXPECT_EQ(s.expressionFadeOut(e), milliseconds(300));
    // An empty combination takes the hotkey away and must read back as empty too.
    s.setMotionHotkey(m, QKeyCombination());
    EXPECT_EQ(s.motionHotkey(m), QKeyCombination());
    l.take();

    // Unlisted keys: neutral answers or the listed texts, and nothing changes.
    const QString u = "none";
    // The getters for event, fades and overriding physics answer an unlisted key with an empty or
    // false value; the other getters throw, as the table below lists.
    EXPECT_TRUE(s.motionEvent(u).isEmpty());
    EXPECT_FALSE(s.motionFadeIn(u));
    EXPECT_FALSE(s.motionFadeOut(u));
    EXPECT_FALSE(s.motionOverridingPhysics(u));
    EXPECT_FALSE(s.expressionFadeIn(u));
    EXPECT_FALSE(s.expressionFadeOut(u));
    // Each call is paired with the exact text it must throw. The texts name the operation, so a
    // message copied from a neighbouring method would fail here.
    const std::vector<std::pair<std::function<void()>, std::string>> thrown = {
        {[&] { s.motionName(u); }, "Failed to get motion name! Not exists!"},
        {[&] { s.motionHotkey(u); }, "Failed to get motion hotkey! Not exists!"},
        {[&] { s.motionHotkeyBackground(u); }, "Failed to get motion hotkey background! Not exists!"},
        {[&] { s.motionHotkeyToggle(u); }, "Failed to get motion hotkey toggle! Not exists!"},
        {[&] { s.expressionName(u); }, "Failed to get expression name! Not exists!"},
        {[&] { s.expressionHotkey(u); }, "Failed to get expression hotkey! Not exists!"},
        {[&] { s.expressionHotkeyBackground(u); }, "Failed to get expression hotkey background! Not exists!"},
        {[&] { s.expressionHotkeyToggle(u); }, "Failed to get expression hotkey toggle! Not exists!"},
        {[&] { s.setMotionName(u, "x"); }, "Failed to set motion name! Not exists!"},
        {[&] { s.setMotionHotkey(u, ctrlShiftA); }, "Failed to set motion hotkey! Not exists!"},
        {[&] { s.setMotionHotkeyBackground(u, true); },
         "Failed to set motion hotkey background! Not exists!"},
        {[&] { s.setMotionHotkeyToggle(u, true); }, "Failed to set motion hotkey toggle! Not exists!"},
        {[&] { s.setMotionEvent(u, "x"); }, "Failed to set motion event! Not exists!"},
        {[&] { s.setMotionFadeIn(u, milliseconds(1)); }, "Failed to set motion fade-in! Not exists!"},
        {[&] { s.setMotionFadeOut(u, milliseconds(1)); }, "Failed to set motion fade-out! Not exists!"},
        {[&] { s.setMotionOverridingPhysics(u, true); },
         "Failed to set motion overriding physics! Not exists!"},
        {[&] { s.setExpressionName(u, "x"); }, "Failed to set expression name! Not exists!"},
        {[&] { s.setExpressionHotkey(u, ctrlShiftA); }, "Failed to set expression hotkey! Not exists!"},
        {[&] { s.setExpressionHotkeyBackground(u, true); },
         "Failed to set expression hotkey background! Not exists!"},
        {[&] { s.setExpressionHotkeyToggle(u, true); },
         "Failed to set expression hotkey toggle! Not exists!"},
        {[&] { s.setExpressionFadeIn(u, milliseconds(1)); }, "Failed to set expression fade-in! Not exists!"},
        {[&] { s.setExpressionFadeOut(u, milliseconds(1)); },
         "Failed to set expression fade-out! Not exists!"},
        {[&] { s.removeMotionProperty(u); }, "Failed to remove motion-property! Not exists!"},
        {[&] { s.removeExpressionProperty(u); }, "Failed to remove expression-property! Not exists!"},
    };
    // The whole document is compared as text before and after the refused calls, so a change in
    // any serialized field would show, not just one in the entry concerned.
    const std::string before = serialize(*s.data());
    for (const auto& [operation, text] : thrown)
    {
        EXPECT_EQ(thrownText(operation), text);
    }
    EXPECT_EQ(serialize(*s.data()), before);
    // The last take left the flag down and the log empty, so both checks speak for the refused
    // calls alone.
    EXPECT_FALSE(s.isEdited());
    EXPECT_TRUE(l.order.isEmpty());

    EXPECT_TRUE(s.hasMotionProperty(m));
    s.removeMotionProperty(m);
    EXPECT_FALSE(s.hasMotionProperty(m));
    EXPECT_EQ(l.take(), (QStringList{"motionRemoved", "edited"}));
    // Once removed, a key is treated like one that was never listed.
    EXPECT_EQ(thrownText([&] { s.removeMotionProperty(m); }),
              "Failed to remove motion-property! Not exists!");
    s.removeExpressionProperty(e);
    EXPECT_FALSE(s.hasExpressionProperty(e));
    EXPECT_EQ(l.take(), (QStringList{"expressionRemoved", "edited"}));

    VevoSettings empty(nullptr);
    EXPECT_THROW(empty.hasMotionProperty(m), std::logic_error);
    // motionEvent answers an unlisted key with empty text, but without a document it throws as
    // well.
    EXPECT_THROW(empty.motionEvent(m), std::logic_error);
}
