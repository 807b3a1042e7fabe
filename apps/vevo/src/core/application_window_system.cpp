// The one place that reaches into Qt's private window-system interface: the event handler hook
// has no public form in Qt 6.4.
#include "core/application.hpp"

#include <QWindow>

#include <private/qguiapplication_p.h>
#include <private/qwindow_p.h>
#include <qpa/qwindowsysteminterface_p.h>

namespace Tavrin::Selvo::Vevo
{

struct ExposeEventInterceptor::Handler : QWindowSystemEventHandler
{
    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* event) override
    {
        if (event->type == QWindowSystemInterfacePrivate::Expose)
        {
            auto* expose = static_cast<QWindowSystemInterfacePrivate::ExposeEvent*>(event);
            QWindow* window = expose->window;
            // Dropped: the unexposing event of a shown titled window that Qt regards as exposed.
            if (window && qt_window_private(window)->exposed && !expose->isExposed && window->isVisible() &&
                !window->title().isEmpty())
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

} // namespace Tavrin::Selvo::Vevo
