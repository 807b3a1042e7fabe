#include "develop/splash.hpp"

#include <QPainter>

namespace Tavrin::Selvo::QtEx
{

Splash::Splash(const QString& version) : m_version(version) {}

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
