/*
 * Records the key events of an X11 session on a thread of its own and turns them into key presses
 * and releases on the GUI thread. RecordCapture owns the two X connections and the thread; its
 * callbacks only post to NativeKeyEventHandler, which keeps the state per key code there without
 * locks. A press passes through handleKeyCode, which reports it, ignores it or keeps it until the
 * application's own windows have decided on it. Key codes become Qt keys through a keyboard map
 * that is read once and kept.
 */
#include "scene/x11_key_event.hpp"

#include "scene/xkb_key_shim.hpp"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <thread>
#include <xcb/record.h>
#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-keysyms.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

namespace Tavrin::Selvo::KeyEvent::X11
{

namespace
{

xcb_connection_t* applicationConnection()
{
    // Under another platform plug-in there is no X connection to borrow, and the callers treat
    // null as no X11.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// The keyboard map of the X server the application shows on, else the default map of this
// machine's keyboard settings; read once (GUI thread).
xkb_keymap* keymap()
{
    // The result is kept for the life of the program and never released. A failure is kept as
    // well, so the warning shows once, and a layout changed later is not followed.
    static xkb_keymap* const map = []
    {
        xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        if (context == nullptr)
            return static_cast<xkb_keymap*>(nullptr);
        xkb_keymap* result = nullptr;
        if (xcb_connection_t* connection = applicationConnection())
        {
            if (xkb_x11_setup_xkb_extension(
                    connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                    XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
            {
                const int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
                if (device >= 0)
                    result = xkb_x11_keymap_new_from_device(context, connection, device,
                                                            XKB_KEYMAP_COMPILE_NO_FLAGS);
            }
        }
        // Reached without an X11 display, and also when the server's XKB extension or its core
        // keyboard could not be read.
        if (result == nullptr)
            result = xkb_keymap_new_from_names(context, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS);
        // The map holds its own reference to the context, so ours can go at once.
        xkb_context_unref(context);
        if (result == nullptr)
            qWarning() << "No keyboard map: native key codes translate to no key";
        return result;
    }();
    return map;
}

// The capture reports every modifier under the one key the hotkeys' modifier table knows.
Qt::Key modifierKey(xkb_keysym_t symbol)
{
    switch (symbol)
    {
    case XKB_KEY_Shift_L:
    case XKB_KEY_Shift_R:
        return Qt::Key_Shift;
    case XKB_KEY_Control_L:
    case XKB_KEY_Control_R:
        return Qt::Key_Control;
    case XKB_KEY_Super_L:
    case XKB_KEY_Super_R:
    case XKB_KEY_Meta_L:
    case XKB_KEY_Meta_R:
        return Qt::Key_Meta;
    case XKB_KEY_Alt_L:
    case XKB_KEY_Alt_R:
        return Qt::Key_Alt;
    default:
        return Qt::Key_unknown;
    }
}

} // namespace

Qt::Key toQtKey(unsigned int code)
{
    xkb_keymap* map = keymap();
    // Codes outside the map's range are turned away before the lookup, which also covers a failed
    // map.
    if (map == nullptr || code < xkb_keymap_min_keycode(map) || code > xkb_keymap_max_keycode(map))
        return Qt::Key_unknown;
    const xkb_keysym_t* symbols = nullptr;
    // Layout 0 and level 0 give the first layout's symbol without Shift, so a letter key gives the
    // same Qt key whether Shift is held or not. The symbols belong to the map and are not freed
    // here.
    if (xkb_keymap_key_get_syms_by_level(map, code, 0, 0, &symbols) < 1)
        return Qt::Key_unknown;
    // Modifiers go first, so that left and right variants, and Super and Meta, come out as the one
    // key the hotkeys use instead of what Qt's table would give.
    if (const Qt::Key modifier = modifierKey(symbols[0]); modifier != Qt::Key_unknown)
        return modifier;
    const int key = qtKeyOfKeysym(symbols[0]);
    return key != 0 ? Qt::Key(key) : Qt::Key_unknown;
}

unsigned int toNativeVirtualKey(Qt::Key key)
{
    if (xkb_keymap* map = keymap())
    {
        // A linear search that translates code after code, so a key found on two codes gives the
        // lower one: for Qt::Key_Shift, whichever Shift key has the smaller code.
        for (xkb_keycode_t code = xkb_keymap_min_keycode(map); code <= xkb_keymap_max_keycode(map); ++code)
        {
            if (toQtKey(code) == key)
                return code;
        }
    }
    return std::numeric_limits<std::uint32_t>::max();
}

bool checkRecordPermission()
{
    xcb_connection_t* connection = applicationConnection();
    if (connection == nullptr)
        return false;
    // The reply is cached by the connection and belongs to it; it must not be freed.
    const xcb_query_extension_reply_t* record = xcb_get_extension_data(connection, &xcb_record_id);
    return record != nullptr && record->present;
}

// One RECORD context over two connections of our own: the control connection creates, stops and
// frees the context; the data connection receives the recorded key events on the capture thread.
class RecordCapture
{
public:
    using KeyCallback = std::function<void(bool press, unsigned int code, quint32 time)>;

    // Starts recording; false (and nothing running) when the server refuses.
    bool start(KeyCallback key, std::function<void()> lost)
    {
        // An empty DISPLAY is passed as null, which leaves the choice of the display to xcb.
        const QByteArray display = qgetenv("DISPLAY");
        m_control = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
        m_data = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
        // xcb_connect gives back a connection object even when it fails, so the error is asked for
        // separately. An early return here or below leaves the cleanup to the destructor.
        if (xcb_connection_has_error(m_control) || xcb_connection_has_error(m_data))
            return false;
        const xcb_query_extension_reply_t* record = xcb_get_extension_data(m_control, &xcb_record_id);
        if (record == nullptr || !record->present)
            return false;
        // The version exchange comes before the other RECORD requests, as the extension asks. The
        // answer is not used, and free accepts the null of a failed reply.
        free(xcb_record_query_version_reply(m_control, xcb_record_query_version(m_control, 1, 13), nullptr));
        // Resource ids hold for the whole server, so an id made on the control connection can be
        // used on the data connection.
        m_context = xcb_generate_id(m_control);
        xcb_record_range_t range{};
        // The zeroed rest of the range selects nothing else: no pointer events, requests or
        // replies are recorded.
        range.device_events.first = XCB_KEY_PRESS;
        range.device_events.last = XCB_KEY_RELEASE;
        const xcb_record_client_spec_t clients = XCB_RECORD_CS_ALL_CLIENTS;
        // The checked call waits for the server's answer. Requests on two connections have no
        // order between them, so the context must exist before the data connection enables it. The
        // 0 after the id asks for no extra header before each event, which deliver relies on when
        // it steps through the data.
        xcb_generic_error_t* error = xcb_request_check(
            m_control, xcb_record_create_context_checked(m_control, m_context, 0, 1, 1, &clients, &range));
        if (error != nullptr)
        {
            free(error);
            m_context = 0;
            return false;
        }
        // From here on the destructor has a context to disable and free, even if enabling it
        // fails.
        m_created = true;
        // The first reply (start of data) arrives once the context is enabled, so a stop that
        // follows can never reach the server before the enable does.
        const auto cookie = xcb_record_enable_context(m_data, m_context);
        xcb_record_enable_context_reply_t* first = xcb_record_enable_context_reply(m_data, cookie, nullptr);
        if (first == nullptr)
            return false;
        // The first reply only marks the start and carries no events.
        free(first);
        m_thread = std::thread(
            [this, cookie, key = std::move(key), lost = std::move(lost)]
            {
                // Returns at the end of data or when the connection breaks. The flag tells a stop
                // we asked for from a loss, so destroying the capture does not report one.
                receive(cookie, key);
                if (!m_stopping.load())
                    lost();
            });
        return true;
    }

    ~RecordCapture()
    {
        // Set before the context is disabled; otherwise the thread could see the end of data first
        // and report a lost capture.
        m_stopping = true;
        if (m_created && m_control != nullptr && !xcb_connection_has_error(m_control))
        {
            // Disabling makes the server send the end of data on the other connection, which is
            // what wakes the thread out of its blocking wait. The flush is needed because xcb only
            // queues the request.
            xcb_record_disable_context(m_control, m_context);
            xcb_flush(m_control);
        }
        // The thread reads from m_data and uses this object, so it must be finished before the
        // connections are closed.
        if (m_thread.joinable())
            m_thread.join();
        if (m_created && m_control != nullptr && !xcb_connection_has_error(m_control))
        {
            xcb_record_free_context(m_control, m_context);
            xcb_flush(m_control);
        }
        if (m_data != nullptr)
            xcb_disconnect(m_data);
        if (m_control != nullptr)
            xcb_disconnect(m_control);
    }

private:
    void receive(xcb_record_enable_context_cookie_t cookie, const KeyCallback& key)
    {
        constexpr uint8_t fromServer = 0;
        constexpr uint8_t endOfData = 5;
        // One enable request is answered by a stream of replies under the same cookie, so the same
        // call is repeated; it blocks until the next reply and gives null once the connection
        // fails.
        while (xcb_record_enable_context_reply_t* reply =
                   xcb_record_enable_context_reply(m_data, cookie, nullptr))
        {
            // Copied out because it is still needed after the reply is freed.
            const uint8_t category = reply->category;
            if (category == fromServer)
                deliver(xcb_record_enable_context_data(reply), xcb_record_enable_context_data_length(reply),
                        key);
            free(reply);
            if (category == endOfData)
                return;
        }
    }

    // The recorded events, 32 bytes each. The server's auto-repeat shows as further presses
    // without releases; the handler folds them.
    static void deliver(const uint8_t* data, int length, const KeyCallback& key)
    {
        // The bound keeps a partial event at the end from being read: 64 bytes give events at 0
        // and 32, 40 bytes only the one at 0.
        for (int offset = 0; offset + int(sizeof(xcb_key_press_event_t)) <= length;
             offset += int(sizeof(xcb_key_press_event_t)))
        {
            xcb_key_press_event_t event;
            // Copied, since the byte buffer promises no alignment for the event structure. Presses
            // and releases share this layout.
            std::memcpy(&event, data + offset, sizeof event);
            // The top bit marks an event another client sent with SendEvent; without the mask such
            // an event would match neither type.
            const uint8_t type = event.response_type & 0x7f;
            if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE)
                key(type == XCB_KEY_PRESS, event.detail, event.time);
        }
    }

    xcb_connection_t* m_control = nullptr;
    xcb_connection_t* m_data = nullptr;
    xcb_record_context_t m_context = 0;
    bool m_created = false;
    std::atomic<bool> m_stopping = false;
    std::thread m_thread;
};

NativeKeyEventHandler::NativeKeyEventHandler(QObject* parent) : KeyEventHandler(parent)
{
    // While disabled, handleKeyCode drops releases too. A key held at that moment would otherwise
    // stay held, and its next press would be folded away as a repeat.
    connect(this, &KeyEventHandler::enabledChanged, this,
            [this](bool enabled)
            {
                if (!enabled)
                    forget();
            });
}

// Defined here, where RecordCapture is a complete type, as the unique_ptr needs. Destroying
// m_capture joins the thread before the QObject base goes, so the callbacks never run on a dead
// handler, and Qt drops the calls still queued for it.
NativeKeyEventHandler::~NativeKeyEventHandler() = default;

void NativeKeyEventHandler::listenKeyEvent()
{
    if (m_capture || !checkRecordPermission())
        return;
    auto capture = std::make_unique<RecordCapture>();
    // Both callbacks run on the capture thread and do nothing but queue a call. The queue keeps
    // the order of the key events and puts the end of the capture after them.
    const bool started = capture->start(
        [this](bool press, unsigned int code, quint32 time)
        {
            QMetaObject::invokeMethod(
                this, [this, press, code, time] { handleKeyCode(press, code, time); }, Qt::QueuedConnection);
        },
        [this]
        {
            QMetaObject::invokeMethod(
                this, [this] { onCaptureEnded(); }, Qt::QueuedConnection);
        });
    if (!started)
    {
        qWarning() << "The X server refused to record keys: background hotkeys are off";
        return;
    }
    qInfo() << "Background key capture started";
    // Stored only after a successful start; a refused capture is destroyed on return, which closes
    // its connections. The queued onCaptureEnded cannot run before this line, even if the
    // connection breaks at once.
    m_capture = std::move(capture);
    Q_EMIT nativeEventStarted();
}

bool NativeKeyEventHandler::isListened() const
{
    return m_capture != nullptr;
}

void NativeKeyEventHandler::followWindows(DefaultKeyEventHandler* windows)
{
    // Drops the old handler's decisions first; two sources would otherwise both settle presses.
    // Null ends the following, and presses are then reported without waiting.
    if (m_windows)
        disconnect(m_windows, nullptr, this, nullptr);
    m_windows = windows;
    if (windows)
        connect(windows, &DefaultKeyEventHandler::pressDecided, this, &NativeKeyEventHandler::onPressDecided);
}

void NativeKeyEventHandler::handleKeyCode(bool press, unsigned int code, quint32 time)
{
    if (!isEnabled())
        return;
    // A code is in at most one of m_undecided, m_heldCodes and m_takenCodes. A press enters one of
    // them, and the window's decision moves it from the first to one of the others or ends it.
    const auto undecided = m_undecided.find(code);
    if (press)
    {
        // A press let go before the window decided on it, and the window never did (the window
        // manager took it, say): this one is another.
        if (undecided != m_undecided.end() && undecided->released)
            m_undecided.erase(undecided);
        else if (undecided != m_undecided.end())
            return;
        // Auto-repeat sends further presses without a release; they end here, for reported and for
        // taken keys alike.
        if (m_heldCodes.contains(code) || m_takenCodes.contains(code))
            return;
        // The capture's report and the window's key event of one press come in either order, the
        // capture's often first: a press and its release may both be here before the window's.
        switch (m_windows ? m_windows->fateOf(code, time) : DefaultKeyEventHandler::Fate::Reported)
        {
        case DefaultKeyEventHandler::Fate::Reported:
            reportPress(code);
            break;
        case DefaultKeyEventHandler::Fate::Taken:
            m_takenCodes.insert(code);
            break;
        case DefaultKeyEventHandler::Fate::Undecided:
            m_undecided.insert(code, {time, false});
            break;
        }
        return;
    }
    if (undecided != m_undecided.end())
    {
        // Only noted, since a release must not go out before its press. If code 38 is pressed at
        // time 1000 and let go while undecided, onPressDecided later emits the press and the
        // release together, or neither.
        undecided->released = true;
        return;
    }
    // The release of a taken press is swallowed and frees the code for its next press.
    if (!m_takenCodes.remove(code))
        reportRelease(code);
}

void NativeKeyEventHandler::reportPress(unsigned int code)
{
    // The key is stored with the code, so the release names the same key as the press did. If
    // codes 50 and 62 are both Shift, pressing 50 and then 62 records two codes but emits
    // keyPressed once.
    const Qt::Key key = toQtKey(code);
    m_heldCodes.insert(code, key);
    if (m_pressedKeys.contains(key))
        return;
    m_pressedKeys.insert(key);
    Q_EMIT keyPressed(key, nullptr);
}

void NativeKeyEventHandler::reportRelease(unsigned int code)
{
    const auto held = m_heldCodes.constFind(code);
    // A release whose press was never reported, such as one from before the capture started or
    // before forget(), is ignored.
    if (held == m_heldCodes.constEnd())
        return;
    const Qt::Key key = *held;
    m_heldCodes.erase(held);
    // Left and right Shift are one key: it is let go with the last of them.
    for (const Qt::Key other : std::as_const(m_heldCodes))
        if (other == key)
            return;
    if (m_pressedKeys.remove(key))
        Q_EMIT keyReleased(key, nullptr);
}

void NativeKeyEventHandler::onPressDecided(quint32 code, quint32 time, bool taken)
{
    const auto undecided = m_undecided.constFind(code);
    // The time ties the decision to one press: a late answer about an earlier press of the same
    // code must not settle the current one.
    if (!isEnabled() || undecided == m_undecided.constEnd() || undecided->time != time)
        return;
    // Read before the erase, which invalidates the iterator.
    const bool released = undecided->released;
    m_undecided.erase(undecided);
    if (taken)
    {
        // The code is remembered only while the key is still down. After an early release nothing
        // would remove it again, and the next press would be ignored.
        if (!released)
            m_takenCodes.insert(code);
        return;
    }
    reportPress(code);
    if (released)
        reportRelease(code);
}

void NativeKeyEventHandler::forget()
{
    // Silent: no keyReleased goes out for keys held at this moment.
    m_heldCodes.clear();
    m_pressedKeys.clear();
    m_undecided.clear();
    m_takenCodes.clear();
}

void NativeKeyEventHandler::onCaptureEnded()
{
    qWarning() << "The key capture lost its X connection and stopped!!";
    // Joins the thread, whose last act was to queue this call. It comes before captureLost(), so
    // that a slot may call listenKeyEvent() and start anew, and forget() keeps keys whose release
    // was lost from staying held.
    m_capture.reset();
    forget();
    Q_EMIT captureLost();
}

KeyAccessibilityHandler::KeyAccessibilityHandler(QObject* parent) : QObject(parent) {}

bool KeyAccessibilityHandler::checkPermission() const
{
    return checkRecordPermission();
}

void KeyAccessibilityHandler::requestPermission()
{
    // exchange sets the flag and gives its old value, so the first call logs and later ones return
    // here.
    if (std::exchange(m_told, true))
        return;
    qInfo() << "Background hotkeys need an X11 display with the RECORD extension";
}

} // namespace Tavrin::Selvo::KeyEvent::X11
