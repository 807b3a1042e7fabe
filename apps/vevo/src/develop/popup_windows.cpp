#include "develop/popup_windows.hpp"

#include <QEvent>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>
#include <QWindow>

#include <chrono>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Tavrin::Selvo::QtEx
{

namespace
{

constexpr auto popupWindowProperty = "popupWindow";
constexpr auto keepsGraphicsProperty = "keepsGraphicsWhileHidden";
constexpr auto releaserName = "releasedWhileHidden";

// What a released window's graphics freed stays with the allocator, among the blocks still in
// use, and goes back to the system only when asked: once no pop-up window has been released for
// two seconds, so that a run of quick hovers asks once.
class FreedMemoryReturn : public QObject
{
public:
    explicit FreedMemoryReturn(QObject* parent) : QObject(parent)
    {
        m_quiet.setSingleShot(true);
        m_quiet.setInterval(std::chrono::seconds(2));
        connect(&m_quiet, &QTimer::timeout, this,
                []
                {
#ifdef __GLIBC__
                    malloc_trim(0);
#endif
                });
    }

    void windowReleased()
    {
        m_quiet.start();
    }

private:
    QTimer m_quiet;
};

// Gives back what its window holds once the window is hidden, and shows it in the normal state.
class HiddenWindowReleaser : public QObject
{
public:
    HiddenWindowReleaser(QWindow* window, FreedMemoryReturn* freed)
        : QObject(window), m_window(window), m_freed(freed)
    {
        setObjectName(QLatin1String(releaserName));
        // Without these, hiding a Qt Quick window keeps its scene graph, graphics context and (on
        // the threaded loop) the render thread that owns them until the window is destroyed. A
        // window that shows at every hover (the buttons' names) keeps them, rather than make them
        // anew each time.
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (quick && !window->property(keepsGraphicsProperty).toBool())
        {
            quick->setPersistentSceneGraph(false);
            quick->setPersistentGraphics(false);
            m_graphicsReleased = true;
        }
        window->installEventFilter(this);
        // After the hide has gone through the render loop, never from inside it.
        connect(window, &QWindow::visibleChanged, this,
                [this](bool visible)
                {
                    if (!visible)
                        QTimer::singleShot(0, this, &HiddenWindowReleaser::release);
                });
    }

    // The show that made it: its window's state is known by then.
    void showing() { showNormally(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Before the native window is mapped with the state it carries.
        if (watched == m_window && event->type() == QEvent::Show)
            showNormally();
        return false;
    }

private:
    void release()
    {
        if (m_window->isVisible())
            return;
        if (m_window->handle())
        {
            m_window->destroy();
            if (m_freed && m_graphicsReleased)
                m_freed->windowReleased();
        }
        showNormally();
    }

    // Without a native window the state is only kept for the next one.
    void showNormally()
    {
        const Qt::WindowStates states = m_window->windowStates();
        if (states & Qt::WindowMinimized)
            m_window->setWindowStates(states & ~Qt::WindowMinimized);
    }

    QWindow* m_window;
    QPointer<FreedMemoryReturn> m_freed;
    bool m_graphicsReleased = false;
};

class PopupWindowsWatch : public QObject
{
public:
    static constexpr auto name = "popupWindowsWatch";

    explicit PopupWindowsWatch(QObject* parent) : QObject(parent), m_freed(new FreedMemoryReturn(this))
    {
        setObjectName(QLatin1String(name));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWindowType() ||
            !watched->property(popupWindowProperty).toBool() ||
            watched->findChild<QObject*>(QLatin1String(releaserName), Qt::FindDirectChildrenOnly))
            return false;
        (new HiddenWindowReleaser(static_cast<QWindow*>(watched), m_freed))->showing();
        return false;
    }

private:
    FreedMemoryReturn* m_freed;
};

} // namespace

void releaseHiddenPopupWindows(QObject* application)
{
    if (application &&
        !application->findChild<QObject*>(QLatin1String(PopupWindowsWatch::name), Qt::FindDirectChildrenOnly))
        application->installEventFilter(new PopupWindowsWatch(application));
}

} // namespace Tavrin::Selvo::QtEx
