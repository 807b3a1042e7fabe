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

QString Splash::status() const
{
    return m_status;
}

QColor Splash::textColor() const
{
    return m_textColor;
}

void Splash::setTextColor(const QColor& color)
{
    m_textColor = color;
}

void Splash::setStatus(const QString& status)
{
    if (status == m_status)
    {
        return;
    }
    m_status = status;
    // Painted now, without serving any other event: the start goes on under the splash.
    repaint();
    Q_EMIT statusChanged(m_status);
}

void Splash::drawContents(QPainter* painter)
{
    Q_UNUSED(painter);
}

} // namespace Tavrin::Selvo::QtEx
