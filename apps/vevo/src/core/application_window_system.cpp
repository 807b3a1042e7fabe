// The one place that reaches into Qt's private window-system interface: the event handler hook
// has no public form in Qt 6.4.
#include "core/application.hpp"

#include <QPointer>
#include <QSet>
#include <QWindow>

#include <private/qguiapplication_p.h>
#include <private/qwindow_p.h>
#include <qpa/qwindowsysteminterface_p.h>

namespace Tavrin::Selvo::Vevo
{

struct ExposeEventInterceptor::Handler : QWindowSystemEventHandler
{
    QSet<QWindow*> exposedWindows;

    bool letThrough(QWindow* window, bool minimised, bool titled)
    {
        if (minimised)
        {
            exposedWindows.clear();
            return false;
        }
        if (exposedWindows.contains(window) && titled)
            return false;
        exposedWindows.insert(window);
        return true;
    }

    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override
    {
        if (event->type == QWindowSystemInterfacePrivate::Expose)
        {
            auto* expose = static_cast<QWindowSystemInterfacePrivate::ExposeEvent*>(event);
            QWindow* window = expose->window;
            if (window && qt_window_private(window)->exposed &&
                !letThrough(window, window->windowStates().testFlag(Qt::WindowMinimized),
                            !window->title().isEmpty()))
                return true;
        }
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

bool ExposeEventInterceptor::letThrough(QWindow* window, bool minimised, bool titled)
{
    return d->letThrough(window, minimised, titled);
}

} // namespace Tavrin::Selvo::Vevo
