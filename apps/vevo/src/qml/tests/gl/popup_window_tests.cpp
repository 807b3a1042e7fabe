// The main window's pop-ups, each in a window of its own (its menus, the buttons' names, the
// message area), on a laptop's 1366 x 768 screen under a window manager, driven on the X server
// as a person does: once every button was hovered and every menu opened, the names showed in one
// window and no hidden pop-up holds a native window or (on Qt Quick's threaded render loop) a
// render thread; a menu open when the window manager minimises the main window closes, and after
// the restore the menu opens again and minimises nothing; and beside a busy loop on every core,
// hundreds of quick messages and quick hovers of the buttons leave no window of the program on the
// screen that shows nothing.
#include "desktop_window_fixture.hpp"

#include <vevo/testsupport/patience.hpp>
#include <vevo/testsupport/settled_item.hpp>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

using namespace Tavrin::Selvo::Vevo;
using namespace Tavrin::Selvo::Vevo::Testing;
using vevo::testsupport::windowPatienceMs;

namespace
{

// The main window's buttons that show their names, top to bottom of the left column and then of
// the right-hand one.
const QStringList namedButtons = {
    QStringLiteral("modelListButton"),     QStringLiteral("trackingButton"),
    QStringLiteral("backgroundButton"),    QStringLiteral("effectButton"),
    QStringLiteral("collaborationButton"), QStringLiteral("itemListButton"),
    QStringLiteral("sceneObjectButton"),   QStringLiteral("motionButton"),
    QStringLiteral("parameterButton"),     QStringLiteral("extraMenuButton"),
    QStringLiteral("sceneSettingsButton"), QStringLiteral("screenshotButton"),
    QStringLiteral("saveButton"),          QStringLiteral("helpButton"),
    QStringLiteral("lockButton"),
};

// The threads of this process that Qt Quick's threaded render loop draws a window from.
int renderThreads()
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
    {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "QSGRenderThread")
            ++count;
    }
    return count;
}

// The windows of this process that the X server shows (viewable), by id.
QSet<WId> viewableWindows()
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                  QString::number(QCoreApplication::applicationPid())});
    search.waitForFinished(10000);
    QSet<WId> ids;
    for (const QByteArray& line : search.readAllStandardOutput().split('\n'))
    {
        bool ok = false;
        const WId id = line.trimmed().toULongLong(&ok);
        if (ok)
            ids << id;
    }
    return ids;
}

// The windows the X server shows for this process that no shown window of it stands for: windows
// left on the screen, empty, that the program took for hidden. Their ids and places.
QStringList strayWindows()
{
    QSet<WId> shown;
    for (QWindow* window : QGuiApplication::allWindows())
    {
        if (window->handle() && window->isVisible())
            shown << window->winId();
    }
    QStringList stray;
    for (const WId id : viewableWindows())
    {
        if (shown.contains(id))
            continue;
        QProcess place;
        place.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QString::number(id)});
        place.waitForFinished(10000);
        stray << QString::fromLatin1(place.readAllStandardOutput()).simplified();
    }
    return stray;
}

// A busy loop on every core for as long as it lives, as other programs load a streamer's machine.
class BusyLoops
{
public:
    BusyLoops()
    {
        for (int i = 0; i < QThread::idealThreadCount(); ++i)
        {
            auto loop = std::make_unique<QProcess>();
            loop->setStandardOutputFile(QProcess::nullDevice());
            loop->start(QStringLiteral("yes"), QStringList());
            m_loops.push_back(std::move(loop));
        }
    }
    ~BusyLoops()
    {
        for (const auto& loop : m_loops)
        {
            loop->kill();
            loop->waitForFinished(5000);
        }
    }
    BusyLoops(const BusyLoops&) = delete;
    BusyLoops& operator=(const BusyLoops&) = delete;

    bool running() const
    {
        for (const auto& loop : m_loops)
        {
            if (loop->state() != QProcess::Running && !loop->waitForStarted(5000))
                return false;
        }
        return !m_loops.empty();
    }

private:
    std::vector<std::unique_ptr<QProcess>> m_loops;
};

} // namespace

// The signed-in first window on the laptop's screen under a window manager.
class PopupWindowTest : public DesktopWindowTest
{
protected:
    // The shown name of a button, or null.
    QQuickItem* shownName() const
    {
        QQuickItem* text = findShownItem(window, QStringLiteral("tipText"));
        return text && text->window()->isVisible() && text->window()->isExposed() ? text : nullptr;
    }

    // The pointer on the canvas's middle, where no name shows, once the name has gone.
    bool pointerAway()
    {
        const QQuickItem* canvas = findItem(window->contentItem(), QStringLiteral("canvas"));
        return canvas && pointAt(middleOnScreen(canvas)) &&
               QTest::qWaitFor([this] { return shownName() == nullptr; }, windowPatienceMs);
    }
};

// The case's Qt Quick render loop, set before the fixture's start chooses the loop of the process
// (a loop set so wins over the start's own choice); llvmpipe draws on one thread, as it does
// beside the threaded loop's several drawing threads without crashing.
class RenderLoopOfTheCase
{
protected:
    RenderLoopOfTheCase()
    {
        qputenv("QSG_RENDER_LOOP", ::testing::WithParamInterface<const char*>::GetParam());
        qputenv("LP_NUM_THREADS", "0");
    }
};

class PopupRenderLoopTest : private RenderLoopOfTheCase,
                            public PopupWindowTest,
                            public ::testing::WithParamInterface<const char*>
{
};

// Every button's name shown by resting the pointer on it, the tracking menu, the settings menu and
// the help menu opened with clicks and closed with Escape, and the message area shown by the save
// button: the names showed in one window, and once all have gone no pop-up window holds a native
// window, and the threaded loop keeps no more render threads than for the main window and the one
// window of the names.
TEST_P(PopupRenderLoopTest, EveryPopUpShownOnceHoldsNoWindowOnceHidden)
{
    ASSERT_TRUE(pointerAway());
    const int threadsBefore = renderThreads();

    QSet<QQuickWindow*> nameWindows;
    for (const QString& name : namedButtons)
    {
        QQuickItem* button = item(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        ASSERT_TRUE(vevo::testsupport::waitUntilStill(button)) << name.toStdString();
        ASSERT_TRUE(pointAt(middleOnScreen(button)));
        QQuickItem* text = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&]
            {
                text = shownName();
                return text && text->property("text") == button->property("tip");
            },
            windowPatienceMs))
            << name.toStdString() << " shows no name";
        nameWindows << text->window();
        ASSERT_TRUE(pointerAway()) << "the name of " << name.toStdString() << " stays";
    }
    EXPECT_EQ(nameWindows.size(), 1) << "the names showed in windows of their own";

    // The tracking menu, and Escape.
    QObject* tracking = window->findChild<QObject*>(QStringLiteral("trackingPopup"));
    ASSERT_NE(tracking, nullptr);
    ASSERT_TRUE(clickAt(middleOnScreen(item(QStringLiteral("trackingButton")))));
    ASSERT_NE(shownIn(tracking, QStringLiteral("faceEntry")), nullptr) << "◉ opened no menu";
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    ASSERT_TRUE(
        QTest::qWaitFor([tracking] { return !tracking->property("visible").toBool(); }, windowPatienceMs))
        << "Escape left the tracking menu";

    // The settings menu, its Help entry's menu, and Escape.
    QObject* extra = window->findChild<QObject*>(QStringLiteral("extraMenu"));
    QObject* help = window->findChild<QObject*>(QStringLiteral("helpMenu"));
    ASSERT_TRUE(extra && help);
    ASSERT_TRUE(activated(window));
    ASSERT_TRUE(clickAt(middleOnScreen(item(QStringLiteral("extraMenuButton")))));
    ASSERT_NE(shownIn(extra, QStringLiteral("helpEntry")), nullptr) << "⋯ opened no menu";
    QQuickItem* helpEntry = findShownItem(window, QStringLiteral("helpEntry"));
    ASSERT_TRUE(vevo::testsupport::waitUntilStill(helpEntry));
    ASSERT_TRUE(clickAt(middleOnScreen(helpEntry)));
    ASSERT_NE(shownIn(help, QStringLiteral("aboutEntry")), nullptr) << "Help opened no menu";
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !extra->property("visible").toBool() && !help->property("visible").toBool(); },
        windowPatienceMs))
        << "Escape left the help menu";

    // The save button's message, which goes by itself.
    auto* area = window->findChild<QQuickItem*>(QStringLiteral("messageArea"));
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(clickAt(middleOnScreen(item(QStringLiteral("saveButton")))));
    ASSERT_TRUE(
        QTest::qWaitFor([area] { return area->isVisible() && area->window() && area->window()->isExposed(); },
                        windowPatienceMs))
        << "⇩ told nothing";
    ASSERT_TRUE(pointerAway());
    ASSERT_TRUE(QTest::qWaitFor([area] { return !area->isVisible(); }, windowPatienceMs));

    const auto held = [this]
    {
        QStringList held;
        for (QQuickWindow* child : window->findChildren<QQuickWindow*>())
        {
            if (isPopupWindow(child) && !child->isVisible() && child->handle())
                held << child->objectName();
        }
        return held;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return held().isEmpty(); }, windowPatienceMs))
        << "hidden pop-ups hold their native windows: " << held().join(QLatin1Char(' ')).toStdString();
    if (std::string(GetParam()) == "threaded")
        EXPECT_TRUE(QTest::qWaitFor([&] { return renderThreads() <= threadsBefore + 1; }, windowPatienceMs))
            << renderThreads() << " render threads, " << threadsBefore << " before";
}

INSTANTIATE_TEST_SUITE_P(RenderLoops, PopupRenderLoopTest, ::testing::Values("basic", "threaded"));

// The tracking menu open, the main window minimised by the window manager (xdotool, as its
// minimise button asks it) and restored (wmctrl, as the task bar does): the menu closed with the
// minimise, and after the restore each click on ◉ opens it on the screen, minimises nothing, and
// Escape closes it.
TEST_F(PopupWindowTest, TheTrackingMenuAfterAMinimiseAndARestoreOpensAndMinimisesNothing)
{
    QQuickItem* button = item(QStringLiteral("trackingButton"));
    QObject* menu = window->findChild<QObject*>(QStringLiteral("trackingPopup"));
    ASSERT_TRUE(button && menu);
    ASSERT_TRUE(clickAt(middleOnScreen(button)));
    ASSERT_NE(shownIn(menu, QStringLiteral("faceEntry")), nullptr) << "◉ opened no menu";

    const QString id = QString::number(window->winId());
    ASSERT_TRUE(xdotool({QStringLiteral("windowminimize"), id}));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return window->visibility() == QWindow::Minimized; }, windowPatienceMs))
        << "the window manager did not minimise the main window";
    EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->property("visible").toBool(); }, windowPatienceMs))
        << "the menu stays open while its window is minimised";
    ASSERT_EQ(QProcess::execute(QStringLiteral("wmctrl"), {QStringLiteral("-ia"), id}), 0);
    ASSERT_TRUE(QTest::qWaitFor([this]
                                { return window->isExposed() && window->visibility() != QWindow::Minimized; },
                                windowPatienceMs))
        << "the main window did not come back";

    for (int click = 1; click <= 2; ++click)
    {
        ASSERT_TRUE(vevo::testsupport::waitUntilStill(button));
        ASSERT_TRUE(clickAt(middleOnScreen(button)));
        QQuickWindow* shown = shownIn(menu, QStringLiteral("faceEntry"));
        ASSERT_NE(shown, nullptr) << "click " << click << " after the restore opened no menu";
        EXPECT_TRUE(QTest::qWaitFor([shown] { return drawnOnTheScreen(shown); }, windowPatienceMs))
            << "click " << click << ": the menu is not on the screen";
        EXPECT_TRUE(window->isExposed() && window->visibility() != QWindow::Minimized)
            << "click " << click << " minimised the main window";
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->property("visible").toBool(); }, windowPatienceMs))
            << "click " << click << ": Escape left the menu";
        if (window->visibility() == QWindow::Minimized)
            QProcess::execute(QStringLiteral("wmctrl"), {QStringLiteral("-ia"), id});
    }
}

// Beside a busy loop on every core, a few hundred messages come and go in quick turns while the
// pointer runs over the buttons, resting on some till their names show: once the last message has
// gone and the pointer has left, no window of the program stays on the screen that the program
// took for hidden (one left there, empty, would cover what lies under it and take its clicks).
TEST_F(PopupWindowTest, QuickMessagesAndNamesLeaveNoEmptyWindowOnTheScreenBesideBusyLoops)
{
    ASSERT_NE(context(), nullptr);
    ASSERT_TRUE(pointerAway());
    const BusyLoops busy;
    ASSERT_TRUE(busy.running());
    QList<QPoint> buttons;
    for (const QString& name : namedButtons)
        buttons << middleOnScreen(item(name));
    QQuickItem* area = window->findChild<QQuickItem*>(QStringLiteral("messageArea"));
    ASSERT_NE(area, nullptr);
    for (int i = 0; i < 300; ++i)
    {
        // Now and then the window manager gets no turn while a message comes and goes.
        if (i % 20 == 7)
            manager.pause();
        context()->setUserMessage(QStringLiteral("message %1").arg(i));
        // Some shown until they are on the screen, the others gone again at once.
        if (i % 3 == 0)
            (void)QTest::qWaitFor([area] { return area->window() && area->window()->isExposed(); }, 2000);
        else
            QTest::qWait(i % 7);
        if (i % 10 == 0)
            pointAt(buttons.at((i / 10) % buttons.size()));
        else if (i % 10 == 5)
            pointAt(buttons.at((i / 10 + 3) % buttons.size()) + QPoint(0, 30));
        context()->setUserMessage(QString());
        QTest::qWait(i % 5);
        manager.resume();
    }
    ASSERT_TRUE(pointerAway());
    ASSERT_TRUE(QTest::qWaitFor([area] { return !area->isVisible(); }, windowPatienceMs));
    EXPECT_TRUE(QTest::qWaitFor([] { return strayWindows().isEmpty(); }, windowPatienceMs))
        << "left on the screen: " << strayWindows().join(QStringLiteral("; ")).toStdString();
}
