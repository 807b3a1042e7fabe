// The Syphon output's switch and registration where Qt Quick does not render through OpenGL.
#include "output/syphon_manager.hpp"

#include <QMetaMethod>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Tavrin::Selvo::Syphon;

TEST(SyphonManager, SwitchesWithOneSignalPerChange)
{
    Manager manager;
    QSignalSpy changed(&manager, &Manager::enabledChanged);
    EXPECT_FALSE(manager.enabled());
    // Already false, so this call must not signal; neither must the second true. Four calls
    // therefore give two signals, true and then false.
    manager.setEnabled(false);
    manager.setEnabled(true);
    manager.setEnabled(true);
    manager.setEnabled(false);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_TRUE(changed.at(0).at(0).toBool());
    EXPECT_FALSE(changed.at(1).at(0).toBool());

    const QMetaObject& meta = Manager::staticMetaObject;
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), 1);
    EXPECT_EQ(meta.method(meta.methodOffset()).methodSignature(), "enabledChanged(bool)");
}

TEST(SyphonManager, IsUnavailableWithoutOpenGL)
{
    // Has to be set before the first window is created, and it applies to the whole process.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    Manager manager;
    EXPECT_FALSE(manager.available());
    QQuickWindow window;
    QQuickItem item;
    // Puts the item into a window, so that a missing window cannot be the reason addCaptureItem()
    // returns false.
    item.setParentItem(window.contentItem());
    EXPECT_FALSE(manager.addCaptureItem(QStringLiteral("selvo VEVO 0"), &item));
}
