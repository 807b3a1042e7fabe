#include "develop/screens.hpp"

#include <QGuiApplication>
#include <QScreen>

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

} // namespace Tavrin::Selvo::QtEx
