// The one place that reaches into Qt's private window-system interface: the event handler hook
// has no public form in Qt 6.4.
#include "core/application.hpp"
#include "develop/screens.hpp"

#include <QDebug>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <private/qguiapplication_p.h>
#include <private/qwindow_p.h>
#include <qpa/qwindowsysteminterface_p.h>

#include <xcb/xcb.h>

#include <cstdlib>

namespace Tavrin::Selvo::Vevo
{
namespace
{

// Whether the window's X window is gone: another client destroyed it (a window manager or a tool
// that misbehaves, `xdotool windowclose`), which Qt is never told of. One round trip to the
// server, made only for an unexposing event. False off X11.
bool nativeWindowGone(QWindow* window)
{
    xcb_connection_t* connection = QtEx::xConnection();
    if (!connection || !window->handle())
        return false;
    xcb_generic_error_t* error = nullptr;
    xcb_get_window_attributes_reply_t* reply = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, xcb_window_t(window->winId())), &error);
    std::free(reply);
    const bool gone = error && error->error_code == XCB_WINDOW;
    std::free(error);
    return gone;
}

// A window whose X window is gone is closed as its close button would close it, so that it can be
// opened again: a tool window goes. Where the close is refused (the main window asks first whether
// to save an edited model), the window is made again on the spot, with the windows that went with
// it and those that stand over it, so that the person answers over a window they see and goes on
// with it after a Cancel: a program whose only window is gone without a trace could then be ended
// by a signal alone.
void closeOrMakeAgain(QWindow* window)
{
    const QPointer<QWindow> closing(window);
    const QWindow::Visibility visibility = window->visibility();
    if (window->close() || !closing || !closing->isVisible())
        return;
    qWarning().noquote() << "Window made again: it stays open after the close of its destroyed X window:"
                         << window->title();
    // Its own windows go with it, and those shown over it were told of the X window that is gone.
    QList<QPointer<QWindow>> children;
    QList<QPointer<QWindow>> above;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow* other : windows)
    {
        if (other == window || !other->isVisible())
            continue;
        if (other->QObject::parent() == window)
            children.append(other);
        else if (other->transientParent() == window)
            above.append(other);
    }
    window->destroy();
    window->setVisibility(visibility);
    for (const QPointer<QWindow>& child : children)
    {
        if (child)
            child->setVisible(true);
    }
    // Those over it stay mapped, told of its new X window as their showing would have told them:
    // hidden and shown again at once, a window can come back unmanaged when the window manager is
    // slow to take in that it went (it was then drawn where no window manager kept it above).
    const xcb_window_t madeAgain = xcb_window_t(window->winId());
    xcb_connection_t* connection = QtEx::xConnection();
    for (const QPointer<QWindow>& other : above)
    {
        if (!other || !other->handle())
            continue;
        if (connection)
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(other->winId()),
                                XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &madeAgain);
        other->raise();
    }
    if (connection)
        xcb_flush(connection);
}

// A press on the drawn title bar of a frameless window that a modal window blocks (the main window
// under a question) still moves that window, as a window manager's title bar moves any window:
// Qt hands a blocked window no input, that press among it. Such a window tells how high its title
// bar is and how wide its frame ("titleBarHeight", "frameWidth").
bool movedByItsTitleBar(QWindowSystemInterfacePrivate::WindowSystemEvent* event)
{
    if (event->type != QWindowSystemInterfacePrivate::Mouse)
        return false;
    auto* mouse = static_cast<QWindowSystemInterfacePrivate::MouseEvent*>(event);
    QWindow* window = mouse->window;
    if (!window || mouse->buttonType != QEvent::MouseButtonPress || mouse->button != Qt::LeftButton ||
        !window->flags().testFlag(Qt::FramelessWindowHint))
        return false;
    const int titleBar = window->property("titleBarHeight").toInt() + window->property("frameWidth").toInt();
    if (titleBar <= 0 || mouse->localPos.y() >= titleBar ||
        !QGuiApplicationPrivate::instance()->isWindowBlocked(window))
        return false;
    return window->startSystemMove();
}

} // namespace

struct ExposeEventInterceptor::Handler : QWindowSystemEventHandler
{
    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override
    {
        if (event->type == QWindowSystemInterfacePrivate::Expose)
        {
            auto* expose = static_cast<QWindowSystemInterfacePrivate::ExposeEvent*>(event);
            QWindow* window = expose->window;
            // Dropped: the unexposing event of a shown titled window that Qt regards as exposed.
            // Not when its X window was destroyed: kept exposed, it would go on drawing into a
            // window that is gone and that nobody sees. It is unexposed, and closed as its close
            // button would close it, or made again (closeOrMakeAgain). (The frames that reach the
            // gone window before this, which the OpenGL driver of a software rasteriser does not
            // survive, are made safe by the executable's XGetGeometry: app/drawable_geometry.cpp.)
            if (window && qt_window_private(window)->exposed && !expose->isExposed && window->isVisible() &&
                !window->title().isEmpty())
            {
                if (!nativeWindowGone(window))
                    return true;
                qWarning().noquote() << "Window closed: its X window was destroyed by another program:"
                                     << window->title();
                QMetaObject::invokeMethod(
                    window, [window] { closeOrMakeAgain(window); }, Qt::QueuedConnection);
            }
        }
        if (movedByItsTitleBar(event))
            return true;
        QGuiApplicationPrivate::processWindowSystemEvent(event);
        return true;
    }
};

ExposeEventInterceptor::ExposeEventInterceptor() : d(std::make_unique<Handler>())
{
    QWindowSystemInterfacePrivate::installWindowSystemEventHandler(d.get());
}

// The handler's base destructor uninstalls it.
ExposeEventInterceptor::~ExposeEventInterceptor() = default;

} // namespace Tavrin::Selvo::Vevo
