#pragma once
// The test's own view of the X display the program runs on: the program's windows by process id,
// their pictures as the X server holds them, and the window manager's close request.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

#include <xcb/xcb.h>

#include <cstdint>

class XDisplay
{
public:
    // The display DISPLAY names, or the one of `name` (":N").
    explicit XDisplay(const QByteArray& name = {});
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool isOpen() const { return m_connection != nullptr; }

    // The viewable windows whose _NET_WM_PID is `pid`: the root's children, and under a window
    // manager the clients inside its frames.
    QList<xcb_window_t> windowsOf(qint64 pid);
    QString title(xcb_window_t window);
    // Where the window's top left corner lies on the screen.
    QPoint position(xcb_window_t window);
    // The window's picture; a null image when the server refuses.
    QImage grab(xcb_window_t window);
    // What the screen shows where the window lies: the window with what lies above it, as the
    // main window's menus, lists and message area in windows of their own. Without the alpha of a
    // see-through window; a null image when the server refuses.
    QImage shown(xcb_window_t window);
    // What a window manager sends when the user clicks the close button.
    void requestClose(xcb_window_t window);

private:
    xcb_atom_t atom(const char* name);
    // How far below a frame without the property a client is looked for.
    static constexpr int maxFrameDepth = 2;
    void collectWindowsOf(qint64 pid, xcb_window_t parent, int depth, QList<xcb_window_t>& result);

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
};
