// The developer tools controller over a real hub, QML singleton and engine: the F12 key, the
// developer window and the FPS counters it puts on the main windows, the setting mirrors,
// evaluation, pictures and the log hand-over.
#include "develop/dev_tools.hpp"
#include "develop/log_list_model.hpp"

#include "core/vevo_core.hpp"
#include "input/mobile_manager.hpp"
#include "opened_urls.hpp"
#include "qml/common/vevo_gui.hpp"
#include "qml/main/main_context.hpp"
#include "scene/model.hpp"
#include "settings/settings.hpp"

#include "app_environment.hpp"
#include "memory_secret_store.hpp"

#include <framework/base/selvo_framework.hpp>

#include <vevo/testsupport/log_capture.hpp>

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QJSEngine>
#include <QKeyEvent>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using namespace Tavrin::Selvo;
using namespace Tavrin::Selvo::Vevo;

// The address the engine reports when the controller loads its window; the F12 test compares
// against it.
const QUrl developerWindowUrl(QStringLiteral("qrc:/qml/develop/DevTools.qml"));

// Gives each test a hub, the QML singleton over it, an engine, and a controller that is a child of
// the singleton. No window exists at first: a test loads one through the controller or into the
// engine itself. File URLs opened on the desktop are collected in a list instead.
class DevToolsTest : public ::testing::Test
{
protected:
    DevToolsTest()
    {
        // EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(Framework::SelvoFramework::startUp());
        hub = std::make_unique<VevoCore>(&network, std::make_unique<Testing::MemorySecretStore>());
        gui = std::make_unique<Qml::VevoGui>(hub.get(), nullptr, false);
        tools = new DevTools(gui.get(), engine.get());
        // What a developer build would do: the developer window's QML reaches the controller so.
        engine->globalObject().setProperty(QStringLiteral("devTools"), engine->newQObject(tools));
        // The singleton deletes the controller, so the JavaScript engine must not collect it as an
        // object of its own.
        QJSEngine::setObjectOwnership(tools, QJSEngine::CppOwnership);
        // Sends every file URL that the code asks the desktop to open to the recorder, so that no
        // outside program starts.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    }
    ~DevToolsTest() override
    {
        // The order matters: the handler goes while its receiver still lives, the engine goes
        // before the controller its QML uses, the singleton with its controller before the hub it
        // was made over, and deferred deletions are carried out before the framework is shut down.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        engine.reset();
        gui.reset();
        hub.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Framework::SelvoFramework::cleanUp();
    }

    // Shows the developer window and waits for the controller to register it.
    void showDeveloperWindow()
    {
        // The first showing is not finished when setVisible returns, hence the wait. An ASSERT in
        // here leaves only this helper, not the calling test.
        tools->setVisible(true);
        ASSERT_TRUE(QTest::qWaitFor([this] { return tools->isVisible(); }, 20000));
    }
    // The engine's FPS counter windows, and those of one main window.
    QList<QObject*> counters(const QWindow* of = nullptr) const
    {
        QList<QObject*> found;
        for (QObject* root : engine->rootObjects())
        {
            // A counter is recognised by its "target" property, the window it belongs to. A root
            // without that property gives an invalid value and is skipped, so the developer window
            // itself is not counted. Without an argument every counter matches.
            const QVariant target = root->property("target");
            if (target.isValid() && (!of || target.value<QObject*>() == of))
                found.append(root);
        }
        return found;
    }
    // The object name is what makes the controller take a window for a main window; the caller
    // owns the result and can end it early.
    static std::unique_ptr<QQuickWindow> mainWindow(const QString& name)
    {
        auto window = std::make_unique<QQuickWindow>();
        window->setObjectName(name);
        window->resize(200, 150);
        window->show();
        return window;
    }

    // Declared first, so it is set up before the hub and the other members and is destroyed after
    // them.
    Testing::AppEnvironment environment;
    QNetworkAccessManager network;
    std::unique_ptr<VevoCore> hub;
    std::unique_ptr<Qml::VevoGui> gui;
    std::unique_ptr<QQmlApplicationEngine> engine = std::make_unique<QQmlApplicationEngine>();
    // A child of the singleton, which deletes it.
    DevTools* tools = nullptr;
    OpenedUrls opened;
};

TEST_F(DevToolsTest, IsSwitchedOffAndKnownAsTheInstanceWhileItLives)
{
    // The switch and the instance are separate: a controller made by hand is the instance although
    // the tools are not enabled.
    EXPECT_FALSE(DevTools::enabled());
    EXPECT_EQ(DevTools::instance(), tools);
    EXPECT_EQ(tools->vevoApp(), hub.get());
    EXPECT_EQ(tools->vevoGui(), gui.get());
    EXPECT_EQ(tools->qmlEngine(), engine.get());
    EXPECT_EQ(tools->logModel()->objectName(), QStringLiteral("Log List"));
    // Deleting the child also takes it out of its parent's list, so the singleton does not delete
    // it again. The pointer is cleared because it would otherwise dangle.
    delete tools;
    tools = nullptr;
    EXPECT_EQ(DevTools::instance(), nullptr);
}

TEST_F(DevToolsTest, F12PressesAloneToggleTheDeveloperWindowWhichIsLoadedOnce)
{
    GlobalKeyFilter filter(tools);
    QObject target;
    QSignalSpy created(engine.get(), &QQmlApplicationEngine::objectCreated);
    struct Case
    {
        QEvent::Type type;
        int key;
        bool autoRepeat;
    };
    // Each case differs from a plain F12 press in one point: a repeat of a held key, a release,
    // another key. A result of false passes the event on to its target.
    for (const Case& c :
         {Case{QEvent::KeyPress, Qt::Key_F12, true}, Case{QEvent::KeyRelease, Qt::Key_F12, false},
          Case{QEvent::KeyPress, Qt::Key_F11, false}})
    {
        QKeyEvent event(c.type, c.key, Qt::NoModifier, QString(), c.autoRepeat);
        EXPECT_FALSE(filter.eventFilter(&target, &event)) << c.type << " " << c.key;
    }
    // Has the type of a key press but is not a QKeyEvent, so the filter may not read a key from it
    // on the strength of the type alone.
    QEvent notAKey(QEvent::KeyPress);
    EXPECT_FALSE(filter.eventFilter(&target, &notAKey));
    EXPECT_EQ(created.count(), 0);
    EXPECT_FALSE(tools->isVisible());

    // Sends one real F12 press; true means that the filter consumed it.
    const auto press = [&]
    {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier);
        return filter.eventFilter(&target, &event);
    };
    // The first press has to load the window, so it becomes visible only after a wait. The later
    // two hide and show the window that is already there, which takes effect at once and leaves
    // the count of created objects at 1.
    EXPECT_TRUE(press());
    ASSERT_TRUE(QTest::qWaitFor([this] { return tools->isVisible(); }, 20000));
    EXPECT_EQ(created.count(), 1);
    // The second argument of objectCreated is the URL that was loaded.
    EXPECT_EQ(created.at(0).at(1).toUrl(), developerWindowUrl);
    EXPECT_TRUE(press());
    EXPECT_FALSE(tools->isVisible());
    EXPECT_TRUE(press());
    EXPECT_TRUE(tools->isVisible());
    EXPECT_EQ(created.count(), 1);

    // Without its controller the filter lets everything through.
    delete tools;
    tools = nullptr;
    EXPECT_FALSE(press());
}

TEST_F(DevToolsTest, HidingBeforeTheWindowExistsDoesNothing)
{
    QSignalSpy created(engine.get(), &QQmlApplicationEngine::objectCreated);
    QSignalSpy visible(tools, &DevTools::visibleChanged);
    tools->setVisible(false);
    // Lets queued work run first, so that a load put off to the event loop would be counted as
    // well.
    QCoreApplication::processEvents();
    EXPECT_EQ(created.count(), 0);
    EXPECT_EQ(visible.count(), 0);
}

TEST_F(DevToolsTest, EachMainWindowCarriesOneCounterWhileTheDeveloperWindowIsVisible)
{
    const auto first = mainWindow(QStringLiteral("RootWindow1"));
    auto second = mainWindow(QStringLiteral("RootWindow2"));
    // Written with a small r: the name is matched with its case, so this window gets no counter.
    const auto other = mainWindow(QStringLiteral("rootWindow3"));
    // Before the developer window shows, no counters.
    tools->createFpsCounters();
    EXPECT_TRUE(counters().isEmpty());

    showDeveloperWindow();
    EXPECT_EQ(counters(first.get()).size(), 1);
    EXPECT_EQ(counters(second.get()).size(), 1);
    EXPECT_TRUE(counters(other.get()).isEmpty());
    // Windows that have a counter are passed over, so a second call leaves the count at two, one
    // each for the first and second window.
    tools->createFpsCounters();
    EXPECT_EQ(counters().size(), 2);
    // A main window made later gets its counter at the next call.
    const auto later = mainWindow(QStringLiteral("RootWindow4"));
    EXPECT_TRUE(counters(later.get()).isEmpty());
    tools->createFpsCounters();
    EXPECT_EQ(counters(later.get()).size(), 1);

    // A destroyed main window's counter goes with it.
    QObject* secondCounter = counters(second.get()).first();
    QSignalSpy gone(secondCounter, &QObject::destroyed);
    second.reset();
    // The counter is not gone as soon as its window is, so its end is waited for.
    ASSERT_TRUE(gone.wait(10000));
    // Of the three counters, those of the first and the later window remain.
    EXPECT_EQ(counters().size(), 2);

    tools->setVisible(false);
    // Hiding the developer window takes away all counters, again only after a while.
    ASSERT_TRUE(QTest::qWaitFor([this] { return counters().isEmpty(); }, 10000));
}

TEST_F(DevToolsTest, SettingMirrorsWriteTheHubSettingsAndForwardTheirSignals)
{
    Settings& settings = *hub->settings();
    settings.setMaskTextureSize(QSize(1024, 2048));
    QSignalSpy widths(tools, &DevTools::maskWidthChanged);
    QSignalSpy heights(tools, &DevTools::maskHeightChanged);
    // Width and height share one size setting, so writing one has to keep the other: 1024 x 2048
    // becomes 512 x 2048.
    tools->setMaskWidth(512);
    EXPECT_EQ(settings.maskTextureSize(), QSize(512, 2048));
    EXPECT_EQ(widths.count(), 1);
    // The height has not changed, yet its signal comes too, because the setting reports the size
    // as a whole.
    EXPECT_EQ(heights.count(), 1);
    tools->setMaskHeight(4096);
    EXPECT_EQ(tools->maskWidth(), 512);
    EXPECT_EQ(tools->maskHeight(), 4096);

    QSignalSpy animation(tools, &DevTools::animationFpsChanged);
    QSignalSpy physics(tools, &DevTools::physicsFpsChanged);
    // An offset from the present value makes sure that the new one differs, as an unchanged value
    // need not be signalled.
    tools->setAnimationFps(settings.animationFps() + 7);
    tools->setPhysicsFps(settings.physicsFps() + 3);
    ASSERT_EQ(animation.count(), 1);
    EXPECT_EQ(animation.at(0).at(0).toInt(), settings.animationFps());
    EXPECT_EQ(tools->animationFps(), settings.animationFps());
    ASSERT_EQ(physics.count(), 1);
    EXPECT_EQ(tools->physicsFps(), settings.physicsFps());

    QSignalSpy usage(tools, &DevTools::cpuUsageChanged);
    tools->setCpuUsage(QStringLiteral("12%"));
    // The same text again is no change and gives no second signal.
    tools->setCpuUsage(QStringLiteral("12%"));
    EXPECT_EQ(usage.count(), 1);
    // Here the scheduling priority is only a fixed text: raising and lowering it both report
    // false, while a reload still sends its signal.
    EXPECT_EQ(tools->processSchedulingPriority(), QStringLiteral("Windows Only"));
    EXPECT_FALSE(tools->increaseProcessSchedulingPriority());
    EXPECT_FALSE(tools->decreaseProcessSchedulingPriority());
    QSignalSpy priority(tools, &DevTools::processSchedulingPriorityChanged);
    tools->reloadProcessSchedulingPriority();
    EXPECT_EQ(priority.count(), 1);
}

TEST_F(DevToolsTest, TheDetailedLogPatternAddsTheSourceLocation)
{
    QSignalSpy changed(tools, &DevTools::detailLogChanged);
    // Made by hand, so that file and line are known whatever the build records for real messages.
    const QMessageLogContext context("file.cpp", 12, "function", "default");
    tools->setDetailLog(true);
    // Repeating the same value must not signal again, which is why one change is counted after two
    // calls.
    tools->setDetailLog(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(qFormatLogMessage(QtDebugMsg, context, QStringLiteral("text")),
              QStringLiteral("text file.cpp:12"));
    tools->setDetailLog(false);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(qFormatLogMessage(QtDebugMsg, context, QStringLiteral("text")), QStringLiteral("text"));
    // The pattern belongs to the whole process and would otherwise carry over into the tests that
    // follow.
    qSetMessagePattern(QString());
}

TEST_F(DevToolsTest, EvaluatesProgramsAndFiles)
{
    EXPECT_EQ(tools->evaluate(QStringLiteral("6 * 7")).toInt(), 42);
    // A script's exception comes back as an error value; nothing is thrown into the C++ caller.
    EXPECT_TRUE(tools->evaluate(QStringLiteral("throw new Error('bad')")).isError());

    QTemporaryDir folder;
    QFile script(folder.filePath(QStringLiteral("script.js")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The result of a file is the value of its last expression, here 40 + 2.
    script.write("const base = 40; base + 2");
    // Closing writes out what is buffered, so the evaluation reads the whole script.
    script.close();
    EXPECT_EQ(tools->evaluateJs(QUrl::fromLocalFile(script.fileName())).toInt(), 42);
    {
        vevo::testsupport::LogCapture log;
        // A file that cannot be opened gives undefined and a warning, unlike a script that fails,
        // which gives an error value.
        EXPECT_TRUE(tools->evaluateJs(QUrl::fromLocalFile(folder.filePath(QStringLiteral("missing.js"))))
                        .isUndefined());
        EXPECT_TRUE(log.hasWarning(QStringLiteral("Failed to open")));
    }

    QFile window(folder.filePath(QStringLiteral("Window.qml")));
    ASSERT_TRUE(window.open(QIODevice::WriteOnly));
    window.write("import QtQuick\nWindow { objectName: \"dropped\" }\n");
    window.close();
    // QML yields no value; its effect is a new root object, which stands last in the engine's list
    // as soon as the call returns.
    EXPECT_TRUE(tools->evaluateQml(QUrl::fromLocalFile(window.fileName())).isUndefined());
    ASSERT_FALSE(engine->rootObjects().isEmpty());
    EXPECT_EQ(engine->rootObjects().last()->objectName(), QStringLiteral("dropped"));
}

TEST_F(DevToolsTest, CaptureWritesTheLastWindowsPictureIntoTheApplicationDataFolder)
{
    // Two windows of different size and colour, so that the picture tells which of them was taken:
    // red would be the first, blue the last.
    engine->loadData("import QtQuick\nWindow { visible: true; width: 40; height: 30; color: \"red\" }\n");
    engine->loadData("import QtQuick\nWindow { visible: true; width: 50; height: 20; color: \"blue\" }\n");
    ASSERT_EQ(engine->rootObjects().size(), 2);
    // A window has to be exposed before it can be relied on to have something drawn to capture.
    for (QObject* root : engine->rootObjects())
        ASSERT_TRUE(QTest::qWaitForWindowExposed(qobject_cast<QWindow*>(root)));
    tools->capture();
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/capture.png";
    // One capture opens the same file twice, and the recorder keeps both requests in order.
    EXPECT_EQ(opened.urls, (QList<QUrl>{QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)}));
    const QImage picture(path);
    ASSERT_FALSE(picture.isNull());
    auto* last = qobject_cast<QQuickWindow*>(engine->rootObjects().last());
    // The picture is in device pixels: 50 x 20 at a ratio of 2 would be 100 x 40.
    EXPECT_EQ(picture.size(), last->size() * last->effectiveDevicePixelRatio());
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::blue));
}

TEST_F(DevToolsTest, PooledMessagesReachTheLogListAndForcedDisconnectTellsEveryMainWindow)
{
    const QMessageLogContext context("source.cpp", 8, "function", "default");
    // The handler is static and only pools what it is given, so the list stays empty until update
    // is called.
    DevTools::messageHandler(QtWarningMsg, context, QStringLiteral("first"));
    DevTools::messageHandler(QtWarningMsg, context, QStringLiteral("latest"));
    auto* log = qobject_cast<LogListModel*>(tools->logModel());
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->rowCount(), 0);
    tools->update();
    // Two warnings from the same place, source.cpp:8, leave one row, which holds the later text.
    ASSERT_EQ(log->rowCount(), 1);
    EXPECT_EQ(log->index(0).data().toString(), QStringLiteral("latest"));

    // Each scene brings a main window context, so two of them show that the disconnect reaches
    // more than the current one.
    hub->addScene();
    hub->addScene();
    const QList<Qml::MainContext*> contexts = gui->mainContexts();
    ASSERT_EQ(contexts.size(), 2);
    tools->forceDisconnect();
    for (const Qml::MainContext* context : contexts)
        EXPECT_EQ(context->userMessage(), QStringLiteral("コラボから強制切断されました【開発用】"));
    EXPECT_EQ(tools->currentModel(), static_cast<QObject*>(hub->currentModel()));
    EXPECT_NE(tools->beamLib(), nullptr);
    EXPECT_EQ(tools->mobileNetworkManager(), static_cast<QObject*>(hub->mobileNetworkManager()));
}

TEST_F(DevToolsTest, OnlyAWindowNamedDevToolsBecomesTheDeveloperWindow)
{
    // The real developer window is registered first, so the test can show that none of the files
    // below replaces it.
    showDeveloperWindow();
    QTemporaryDir folder;
    const auto write = [&folder](const QString& name, const QByteArray& text)
    {
        QFile file(folder.filePath(name));
        // The lambda returns a URL, so ASSERT, which returns nothing, cannot be used. The file
        // closes when the lambda ends, before the engine loads it.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return QUrl::fromLocalFile(file.fileName());
    };
    vevo::testsupport::LogCapture log;
    // Has the right name but is an Item, not a window, so the cast fails with a warning.
    tools->evaluateQml(
        write(QStringLiteral("Named.qml"), "import QtQuick\nItem { objectName: \"DevTools\" }\n"));
    // The missing brace keeps the file from loading at all, which gives the other warning.
    tools->evaluateQml(write(QStringLiteral("Broken.qml"), "import QtQuick\nItem {\n"));
    // A root that is gone before its registration runs is passed over.
    tools->evaluateQml(
        write(QStringLiteral("Gone.qml"), "import QtQuick\nWindow { objectName: \"DevTools\" }\n"));
    // The registration is still queued at this point, so it finds its root already deleted and has
    // to notice that.
    delete engine->rootObjects().last();
    ASSERT_TRUE(
        QTest::qWaitFor([&log] { return log.hasWarning(QStringLiteral("Failed to load DevTools")); }, 10000));
    // The registrations run in order: the one of the root that is gone has run as well.
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.hasWarning(QStringLiteral("Failed to cast DevTools to QQuickWindow*")));
    // The window registered at the start is still the one that the controller shows and hides.
    EXPECT_TRUE(tools->isVisible());
    tools->setVisible(false);
    EXPECT_FALSE(tools->isVisible());
}

TEST_F(DevToolsTest, ACancelledOpenAddsNoScene)
{
    const qsizetype scenes = hub->scenes().size();
    // Started before open, which may keep control while its dialog is up. The timer repeats every
    // 50 ms, so it does not matter when the dialog appears; ticks without a modal dialog do
    // nothing.
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout,
                     []
                     {
                         if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                             dialog->reject();
                     });
    cancel.start(50);
    vevo::testsupport::LogCapture log;
    tools->open();
    // The cancelled dialog ends as an invalid URL, which is logged and not passed on to the hub.
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.hasWarning(QStringLiteral("Invalid URL")); }));
    EXPECT_EQ(hub->scenes().size(), scenes);
}

TEST_F(DevToolsTest, WithoutTheSingletonTheHubsOperationsDoNothing)
{
    QObject parent;
    // The parent is a plain QObject instead of the singleton, so there is no way to the hub.
    // Getters then give null or 0, and the operations return without effect.
    auto* orphan = new DevTools(&parent, engine.get());
    EXPECT_EQ(orphan->vevoApp(), nullptr);
    EXPECT_EQ(orphan->currentMainWindow(), nullptr);
    EXPECT_EQ(orphan->currentModel(), nullptr);
    EXPECT_EQ(orphan->beamLib(), nullptr);
    EXPECT_EQ(orphan->animationFps(), 0);
    const int fps = hub->settings()->animationFps();
    orphan->setMaskWidth(512);
    // One more than the present rate, so that a write reaching the hub would show in the
    // comparison below.
    orphan->setAnimationFps(fps + 1);
    orphan->saveSettings();
    orphan->forceDisconnect();
    orphan->dumpBeam();
    orphan->dumpUploader();
    orphan->dumpCollaboration();
    orphan->open();
    EXPECT_EQ(orphan->maskWidth(), 0);
    EXPECT_EQ(hub->settings()->animationFps(), fps);
    // The newest controller is the instance.
    EXPECT_EQ(DevTools::instance(), orphan);
}

TEST(CheckWindowTest, TheNextButtonIsRecorded)
{
    CheckWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Check Tool"));
    // Searched by type alone, which finds the button without relying on an object name.
    auto* next = window.findChild<QPushButton*>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->text(), QStringLiteral("next"));
    // Checked before the click as well, so that the true below can only come from the click.
    EXPECT_FALSE(window.nextPressed());
    next->click();
    EXPECT_TRUE(window.nextPressed());
}

} // namespace
