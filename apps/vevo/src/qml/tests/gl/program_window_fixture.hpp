#pragma once
// The program's start in a test process: the start's render loop and surface format (on a software
// rasteriser the basic loop), the start's expose-event hook, the samples shipped, a hub over a
// memory secret store, the gui singleton registered, and the window and sign-in hooks of the start-up
// connected to a QML engine of their own, with a sign-in service the test answers itself. The windows go with
// the engine, before the hub and its scenes, as at shutdown.

#include "../gui_singleton.hpp"
#include "core/application.hpp"
#include "core/main_windows.hpp"
#include "core/render_loop.hpp"
#include "hub_fixture.hpp"
#include "online/account_manager.hpp"
#include "qml/common/vevo_gui.hpp"
#include "qml/main/main_context.hpp"

#include <vevo/testsupport/patience.hpp>
#include <vevo/testsupport/settled_item.hpp>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace Tavrin::Selvo::Vevo::Testing
{

// The item of that name in the visual tree under item (cards that repeaters make included); null
// where there is none.
inline QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    if (!item)
        return nullptr;
    if (item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems())
    {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// Whether the window is one a pop-up of another window shows in (a menu, a list, a tooltip, the
// message area), not a window of its own.
inline bool isPopupWindow(const QWindow* window)
{
    return window && window->property("popupWindow").toBool();
}

// The item of that name shown in the window or in one of the pop-up windows it holds (its menus
// and their lists); null where none shows one.
inline QQuickItem* findShownItem(QQuickWindow* window, const QString& name)
{
    if (!window)
        return nullptr;
    if (QQuickItem* found = findItem(window->contentItem(), name))
        return found;
    for (QQuickWindow* popup : window->findChildren<QQuickWindow*>())
    {
        if (!isPopupWindow(popup) || !popup->isVisible())
            continue;
        if (QQuickItem* found = findItem(popup->contentItem(), name))
            return found;
    }
    return nullptr;
}

// Every item drawn in the window: its content, the pop-ups open over it or in windows of their own
// beside it, and the delegates of its lists (which have no owner but the list they are drawn in),
// the shown ones first found.
inline QList<QQuickItem*> itemsOf(QQuickWindow* window)
{
    QList<QQuickItem*> items;
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* item)
    {
        items.append(item);
        for (QQuickItem* child : item->childItems())
            collect(child);
    };
    collect(window->contentItem());
    for (QQuickWindow* popup : window->findChildren<QQuickWindow*>())
    {
        if (isPopupWindow(popup) && popup->isVisible())
            collect(popup->contentItem());
    }
    return items;
}

// The item's middle in its window.
inline QPoint centreOf(const QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// The window the item is drawn in: a pop-up's own window for an item of a menu or of the message
// area of `window`.
inline QQuickWindow* drawnIn(QQuickWindow* window, const QQuickItem* item)
{
    return item && item->window() ? item->window() : window;
}

// A click at the item's middle, the pointer moved there first.
inline void click(QQuickWindow* window, QQuickItem* item)
{
    window = drawnIn(window, item);
    const QPoint at = centreOf(item);
    QTest::mouseMove(window, at);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
}

// click (or a double click) once the item stands still (see waitUntilStill), in a window that shows.
inline void clickSettled(QQuickWindow* window, QQuickItem* item, bool twice = false)
{
    (void)vevo::testsupport::waitUntilStill(item);
    window = drawnIn(window, item);
    (void)QTest::qWaitForWindowExposed(window, vevo::testsupport::windowPatienceMs);
    if (!twice)
    {
        click(window, item);
        return;
    }
    const QPoint at = centreOf(item);
    QTest::mouseMove(window, at);
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, at);
}

// Gives `window` the keyboard focus: true once the window system has made it the focus window and
// it is on the screen. A tool window counts as active (QWindow::isActive) while the main window it
// belongs to has the focus, so QTest::qWaitForWindowActive returns at once for one that has not
// even been mapped yet; a click sent then, before the window has its size, falls into content that
// is not laid out and presses nothing.
inline bool activated(QQuickWindow* window)
{
    window->requestActivate();
    return QTest::qWaitFor([window]
                           { return QGuiApplication::focusWindow() == window && window->isExposed(); },
                           vevo::testsupport::windowPatienceMs);
}

// "RootWindow" and the number of the scene at `index` in the hub's list.
inline QString windowName(VevoCore& hub, int index)
{
    return QStringLiteral("RootWindow%1").arg(Qml::MainContext::numberOf(hub.scenes().at(index)->id()));
}

// The engine's top-level window of that name, or null.
inline QQuickWindow* rootWindow(QQmlApplicationEngine& engine, const QString& name)
{
    for (auto* object : engine.rootObjects())
    {
        if (object->objectName() == name)
            return qobject_cast<QQuickWindow*>(object);
    }
    return nullptr;
}

// A sign-in page that is ready at once; the test emits signedIn itself. `typed`: the sign-in was
// typed into the page, whose credential waits for the answer whether to fill it in next time.
class ScriptedSignIn : public AccountService
{
public:
    void load(QSize) override { QTimer::singleShot(0, this, &AccountService::ready); }
    void checkSavedSignIn(const SavedSignIn&) override {}
    void signOut() override {}
    bool credentialAwaitsAnswer() const override { return typed; }

    bool typed = false;
};

class ProgramWindowTest : public HubTest
{
protected:
    // previousRunCrashed: whether the start found the crash marker of a run that never returned;
    // pluginRoot: the folder of the tracking plug-ins the hub loads (empty: the program's own).
    explicit ProgramWindowTest(bool previousRunCrashed, const QString& pluginRoot = {})
    {
        // As at start-up, before the first Qt Quick window of the process.
        RenderLoop::chooseForThisRun();
        // The windows keep their settings in the application's settings file, named as at start-up.
        QCoreApplication::setOrganizationName(QStringLiteral("Tavrin"));
        QCoreApplication::setOrganizationDomain(QStringLiteral("tavrin.test"));
        // The samples must be shipped before the hub's settings seed the user folders.
        hub.reset();
        environment.shipSamples();
        hub = std::make_unique<VevoCore>(
            &network, std::make_unique<Tavrin::Selvo::Testing::MemorySecretStore>(), pluginRoot);
        gui = std::make_unique<Qml::VevoGui>(hub.get(), &account, previousRunCrashed);
        registerGui(gui.get());
        connectWindowHooks(engine, *gui, *hub->settings(), mainWindowUrl(), firstWindow,
                           QCoreApplication::instance());
        connectSignInHooks(account, *hub, engine, firstWindow);
    }
    ~ProgramWindowTest() override
    {
        engineOwner.reset();
        gui.reset();
    }

    // Starts the sign-in, signs in and gives the first scene window; null where the sign-in page
    // or the window did not come.
    QQuickWindow* signInToTheFirstWindow()
    {
        account.start();
        if (!QSignalSpy(&account, &AccountManager::uiReady).wait(vevo::testsupport::windowPatienceMs))
            return nullptr;
        Q_EMIT service->signedIn(QString());
        return rootWindow(engine, windowName(*hub, 0));
    }

    ExposeEventInterceptor interceptor;
    ScriptedSignIn* service = new ScriptedSignIn;
    AccountManager account{std::unique_ptr<AccountService>(service)};
    std::unique_ptr<Qml::VevoGui> gui;
    std::unique_ptr<QQmlApplicationEngine> engineOwner = std::make_unique<QQmlApplicationEngine>();
    QQmlApplicationEngine& engine = *engineOwner;
    bool firstWindow = true;
};

} // namespace Tavrin::Selvo::Vevo::Testing
