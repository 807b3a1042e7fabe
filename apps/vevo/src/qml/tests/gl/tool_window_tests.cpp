// The tool windows of the signed-in first window on a laptop's 1366 x 768 screen, where the main
// window fills the screen: under a window manager, a tool window stays above the main window it
// belongs to when a person clicks on the main window; and a window's shortcut, typed on the X
// server, opens the window its button opens, the background window with its list; and a question
// the main window asks as the window manager closes it stands above an open tool window.
#include "app_environment.hpp"
#include "qml/common/library_contexts.hpp"
#include "window_look_fixture.hpp"

#include <framework/pipeline/vevo_settings.hpp>
#include <vevo/testsupport/patience.hpp>
#include <vevo/testsupport/window_manager.hpp>

#include <QAbstractItemModel>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace Tavrin::Selvo::Vevo::Testing;
using vevo::testsupport::windowPatienceMs;

namespace
{

// The client windows the window manager stacks, from the bottom up.
QList<WId> stacking()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    xprop.waitForFinished(10000);
    const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
    QList<WId> windows;
    for (const QString& id : text.mid(text.indexOf(QLatin1Char('#')) + 1).split(QLatin1Char(',')))
    {
        bool ok = false;
        const WId window = id.trimmed().toULongLong(&ok, 16);
        if (ok)
            windows << window;
    }
    return windows;
}

// A left click where a person's pointer goes, at a point of the screen.
bool clickAt(const QPoint& at)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                    QStringLiteral("click"), QStringLiteral("1")});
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
    // A point of the canvas off the tool window and the main window's buttons.
    const QRect frame = tool->frameGeometry();
    const QRect main = window->geometry();
    const QList<QRect> columns = buttonColumns();
    QPoint at;
    for (int y = main.bottom() - 40; y > main.top() + 60 && at.isNull(); y -= 40)
    {
        for (int x = main.left() + 120; x < main.right() - 120 && at.isNull(); x += 40)
        {
            const QPoint point(x, y);
            if (!frame.adjusted(-10, -10, 10, 10).contains(point) &&
                std::none_of(columns.cbegin(), columns.cend(),
                             [&](const QRect& column)
                             { return column.adjusted(-10, -10, 10, 10).contains(point); }))
                at = point;
        }
    }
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
// a model's settings edited: the save question stands above the tool window, where a person's
// click on its Cancel button answers it, and the main window stays.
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
