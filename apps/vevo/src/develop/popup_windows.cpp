#include "develop/popup_windows.hpp"

#include "develop/freed_memory.hpp"

#include <QEvent>
#include <QQuickWindow>
#include <QTimer>
#include <QWindow>

namespace Tavrin::Selvo::QtEx
{

namespace
{

constexpr auto keepsGraphicsProperty = "keepsGraphicsWhileHidden";
constexpr auto releaserName = "releasedWhileHidden";

// Gives back what its window holds once the window is hidden, and shows it in the normal state.
class HiddenWindowReleaser : public QObject
{
public:
    explicit HiddenWindowReleaser(QWindow* window) : QObject(window), m_window(window)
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
            // What its graphics freed goes back to the system once the pop-ups rest.
            if (m_graphicsReleased)
                returnFreedMemorySoon();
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
    bool m_graphicsReleased = false;
};

} // namespace

void releaseWhileHidden(QWindow* window)
{
    if (window && !window->findChild<QObject*>(QLatin1String(releaserName), Qt::FindDirectChildrenOnly))
        (new HiddenWindowReleaser(window))->showing();
}

} // namespace Tavrin::Selvo::QtEx
