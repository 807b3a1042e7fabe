#pragma once
// The signed-in program's first window in a test process, driven as a person drives it: the
// sign-in answered, the first window active with the first start's tips clicked away, and items
// found where they are shown and clicked at their middle, the tracking menu's devices among them.

#include "program_window_fixture.hpp"

#include <vevo/testsupport/patience.hpp>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace Tavrin::Selvo::Vevo::Testing
{

// The program's windows on the screen.
inline QList<QQuickWindow*> shownWindows()
{
    QList<QQuickWindow*> windows;
    for (QWindow* window : QGuiApplication::topLevelWindows())
    {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isExposed())
            windows.append(quick);
    }
    return windows;
}

// A window shown since `before`, once it is there and drawn; one named `skip` (a notice that comes
// first) is closed.
inline QQuickWindow* newWindow(const QList<QQuickWindow*>& before, const QString& skip = {})
{
    QQuickWindow* found = nullptr;
    (void)QTest::qWaitFor(
        [&]
        {
            for (QQuickWindow* window : shownWindows())
            {
                if (before.contains(window))
                    continue;
                if (!skip.isEmpty() && window->objectName() == skip)
                {
                    window->close();
                    continue;
                }
                found = window;
                return true;
            }
            return false;
        },
        vevo::testsupport::windowPatienceMs);
    if (found)
    {
        (void)activated(found);
    }
    return found;
}

inline bool shown(const QQuickItem* item)
{
    for (const QQuickItem* at = item; at; at = at->parentItem())
    {
        if (!at->isVisible() || at->opacity() == 0)
            return false;
    }
    return item->width() > 0 && item->height() > 0;
}

// The first shown item of that name, once there is one.
inline QQuickItem* waitForItem(QQuickWindow* window, const QString& name, int index = 0)
{
    QQuickItem* found = nullptr;
    (void)QTest::qWaitFor(
        [&]
        {
            int seen = 0;
            for (QQuickItem* item : itemsOf(window))
            {
                if (item->objectName() == name && shown(item) && seen++ == index)
                {
                    found = item;
                    return true;
                }
            }
            return false;
        },
        vevo::testsupport::windowPatienceMs);
    return found;
}

class SignedInWindowTest : public ProgramWindowTest
{
protected:
    // pluginRoot: the folder of the tracking plug-ins the hub loads (empty: the program's own).
    explicit SignedInWindowTest(const QString& pluginRoot = {}) : ProgramWindowTest(false, pluginRoot) {}

    // The signed-in start: the sign-in, then the restored scene in the first window, its tips
    // taken away with a click as a person does.
    void signIn()
    {
        using vevo::testsupport::windowPatienceMs;
        main = signInToTheFirstWindow();
        ASSERT_NE(main, nullptr);
        main->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main, windowPatienceMs));
        if (QQuickItem* tips = main->findChild<QQuickItem*>(QStringLiteral("tipsOverlay"));
            tips && shown(tips))
        {
            QTest::mouseClick(main, Qt::LeftButton, Qt::NoModifier, QPoint(main->width() / 2, 60));
            (void)QTest::qWaitFor([tips] { return !shown(tips); }, windowPatienceMs);
        }
    }

    // The tracking menu opened with its button, and the row that reads `name` chosen in the device
    // list of `entry`; false when there was none to choose.
    bool chooseInTrackingMenu(const QString& entry, const QString& name)
    {
        main->requestActivate();
        (void)QTest::qWaitForWindowActive(main, vevo::testsupport::windowPatienceMs);
        QQuickItem* button = waitForItem(main, QStringLiteral("trackingButton"));
        if (!button)
            return false;
        clickSettled(main, button);
        QQuickItem* list = waitForItem(main, entry);
        if (!list)
            return false;
        clickSettled(main, list);
        QQuickItem* row = nullptr;
        if (!QTest::qWaitFor(
                [&]
                {
                    for (QQuickItem* item : itemsOf(main))
                    {
                        if (item->objectName() == QStringLiteral("deviceName") && shown(item) &&
                            item->property("text").toString() == name)
                            row = item;
                    }
                    return row != nullptr;
                },
                vevo::testsupport::windowPatienceMs))
            return false;
        clickSettled(main, row);
        return true;
    }

    QQuickWindow* main = nullptr;
};

} // namespace Tavrin::Selvo::Vevo::Testing
