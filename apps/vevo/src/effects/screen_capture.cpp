/*
 * Two paths run here, joined by a window's id. The timer, or a direct call of grab, takes a
 * picture of the chosen screen or window, converts it to RGBA, copies it row by row into a new
 * video frame and hands that to the sink. Separately, the window list is built by querying the X
 * server over Qt's own connection, and an entry of it can be passed to setWindow as the next
 * source. Setting a source or a sink does not start the timer; setActive does.
 */
#include "effects/screen_capture.hpp"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <xcb/xcb.h>

#include <cstring>
#include <memory>

namespace Tavrin::Selvo
{

namespace
{

xcb_connection_t* applicationConnection()
{
    // The interface is null on a platform other than X11, such as Wayland, and the null connection
    // then makes the window list empty. Qt owns the connection, so it must not be closed here.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 != nullptr ? x11->connection() : nullptr;
}

// xcb allocates its replies with malloc and leaves them to the caller, so they are released with
// free, not delete.
struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};

template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    // The 1 asks for an existing atom only: a name that no client has interned gives
    // XCB_ATOM_NONE, and textProperty then answers with an empty string.
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : XCB_ATOM_NONE;
}

QString textProperty(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    if (property == XCB_ATOM_NONE || type == XCB_ATOM_NONE)
        return {};
    // The requested length counts 32-bit units, so 1024 reads at most 4096 bytes of text.
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 1024), nullptr));
    if (!reply || reply->format != 8)
        return {};
    const int length = xcb_get_property_value_length(reply.get());
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
}

QString windowName(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t netName, xcb_atom_t utf8)
{
    QString name = textProperty(connection, window, netName, utf8);
    if (name.isEmpty())
        name = textProperty(connection, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
    return name;
}

bool isViewable(xcb_connection_t* connection, xcb_window_t window)
{
    Reply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    // Viewable means that the window and all its ancestors are mapped. Input-only windows are left
    // out because they have no pixels.
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE &&
           reply->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
}

QList<xcb_window_t> childrenOf(xcb_connection_t* connection, xcb_window_t window)
{
    Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    if (!tree)
        return {};
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    // Copied, because the children lie inside the reply, which is freed on return.
    return QList<xcb_window_t>(children, children + xcb_query_tree_children_length(tree.get()));
}

} // namespace

ScreenCapture::ScreenCapture(QObject* parent) : QObject(parent)
{
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &ScreenCapture::grab);
}

void ScreenCapture::setScreen(QScreen* screen)
{
    m_screen = screen;
    m_window = {};
}

void ScreenCapture::setWindow(const CapturableWindow& window)
{
    m_window = window;
    // grab looks at the screen first, so a screen left here would win over the window.
    m_screen = nullptr;
}

void ScreenCapture::setActive(bool active)
{
    if (active == isActive())
        return;
    if (active)
    {
        m_timer.start();
        // The first picture now, not a whole interval later.
        QTimer::singleShot(0, this, &ScreenCapture::grab);
    }
    else
    {
        m_timer.stop();
    }
    Q_EMIT activeChanged(active);
}

void ScreenCapture::grab()
{
    // The single shot queued by setActive can arrive after a stop, and the sink may have been
    // deleted meanwhile.
    if (!isActive() || !m_sink)
        return;
    QScreen* screen = m_screen ? m_screen.data() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // When the chosen screen is destroyed, m_screen turns null and the window id is still 0, which
    // grabWindow would take as the whole primary screen.
    if (!m_screen && !m_window.isValid())
        return;
    // A window that has gone gives a null picture: nothing is sent.
    const QImage image = screen->grabWindow(m_screen ? 0 : WId(m_window.id))
                             .toImage()
                             .convertToFormat(QImage::Format_RGBA8888);
    if (image.isNull())
        return;
    QVideoFrame frame(QVideoFrameFormat(image.size(), QVideoFrameFormat::Format_RGBA8888));
    if (!frame.map(QVideoFrame::WriteOnly))
        return;
    // The two strides can differ through padding. A picture 3 pixels wide has image rows of 12
    // bytes; with a frame stride of 16, 12 bytes are copied and the next row starts at 16.
    const int rowBytes = std::min<int>(frame.bytesPerLine(0), int(image.bytesPerLine()));
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(frame.bits(0) + y * frame.bytesPerLine(0), image.constScanLine(y), size_t(rowBytes));
    frame.unmap();
    m_sink->setVideoFrame(frame);
}

QList<CapturableWindow> ScreenCapture::capturableWindows()
{
    xcb_connection_t* connection = applicationConnection();
    if (connection == nullptr)
        return {};
    const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (root == nullptr)
        return {};
    const xcb_atom_t netName = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    QList<CapturableWindow> windows;
    for (xcb_window_t window : childrenOf(connection, root->root))
    {
        if (!isViewable(connection, window))
            continue;
        QString name = windowName(connection, window, netName, utf8);
        xcb_window_t named = window;
        // Under a window manager the top level is a frame; the name is on the client inside it.
        if (name.isEmpty())
        {
            for (xcb_window_t child : childrenOf(connection, window))
            {
                name = windowName(connection, child, netName, utf8);
                if (!name.isEmpty())
                {
                    // The client's id replaces the frame's, so that the capture takes the window
                    // the name belongs to.
                    named = child;
                    break;
                }
            }
        }
        // The number is the top level's id in hexadecimal: 4194311 gives "Window 0x400007".
        if (name.isEmpty())
            name = QStringLiteral("Window 0x%1").arg(window, 0, 16);
        windows.append({named, name});
    }
    return windows;
}

} // namespace Tavrin::Selvo
