// The tool windows of the signed-in first window on a laptop's 1366 x 768 screen, where the main
// window fills the screen: under a window manager, a tool window stays above the main window it
// belongs to when a person clicks on the main window; a window's shortcut, typed on the X server,
// opens the window its button opens, the background window with its list; a question the main
// window asks (the save question, the reset question, the question whether to leave a room on the
// relay stand-in) stands above the tool windows, also after a click into one of them; the tracking
// menu, its lists, the buttons' names and the message area show above a tool window that lies
// across their place, a failure told there stays until its cross is clicked, and neither the
// message area nor the buttons' names take the keys from a window a person types in, nor a click
// on what lies under them; the notes on modifying models close with Escape; and a key field of the
// shortcut table stops recording on a click elsewhere and on Escape.
#include "app_environment.hpp"
#include "collaboration/collaboration_manager.hpp"
#include "qml/common/library_contexts.hpp"
#include "scene/hotkeys_manager.hpp"
#include "settings/settings.hpp"
#include "settings/settings_file_notices.hpp"
#include "window_look_fixture.hpp"

#include "relay_room.hpp"

#include <framework/pipeline/vevo_settings.hpp>
#include <vevo/testsupport/patience.hpp>
#include <vevo/testsupport/window_manager.hpp>

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Tavrin::Selvo;
using namespace Tavrin::Selvo::Vevo;
using namespace Tavrin::Selvo::Vevo::Testing;
using vevo::testsupport::windowPatienceMs;

namespace
{

// Whether the window had the keys since `focused` began: the question it clicked beside may take
// them back at once.
bool gotTheKeys(const QSignalSpy& focused, const QWindow* window)
{
    return std::any_of(focused.cbegin(), focused.cend(),
                       [window](const QList<QVariant>& change)
                       { return change.value(0).value<QWindow*>() == window; });
}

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

// A person's click into the tool window beside the question shown in `asked`, near the foot of
// its content, where the window manager raises the tool window as it gives it the keys; whether
// the click reached it.
bool clickIntoBeside(const QWindow* tool, const QWindow* asked)
{
    const QPoint into = insideOf(tool, asked);
    if (into.isNull())
        return false;
    QSignalSpy focused(qGuiApp, &QGuiApplication::focusWindowChanged);
    return clickAt(into) && QTest::qWaitFor([&] { return gotTheKeys(focused, tool); }, windowPatienceMs);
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

class ToolWindowTest : public WindowLookTest
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
        ASSERT_TRUE(manager.error().isEmpty()) << manager.error().toStdString();
        WindowLookTest::SetUp();
    }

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

    // The window that the open pop-up's item `name` is drawn in, once it shows; null when none
    // comes.
    QQuickWindow* shownIn(QObject* popup, const QString& name) const
    {
        QQuickItem* item = nullptr;
        const bool shown = QTest::qWaitFor(
            [&]
            {
                item = findShownItem(window, name);
                return popup->property("opened").toBool() && item && item->window()->isExposed();
            },
            windowPatienceMs);
        return shown ? item->window() : nullptr;
    }

    // A person's click on the main window's canvas beside the tool window, which gives the main
    // window the keys.
    bool clickMainBeside(const QWindow* tool)
    {
        const QPoint at = canvasBeside(tool);
        return !at.isNull() && clickAt(at) &&
               QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == window; }, windowPatienceMs);
    }

    const vevo::testsupport::WindowManager manager;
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

// The main window closed through the window manager while a tool window lies over its middle, with
// a model's settings edited: the save question stands above the tool window, and stays there after
// a click into the tool window, where a person's click on its Cancel button answers it, and the
// main window stays.
TEST_F(ToolWindowTest, TheSaveQuestionOfAClosingMainWindowStandsAboveAnOpenToolWindow)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file =
        AppEnvironment::copySampleAs(folder.filePath(QStringLiteral("Edited")), QStringLiteral("Edited"));
    auto added = hub->currentScene()->addModel(QUrl::fromLocalFile(file));
    ASSERT_TRUE(added.has_value());
    added.value()->vevoSettings()->setEdited(true);
    auto* context = window->property("mainCtx").value<QObject*>();
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([context] { return context->property("hasLocalModel").toBool(); }, windowPatienceMs));

    QQuickWindow* tool = openFromButton(QStringLiteral("backgroundButton"));
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([tool] { return QGuiApplication::focusWindow() == tool; }, windowPatienceMs));
    ASSERT_TRUE(tool->frameGeometry().intersects(window->geometry()));
    QObject* question = window->findChild<QObject*>(QStringLiteral("singleSaveCheckWindow"));
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            if (!question->property("opened").toBool())
                QProcess::execute(QStringLiteral("wmctrl"),
                                  {QStringLiteral("-ic"), QString::number(window->winId())});
            return QTest::qWaitFor([question] { return question->property("opened").toBool(); }, 1000);
        },
        windowPatienceMs))
        << "the close asked nothing";
    EXPECT_EQ(question->property("title").toString(), QStringLiteral("Confirm save"));

    // Where the question is drawn: above the tool window in the window manager's stacking.
    auto* cancel = question->findChild<QQuickItem*>(QStringLiteral("cancelButton"));
    ASSERT_NE(cancel, nullptr);
    QQuickWindow* shown = cancel->window();
    ASSERT_NE(shown, nullptr);
    const auto above = [&]
    {
        const QList<WId> order = stacking();
        return order.contains(tool->winId()) && order.indexOf(shown->winId()) > order.indexOf(tool->winId());
    };
    EXPECT_TRUE(QTest::qWaitFor(above, windowPatienceMs)) << "the question lies under the tool window";
    // The question as a person sees it before the click: over the tool window, whole, with the
    // keys. A click while it still comes would be followed by its own raise.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            return shown->isExposed() && QGuiApplication::focusWindow() == shown &&
                   shown->geometry().intersects(tool->frameGeometry()) && drawnOnTheScreen(shown);
        },
        windowPatienceMs))
        << "the question did not settle over the tool window";
    // A click into the tool window, which the window manager raises with the keys it gives it,
    // leaves the question above it, unanswered and in sight.
    ASSERT_TRUE(clickIntoBeside(tool, shown)) << "the click did not reach the tool window";
    EXPECT_TRUE(QTest::qWaitFor(above, windowPatienceMs))
        << "a click into the tool window put the question under it";
    EXPECT_TRUE(QTest::qWaitFor([shown] { return drawnOnTheScreen(shown); }, windowPatienceMs))
        << "the question's buttons are covered";
    EXPECT_TRUE(question->property("visible").toBool());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return shown->isExposed() && cancel->width() > 0 && cancel->isVisible(); }, windowPatienceMs));
    const QPoint at = cancel->mapToGlobal(QPointF(cancel->width() / 2, cancel->height() / 2)).toPoint();
    ASSERT_TRUE(clickAt(at));
    EXPECT_TRUE(
        QTest::qWaitFor([question] { return !question->property("visible").toBool(); }, windowPatienceMs))
        << "the click on Cancel did not reach the question";
    EXPECT_TRUE(window->isVisible()) << "Cancel closed the main window";
    EXPECT_TRUE(added.value()->vevoSettings()->isEdited());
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

// Escape, the reset shortcut, typed on the main window beside the open effect window asks whether to
// reset; a click into the effect window, which raises that window, leaves the question above it,
// where a person's click on OK answers it.
TEST_F(ToolWindowTest, TheResetQuestionStaysAboveTheEffectWindowAfterAClickIntoIt)
{
    // The notes on modifying models, which the effect window's button also opens, ticked away before.
    contents->setProperty("modelCopyrightHelpDisabled", true);
    QQuickWindow* effects = openFromButton(QStringLiteral("effectButton"));
    ASSERT_NE(effects, nullptr);
    ASSERT_EQ(effects->objectName().toStdString(), "effectWindow");
    ASSERT_TRUE(QTest::qWaitFor([effects] { return effects->frameMargins().top() > 0; }, windowPatienceMs));
    ASSERT_TRUE(clickMainBeside(effects));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    QObject* question = window->findChild<QObject*>(QStringLiteral("resetModelDialog"));
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([question] { return question->property("opened").toBool(); }, windowPatienceMs))
        << "Escape asked nothing";
    auto* asked = question->property("host").value<QQuickWindow*>();
    ASSERT_NE(asked, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return asked->isExposed() && stackedAbove(asked, effects); }, windowPatienceMs))
        << "the question lies under the effect window";

    ASSERT_TRUE(clickIntoBeside(effects, asked)) << "the click did not reach the effect window";
    EXPECT_TRUE(QTest::qWaitFor([&] { return stackedAbove(asked, effects); }, windowPatienceMs))
        << "the click into the effect window put the question under it";
    EXPECT_TRUE(QTest::qWaitFor([asked] { return drawnOnTheScreen(asked); }, windowPatienceMs))
        << "the question is not wholly in sight";

    QQuickItem* ok = questionButton(question, QStringLiteral("OK"));
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(clickAt(middleOnScreen(ok)));
    EXPECT_TRUE(
        QTest::qWaitFor([question] { return !question->property("visible").toBool(); }, windowPatienceMs))
        << "the click on OK did not reach the question";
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
