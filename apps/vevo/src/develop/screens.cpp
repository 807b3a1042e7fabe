#include "develop/screens.hpp"

#include "develop/popup_windows.hpp"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <utility>

namespace Tavrin::Selvo::QtEx
{

bool isContainsScreen(QPoint point)
{
    const auto screens = QGuiApplication::screens();
    for (const auto* screen : screens)
    {
        if (screen->availableGeometry().contains(point))
            return true;
    }
    return false;
}

QPoint validWindowPosition()
{
    const QPoint inset(100, 100);
    if (const auto* screen = QGuiApplication::primaryScreen())
        return screen->availableGeometry().topLeft() + inset;
    return inset;
}

namespace
{

// How much of its screen a window is brought onto: wholly into its screen's available area, or only
// when it would be lost (no grip of its title strip on a screen's area, or the frame larger than
// the whole desktop), leaving where the user put it otherwise, across two monitors or past a
// screen's edge.
enum class Fit
{
    Wholly,
    WhenLost,
};

// The bounding box of every screen's available area.
QRect desktopArea()
{
    QRect desktop;
    const auto screens = QGuiApplication::screens();
    for (const auto* screen : screens)
        desktop = desktop.united(screen->availableGeometry());
    return desktop;
}

// What of a window's top must lie on one screen's available area for a person to take it by its
// title bar and move it: a window manager's title bar, or the frameless main window's own.
constexpr int graspWidth = 64;
constexpr int graspHeight = 24;

bool lost(const QRect& frame)
{
    const QRect desktop = desktopArea();
    if (frame.width() > desktop.width() || frame.height() > desktop.height())
        return true;
    const QRect strip(frame.topLeft(), QSize(frame.width(), std::min(graspHeight, frame.height())));
    const int width = std::min(graspWidth, frame.width());
    const auto screens = QGuiApplication::screens();
    return std::none_of(screens.cbegin(), screens.cend(),
                        [&](const QScreen* screen)
                        {
                            const QRect onScreen = screen->availableGeometry().intersected(strip);
                            return onScreen.width() >= width && onScreen.height() == strip.height();
                        });
}

// The frame's margins are those the window manager reports; before the window is shown there are
// none, and the frame is the window itself.
void fitFrame(QWindow* window, Fit fit)
{
    const QScreen* screen = window->screen();
    // A full-screen or maximised window has the size its screen gives it.
    if (!screen || (window->windowStates() & (Qt::WindowFullScreen | Qt::WindowMaximized)))
        return;
    const QMargins margins = window->frameMargins();
    if (fit == Fit::WhenLost && !lost(window->geometry().marginsAdded(margins)))
        return;
    const QRect area = screen->availableGeometry();
    const int width = std::max(std::min(window->width(), area.width() - margins.left() - margins.right()),
                               window->minimumWidth());
    const int height = std::max(std::min(window->height(), area.height() - margins.top() - margins.bottom()),
                                window->minimumHeight());
    if (width != window->width() || height != window->height())
        window->resize(width, height);
    const int left = area.left() + margins.left();
    const int top = area.top() + margins.top();
    const int x = std::clamp(window->x(), left, std::max(left, area.right() + 1 - margins.right() - width));
    const int y = std::clamp(window->y(), top, std::max(top, area.bottom() + 1 - margins.bottom() - height));
    if (x != window->x() || y != window->y())
        window->setPosition(x, y);
}

constexpr auto frameFitterName = "frameFitter";

// Fits the window's frame once the window manager has put it around the shown window, and goes.
// Qt tells no change of the frame: its margins are looked at every 50 ms, for two seconds at most
// (a window without a frame keeps none). A window that asks for none is fitted once it shows, since
// what set its place while it was being shown (a QML window's stored settings) may have come later.
class FrameFitter : public QObject
{
public:
    FrameFitter(QWindow* window, Fit fit) : QObject(window), m_window(window), m_fit(fit)
    {
        setObjectName(QLatin1String(frameFitterName));
        m_clock.start();
        startTimer(std::chrono::milliseconds(50));
    }

    // A wholly fit asked for while a fit when lost waits is the one made.
    void widen(Fit fit)
    {
        if (fit == Fit::Wholly)
            m_fit = fit;
    }

protected:
    void timerEvent(QTimerEvent*) override
    {
        const bool frameless = m_window->flags().testFlag(Qt::FramelessWindowHint);
        const bool framed = m_window->isExposed() && (frameless || !m_window->frameMargins().isNull());
        if (framed)
            fitFrame(m_window, m_fit);
        if (framed || !m_window->isVisible() || m_clock.hasExpired(2000))
            deleteLater();
    }

private:
    QWindow* m_window;
    Fit m_fit;
    QElapsedTimer m_clock;
};

void fit(QWindow* window, Fit fit)
{
    if (!window)
        return;
    fitFrame(window, fit);
    if (!window->frameMargins().isNull())
        return;
    if (auto* waiting =
            window->findChild<QObject*>(QLatin1String(frameFitterName), Qt::FindDirectChildrenOnly))
        static_cast<FrameFitter*>(waiting)->widen(fit);
    else
        new FrameFitter(window, fit);
}

} // namespace

namespace
{

constexpr auto keptAboveProperty = "keptAbove";
constexpr auto popupWindowProperty = "popupWindow";
constexpr auto raiserName = "aboveOtherWindows";

// How high a window is kept: the modal window shown last, which holds the whole program until it
// is answered, over everything else (a question kept above is never raised over a box or a window
// that came modal after it); then a question that holds the whole program (a window kept above
// and modal for the application), a pop-up or another window kept above over the ordinary windows,
// and those where the window manager puts them.
int keptRank(const QWindow* window)
{
    if (window == QGuiApplication::modalWindow())
        return 3;
    if (!window->property(keptAboveProperty).toBool())
        return 0;
    return window->modality() == Qt::ApplicationModal ? 2 : 1;
}

// The root window's list of the desktop's windows from the bottom up, which a window manager of
// the common desktops (EWMH) writes anew each time it restacks them.
constexpr char stackingName[] = "_NET_CLIENT_LIST_STACKING";

xcb_atom_t stackingAtom(xcb_connection_t* connection)
{
    // Kept once known; until then asked again, as a window manager started later makes it.
    static xcb_atom_t atom = XCB_ATOM_NONE;
    if (atom == XCB_ATOM_NONE && connection)
        atom = knownAtom(stackingName);
    return atom;
}

// The window manager's stacking of the windows on `root`, from the bottom up; empty where it keeps
// none. One round trip to the server.
QList<WId> stacking(xcb_connection_t* connection, xcb_window_t root)
{
    QList<WId> order;
    const xcb_atom_t atom = stackingAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return order;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, atom, XCB_ATOM_WINDOW, 0, 16384), nullptr);
    if (reply && reply->format == 32)
    {
        const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
        const int count = xcb_get_property_value_length(reply) / int(sizeof(xcb_window_t));
        order.reserve(count);
        for (int i = 0; i < count; ++i)
            order.append(windows[i]);
    }
    std::free(reply);
    return order;
}

// The root window of the X display's first screen, which holds the window manager's stacking.
xcb_window_t firstRoot(xcb_connection_t* connection)
{
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    return screens.rem > 0 ? screens.data->root : 0;
}

// Raises the window, and after it the windows of the application kept higher that it would come
// over, lowest rank first and those of one rank in the order the window manager stacks them: a
// question raised over a window clicked into never stays over a box that came modal after it until
// the box's own keeper raises it again (a click meant for the box's button meanwhile reached the
// question).
// `known` is the stacking just read, where the caller has it.
void raiseBelowHigherRanks(QWindow* window, xcb_window_t root, const QList<WId>* known = nullptr)
{
    window->raise();
    const int rank = keptRank(window);
    QWindowList higher;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow* other : windows)
    {
        if (other != window && other->isVisible() && other->handle() && keptRank(other) > rank)
            higher.append(other);
    }
    xcb_connection_t* connection = xConnection();
    if (higher.isEmpty() || !connection)
        return;
    const QList<WId> order = known ? *known : stacking(connection, root ? root : firstRoot(connection));
    std::stable_sort(higher.begin(), higher.end(),
                     [&](const QWindow* a, const QWindow* b)
                     {
                         const int rankA = keptRank(a);
                         const int rankB = keptRank(b);
                         return rankA != rankB ? rankA < rankB
                                               : order.indexOf(a->winId()) < order.indexOf(b->winId());
                     });
    for (QWindow* other : std::as_const(higher))
        other->raise();
}

// Keeps its window above the application's other windows while it shows. A window manager raises
// the window a person clicks into over its siblings, whatever they are, at the click that gives it
// the keys and at every later one (a main window that fills the screen without a frame is even
// stacked, with every window that belongs to it, above the windows kept on top); another program
// may raise one of ours as well. So the window is raised again each time another window of the
// application takes the keys, and each time the window manager restacks the desktop and a window
// of the application kept lower lies above it. (The keys that a window blocked by a modal one gets
// from the window manager Qt hands on to the modal window.) Raises that the window manager does
// not follow are not asked again and again.
class Raiser : public QObject, public QAbstractNativeEventFilter
{
public:
    explicit Raiser(QWindow* window) : QObject(window), m_window(window)
    {
        setObjectName(QLatin1String(raiserName));
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &Raiser::focusMoved);
        if (xcb_connection_t* connection = xConnection(); connection && stackingAtom(connection))
            QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Raiser() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (m_restackSeen || !m_window->isVisible() || type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        xcb_connection_t* connection = xConnection();
        if (!connection || notify->atom != stackingAtom(connection))
            return false;
        // Looked at once the events that came with it are handled: a restack rewrites the list
        // several times over.
        m_restackSeen = true;
        m_root = notify->window;
        QMetaObject::invokeMethod(this, &Raiser::restacked, Qt::QueuedConnection);
        return false;
    }

private:
    void focusMoved(QWindow* focus)
    {
        if (!focus || focus == m_window || !m_window->isVisible())
            return;
        if (keptRank(focus) < keptRank(m_window))
            raiseBelowHigherRanks(m_window, m_root);
    }

    void restacked()
    {
        m_restackSeen = false;
        xcb_connection_t* connection = xConnection();
        if (!connection || !m_window->isVisible() || !m_window->handle())
            return;
        const QList<WId> order = stacking(connection, m_root);
        const qsizetype own = order.indexOf(m_window->winId());
        if (own < 0)
            return;
        const int rank = keptRank(m_window);
        const QWindowList windows = QGuiApplication::topLevelWindows();
        const bool covered = std::any_of(windows.cbegin(), windows.cend(),
                                         [&](const QWindow* other)
                                         {
                                             return other != m_window && other->isVisible() &&
                                                    other->handle() && keptRank(other) < rank &&
                                                    order.indexOf(other->winId()) > own;
                                         });
        if (!covered)
        {
            m_fruitless = 0;
            return;
        }
        if (m_fruitless == 0 || m_fruitlessSince.hasExpired(1000))
        {
            m_fruitless = 0;
            m_fruitlessSince.start();
        }
        if (++m_fruitless > maxFruitlessRaises)
            return;
        raiseBelowHigherRanks(m_window, m_root, &order);
    }

    QWindow* m_window;
    bool m_restackSeen = false;
    // The raises that found the window covered again, within a second of the first of them. A
    // window manager that does not follow a raise (of a window it keeps under another layer)
    // answers it with its stacking written anew at once; a person restacks a few times a second
    // at most.
    static constexpr int maxFruitlessRaises = 10;
    int m_fruitless = 0;
    QElapsedTimer m_fruitlessSince;
    xcb_window_t m_root = 0;
};

} // namespace

xcb_connection_t* xConnection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

uint32_t knownAtom(const char* name)
{
    xcb_connection_t* connection = xConnection();
    if (!connection)
        return XCB_ATOM_NONE;
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

void keepAboveOtherWindows(QWindow* window)
{
    if (window && qGuiApp &&
        !window->findChild<QObject*>(QLatin1String(raiserName), Qt::FindDirectChildrenOnly))
        new Raiser(window);
}

void keepOnScreen(QWindow* window)
{
    fit(window, Fit::Wholly);
}

void keepReachable(QWindow* window)
{
    fit(window, Fit::WhenLost);
}

namespace
{

// Keeps each top-level window that shows within reach, and those that ask for it above the others;
// the windows of pop-ups hold nothing while hidden. Pop-ups, tooltips and the like place
// themselves by what they belong to. The one filter of the whole application for it.
class ShownWindowsOnScreen : public QObject
{
public:
    static constexpr auto name = "shownWindowsOnScreen";

    explicit ShownWindowsOnScreen(QObject* parent) : QObject(parent) { setObjectName(QLatin1String(name)); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWindowType())
            return false;
        auto* window = static_cast<QWindow*>(watched);
        const Qt::WindowType type = window->type();
        if (window->isTopLevel() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool))
            keepReachable(window);
        if (window->property(keptAboveProperty).toBool())
            keepAboveOtherWindows(window);
        if (window->property(popupWindowProperty).toBool())
            releaseWhileHidden(window);
        return false;
    }
};

} // namespace

void keepShownWindowsOnScreen(QObject* application)
{
    if (application && !application->findChild<QObject*>(QLatin1String(ShownWindowsOnScreen::name),
                                                         Qt::FindDirectChildrenOnly))
        application->installEventFilter(new ShownWindowsOnScreen(application));
}

} // namespace Tavrin::Selvo::QtEx
