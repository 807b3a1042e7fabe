#include "develop/screens.hpp"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <chrono>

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
constexpr auto raiserName = "aboveOtherWindows";

// Raises its window again when another window of the application takes the keys while it shows. A
// window manager raises the window a person clicks into over its siblings, whatever they are: a
// main window that fills the screen without a frame is even stacked, with every window that
// belongs to it, above the windows kept on top. A window manager may take the raise for an
// activation and give the keys back as well, as to a question that keeps them until answered.
class Raiser : public QObject
{
public:
    explicit Raiser(QWindow* window) : QObject(window), m_window(window)
    {
        setObjectName(QLatin1String(raiserName));
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
                [this](QWindow* focus)
                {
                    if (focus && focus != m_window && m_window->isVisible() &&
                        !focus->property(keptAboveProperty).toBool())
                        m_window->raise();
                });
    }

private:
    QWindow* m_window;
};

} // namespace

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

// Keeps each top-level window that shows within reach, and those that ask for it above the others.
// Pop-ups, tooltips and the like place
// themselves by what they belong to.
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
