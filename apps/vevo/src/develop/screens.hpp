#pragma once
// Where a window may be placed: the available areas of the connected screens.

#include <QPoint>

namespace Tavrin::Selvo::QtEx
{

// True when the available area of any screen holds the point, edges included.
bool isContainsScreen(QPoint point);

// A position that is surely on screen: 100 pixels in from the top-left corner of the primary
// screen's available area, or (100, 100) without a primary screen.
QPoint validWindowPosition();

} // namespace Tavrin::Selvo::QtEx
