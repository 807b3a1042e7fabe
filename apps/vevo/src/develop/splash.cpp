#include "develop/splash.hpp"

#include <QPainter>

// Q_INIT_RESOURCE names a function of the global namespace.
static void initWidgetResourcesOnce()
{
    static const bool done = []
    {
        Q_INIT_RESOURCE(widget);
        return true;
    }();
    Q_UNUSED(done);
}

namespace Tavrin::Selvo::QtEx
{

void initWidgetResources()
{
    initWidgetResourcesOnce();
}

Splash::Splash(const QString& version) : m_version(version)
{
    initWidgetResources();
}

QString Splash::version() const
{
    return m_version;
}

void Splash::drawContents(QPainter* painter)
{
    QSplashScreen::drawContents(painter);
    painter->setPen(Qt::white);
    painter->drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignRight | Qt::AlignBottom, m_version);
}

} // namespace Tavrin::Selvo::QtEx
