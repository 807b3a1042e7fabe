#pragma once
// The signed-in program's first window on a laptop's 1366 x 768 screen under a window manager
// (openbox), which frames, stacks, minimises and focuses the windows as on a person's desktop; the
// window look tests' helpers for driving it on the X server.
#include "qml/main/main_context.hpp"
#include "window_look_fixture.hpp"

#include <vevo/testsupport/patience.hpp>
#include <vevo/testsupport/window_manager.hpp>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

namespace Tavrin::Selvo::Vevo::Testing
{

class DesktopWindowTest : public WindowLookTest
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1366, 768));
        ASSERT_TRUE(manager.error().isEmpty()) << manager.error().toStdString();
        WindowLookTest::SetUp();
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
            vevo::testsupport::windowPatienceMs);
        return shown ? item->window() : nullptr;
    }

    QQuickItem* item(const QString& name) const { return findItem(window->contentItem(), name); }

    Qml::MainContext* context() const
    {
        return gui->contexts().value(window->property("contextId").toString()).value<Qml::MainContext*>();
    }

    const vevo::testsupport::WindowManager manager;
};

} // namespace Tavrin::Selvo::Vevo::Testing
