/*
 * Takes the backend name from Qt Quick's own setting, else from QT_QUICK_BACKEND, or
 * QMLSCENE_DEVICE if that is unset, and asks QQuickWindow when the name is neither "software" nor
 * "openvg".
 */
#include "quick_graphics_api.hpp"

#include <QQuickWindow>
#include <QString>

namespace Tavrin::Selvo::Syphon
{

QSGRendererInterface::GraphicsApi quickGraphicsApi()
{
    QString backend = QQuickWindow::sceneGraphBackend();
    if (backend.isEmpty())
        backend = qEnvironmentVariable("QT_QUICK_BACKEND", qEnvironmentVariable("QMLSCENE_DEVICE"));
    if (backend == QLatin1String("software"))
        return QSGRendererInterface::Software;
    if (backend == QLatin1String("openvg"))
        return QSGRendererInterface::OpenVG;
    return QQuickWindow::graphicsApi();
}

} // namespace Tavrin::Selvo::Syphon
