// The system-wide key capture on a real X server, with keys typed through XTEST (xdotool): the
// test's own window and the window of a second X client take the focus in turn. Each run has a
// server of its own (private_display.sh), so no other test's windows see these keys.

#include "scene/hotkeys_manager.hpp"
#include "scene/key_event.hpp"
#include "scene/x11_key_event.hpp"

#include <vevo/testsupport/log_capture.hpp>

#include <QGuiApplication>
#include <QProcess>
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

// An X server of the test's own that it can take away: the capture records there, since it
// follows DISPLAY, while the application stays on the test's display.
class ServerToLose
{
public:
    ServerToLose()
    {
        m_server.start(QStringLiteral("Xvfb"),
                       {"-displayfd", "1", "-screen", "0", "320x240x24", "-nolisten", "tcp"});
        if (!m_server.waitForStarted(timeoutMs))
            return;
        while (!m_server.canReadLine() && m_server.waitForReadyRead(timeoutMs))
        {
        }
        m_display = ":" + m_server.readLine().trimmed();
    }
    ~ServerToLose()
    {
        m_server.kill();
        m_server.waitForFinished(timeoutMs);
    }
    QByteArray display() const { return m_display; }
    void kill()
    {
        m_server.kill();
        m_server.waitForFinished(timeoutMs);
    }

private:
    QProcess m_server;
    QByteArray m_display;
};

TEST_F(X11CaptureTest, ALostConnectionStopsTheCaptureWithAWarning)
{
    ServerToLose server;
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
