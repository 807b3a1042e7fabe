// Key presses and releases from the application's own windows: once per physical key, the
// unshifted key with Shift, releases matched to their presses, focus moving between our own
// windows and a window closing with keys held (focus lost to another X client is in the display
// tests), the keys an open menu or a field takes first, and the hotkeys' keys kept from a focused
// control that would act on them as well. Also the X key-code translation and
// the capture handler's press rules, which need no X server, its following of what became of a
// press in our windows among them.

#include "scene/hotkeys_manager.hpp"
#include "scene/key_event.hpp"
#include "scene/x11_key_event.hpp"

#include "key_window.hpp"

#include <vevo/testsupport/settled_item.hpp>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

// Readable failures for lists of texts.
inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << '"' << list.join(QStringLiteral("\", \"")).toStdString() << '"';
}

namespace keycapturetest
{
namespace
{

using namespace Tavrin::Selvo;
using KeyEvent::KeyEventManager;

// X key codes of a US keyboard (evdev).
constexpr quint32 codeShiftL = 50;
constexpr quint32 codeShiftR = 62;
constexpr quint32 code1 = 10;
constexpr quint32 codeA = 38;

// Every report of a key source as "+key" or "-key".
class Reports
{
public:
    explicit Reports(KeyEvent::KeyEventHandler* handler)
    {
        QObject::connect(handler, &KeyEvent::KeyEventHandler::keyPressed, &m_context,
                         [this](Qt::Key key, QEvent*) { m_lines << "+" + name(key); });
        QObject::connect(handler, &KeyEvent::KeyEventHandler::keyReleased, &m_context,
                         [this](Qt::Key key, QEvent*) { m_lines << "-" + name(key); });
    }
    static QString name(Qt::Key key)
    {
        return key == Qt::Key_unknown ? QStringLiteral("?") : QKeySequence(key).toString();
    }
    QStringList take() { return std::exchange(m_lines, {}); }

private:
    QObject m_context;
    QStringList m_lines;
};

struct Key
{
    QEvent::Type type;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    quint32 scanCode = 0;
    bool autoRepeat = false;
};

class KeyCaptureTest : public keywindow::ActiveWindowTest<>
{
protected:
    void send(const Key& k, int propagations = 0)
    {
        sendKey(k.type, k.key, k.modifiers, k.scanCode, k.autoRepeat, propagations);
    }
};

TEST_F(KeyCaptureTest, EachPhysicalPressAndReleaseIsReportedOnce)
{
    constexpr auto P = QEvent::KeyPress;
    constexpr auto R = QEvent::KeyRelease;
    struct Case
    {
        const char* name;
        QList<Key> keys;
        QStringList reports;
    };
    const QList<Case> cases = {
        {"auto-repeat is dropped",
         {{P, Qt::Key_A},
          {P, Qt::Key_A, {}, 0, true},
          {R, Qt::Key_A, {}, 0, true},
          {P, Qt::Key_A, {}, 0, true},
          {R, Qt::Key_A}},
         {"+A", "-A"}},
        {"Ctrl let go before A",
         {{P, Qt::Key_Control, Qt::ControlModifier},
          {P, Qt::Key_A, Qt::ControlModifier},
          {R, Qt::Key_Control},
          {R, Qt::Key_A}},
         {"+Control", "+A", "-Control", "-A"}},
        {"a release never pressed here", {{R, Qt::Key_B}}, {}},
        {"Shift+1 counts as 1, and Shift let go first still releases 1",
         {{P, Qt::Key_Shift, Qt::ShiftModifier, codeShiftL},
          {P, Qt::Key_Exclam, Qt::ShiftModifier, code1},
          {R, Qt::Key_Shift, Qt::NoModifier, codeShiftL},
          {R, Qt::Key_1, Qt::NoModifier, code1},
          {P, Qt::Key_1, Qt::NoModifier, code1},
          {R, Qt::Key_1, Qt::NoModifier, code1}},
         {"+Shift", "+1", "-Shift", "-1", "+1", "-1"}},
        {"1 held, then Shift: the release while Shift is held",
         {{P, Qt::Key_1, Qt::NoModifier, code1},
          {P, Qt::Key_Shift, Qt::ShiftModifier, codeShiftL},
          {R, Qt::Key_Exclam, Qt::ShiftModifier, code1},
          {R, Qt::Key_Shift, Qt::NoModifier, codeShiftL}},
         {"+1", "+Shift", "-1", "-Shift"}},
        {"the Super key is the Meta key",
         {{P, Qt::Key_Super_L, Qt::MetaModifier}, {R, Qt::Key_Super_L}},
         {"+Meta", "-Meta"}},
    };
    for (const Case& c : cases)
    {
        KeyEventManager manager(nullptr);
        Reports reports(manager.defaultKeyEventHandler());
        for (const Key& k : c.keys)
            send(k, 2);
        EXPECT_EQ(reports.take(), c.reports) << c.name;
    }
}

TEST_F(KeyCaptureTest, QtKeySignalsCarryTheKeyAsReported)
{
    KeyEventManager manager(nullptr);
    KeyEvent::DefaultKeyEventHandler* handler = manager.defaultKeyEventHandler();
    QSignalSpy pressed(handler, &KeyEvent::KeyEventHandler::keyPressed);
    QSignalSpy qtPressed(handler, &KeyEvent::DefaultKeyEventHandler::qtKeyPressed);
    send({QEvent::KeyPress, Qt::Key_Exclam, Qt::ShiftModifier, code1});
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed[0][0].value<Qt::Key>(), Qt::Key_1);
    ASSERT_EQ(qtPressed.count(), 1);
    EXPECT_EQ(qtPressed[0][0].value<Qt::Key>(), Qt::Key_Exclam);
    // Without a physical key code Qt's key stands.
    send({QEvent::KeyPress, Qt::Key_Dollar, Qt::ShiftModifier});
    EXPECT_EQ(pressed.last()[0].value<Qt::Key>(), Qt::Key_Dollar);
}

TEST_F(KeyCaptureTest, RealKeyEventsOfTheWindowAndFocusMovesInside)
{
    KeyEventManager manager(nullptr);
    Reports reports(manager.defaultKeyEventHandler());
    QTest::keyPress(&window, Qt::Key_A);
    QTest::keyPress(&window, Qt::Key_B);
    QTest::keyRelease(&window, Qt::Key_B);
    EXPECT_EQ(reports.take(), (QStringList{"+A", "+B", "-B"}));

    // Focus moving to another window of ours lets A go: its release may never come here.
    QWindow other;
    other.resize(50, 50);
    other.show();
    other.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(reports.take(), (QStringList{"-A"}));
    QTest::keyRelease(&other, Qt::Key_A);
    EXPECT_TRUE(reports.take().isEmpty());
}

// A window of menus, a combo box, a field, a tooltip and a question, under Qt Quick Controls.
class KeyCaptureQuickTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(show(R"(
            import QtQuick
            import QtQuick.Controls.Basic
            Window {
                width: 300; height: 300; visible: true
                property alias field: field
                property alias combo: combo
                TextInput { id: field; width: 100; height: 20 }
                ComboBox { objectName: "combo"; id: combo; y: 30; model: ["a", "b", "c"] }
                Popup { objectName: "focusedPopup"; focus: true; width: 50; height: 50 }
                Menu { objectName: "menu"; MenuItem { text: "a" } MenuItem { text: "b" } }
                ToolTip { objectName: "toolTip"; text: "tip" }
                Dialog { objectName: "question"; modal: true; focus: true; title: "Sure?"; standardButtons: Dialog.Ok | Dialog.Cancel }
            })"));
    }
    // Shows the window of that QML text, active.
    void show(const char* qml)
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        component.setData(qml, QUrl());
        root.reset(component.create());
        window = qobject_cast<QQuickWindow*>(root.get());
        ASSERT_NE(window, nullptr) << component.errorString().toStdString();
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // Opens a pop-up of the window (a combo box's list: the box focused first, as a click does).
    QObject* open(const QString& name)
    {
        QObject* popup = root->findChild<QObject*>(name);
        if (name == QLatin1String("combo"))
        {
            auto* combo = qobject_cast<QQuickItem*>(popup);
            combo->forceActiveFocus();
            popup = combo->property("popup").value<QObject*>();
        }
        QMetaObject::invokeMethod(popup, "open");
        return QTest::qWaitFor([popup] { return popup->property("opened").toBool(); }, 5000) ? popup
                                                                                             : nullptr;
    }

    QQmlEngine engine;
    QQmlComponent component{&engine};
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
};

// A field one types into and an open menu get the keys before the hotkeys: what they take (the
// letters typed; a menu's navigation; everything, for a pop-up that takes the focus) is reported
// neither pressed nor released, what they leave is reported as ever. A tooltip takes no key first,
// a question only those that move among its buttons (the arrows and Tab, here).
TEST_F(KeyCaptureQuickTest, KeysThatAFieldOrAnOpenMenuTakesAreNotReported)
{
    KeyEventManager manager(nullptr);
    Reports reports(manager.defaultKeyEventHandler());
    QTest::keyClick(window, Qt::Key_A);
    EXPECT_EQ(reports.take(), (QStringList{"+A", "-A"})) << "nothing takes it";

    auto* field = root->property("field").value<QQuickItem*>();
    field->forceActiveFocus();
    QTest::keyClick(window, Qt::Key_A);
    QTest::keyClick(window, Qt::Key_F5);
    EXPECT_EQ(reports.take(), (QStringList{"+F5", "-F5"})) << "the field takes the letter";
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("a"));
    field->setFocus(false);

    struct Case
    {
        const char* popup;
        bool takesKeys;
        QStringList reports; // of Down, Tab, then F8
    };
    const Case cases[] = {
        {"focusedPopup", true, {}},
        {"menu", true, {}},
        {"combo", true, {"+F8", "-F8"}},
        {"toolTip", false, {"+Down", "-Down", "+Tab", "-Tab", "+F8", "-F8"}},
        {"question", true, {"+F8", "-F8"}},
    };
    for (const Case& c : cases)
    {
        QObject* popup = open(QString::fromLatin1(c.popup));
        ASSERT_NE(popup, nullptr) << c.popup;
        EXPECT_EQ(KeyEvent::takesKeysFirst(window), c.takesKeys) << c.popup;
        QTest::keyClick(window, Qt::Key_Down);
        QTest::keyClick(window, Qt::Key_Tab);
        QTest::keyClick(window, Qt::Key_F8);
        EXPECT_EQ(reports.take(), c.reports) << c.popup;
        QMetaObject::invokeMethod(popup, "close");
        ASSERT_TRUE(QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); }, 5000))
            << c.popup;
        QTest::keyClick(window, Qt::Key_F6);
        EXPECT_EQ(reports.take(), (QStringList{"+F6", "-F6"})) << c.popup << ": closed, it takes no more";
    }
}

// The capture's report of a press and the window's key event of it come in either order; the
// capture follows what became of the press in the window, known by the X key code and time.
TEST_F(KeyCaptureQuickTest, TheCaptureDropsAPressThatAnOpenMenuTookInEitherOrder)
{
    KeyEventManager manager(nullptr);
    manager.startNativeEvent();
    KeyEvent::X11::NativeKeyEventHandler* native = manager.nativeKeyEventHandler();
    ASSERT_TRUE(native->isEnabled());
    Reports reports(native);
    quint32 time = 1000;
    // The order in which the window and the capture get a press and its release.
    enum class Order
    {
        CaptureFirst,        // the capture's press, the window's press and release, the capture's release
        CaptureReleaseFirst, // the capture's press and release, then the window's (the usual order)
        WindowFirst,         // the window's press, the capture's press, and so on
    };
    const auto press = [&](Qt::Key key, quint32 code, Order order)
    {
        ++time;
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, code, 0, 0);
        down.setTimestamp(time);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, code, 0, 0);
        up.setTimestamp(time + 1);
        if (order != Order::WindowFirst)
            native->handleKeyCode(true, code, time);
        if (order == Order::CaptureReleaseFirst)
            native->handleKeyCode(false, code, time + 1);
        QCoreApplication::sendEvent(window, &down);
        if (order == Order::WindowFirst)
            native->handleKeyCode(true, code, time);
        QCoreApplication::sendEvent(window, &up);
        if (order != Order::CaptureReleaseFirst)
            native->handleKeyCode(false, code, time + 1);
    };
    constexpr quint32 codeDown = 116;
    constexpr quint32 codeF8 = 74;
    for (const auto& [order, name] : {std::pair{Order::CaptureFirst, "the capture first"},
                                      {Order::CaptureReleaseFirst, "the capture's release first"},
                                      {Order::WindowFirst, "the window first"}})
    {
        press(Qt::Key_Down, codeDown, order);
        EXPECT_EQ(reports.take(), (QStringList{"+Down", "-Down"})) << name << ": nothing open";
        QObject* popup = open(QStringLiteral("combo"));
        ASSERT_NE(popup, nullptr);
        press(Qt::Key_Down, codeDown, order);
        press(Qt::Key_F8, codeF8, order);
        EXPECT_EQ(reports.take(), (QStringList{"+F8", "-F8"})) << name << ": the list takes Down only";
        QMetaObject::invokeMethod(popup, "close");
        ASSERT_TRUE(QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); }, 5000));
    }
    // A press the window never gets (the window manager took it) is never reported, and the key's
    // next press is one of its own.
    ASSERT_NE(open(QStringLiteral("menu")), nullptr);
    native->handleKeyCode(true, codeF8, ++time);
    native->handleKeyCode(false, codeF8, ++time);
    EXPECT_TRUE(reports.take().isEmpty());
    QMetaObject::invokeMethod(root->findChild<QObject*>(QStringLiteral("menu")), "close");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !KeyEvent::takesKeysFirst(window); }, 5000));
    press(Qt::Key_F8, codeF8, Order::CaptureReleaseFirst);
    EXPECT_EQ(reports.take(), (QStringList{"+F8", "-F8"}));
}

// A window of controls that act on keys of their own, inside a column that hears every key they
// leave to it.
class HotkeyOverAControlTest : public KeyCaptureQuickTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(show(R"(
            import QtQuick
            import QtQuick.Controls.Basic
            Window {
                width: 300; height: 400; visible: true
                property var reached: []
                Column {
                    spacing: 10
                    Keys.onPressed: (event) => reached.push(event.key)
                    ComboBox { objectName: "combo"; width: 200; model: ["Normal", "Multiply", "Screen", "Soft light"] }
                    ComboBox {
                        objectName: "tippedCombo"; width: 200; model: ["Normal", "Multiply", "Screen"]
                        currentIndex: 1
                        ToolTip.visible: activeFocus; ToolTip.text: "blend mode"; ToolTip.delay: 0
                    }
                    Slider { objectName: "slider"; from: 0; to: 10; stepSize: 1; value: 5 }
                    SpinBox { objectName: "spinBox"; value: 5 }
                    Button { objectName: "button"; text: "press"; property int clicks: 0; onClicked: clicks++ }
                }
            })"));
    }
    QQuickItem* item(const char* name) const { return root->findChild<QQuickItem*>(QLatin1String(name)); }
    // The keys that the focused control left to the column around it.
    QList<int> reached() const
    {
        QList<int> keys;
        for (const QVariant& key : root->property("reached").toList())
            keys << key.toInt();
        root->setProperty("reached", QVariantList());
        return keys;
    }
    void click(QQuickItem* at)
    {
        ASSERT_TRUE(vevo::testsupport::waitUntilStill(at));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          at->mapToScene(QPointF(at->width() / 2, at->height() / 2)).toPoint());
    }
    // Chooses the entry `text` of the combo box with two clicks, as a person does; the box keeps
    // the focus.
    void choose(QQuickItem* box, const QString& text)
    {
        auto* popup = box->property("popup").value<QObject*>();
        ASSERT_NO_FATAL_FAILURE(click(box));
        ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->property("opened").toBool(); }, 5000));
        QQuickItem* entry = nullptr;
        std::function<void(QQuickItem*)> find = [&](QQuickItem* at)
        {
            if (at->inherits("QQuickItemDelegate") && at->isVisible() &&
                at->property("text").toString() == text)
                entry = at;
            for (QQuickItem* child : at->childItems())
                find(child);
        };
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                find(window->contentItem());
                return entry != nullptr;
            },
            5000));
        ASSERT_NO_FATAL_FAILURE(click(entry));
        ASSERT_TRUE(QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); }, 5000));
        ASSERT_EQ(box->property("currentText").toString().toStdString(), text.toStdString());
        ASSERT_TRUE(box->hasActiveFocus());
    }
};

// A key that fires a hotkey does one thing: the focused control that would act on it too (a
// closed combo box's type-ahead, a slider's or a spin box's arrow, a button's Space) does not get
// it, neither press nor release; a hotkey's key that the control does nothing with goes on to it
// and past it as ever, and so does a key of no hotkey. A tooltip on a combo box is no menu: it
// takes no key first.
TEST_F(HotkeyOverAControlTest, AKeyThatFiresAHotkeyIsKeptFromAFocusedControlThatWouldActOnIt)
{
    Vevo::HotkeysManager hotkeys(nullptr);
    QObject owner;
    QHash<int, Vevo::Hotkey*> hotkey;
    QHash<int, std::shared_ptr<QSignalSpy>> fired;
    for (const Qt::Key key : {Qt::Key_S, Qt::Key_Right, Qt::Key_Up, Qt::Key_Space, Qt::Key_F8})
    {
        hotkey.insert(key, hotkeys.create(QKeyCombination(key), &owner));
        fired.insert(key, std::make_shared<QSignalSpy>(hotkey.value(key), &Vevo::Hotkey::pressed));
    }
    const auto firedOnce = [&](Qt::Key key)
    {
        const bool once = fired.value(key)->size() == 1;
        fired.value(key)->clear();
        return once;
    };

    QQuickItem* combo = item("combo");
    ASSERT_NO_FATAL_FAILURE(choose(combo, QStringLiteral("Multiply")));
    reached();
    QTest::keyClick(window, 's');
    EXPECT_TRUE(firedOnce(Qt::Key_S));
    EXPECT_EQ(combo->property("currentText").toString().toStdString(), "Multiply") << "the box turned too";
    QTest::keyClick(window, Qt::Key_F8);
    EXPECT_TRUE(firedOnce(Qt::Key_F8));
    EXPECT_EQ(reached(), (QList<int>{Qt::Key_F8})) << "a key the box does nothing with goes on";

    QQuickItem* tipped = item("tippedCombo");
    tipped->forceActiveFocus(Qt::TabFocusReason);
    const auto tipShows = [this]
    {
        for (const QQuickItem* layer : window->contentItem()->childItems())
        {
            for (const QQuickItem* shown : layer->childItems())
            {
                if (layer->inherits("QQuickOverlay") && shown->isVisible() && shown->parent() &&
                    shown->parent()->inherits("QQuickToolTip"))
                    return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(tipShows, 5000)) << "the tooltip does not show";
    EXPECT_FALSE(KeyEvent::takesKeysFirst(window));
    QTest::keyClick(window, 's');
    EXPECT_TRUE(firedOnce(Qt::Key_S)) << "the box under its tooltip took the key";
    EXPECT_EQ(tipped->property("currentText").toString().toStdString(), "Multiply");

    QQuickItem* slider = item("slider");
    slider->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Right);
    EXPECT_TRUE(firedOnce(Qt::Key_Right));
    EXPECT_EQ(slider->property("value").toDouble(), 5.0);
    QQuickItem* spinBox = item("spinBox");
    spinBox->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Up);
    EXPECT_TRUE(firedOnce(Qt::Key_Up));
    EXPECT_EQ(spinBox->property("value").toInt(), 5);
    QQuickItem* button = item("button");
    button->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_TRUE(firedOnce(Qt::Key_Space));
    EXPECT_EQ(button->property("clicks").toInt(), 0);
    EXPECT_TRUE(reached().isEmpty()) << "a kept key went past its control";

    // Keys of no hotkey reach the controls as ever.
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_EQ(reached(), (QList<int>{Qt::Key_Down})) << "the button does nothing with Down";
    slider->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, Qt::Key_Left);
    EXPECT_EQ(slider->property("value").toDouble(), 4.0);
    delete hotkey.take(Qt::Key_S);
    combo->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window, 's');
    EXPECT_EQ(combo->property("currentText").toString().toStdString(), "Screen");
}

// An open combo box list takes the keys it acts on alone: a letter of a hotkey goes to its
// type-ahead and fires nothing, and so does a key that steps through it; a hotkey's key the list
// does nothing with fires as ever, and so does one held with Ctrl or Alt (a scene's Ctrl+1), whose
// text the list would take for a letter typed.
TEST_F(HotkeyOverAControlTest, AnOpenListTakesItsTypeAheadLetterFromTheHotkeys)
{
    Vevo::HotkeysManager hotkeys(nullptr);
    QObject owner;
    QHash<int, std::shared_ptr<QSignalSpy>> fired;
    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_S), QKeyCombination(Qt::Key_Down), QKeyCombination(Qt::Key_F8),
          Qt::ControlModifier | Qt::Key_1, Qt::AltModifier | Qt::Key_M})
        fired.insert(key.toCombined(),
                     std::make_shared<QSignalSpy>(hotkeys.create(key, &owner), &Vevo::Hotkey::pressed));
    QQuickItem* combo = item("combo");
    auto* popup = combo->property("popup").value<QObject*>();
    ASSERT_NO_FATAL_FAILURE(click(combo));
    ASSERT_TRUE(QTest::qWaitFor([popup] { return popup->property("opened").toBool(); }, 5000));
    QTest::keyClick(window, 's');
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_F8);
    EXPECT_EQ(fired.value(Qt::Key_S)->size(), 0) << "the list's type-ahead letter fired its hotkey";
    EXPECT_EQ(fired.value(Qt::Key_Down)->size(), 0) << "the list's step fired its hotkey";
    EXPECT_EQ(fired.value(Qt::Key_F8)->size(), 1);
    EXPECT_TRUE(popup->property("visible").toBool());
    QTest::keyClick(window, Qt::Key_1, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(fired.value((Qt::ControlModifier | Qt::Key_1).toCombined())->size(), 1)
        << "the list took Ctrl+1 for a letter typed";
    EXPECT_EQ(fired.value((Qt::AltModifier | Qt::Key_M).toCombined())->size(), 1)
        << "the list took Alt+M for a letter typed";
    EXPECT_EQ(combo->property("currentText").toString().toStdString(), "Normal");
}

// Alt+F4 on a window of ours: Alt's press reaches the window, its release the window manager,
// which closes the window. Neither Alt nor a key held in the closed window stays held.
TEST_F(KeyCaptureTest, KeysHeldInAClosingWindowAndModifiersReleasedElsewhereAreLetGo)
{
    KeyEventManager manager(nullptr);
    Reports reports(manager.defaultKeyEventHandler());
    QWindow closing;
    closing.resize(50, 50);
    closing.show();
    closing.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&closing));
    QTest::keyPress(&closing, Qt::Key_B);
    QTest::keyPress(&closing, Qt::Key_Alt);
    EXPECT_EQ(reports.take(), (QStringList{"+B", "+Alt"}));
    closing.close();
    QStringList released = reports.take();
    released.sort();
    EXPECT_EQ(released, (QStringList{"-Alt", "-B"})) << "in any order";
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyPress(&window, Qt::Key_B);
    QTest::keyRelease(&window, Qt::Key_B);
    EXPECT_EQ(reports.take(), (QStringList{"+B", "-B"})) << "B is pressed again, not still held";

    // A release lost within one window: the next key's modifiers show Alt up.
    QTest::keyPress(&window, Qt::Key_Alt);
    QTest::keyPress(&window, Qt::Key_F7, Qt::AltModifier);
    QTest::keyRelease(&window, Qt::Key_F7, Qt::AltModifier);
    EXPECT_EQ(reports.take(), (QStringList{"+Alt", "+F7", "-F7", "-Alt"})) << "Alt+F7 held for real";
    QTest::keyPress(&window, Qt::Key_Alt);
    QTest::keyClick(&window, Qt::Key_F7);
    EXPECT_EQ(reports.take(), (QStringList{"+Alt", "-Alt", "+F7", "-F7"}));
}

TEST(KeyTranslation, XKeyCodesTranslateAtTheUnshiftedLevel)
{
    struct Case
    {
        unsigned int code;
        Qt::Key key;
    };
    const Case cases[] = {
        {codeA, Qt::Key_A},
        {code1, Qt::Key_1},
        {codeShiftL, Qt::Key_Shift},
        {codeShiftR, Qt::Key_Shift},
        {37, Qt::Key_Control},
        {105, Qt::Key_Control},
        {133, Qt::Key_Meta},
        {64, Qt::Key_Alt},
        {71, Qt::Key_F5},
        {9, Qt::Key_Escape},
        {0, Qt::Key_unknown},
        {5000, Qt::Key_unknown},
        {std::numeric_limits<unsigned int>::max(), Qt::Key_unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeyEventManager::toQtKey(c.code), c.key) << c.code;
    EXPECT_EQ(KeyEvent::X11::toNativeVirtualKey(Qt::Key_A), codeA);
    EXPECT_EQ(KeyEvent::X11::toNativeVirtualKey(Qt::Key_Shift), codeShiftL);
    EXPECT_EQ(KeyEvent::X11::toNativeVirtualKey(Qt::Key_Meta), 133u);
    EXPECT_EQ(KeyEvent::X11::toNativeVirtualKey(Qt::Key_Exclam), std::numeric_limits<std::uint32_t>::max())
        << "no key gives it without Shift";
}

TEST(NativeKeyHandler, OnePressAndOneReleasePerKeyWhileEnabled)
{
    KeyEvent::X11::NativeKeyEventHandler handler(nullptr);
    Reports reports(&handler);
    handler.handleKeyCode(true, codeA);
    EXPECT_TRUE(reports.take().isEmpty()) << "disabled";
    handler.handleKeyCode(false, codeA);

    handler.setEnabled(true);
    // Left and right Shift are one key; repeats fold.
    for (const auto& [press, code] : std::initializer_list<std::pair<bool, unsigned int>>{{true, codeShiftL},
                                                                                          {true, codeShiftR},
                                                                                          {true, codeShiftL},
                                                                                          {false, codeShiftL},
                                                                                          {false, codeShiftR},
                                                                                          {true, codeA},
                                                                                          {true, codeA},
                                                                                          {false, codeA},
                                                                                          {false, codeA},
                                                                                          {true, 5000},
                                                                                          {false, 5000}})
        handler.handleKeyCode(press, code);
    EXPECT_EQ(reports.take(), (QStringList{"+Shift", "-Shift", "+A", "-A", "+?", "-?"}));

    // Disabled while held: the held key is forgotten, and its release not reported.
    handler.handleKeyCode(true, codeA);
    handler.setEnabled(false);
    handler.setEnabled(true);
    handler.handleKeyCode(false, codeA);
    handler.handleKeyCode(true, codeA);
    EXPECT_EQ(reports.take(), (QStringList{"+A", "+A"}));
}

TEST(NativeKeyHandler, NoCaptureWithoutAnX11Display)
{
    KeyEventManager manager(nullptr);
    QSignalSpy actual(&manager, &KeyEventManager::nativeEventActualEnabledChanged);
    EXPECT_FALSE(manager.nativeEventPermission());
    EXPECT_FALSE(manager.startNativeEvent());
    EXPECT_TRUE(manager.nativeKeyEventHandler()->isEnabled());
    EXPECT_FALSE(manager.nativeEventActualEnabled()) << "enabled, but nothing captures";
    EXPECT_EQ(actual.count(), 0);
    manager.stopNativeEvent();
    ASSERT_EQ(actual.count(), 1);
    EXPECT_FALSE(actual[0][0].toBool());
}

} // namespace
} // namespace keycapturetest
