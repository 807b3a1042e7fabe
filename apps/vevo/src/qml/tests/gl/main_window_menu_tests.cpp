// The main window's menus and keys, typed as a person types them: Escape, its reset shortcut, asks
// in the main window and belongs to a tool window that has the keys, and closes an open menu of the
// main window without being a hotkey; a menu that opens hides its button's tooltip; and a window
// shortcut opens its window over the first start's tips and a question; the log says what closed
// the scene window.
#include "window_look_fixture.hpp"

#include "qml/option/option_context.hpp"
#include "scene/hotkeys_manager.hpp"

#include <vevo/testsupport/log_capture.hpp>
#include <vevo/testsupport/window_manager.hpp>

#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <utility>

using namespace Tavrin::Selvo::Vevo;
using namespace Tavrin::Selvo::Vevo::Testing;

namespace
{

// The key typed on the X server, the way a person's key comes, once the window has the keys.
bool typeInto(QQuickWindow* window, const QString& key)
{
    window->requestActivate();
    return QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window; }, 10000) &&
           xdotool({QStringLiteral("key"), key});
}

} // namespace

// Escape, the main window's reset shortcut, typed in the main window asks whether to reset the
// model; typed while a tool window has the keys (to close a combo box's list there, say), it
// belongs to that window, and the main window asks nothing.
TEST_F(WindowLookTest, EscapeInAToolWindowLeavesTheMainWindowsResetShortcutAlone)
{
    QObject* question = window->findChild<QObject*>(QStringLiteral("resetModelDialog"));
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == window; }, 10000));
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([question] { return question->property("opened").toBool(); }, 5000));
    // Escape again, in the question's own window, which has the keys once it shows, puts the
    // question away, and the same key does not ask it again.
    auto* asked = question->property("host").value<QQuickWindow*>();
    ASSERT_NE(asked, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([asked] { return QGuiApplication::focusWindow() == asked; }, 10000));
    QTest::keyClick(asked, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([question] { return !question->property("visible").toBool(); }, 5000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(question->property("visible").toBool()) << "asked again by the Escape that closed it";

    QQuickWindow* options = openFromExtraMenu(QStringLiteral("optionEntry"));
    ASSERT_NE(options, nullptr);
    options->requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([options] { return QGuiApplication::focusWindow() == options; }, 10000));
    QTest::keyClick(options, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(question->property("visible").toBool()) << "asked over a tool window's Escape";
}

// The tracking button and the settings button (⋯) of the main menu show their names as tooltips
// while the pointer rests on them; a click opens their menu, which hides the tooltip for as long as
// it shows (the tooltip would lie over the menu's entries).
TEST_F(WindowLookTest, AMenuThatOpensHidesItsButtonsTooltip)
{
    // The text of the tooltip that shows over the main window, in a window of its own, or an empty
    // one.
    const auto tooltip = [this]
    {
        for (QQuickItem* item : itemsOf(window))
        {
            if (item->objectName() == QLatin1String("tipText") && item->isVisible() &&
                item->window()->isExposed())
                return item->property("text").toString();
        }
        return QString();
    };
    for (const auto& [buttonName, menuName] :
         {std::pair{"trackingButton", "trackingPopup"}, {"extraMenuButton", "extraMenu"}})
    {
        QQuickItem* button = findItem(window->contentItem(), QString::fromLatin1(buttonName));
        QObject* menu = window->findChild<QObject*>(QString::fromLatin1(menuName));
        ASSERT_TRUE(button && menu) << buttonName;
        const QString tip = button->property("tip").toString();
        window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, 5000));
        const QPoint centre =
            button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QTest::mouseMove(window, centre);
        ASSERT_TRUE(QTest::qWaitFor([&] { return tooltip() == tip; }, 5000))
            << buttonName << " shows no tooltip";
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }, 5000)) << menuName;
        EXPECT_TRUE(QTest::qWaitFor([&] { return tooltip().isEmpty(); }, 5000))
            << buttonName << ": \"" << tooltip().toStdString() << "\" stays over the open menu";
        // Nor does it come back after its delay (300 ms) while the menu shows.
        QTest::qWait(600);
        EXPECT_TRUE(tooltip().isEmpty()) << buttonName << ": the tooltip comes back over the open menu";
        QMetaObject::invokeMethod(menu, "close");
        ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->property("visible").toBool(); }, 5000))
            << menuName;
    }
}

// Escape, typed on the X server (the path a person's key takes) while a menu of the main window is
// open, closes the menu and is a hotkey of neither key source: not the reset shortcut (no question
// comes, nor, once the question's "do not show next time" is ticked, a silent reset), nor a hotkey
// of the background capture. F12 typed after it, a hotkey of both sources, shows when everything
// the Escape set going has come.
TEST_F(WindowLookTest, EscapeWithAMenuOfTheMainWindowOpenOnlyClosesTheMenu)
{
    QObject* question = window->findChild<QObject*>(QStringLiteral("resetModelDialog"));
    ASSERT_NE(question, nullptr);
    QSignalSpy reset(gui->optionContext()->generalShortcut(), SIGNAL(resetModelExecuted()));
    ASSERT_TRUE(reset.isValid());
    HotkeysManager* hotkeys = hub->hotkeysManager();
    hub->settings()->setBackgroundHotkey(true);
    ASSERT_TRUE(QTest::qWaitFor([hotkeys] { return hotkeys->nativeEventEnabled(); }, 10000))
        << "the background capture did not start";
    // Each key as a hotkey of the background capture and one of the window's own key events.
    QObject owner;
    const auto bothSources = [&](Qt::Key key)
    {
        Hotkey* anywhere = hotkeys->create(QKeyCombination(key), &owner);
        Hotkey* here = hotkeys->create(QKeyCombination(key), &owner);
        here->setBackgroundEnabled(false);
        return std::pair{std::make_unique<QSignalSpy>(anywhere, &Hotkey::pressed),
                         std::make_unique<QSignalSpy>(here, &Hotkey::pressed)};
    };
    const auto [escapeAnywhere, escapeHere] = bothSources(Qt::Key_Escape);
    const auto [laterAnywhere, laterHere] = bothSources(Qt::Key_F12);
    const auto type = [this](const QString& key) { return typeInto(window, key); };
    const auto escape = [&] { return type(QStringLiteral("Escape")); };
    // Escape where an open menu has the keys: in its own window.
    const auto escapeOn = [](QObject* menu)
    {
        auto* shown = menu->property("host").value<QQuickWindow*>();
        return shown && QTest::qWaitFor([shown] { return QGuiApplication::focusWindow() == shown; }, 10000) &&
               xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    };
    // F12 reported by both sources, and then what its press set going (queued after what the
    // Escape's did).
    const auto later = [&]
    {
        const qsizetype anywhere = laterAnywhere->size();
        const qsizetype here = laterHere->size();
        if (!type(QStringLiteral("F12")) ||
            !QTest::qWaitFor([&] { return laterAnywhere->size() > anywhere && laterHere->size() > here; },
                             10000))
            return false;
        bool done = false;
        QMetaObject::invokeMethod(
            &owner, [&done] { done = true; }, Qt::QueuedConnection);
        return QTest::qWaitFor([&done] { return done; }, 5000);
    };
    const auto escapeOnMenus = [&](const QString& round)
    {
        for (const auto& [button, name] :
             {std::pair{"trackingButton", "trackingPopup"}, {"extraMenuButton", "extraMenu"}})
        {
            QObject* menu = window->findChild<QObject*>(QString::fromLatin1(name));
            ASSERT_NE(menu, nullptr) << name;
            click(window, findItem(window->contentItem(), QString::fromLatin1(button)));
            ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->property("opened").toBool(); }, 5000)) << name;
            const qsizetype before = reset.size();
            const qsizetype capturedBefore = escapeAnywhere->size();
            const qsizetype reportedBefore = escapeHere->size();
            ASSERT_TRUE(escapeOn(menu)) << round.toStdString() << ": " << name << " has no keys";
            EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->property("visible").toBool(); }, 5000))
                << round.toStdString() << ": " << name << " stays open";
            ASSERT_TRUE(later()) << round.toStdString() << ": F12 after Escape on " << name
                                 << " did not fire";
            EXPECT_EQ(reset.size(), before) << round.toStdString() << ": Escape on " << name << " reset";
            EXPECT_FALSE(question->property("visible").toBool())
                << round.toStdString() << ": asked over " << name;
            EXPECT_EQ(escapeAnywhere->size(), capturedBefore)
                << round.toStdString() << ": captured over " << name;
            EXPECT_EQ(escapeHere->size(), reportedBefore)
                << round.toStdString() << ": reported over " << name;
        }
    };
    escapeOnMenus(QStringLiteral("asking"));

    // With no menu open Escape asks; "do not show next time" ticked and the question answered.
    ASSERT_TRUE(escape());
    ASSERT_TRUE(QTest::qWaitFor([question] { return question->property("opened").toBool(); }, 5000));
    auto* dontAsk = question->findChild<QQuickItem*>(QStringLiteral("dontAskAgain"));
    ASSERT_NE(dontAsk, nullptr);
    clickSettled(dontAsk->window(), dontAsk);
    ASSERT_TRUE(QTest::qWaitFor([dontAsk] { return dontAsk->property("checked").toBool(); }, 5000));
    QQuickItem* ok = questionButton(question, QStringLiteral("OK"));
    ASSERT_NE(ok, nullptr);
    clickSettled(ok->window(), ok);
    ASSERT_TRUE(QTest::qWaitFor([question] { return !question->property("visible").toBool(); }, 5000));
    escapeOnMenus(QStringLiteral("not asking"));
}

// The first window as the first start shows it: its tips over it.
class FirstStartTest : public WindowLookTest
{
protected:
    FirstStartTest() { keepTips = true; }
};

// The first start's tips take no key first: a window shortcut typed on the X server (F2) opens the
// option window over them, as it does under a tooltip. The reset question that Escape asks over
// them holds the program until it is answered: F2 typed then opens nothing, and once Escape has
// put the question away it opens the window again.
TEST_F(FirstStartTest, AWindowShortcutOpensItsWindowOverTheTipsAndAQuestion)
{
    auto* tips = window->findChild<QQuickItem*>(QStringLiteral("tipsOverlay"));
    ASSERT_NE(tips, nullptr);
    ASSERT_TRUE(tips->isVisible());
    QObject* question = window->findChild<QObject*>(QStringLiteral("resetModelDialog"));
    ASSERT_NE(question, nullptr);
    hub->settings()->setOpenOptionWindowKey(QStringLiteral("F2"));
    const auto type = [this](const QString& key) { return typeInto(window, key); };
    const auto optionsByKey = [&](const char* over)
    {
        const QList<QQuickWindow*> before = shownWindows();
        ASSERT_TRUE(type(QStringLiteral("F2")));
        QQuickWindow* options = newWindow(before);
        ASSERT_NE(options, nullptr) << "F2 opened nothing over " << over;
        EXPECT_EQ(options->title(), QStringLiteral("Option")) << over;
        options->close();
        ASSERT_TRUE(QTest::qWaitFor([options] { return !options->isVisible(); }, 5000));
    };
    optionsByKey("the tips");
    ASSERT_TRUE(type(QStringLiteral("Escape")));
    ASSERT_TRUE(QTest::qWaitFor([question] { return question->property("opened").toBool(); }, 5000));
    auto* asked = question->property("host").value<QQuickWindow*>();
    ASSERT_NE(asked, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([asked] { return QGuiApplication::focusWindow() == asked; }, 10000))
        << "the question came without the keys";
    const QList<QQuickWindow*> before = shownWindows();
    // The keys reach the program in the order typed: F2 is handled once Escape has put the question
    // away.
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("F2"), QStringLiteral("Escape")}));
    ASSERT_TRUE(QTest::qWaitFor([question] { return !question->property("visible").toBool(); }, 5000))
        << "Escape left the question";
    for (QQuickWindow* shown : shownWindows())
        EXPECT_TRUE(before.contains(shown))
            << "F2 opened " << shown->title().toStdString() << " while the question waited";
    EXPECT_TRUE(tips->isVisible());
    optionsByKey("the tips once the question is answered");
}

// The settings menu's editor link entry, with the link off: its name reads as brightly as the
// other entries' (only its state mark is dimmed), and a click on it opens the editor link window,
// as the window's shortcut typed in the main window does.
TEST_F(WindowLookTest, TheEditorLinkEntryAndItsShortcutBothOpenTheWindowWhileTheLinkIsOff)
{
    ASSERT_FALSE(hub->settings()->vantorActive());
    hub->settings()->setOpenVantorWindowKey(QStringLiteral("Shift+F3"));
    QQuickItem* menuButton = findItem(window->contentItem(), QStringLiteral("extraMenuButton"));
    ASSERT_NE(menuButton, nullptr);
    click(window, menuButton);
    QQuickItem* entry = nullptr;
    QQuickItem* other = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            entry = findShownItem(window, QStringLiteral("editorLinkEntry"));
            other = findShownItem(window, QStringLiteral("optionEntry"));
            return entry && other && entry->isVisible() && entry->width() > 0 && entry->window()->isExposed();
        },
        vevo::testsupport::windowPatienceMs));
    auto* name = entry->property("contentItem").value<QQuickItem*>();
    auto* otherName = other->property("contentItem").value<QQuickItem*>();
    ASSERT_TRUE(name && otherName);
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_EQ(name->opacity(), otherName->opacity()) << "the entry's name reads as disabled";
    QQuickItem* mark = findItem(entry, QStringLiteral("editorLinkEntryState"));
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_LT(mark->opacity(), 1.0) << "the state mark shows the link on";
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == entry->window(); },
                                vevo::testsupport::windowPatienceMs))
        << "the menu has no keys";
    QTest::keyClick(entry->window(), Qt::Key_Escape);
    waitForNoPopup();

    QQuickWindow* fromEntry = openFromExtraMenu(QStringLiteral("editorLinkEntry"));
    ASSERT_NE(fromEntry, nullptr) << "the entry opened nothing";
    EXPECT_EQ(fromEntry->title(), QStringLiteral("Vantor Plugin"));
    fromEntry->close();
    ASSERT_TRUE(QTest::qWaitFor([fromEntry] { return !fromEntry->isVisible(); }, 5000));
    const QList<QQuickWindow*> before = shownWindows();
    ASSERT_TRUE(typeInto(window, QStringLiteral("shift+F3")));
    QQuickWindow* fromKey = newWindow(before);
    ASSERT_NE(fromKey, nullptr) << "the shortcut opened nothing";
    EXPECT_EQ(fromKey, fromEntry);
}

// What closed the scene window stands in the log once the close went through: its title bar's
// close button clicked, or (below) the window manager's close asked for the window by its id, as
// the desktop's close and a key such as Alt+F4 ask for it.
TEST_F(WindowLookTest, TheLogSaysTheCloseButtonClosedTheSceneWindow)
{
    const QString button =
        QStringLiteral("The scene window %1 was closed by its close button").arg(window->objectName());
    const QString manager =
        QStringLiteral("The scene window %1 was closed by the window manager").arg(window->objectName());
    vevo::testsupport::LogCapture log;
    const QPointer<QQuickWindow> scene = window;
    QQuickItem* close = findItem(window->contentItem(), QStringLiteral("closeButton"));
    ASSERT_NE(close, nullptr);
    clickSettled(window, close);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !scene || !scene->isVisible(); }, 10000)) << "the window stays";
    EXPECT_TRUE(log.contains(QtInfoMsg, button)) << log.all().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(log.contains(QtInfoMsg, manager));
}

TEST_F(WindowLookTest, TheLogSaysTheWindowManagerClosedTheSceneWindow)
{
    const vevo::testsupport::WindowManager windowManager;
    ASSERT_TRUE(windowManager.error().isEmpty()) << windowManager.error().toStdString();
    const QString manager =
        QStringLiteral("The scene window %1 was closed by the window manager").arg(window->objectName());
    vevo::testsupport::LogCapture log;
    const QPointer<QQuickWindow> scene = window;
    // Asked again until the window manager, which may have come after the window, manages it.
    ASSERT_TRUE(QTest::qWaitFor(
        [&]
        {
            if (scene && scene->isVisible())
                QProcess::execute(QStringLiteral("wmctrl"),
                                  {QStringLiteral("-ic"), QString::number(scene->winId())});
            return QTest::qWaitFor([&] { return !scene || !scene->isVisible(); }, 1000);
        },
        20000))
        << "the window stays";
    EXPECT_TRUE(log.contains(QtInfoMsg, manager)) << log.all().join(QLatin1Char('\n')).toStdString();
}
