// The system-wide key capture on a real X server, with keys typed through XTEST (xdotool): the
// test's own window and the window of a second X client take the focus in turn. Each run has a
// server of its own (private_display.sh), so no other test's windows see these keys.

#include "scene/hotkeys_manager.hpp"
#include "scene/key_event.hpp"
#include "scene/x11_key_event.hpp"

#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/private_x_server.hpp>

#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace x11capturetest
{
namespace
{

using namespace Tavrin::Selvo;
using Vevo::Hotkey;
using Vevo::HotkeysManager;

constexpr int timeoutMs = 20000;

bool xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

xcb_connection_t* qtConnection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Everything the server sent to the application before now has been handled: a round trip on
// the application's connection, then its events.
void settle()
{
    free(xcb_get_input_focus_reply(qtConnection(), xcb_get_input_focus(qtConnection()), nullptr));
    for (int i = 0; i < 5; ++i)
        QTest::qWait(20);
}

// A window of a second X client.
class OtherClient
{
public:
    OtherClient()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 300, 0, 100, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        xcb_map_window(m_connection, m_window);
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }
    ~OtherClient() { xcb_disconnect(m_connection); }
    // Takes the keyboard focus from the application.
    bool focus()
    {
        give(m_window);
        return QTest::qWaitFor([] { return QGuiApplication::focusWindow() == nullptr; }, timeoutMs);
    }
    // Gives the focus to a window, as a window manager would: at the server's current time, since
    // the application's own request carries the time of its last event and would lose to ours.
    void give(xcb_window_t window)
    {
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

private:
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_window = 0;
};

class X11CaptureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.setGeometry(0, 0, 200, 200);
        window.show();
        ASSERT_TRUE(focusOurs());
    }
    bool focusOurs()
    {
        other.give(xcb_window_t(window.winId()));
        return QTest::qWaitForWindowActive(&window, timeoutMs);
    }
    OtherClient other;
    QWindow window;
};

// Presses and releases of one hotkey.
struct Spies
{
    explicit Spies(Hotkey* hotkey) : pressed(hotkey, &Hotkey::pressed), released(hotkey, &Hotkey::released) {}
    QSignalSpy pressed;
    QSignalSpy released;
};

TEST_F(X11CaptureTest, BackgroundHotkeysFireOnceFromAnyWindowForegroundOnesOnlyFromOurs)
{
    HotkeysManager manager(nullptr);
    QObject owner;
    EXPECT_TRUE(manager.nativeEventPermission());
    QSignalSpy enabled(&manager, &HotkeysManager::nativeEventEnabledChanged);
    manager.setNativeEventEnabled(true);
    ASSERT_EQ(enabled.count(), 1);
    EXPECT_TRUE(enabled[0][0].toBool());
    EXPECT_TRUE(manager.nativeEventEnabled());

    const QKeyCombination combination = Qt::CTRL | Qt::SHIFT | Qt::Key_F5;
    Hotkey* background = manager.create(combination, &owner);
    Hotkey* foreground = manager.create(combination, &owner);
    foreground->setBackgroundEnabled(false);
    Spies bg(background), fg(foreground);

    ASSERT_TRUE(other.focus());
    ASSERT_TRUE(xdotool({"key", "ctrl+shift+F5"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bg.released.count() == 1; }, timeoutMs));
    settle();
    EXPECT_EQ(bg.pressed.count(), 1);
    EXPECT_EQ(fg.pressed.count(), 0) << "our windows saw nothing";

    ASSERT_TRUE(focusOurs());
    ASSERT_TRUE(xdotool({"key", "ctrl+shift+F5"}));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return bg.released.count() == 2 && fg.released.count() == 1; }, timeoutMs));
    settle();
    EXPECT_EQ(bg.pressed.count(), 2) << "both sources saw it; it fired once";
    EXPECT_EQ(fg.pressed.count(), 1);

    // Stopped: background hotkeys take our own keys again, and nothing else.
    manager.setNativeEventEnabled(false);
    EXPECT_FALSE(manager.nativeEventEnabled());
    ASSERT_TRUE(other.focus());
    ASSERT_TRUE(xdotool({"key", "ctrl+shift+F5"}));
    ASSERT_TRUE(focusOurs());
    ASSERT_TRUE(xdotool({"key", "ctrl+shift+F5"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fg.released.count() == 2; }, timeoutMs));
    settle();
    EXPECT_EQ(bg.pressed.count(), 3);
    EXPECT_EQ(fg.pressed.count(), 2);
}

// A key that an open list of ours takes goes to the list first, and the capture, which sees the
// same press, follows what became of it there: the key is a hotkey of neither source, while one
// the list leaves fires each of its hotkeys once.
TEST_F(X11CaptureTest, AKeyAnOpenListTakesIsAHotkeyOfNeitherSource)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Controls.Basic
        Window {
            x: 0; y: 0; width: 200; height: 200; visible: true
            property alias combo: combo
            ComboBox { id: combo; model: ["a", "b", "c"] }
        })",
                      QUrl());
    const std::unique_ptr<QObject> root(component.create());
    auto* quick = qobject_cast<QQuickWindow*>(root.get());
    ASSERT_NE(quick, nullptr) << component.errorString().toStdString();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(quick, timeoutMs));
    other.give(xcb_window_t(quick->winId()));
    ASSERT_TRUE(QTest::qWaitForWindowActive(quick, timeoutMs));
    auto* combo = root->property("combo").value<QQuickItem*>();
    combo->forceActiveFocus();
    QObject* list = combo->property("popup").value<QObject*>();
    QMetaObject::invokeMethod(list, "open");
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->property("opened").toBool(); }, timeoutMs));

    HotkeysManager manager(nullptr);
    manager.setNativeEventEnabled(true);
    ASSERT_TRUE(manager.nativeEventEnabled());
    QObject owner;
    Hotkey* downAnywhere = manager.create(QKeyCombination(Qt::Key_Down), &owner);
    Hotkey* downHere = manager.create(QKeyCombination(Qt::Key_Down), &owner);
    downHere->setBackgroundEnabled(false);
    Hotkey* leftAnywhere = manager.create(QKeyCombination(Qt::Key_F8), &owner);
    Hotkey* leftHere = manager.create(QKeyCombination(Qt::Key_F8), &owner);
    leftHere->setBackgroundEnabled(false);
    Spies bgDown(downAnywhere), fgDown(downHere), bgLeft(leftAnywhere), fgLeft(leftHere);

    ASSERT_TRUE(xdotool({"key", "Down", "F8"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bgLeft.released.count() == 1 && fgLeft.released.count() == 1; },
                                timeoutMs))
        << "F8, which the list leaves, fired " << bgLeft.pressed.count() << " times from the capture and "
        << fgLeft.pressed.count() << " from the window";
    settle();
    EXPECT_EQ(bgLeft.pressed.count(), 1);
    EXPECT_EQ(fgLeft.pressed.count(), 1);
    EXPECT_EQ(bgDown.pressed.count(), 0) << "the capture reported the list's key";
    EXPECT_EQ(fgDown.pressed.count(), 0) << "the window reported the list's key";
    EXPECT_EQ(combo->property("highlightedIndex").toInt(), 1) << "the list got Down";
}

// Every report of a key source as "+key" or "-key".
QStringList* record(KeyEvent::KeyEventHandler* handler, QObject* context)
{
    auto* lines = new QStringList;
    QObject::connect(context, &QObject::destroyed, [lines] { delete lines; });
    QObject::connect(handler, &KeyEvent::KeyEventHandler::keyPressed, context,
                     [lines](Qt::Key key, QEvent*) { *lines << "+" + QKeySequence(key).toString(); });
    QObject::connect(handler, &KeyEvent::KeyEventHandler::keyReleased, context,
                     [lines](Qt::Key key, QEvent*) { *lines << "-" + QKeySequence(key).toString(); });
    return lines;
}

TEST_F(X11CaptureTest, TheCaptureFoldsBothShiftKeysAndRepeats)
{
    KeyEvent::KeyEventManager manager(nullptr);
    ASSERT_TRUE(manager.startNativeEvent());
    QObject context;
    QStringList* lines = record(manager.nativeKeyEventHandler(), &context);
    ASSERT_TRUE(other.focus());
    ASSERT_TRUE(
        xdotool({"keydown", "Shift_L", "keydown", "Shift_R", "keyup", "Shift_L", "keyup", "Shift_R"}));
    // Held past the server's auto-repeat delay (660 ms), so that repeated presses arrive.
    ASSERT_TRUE(xdotool({"keydown", "a", "sleep", "1.2", "keyup", "a"}));
    ASSERT_TRUE(xdotool({"keydown", "super", "keydown", "F7", "keyup", "F7", "keyup", "super"}));
    const QStringList expected{"+Shift", "-Shift", "+A", "-A", "+Meta", "+F7", "-F7", "-Meta"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return lines->size() >= expected.size(); }, timeoutMs));
    settle();
    EXPECT_EQ(*lines, expected);
}

TEST_F(X11CaptureTest, FocusLostToAnotherClientReleasesHeldKeys)
{
    KeyEvent::KeyEventManager manager(nullptr);
    QSignalSpy released(manager.defaultKeyEventHandler(), &KeyEvent::KeyEventHandler::keyReleased);
    QObject context;
    QStringList* lines = record(manager.defaultKeyEventHandler(), &context);
    ASSERT_TRUE(xdotool({"keydown", "shift", "keydown", "1"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return lines->size() == 2; }, timeoutMs));
    EXPECT_EQ(*lines, (QStringList{"+Shift", "+1"})) << "Shift+1 counts as 1";

    ASSERT_TRUE(other.focus());
    ASSERT_TRUE(QTest::qWaitFor([&] { return released.count() == 2; }, timeoutMs));
    const QStringList after = lines->mid(2);
    EXPECT_TRUE(after.contains("-Shift") && after.contains("-1")) << after.join(' ').toStdString();
    EXPECT_NE(released[0][1].value<QEvent*>(), nullptr) << "the focus event comes along";
    ASSERT_TRUE(xdotool({"keyup", "1", "keyup", "shift"}));
    settle();
    EXPECT_EQ(lines->size(), 4);
}

TEST_F(X11CaptureTest, ALostConnectionStopsTheCaptureWithAWarning)
{
    // An X server of the test's own that it can take away: the capture records there, since it
    // follows DISPLAY, while the application stays on the test's display.
    vevo::testsupport::PrivateXServer server;
    ASSERT_FALSE(server.display().isEmpty());
    const QByteArray ours = qgetenv("DISPLAY");
    qputenv("DISPLAY", server.display());
    HotkeysManager manager(nullptr);
    manager.setNativeEventEnabled(true);
    qputenv("DISPLAY", ours);
    ASSERT_TRUE(manager.nativeEventEnabled());

    vevo::testsupport::LogCapture log;
    QSignalSpy enabled(&manager, &HotkeysManager::nativeEventEnabledChanged);
    server.kill();
    ASSERT_TRUE(QTest::qWaitFor([&] { return enabled.count() == 1; }, timeoutMs));
    EXPECT_FALSE(enabled[0][0].toBool());
    EXPECT_FALSE(manager.nativeEventEnabled());
    EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("The key capture lost its X connection")));

    // Background hotkeys take the application's own keys from now on.
    QObject owner;
    Hotkey* background = manager.create(Qt::CTRL | Qt::Key_G, &owner);
    Spies bg(background);
    ASSERT_TRUE(xdotool({"key", "ctrl+g"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bg.released.count() == 1; }, timeoutMs));
    EXPECT_EQ(bg.pressed.count(), 1);
}

} // namespace
} // namespace x11capturetest
