#pragma once
// The main window tests' start: the program's start in the test process (ProgramWindowTest),
// with or without the crash marker of a run that never returned, and the main window of the first
// scene signed in, shown and active with its tips away (MainWindowShortcutTest); and how the
// tests find the windows and items it shows and open its tool windows as a person does.
#include "core/main_windows.hpp"
#include "online/account_manager.hpp"
#include "program_window_fixture.hpp"
#include "qml/common/vevo_gui.hpp"
#include "qml/main/main_context.hpp"
#include "settings/settings.hpp"

#include <vevo/testsupport/patience.hpp>
#include <vevo/testsupport/settled_item.hpp>

#include <QDir>
#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>

namespace Tavrin::Selvo::Vevo::Testing
{

// The tool window of that name once the main window has shown it (with `exposed`, once it is on
// the screen as well); null when it did not come in time.
inline QQuickWindow* shownToolWindow(QQuickWindow* main, const QString& name, bool exposed = false)
{
    QQuickWindow* tool = nullptr;
    const bool shown = QTest::qWaitFor(
        [&]
        {
            tool = main->findChild<QQuickWindow*>(name);
            return tool && (exposed ? tool->isExposed() : tool->isVisible());
        },
        vevo::testsupport::windowPatienceMs);
    return shown ? tool : nullptr;
}

class MainWindowTest : public Vevo::Testing::ProgramWindowTest
{
protected:
    MainWindowTest() : ProgramWindowTest(previousRunCrashed) {}

    // Whether the fixture's start found the crash marker of a run that never returned.
    static inline bool previousRunCrashed = false;
};

// The main window of the first scene, shown, active and with its tips away, over a real hub; its
// screenshots and recordings go to folders of the test's own.
class MainWindowShortcutTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folders.isValid());
        hub->settings()->setScreenshotDir(folders.filePath(QStringLiteral("shots")));
        hub->settings()->setRecordDir(folders.filePath(QStringLiteral("videos")));
        hub->settings()->setScreenshotTimer(0);
        hub->settings()->setRecordAudioInputDeviceId({});
        account.start();
        ASSERT_TRUE(QSignalSpy(&account, &AccountManager::uiReady).wait(vevo::testsupport::windowPatienceMs));
        Q_EMIT service->signedIn(QString());
        window = rootWindow(engine, windowName(*hub, 0));
        ASSERT_NE(window, nullptr);
        context = gui->contexts().value(window->property("contextId").toString()).value<Qml::MainContext*>();
        ASSERT_NE(context, nullptr);
        auto* contents = window->findChild<QQuickItem*>(QStringLiteral("contents"));
        ASSERT_NE(contents, nullptr);
        window->findChild<QQuickItem*>(QStringLiteral("tipsOverlay"))->setVisible(false);
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, vevo::testsupport::windowPatienceMs));
        // The hub's frames, as the program's frame clock drives them.
        QObject::connect(&frames, &QTimer::timeout,
                         [this] { hub->update(std::chrono::steady_clock::now()); });
        frames.start(16);
    }

    // The options window, opened as the extra menu's entry opens it; null when it does not show.
    QQuickWindow* openOptionWindow()
    {
        if (!QMetaObject::invokeMethod(window->findChild<QObject*>(QStringLiteral("contents")),
                                       "openOptionWindow"))
            return nullptr;
        QQuickWindow* options = nullptr;
        const bool shown = QTest::qWaitFor(
            [&]
            {
                for (auto* child : window->findChildren<QQuickWindow*>())
                {
                    if (child->title() == QStringLiteral("オプション") && child->isVisible())
                        options = child;
                }
                return options != nullptr;
            },
            vevo::testsupport::windowPatienceMs);
        return shown ? options : nullptr;
    }

    // The main window given the focus and held a while, as a person clicks into it first: on a
    // display without a window manager its activation may come late. A focus change lets held
    // keys go.
    bool mainWindowFocused()
    {
        return QTest::qWaitFor(
            [&]
            {
                if (QGuiApplication::focusWindow() != window)
                {
                    window->requestActivate();
                    return false;
                }
                QTest::qWait(500);
                return QGuiApplication::focusWindow() == window;
            },
            vevo::testsupport::windowPatienceMs);
    }

    QStringList shots() const
    {
        return QDir(folders.filePath(QStringLiteral("shots"))).entryList(QDir::Files);
    }

    QTemporaryDir folders;
    QTimer frames;
    QQuickWindow* window = nullptr;
    Qml::MainContext* context = nullptr;
};

// The shown item whose text is `text` anywhere in `root` (a list entry of an open pop-up).
inline QQuickItem* shownItemWithText(QQuickItem* root, const QString& text)
{
    if (root->isVisible() && root->height() > 0 && root->property("text").toString() == text &&
        !root->inherits("QQuickText"))
        return root;
    for (QQuickItem* child : root->childItems())
    {
        if (QQuickItem* found = shownItemWithText(child, text))
            return found;
    }
    return nullptr;
}

// The main window's script window, opened with clicks on its extra menu's entry; null when it
// does not show.
inline QQuickWindow* openScriptWindow(QQuickWindow* window)
{
    clickSettled(window, findItem(window->contentItem(), QStringLiteral("extraMenuButton")));
    // The menu shows in a window of its own, which takes a moment to come.
    QQuickItem* entry = nullptr;
    if (!QTest::qWaitFor(
            [&]
            {
                entry = findShownItem(window, QStringLiteral("scriptEntry"));
                return entry && entry->isVisible() && entry->width() > 0;
            },
            vevo::testsupport::windowPatienceMs))
        return nullptr;
    clickSettled(window, entry);
    QQuickWindow* scripts = nullptr;
    const bool shown = QTest::qWaitFor(
        [&]
        {
            for (auto* child : window->findChildren<QQuickWindow*>())
            {
                if (child->isVisible() && child->isExposed() &&
                    findItem(child->contentItem(), QStringLiteral("createScriptOpener")))
                    scripts = child;
            }
            return scripts != nullptr;
        },
        vevo::testsupport::windowPatienceMs);
    return shown ? scripts : nullptr;
}

inline void typeInto(QWindow* window, const char* text)
{
    for (const char* c = text; *c; ++c)
        QTest::keyClick(window, *c);
}

// The shown windows of the main window, the windows its pop-ups show in aside.
inline QList<QQuickWindow*> shownWindowsOf(QQuickWindow* main)
{
    QList<QQuickWindow*> shown;
    for (QQuickWindow* child : main->findChildren<QQuickWindow*>())
    {
        if (child->isVisible() && !isPopupWindow(child))
            shown.append(child);
    }
    return shown;
}

} // namespace Tavrin::Selvo::Vevo::Testing
