/*
 * Queries an X server about windows over one xcb connection, which the constructor opens and the
 * destructor closes. Each query waits for its reply at once, and a refused request comes back as a
 * null reply that turns into an empty result. The window search walks the tree down from m_root,
 * and the ids it finds are what the title, position, picture and close calls take. The queries
 * need an open connection, so isOpen() is checked first.
 */
#include "x_display.hpp"

#include <QRect>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{

// xcb returns replies from malloc and leaves freeing them to the caller; held this way they are
// also released on an early return. A null reply is fine, since unique_ptr then skips the deleter.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Reply<T> reply(T* value)
{
    return Reply<T>(value, &std::free);
}

} // namespace

XDisplay::XDisplay(const QByteArray& name)
{
    int screenNumber = 0;
    // With a null name xcb reads DISPLAY. xcb_connect returns an object even when it fails, so the
    // error has to be asked for and the failed object still has to be disconnected.
    m_connection = xcb_connect(name.isEmpty() ? nullptr : name.constData(), &screenNumber);
    if (xcb_connection_has_error(m_connection))
    {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
        return;
    }
    // Screens are a list to step through: for ":0.1" screenNumber is 1, so the loop steps once and
    // m_root is the second screen's root.
    auto it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    m_root = it.data->root;
}

XDisplay::~XDisplay()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

xcb_atom_t XDisplay::atom(const char* name)
{
    auto answer = reply(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, std::strlen(name), name), nullptr));
    return answer ? answer->atom : XCB_ATOM_NONE;
}

QList<xcb_window_t> XDisplay::windowsOf(qint64 pid)
{
    QList<xcb_window_t> result;
    collectWindowsOf(pid, m_root, 0, result);
    return result;
}

// Descends only through windows without a process id; one that has it is taken or passed over, and
// its children are not looked at. The root's children are depth 0, so with maxFrameDepth 2 the
// search ends at their grandchildren.
void XDisplay::collectWindowsOf(qint64 pid, xcb_window_t parent, int depth, QList<xcb_window_t>& result)
{
    auto tree = reply(xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, parent), nullptr));
    if (!tree)
        return;
    const xcb_atom_t pidAtom = atom("_NET_WM_PID");
    const auto* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
    {
        const auto window = children[i];
        auto attributes = reply(xcb_get_window_attributes_reply(
            m_connection, xcb_get_window_attributes(m_connection, window), nullptr));
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        // Asks for one 32-bit unit. A window without the property, or with one of another type,
        // answers with a length of 0 bytes.
        auto property = reply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
            nullptr));
        if (!property || xcb_get_property_value_length(property.get()) != 4)
        {
            // A window manager's frame holds the client a level or two down.
            if (depth < maxFrameDepth)
                collectWindowsOf(pid, window, depth + 1, result);
            continue;
        }
        if (*static_cast<const std::uint32_t*>(xcb_get_property_value(property.get())) == pid)
            result << window;
    }
}

QString XDisplay::title(xcb_window_t window)
{
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    // The length counts 4-byte units, so at most 1024 bytes of the title are read.
    auto property = reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, atom("_NET_WM_NAME"), utf8, 0, 256),
        nullptr));
    if (!property)
        return {};
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(property.get())),
                             xcb_get_property_value_length(property.get()));
}

QPoint XDisplay::position(xcb_window_t window)
{
    auto translated = reply(xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, m_root, 0, 0), nullptr));
    return translated ? QPoint(translated->dst_x, translated->dst_y) : QPoint();
}

QImage XDisplay::grab(xcb_window_t window)
{
    auto geometry =
        reply(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    // A window with a see-through background has a 32-bit visual, with its alpha in the top byte.
    if (!geometry || (geometry->depth != 24 && geometry->depth != 32))
        return {};
    // The server refuses this for a window that is not viewable or reaches past the screen's edge.
    auto image = reply(xcb_get_image_reply(m_connection,
                                           xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0,
                                                         0, geometry->width, geometry->height, ~0u),
                                           nullptr));
    if (!image || xcb_get_image_data_length(image.get()) < geometry->width * geometry->height * 4)
        return {};
    // Both visuals come as 32 bits per pixel, blue first.
    return QImage(xcb_get_image_data(image.get()), geometry->width, geometry->height, geometry->width * 4,
                  geometry->depth == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32)
        .copy();
}

QImage XDisplay::shown(xcb_window_t window)
{
    auto geometry =
        reply(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), nullptr));
    auto root = reply(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, m_root), nullptr));
    if (!geometry || !root || root->depth != 24)
        return {};
    const QPoint at = position(window);
    // The server refuses a rectangle that leaves the root, so the window is clipped to the screen
    // first. A 100x50 window at (-10, 5) keeps the 90x50 part at (0, 5).
    const QRect place =
        QRect(at, QSize(geometry->width, geometry->height)) & QRect(0, 0, root->width, root->height);
    if (place.isEmpty())
        return {};
    auto image =
        reply(xcb_get_image_reply(m_connection,
                                  xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, place.x(),
                                                place.y(), place.width(), place.height(), ~0u),
                                  nullptr));
    if (!image || xcb_get_image_data_length(image.get()) < place.width() * place.height() * 4)
        return {};
    // What lies off the screen stays black, so that points keep their place in the window.
    QImage picture(geometry->width, geometry->height, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const QImage part(xcb_get_image_data(image.get()), place.width(), place.height(), place.width() * 4,
                      QImage::Format_RGB32);
    for (int y = 0; y < place.height(); ++y)
    {
        // Shifts screen coordinates back to window ones: for a window at (-10, 5), the first row
        // goes to row 0 + 5 - 5 = 0 and starts (0 + 10) * 4 = 40 bytes in.
        std::memcpy(picture.scanLine(y + place.y() - at.y()) + (place.x() - at.x()) * 4,
                    part.constScanLine(y), place.width() * 4);
    }
    return picture;
}

void XDisplay::requestClose(xcb_window_t window)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    // Nothing here waits for a reply, so without the flush the event could stay in xcb's buffer.
    xcb_flush(m_connection);
}
