// The tool windows of the signed-in first window on a laptop's 1366 x 768 screen, where the main
// window fills the screen: under a window manager, a tool window stays above the main window it
// belongs to when a person clicks on the main window; a window's shortcut, typed on the X server,
// opens the window its button opens, the background window with its list; a question the main
// window asks (the save question, the reset question, the question whether to leave a room on the
// relay stand-in) holds the whole program until it is answered: it stands above the tool windows
// whatever is clicked or raised, and no window takes a click or a key meanwhile; the tracking
// menu, its lists, the buttons' names and the message area show above a tool window that lies
// across their place, a failure told there stays until its cross is clicked, and neither the
// message area nor the buttons' names take the keys from a window a person types in, nor a click
// on what lies under them; the notes on modifying models close with Escape; and a key field of the
// shortcut table stops recording on a click elsewhere and on Escape.
#include "app_environment.hpp"
#include "collaboration/collaboration_manager.hpp"
#include "desktop_window_fixture.hpp"
#include "develop/dialogs.hpp"
#include "qml/common/library_contexts.hpp"
#include "scene/hotkeys_manager.hpp"
#include "settings/settings.hpp"
#include "settings/settings_file_notices.hpp"

#include "relay_room.hpp"

#include <framework/pipeline/vevo_settings.hpp>
#include <vevo/testsupport/patience.hpp>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

using namespace Tavrin::Selvo;
using namespace Tavrin::Selvo::Vevo;
using namespace Tavrin::Selvo::Vevo::Testing;
using vevo::testsupport::windowPatienceMs;

namespace
{

// What the X server tells the test process: the presses of a pointer button on one of its windows,
// and each time the window manager writes its stacking of the desktop's windows anew on the root
// window. The window manager takes each press on a client first: once the client gets it, the
// manager has handled it (raised the window, given it the keys) and written the stacking that
// follows. A window that a modal window blocks gets the press as any other, and Qt drops it there.
// The presses come as events of the X Input extension where Qt asks for those, else as core events.
class XEvents : public QAbstractNativeEventFilter
{
public:
    explicit XEvents(const QWindow* window) : m_window(xcb_window_t(window->winId()))
    {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
        if (connection)
        {
            constexpr char extension[] = "XInputExtension";
            xcb_query_extension_reply_t* input = xcb_query_extension_reply(
                connection, xcb_query_extension(connection, sizeof(extension) - 1, extension), nullptr);
            m_input = input && input->present ? input->major_opcode : 0;
            std::free(input);
            constexpr char stacking[] = "_NET_CLIENT_LIST_STACKING";
            xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, 0, sizeof(stacking) - 1, stacking), nullptr);
            m_stacking = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
            std::free(atom);
        }
        qApp->installNativeEventFilter(this);
    }
    ~XEvents() override { qApp->removeNativeEventFilter(this); }
    XEvents(const XEvents&) = delete;
    XEvents& operator=(const XEvents&) = delete;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const int kind = event->response_type & 0x7f;
        if (kind == XCB_BUTTON_PRESS &&
            reinterpret_cast<const xcb_button_press_event_t*>(event)->event == m_window)
            ++presses;
        if (kind == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == m_stacking)
            ++restacks;
        if (kind == XCB_GE_GENERIC && m_input != 0 &&
            reinterpret_cast<const xcb_ge_generic_event_t*>(event)->extension == m_input)
        {
            // An input device event: its type at byte 8, the window it is for at byte 24 (XI 2).
            const auto* bytes = reinterpret_cast<const uchar*>(event);
            quint16 eventType = 0;
            xcb_window_t window = 0;
            std::memcpy(&eventType, bytes + 8, sizeof(eventType));
            std::memcpy(&window, bytes + 24, sizeof(window));
            constexpr quint16 buttonPress = 4;
            if (eventType == buttonPress && window == m_window)
                ++presses;
        }
        return false;
    }

    int presses = 0;
    int restacks = 0;

private:
    xcb_window_t m_window;
    quint8 m_input = 0;
    xcb_atom_t m_stacking = XCB_ATOM_NONE;
};

// Counts the releases of one key that reach a window of the test process.
class KeyReleases : public QObject
{
public:
    explicit KeyReleases(int key) : m_key(key) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyRelease && watched->isWindowType() &&
            static_cast<QKeyEvent*>(event)->key() == m_key)
            ++count;
        return false;
    }

    int count = 0;

private:
    int m_key;
};

bool isInsideOf(const QQuickItem* item, const QQuickItem* ancestor)
{
    for (const QQuickItem* at = item; at; at = at->parentItem())
    {
        if (at == ancestor)
            return true;
    }
    return false;
}

// Where a click into `tool` goes, off `other`: near the foot of its content, where the window
// manager raises the window above its siblings as it gives it the keys.
QPoint insideOf(const QWindow* tool, const QWindow* other)
{
    const QRect inside = tool->geometry();
    const int y = inside.bottom() - 6;
    for (int x = inside.left() + 6; x < inside.right() - 6; x += 20)
    {
        if (!other->frameGeometry().contains(QPoint(x, y)))
            return {x, y};
    }
    return {};
}

// A person's click at a point of the window `tool`, once the window manager has handled it and the
// window got it; whether it did.
bool clickedInto(const QWindow* tool, const QPoint& at)
{
    XEvents seen(tool);
    return !at.isNull() && clickAt(at) && QTest::qWaitFor([&] { return seen.presses > 0; }, windowPatienceMs);
}

// A person's click into the tool window beside the question shown in `asked`, near the foot of
// its content, where the window manager raises the tool window; whether the click reached it.
bool clickIntoBeside(const QWindow* tool, const QWindow* asked)
{
    return clickedInto(tool, insideOf(tool, asked));
}

// The switch of that name in the window once it shows, can be clicked and stands still; null when
// it does not come.
QQuickItem* settledSwitch(QQuickWindow* window, const QString& name)
{
    QQuickItem* found = nullptr;
    const bool shown = QTest::qWaitFor(
        [&]
        {
            found = shownItemNamed(window, name);
            return found && found->isEnabled() && found->width() > 0;
        },
        windowPatienceMs);
    return shown && vevo::testsupport::waitUntilStill(found) ? found : nullptr;
}

// The tool window moved to `laid` as a person drags it, until `there` holds:
// the move is asked again while a window manager that is still placing the window puts it back.
bool laidAt(const QWindow* tool, const QPoint& laid, const std::function<bool()>& there)
{
    return QTest::qWaitFor(
        [&]
        {
            if (there())
                return true;
            xdotool({QStringLiteral("windowmove"), QString::number(tool->winId()), QString::number(laid.x()),
                     QString::number(laid.y())});
            return QTest::qWaitFor(there, 1000);
        },
        windowPatienceMs);
}

} // namespace

class ToolWindowTest : public DesktopWindowTest
{
protected:
    // The main window has the keys from the X server, as after a person's click on it.
    bool focusMain()
    {
        window->requestActivate();
        return QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == window; }, windowPatienceMs);
    }

    // A point of the main window's canvas off the tool window and the main window's buttons; null
    // where the tool window covers the whole canvas.
    QPoint canvasBeside(const QWindow* tool) const
    {
        const QRect frame = tool->frameGeometry();
        const QRect main = window->geometry();
        const QList<QRect> columns = buttonColumns();
        for (int y = main.bottom() - 40; y > main.top() + 60; y -= 40)
        {
            for (int x = main.left() + 120; x < main.right() - 120; x += 40)
            {
                const QPoint point(x, y);
                if (!frame.adjusted(-10, -10, 10, 10).contains(point) &&
                    std::none_of(columns.cbegin(), columns.cend(),
                                 [&](const QRect& column)
                                 { return column.adjusted(-10, -10, 10, 10).contains(point); }))
                    return point;
            }
        }
        return {};
    }

    // A copy of the character in folder, added to the scene with its settings marked edited, once
    // the main window knows the scene holds a model of its own; its settings go to edited.
    void addEditedModel(const QTemporaryDir& folder, QPointer<Framework::VevoSettings>& edited)
    {
        ASSERT_TRUE(folder.isValid());
        const QString file =
            AppEnvironment::copySampleAs(folder.filePath(QStringLiteral("Edited")), QStringLiteral("Edited"));
        auto added = hub->currentScene()->addModel(QUrl::fromLocalFile(file));
        ASSERT_TRUE(added.has_value());
        edited = added.value()->vevoSettings();
        edited->setEdited(true);
        auto* context = window->property("mainCtx").value<QObject*>();
        ASSERT_NE(context, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([context] { return context->property("hasLocalModel").toBool(); },
                                    windowPatienceMs));
    }

    // A person's click on the main window's canvas beside the tool window, which gives the main
    // window the keys.
    bool clickMainBeside(const QWindow* tool)
    {
        const QPoint at = canvasBeside(tool);
        return !at.isNull() && clickAt(at) &&
               QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == window; }, windowPatienceMs);
    }
};

// A click on the main window's canvas beside an open tool window gives the main window the keys and
// leaves the tool window above it, where it stays in sight.
TEST_F(ToolWindowTest, AClickOnTheMainWindowLeavesAnOpenToolWindowAboveIt)
{
    QQuickWindow* tool = openFromButton(QStringLiteral("backgroundButton"));
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([tool] { return tool->frameMargins().top() > 0; }, windowPatienceMs))
        << "the window manager did not frame the tool window";
    ASSERT_TRUE(QTest::qWaitFor([tool] { return QGuiApplication::focusWindow() == tool; }, windowPatienceMs));
    const QPoint at = canvasBeside(tool);
    ASSERT_FALSE(at.isNull()) << "the tool window covers the whole canvas";
    ASSERT_TRUE(clickAt(at));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == window; }, windowPatienceMs))
        << "the click did not reach the main window";
    const auto above = [&]
    {
        const QList<WId> order = stacking();
        return order.contains(window->winId()) &&
               order.indexOf(tool->winId()) > order.indexOf(window->winId());
    };
    // The window manager raised what it raises with the click it gave the main window.
    EXPECT_TRUE(above()) << "the main window lies over the tool window";
    EXPECT_TRUE(tool->isExposed());
}

// The background window's shortcut typed on the X server opens the window the ▧ button opens: it
// lists the library's backgrounds, and the button then shows the same window with the same list.
TEST_F(ToolWindowTest, TheBackgroundWindowByItsShortcutListsTheBackgrounds)
{
    QAbstractItemModel* library =
        gui->backgroundContext() ? gui->backgroundContext()->property("list").value<QAbstractItemModel*>()
                                 : nullptr;
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([library] { return library->rowCount() > 0; }, windowPatienceMs))
        << "the library lists no background to show";
    hub->settings()->setOpenBackgroundWindowKey(QStringLiteral("Ctrl+Shift+B"));
    ASSERT_TRUE(focusMain());
    const QList<QQuickWindow*> before = shownWindows();
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+b")}));
    QQuickWindow* shown = newWindow(before);
    ASSERT_NE(shown, nullptr) << "the shortcut opened no window";
    ASSERT_EQ(shown->objectName().toStdString(), "backgroundWindow");
    const auto rowsShown = [shown, library]
    {
        auto* view = findItem(shown->contentItem(), QStringLiteral("backgroundListView"));
        return view && view->property("count").toInt() == library->rowCount();
    };
    EXPECT_TRUE(QTest::qWaitFor(rowsShown, windowPatienceMs))
        << "the window opened by its shortcut lists nothing";
    EXPECT_EQ(shown->property("mainView").value<QObject*>(), contents) << "the window shows no background";
    shown->close();
    ASSERT_TRUE(QTest::qWaitFor([shown] { return !shown->isVisible(); }, windowPatienceMs));

    QQuickWindow* again = openFromButton(QStringLiteral("backgroundButton"));
    ASSERT_EQ(again, shown);
    EXPECT_TRUE(QTest::qWaitFor(rowsShown, windowPatienceMs)) << "the button's window lists nothing";
}

namespace
{

// How a case brings up the main window's question.
enum class Asked
{
    // The main window's close button while a model's settings hold an edit: "Confirm save".
    SaveOnClosing,
    // Escape, the reset shortcut, typed on the main window: "Reset position, …".
    Reset,
};

struct HeldCase
{
    const char* name;
    Asked asked;
};

} // namespace

class HeldQuestionTest : public ToolWindowTest, public ::testing::WithParamInterface<HeldCase>
{
};

// A question of the main window holds the whole program until it is answered, as a message box
// does, beside the effect window opened before it: three clicks into the effect window, on its
// colour correction switch, leave the question above the effect window, whole in sight and with the
// keys, and the switch as it was; so do another scene's main window opened meanwhile and each window
// raised by another program (`xdotool windowraise`), and a Space typed then switches nothing. A box
// that tells a failure meanwhile stands above the question until its OK is clicked. The question's
// own button, clicked, answers it (Cancel for the save question: the main window stays, its edit kept), and
// the switch then takes a click again.
TEST_P(HeldQuestionTest, TheQuestionStaysAboveTheEffectWindowAndNoWindowTakesAClickUntilAnswered)
{
    const Asked asked = GetParam().asked;
    QPointer<Framework::VevoSettings> edited;
    QTemporaryDir folder;
    if (asked == Asked::SaveOnClosing)
    {
        addEditedModel(folder, edited);
        if (HasFatalFailure())
            return;
    }
    // The notes on modifying models, which the effect window's button also opens, ticked away before.
    contents->setProperty("modelCopyrightHelpDisabled", true);
    QQuickWindow* effects = openFromButton(QStringLiteral("effectButton"));
    ASSERT_NE(effects, nullptr);
    ASSERT_EQ(effects->objectName().toStdString(), "effectWindow");
    ASSERT_TRUE(QTest::qWaitFor([effects] { return effects->frameMargins().top() > 0; }, windowPatienceMs));
    QQuickItem* toggle = settledSwitch(effects, QStringLiteral("colorCorrectionSwitch"));
    ASSERT_NE(toggle, nullptr) << "the effect window shows no colour correction switch";
    const bool before = toggle->property("checked").toBool();

    QObject* question = nullptr;
    if (asked == Asked::SaveOnClosing)
    {
        QQuickItem* close = findItem(window->contentItem(), QStringLiteral("closeButton"));
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(clickAt(middleOnScreen(close)));
        question = window->findChild<QObject*>(QStringLiteral("singleSaveCheckWindow"));
    }
    else
    {
        ASSERT_TRUE(clickMainBeside(effects));
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        question = window->findChild<QObject*>(QStringLiteral("resetModelDialog"));
    }
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([question] { return question->property("opened").toBool(); }, windowPatienceMs))
        << "nothing was asked";
    auto* shown = question->property("host").value<QQuickWindow*>();
    ASSERT_NE(shown, nullptr);
    // Above the effect window (and every other window shown), wholly in sight, with the keys.
    QList<QWindow*> others{effects};
    const auto held = [&]
    {
        return shown->isExposed() && QGuiApplication::focusWindow() == shown &&
               std::all_of(others.cbegin(), others.cend(),
                           [&](const QWindow* other) { return stackedAbove(shown, other); }) &&
               drawnOnTheScreen(shown);
    };
    ASSERT_TRUE(QTest::qWaitFor(held, windowPatienceMs))
        << "the question did not settle above the effect window";
    QQuickItem* answer = questionButton(question, asked == Asked::SaveOnClosing ? QStringLiteral("Cancel")
                                                                                : QStringLiteral("OK"));
    ASSERT_NE(answer, nullptr);
    ASSERT_TRUE(vevo::testsupport::waitUntilStill(answer)) << "the question does not stand still";

    // On the switch's text, off the question, which may lie over the switch's left.
    const QPoint onSwitch =
        toggle->mapToGlobal(QPointF(toggle->width() - 10, toggle->height() / 2)).toPoint();
    ASSERT_FALSE(shown->frameGeometry().contains(onSwitch));
    for (int click = 1; click <= 3; ++click)
    {
        SCOPED_TRACE(testing::Message() << "click " << click << " into the effect window");
        ASSERT_TRUE(clickedInto(effects, onSwitch)) << "the click did not reach the effect window";
        EXPECT_TRUE(QTest::qWaitFor(held, windowPatienceMs))
            << "the question lies under the effect window, or lost the keys to it";
        EXPECT_EQ(toggle->property("checked").toBool(), before)
            << "the click switched the effect window's switch";
        ASSERT_TRUE(question->property("visible").toBool()) << "the click put the question away";
    }
    // Another scene's main window, opened meanwhile (its window belongs to no other), and then each
    // window raised by another program: the window manager stacks them anew, and the question goes
    // above them again.
    hub->addScene();
    QQuickWindow* second = rootWindow(engine, windowName(*hub, 1));
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([second] { return second->isExposed(); }, windowPatienceMs));
    others << second;
    EXPECT_TRUE(QTest::qWaitFor(held, windowPatienceMs)) << "the new window covers the question";
    for (QWindow* raised : QList<QWindow*>{effects, second})
    {
        SCOPED_TRACE(raised->objectName().toStdString() + " raised by another program");
        XEvents seen(raised);
        ASSERT_TRUE(xdotool({QStringLiteral("windowraise"), QString::number(raised->winId())}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen.restacks > 0; }, windowPatienceMs))
            << "the window manager did not restack the windows";
        EXPECT_TRUE(QTest::qWaitFor(held, windowPatienceMs)) << "the raised window covers the question";
    }
    second->close();
    ASSERT_TRUE(QTest::qWaitFor([second] { return !second->isVisible(); }, windowPatienceMs));
    others.removeAll(second);
    {
        // A failure told meanwhile, in one of the program's boxes, which are modal too: the box
        // stands above the question, also after a click into the effect window, and once its OK
        // is clicked the question holds the program again.
        const QPointer<QMessageBox> box =
            QtEx::showWarningBox(QStringLiteral("Error"), QStringLiteral("Told while the question waits"));
        ASSERT_TRUE(box);
        const auto boxOnTop = [&]
        {
            QWindow* boxWindow = box ? box->windowHandle() : nullptr;
            return boxWindow && boxWindow->isExposed() && QGuiApplication::focusWindow() == boxWindow &&
                   stackedAbove(boxWindow, shown);
        };
        ASSERT_TRUE(QTest::qWaitFor(boxOnTop, windowPatienceMs)) << "the box came under the question";
        {
            // The window manager raises the effect window at the click, maybe only after the press
            // reached it: what is on top is looked at once it has restacked.
            XEvents seen(effects);
            ASSERT_TRUE(clickedInto(effects, onSwitch));
            ASSERT_TRUE(QTest::qWaitFor([&] { return seen.restacks > 0; }, windowPatienceMs))
                << "the window manager did not restack the windows";
        }
        EXPECT_TRUE(QTest::qWaitFor(boxOnTop, windowPatienceMs)) << "the question went over the box";
        ASSERT_TRUE(QTest::qWaitFor([&] { return box && stackedAbove(box->windowHandle(), effects); },
                                    windowPatienceMs))
            << "the effect window stayed over the box";
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        ASSERT_NE(ok, nullptr);
        ASSERT_TRUE(clickedInto(box->windowHandle(), ok->mapToGlobal(ok->rect().center())))
            << "the click meant for OK reached another window";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !box || !box->isVisible(); }, windowPatienceMs))
            << "the click on OK left the box";
        EXPECT_TRUE(QTest::qWaitFor(held, windowPatienceMs)) << "the question lost the program after the box";
        EXPECT_EQ(toggle->property("checked").toBool(), before);
    }
    {
        // The keys go to the question, not to the switch the clicks fell on.
        KeyReleases spaces(Qt::Key_Space);
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("space")}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return spaces.count > 0; }, windowPatienceMs));
        EXPECT_EQ(toggle->property("checked").toBool(), before) << "a Space reached the effect window";
        EXPECT_TRUE(question->property("visible").toBool());
    }

    ASSERT_TRUE(QTest::qWaitFor(held, windowPatienceMs));
    ASSERT_TRUE(clickAt(middleOnScreen(answer)));
    EXPECT_TRUE(
        QTest::qWaitFor([question] { return !question->property("visible").toBool(); }, windowPatienceMs))
        << "the click on the question's button did not reach it";
    if (asked == Asked::SaveOnClosing)
    {
        EXPECT_TRUE(window->isVisible()) << "Cancel closed the main window";
        ASSERT_TRUE(edited);
        EXPECT_TRUE(edited->isEdited());
    }
    // Answered, the program takes clicks again.
    ASSERT_TRUE(clickedInto(effects, onSwitch));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return toggle->property("checked").toBool() != before; }, windowPatienceMs))
        << "the switch takes no click after the answer";
}

INSTANTIATE_TEST_SUITE_P(Questions, HeldQuestionTest,
                         ::testing::Values(HeldCase{"SaveOnClosing", Asked::SaveOnClosing},
                                           HeldCase{"Reset", Asked::Reset}),
                         [](const ::testing::TestParamInfo<HeldCase>& info) { return info.param.name; });

namespace
{

// A key typed on the question, once Tab has moved the focus to a control, and what answers it.
struct KeyCase
{
    const char* name;
    // The auto-fill question of a sign-in typed into the sign-in page, else the reset question.
    bool autoFill;
    // The text of the button or check box that Tab moves the focus to first, or empty for none.
    const char* focused;
    const char* key;
    // Whether the question was accepted, else rejected.
    bool accepted;
};

} // namespace

class QuestionKeyTest : public ToolWindowTest, public ::testing::WithParamInterface<KeyCase>
{
protected:
    QuestionKeyTest() { service->typed = GetParam().autoFill; }
};

// As a message box does, a question of the main window answers Return and Enter with the focused
// button, or with its default one (its button that accepts) while the focus is on none or on a
// check box, and Escape with its cancel: the auto-fill question after a sign-in typed into the
// sign-in page (its answer kept in the settings), and the reset question that Escape asks, whose
// "Do not show next time" box Return leaves as it was.
TEST_P(QuestionKeyTest, ReturnAndEnterPressTheFocusedOrTheDefaultButtonAndEscapeCancels)
{
    const KeyCase& typed = GetParam();
    QObject* question = nullptr;
    if (typed.autoFill)
    {
        question = window->findChild<QObject*>(QStringLiteral("savePasswordDialog"));
    }
    else
    {
        ASSERT_TRUE(focusMain());
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        question = window->findChild<QObject*>(QStringLiteral("resetModelDialog"));
    }
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([question] { return question->property("opened").toBool(); }, windowPatienceMs))
        << "nothing was asked";
    auto* asked = question->property("host").value<QQuickWindow*>();
    ASSERT_NE(asked, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([asked] { return QGuiApplication::focusWindow() == asked; }, windowPatienceMs))
        << "the question came without the keys";
    QSignalSpy accepted(question, SIGNAL(accepted()));
    QSignalSpy rejected(question, SIGNAL(rejected()));
    QObject* box = question->findChild<QObject*>(QStringLiteral("dontAskAgain"));

    const auto focusedText = [asked]
    {
        const QQuickItem* focus = asked->activeFocusItem();
        return focus && focus->inherits("QQuickAbstractButton") ? focus->property("text").toString()
                                                                : QString();
    };
    // Tab, as a person presses it until the focus frame stands on the control.
    const QString wanted = QLatin1String(typed.focused);
    for (int tab = 0; tab < 6 && focusedText() != wanted; ++tab)
    {
        const QString before = focusedText();
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Tab")}));
        ASSERT_TRUE(QTest::qWaitFor([&] { return focusedText() != before; }, windowPatienceMs))
            << "Tab left the focus on \"" << before.toStdString() << "\"";
    }
    ASSERT_EQ(focusedText(), wanted);
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QLatin1String(typed.key)}));
    ASSERT_TRUE(
        QTest::qWaitFor([question] { return !question->property("visible").toBool(); }, windowPatienceMs))
        << typed.key << " left the question open";
    EXPECT_EQ(accepted.count(), typed.accepted ? 1 : 0);
    EXPECT_EQ(rejected.count(), typed.accepted ? 0 : 1);
    if (typed.autoFill)
    {
        EXPECT_EQ(hub->settings()->savePasswordEnabled(), typed.accepted ? 1 : 0);
    }
    if (box)
    {
        EXPECT_FALSE(box->property("checked").toBool()) << "Return ticked the box it stood on";
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, QuestionKeyTest,
                         ::testing::Values(KeyCase{"Return", true, "", "Return", true},
                                           KeyCase{"ReturnOnYes", true, "Yes", "Return", true},
                                           KeyCase{"ReturnOnNo", true, "No", "Return", false},
                                           KeyCase{"KeypadEnter", true, "", "KP_Enter", true},
                                           KeyCase{"Escape", true, "", "Escape", false},
                                           KeyCase{"ReturnOnTheCheckBox", false, "Do not show next time",
                                                   "Return", true},
                                           KeyCase{"ReturnOnCancel", false, "Cancel", "Return", false}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// Another program destroys the main window's X window (`xdotool windowclose`) while a model's
// settings hold an edit and the background window is open: the close that follows asks "Confirm
// save" over the main window, which is made again with the background window; Cancel, clicked,
// leaves the main window shown and drawing, edit and all, where its close button asks again, and
// "Do not save" then closes it.
TEST_F(ToolWindowTest, AMainWindowWhoseXWindowAnotherProgramDestroyedIsMadeAgainWhenItsCloseIsCancelled)
{
    QTemporaryDir folder;
    QPointer<Framework::VevoSettings> edited;
    addEditedModel(folder, edited);
    if (HasFatalFailure())
        return;
    QObject* question = window->findChild<QObject*>(QStringLiteral("singleSaveCheckWindow"));
    ASSERT_NE(question, nullptr);
    auto* shown = question->property("host").value<QQuickWindow*>();
    ASSERT_NE(shown, nullptr);
    QQuickWindow* backgrounds = openFromButton(QStringLiteral("backgroundButton"));
    ASSERT_NE(backgrounds, nullptr);
    const QPointer<QQuickWindow> main = window;
    QSignalSpy closed(window, SIGNAL(closed()));

    const WId destroyed = window->winId();
    ASSERT_TRUE(xdotool({QStringLiteral("windowclose"), QString::number(destroyed)}));
    ASSERT_TRUE(
        QTest::qWaitFor([question] { return question->property("opened").toBool(); }, windowPatienceMs))
        << "the close asked nothing";
    // Over a main window of a new X window, both in sight.
    const auto madeAgain = [&]
    {
        return main && main->isVisible() && main->handle() && main->winId() != destroyed &&
               main->isExposed() && shown->isExposed() && stackedAbove(shown, main) &&
               drawnOnTheScreen(shown);
    };
    ASSERT_TRUE(QTest::qWaitFor(madeAgain, windowPatienceMs))
        << "the main window was not made again: shown " << (main && main->isVisible()) << ", new X window "
        << (main && main->handle() && main->winId() != destroyed) << ", exposed "
        << (main && main->isExposed()) << ", question exposed " << shown->isExposed() << ", question above "
        << (main && stackedAbove(shown, main)) << ", question in sight " << drawnOnTheScreen(shown);
    EXPECT_TRUE(QTest::qWaitFor(
        [backgrounds] { return backgrounds->isVisible() && backgrounds->isExposed(); }, windowPatienceMs))
        << "the background window did not come back with the main window";
    QQuickItem* cancel = questionButton(question, QStringLiteral("Cancel"));
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(vevo::testsupport::waitUntilStill(cancel));
    ASSERT_TRUE(clickAt(middleOnScreen(cancel)));
    ASSERT_TRUE(
        QTest::qWaitFor([question] { return !question->property("visible").toBool(); }, windowPatienceMs))
        << "the click on Cancel did not reach the question";

    // The main window stays, drawing, with its edit, under the background window, which is then
    // closed.
    ASSERT_TRUE(main && main->isVisible()) << "Cancel left no main window";
    EXPECT_EQ(closed.count(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return stackedAbove(backgrounds, main); }, windowPatienceMs));
    backgrounds->close();
    ASSERT_TRUE(QTest::qWaitFor([backgrounds] { return !backgrounds->isVisible(); }, windowPatienceMs));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return main->isExposed() && drawnOnTheScreen(main); }, windowPatienceMs))
        << "the main window is not in sight";
    ASSERT_TRUE(edited);
    EXPECT_TRUE(edited->isEdited());
    // It takes clicks: its close button asks again, and "Do not save" closes it.
    QQuickItem* close = findItem(main->contentItem(), QStringLiteral("closeButton"));
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(clickAt(middleOnScreen(close)));
    ASSERT_TRUE(
        QTest::qWaitFor([question] { return question->property("opened").toBool(); }, windowPatienceMs))
        << "the close button of the main window made again asked nothing";
    QQuickItem* discard = questionButton(question, QStringLiteral("Do not save"));
    ASSERT_NE(discard, nullptr);
    ASSERT_TRUE(vevo::testsupport::waitUntilStill(discard));
    ASSERT_TRUE(clickAt(middleOnScreen(discard)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed.count() == 1; }, windowPatienceMs))
        << "Do not save did not close the main window";
}

// A person in a room of the relay stand-in, made with the room window (the collaboration button, a
// user name typed, "Send model data", "Create Room"), with the effect window opened over the room
// window and the background window over the main window's middle, closes the main window with its
// close button: "Leave collaboration room?" shows above every window of the program, where a click
// on its "Cancel" reaches it also after the effect window was laid across it and clicked into, and
// keeps the room and the main window; after the next close it shows whole above every window, and
// "Leave", clicked, leaves the room and closes the main window.
TEST_F(ToolWindowTest, TheLeaveRoomQuestionOfAClosingMainWindowStandsAboveEveryWindowAndIsAnsweredByClicks)
{
    Beam::Testing::RelayRoom relay;
    ASSERT_TRUE(relay.ready());
    CollaborationManager* collaboration = hub->collaborationManager();
    ASSERT_NE(collaboration, nullptr);
    // The room is left however the case ends, before its relay goes.
    const std::unique_ptr<CollaborationManager, void (*)(CollaborationManager*)> leftAtTheEnd(
        collaboration,
        [](CollaborationManager* manager)
        {
            if (manager->isCollaborating())
                manager->reset();
        });
    // The character the room is sent.
    ASSERT_TRUE(hub->currentScene()->addModel(sampleUrl()).has_value());
    const QPointer<QQuickWindow> scene = window;
    const auto typeIntoField = [](QQuickItem* field, const QString& text)
    {
        return clickAt(middleOnScreen(field)) &&
               QTest::qWaitFor([field] { return field->hasActiveFocus(); }, windowPatienceMs) &&
               xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")}) &&
               xdotool({QStringLiteral("type"), text}) &&
               QTest::qWaitFor([&] { return field->property("text").toString() == text; }, windowPatienceMs);
    };

    QQuickWindow* join = openFromButton(QStringLiteral("collaborationButton"));
    ASSERT_NE(join, nullptr) << "the collaboration button opened no window";
    ASSERT_TRUE(QTest::qWaitFor([join] { return QGuiApplication::focusWindow() == join; }, windowPatienceMs));
    QQuickItem* userName = findItem(join->contentItem(), QStringLiteral("userNameField"));
    QQuickItem* sendModel = findItem(join->contentItem(), QStringLiteral("sendModel"));
    QQuickItem* start = findItem(join->contentItem(), QStringLiteral("startButton"));
    ASSERT_TRUE(userName && sendModel && start);
    ASSERT_TRUE(vevo::testsupport::waitUntilStill(start));
    ASSERT_TRUE(typeIntoField(userName, QStringLiteral("cat")))
        << userName->property("text").toString().toStdString();
    ASSERT_TRUE(clickAt(middleOnScreen(sendModel)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sendModel->property("checked").toBool() && start->isEnabled(); },
                                windowPatienceMs))
        << "no character to send";
    const QList<QQuickWindow*> beforeRoom = shownWindows();
    ASSERT_TRUE(clickAt(middleOnScreen(start)));
    ASSERT_TRUE(
        QTest::qWaitFor([collaboration] { return collaboration->isCollaborating(); }, windowPatienceMs))
        << "no room came";
    QQuickWindow* room = newWindow(beforeRoom);
    ASSERT_NE(room, nullptr) << "no room window";
    ASSERT_EQ(room->title().toStdString(), "Room");
    ASSERT_TRUE(QTest::qWaitFor([room] { return room->frameMargins().top() > 0; }, windowPatienceMs));

    // The notes on modifying models, which the effect window's button also opens, ticked away before.
    contents->setProperty("modelCopyrightHelpDisabled", true);
    QQuickWindow* effects = openFromButton(QStringLiteral("effectButton"));
    ASSERT_NE(effects, nullptr);
    QQuickWindow* backgrounds = openFromButton(QStringLiteral("backgroundButton"));
    ASSERT_NE(backgrounds, nullptr);
    const QList<QQuickWindow*> tools{room, effects, backgrounds};
    for (QQuickWindow* tool : tools)
        ASSERT_TRUE(QTest::qWaitFor([tool] { return tool->frameMargins().top() > 0; }, windowPatienceMs));
    ASSERT_TRUE(effects->frameGeometry().intersects(room->frameGeometry()))
        << "the effect window does not lie over the room window";
    ASSERT_TRUE(QTest::qWaitFor([&] { return stackedAbove(effects, room); }, windowPatienceMs));

    // The window that shows the question's text, once it is drawn and stands still.
    const auto asked = [&]() -> QQuickWindow*
    {
        for (QWindow* shown : QGuiApplication::topLevelWindows())
        {
            auto* quick = qobject_cast<QQuickWindow*>(shown);
            if (!quick || !quick->isVisible())
                continue;
            for (QQuickItem* item : itemsOf(quick))
            {
                if (item->isVisible() && item->opacity() > 0 &&
                    item->property("text").toString().startsWith(QStringLiteral("Leave collaboration room?")))
                    return quick;
            }
        }
        return nullptr;
    };
    const auto askedInSight = [&]
    {
        QQuickWindow* question = asked();
        if (!question || !question->isExposed())
            return false;
        for (const QWindow* other : QList<const QWindow*>{window, room, effects, backgrounds})
        {
            if (other != question && !stackedAbove(question, other))
                return false;
        }
        return drawnOnTheScreen(question);
    };
    // The button of the question that reads `text`.
    const auto answer = [&](const QString& text) -> QQuickItem*
    {
        QQuickWindow* question = asked();
        if (!question)
            return nullptr;
        for (QQuickItem* item : itemsOf(question))
        {
            if (item->inherits("QQuickAbstractButton") && item->isVisible() &&
                item->property("text").toString() == text)
                return item;
        }
        return nullptr;
    };
    QQuickItem* close = findItem(window->contentItem(), QStringLiteral("closeButton"));
    ASSERT_NE(close, nullptr);

    ASSERT_TRUE(clickAt(middleOnScreen(close)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked() != nullptr && asked()->isExposed(); }, windowPatienceMs))
        << "the close asked nothing";
    QQuickItem* cancel = answer(QStringLiteral("Cancel"));
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(vevo::testsupport::waitUntilStill(cancel));
    // The effect window laid across the question's Cancel, as a person may have left it there, then
    // clicked into: a question under it could not be answered with a click.
    const QPoint cancelAt = middleOnScreen(cancel);
    const QRect free = effects->screen()->availableGeometry();
    const QSize frame = effects->frameGeometry().size();
    // As near the middle of the window as the screen lets it lie; the window manager keeps its
    // title bar on the screen.
    const auto within = [](int at, int low, int high) { return std::max(low, std::min(at, high)); };
    const QPoint laid(within(cancelAt.x() - frame.width() / 2, free.left(), free.right() - frame.width()),
                      within(cancelAt.y() - frame.height() / 2, free.top(), free.bottom() - frame.height()));
    const auto across = [&]
    { return effects->frameGeometry().adjusted(10, 10, -10, -10).contains(middleOnScreen(cancel)); };
    ASSERT_TRUE(laidAt(effects, laid, across)) << "the effect window did not move across the question";
    ASSERT_TRUE(clickIntoBeside(effects, asked())) << "the click did not reach the effect window";
    // The person clicks on Cancel once the question is back in sight, if it comes: the click is what
    // tells whether it could be answered.
    (void)QTest::qWaitFor([&] { return stackedAbove(asked(), effects) && drawnOnTheScreen(asked()); },
                          windowPatienceMs);
    ASSERT_TRUE(clickAt(middleOnScreen(cancel)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked() == nullptr; }, windowPatienceMs))
        << "the click on Cancel did not reach the question: it lay under the effect window";
    EXPECT_TRUE(scene && scene->isVisible()) << "Cancel closed the main window";
    EXPECT_TRUE(collaboration->isCollaborating()) << "Cancel left the room";
    EXPECT_TRUE(room->isVisible());
    ASSERT_TRUE(scene);

    ASSERT_TRUE(clickAt(middleOnScreen(close)));
    // Above every window of the program, whole, however they lie.
    ASSERT_TRUE(QTest::qWaitFor(askedInSight, windowPatienceMs)) << "the second close asked nothing in sight";
    QQuickItem* leave = answer(QStringLiteral("Leave"));
    ASSERT_NE(leave, nullptr);
    ASSERT_TRUE(clickAt(middleOnScreen(leave)));
    EXPECT_TRUE(
        QTest::qWaitFor([collaboration] { return !collaboration->isCollaborating(); }, windowPatienceMs))
        << "Leave kept the room";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !scene || !scene->isVisible(); }, windowPatienceMs))
        << "Leave kept the main window";
}

// The parameter window, opened for the first time in the run, offers its tutorial clip as it opens
// and holds nothing: a click at once on the switch of the movement's detail ("Invert movement")
// switches it, and so does the next click, once the offer has come; a click beside the offer puts it
// away for now.
TEST_F(ToolWindowTest, TheParameterWindowsTutorialOfferTakesNoClickMeantForTheWindow)
{
    QQuickWindow* parameters = openFromButton(QStringLiteral("parameterButton"));
    ASSERT_NE(parameters, nullptr);
    QObject* offer = parameters->findChild<QObject*>(QStringLiteral("tutorialDialog"));
    ASSERT_NE(offer, nullptr);
    QSignalSpy opened(offer, SIGNAL(opened()));
    const bool openAlready = offer->property("opened").toBool();
    QQuickItem* invert = settledSwitch(parameters, QStringLiteral("invertSwitch"));
    ASSERT_NE(invert, nullptr) << "the parameter window shows no switch to invert the movement";
    const QPoint onSwitch = middleOnScreen(invert);
    if (auto* frame = offer->property("background").value<QQuickItem*>(); frame && frame->isVisible())
        ASSERT_FALSE(QRectF(frame->mapToGlobal(QPointF(0, 0)), frame->size()).contains(onSwitch))
            << "the offer lies over the switch";

    const bool before = invert->property("checked").toBool();
    ASSERT_TRUE(clickAt(onSwitch));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return invert->property("checked").toBool() != before; }, windowPatienceMs))
        << "the click at once did not reach the switch";
    ASSERT_TRUE(QTest::qWaitFor([&] { return openAlready || opened.count() > 0; }, windowPatienceMs))
        << "the window offered no tutorial";
    ASSERT_TRUE(clickAt(onSwitch));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return invert->property("checked").toBool() == before; }, windowPatienceMs))
        << "the click after the offer came did not reach the switch";
    EXPECT_FALSE(offer->property("visible").toBool()) << "a click beside the offer left it";
}

// The parameter window, as a person lays it across the left of the main window where the tracking
// menu opens: the ◉ button's name, the menu and the lip-sync list the pointer rests on all show
// above it, whole.
TEST_F(ToolWindowTest, TheTrackingMenuShowsOverTheParameterWindowLaidAcrossItsPlace)
{
    QQuickWindow* parameters = openFromButton(QStringLiteral("parameterButton"));
    ASSERT_NE(parameters, nullptr);
    // Framed, and brought wholly onto the screen by the window manager, which would otherwise put
    // it back where the program asked for it after it was laid elsewhere.
    ASSERT_TRUE(QTest::qWaitFor(
        [parameters]
        {
            return parameters->frameMargins().top() > 0 &&
                   parameters->screen()->availableGeometry().contains(parameters->frameGeometry());
        },
        windowPatienceMs));
    const QPoint laid(window->x() + 70, window->y() + 40);
    const auto there = [&] { return (parameters->frameGeometry().topLeft() - laid).manhattanLength() <= 40; };
    ASSERT_TRUE(laidAt(parameters, laid, there)) << "the parameter window did not move";
    ASSERT_TRUE(clickMainBeside(parameters));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stackedAbove(parameters, window); }, windowPatienceMs));

    QQuickItem* button = findItem(window->contentItem(), QStringLiteral("trackingButton"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(pointAt(middleOnScreen(button)));
    // Its name, after the pointer rested on it.
    QQuickItem* tipText = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            tipText = findShownItem(window, QStringLiteral("tipText"));
            return tipText && tipText->window()->isExposed();
        },
        windowPatienceMs))
        << "the button shows no name in a window of its own";
    if (tipText)
    {
        QQuickWindow* tip = tipText->window();
        EXPECT_EQ(tipText->property("text").toString(), QStringLiteral("Camera settings"));
        EXPECT_TRUE(tip->geometry().intersects(parameters->frameGeometry()));
        EXPECT_TRUE(QTest::qWaitFor([tip] { return drawnOnTheScreen(tip); }, windowPatienceMs))
            << "the name is covered";
    }

    ASSERT_TRUE(clickAt(middleOnScreen(button)));
    QObject* menu = window->findChild<QObject*>(QStringLiteral("trackingPopup"));
    ASSERT_NE(menu, nullptr);
    QQuickWindow* menuWindow = shownIn(menu, QStringLiteral("faceEntry"));
    ASSERT_NE(menuWindow, nullptr) << "the click opened no menu";
    EXPECT_TRUE(menuWindow->geometry().intersects(parameters->frameGeometry()))
        << "the parameter window does not lie across the menu's place";
    EXPECT_TRUE(stackedAbove(menuWindow, parameters)) << "the menu lies under the parameter window";
    EXPECT_TRUE(QTest::qWaitFor([menuWindow] { return drawnOnTheScreen(menuWindow); }, windowPatienceMs))
        << "the menu is covered";

    QQuickItem* lipSync = findShownItem(window, QStringLiteral("lipSyncEntry"));
    ASSERT_NE(lipSync, nullptr);
    ASSERT_TRUE(vevo::testsupport::waitUntilStill(lipSync));
    ASSERT_TRUE(pointAt(middleOnScreen(lipSync)));
    QObject* list = window->findChild<QObject*>(QStringLiteral("listPopup"));
    ASSERT_NE(list, nullptr);
    QQuickWindow* listWindow = shownIn(list, QStringLiteral("deviceList"));
    ASSERT_NE(listWindow, nullptr) << "resting on Lip-sync opened no list";
    EXPECT_TRUE(menu->property("visible").toBool()) << "the list closed the menu";
    EXPECT_TRUE(stackedAbove(listWindow, parameters)) << "the list lies under the parameter window";
    EXPECT_TRUE(QTest::qWaitFor([listWindow] { return drawnOnTheScreen(listWindow); }, windowPatienceMs))
        << "the list is covered";

    // A press on the main window beside them puts both away.
    ASSERT_TRUE(clickAt(QPoint(window->x() + window->width() / 2, window->y() + window->height() - 60)));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !menu->property("visible").toBool() && !list->property("visible").toBool(); },
        windowPatienceMs))
        << "the menu stays after a press elsewhere";
}

// A failure told in the message area at the main window's top right, where the item list window
// opens (at the window's right edge, 30 pixels below its top), shows above that window and stays
// until a person clicks its cross; a short result goes by itself after 3 s.
TEST_F(ToolWindowTest, TheMessageAreaShowsAboveAToolWindowAndAFailureStaysUntilItsCrossIsClicked)
{
    QQuickWindow* items = openFromButton(QStringLiteral("itemListButton"));
    ASSERT_NE(items, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([items] { return items->frameMargins().top() > 0; }, windowPatienceMs));
    auto* area = window->findChild<QQuickItem*>(QStringLiteral("messageArea"));
    auto* cross = window->findChild<QQuickItem*>(QStringLiteral("messageCloseArea"));
    ASSERT_TRUE(area && cross);

    // The keychain went away while the program runs: a failure the window tells.
    hub->settings()->notices()->post(SettingsFileNotices::Notice::KeychainUnreachable,
                                     QStringLiteral("session bus"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return area->isVisible() && area->window()->isExposed(); }, windowPatienceMs))
        << "the failure is not told";
    EXPECT_EQ(area->state(), QStringLiteral("failure"));
    // The window it is drawn in, once it has slid in.
    QQuickWindow* shown = area->window();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return area->opacity() == 1 && vevo::testsupport::waitUntilStill(area); }, windowPatienceMs));
    EXPECT_TRUE(shown->geometry().intersects(items->frameGeometry()))
        << "the item list window does not lie over the message's place";
    EXPECT_TRUE(stackedAbove(shown, items)) << "the message lies under the item list window";
    EXPECT_TRUE(QTest::qWaitFor([shown] { return drawnOnTheScreen(shown); }, windowPatienceMs))
        << "the message is covered";
    EXPECT_FALSE(QTest::qWaitFor([area] { return !area->isVisible(); }, 4500))
        << "the failure went before it was closed";
    ASSERT_TRUE(clickAt(middleOnScreen(cross)));
    EXPECT_TRUE(QTest::qWaitFor([area] { return !area->isVisible(); }, windowPatienceMs))
        << "the click on the cross left the failure";

    // A short result: the model's settings saved with the ⇩ button.
    QQuickItem* save = findItem(window->contentItem(), QStringLiteral("saveButton"));
    ASSERT_TRUE(save && save->isEnabled());
    ASSERT_TRUE(clickAt(middleOnScreen(save)));
    ASSERT_TRUE(QTest::qWaitFor([area] { return area->isVisible(); }, windowPatienceMs))
        << "the save told nothing";
    EXPECT_NE(area->state(), QStringLiteral("failure"));
    EXPECT_TRUE(QTest::qWaitFor([area] { return !area->isVisible(); }, 3000 + windowPatienceMs))
        << "the short result stays";
}

// A person types a user name into the options window while a failure comes into the message area,
// after a click on the main window and back into the field, and while the pointer rests on the ◉
// button, whose name then shows: every letter lands in the field. The name, drawn over the foot of
// the ☰ button above, lets a click there through to the button, which opens the model list.
TEST_F(ToolWindowTest, TheMessageAreaAndTheButtonsNamesTakeNeitherTheKeysNorAClick)
{
    QQuickWindow* options = openFromExtraMenu(QStringLiteral("optionEntry"));
    ASSERT_NE(options, nullptr);
    QQuickItem* field = findItem(options->contentItem(), QStringLiteral("userNameField"));
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(vevo::testsupport::waitUntilStill(field));
    const auto intoField = [&]
    {
        return clickAt(middleOnScreen(field)) &&
               QTest::qWaitFor(
                   [&] { return QGuiApplication::focusWindow() == options && field->hasActiveFocus(); },
                   windowPatienceMs);
    };
    const auto typed = [&](const QString& text, const QString& whole)
    {
        return xdotool({QStringLiteral("type"), text}) &&
               QTest::qWaitFor([&] { return field->property("text").toString() == whole; }, windowPatienceMs);
    };
    ASSERT_TRUE(intoField());
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")}));
    ASSERT_TRUE(typed(QStringLiteral("cat"), QStringLiteral("cat")));

    // The keychain went away: a failure, which stays until it is closed.
    auto* area = window->findChild<QQuickItem*>(QStringLiteral("messageArea"));
    ASSERT_NE(area, nullptr);
    hub->settings()->notices()->post(SettingsFileNotices::Notice::KeychainUnreachable,
                                     QStringLiteral("session bus"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return area->isVisible() && area->window()->isExposed(); }, windowPatienceMs))
        << "the failure is not told";
    EXPECT_TRUE(typed(QStringLiteral("walk"), QStringLiteral("catwalk")))
        << "typed while the message came: " << field->property("text").toString().toStdString();
    // The keys to the main window and back, which raises the message area again.
    ASSERT_TRUE(clickMainBeside(options));
    ASSERT_TRUE(intoField());
    EXPECT_TRUE(typed(QStringLiteral("er"), QStringLiteral("catwalker")))
        << "typed after the click back: " << field->property("text").toString().toStdString();

    QQuickItem* tracking = findItem(window->contentItem(), QStringLiteral("trackingButton"));
    QQuickItem* models = findItem(window->contentItem(), QStringLiteral("modelListButton"));
    ASSERT_TRUE(tracking && models);
    ASSERT_TRUE(pointAt(middleOnScreen(tracking)));
    QQuickItem* tipText = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            tipText = findShownItem(window, QStringLiteral("tipText"));
            return tipText && tipText->window()->isExposed() && drawnOnTheScreen(tipText->window());
        },
        windowPatienceMs))
        << "the ◉ button shows no name";
    EXPECT_EQ(tipText->property("text").toString(), QStringLiteral("Camera settings"));
    EXPECT_TRUE(typed(QStringLiteral("s"), QStringLiteral("catwalkers")))
        << "typed while the name shows: " << field->property("text").toString().toStdString();
    EXPECT_EQ(QGuiApplication::focusWindow(), options);

    // The ☰ button where the name lies over it, clicked while the name shows: the program hears
    // the press only once xdotool is done, and so the name is still there when the press comes.
    const QRect tip = tipText->window()->geometry();
    const QRect button = QRectF(models->mapToGlobal(QPointF(0, 0)), models->size()).toAlignedRect();
    const QRect covered = tip.intersected(button);
    ASSERT_FALSE(covered.isEmpty()) << "the name does not lie over the ☰ button";
    const QList<QQuickWindow*> before = shownWindows();
    ASSERT_TRUE(clickAt(covered.center()));
    QQuickWindow* list = newWindow(before);
    ASSERT_NE(list, nullptr) << "the click on the ☰ button through its neighbour's name was lost";
    EXPECT_EQ(list->objectName().toStdString(), "modelListWindow");
}

// The notes on modifying models, which the effect window's button opens with the effect window,
// close with Escape, as a dialog with one Close button does, and the key asks nothing of the main
// window.
TEST_F(ToolWindowTest, TheModelModificationNoticeClosesWithEscape)
{
    contents->setProperty("modelCopyrightHelpDisabled", false);
    QQuickItem* button = findItem(window->contentItem(), QStringLiteral("effectButton"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(focusMain());
    ASSERT_TRUE(clickAt(middleOnScreen(button)));
    QQuickWindow* notice = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            for (QQuickWindow* child : shownWindows())
            {
                if (child->objectName() == QLatin1String("modelCopyrightHelp") && child->isExposed())
                    notice = child;
            }
            return notice && QGuiApplication::focusWindow() == notice;
        },
        windowPatienceMs))
        << "the notice did not come with the keys";
    EXPECT_EQ(notice->title(), QStringLiteral("Notes on model modification!"));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    EXPECT_TRUE(QTest::qWaitFor([notice] { return !notice->isVisible(); }, windowPatienceMs))
        << "Escape left the notice open";
    QObject* question = window->findChild<QObject*>(QStringLiteral("resetModelDialog"));
    ASSERT_NE(question, nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(question->property("visible").toBool()) << "the notice's Escape asked to reset";
}

// A key field of the options window's shortcut table records the next key after a click on it; a
// click elsewhere ends the recording, and so does Escape, which records nothing and asks nothing of
// the main window; a key typed into a field that records is its new key.
TEST_F(ToolWindowTest, AKeyFieldStopsRecordingOnAClickElsewhereAndOnEscape)
{
    QQuickWindow* options = openFromExtraMenu(QStringLiteral("optionEntry"));
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([options] { return QGuiApplication::focusWindow() == options; }, windowPatienceMs));
    QQuickItem* page = findItem(options->contentItem(), QStringLiteral("appShortcutPage"));
    QQuickItem* index = findItem(options->contentItem(), QStringLiteral("pageIndex"));
    ASSERT_TRUE(page && index);
    // The page's entry in the index, clicked: the pages scroll to it.
    QQuickItem* entry = nullptr;
    for (QQuickItem* item : itemsOf(options))
    {
        if (item->inherits("QQuickItemDelegate") && isInsideOf(item, index) && item->isVisible())
        {
            auto* label = item->property("contentItem").value<QQuickItem*>();
            if (label && label->property("text") == page->property("title"))
                entry = item;
        }
    }
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(clickAt(middleOnScreen(entry)));
    QQuickItem* row = findItem(page, QStringLiteral("shortcut_screenshot"));
    ASSERT_NE(row, nullptr);
    QQuickItem* field = findItem(row, QStringLiteral("keySelector"));
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            const QRectF place = field->mapRectToScene(QRectF(0, 0, field->width(), field->height()));
            return vevo::testsupport::waitUntilStill(field) && place.top() > 0 &&
                   place.bottom() < options->height();
        },
        windowPatienceMs))
        << "the shortcut page did not come into sight";
    Settings& settings = *hub->settings();
    const QString key = settings.screenshotKey();
    const auto recording = [field] { return field->property("keyboardTaken").toBool(); };
    // The row's label, beside the field: a click there is a click elsewhere.
    const QPoint beside = row->mapToGlobal(QPointF(20, row->height() / 2)).toPoint();

    ASSERT_TRUE(clickAt(middleOnScreen(field)));
    ASSERT_TRUE(QTest::qWaitFor(recording, windowPatienceMs)) << "the click did not start recording";
    ASSERT_TRUE(clickAt(beside));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !recording(); }, windowPatienceMs))
        << "a click elsewhere left the field recording";
    // F7 then is a hotkey's key again, not the field's.
    QObject owner;
    QSignalSpy pressed(hub->hotkeysManager()->create(QKeyCombination(Qt::Key_F7), &owner), &Hotkey::pressed);
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("F7")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pressed.count() == 1; }, windowPatienceMs))
        << "F7 went to the field after the click elsewhere";
    EXPECT_EQ(settings.screenshotKey().toStdString(), key.toStdString())
        << "recorded after the click elsewhere";

    ASSERT_TRUE(clickAt(middleOnScreen(field)));
    ASSERT_TRUE(QTest::qWaitFor(recording, windowPatienceMs));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !recording(); }, windowPatienceMs))
        << "Escape left the field recording";
    EXPECT_EQ(settings.screenshotKey().toStdString(), key.toStdString()) << "Escape was recorded";
    QObject* question = window->findChild<QObject*>(QStringLiteral("resetModelDialog"));
    ASSERT_NE(question, nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(question->property("visible").toBool()) << "the field's Escape asked to reset";

    ASSERT_TRUE(clickAt(middleOnScreen(field)));
    ASSERT_TRUE(QTest::qWaitFor(recording, windowPatienceMs));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+shift+F7")}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return settings.screenshotKey() == QStringLiteral("Ctrl+Shift+F7"); },
                                windowPatienceMs))
        << settings.screenshotKey().toStdString();
}
