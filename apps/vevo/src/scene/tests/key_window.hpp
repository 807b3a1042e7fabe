#pragma once
// An active window of the test process, and key events sent to it the way the platform delivers
// them.

// The test application is a QGuiApplication: QTest's key helpers must not take it for a
// QApplication, as they do where the widgets module is linked (the hub brings it along).
#undef QT_WIDGETS_LIB
#include <QTest>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWindow>
#include <gtest/gtest.h>

namespace keywindow
{

template <class Window = QWindow> class ActiveWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(100, 100);
        window.show();
        window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // To the window, then as many times more as Qt propagates the event on to other receivers.
    void sendKey(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers = {}, quint32 scanCode = 0,
                 bool autoRepeat = false, int propagations = 0)
    {
        QKeyEvent event(type, key, modifiers, scanCode, 0, 0, QString(), autoRepeat);
        QCoreApplication::sendEvent(&window, &event);
        QObject item;
        for (int i = 0; i < propagations; ++i)
            QCoreApplication::sendEvent(&item, &event);
    }

    Window window;
};

} // namespace keywindow
