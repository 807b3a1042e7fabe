// The hotkey registry: duplicates, presses by exact combination and releases by key, one press
// per physical press across both key sources, the modes, and background hotkeys while the
// system-wide capture cannot run (no X11 display here). Then the triggers and hotkey actions
// built on it.

#include "scene/hotkey_action.hpp"
#include "scene/hotkeys_manager.hpp"
#include "scene/key_event.hpp"
#include "scene/trigger.hpp"
#include "scene/x11_key_event.hpp"

#include "key_window.hpp"

#include <framework/pipeline/source_parameters.hpp>

#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <gtest/gtest.h>

namespace hotkeytest
{
namespace
{

using namespace Tavrin::Selvo;
using Vevo::Hotkey;
using Vevo::HotkeysManager;

// Native scan codes for the simulated events. One physical key can arrive as Key_Exclam when
// pressed under Shift and as Key_1 when released without it; the shared code is what ties the two
// together.
constexpr quint32 codeShiftL = 50;
constexpr quint32 code1 = 10;

// A window that counts the key events that reach it.
class CountingWindow : public QWindow
{
public:
    // Counts presses and releases alike. An event the manager consumes does not get here, so the
    // count tells whether a mode lets keys through.
    int keyEvents = 0;

protected:
    void keyPressEvent(QKeyEvent*) override { ++keyEvents; }
    void keyReleaseEvent(QKeyEvent*) override { ++keyEvents; }
};

// The window under test comes from the base class, and each test gets a fresh manager. Events are
// sent to the window, yet the manager sees them first and may keep them from it.
class HotkeyTest : public keywindow::ActiveWindowTest<CountingWindow>
{
protected:
    // The modifiers are those the event itself carries; nothing derives them from earlier presses,
    // so a test that holds Shift has to name it in each following event.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, quint32 scan = 0, bool repeat = false)
    {
        sendKey(QEvent::KeyPress, key, modifiers, scan, repeat);
    }
    void release(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, quint32 scan = 0)
    {
        sendKey(QEvent::KeyRelease, key, modifiers, scan);
    }

    // Declared before owner so that it is destroyed after it: the hotkeys are children of owner
    // and are deleted while their manager still exists.
    HotkeysManager manager{nullptr};
    QObject owner;
};

// Presses and releases of one hotkey.
struct Spies
{
    explicit Spies(Hotkey* hotkey) : pressed(hotkey, &Hotkey::pressed), released(hotkey, &Hotkey::released) {}
    QSignalSpy pressed;
    QSignalSpy released;
};

TEST_F(HotkeyTest, DuplicatesAreExactCombinationsOnly)
{
    // The empty combination is refused with a null pointer, unlike Key_unknown below, which makes
    // a hotkey.
    EXPECT_EQ(manager.create(QKeyCombination::fromCombined(0), &owner), nullptr);
    EXPECT_EQ(manager.count(Qt::CTRL | Qt::Key_A), 0);

    Hotkey* first = manager.create(Qt::CTRL | Qt::Key_A, &owner);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), &owner);
    EXPECT_TRUE(first->isBackgroundEnabled());
    QSignalSpy firstDuplicate(first, &Hotkey::duplicateChanged);
    EXPECT_FALSE(first->isDuplicate());
    auto* second = manager.create(Qt::CTRL | Qt::Key_A, &owner);
    Hotkey* plain = manager.create(QKeyCombination(Qt::Key_A), &owner);
    Hotkey* unknown = manager.create(QKeyCombination(Qt::Key_unknown), &owner);
    EXPECT_NE(unknown, nullptr) << "Key_unknown alone is a combination like any other";
    EXPECT_TRUE(first->isDuplicate());
    EXPECT_TRUE(second->isDuplicate());
    EXPECT_FALSE(plain->isDuplicate());
    EXPECT_EQ(manager.count(Qt::CTRL | Qt::Key_A), 2);
    EXPECT_EQ(manager.count(QKeyCombination(Qt::Key_A)), 1);

    // Deleting a hotkey is enough to take it out of the registry; the one left behind is told at
    // once.
    delete second;
    EXPECT_FALSE(first->isDuplicate());
    // One signal with true when the second hotkey was made, one with false when it was deleted.
    // The plain A and Key_unknown hotkeys caused none.
    ASSERT_EQ(firstDuplicate.count(), 2);
    EXPECT_FALSE(firstDuplicate[1][0].toBool());
    EXPECT_EQ(manager.count(Qt::CTRL | Qt::Key_A), 1);
    EXPECT_FALSE(plain->isDuplicate());
}

TEST_F(HotkeyTest, PressByExactCombinationReleaseByKey)
{
    Hotkey* plain = manager.create(QKeyCombination(Qt::Key_A), &owner);
    Hotkey* ctrl = manager.create(Qt::CTRL | Qt::Key_A, &owner);
    Spies a(plain), ca(ctrl);

    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_EQ(a.pressed.count(), 1);
    EXPECT_EQ(a.released.count(), 1);
    EXPECT_EQ(ca.pressed.count(), 0);

    // Ctrl down, A down (auto-repeated), Ctrl up, A up: released at the release of A.
    press(Qt::Key_Control, Qt::ControlModifier);
    // The event's own modifiers are matched exactly, so this press belongs to Ctrl+A and not to
    // the plain A hotkey.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_A, Qt::ControlModifier, 0, true);
    release(Qt::Key_Control);
    EXPECT_EQ(ca.pressed.count(), 1);
    EXPECT_TRUE(ctrl->isPressed());
    EXPECT_EQ(ca.released.count(), 0) << "letting go the modifier releases nothing";
    // This release carries no modifier any more. It still ends Ctrl+A, because a release is
    // matched by the key alone.
    release(Qt::Key_A);
    EXPECT_EQ(ca.released.count(), 1);
    // The one press is from the click at the start; A staying down after Ctrl went up did not turn
    // into a press of plain A.
    EXPECT_EQ(a.pressed.count(), 1);

    // Shift+1 on a US keyboard: the hotkey of Shift+1 fires, and Shift let go first still
    // releases it.
    Hotkey* shift1 = manager.create(Qt::SHIFT | Qt::Key_1, &owner);
    Spies s(shift1);
    press(Qt::Key_Shift, Qt::ShiftModifier, codeShiftL);
    // Shift turns the key's symbol into an exclamation mark, yet the hotkey is registered for
    // Key_1, so the manager has to get from the symbol back to the digit.
    press(Qt::Key_Exclam, Qt::ShiftModifier, code1);
    release(Qt::Key_Shift, {}, codeShiftL);
    // With Shift already up the same physical key reports Key_1. Were the press remembered as
    // Key_Exclam, this release would not match and the hotkey would stay pressed.
    release(Qt::Key_1, {}, code1);
    EXPECT_EQ(s.pressed.count(), 1);
    EXPECT_EQ(s.released.count(), 1);
    EXPECT_FALSE(shift1->isPressed());
}

TEST_F(HotkeyTest, ModesSelectKeysAndReleaseHeldHotkeys)
{
    Hotkey* shift1 = manager.create(Qt::SHIFT | Qt::Key_1, &owner);
    Spies s(shift1);
    QSignalSpy selected(&manager, &HotkeysManager::keySelected);

    manager.setMode(HotkeysManager::KeySelectorMode);
    window.keyEvents = 0;
    press(Qt::Key_Shift, Qt::ShiftModifier, codeShiftL);
    press(Qt::Key_Exclam, Qt::ShiftModifier, code1);
    release(Qt::Key_Exclam, Qt::ShiftModifier, code1);
    release(Qt::Key_Shift, {}, codeShiftL);
    // Four events give two selections, since only presses select.
    ASSERT_EQ(selected.count(), 2);
    // The press of Shift already carries the Shift modifier, so the modifier alone is recorded as
    // Shift plus the Shift key.
    EXPECT_EQ(selected[0][0].value<QKeyCombination>(), Qt::SHIFT | Qt::Key_Shift);
    EXPECT_EQ(selected[1][0].value<QKeyCombination>(), Qt::SHIFT | Qt::Key_1);
    EXPECT_EQ(window.keyEvents, 0) << "consumed";
    EXPECT_EQ(s.pressed.count(), 0);

    manager.setMode(HotkeysManager::TextFieldMode);
    press(Qt::Key_Shift, Qt::ShiftModifier, codeShiftL);
    press(Qt::Key_Exclam, Qt::ShiftModifier, code1);
    // The count was still 0 after the selector, so these are the two presses just sent.
    EXPECT_EQ(window.keyEvents, 2) << "text fields get their keys";
    EXPECT_EQ(s.pressed.count(), 0);
    // Lets both keys go before the mode changes, so that the next part starts with nothing held.
    release(Qt::Key_Exclam, Qt::ShiftModifier, code1);
    release(Qt::Key_Shift, {}, codeShiftL);

    // Held while the mode changes: released at the change; the later physical release says nothing.
    manager.setMode(HotkeysManager::NormalMode);
    press(Qt::Key_Shift, Qt::ShiftModifier, codeShiftL);
    press(Qt::Key_Exclam, Qt::ShiftModifier, code1);
    ASSERT_EQ(s.pressed.count(), 1);
    manager.setMode(HotkeysManager::NormalMode);
    EXPECT_EQ(s.released.count(), 0) << "the same mode changes nothing";
    manager.setMode(HotkeysManager::TextFieldMode);
    EXPECT_EQ(s.released.count(), 1);
    // Back to normal before the keys go up, so the releases below pass through the mode in which
    // hotkeys react. The count staying at 1 shows that the hotkey was already let go.
    manager.setMode(HotkeysManager::NormalMode);
    release(Qt::Key_1, {}, code1);
    release(Qt::Key_Shift, {}, codeShiftL);
    EXPECT_EQ(s.released.count(), 1);
}

// Alt+F4 closed a window of ours: Alt's press reached it, its release the window manager. The key
// selector's next key is that key alone.
TEST_F(HotkeyTest, AKeySelectorRecordsNoAltWhoseReleaseWentElsewhere)
{
    QSignalSpy selected(&manager, &HotkeysManager::keySelected);
    manager.setMode(HotkeysManager::KeySelectorMode);
    QWindow closing;
    closing.resize(50, 50);
    closing.show();
    closing.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&closing));
    // No release follows: the window closes while Alt is down, which leaves the manager with a
    // modifier that nothing will take back.
    QTest::keyPress(&closing, Qt::Key_Alt);
    closing.close();
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The event carries no modifier. The selection has to follow it and not the remembered Alt, or
    // F7 would be recorded as Alt+F7.
    QTest::keyClick(&window, Qt::Key_F7);
    // And within one window, when the release went to a grab.
    QTest::keyPress(&window, Qt::Key_Alt);
    QTest::keyClick(&window, Qt::Key_F8);
    // The selections in order are Alt, F7, Alt, F8, so the plain function keys stand at indices 1
    // and 3.
    ASSERT_EQ(selected.count(), 4);
    EXPECT_EQ(selected[1][0].value<QKeyCombination>(), QKeyCombination(Qt::Key_F7));
    EXPECT_EQ(selected[3][0].value<QKeyCombination>(), QKeyCombination(Qt::Key_F8));
}

TEST_F(HotkeyTest, BackgroundHotkeysFireFromOurKeysWhileTheCaptureCannotRun)
{
    Hotkey* background = manager.create(Qt::CTRL | Qt::Key_B, &owner);
    Hotkey* foreground = manager.create(Qt::CTRL | Qt::Key_B, &owner);
    foreground->setBackgroundEnabled(false);
    Spies bg(background), fg(foreground);
    KeyEvent::X11::NativeKeyEventHandler* native = manager.keyEventManager()->nativeKeyEventHandler();

    // Setting on while a key selector has focus starts nothing until it loses focus.
    manager.setMode(HotkeysManager::KeySelectorMode);
    manager.setNativeEventEnabled(true);
    // The request is kept although the handler stays off, and leaving the selector mode below acts
    // on it without a second call.
    EXPECT_FALSE(native->isEnabled());
    manager.setMode(HotkeysManager::NormalMode);
    // Two different questions: isEnabled on the handler says that capture was asked for,
    // nativeEventEnabled on the manager says that it really runs. Without a display the first is
    // true and the second false.
    EXPECT_TRUE(native->isEnabled());
    EXPECT_FALSE(manager.nativeEventPermission());
    EXPECT_FALSE(manager.nativeEventEnabled()) << "asked for, but nothing captures";

    // While nothing captures, the window's own events serve background hotkeys too, so one click
    // fires both hotkeys once.
    QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(bg.pressed.count(), 1);
    EXPECT_EQ(bg.released.count(), 1);
    EXPECT_EQ(fg.pressed.count(), 1);
    // Keys reported by a native source that does not capture count for nobody.
    manager.onNativeKeyPressed(Qt::Key_Control, nullptr);
    // The slots are called directly, as if the source had reported Ctrl+B. Had they been counted,
    // both hotkeys would now stand at 2.
    manager.onNativeKeyPressed(Qt::Key_B, nullptr);
    EXPECT_EQ(bg.pressed.count(), 1);
    EXPECT_EQ(fg.pressed.count(), 1);
    manager.onNativeKeyReleased(Qt::Key_B, nullptr);
    manager.onNativeKeyReleased(Qt::Key_Control, nullptr);

    manager.setNativeEventEnabled(false);
    EXPECT_FALSE(native->isEnabled());
}

TEST_F(HotkeyTest, HotkeyActionsFireOncePerPress)
{
    Vevo::HotkeyAction action(&manager, nullptr);
    QStringList emitted;
    // All three signals write to one list, so the test checks their order across signals, which
    // separate spies would not show.
    QObject::connect(&action, &Vevo::Action::triggered, [&] { emitted << "triggered"; });
    QObject::connect(&action, &Vevo::HotkeyAction::activated, [&] { emitted << "activated"; });
    QObject::connect(&action, &Vevo::HotkeyAction::deactivated, [&] { emitted << "deactivated"; });
    // The action has its hotkey from the start, before any combination is set, and owns it as its
    // parent.
    ASSERT_NE(action.hotkey(), nullptr);
    EXPECT_EQ(action.hotkey()->parent(), &action);
    action.hotkey()->setKeyCombinationString(QStringLiteral("Shift+Esc"));

    press(Qt::Key_Shift, Qt::ShiftModifier);
    press(Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_EQ(emitted, (QStringList{"triggered", "activated"}));
    // An auto-repeat of a held key adds neither a trigger nor an activation.
    press(Qt::Key_Escape, Qt::ShiftModifier, 0, true);
    EXPECT_EQ(emitted.size(), 2) << "held";
    release(Qt::Key_Escape, Qt::ShiftModifier);
    release(Qt::Key_Shift);
    EXPECT_EQ(emitted, (QStringList{"triggered", "activated", "deactivated"}));
    emitted.clear();
    // Triggering from code has no key behind it, so there is nothing to activate or deactivate.
    action.trigger();
    EXPECT_EQ(emitted, (QStringList{"triggered"}));
}

TEST_F(HotkeyTest, TriggerCombinationsAndTheirTexts)
{
    Vevo::HotkeyTrigger trigger(&manager, nullptr);
    QSignalSpy combination(&trigger, &Vevo::HotkeyTrigger::keyCombinationChanged);
    QSignalSpy text(&trigger, &Vevo::HotkeyTrigger::keyCombinationStringChanged);
    // Without a hotkey the combination reads as Key_unknown and the text as empty, so a reader of
    // the combination gets a value different from the empty combination 0.
    EXPECT_EQ(trigger.keyCombination(), QKeyCombination(Qt::Key_unknown));
    EXPECT_EQ(trigger.keyCombinationString(), QString());

    // Key_unknown is what a trigger without hotkey already reads: nothing changes.
    trigger.setKeyCombination(QKeyCombination(Qt::Key_unknown));
    EXPECT_EQ(combination.count(), 0);
    // The empty combination always announces itself, and makes no hotkey.
    for (int i = 0; i < 2; ++i)
        trigger.setKeyCombination(QKeyCombination::fromCombined(0));
    // Two signals for two calls with the same value, unlike other combinations, where an unchanged
    // value is silent.
    ASSERT_EQ(combination.count(), 2);
    EXPECT_EQ(combination[1][0].value<QKeyCombination>().toCombined(), 0);
    EXPECT_EQ(text[1][0].toString(), QString());
    // The hotkey is a child of its trigger, which lets the test look for it without an accessor.
    EXPECT_EQ(trigger.findChild<Hotkey*>(), nullptr);

    // The background flag set before there is a hotkey reaches the hotkey made later.
    trigger.setBackgroundEnabled(true);
    trigger.setKeyCombinationString(QStringLiteral("Ctrl+Meta+F"));
    const QKeyCombination ctrlMetaF = Qt::CTRL | Qt::META | Qt::Key_F;
    EXPECT_EQ(trigger.keyCombination(), ctrlMetaF);
    // Portable text names the modifiers in this platform's order.
    const QString written = trigger.keyCombinationString();
    // Compared with what Qt writes and not with the input text, as the order of Ctrl and Meta may
    // differ between the two.
    EXPECT_EQ(written, QKeySequence(ctrlMetaF).toString(QKeySequence::PortableText));
    EXPECT_EQ(text.last()[0].toString(), written);
    Hotkey* hotkey = trigger.findChild<Hotkey*>();
    ASSERT_NE(hotkey, nullptr);
    EXPECT_TRUE(hotkey->isBackgroundEnabled());
    // Once the hotkey exists, a change of the flag goes straight to it.
    trigger.setBackgroundEnabled(false);
    EXPECT_FALSE(hotkey->isBackgroundEnabled());

    // An unchanged combination says nothing and keeps its hotkey.
    const int before = combination.count();
    trigger.setKeyCombinationString(written);
    EXPECT_EQ(combination.count(), before);
    // The same object, not an equal one: making a new hotkey for the same keys would drop the
    // state of the old one.
    EXPECT_EQ(trigger.findChild<Hotkey*>(), hotkey);

    struct Case
    {
        const char* text;
        QKeyCombination combination;
    };
    // Only the first combination of a sequence counts, so "Ctrl+A, B" becomes Ctrl+A. Text that
    // does not parse ends up as the empty combination, just as empty text does.
    const Case cases[] = {
        {"Ctrl+A, B", Qt::CTRL | Qt::Key_A},
        {"Shift+Esc", Qt::SHIFT | Qt::Key_Escape},
        {"", QKeyCombination::fromCombined(0)},
        {"Ctrl+Nonsense+Q", QKeyCombination::fromCombined(0)},
    };
    for (const Case& c : cases)
    {
        trigger.setKeyCombinationString(QString::fromLatin1(c.text));
        EXPECT_EQ(combination.last()[0].value<QKeyCombination>(), c.combination) << c.text;
    }
    EXPECT_EQ(trigger.keyCombinationString(), QString());
}

TEST_F(HotkeyTest, TriggerDuplicatesFollowTheRegistry)
{
    Vevo::HotkeyTrigger first(&manager, nullptr);
    Vevo::HotkeyTrigger second(&manager, nullptr);
    QSignalSpy firstDuplicate(&first, &Vevo::HotkeyTrigger::duplicateChanged);
    QSignalSpy secondDuplicate(&second, &Vevo::HotkeyTrigger::duplicateChanged);
    first.setKeyCombination(Qt::ALT | Qt::Key_D);
    second.setKeyCombination(Qt::ALT | Qt::Key_D);
    EXPECT_TRUE(first.isDuplicate());
    EXPECT_TRUE(second.isDuplicate());
    // The first trigger changed nothing itself; its signal comes from the second one registering
    // the same keys.
    EXPECT_EQ(firstDuplicate.count(), 1);
    EXPECT_EQ(secondDuplicate.count(), 1);

    second.setKeyCombination(Qt::ALT | Qt::Key_E);
    // Already false here, because the trigger now speaks for its new hotkey on Alt+E, whatever
    // becomes of the old one.
    EXPECT_FALSE(second.isDuplicate());
    ASSERT_EQ(secondDuplicate.count(), 2);
    EXPECT_FALSE(secondDuplicate[1][0].toBool());
    // The abandoned hotkey stays registered until the event loop deletes it.
    EXPECT_TRUE(first.isDuplicate());
    // The wait runs the event loop, and that is what lets the deferred deletion happen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !first.isDuplicate(); }, 10000));
    ASSERT_EQ(firstDuplicate.count(), 2);
    EXPECT_FALSE(firstDuplicate[1][0].toBool());
    // Still the one true and the one false: the old hotkey's deletion must not reach the trigger
    // that gave it up.
    EXPECT_EQ(secondDuplicate.count(), 2);
}

TEST(SourceTrigger, RangesAreInclusiveAndMissingValuesFail)
{
    Vevo::SourceTrigger always(static_cast<QObject*>(nullptr));
    QSignalSpy activated(&always, &Vevo::Trigger::activated);
    // With no ranges there is no condition to fail, so the trigger is active even when no values
    // come in.
    always.update(Framework::SourceParameters());
    EXPECT_TRUE(always.active());
    always.update(Framework::SourceParameters());
    // Two updates, one signal: activated marks the change to active, not each update that finds
    // the trigger active.
    EXPECT_EQ(activated.count(), 1);

    Vevo::SourceTrigger trigger(static_cast<QObject*>(nullptr), {{QStringLiteral("MouthOpen"), 0.2f, 0.8f}});
    struct Case
    {
        QHash<QString, float> values;
        bool active;
    };
    // One trigger runs through these in order, so moving a case changes the number of signals
    // checked at the end. A source under another name leaves MouthOpen missing, and NaN lies
    // within no range; both count as inactive.
    const Case cases[] = {
        {{{"MouthOpen", 0.2f}}, true},    {{{"MouthOpen", 0.8f}}, true},
        {{{"MouthOpen", 0.19f}}, false},  {{{"MouthOpen", 0.5f}}, true},
        {{{"EyeOpenLeft", 0.5f}}, false}, {{{"MouthOpen", std::nanf("")}}, false},
    };
    QSignalSpy changes(&trigger, &Vevo::Trigger::activeChanged);
    for (const Case& c : cases)
    {
        trigger.update(Framework::SourceParameters(c.values));
        // The message reads the first entry of the hash, so each case needs at least one value.
        EXPECT_EQ(trigger.active(), c.active)
            << c.values.begin().key().toStdString() << c.values.begin().value();
    }
    // From inactive the states run true, true, false, true, false, false. That is a change at the
    // first, third, fourth and fifth case, and silence at the other two.
    EXPECT_EQ(changes.count(), 4);
}

} // namespace
} // namespace hotkeytest
